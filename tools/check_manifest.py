#!/usr/bin/python3
"""Checks that every resource file the game's code names is in the manifest.

    /usr/bin/python3 tools/check_manifest.py --manifest tools/manifest --sources game

Scans the C++ sources (*.cpp, *.cc, *.h, *.hpp, recursively) for string literals that end in a
resource extension, leaving comments out and joining adjacent literals. A literal with one printf
integer conversion ("Level_image%d.png") must match a manifest entry written as that pattern (with
its range); a literal with another conversion ("%s.png") cannot be resolved and is only reported.
Exits 1 listing the names that are missing (file:line), 0 when all are present or there are no
sources yet, 2 when the manifest itself is malformed.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from resgen.manifest import INT_CONVERSION, ManifestError, load_manifests, patterns  # noqa: E402

RESOURCE_EXTENSIONS = (".png", ".jpg", ".mp3", ".wav", ".ogg", ".plist", ".json", ".atlas", ".ttf", ".fnt")
SOURCE_EXTENSIONS = (".cpp", ".cc", ".h", ".hpp")
OTHER_CONVERSION = re.compile(r"%[-+ 0#]*\d*(?:\.\d+)?[sfgexXcp]")
CHAR_LITERAL = re.compile(r"'(?:\\.|[^'\\\n])+'")
RAW_PREFIX = re.compile(r'(?:u8|u|U|L)?R"([^()\\ \t\n]{0,16})\(')
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "\\": "\\", '"': '"', "'": "'"}


def string_literals(text):
    """The string literals of C++ source text as (value, line), adjacent literals joined."""
    out, i, n, line = [], 0, len(text), 1
    joinable = False  # the last significant token was a string literal
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif c in " \t\r\f\v":
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
        elif (m := RAW_PREFIX.match(text, i)) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            close = ")" + m.group(1) + '"'
            end = text.find(close, m.end())
            end = n if end < 0 else end
            value, start_line = text[m.end():end], line
            line += text.count("\n", i, end)
            i = end + len(close)
            _add(out, value, start_line, joinable)
            joinable = True
        elif c == '"':
            j, parts, start_line = i + 1, [], line
            while j < n and text[j] != '"' and text[j] != "\n":
                if text[j] == "\\" and j + 1 < n:
                    if text[j + 1] == "\n":  # a line continuation adds nothing
                        line += 1
                    else:
                        parts.append(ESCAPES.get(text[j + 1], text[j + 1]))
                    j += 2
                else:
                    parts.append(text[j])
                    j += 1
            i = j + 1
            _add(out, "".join(parts), start_line, joinable)
            joinable = True
        elif c == "'":
            m = CHAR_LITERAL.match(text, i)
            i = m.end() if m else i + 1
            joinable = False
        else:
            i += 1
            joinable = False
    return out


def _add(out, value, line, joinable):
    if joinable and out:
        prev_value, prev_line = out[-1]
        out[-1] = (prev_value + value, prev_line)
    else:
        out.append((value, line))


def resource_names(text):
    """The literals of the text that name a resource file, as (name, line)."""
    found = []
    for value, line in string_literals(text):
        base = os.path.basename(value)
        low = base.lower()
        if any(low.endswith(ext) and len(base) > len(ext) for ext in RESOURCE_EXTENSIONS):
            found.append((value, line))
    return found


def source_files(dirs):
    for d in dirs:
        for root, subdirs, names in os.walk(d):
            subdirs.sort()
            for name in sorted(names):
                if name.endswith(SOURCE_EXTENSIONS):
                    yield os.path.join(root, name)


def companion_names(files):
    """The files an entry makes besides its own: a skeleton's atlas and atlas page."""
    for f in files:
        if f.kind == "skeleton":
            base = f.name.rsplit(".", 1)[0]
            yield f.get("atlas", base + ".atlas")
            yield f.get("page", base + ".png")


def check(manifests, source_dirs):
    """Returns (missing, unresolved, checked): lists of (name, file, line) and the count of names seen."""
    files = load_manifests(manifests)
    names = {f.name for f in files} | set(companion_names(files))
    pattern_names = set(patterns(files))
    missing, unresolved, checked = [], [], 0
    for path in source_files(source_dirs):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for name, line in resource_names(text):
            checked += 1
            if INT_CONVERSION.search(name):
                if name not in pattern_names:
                    missing.append((name, path, line))
            elif OTHER_CONVERSION.search(name):
                unresolved.append((name, path, line))
            elif name not in names:
                missing.append((name, path, line))
    return missing, unresolved, checked


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--manifest", action="append", required=True, help="manifest file or folder (repeatable)")
    ap.add_argument("--sources", action="append", required=True, help="source folder to scan (repeatable)")
    args = ap.parse_args(argv)
    dirs = [d for d in args.sources if os.path.isdir(d)]
    try:
        missing, unresolved, checked = check(args.manifest, dirs)
    except ManifestError as e:
        print(f"check_manifest: {e}", file=sys.stderr)
        return 2
    for name, path, line in unresolved:
        print(f"check_manifest: {path}:{line}: {name!r} is built at run time; cannot check it")
    if missing:
        for name, path, line in missing:
            print(f"{path}:{line}: {name!r} is not in the manifest", file=sys.stderr)
        print(f"check_manifest: {len(missing)} of {checked} resource names missing from the manifest "
              "(a pattern needs an entry written as the pattern, with a \"range\")", file=sys.stderr)
        return 1
    where = ", ".join(args.sources)
    if checked == 0:
        print(f"check_manifest: no resource names in the sources under {where}")
    else:
        print(f"check_manifest: all {checked} resource names under {where} are in the manifest")
    return 0


if __name__ == "__main__":
    sys.exit(main())
