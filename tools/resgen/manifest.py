"""Reads and checks the resource manifest: JSON files, one per area, each a list of entries.

    files = load_manifests(["tools/manifest"])      # every *.json in the folder, sorted
    for f in files: print(f.name, f.kind)           # patterns expanded: "Level_image1.png", ...

An entry is a dict with "name" and "kind" and the fields of its kind (see KINDS and tools/README.md).
A name with one printf integer conversion ("Level_image%d.png") needs "range": [first, last] and
stands for every name of the range; `ManifestFile.pattern` keeps the written form.
"""

import json
import os
import re
from dataclasses import dataclass

# Fields each kind accepts besides the common ones; required fields are listed in REQUIRED.
KINDS = {
    "picture": {"size", "look", "color", "label"},
    "fade": {"size"},
    "voice": {"text"},
    "effect": {"tone", "seconds"},
    "music": {"seconds"},
    "particle": {"look", "texture", "duration", "color"},
    "skeleton": {"size", "animations", "bones", "slots", "atlas", "page"},
    "strings": {"keys"},
    "font": {"family", "source"},
    "written": set(),
    "animations": {"animations"},
}
REQUIRED = {
    "picture": {"size"},
    "fade": {"size"},
    "skeleton": {"size", "animations"},
    "strings": {"keys"},
    "font": {"source"},
    "animations": {"animations"},
}
COMMON = {"name", "kind", "note", "range"}
PICTURE_LOOKS = {"background", "object", "button", "board", "dimmer", "cloud"}
PARTICLE_LOOKS = {"sparkles", "bubbles", "water", "smoke"}
EFFECT_TONES = {"blip", "click", "sparkle", "buzz", "chime"}
INT_CONVERSION = re.compile(r"%[-+ 0#]*\d*[diu]")


class ManifestError(Exception):
    pass


@dataclass
class ManifestFile:
    name: str          # the file name as the game asks for it (patterns expanded)
    kind: str
    entry: dict        # the manifest entry it came from
    source: str        # manifest file, for messages
    pattern: str = ""  # the written name when it came from a pattern

    def get(self, key, default=None):
        return self.entry.get(key, default)


def manifest_paths(paths):
    """Expands folders into their *.json files (sorted); files are kept as given."""
    out = []
    for p in paths:
        if os.path.isdir(p):
            out += sorted(os.path.join(p, n) for n in os.listdir(p) if n.endswith(".json"))
        else:
            out.append(p)
    return out


def check_safe_name(name, where):
    """A name must stay inside the pack: relative, no '..' part, no backslash, no NUL."""
    if not name or name.startswith("/") or "\\" in name or "\0" in name:
        raise ManifestError(f"{where}: unsafe file name {name!r}")
    if any(part in ("", ".", "..") for part in name.split("/")):
        raise ManifestError(f"{where}: unsafe file name {name!r}")


def expand_name(name, rng, where):
    """Returns the names an entry stands for: the name itself, or the pattern over its range."""
    conversions = INT_CONVERSION.findall(name)
    if rng is None:
        if conversions:
            raise ManifestError(f"{where}: {name!r} is a pattern but has no \"range\"")
        return [name]
    if len(conversions) != 1:
        raise ManifestError(f"{where}: \"range\" needs exactly one integer conversion in {name!r}")
    if (not isinstance(rng, list) or len(rng) != 2 or not all(isinstance(v, int) for v in rng)
            or rng[0] > rng[1]):
        raise ManifestError(f"{where}: \"range\" must be [first, last] with first <= last")
    conv = conversions[0]
    return [name.replace(conv, conv % i, 1) for i in range(rng[0], rng[1] + 1)]


def _check_size(entry, where):
    size = entry.get("size")
    if size is None:
        return
    if (not isinstance(size, list) or len(size) != 2
            or not all(isinstance(v, int) and 0 < v <= 8192 for v in size)):
        raise ManifestError(f"{where}: \"size\" must be [width, height] in pixels, 1..8192")


