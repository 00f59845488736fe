#!/usr/bin/python3
"""Tests of tools/make_resources.py on a tiny fixture manifest: every kind of file, and the errors."""

import io
import json
import os
import plistlib
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import make_resources  # noqa: E402

TINY = os.path.join(HERE, "fixtures", "tiny", "tiny.json")
PARTICLE_KEYS = {
    "maxParticles", "duration", "emitterType", "particleLifespan", "angle", "speed", "gravityx", "gravityy",
    "startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha",
    "finishColorRed", "finishColorGreen", "finishColorBlue", "finishColorAlpha",
    "startParticleSize", "finishParticleSize", "sourcePositionVariancex", "sourcePositionVariancey",
    "blendFuncSource", "blendFuncDestination", "textureFileName",
}


def is_mp3(path):
    with open(path, "rb") as f:
        head = f.read(3)
    return head == b"ID3" or (len(head) >= 2 and head[0] == 0xFF and head[1] & 0xE0 == 0xE0)


def run(*args):
    out, err = io.StringIO(), io.StringIO()
    with redirect_stdout(out), redirect_stderr(err):
        rc = make_resources.main(list(args))
    return rc, out.getvalue(), err.getvalue()


class TinyPack(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="resgen-test-")
        cls.out = os.path.join(cls.tmp, "resources")
        cls.stamp = os.path.join(cls.tmp, "stamp")
        cls.rc, cls.stdout, cls.stderr = run("--manifest", TINY, "--out", cls.out, "--stamp", cls.stamp)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def path(self, name):
        return os.path.join(self.out, name)

    def test_run_succeeds_and_writes_the_stamp(self):
        self.assertEqual(self.rc, 0, self.stderr)
        self.assertTrue(os.path.isfile(self.stamp))
        self.assertFalse([n for n in os.listdir(self.out) if n.endswith(".part")])

    def test_pictures_have_the_manifest_size(self):
        cases = [("bg.png", (64, 48)), ("odd (name)  two.png", (30, 20)), ("frame1.png", (60, 30)),
                 ("frame2.png", (60, 30)), ("fade.png", (220, 168))]
        for name, size in cases:
            with self.subTest(name):
                with Image.open(self.path(name)) as img:
                    self.assertEqual(img.format, "PNG")
                    self.assertEqual(img.size, size)

    def test_pictures_differ_by_name_and_follow_the_colour_hint(self):
        with Image.open(self.path("frame1.png")) as a, Image.open(self.path("frame2.png")) as b:
            self.assertTrue(a.tobytes() != b.tobytes(), "the labels differ")
            self.assertEqual(a.convert("RGBA").getpixel((30, 2))[:3], (255, 0, 0))
        with Image.open(self.path("bg.png")) as bg:
            self.assertEqual(bg.convert("RGBA").getpixel((32, 2))[3], 255)  # backgrounds are opaque
            self.assertGreater(min(bg.convert("RGB").getpixel((20, 40))), 200)  # and pale

    def test_fade_iris_is_clear_at_the_centre_and_black_outside(self):
        with Image.open(self.path("fade.png")) as img:
            rgba = img.convert("RGBA")
            w, h = rgba.size
            self.assertEqual(rgba.getpixel((w // 2, h // 2))[3], 0)
            self.assertEqual(rgba.getpixel((0, 0)), (0, 0, 0, 255))
            self.assertEqual(rgba.getpixel((w // 2 + 12, h // 2))[3], 255)

    def test_sounds_are_mp3(self):
        for name in ("hello there.mp3", "Other button.mp3", "loop.mp3", "tune.mp3"):
            with self.subTest(name):
                self.assertTrue(is_mp3(self.path(name)))
                self.assertGreater(os.path.getsize(self.path(name)), 400)
        # The repeated effect and the music are longer than a plain click.
        self.assertGreater(os.path.getsize(self.path("loop.mp3")), 3 * os.path.getsize(self.path("Other button.mp3")))
        self.assertGreater(os.path.getsize(self.path("tune.mp3")), os.path.getsize(self.path("loop.mp3")))

    def test_particle_plist_has_the_key_set_and_its_texture(self):
        with open(self.path("bubble burst.plist"), "rb") as f:
            data = plistlib.load(f)
        self.assertLessEqual(PARTICLE_KEYS, set(data))
        self.assertEqual(data["duration"], -1.0)
        self.assertGreater(data["gravityy"], 0)  # bubbles rise
        with Image.open(self.path(data["textureFileName"])) as tex:
            self.assertEqual(tex.size, (32, 32))

    def test_skeleton_has_its_animations_atlas_and_page(self):
        with open(self.path("girl.json")) as f:
            skel = json.load(f)
        self.assertEqual(set(skel["animations"]), {"idle", "sad"})
        bones = [b["name"] for b in skel["bones"]]
        self.assertEqual(bones, ["root", "body", "head"])
        self.assertEqual({b["name"]: b.get("parent") for b in skel["bones"]}["head"], "body")
        for anim, end in (("idle", 1.0), ("sad", 2.0)):
            timelines = skel["animations"][anim]["bones"]
            self.assertEqual(set(timelines), {"body", "head"})
            rotate = timelines["head"]["rotate"]
            self.assertEqual(rotate[-1]["time"], end)
            self.assertEqual(rotate[0]["angle"], rotate[-1]["angle"])  # loops without a jump
            self.assertTrue(any(k["angle"] != 0 for k in rotate))
        skin = skel["skins"]["default"]
        self.assertEqual(skin["head"]["head"]["width"], 30)
        # Bones stand one above the other: the head's picture starts above the top of the body's.
        y = {b["name"]: b.get("y", 0) for b in skel["bones"]}
        body_top = y["body"] + skin["body"]["body"]["height"] / 2
        head_bottom = y["body"] + y["head"] - skin["head"]["head"]["height"] / 2
        self.assertGreaterEqual(head_bottom, body_top)
        with open(self.path("girl.atlas")) as f:
            lines = [line.rstrip("\n") for line in f]
        self.assertEqual(lines[1], "girl.png")
        regions = {lines[i]: lines[i + 1:i + 7] for i in range(len(lines)) if lines[i] in ("body", "head")}
        self.assertEqual(set(regions), {"body", "head"})
        self.assertIn("  size: 30, 30", regions["head"])
        size = [line for line in lines if line.startswith("size:")][0]
        with Image.open(self.path("girl.png")) as page:
            self.assertEqual(size, f"size: {page.size[0]},{page.size[1]}")

    def test_string_table_has_eleven_entries_english_last(self):
        with open(self.path("Strings.plist"), "rb") as f:
            table = plistlib.load(f)
        self.assertEqual(set(table), {"Pause", "Level Failed"})
        for key, texts in table.items():
            self.assertEqual(len(texts), 11)
            self.assertEqual(texts[10], key)

    def test_font_is_copied_and_written_files_are_not_made(self):
        with open(self.path("Title Font.ttf"), "rb") as f:
            self.assertEqual(f.read(4), b"\x00\x01\x00\x00")
        self.assertFalse(os.path.exists(self.path("saved.png")))


class Regeneration(unittest.TestCase):
    def test_dropped_entries_are_removed_and_other_files_kept(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "resources")
            first = os.path.join(tmp, "first.json")
            with open(first, "w") as f:
                json.dump({"files": [{"name": "a.png", "kind": "picture", "size": [8, 8]},
                                     {"name": "b.plist", "kind": "particle", "look": "smoke"}]}, f)
            self.assertEqual(run("--manifest", first, "--out", out)[0], 0)
            with open(os.path.join(out, "real art.png"), "wb") as f:
                f.write(b"not ours")
            with open(first, "w") as f:
                json.dump({"files": [{"name": "a.png", "kind": "picture", "size": [9, 9]}]}, f)
            self.assertEqual(run("--manifest", first, "--out", out, "--jobs", "1")[0], 0)
            self.assertEqual(sorted(os.listdir(out)), [".pack-contents.json", "a.png", "real art.png"])
            with Image.open(os.path.join(out, "a.png")) as img:
                self.assertEqual(img.size, (9, 9))


class SharedSkeletons(unittest.TestCase):
    def test_animations_entries_join_the_skeleton_another_manifest_names(self):
        with tempfile.TemporaryDirectory() as tmp:
            folder = os.path.join(tmp, "manifest")
            os.mkdir(folder)
            entries = {
                "a.json": [{"name": "boy.json", "kind": "skeleton", "size": [8, 8], "animations": ["idle"]}],
                "b.json": [{"name": "boy.json", "kind": "animations", "animations": ["idle", "wave"]}],
                "c.json": [{"name": "boy.json", "kind": "animations", "animations": [{"name": "nap", "duration": 2}]}],
            }
            for name, files in entries.items():
                with open(os.path.join(folder, name), "w") as f:
                    json.dump({"files": files}, f)
            out = os.path.join(tmp, "resources")
            rc, _, err = run("--manifest", folder, "--out", out)
            self.assertEqual(rc, 0, err)
            with open(os.path.join(out, "boy.json")) as f:
                skel = json.load(f)
            self.assertEqual(set(skel["animations"]), {"idle", "wave", "nap"})
            for timeline in skel["animations"]["nap"]["bones"].values():
                self.assertEqual(timeline["rotate"][-1]["time"], 2)
            self.assertFalse(os.path.exists(os.path.join(out, "boy.json.animations")))


class ManifestErrors(unittest.TestCase):
    def test_malformed_manifests_fail_without_a_stamp(self):
        picture = {"kind": "picture", "size": [8, 8]}
        with tempfile.TemporaryDirectory() as tmp:
            # The absolute name points into the scratch folder, so a broken check writes nowhere else.
            cases = [
                ("unknown kind", [{"name": "a.png", "kind": "movie"}]),
                ("name given twice", [{"name": "a.png", **picture}, {"name": "a.png", **picture}]),
                ("pattern given twice", [{"name": "a%d.png", "range": [1, 3], **picture}, {"name": "a2.png", **picture}]),
                ("pattern without range", [{"name": "a%d.png", **picture}]),
                ("range without pattern", [{"name": "a.png", "range": [1, 2], **picture}]),
                ("picture without size", [{"name": "a.png", "kind": "picture"}]),
                ("zero size", [{"name": "a.png", "kind": "picture", "size": [0, 8]}]),
                ("unknown field", [{"name": "a.png", "colour": "#ffffff", **picture}]),
                ("path out of the pack", [{"name": "../a.png", **picture}]),
                ("absolute path", [{"name": os.path.join(tmp, "a.png"), **picture}]),
                ("skeleton output clashes", [{"name": "g.json", "kind": "skeleton", "size": [8, 8], "animations": ["a"]},
                                             {"name": "g.png", **picture}]),
                ("skeleton bone given twice", [{"name": "g.json", "kind": "skeleton", "size": [8, 8],
                                                "animations": ["a"], "bones": ["b", "b"]}]),
                ("skeleton slot on an unknown bone", [{"name": "g.json", "kind": "skeleton", "size": [8, 8],
                                                       "animations": ["a"], "slots": [{"name": "s", "bone": "nope"}]}]),
                ("animations for no skeleton", [{"name": "g.json", "kind": "animations", "animations": ["a"]}]),
                ("animations without names", [{"name": "g.json", "kind": "skeleton", "size": [8, 8], "animations": ["a"]},
                                              {"name": "g.json", "kind": "animations", "animations": []}]),
                ("missing font source", [{"name": "f.ttf", "kind": "font", "source": "NoSuchFont.ttf"}]),
            ]
            for i, (label, files) in enumerate(cases):
                with self.subTest(label):
                    manifest = os.path.join(tmp, f"m{i}.json")
                    with open(manifest, "w") as f:
                        json.dump({"files": files}, f)
                    stamp = os.path.join(tmp, f"stamp{i}")
                    rc, _, err = run("--manifest", manifest, "--out", os.path.join(tmp, "out"), "--stamp", stamp)
                    self.assertEqual(rc, 2, label)
                    self.assertIn("make_resources:", err)
                    self.assertFalse(os.path.exists(stamp))


if __name__ == "__main__":
    unittest.main()
