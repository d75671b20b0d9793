#!/usr/bin/env python3
"""Makes every clip of the game and writes them, as Ogg Vorbis, under content/resources:

  Sounds/<name>.ogg               effects, loops and music (the same for every language)
  Sounds_zh/<animal>.ogg          the animal names in Mandarin
  Sounds_en/<animal>.ogg          the animal names in English
  time/sd_<word>.ogg              the talking clock's Mandarin words
  time/en_sd_<word>.ogg           the talking clock's English words

Clip names come from the SoundType enumeration in src/audio/SoundType.h; every value but `none` must
have exactly one recipe. Usage: soundgen.py [--only NAME ...] [--jobs N] [--keep-work]
"""

from __future__ import annotations

import argparse
import math
import concurrent.futures as futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zlib
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import effects  # noqa: E402
import music  # noqa: E402
import voices  # noqa: E402
from soxlib import FLOAT_WAV, RATE, Studio  # noqa: E402

REPO = Path(__file__).resolve().parents[2]
RESOURCES = REPO / "content" / "resources"
SOUND_TYPE_HEADER = REPO / "src" / "audio" / "SoundType.h"

PEAK_DB = -3.0          # no clip peaks higher than this, so that overlapping sounds do not clip
LOUDNESS_DB = -12.0     # the loudest 50 ms of every clip, as RMS: one loudness for all clips
SUSTAINED_RMS_DB = -18  # loops and music, which go on and on, are kept at most this loud on average
TRIM_DB = -55           # silence at the ends of one-shots, below this, is cut
LIMITS = {              # (shortest, longest) in seconds
    "effect": (0.02, 1.49), "loop": (1.0, 4.0), "music": (20.0, 40.0), "voice": (0.1, 2.0),
    "word": (0.1, 2.0),
}


@dataclass
class Job:
    folder: str
    name: str
    kind: str
    recipe: object


def sound_type_names() -> list[str]:
    text = SOUND_TYPE_HEADER.read_text()
    body = re.search(r"enum class SoundType\s*{(.*?)};", text, re.S)
    if not body:
        raise SystemExit(f"no SoundType enumeration in {SOUND_TYPE_HEADER}")
    return re.findall(r"^\s*(\w+)\s*=\s*\d+\s*,", body.group(1), re.M)


def plan() -> list[Job]:
    names = sound_type_names()
    shared = {**effects.RECIPES, **music.RECIPES}
    animals = voices.animal_recipes()
    problems = []
    for name in names:
        if name == "none":
            continue
        where = [f for f, table in (("Sounds", shared), ("Sounds_zh", animals["zh"])) if name in table]
        if len(where) != 1:
            problems.append(f"{name}: {'no recipe' if not where else 'recipes in ' + ', '.join(where)}")
        if name in animals["zh"] and name not in animals["en"]:
            problems.append(f"{name}: no English recipe")
    for table in (shared, animals["zh"], animals["en"]):
        problems += [f"{n}: a recipe for a clip that is no SoundType value" for n in table if n not in names]
    if problems:
        raise SystemExit("recipes and SoundType disagree:\n  " + "\n  ".join(problems))
    jobs = [Job("Sounds", n, kind, fn) for n, (kind, fn) in shared.items()]
    for lang in ("zh", "en"):
        jobs += [Job(f"Sounds_{lang}", n, kind, fn) for n, (kind, fn) in animals[lang].items()]
    jobs += [Job("time", n, kind, fn) for n, (kind, fn) in voices.clock_recipes().items()]
    return jobs


def measure(path: Path) -> dict:
    out = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    values = {}
    for key, label in (("peak", "Pk lev dB"), ("rms", "RMS lev dB"), ("seconds", "Length s")):
        m = re.search(rf"^{re.escape(label)}\s+(-?[\d.]+|-inf)", out, re.M)
        values[key] = float(m.group(1)) if m else float("nan")
    values["loudest"] = loudest_db(path)
    return values


def loudest_db(path: Path, window: float = 0.05) -> float:
    """The RMS level of the loudest 50 ms of a clip, in dB of full scale."""
    samples = Studio.read_file(path)
    n = min(len(samples), int(window * RATE))
    if n == 0:
        return float("-inf")
    energy = [0.0]
    for s in samples:
        energy.append(energy[-1] + s * s)
    best = max(energy[i + n] - energy[i] for i in range(0, len(samples) - n + 1, 16))
    return 10 * math.log10(best / n + 1e-20)


