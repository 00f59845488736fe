#!/usr/bin/python3
"""Makes the placeholder resource pack from the manifest, with no network.

    /usr/bin/python3 tools/make_resources.py --manifest tools/manifest --out build/resources \
        [--stamp build/tools/resources.stamp] [--jobs 8]

Every file the manifest names is written into the output folder under its exact name, together
with the files they refer to (particle textures, skeleton atlases and their page pictures). Files
of an earlier run that are no longer produced are removed; other files in the folder are left
alone. The work runs on a pool of worker processes (pictures are drawn in Python, the sounds are
espeak-ng and lame runs), one per CPU unless --jobs says otherwise. The stamp is written last, only when every file was made.
"""

import argparse
import json
import os
import plistlib
import shutil
import sys
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from resgen import particles, pictures, skeletons, sounds  # noqa: E402
from resgen.manifest import ManifestError, check_safe_name, load_manifests  # noqa: E402
from resgen.strings import string_table  # noqa: E402

CONTENTS = ".pack-contents.json"
MUSIC_SECONDS = 8.0


@dataclass
class Job:
    outputs: list   # file names it writes, relative to the pack; the first is the main one
    kind: str       # for the summary: picture, sound, particle, ...
    task: str       # key of TASKS
    params: dict


# Tasks: module-level functions, so that jobs can go to worker processes.
# Each takes the temporary paths of the job's outputs (name -> path), a scratch folder and the params.
def _task_picture(paths, tmp, p):
    pictures.picture_image(p["name"], p["size"], p["look"], p["color"], p["label"]).save(paths[p["name"]], "PNG")


def _task_fade(paths, tmp, p):
    pictures.fade_disc(p["size"]).save(paths[p["name"]], "PNG")


def _task_particle_texture(paths, tmp, p):
    pictures.particle_texture(p["look"]).save(paths[p["name"]], "PNG")


def _task_plist(paths, tmp, p):
    with open(paths[p["name"]], "wb") as f:
        plistlib.dump(p["data"], f, fmt=plistlib.FMT_XML, sort_keys=True)


def _task_voice(paths, tmp, p):
    sounds.make_voice(paths[p["name"]], p["text"], tmp)


def _task_effect(paths, tmp, p):
    sounds.make_effect(paths[p["name"]], os.path.basename(p["name"]), p["tone"], p["seconds"], tmp)


def _task_music(paths, tmp, p):
    sounds.make_music(paths[p["name"]], p["seconds"], tmp)


def _task_font(paths, tmp, p):
    shutil.copyfile(p["source"], paths[p["name"]])


def _task_skeleton(paths, tmp, p):
    rig = p["rig"]
    with open(paths[p["name"]], "w", encoding="utf-8") as out:
        json.dump(skeletons.skeleton_json(rig), out, indent=1)
    picture, regions = skeletons.pack_page(rig)
    picture.save(paths[p["page"]], "PNG")
    with open(paths[p["atlas"]], "w", encoding="utf-8") as out:
        out.write(skeletons.atlas_text(os.path.basename(p["page"]), picture.size, regions))


TASKS = {
    "picture": _task_picture, "fade": _task_fade, "particle_texture": _task_particle_texture,
    "plist": _task_plist, "voice": _task_voice, "effect": _task_effect, "music": _task_music,
    "font": _task_font, "skeleton": _task_skeleton,
}


def _job_for(f, font_dir, textures):
    """The job of one manifest file (None for files the game writes itself)."""
    k, where, p = f.kind, f"{f.source} ({f.name})", {"name": f.name}
    if k == "written":
        return None
    if k == "picture":
        p.update(size=f.get("size"), look=f.get("look"), color=f.get("color"), label=f.get("label"))
        return Job([f.name], k, "picture", p)
    if k == "fade":
        return Job([f.name], k, "fade", p | {"size": f.get("size")})
    if k == "voice":
        text = f.get("text") or os.path.splitext(os.path.basename(f.name))[0]
        return Job([f.name], "sound", "voice", p | {"text": text})
    if k == "effect":
        return Job([f.name], "sound", "effect", p | {"tone": f.get("tone"), "seconds": f.get("seconds")})
    if k == "music":
        return Job([f.name], "sound", "music", p | {"seconds": float(f.get("seconds", MUSIC_SECONDS))})
    if k == "particle":
        look = f.get("look") or particles.look_for(f.name)
        texture = f.get("texture", particles.texture_name(look))
        check_safe_name(texture, where)
        textures.setdefault(texture, look)
        data = particles.particle_plist(os.path.basename(f.name), look, texture, f.get("duration"), f.get("color"))
        return Job([f.name], k, "plist", p | {"data": data})
    if k == "strings":
        return Job([f.name], k, "plist", p | {"data": string_table(f.get("keys"))})
    if k == "font":
        source = os.path.join(font_dir, os.path.basename(f.get("source")))
        if not os.path.isfile(source):
            raise ManifestError(f"{where}: font source {source} not found")
        return Job([f.name], k, "font", p | {"source": source})
    if k == "skeleton":
        base = f.name[:-len(".json")] if f.name.endswith(".json") else f.name
        atlas, page = f.get("atlas", base + ".atlas"), f.get("page", base + ".png")
        for name in (atlas, page):
            check_safe_name(name, where)
        try:
            rig = skeletons.Rig.from_entry(f.entry | {"name": f.name})
        except (ValueError, KeyError, TypeError) as e:
            raise ManifestError(f"{where}: {e}") from e
        return Job([f.name, atlas, page], k, "skeleton", p | {"atlas": atlas, "page": page, "rig": rig})
    raise ManifestError(f"{where}: no generator for kind {k}")


