"""Placeholder skeletons: a JSON skeleton, its text atlas and the atlas's one page picture.

    rig = Rig.from_entry(entry)                 # bones, slots and attachment sizes of a manifest entry
    json.dump(skeleton_json(rig), f)            # "skeleton", "bones", "slots", "skins", "animations"
    page, regions = pack_page(rig)              # the page picture and each region's place on it
    f.write(atlas_text("girl.png", page.size, regions))

Bones: a "root" bone always comes first; listed bones hang from root unless they give a
"parent". A bone is a name or {"name", "parent", "x", "y", "length", "rotation"}. Without a list
the rig is root, body and head. Slots: a name (bone and attachment of that name, or root) or
{"name", "bone", "attachment", "size": [w, h], "x", "y"}; without a list there is one slot per
non-root bone. Bones without a position stand one above the other from the root (at the
feet) upward, each at the middle of an equal share of the height; attachments default to the
skeleton's width and that share. Every animation lasts "duration" seconds (1 s by
default) and wobbles each non-root bone gently: rotate, translate and scale key frames that end
where they began, so a looping animation has no jump.
"""

from dataclasses import dataclass

from PIL import Image

from .colors import name_number
from .pictures import picture_image


@dataclass
class Bone:
    name: str
    parent: str
    x: float
    y: float
    length: float
    rotation: float


@dataclass
class Slot:
    name: str
    bone: str
    attachment: str
    width: int
    height: int
    x: float
    y: float


@dataclass
class Rig:
    name: str
    width: int
    height: int
    bones: list
    slots: list
    animations: list   # (name, duration in seconds)

    @staticmethod
    def from_entry(entry):
        w, h = entry["size"]
        raw_bones = entry.get("bones") or ["body", "head"]
        bone_defs = [b if isinstance(b, dict) else {"name": b} for b in raw_bones]
        bone_defs = [b for b in bone_defs if b["name"] != "root"]
        names = {b["name"] for b in bone_defs}
        raw_slots = entry.get("slots") or [b["name"] for b in bone_defs]
        slot_defs = [s if isinstance(s, dict) else {"name": s} for s in raw_slots]
        share = max(1, h // max(1, len(bone_defs)))

        # Without positions of their own, the bones stand one above the other in list order, each at
        # the middle of an equal share of the height (a child's position is taken from its parent's).
        bones = [Bone("root", "", 0.0, 0.0, 0.0, 0.0)]
        height = {"root": 0.0}
        for k, d in enumerate(bone_defs):
            parent = d.get("parent", "root")
            if parent not in height:
                raise ValueError(f"bone {d['name']!r} names an unknown or later parent {parent!r}")
            if d["name"] in height:
                raise ValueError(f"bone {d['name']!r} is given twice")
            y = float(d.get("y", share * (k + 0.5) - height[parent]))
            height[d["name"]] = height[parent] + y
            bones.append(Bone(d["name"], parent, float(d.get("x", 0)), y,
                              float(d.get("length", share / 2)), float(d.get("rotation", 0))))
        slots = []
        for d in slot_defs:
            bone = d.get("bone", d["name"] if d["name"] in names else "root")
            if bone != "root" and bone not in names:
                raise ValueError(f"slot {d['name']!r} names an unknown bone {bone!r}")
            sw, sh = d.get("size", [w, share])
            slots.append(Slot(d["name"], bone, d.get("attachment", d["name"]), int(sw), int(sh),
                              float(d.get("x", 0)), float(d.get("y", 0))))
        anims = []
        for a in entry["animations"]:
            if isinstance(a, dict):
                anims.append((a["name"], float(a.get("duration", 1.0))))
            else:
                anims.append((a, 1.0))
        return Rig(entry["name"], w, h, bones, slots, anims)


def _wobble(rig, anim, duration):
    """Key frames of one animation: each non-root bone sways, bobs and breathes, ending as it began."""
    times = [round(duration * k / 4, 4) for k in range(5)]
    bones = {}
    for bone in rig.bones[1:]:
        n = name_number(anim + "/" + bone.name, rig.name)
        angle = 3.0 + n % 6                  # 3..8 degrees
        lift = 2.0 + (n >> 4) % 5            # 2..6 units
        swell = 0.02 + ((n >> 8) % 4) / 100  # 2..5 %
        sign = 1 if (n >> 12) % 2 else -1
        bones[bone.name] = {
            "rotate": [{"time": t, "angle": a} for t, a in zip(times, (0.0, sign * angle, 0.0, -sign * angle, 0.0))],
            "translate": [{"time": t, "x": 0.0, "y": y} for t, y in zip(times, (0.0, lift, 0.0, lift, 0.0))],
            "scale": [{"time": t, "x": x, "y": y}
                      for t, x, y in zip(times, (1.0, 1 + swell, 1.0, 1 + swell, 1.0), (1.0, 1 - swell, 1.0, 1 - swell, 1.0))],
        }
    return {"bones": bones}


def skeleton_json(rig):
    """The skeleton file's content as a dict."""
    bones = []
    for b in rig.bones:
        d = {"name": b.name}
        if b.parent:
            d.update(parent=b.parent, length=b.length, x=b.x, y=b.y)
            if b.rotation:
                d["rotation"] = b.rotation
        bones.append(d)
    slots = [{"name": s.name, "bone": s.bone, "attachment": s.attachment} for s in rig.slots]
    skin = {s.name: {s.attachment: {"x": s.x, "y": s.y, "width": s.width, "height": s.height}} for s in rig.slots}
    return {
        "skeleton": {"hash": f"{name_number(rig.name):08x}", "width": rig.width, "height": rig.height, "images": ""},
        "bones": bones,
        "slots": slots,
        "skins": {"default": skin},
        "animations": {name: _wobble(rig, name, duration) for name, duration in rig.animations},
    }


def _regions(rig):
    """One region per distinct attachment name, with its size."""
    seen = {}
    for s in rig.slots:
        seen.setdefault(s.attachment, (s.width, s.height))
    return list(seen.items())


def pack_page(rig, pad=2, max_width=2048):
    """Packs the attachments on shelves into one page; returns (page picture, [(name, x, y, w, h)])."""
    regions = sorted(_regions(rig), key=lambda r: -r[1][1])
    width = 1
    while width < min(max_width, max(w for _, (w, _) in regions) + 2 * pad):
        width *= 2
    placed, x, y, shelf = [], pad, pad, 0
    for name, (w, h) in regions:
        if x + w + pad > width and x > pad:
            x, y, shelf = pad, y + shelf + pad, 0
        placed.append((name, x, y, w, h))
        x += w + pad
        shelf = max(shelf, h)
    height = 1
    while height < y + shelf + pad:
        height *= 2
    page = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for name, x, y, w, h in placed:
        part = picture_image(f"{rig.name}:{name}", (w, h), "object", label=name)
        page.paste(part, (x, y), part)
    return page, placed


def atlas_text(page_name, page_size, regions):
    """The text atlas: one page and one unrotated region per attachment."""
    lines = ["", page_name, f"size: {page_size[0]},{page_size[1]}", "format: RGBA8888",
             "filter: Linear,Linear", "repeat: none"]
    for name, x, y, w, h in regions:
        lines += [name, "  rotate: false", f"  xy: {x}, {y}", f"  size: {w}, {h}", f"  orig: {w}, {h}",
                  "  offset: 0, 0", "  index: -1"]
    return "\n".join(lines) + "\n"
