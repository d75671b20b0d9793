#!/usr/bin/env python3
"""Writes scenes/Dolls.json: Floor1 shown at once, with the character panel and all twenty animals out in
the floor, for scripted play of the dolls in the furniture and for the minute of play that measures
twenty dolls at once.

Floor1's own start places take the rabbit, the cat and the deer out of the panel; seventeen more start
places, roots of this scene, take the others onto the floors of the hall and the living room. Run it
again when the animal list changes.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ANIMALS = ["tuzi", "shizi", "gou", "niao", "mao", "lu", "baozi", "yang", "qie", "hema", "banma", "huli",
           "bianfu", "lang", "zhu", "xiongmao", "songshu", "houzi", "niu", "kaola"]
PLACED_BY_FLOOR1 = {"tuzi", "mao", "lu"}


def start_place(animal, i):
    # Nine on the hall floor (x 2 .. 10), eight on the living room floor (x 11.5 .. 18.5), in two rows.
    x = 2.0 + i if i < 9 else 11.5 + (i - 9)
    y = -3.3 if i % 2 == 0 else -4.1
    floor = "Floor1/Rooms/Hall/Ground" if i < 9 else "Floor1/Rooms/Living/Ground"
    return {"name": "StartPlace_" + animal, "pos": [x, y],
            "components": [{"type": "CharacterPoint_Default", "charaName": animal, "parentVessel": floor}]}


def main():
    roots = [
        {"name": "EventSystem", "components": [{"type": "EventSystem", "ignoreLayers": 4}]},
        {"name": "MyGlobal", "components": [
            {"type": "MyGlobal", "sceneObj": ["Floor1"]}, {"type": "TouchFrame"}, {"type": "MoveCam"},
            {"type": "SceneProperty"}, {"type": "HitSth"}, {"type": "MyGroundLine"}]},
        {"name": "Main Camera", "pos": [0, 0, -10], "components": [
            {"type": "Camera", "isMain": True, "orthographicSize": 5.4}], "children": [
            {"template": "UI/BanShi", "name": "BanShiUI"}]},
        {"template": "Floors/Floor1", "name": "Floor1"}]
    others = [a for a in ANIMALS if a not in PLACED_BY_FLOOR1]
    roots += [start_place(a, i) for i, a in enumerate(others)]
    os.makedirs(os.path.join(HERE, "scenes"), exist_ok=True)
    with open(os.path.join(HERE, "scenes", "Dolls.json"), "w") as f:
        f.write('{"roots": [\n')
        f.write(",\n".join(json.dumps(r, ensure_ascii=False) for r in roots))
        f.write("\n]}\n")


if __name__ == "__main__":
    main()