def plan(files, font_dir):
    """The jobs that make the pack; raises ManifestError when two of them would write one file."""
    jobs, owner, textures = [], {}, {}
    for f in files:
        job = _job_for(f, font_dir, textures)
        if job is None:
            continue
        for name in job.outputs:
            if name in owner:
                raise ManifestError(f"{f.source}: {name!r} would be written for {owner[name]} and for {f.name}")
            owner[name] = f.name
        jobs.append(job)
    for texture, look in sorted(textures.items()):
        if texture in owner:
            raise ManifestError(f"particle texture {texture!r} is also written for {owner[texture]}")
        owner[texture] = "particle files"
        jobs.append(Job([texture], "picture", "particle_texture", {"name": texture, "look": look}))
    return jobs


def _run(job, out_dir, tmp_dir, font_dir):
    """Runs one job into temporary files, then moves them into place; returns an error text or None."""
    pictures.FONT_DIR = font_dir
    paths = {}
    try:
        for name in job.outputs:
            final = os.path.join(out_dir, name)
            os.makedirs(os.path.dirname(final), exist_ok=True)
            paths[name] = final + ".part"
        TASKS[job.task](paths, tmp_dir, job.params)
        for name, part in paths.items():
            os.replace(part, os.path.join(out_dir, name))
        return None
    except Exception as e:  # report every failing file, not only the first
        for part in paths.values():
            if os.path.exists(part):
                os.remove(part)
        return f"{job.outputs[0]}: {e}"


def _remove_stale(out_dir, produced):
    """Removes the files an earlier run produced that this run no longer does."""
    contents = os.path.join(out_dir, CONTENTS)
    try:
        with open(contents, encoding="utf-8") as f:
            before = set(json.load(f))
    except (OSError, ValueError):
        before = set()
    for name in sorted(before - set(produced)):
        try:
            check_safe_name(name, CONTENTS)
        except ManifestError:
            continue
        path = os.path.join(out_dir, name)
        if os.path.isfile(path):
            os.remove(path)
    with open(contents, "w", encoding="utf-8") as f:
        json.dump(sorted(produced), f, indent=0)


def make_pack(manifests, out_dir, jobs_n=None, font_dir=pictures.FONT_DIR):
    """Makes the pack; returns (counts by kind, errors)."""
    files = load_manifests(manifests)
    jobs = plan(files, font_dir)
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="resgen-") as tmp:
        # Sounds first: they take longest, so they should not wait behind the pictures.
        ordered = sorted(jobs, key=lambda j: j.kind != "sound")
        workers = max(1, jobs_n or os.cpu_count() or 4)
        args = (ordered, [out_dir] * len(ordered), [tmp] * len(ordered), [font_dir] * len(ordered))
        if workers == 1:
            results = list(map(_run, *args))
        else:
            with ProcessPoolExecutor(max_workers=workers) as pool:
                results = list(pool.map(_run, *args, chunksize=1))
        errors = [e for e in results if e]
    produced = [name for j in jobs for name in j.outputs]
    if not errors:
        _remove_stale(out_dir, produced)
    counts = {}
    for j in jobs:
        counts[j.kind] = counts.get(j.kind, 0) + len(j.outputs)
    return counts, errors


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--manifest", action="append", required=True,
                    help="a manifest file or a folder of *.json manifests (repeatable)")
    ap.add_argument("--out", required=True, help="the pack folder")
    ap.add_argument("--stamp", help="file touched when the pack is complete")
    ap.add_argument("--jobs", type=int, default=None, help="parallel jobs (default: CPU count)")
    ap.add_argument("--font-dir", default=pictures.FONT_DIR, help="folder of the DejaVu fonts")
    args = ap.parse_args(argv)
    pictures.FONT_DIR = args.font_dir
    start = time.monotonic()
    try:
        counts, errors = make_pack(args.manifest, args.out, args.jobs, args.font_dir)
    except ManifestError as e:
        print(f"make_resources: {e}", file=sys.stderr)
        return 2
    for e in errors:
        print(f"make_resources: {e}", file=sys.stderr)
    if errors:
        return 1
    if args.stamp:
        os.makedirs(os.path.dirname(os.path.abspath(args.stamp)), exist_ok=True)
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write("complete\n")
    total = sum(counts.values())
    parts = ", ".join(f"{n} {k}" for k, n in sorted(counts.items()))
    print(f"make_resources: {total} files ({parts}) in {time.monotonic() - start:.2f} s -> {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
