#!/usr/bin/python3
"""Tests of tools/check_manifest.py: the literal scanner and the check on a small fixture game tree."""

import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import check_manifest  # noqa: E402

FIXTURES = os.path.join(HERE, "fixtures")
MANIFEST = os.path.join(FIXTURES, "check_manifest.json")
GAME = os.path.join(FIXTURES, "game")


class StringLiterals(unittest.TestCase):
    def test_table(self):
        cases = [
            ("plain", 'f("a.png");', [("a.png", 1)]),
            ("line comment", '// "a.png"\nf("b.png");', [("b.png", 2)]),
            ("block comment over lines", '/* "a.png"\n "b.png" */ f("c.png");', [("c.png", 2)]),
            ("comment marker inside a string", 'f("http://x/a.png");', [("http://x/a.png", 1)]),
            ("adjacent literals join", 'f("a_"\n  "b.png");', [("a_b.png", 1)]),
            ("a comment between adjacent literals", 'f("a_" /* x */ "b.png");', [("a_b.png", 1)]),
            ("separate literals stay apart", 'f("a.png", "b.png");', [("a.png", 1), ("b.png", 1)]),
            ("escaped quote", r'f("say \"hi\".mp3");', [('say "hi".mp3', 1)]),
            ("quote in a char literal", "c = '\"'; f(\"a.png\");", [("a.png", 1)]),
            ("digit separators", "n = 1'000'000; f(\"a.png\");", [("a.png", 1)]),
            ("raw string", 'f(R"(a "quoted".png)");', [('a "quoted".png', 1)]),
            ("raw string with delimiter", 'f(R"x(a)".png)x");', [('a)".png', 1)]),
            ("double blanks kept", 'f("some  two.mp3");', [("some  two.mp3", 1)]),
        ]
        for label, source, expected in cases:
            with self.subTest(label):
                self.assertEqual(check_manifest.string_literals(source), expected)

    def test_only_resource_names_are_kept(self):
        source = 'a(".png"); b("x.PNG"); c("done."); d("dir/y.atlas"); e("note.txt"); f("z.json");'
        self.assertEqual([n for n, _ in check_manifest.resource_names(source)], ["x.PNG", "dir/y.atlas", "z.json"])


class Check(unittest.TestCase):
    def run_main(self, *args):
        out, err = io.StringIO(), io.StringIO()
        with redirect_stdout(out), redirect_stderr(err):
            rc = check_manifest.main(list(args))
        return rc, out.getvalue(), err.getvalue()

    def test_fixture_lists_exactly_the_missing_names(self):
        missing, unresolved, checked = check_manifest.check([MANIFEST], [GAME])
        self.assertEqual(sorted((n, os.path.basename(p), line) for n, p, line in missing), [
            ("Frame%02d.png", "Title.cpp", 21),
            ("Missing.plist", "Title.h", 3),
            ("missing file.png", "Title.cpp", 20),
        ])
        self.assertEqual([(n, line) for n, _, line in unresolved], [("%s.png", 22)])
        self.assertEqual(checked, 11)

    def test_exit_codes(self):
        rc, _, err = self.run_main("--manifest", MANIFEST, "--sources", GAME)
        self.assertEqual(rc, 1)
        self.assertIn("'missing file.png' is not in the manifest", err)
        with tempfile.TemporaryDirectory() as empty:
            self.assertEqual(self.run_main("--manifest", MANIFEST, "--sources", empty)[0], 0)
            self.assertEqual(self.run_main("--manifest", MANIFEST, "--sources", os.path.join(empty, "none"))[0], 0)
            bad = os.path.join(empty, "bad.json")
            with open(bad, "w") as f:
                f.write('{"files": [{"name": "x%d.png", "kind": "picture", "size": [1, 1]}]}')
            self.assertEqual(self.run_main("--manifest", bad, "--sources", GAME)[0], 2)

    def test_fixture_passes_once_the_missing_names_are_added(self):
        with tempfile.TemporaryDirectory() as tmp:
            extra = os.path.join(tmp, "extra.json")
            with open(extra, "w") as f:
                f.write('{"files": ['
                        '{"name": "missing file.png", "kind": "picture", "size": [8, 8]},'
                        '{"name": "Frame%02d.png", "range": [1, 4], "kind": "picture", "size": [8, 8]},'
                        '{"name": "Missing.plist", "kind": "strings", "keys": ["k"]}]}')
            rc, out, _ = self.run_main("--manifest", MANIFEST, "--manifest", extra, "--sources", GAME)
            self.assertEqual(rc, 0)
            self.assertIn("cannot check it", out)

    def test_a_skeleton_entry_covers_its_atlas(self):
        with tempfile.TemporaryDirectory() as tmp:
            manifest = os.path.join(tmp, "m.json")
            with open(manifest, "w") as f:
                f.write('{"files": [{"name": "boy.json", "kind": "skeleton", "size": [8, 8], "animations": ["a"]}]}')
            game = os.path.join(tmp, "game")
            os.mkdir(game)
            with open(os.path.join(game, "a.cpp"), "w") as f:
                f.write('f("boy.json", "boy.atlas");\ng("girl.atlas");\n')
            missing, _, checked = check_manifest.check([manifest], [game])
            self.assertEqual(checked, 3)
            self.assertEqual([(n, line) for n, _, line in missing], [("girl.atlas", 2)])


if __name__ == "__main__":
    unittest.main()
