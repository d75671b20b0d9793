#!/usr/bin/env python3
"""Writes dressing_minute.json: a minute of dressing in Floor1's hall and living room.

Round after round the overalls come off the hall's coat peg onto the rabbit on the sofa, whose outfit
falls to the floor; that garment goes back onto the empty peg, and the next round takes it again. Every
round is a whole exchange: a loose piece made, carried, six pieces drawn with the sparkle and the sound,
the old outfit falling. Play it with --stats to read the update's p99.
"""
import json
import os

PEG = {"node": "Main/Floor1/Rooms/Hall/CoatPegClothes/Overall"}
RABBIT = {"node": "Main/Floor1/**/tuzi", "offset": [0, -0.6]}
LOOSE = {"node": "Main/Floor1/**/FloorClothes"}


def main():
    steps = [{"wait": 1.0}, {"tap": {"node": "Main/SelectRoom/LiftPanel/Floor1Button"}}, {"frames": 60},
             {"wait": 3.3}]
    for _ in range(14):
        steps += [{"drag": {"from": PEG, "to": RABBIT, "seconds": 1.0}}, {"wait": 1.2},
                  {"drag": {"from": LOOSE, "to": dict(PEG, offset=[0, -0.65]), "seconds": 1.0}}, {"wait": 0.6}]
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "dressing_minute.json")
    with open(out, "w") as f:
        json.dump({"comment": "written by make_dressing_minute.py", "steps": steps}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
