#!/usr/bin/env python3
"""Times the game's start in a real window (SDL's offscreen video driver, so no display is needed):

  start screen   from the process start to the first frame of the start screen on the screen
  building       from the process start to the first frame of the building on the screen, without the
                 waits the screens ask for (logo, intro, start button, the first load's 100 frames):
                 the game starts straight in "Main", which is all the first load does behind its screen

Each run plays a one-frame script that dumps the state right after the first drawn frame; the dump's
write time, less the moment the process was started, is the figure. The dump also proves what that frame
showed (the start screen's sky, the building's lobby). Targets: 0.5 s and 1.5 s.

  bench/scripts/startup.py [build/release/dollhouse] [--runs 7]
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CASES = [
    # name, scene, the renderer that the first frame must have drawn, target seconds
    ("start screen", "Start", "Start/Background", 0.5),
    ("building", "Main", "Main/SelectRoom/Building/Lobby", 1.5),
]


def drawn(dump, path):
    for node in dump["nodes"]:
        if node["path"] == path:
            return any(c.get("drawn") for c in node["components"])
    return False


def one_run(game, scene, work):
    script = os.path.join(work, "script.json")
    with open(script, "w") as f:
        json.dump({"steps": [{"frames": 1}, {"dump": "first.json"}, {"quit": True}]}, f)
    out = os.path.join(work, "out")
    dump_file = os.path.join(out, "first.json")
    if os.path.exists(dump_file):
        os.remove(dump_file)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    began = time.time()
    subprocess.run([game, "--scene", scene, "--script", script, "--out", out, "--data-dir",
                    os.path.join(work, "data"), "--lang", "en"], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seconds = os.stat(dump_file).st_mtime - began
    with open(dump_file) as f:
        return seconds, json.load(f)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("game", nargs="?", default=os.path.join(ROOT, "build", "release", "dollhouse"))
    ap.add_argument("--runs", type=int, default=7)
    args = ap.parse_args()
    ok = True
    with tempfile.TemporaryDirectory() as work:
        for name, scene, path, target in CASES:
            times = []
            for _ in range(args.runs):
                seconds, dump = one_run(args.game, scene, work)
                if dump.get("drawnFrame") != 1 or not drawn(dump, path):
                    print("%s: the first frame did not show %s" % (name, path))
                    ok = False
                times.append(seconds)
            med = statistics.median(times)
            ok = ok and med < target
            print("%-13s median %.3f s, best %.3f s, worst %.3f s over %d runs (target < %.1f s)"
                  % (name, med, min(times), max(times), len(times), target))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
