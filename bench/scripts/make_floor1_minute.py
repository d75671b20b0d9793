#!/usr/bin/env python3
"""Writes floor1_three_fingers.json: a minute of play in the kitchen of Floor1 with three fingers.

Three fingers take three toys at once and carry them together to tables, counters and the floor,
round after round. The toys are found by name at each step, wherever they ended up. The floor is
first panned to the kitchen with the finger held still before it lifts, so that it does not glide.
"""
import json
import os
import random

TOYS = ["Main/Floor1/**/" + name for name in ("MugCream", "Kettle", "MugBlue", "MugBlush", "MugSage")]
# Places in the kitchen, in world units: over the counters, the table and the floor band. Not the bin:
# a binned toy cannot be taken while it respawns, and the finger would pan the floor instead.
PLACES = [[31.5, -0.8], [34.6, -0.6], [38.8, -1.2], [36.0, -3.6], [33.0, -4.2], [40.0, -3.9],
          [41.0, -3.2], [29.5, -3.0], [37.5, 0.5]]


def toy_target(path):
    return {"node": path}


def main():
    rng = random.Random(7)
    steps = [{"tap": {"node": "Main/SelectRoom/LiftPanel/Floor1Button"},
              "comment": "into Floor1 and over to the kitchen"}, {"wait": 3.5},
             {"down": {"at": {"screen": [1800, 900]}}}, {"move": {"to": {"screen": [200, 900]}, "seconds": 0.5}},
             {"wait": 0.1}, {"up": {}},
             {"down": {"at": {"screen": [1800, 900]}}}, {"move": {"to": {"screen": [880, 900]}, "seconds": 0.5}},
             {"wait": 0.1}, {"up": {}}, {"wait": 0.5}]
    frames = 60 * 6
    minute = 60 * 60
    round_no = 0
    while frames < minute + 60 * 7:
        round_no += 1
        # The toy a finger fetches is looked up by its current place; a toy lands where it is dropped
        # (or respawns at its start), so each round picks three toys anew.
        picked = rng.sample(TOYS, 3)
        for finger, toy in enumerate(picked, start=1):
            steps.append({"down": {"at": toy_target(toy), "finger": finger}})
        frames += 3
        targets = rng.sample(PLACES, 3)
        seconds = rng.choice([0.6, 0.8, 1.0])
        steps.append({"move": [{"to": {"world": t}, "finger": f}
                               for f, t in enumerate(targets, start=1)], "seconds": seconds})
        frames += int(seconds * 60)
        for finger in (1, 2, 3):
            steps.append({"up": {"finger": finger}})
        frames += 3
        steps.append({"wait": 0.8})
        frames += 48
    steps.append({"dump": "end.json"})
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "floor1_three_fingers.json"), "w") as f:
        f.write('{"comment": "written by make_floor1_minute.py", "steps": [\n')
        f.write(",\n".join(json.dumps(s) for s in steps))
        f.write("\n]}\n")


if __name__ == "__main__":
    main()
