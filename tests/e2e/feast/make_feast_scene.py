#!/usr/bin/env python3
"""Writes scenes/Feast.json: Floor1 shown at once with ten characters out (the rabbit, the cat and the
deer at Floor1's own places, seven more standing in the kitchen) and two tables in front of
the kitchen counters that hold the food of other floors: the plain patty and bun that make a burger,
and the bun with its three burger pieces to stack. For scripted play with food and for the minute of
feeding play that measures it. Run it again when the food templates change.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OTHERS = ["shizi", "gou", "niao", "baozi", "yang", "qie", "hema"]
# x on the kitchen floor, y -3.0: clear of the fridge, the toast, the dining table's fruit and the bin, so
# that a finger going for food never lands on a character standing in front of it.
ROW = [30.9, 32.2, 33.3, 35.5, 36.4, 40.9, 41.5]


def start_place(animal, x):
    return {"name": "StartPlace_" + animal, "pos": [x, -3.0],
            "components": [{"type": "CharacterPoint_Default", "charaName": animal,
                            "parentVessel": "Floor1/Rooms/Kitchen/Ground"}]}


def table(name, x, foods):
    # A low table in front of the counters: its top 0.49 above its node, from x - 1.05 to x + 1.05.
    children = [{"name": "P0", "pos": [-1.05, 0.49]}, {"name": "P1", "pos": [1.05, 0.49]}]
    children += [{"template": tpl, "pos": [fx, 0.49]} for tpl, fx in foods]
    return {"name": name, "pos": [x, -4.2, -4.2],
            "components": [{"type": "SortingGroup", "sortingOrder": 0},
                           {"type": "SpriteRenderer", "sprite": "Floor1/table_oak", "sortingOrder": -25},
                           {"type": "Vessel", "Mytitle": "rock", "pointCount": 2},
                           {"type": "BoxCollider2D", "offset": [0, 0.415], "size": [2.3, 0.85]}],
            "children": children}


def main():
    roots = [
        {"name": "EventSystem", "components": [{"type": "EventSystem", "ignoreLayers": 4}]},
        {"name": "MyGlobal", "components": [
            {"type": "MyGlobal", "sceneObj": ["Floor1"]}, {"type": "TouchFrame"}, {"type": "MoveCam"},
            {"type": "SceneProperty"}, {"type": "HitSth"}, {"type": "MyGroundLine"}]},
        {"name": "Main Camera", "pos": [0, 0, -10], "components": [
            {"type": "Camera", "isMain": True, "orthographicSize": 5.4}], "children": [
            {"template": "UI/BanShi", "name": "BanShiUI"}]},
        {"template": "Floors/Floor1", "name": "Floor1"},
        table("BurgerTable", 31.6, [("Floor3/Food/Patty", -0.6), ("Floor3/Food/Bun", 0.5)]),
        table("StackTable", 34.6, [("Floor5/Food/BurgerBun", -0.55), ("Floor5/Food/PiecePatty", 0.15),
                                   ("Floor5/Food/PieceCheese", 0.55), ("Floor5/Food/PieceLettuce", 0.9)]),
        table("SweetTable", 40.2, [("HeadFood/Chili", -0.5), ("HeadFood/LoveCake", 0.4)]),
    ]
    roots += [start_place(a, x) for a, x in zip(OTHERS, ROW)]
    os.makedirs(os.path.join(HERE, "scenes"), exist_ok=True)
    with open(os.path.join(HERE, "scenes", "Feast.json"), "w") as f:
        f.write('{"roots": [\n')
        f.write(",\n".join(json.dumps(r, ensure_ascii=False) for r in roots))
        f.write("\n]}\n")


if __name__ == "__main__":
    main()
