"""The swaying tulip pot (decorate_ins_02) in parts: the pot alone as the piece's own picture, the
tulip's stem (with its leaf) and head as the bones of its animation "Anim/decorate_ins_02" ("hd": a slow
nod; "dj": a bow when tapped), and the whole tulip standing still ("Pen"), shown while the piece is
edited. Written over the plain template by make_catalog.py."""

import json
import os

import pieces as P
from shapes import svg, rect, ellipse, line, path

NAME = "decorate_ins_02"
W, H = 90, 140  # the piece's picture, as the plain entry drew it
STEM_GREEN = "#4E8A4D"


def head_body(x0, y0):
    c = 45 - x0
    return path(f"M{c - 20},{24 - y0} L{c - 10},{40 - y0} L{c},{22 - y0} L{c + 10},{40 - y0} L{c + 20},{24 - y0} "
                f"Q{c + 22},{56 - y0} {c},{58 - y0} Q{c - 22},{56 - y0} {c - 20},{24 - y0} Z", P.PINK,
                (c - 20, 22 - y0, 40, 36))


def stem_body(x0, y0):
    return line(45 - x0, 40 - y0, 45 - x0, 96 - y0, STEM_GREEN, 6) + ellipse(29 - x0, 74 - y0, 12, 6, P.LEAF, hl=False)


def pictures():
    """name -> (svg text, pivot or None). The parts keep the plain picture's layout: the stem's foot at
    (45, 96), the head's base at (45, 58) of the 90 x 140 picture."""
    return {
        NAME: (svg(W, H, rect(18, 92, W - 36, H - 96, P.SAGE, 10)), None),
        f"{NAME}_stem": (svg(80, 60, stem_body(5, 38)), [0.5, 2 / 60]),
        f"{NAME}_head": (svg(48, 44, head_body(21, 18)), [0.5, 4 / 44]),
        f"{NAME}_flower": (svg(80, 80, stem_body(5, 18) + head_body(5, 18)), [0.5, 2 / 80]),
    }


# World units below the piece's centre: the stem's foot, and the head's base above it.
FOOT = round((H / 2 - 96) / 100, 3)
HEAD_UP = round((96 - 58) / 100, 3)

ANIMATIONS = {
    "bones": ["Stem", "Stem/Head"],
    "animations": [
        {"name": "hd", "duration": 2.4, "playTimes": 0, "bones": {"Stem/Head": [
            {"time": 0, "rot": 0, "ease": "InOutSine"}, {"time": 1.2, "rot": -6, "ease": "InOutSine"},
            {"time": 2.4, "rot": 0}]}},
        {"name": "dj", "duration": 0.9, "playTimes": 1, "bones": {
            "Stem": [{"time": 0, "rot": 0, "ease": "OutQuad"}, {"time": 0.3, "rot": -18, "ease": "OutBack"},
                     {"time": 0.9, "rot": 0}],
            "Stem/Head": [{"time": 0, "scale": 1, "ease": "OutQuad"}, {"time": 0.3, "scale": [1.18, 0.9], "ease": "OutBack"},
                          {"time": 0.9, "scale": 1}]}},
    ],
}


def template(plain):
    """The plain entry's template with the tulip's parts and its tap added."""
    t = json.loads(json.dumps(plain))
    root = t["template"]
    root["components"].append({"type": "Floor_InsFlower", "flowerTf": "Flower", "penObj": "Pen",
                               "UAC": "Flower/Anim"})
    stem = {"name": "Stem", "components": [{"type": "SpriteRenderer", "sprite": f"decorate/{NAME}_stem", "sortingOrder": -26}],
            "children": [{"name": "Head", "pos": [0, HEAD_UP], "components": [
                {"type": "SpriteRenderer", "sprite": f"decorate/{NAME}_head", "sortingOrder": -26}]}]}
    flower = {"name": "Flower", "pos": [0, FOOT], "components": [{"type": "BoxCollider2D", "offset": [0, 0.32], "size": [0.7, 0.8]}],
              "children": [{"name": "Anim", "components": [
                  {"type": "Armature", "data": f"Anim/{NAME}", "animationName": "hd", "playTimes": 0}], "children": [stem]}]}
    pen = {"name": "Pen", "pos": [0, FOOT], "active": False, "components": [
        {"type": "SpriteRenderer", "sprite": f"decorate/{NAME}_flower", "sortingOrder": -26}]}
    root["children"] = [c for c in root.get("children", [])] + [flower, pen]
    return t


def write(res, plain, write_text, write_json):
    for name, (text, pivot) in pictures().items():
        write_text(f"{res}/decorate/{name}.svg", text)
        if pivot:
            write_text(f"{res}/decorate/{name}.sprite.json", json.dumps({"pivot": pivot}) + "\n")
    write_json(f"{res}/Anim/{NAME}.json", ANIMATIONS)
    write_json(f"{res}/decorate/{NAME}.json", template(plain))
