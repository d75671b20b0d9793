#!/usr/bin/env python3
"""Writes feast_feeding_minute.json: a minute of feeding play with ten characters out, in the feast scene
(tests/e2e/feast, scene "Feast"): Floor1's kitchen with its fridge open, the dining table's fruit and
egg, and tables of other floors' food (the patty and bun that make a burger, a bun to stack pieces on,
sweets that show something on the eater's head).

Round after round for a minute, a finger carries a food to the mouth of one of the characters in view
(the cat on its chair and the seven standing in the kitchen), puts the patty on the bun,
stacks a piece, or throws something into the bin; now and then a second finger feeds another character
at the same time. Everything eaten, combined or binned comes back where it started, so the same names
are found again and again, by name wherever they are (a food let go beside its partner falls to the
floor and is fed from there).

    build/release/dollhouse --headless --content tests/e2e/feast --scene Feast \
        --script bench/scripts/feast_feeding_minute.json --stats

measures the game's own update (update_ms).
"""
import json
import os
import random

EATERS = ["Feast/Floor1/Rooms/Kitchen/Chair/mao"] + ["Feast/Floor1/Rooms/Kitchen/Ground/" + a for a in
                                                        ["gou", "niao", "baozi", "yang", "qie", "hema"]]
FOODS = ["Feast/**/Apple", "Feast/**/Yogurt", "Feast/**/Cheese", "Feast/**/Pear", "Feast/**/Banana",
         "Feast/**/BoiledEgg", "Feast/**/Toast", "Feast/**/Chili", "Feast/**/LoveCake",
         "Feast/**/BurgerBun"]
PIECES = ["Feast/**/PiecePatty", "Feast/**/PieceCheese", "Feast/**/PieceLettuce"]


def mouth(eater):
    # The finger a little below the mouth, so that the food held above it covers the mouth.
    return {"node": eater + "/Mouth", "offset": [0, -0.45]}


def carry(steps, pairs, seconds):
    for finger, (what, _) in enumerate(pairs, start=1):
        steps.append({"down": {"at": {"node": what}, "finger": finger}})
    steps.append({"move": [{"to": to, "finger": f} for f, (_, to) in enumerate(pairs, start=1)], "seconds": seconds})
    for finger in range(1, len(pairs) + 1):
        steps.append({"up": {"finger": finger}})
    return 2 * len(pairs) + int(seconds * 60)


def main():
    rng = random.Random(14)
    pan = [{"down": {"at": {"screen": [1700, 700]}}}, {"move": {"to": {"screen": [300, 700]}, "seconds": 0.5}},
           {"frames": 3}, {"up": {}}]
    steps = [{"wait": 1.0, "comment": "the start places take the characters out of the panel"}]
    steps += pan + pan + [{"wait": 0.3}, {"tap": {"node": "Feast/Floor1/Rooms/Kitchen/Fridge"}}, {"wait": 0.5}]
    frames = 60 + 2 * 35 + 20 + 32
    start = frames
    # Foods wait to grow back in for 1.8 s after they come back; each is used at most once in that time.
    last_used = {}
    while frames < start + 60 * 60:
        roll = rng.random()
        ready = [f for f in FOODS if frames - last_used.get(f, -1000) > 150]
        if roll < 0.12:
            pairs = [("Feast/**/Patty", {"node": "Feast/**/Bun", "offset": [0, -0.2]})]
        elif roll < 0.24:
            pairs = [(rng.choice(PIECES), {"node": "Feast/**/BurgerBun", "offset": [0, -0.2]})]
        elif roll < 0.32 and ready:
            pairs = [(rng.choice(ready), {"node": "Feast/Floor1/Rooms/Kitchen/Bin"})]
        else:
            count = 2 if rng.random() < 0.3 and len(ready) >= 2 else 1
            pairs = list(zip(rng.sample(ready, count), [mouth(e) for e in rng.sample(EATERS, count)])) if ready else []
        if not pairs:
            steps.append({"wait": 0.5})
            frames += 30
            continue
        for what, _ in pairs:
            last_used[what] = frames
        frames += carry(steps, pairs, rng.choice([0.5, 0.7, 0.9]))
        steps.append({"wait": 0.7})
        frames += 42
    steps.append({"screenshot": "end.png"})
    steps.append({"quit": True, "comment": "a run in the window ends here too"})
    script = {"comment": "A minute of feeding play with ten characters out in Floor1's kitchen (written by "
                         "make_feast_feeding_minute.py): about %d frames." % frames, "steps": steps}
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "feast_feeding_minute.json"), "w") as f:
        json.dump(script, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
