#!/usr/bin/env python3
"""Writes the six little loops of the loading screens, one per floor, with the panel's own animals:

  content/resources/Loading/loop<N>_*.svg   the pictures of loop N (animal figures and props)
  content/resources/Anim/load_<N>.json      its armature: one endless animation "loop"

  1 the rabbit waters a flower        2 the lion waves from a tower     3 the penguin surfs
  4 the fox rides a broom             5 the pig tosses a cupcake        6 the monkey flies a rocket

The scene (content/resources/Loading/LoadingScreen.json) places the pictures as nodes named like the
bones below. Run after make_animals.py whenever one of these animals changes.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_animals import RES, embed, write  # noqa: E402
from make_start import figure  # noqa: E402

FIG = (240, 330)  # an animal's figure picture, px, at its own size


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, body))


def shape(tag, fill, stroke, stroke_width=4, **attrs):
    a = " ".join('%s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
    return '<%s %s fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"/>' % (
        tag, a, fill, stroke, stroke_width)


def shine(cx, cy, rx, ry):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" opacity="0.45"/>' % (cx, cy, rx, ry)


PROPS = {
    # 1: a sage watering can (spout to the right) and a potted flower, the water drops
    "loop1_can": svg(130, 90, shape("path", "#BFD8D2", "#66A294",
                                    d="M20,30 H80 C86,30 88,34 88,40 V76 C88,82 84,86 78,86 H30 C24,86 20,82 20,76 Z")
                     + shape("path", "none", "#66A294", d="M88,48 L122,22") + shape("path", "#BFD8D2", "#66A294",
                     d="M30,30 C30,10 70,10 70,30") + shine(40, 44, 10, 6)),
    "loop1_flower": svg(110, 150, shape("path", "#E3946E", "#A55A36", d="M20,96 H90 L80,144 H30 Z")
                        + shape("path", "none", "#5E9E5A", d="M55,96 V50") + shape("ellipse", "#7FB77E", "#4F8A4E",
                        cx=40, cy=78, rx=14, ry=7) + "".join(shape("circle", "#F4C7C3", "#D2564B", cx=55 + dx, cy=36 + dy,
                        r=14) for dx, dy in ((-16, 0), (16, 0), (0, -16), (0, 16))) + shape("circle", "#F2C14E",
                        "#A6812A", cx=55, cy=36, r=11)),
    "loop1_drops": svg(60, 70, "".join(shape("ellipse", "#A7B8D9", "#4B6DAE", cx=x, cy=y, rx=6, ry=9)
                                       for x, y in ((14, 14), (40, 30), (20, 52)))),
    # 2: a purple tower with a gold roof and a flag
    "loop2_tower": svg(220, 300, shape("path", "#7D5BA6", "#4E3470", d="M40,90 H180 V292 H40 Z")
                       + shape("path", "#F2C14E", "#A6812A", d="M28,94 L110,18 L192,94 Z")
                       + shape("rect", "#F7EBD0", "#B59A5A", x=90, y=200, width=40, height=92, rx=18)
                       + shape("rect", "#F7EBD0", "#B59A5A", x=62, y=120, width=32, height=40, rx=12)
                       + shape("rect", "#F7EBD0", "#B59A5A", x=126, y=120, width=32, height=40, rx=12)
                       + shine(70, 110, 14, 6)),
    "loop2_flag": svg(90, 80, shape("path", "none", "#A6812A", d="M10,76 V8")
                      + shape("path", "#B3202A", "#7A1C20", d="M12,10 C36,2 50,22 80,12 V44 C50,54 36,34 12,42 Z")),
    # 3: a coral surfboard and a foam wave
    "loop3_board": svg(300, 60, shape("path", "#FF7F6E", "#C2483A",
                                      d="M20,30 C40,8 240,6 286,26 C290,30 288,36 282,38 C220,54 40,54 20,30 Z")
                       + shape("path", "none", "#FFFFFF", d="M40,30 H262") + shine(90, 22, 30, 5)),
    "loop3_wave": svg(620, 200, shape("path", "#5DADE2", "#2E86C1",
                                      d="M8,70 C60,20 110,20 150,60 C190,100 240,100 280,56 C320,12 380,16 420,60 "
                                        "C460,100 520,100 560,60 C580,40 600,36 612,40 V192 H8 Z")
                      + shape("path", "none", "#FFFFFF", d="M40,62 C80,36 110,40 140,64 M300,48 C340,24 380,28 410,56")),
    # 4: a broom and two twinkling stars
    "loop4_broom": svg(330, 90, shape("path", "none", "#8B5A2B", d="M10,44 L230,44", stroke_width=10)
                       + shape("path", "#F5D76E", "#A6812A", d="M226,30 L320,8 C326,30 326,58 320,82 L226,60 Z")
                       + shape("path", "none", "#A6812A", d="M250,34 L312,24 M252,46 L318,46 M250,56 L312,68")),
    "loop4_stars": svg(240, 120, "".join(shape("path", "#F5D76E", "#A6812A", d=(
        "M{0},{1} L{2},{3} L{4},{1} L{2},{5} Z").format(x - r, y, x, y - r, x + r, y + r)) for x, y, r in
        ((40, 40, 24), (190, 70, 18), (120, 20, 12)))),
    # 5: a pink cupcake with a cherry
    "loop5_cupcake": svg(100, 110, shape("path", "#CDB4DB", "#8A6A9E", d="M18,60 H82 L72,104 H28 Z")
                         + shape("path", "#FFD1DC", "#D07A93", d="M12,62 C6,40 30,26 50,30 C70,26 94,40 88,62 Z")
                         + shape("circle", "#B3202A", "#7A1C20", cx=50, cy=20, r=10) + shine(34, 44, 10, 5)),
}


def rocket():
    """The monkey's rocket: silver body, neon fins, the monkey's head in the round window."""
    ch = os.path.join(RES, "Characters", "houzi")
    body = shape("path", "#9CA3AF", "#5A616B", d="M110,12 C170,60 176,160 160,250 H60 C44,160 50,60 110,12 Z")
    body += shape("path", "#F472B6", "#B23A7A", d="M60,190 L18,262 H66 Z") + shape(
        "path", "#F472B6", "#B23A7A", d="M160,190 L202,262 H154 Z")
    body += shape("circle", "#22D3EE", "#138FA5", cx=110, cy=120, r=52)
    head = embed(os.path.join(ch, "Skin_Head.svg"), 0, 0, (110, 128), "h_")
    face = embed(os.path.join(ch, "houzi_moren.svg"), 0, 0, (110, 128), "f_")
    body += '<g transform="translate(110 124) scale(0.86) translate(-110 -124)">%s%s</g>' % (head, face)
    body += shape("circle", "none", "#5A616B", cx=110, cy=120, r=52) + shine(86, 70, 12, 20)
    return svg(220, 270, body)


FLAME = svg(80, 100, shape("path", "#F5D76E", "#C9861F", d="M40,96 C10,60 20,30 40,4 C60,30 70,60 40,96 Z")
            + shape("path", "#FF7F6E", "#C2483A", d="M40,80 C26,60 30,40 40,24 C50,40 54,60 40,80 Z"))

FIGURES = {"loop1_tuzi": ("tuzi", "R", -75), "loop2_shizi": ("shizi", "R", -150), "loop3_qie": ("qie", "L", 60),
           "loop4_huli": ("huli", "R", -70), "loop5_zhu": ("zhu", "R", -160)}


def keys(channel, values, times, ease="InOutSine"):
    return [{"time": t, channel: v, "ease": ease} for t, v in zip(times, values)]


def anim(bones, slots=None, duration=2.0):
    data = {"frameRate": 24, "bones": sorted(bones), "slots": sorted(slots or {}),
            "animations": [{"name": "loop", "duration": duration, "playTimes": 0, "bones": bones}]}
    if slots:
        data["animations"][0]["slots"] = slots
    return json.dumps(data, indent=1) + "\n"


def fade(times, alphas):
    return {"colors": [{"time": t, "alpha": a, "ease": "InOutSine"} for t, a in zip(times, alphas)]}


ANIMS = {
    1: anim({"Can": keys("rot", [0, -28, -28, 0], [0, 0.5, 1.5, 2]),
             "Flower": keys("scale", [[1, 1], [1, 1], [1.08, 1.12], [1, 1]], [0, 0.8, 1.4, 2]),
             "Drops": keys("pos", [[0, 0.25], [0, 0.25], [0, -0.35], [0, 0.25]], [0, 0.6, 1.5, 2], "Linear")},
            {"Drops": fade([0, 0.6, 0.8, 1.5, 1.6], [0, 0, 1, 1, 0])}),
    2: anim({"Lion": keys("rot", [4, -4, 4], [0, 0.5, 1]), "Flag": keys("scale", [[1, 1], [0.85, 1], [1, 1]], [0, 0.5, 1])},
            duration=1.0),
    3: anim({"Surfer": keys("pos", [[0, 0], [0.3, 0.35], [0, 0], [-0.3, 0.3], [0, 0]], [0, 0.75, 1.5, 2.25, 3]),
             "Surfer/Qie": keys("rot", [0, -6, 0, 6, 0], [0, 0.75, 1.5, 2.25, 3]),
             "Wave": keys("pos", [[0, 0], [-0.4, -0.05], [0, 0]], [0, 1.5, 3])}, duration=3.0),
    4: anim({"Rider": keys("pos", [[-0.8, 0], [0, 0.4], [0.8, 0], [0, -0.3], [-0.8, 0]], [0, 0.75, 1.5, 2.25, 3]),
             "Rider/Huli": keys("rot", [-5, 0, 5, 0, -5], [0, 0.75, 1.5, 2.25, 3])},
            {"Stars": fade([0, 1.5, 3], [1, 0.3, 1])}, duration=3.0),
    5: anim({"Cupcake": [{"time": 0, "pos": [0, 0], "rot": 0, "ease": "OutQuad"},
                         {"time": 0.6, "pos": [0, 1.6], "rot": 180, "ease": "InQuad"},
                         {"time": 1.2, "pos": [0, 0], "rot": 360, "ease": "Linear"}, {"time": 1.6, "pos": [0, 0], "rot": 360}],
             "Zhu": keys("scale", [[1, 1], [1, 1], [1.04, 0.96], [1, 1]], [0, 1.15, 1.3, 1.6])}, duration=1.6),
    6: anim({"Rocket": keys("pos", [[0, 0], [0.05, 0.25], [-0.05, 0.05], [0.05, 0.3], [0, 0]], [0, 0.5, 1, 1.5, 2]),
             "Rocket/Flame": keys("scale", [[1, 1], [0.8, 1.3], [1, 0.9], [0.85, 1.25], [1, 1]], [0, 0.5, 1, 1.5, 2])}),
}


def main():
    folder = os.path.join(RES, "Loading")
    for stem, pic in PROPS.items():
        write(os.path.join(folder, stem + ".svg"), pic)
    write(os.path.join(folder, "loop6_rocket.svg"), rocket())
    write(os.path.join(folder, "loop6_flame.svg"), FLAME)
    for stem, (animal, side, deg) in FIGURES.items():
        write(os.path.join(folder, stem + ".svg"), figure(animal, side, deg, 1.0, FIG))
    for n, text in ANIMS.items():
        write(os.path.join(RES, "Anim", "load_%d.json" % n), text)
    print("wrote the six loading loops")


if __name__ == "__main__":
    main()
