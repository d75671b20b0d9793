#!/usr/bin/env python3
"""Writes the food item templates: one per food of every floor (FloorN/Food/<Name>), the kinds the
combinations make (Food/<Name>, one per kind), the head-effect sweets (HeadFood/<Name>) and their
effects (Effect/Head_<Name>). Pictures come from make_food.py (FoodPic/<stem>).

An item's node is its bottom centre, with its picture on the child "Pic"; its touch box is at least
0.5 x 0.5 so that a small finger finds it.
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "..", "content", "resources")
sys.path.insert(0, HERE)
import make_food  # noqa: E402


def size_of(stem):
    with open(os.path.join(RES, "FoodPic", stem + ".svg")) as f:
        m = re.search(r'width="(\d+)" height="(\d+)"', f.read())
    return int(m.group(1)) / 100, int(m.group(2)) / 100


def r(x):
    return round(x, 3)


def item(name, stem, kind="other", cls="Food", extra=None, children=None, pooled=False, placed=False):
    w, h = size_of(stem)
    box = [r(max(w, 0.5)), r(max(h, 0.5)), 1]
    food = {"type": cls}
    if pooled:
        food["canRebuild"] = False  # made during play: goes back to the pool, not to a start place
    food.update(extra or {})
    node = {"name": name,
            "components": [{"type": "SortingGroup", "sortingOrder": 0},
                           {"type": "BoxCollider", "center": [0, r(box[1] / 2), 0], "size": box},
                           food, {"type": "FoodTitle", "foodType": kind}, {"type": "DragMoveCam"}],
            "children": [{"name": "Pic", "pos": [0, r(h / 2)],
                          "components": [{"type": "SpriteRenderer", "sprite": "FoodPic/" + stem, "sortingOrder": 0}]}]}
    if placed:  # a floor puts it into a container, where it is counted and placed on start
        node["components"].append({"type": "StartGetInVessel"})
    node["children"] += children or []
    return node


def stack_bun(name):
    # The bottom bun with the top bun "UpFood" over it; pieces go between the two.
    node = item(name, "bun_bottom", "hamburger_Bread", "StackFood_StackTarget", {"nextFoodY": STACK_STEP},
                placed=True)
    node["components"][1] = {"type": "BoxCollider", "center": [0, 0.26, 0], "size": [0.7, 0.52, 1]}
    node["components"][2]["stackedFoodPar"] = "StackedFoodPar"
    node["children"] += [
        {"name": "StackedFoodPar", "pos": [0, 0.13], "components": [{"type": "SortingGroup", "sortingOrder": 5}]},
        {"name": "UpFood", "pos": [0, 0.36],
         "components": [{"type": "SpriteRenderer", "sprite": "FoodPic/bun_top", "sortingOrder": 10}]}]
    return node


STACK_STEP = 0.14
HIT_TITLES = ["ground", "groundVessel", "rock", "chair", "shelf", "food"]  # a food's own, before an egg cup  # every piece adds as much to a stack, so the top bun rises evenly


def piece(name, kind):
    return item(name, "piece_" + kind, "hamburger_Piece", "StackFood_FoodItem",
                {"stackedFoodSpr": "FoodPic/stack_" + kind, "stackedMoveY": STACK_STEP}, placed=True)


FLOORS = {
    "Floor1": [("Apple", "apple"), ("Pear", "pear"), ("Banana", "banana"), ("Toast", "toast"), ("Yogurt", "yogurt"),
               ("Cheese", "cheese"), ("BoiledEgg", "boiled_egg")],
    "Floor2": [("Cake", "cake"), ("RoastChicken", "roast_chicken"), ("Grapes", "grapes"), ("Pudding", "pudding")],
    "Floor3": [("SushiSalmon", "sushi_salmon"), ("SushiTuna", "sushi_tuna"), ("SushiEgg", "sushi_egg"),
               ("SushiCucumber", "sushi_cucumber"), ("SushiShrimp", "sushi_shrimp"), ("SushiOctopus", "sushi_octopus"),
               ("Sausage", "sausage"), ("Corn", "corn"), ("Marshmallow", "marshmallow"),
               ("Patty", "patty", "hamburger_Piece"), ("Bun", "bun", "hamburger_Bread")],
    "Floor5": [("CupcakePink", "cupcake_pink"), ("CupcakeBlue", "cupcake_blue"), ("DonutPink", "donut_pink"),
               ("DonutChoc", "donut_choc"), ("IceCream", "ice_cream")],
    "Floor6": [("FoodTube", "food_tube"), ("PixelPizza", "pixel_pizza"), ("SpaceSnack", "space_snack")],
}

# The one kind of each template the combinations make (the game takes them by kind).
MADE = [("Burger", "burger", "stackFood"), ("Patty", "patty", "hamburger_Piece"),
        ("Bun", "bun", "hamburger_Bread"), ("Cookie", "cookie", "other")]

# Sweets that show something on the eater's head: (name, picture, effect, spark picture).
HEAD = [("Chili", "chili", "Steam", "spark_steam"), ("CrownCandy", "crown_candy", "Crown", "spark_crown"),
        ("IceLolly", "ice_lolly", "Snow", "spark_snow"), ("RainbowCandy", "rainbow_candy", "Stars", "spark_star"),
        ("LoveCake", "love_cake", "Hearts", "spark_heart"), ("ZapCandy", "zap_candy", "Zap", "spark_zap")]


def effect(name, spark):
    # Two seconds of sparks rising from the top of the head, then back to the pool. The effect is put at
    # the head's joint (the neck), so the sparks start a head's height above it.
    return {"name": "Head_" + name,
            "components": [{"type": "Effect", "destroyType": "nodePoolCollect", "delayTime": 2.0}],
            "children": [{"name": "Sparks", "pos": [0, 0.95], "components": [
                {"type": "ParticleSystem", "sortingOrder": 35, "sprite": "Effect/" + spark,
                 "duration": 1.2, "looping": False, "playOnAwake": True,
                 "rateOverTime": 6, "burstCount": 4, "maxParticles": 14,
                 "startLifetime": [0.7, 1.0], "startSpeed": [0.5, 0.9], "direction": 90, "spread": 80,
                 "shapeRadius": 0.3, "startSize": [0.3, 0.42], "endSize": [0.16, 0.24],
                 "startRotation": [-20, 20], "angularVelocity": [-30, 30],
                 "gravity": [0, 0.2], "damping": 1.0,
                 "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0], "simulationSpace": "World"}]}]}


def write(path, tree):
    full = os.path.join(RES, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write('{"template":\n')
        f.write(json.dumps(tree, ensure_ascii=False))
        f.write("}\n")


def main():
    make_food.main()
    count = 0
    for floor, foods in FLOORS.items():
        for entry in foods:
            name, stem = entry[0], entry[1]
            kind = entry[2] if len(entry) > 2 else "other"
            extra = {"hitTitles": HIT_TITLES + ["egg"]} if stem == "boiled_egg" else None
            write("%s/Food/%s" % (floor, name), item(name, stem, kind, extra=extra, placed=True))
            count += 1
    write("Floor5/Food/BurgerBun", stack_bun("BurgerBun"))
    for kind in ("patty", "cheese", "lettuce", "tomato", "egg"):
        write("Floor5/Food/Piece%s" % kind.capitalize(), piece("Piece" + kind.capitalize(), kind))
        count += 1
    for name, stem, kind in MADE:
        write("Food/" + name, item(name, stem, kind, pooled=True))
        count += 1
    for name, stem, fx, spark in HEAD:
        write("HeadFood/" + name,
              item(name, stem, "other", "Food_HeadEffect", {"effect": "Effect/Head_" + fx}, placed=True))
        write("Effect/Head_" + fx, effect(fx, spark))
        count += 2
    print("wrote %d templates" % (count + 1))
    # The kept form of scene files, one node per line.
    import glob
    import subprocess
    files = [f for d in ["Floor1", "Floor2", "Floor3", "Floor5", "Floor6"] for f in glob.glob(os.path.join(RES, d, "Food", "*.json"))]
    files += glob.glob(os.path.join(RES, "Food", "*.json")) + glob.glob(os.path.join(RES, "HeadFood", "*.json"))
    files += glob.glob(os.path.join(RES, "Effect", "Head_*.json"))
    subprocess.run([sys.executable, os.path.join(HERE, "..", "..", "scripts", "scenefmt.py")] + files, check=True)


if __name__ == "__main__":
    main()