def _check_entry(entry, where):
    if not isinstance(entry, dict):
        raise ManifestError(f"{where}: an entry must be an object")
    name, kind = entry.get("name"), entry.get("kind")
    if not isinstance(name, str):
        raise ManifestError(f"{where}: entry without a \"name\"")
    where = f"{where} ({name})"
    if kind not in KINDS:
        raise ManifestError(f"{where}: unknown kind {kind!r}; known: {', '.join(sorted(KINDS))}")
    unknown = set(entry) - COMMON - KINDS[kind]
    if unknown:
        raise ManifestError(f"{where}: fields not known for kind {kind}: {', '.join(sorted(unknown))}")
    missing = REQUIRED.get(kind, set()) - set(entry)
    if missing:
        raise ManifestError(f"{where}: kind {kind} needs {', '.join(sorted(missing))}")
    _check_size(entry, where)
    look = entry.get("look")
    if kind == "picture" and look is not None and look not in PICTURE_LOOKS:
        raise ManifestError(f"{where}: look must be one of {', '.join(sorted(PICTURE_LOOKS))}")
    if kind == "particle" and look is not None and look not in PARTICLE_LOOKS:
        raise ManifestError(f"{where}: look must be one of {', '.join(sorted(PARTICLE_LOOKS))}")
    if kind == "effect" and entry.get("tone") not in (None, *EFFECT_TONES):
        raise ManifestError(f"{where}: tone must be one of {', '.join(sorted(EFFECT_TONES))}")
    color = entry.get("color")
    if color is not None and not (isinstance(color, str) and re.fullmatch(r"#[0-9a-fA-F]{6}", color)):
        raise ManifestError(f"{where}: color must be \"#rrggbb\"")
    if kind in ("skeleton", "animations"):
        anims = entry["animations"]
        if not isinstance(anims, list) or not anims:
            raise ManifestError(f"{where}: \"animations\" must be a non-empty list")
    if kind == "strings":
        keys = entry["keys"]
        if not isinstance(keys, list) or not keys or not all(isinstance(k, str) for k in keys):
            raise ManifestError(f"{where}: \"keys\" must be a non-empty list of strings")
    check_safe_name(name, where)


def load_manifests(paths):
    """Loads every manifest file; returns the expanded files in manifest order.

    An entry of kind "animations" makes no file: it adds its animations to the skeleton of its name,
    which another manifest may own (levels that share a character each list what they play).

    Raises ManifestError on a malformed entry, a name given twice (across all files) or animations
    for a skeleton no manifest names."""
    files, seen, extra_animations = [], {}, []
    for path in manifest_paths(paths):
        try:
            with open(path, encoding="utf-8") as f:
                doc = json.load(f)
        except (OSError, ValueError) as e:
            raise ManifestError(f"{path}: {e}") from e
        entries = doc.get("files") if isinstance(doc, dict) else None
        if not isinstance(entries, list):
            raise ManifestError(f"{path}: expected an object with a \"files\" list")
        for i, entry in enumerate(entries):
            where = f"{path}: entry {i + 1}"
            _check_entry(entry, where)
            if entry["kind"] == "animations":
                extra_animations.append((entry, where))
                continue
            rng = entry.get("range")
            pattern = entry["name"] if rng is not None else ""
            for name in expand_name(entry["name"], rng, where):
                if name in seen:
                    raise ManifestError(f"{where}: {name!r} is already named in {seen[name]}")
                seen[name] = path
                files.append(ManifestFile(name, entry["kind"], entry, path, pattern))
    _add_animations(files, extra_animations)
    return files


def _animation_name(animation):
    return animation["name"] if isinstance(animation, dict) else animation


def _add_animations(files, extra_animations):
    skeletons = {f.name: f for f in files if f.kind == "skeleton"}
    for entry, where in extra_animations:
        skeleton = skeletons.get(entry["name"])
        if skeleton is None:
            raise ManifestError(f"{where}: animations for {entry['name']!r}, which no manifest names as a skeleton")
        known = {_animation_name(a) for a in skeleton.entry["animations"]}
        added = [a for a in entry["animations"] if _animation_name(a) not in known]
        skeleton.entry = dict(skeleton.entry, animations=list(skeleton.entry["animations"]) + added)


def patterns(files):
    """The written pattern names ("Level_image%d.png"), each once."""
    return sorted({f.pattern for f in files if f.pattern})