def finish(st: Studio, job: Job, render: Path, dest: Path) -> dict:
    """Normalises, trims and encodes one clip; returns its measurements."""
    trimmed = st.new_path(f"trimmed_{job.name}")
    if job.kind in ("effect", "voice", "word"):
        # Trim both ends; the end gets a 5 ms fade (applied while reversed, as a fade in).
        chain = ["gain", "-n", PEAK_DB, "silence", 1, "0.001", f"{TRIM_DB}d", "reverse",
                 "silence", 1, "0.001", f"{TRIM_DB}d", "fade", "t", "0.005", "reverse"]
    else:
        # Loops keep their exact length: no trimming, no fades.
        chain = ["gain", "-n", PEAK_DB]
    st.sox(render, *FLOAT_WAV, "-r", RATE, trimmed, *chain)
    level = measure(trimmed)
    gain = min(PEAK_DB - level["peak"], LOUDNESS_DB - level["loudest"])
    if job.kind in ("loop", "music"):
        gain = min(gain, SUSTAINED_RMS_DB - level["rms"])
    mixed = st.new_path(f"final_{job.name}")
    st.sox(trimmed, "-b", "16", mixed, "gain", f"{gain:.2f}")
    serial = zlib.crc32(f"{job.folder}/{job.name}".encode()) & 0x7FFFFFFF
    subprocess.run(["oggenc", "-Q", "-q", "3", "-s", str(serial), "-o", str(dest), str(mixed)], check=True)
    stats = measure(dest)
    low, high = LIMITS[job.kind]
    if not low <= stats["seconds"] <= high:
        raise RuntimeError(f"{job.folder}/{job.name}: {stats['seconds']:.3f} s is outside {low}-{high} s "
                           f"for a {job.kind}")
    return stats


def make(job: Job, st: Studio, staging: Path) -> tuple[Job, dict]:
    dest = staging / job.folder / f"{job.name}.ogg"
    dest.parent.mkdir(parents=True, exist_ok=True)
    return job, finish(st, job, job.recipe(st), dest)


def publish(staging: Path, folders: set[str], complete: bool) -> tuple[int, int]:
    """Copies new or changed clips into content/resources; with a complete run, removes clips that no
    recipe makes any more. Unchanged files are left alone so that a rerun changes nothing."""
    changed = removed = 0
    for folder in sorted(folders):
        target = RESOURCES / folder
        target.mkdir(parents=True, exist_ok=True)
        made = {p.name for p in (staging / folder).glob("*.ogg")}
        for name in sorted(made):
            src, dst = staging / folder / name, target / name
            if not dst.exists() or dst.read_bytes() != src.read_bytes():
                shutil.copyfile(src, dst)
                changed += 1
        if complete:
            for old in target.glob("*.ogg"):
                if old.name not in made:
                    old.unlink()
                    removed += 1
    return changed, removed


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--only", nargs="+", metavar="NAME", help="make only these clips (names or stems)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--keep-work", action="store_true", help="keep the intermediate renders")
    args = parser.parse_args()

    jobs = plan()
    if args.only:
        unknown = set(args.only) - {j.name for j in jobs}
        if unknown:
            raise SystemExit(f"no such clip: {', '.join(sorted(unknown))}")
        jobs = [j for j in jobs if j.name in args.only]

    work = Path(tempfile.mkdtemp(prefix="soundgen_"))
    staging = work / "out"
    st = Studio(work / "renders")
    failures = []
    results = []
    try:
        with futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            pending = {pool.submit(make, j, st, staging): j for j in jobs}
            for done in futures.as_completed(pending):
                job = pending[done]
                try:
                    results.append(done.result())
                except Exception as error:  # report every failing clip, not just the first
                    failures.append(f"{job.folder}/{job.name}: {error}")
        if failures:
            print("failed:\n  " + "\n  ".join(failures), file=sys.stderr)
            return 1
        for job, s in sorted(results, key=lambda r: (r[0].folder, r[0].name.lower())):
            print(f"{job.folder + '/' + job.name:28} {job.kind:6} {s['seconds']:7.3f} s  "
                  f"peak {s['peak']:6.1f} dB  loudest {s['loudest']:6.1f} dB  rms {s['rms']:6.1f} dB")
        changed, removed = publish(staging, {j.folder for j in jobs}, complete=not args.only)
        size = sum(p.stat().st_size for f in ("Sounds", "Sounds_zh", "Sounds_en", "time")
                   for p in (RESOURCES / f).glob("*.ogg"))
        print(f"{len(results)} clips made, {changed} written, {removed} removed; "
              f"all clips together: {size / 1024:.0f} KiB")
        return 0
    finally:
        if args.keep_work:
            print(f"intermediate renders kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
