#!/usr/bin/env python3
"""Peak resident memory across rounds of a tour of the building: each round rides the lift to every floor
in turn (Floor1 to Floor6), lets the floor play a few seconds with a drawn frame, and goes back to the
building. Memory a floor keeps after it is left shows as peaks that climb from round to round; what the
first visit loads once shows in every round alike.

    bench/scripts/tour_memory.py [--rounds 5] [--game build/release/dollhouse] [--limit 0.10] [--content DIR]

writes the tour's script into a temporary folder, plays it headless and reads the process's peak RSS
(VmHWM, and the resident memory of the moment) as each round ends, while the game waits in the building. Prints one line per round and fails
(exit 1) when the last round's peak is more than LIMIT (a share) above the first round's.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
BACK = {"node": "Main/Main Camera/MyUI/Back_Btn"}


def tour(rounds):
    """The script: every floor of the building, round after round, a marker dump closing each round."""
    steps = [{"wait": 1.0}]
    for r in range(1, rounds + 1):
        for floor in range(1, 7):
            steps += [{"tap": {"node": "Main/SelectRoom/LiftPanel/Floor%dButton" % floor}},
                      {"comment": "the ride and the loading screen, however far the lift has to go", "wait": 12.0},
                      {"dump": "seen_%d_%d.json" % (r, floor), "draw": True, "under": "Main/Floor%d/Left" % floor},
                      {"wait": 2.0},
                      {"tap": BACK},
                      {"wait": 4.0}]
        steps += [{"dump": "round_%d.json" % r, "under": "Main/SelectRoom/LiftPanel"}, {"wait": 3.0}]
    return {"comment": "written by tour_memory.py", "steps": steps}


def memory_kb(pid):
    """The process's peak and current resident memory, in KB."""
    found = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key = line.split(":")[0]
            if key in ("VmHWM", "VmRSS"):
                found[key] = int(line.split()[1])
    return found.get("VmHWM", 0), found.get("VmRSS", 0)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "release", "dollhouse"))
    ap.add_argument("--limit", type=float, default=0.10)
    ap.add_argument("--content", help="the content folder (default: the game's own)")
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as work:
        script = os.path.join(work, "tour.json")
        with open(script, "w") as f:
            json.dump(tour(args.rounds), f, indent=1)
        out = os.path.join(work, "out")
        # A child who has played before: the first-run guide would hold the building's other floors.
        shutil.copytree(os.path.join(ROOT, "tests", "e2e", "data", "guide_done"), os.path.join(work, "data"))
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="offscreen")
        game = subprocess.Popen([args.game, "--headless", "--scene", "Main", "--script", script, "--out", out,
                                 "--data-dir", os.path.join(work, "data"), "--stats"] +
                                (["--content", args.content] if args.content else []),
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
        peaks = []
        while game.poll() is None and len(peaks) < args.rounds:
            if os.path.exists(os.path.join(out, "round_%d.json" % (len(peaks) + 1))):
                peak, now = memory_kb(game.pid)
                peaks.append(peak)
                print("round %d: peak RSS %.1f MB, resident now %.1f MB" % (len(peaks), peak / 1024, now / 1024),
                      flush=True)
            time.sleep(0.05)
        stats = game.communicate()[0].strip().splitlines()
        if game.returncode != 0 or len(peaks) < args.rounds:
            print("the tour did not finish (exit %s, %d rounds seen)" % (game.returncode, len(peaks)))
            return 2
        print("whole run:", stats[-1] if stats else "")
        for r in range(1, args.rounds + 1):
            for floor in range(1, 7):
                with open(os.path.join(out, "seen_%d_%d.json" % (r, floor))) as f:
                    shown = json.load(f)["activeScene"]
                if shown != "Floor%d" % floor:
                    print("round %d showed %s where Floor%d was asked for" % (r, shown, floor))
                    return 2
    growth = peaks[-1] / peaks[0] - 1
    print("last round %.1f%% above the first (limit %.0f%%)" % (growth * 100, args.limit * 100))
    return 0 if growth <= args.limit else 1


if __name__ == "__main__":
    sys.exit(main())
