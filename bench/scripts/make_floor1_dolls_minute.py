#!/usr/bin/env python3
"""Writes floor1_dolls_three_fingers.json: a minute of play with the twenty dolls out in Floor1 and three
fingers at once, in the doll scene (tests/e2e/dolls, scene "Dolls").

The scene's start places have put every doll into one of Floor1's containers (the sofa, a dining chair,
the floors of the hall, the living room and the bedroom). Round after round for a minute, three fingers take three things at once (dolls, mostly, and the living
room's toys) and carry them together to other places. Things are found by name at each step, wherever
they ended up. All places lie in the part of the floor the camera shows at the start, away from the
screen's edges, so the camera stays put and every finger lands on what it looks for.

    build/release/dollhouse --headless --content tests/e2e/dolls --scene Dolls \
        --script bench/scripts/floor1_dolls_three_fingers.json --stats

measures the game's own update (update_ms). The drawing (render_ms, present_ms) is measured in a window;
on a machine without a screen:

    xvfb-run -a -s "-screen 0 1920x1080x24" build/release/dollhouse --content tests/e2e/dolls \
        --scene Dolls --script bench/scripts/floor1_dolls_three_fingers.json --size 1920x1080 --stats

A window run plays by the clock instead of frame by frame, and the script's last step ends it.
"""
import json
import os
import random

ANIMALS = ["tuzi", "shizi", "gou", "niao", "mao", "lu", "baozi", "yang", "qie", "hema", "banma", "huli",
           "bianfu", "lang", "zhu", "xiongmao", "songshu", "houzi", "niu", "kaola"]
# The cat and the deer stay in the kitchen and the bedroom, out of sight; the others are played with.
IN_VIEW = [a for a in ANIMALS if a not in ("mao", "lu")]
TOYS = ["ToyCar", "Blocks"]
# World points: the sofa and the armchair, then the hall and living room floor band.
SEATS = [[14.6, -2.3], [15.5, -2.3], [16.4, -2.3], [18.75, -2.35]]
FLOOR = [[x, y] for x in (3.0, 4.6, 6.2, 7.8, 9.4, 12.0, 13.6, 17.2) for y in (-3.3, -4.1)]


def thing(name):
    return {"node": "Dolls/**/" + name}


def carry(steps, names, targets, seconds):
    for finger, name in enumerate(names, start=1):
        steps.append({"down": {"at": thing(name), "finger": finger}})
    steps.append({"move": [{"to": {"world": t}, "finger": f} for f, t in enumerate(targets, start=1)],
                  "seconds": seconds})
    for finger in range(1, len(names) + 1):
        steps.append({"up": {"finger": finger}})
    return len(names) * 2 + int(seconds * 60)


def main():
    rng = random.Random(12)
    steps = [{"wait": 1.0, "comment": "the floor comes in, the start places take the dolls out of the panel"}]
    frames = 60
    steps.append({"dump": "all_out.json",
                  "comment": "every doll in one of Floor1's containers"})
    start = frames
    minute = 60 * 60
    while frames < start + minute:
        names = rng.sample(IN_VIEW, 3) if rng.random() < 0.75 else rng.sample(IN_VIEW, 2) + [rng.choice(TOYS)]
        targets = rng.sample(SEATS[:3] + FLOOR, 3)
        frames += carry(steps, names, targets, rng.choice([0.6, 0.8, 1.0]))
        steps.append({"wait": 0.6})
        frames += 36
    steps.append({"screenshot": "end.png"})
    steps.append({"quit": True, "comment": "a run in the window ends here too"})
    script = {"comment": "A minute of three-finger play with the twenty dolls out in Floor1 (written by "
                         "make_floor1_dolls_minute.py): about %d frames." % frames, "steps": steps}
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "floor1_dolls_three_fingers.json"), "w") as f:
        json.dump(script, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
