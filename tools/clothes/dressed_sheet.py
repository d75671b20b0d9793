#!/usr/bin/env python3
"""Writes the dressed previews for the contact sheet: every outfit of the clothes layout on three animals,
standing and seated, each picture laid out exactly as the game lays it out (the layout's pictures and
places, the character tree's joints and sorting orders; seated, the legs turn as on a chair unless the
outfit is a dress).

    python3 tools/clothes/dressed_sheet.py OUT-FOLDER [--animals mao,tuzi,shizi]
    build/debug/tools/contactsheet/contactsheet OUT-FOLDER OUT.png --scale 0.5

Look at the picture: every piece covers its skin, nothing is cut, dresses keep their legs straight.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outfitkit  # noqa: E402

LEG_BEND = 20  # degrees each leg turns on a chair (vessels/Chair.h)
SHOULDER = {"L": (-0.42, 1.45), "R": (0.42, 1.45)}
HIP = {"L": (-0.22, 0.8), "R": (0.22, 0.8)}


def figure(animal, outfit, layout, seated, ox, oy):
    """Layers of one dressed animal whose root is at px (ox, oy)."""
    ch = os.path.join(outfitkit.RES, "Characters", animal)
    pieces = layout["clothesPosDic"]
    dress = layout["clothesType"] == 1
    bend = 0 if dress or not seated else LEG_BEND
    px = lambda x, y: (ox + 100 * x, oy - 100 * y)
    layers = []  # (order, path, centre, rotation, joint)

    def add(order, path, world, rot=0, joint=None):
        if path and os.path.exists(path):
            layers.append((order, path, px(*world), rot, px(*joint) if joint else None))

    def cloth(node):
        name = pieces[node]["sprName"]
        return os.path.join(outfitkit.YIFU, name + ".svg") if name else None

    def place(node):
        p = pieces[node]["clothesPos"]
        return p["x"], p["y"]

    add(-8, cloth("Cape"), place("Cape"))
    add(-5, os.path.join(ch, "Tail.svg"), (0.45, 0.9))
    for side in "LR":
        hx, hy = HIP[side]
        rot = bend if side == "L" else -bend
        add(2, os.path.join(ch, "Skin_%sLeg.svg" % side), (hx, hy - 0.4), rot, (hx, hy))
        cx, cy = place("C%sLeg" % side)
        add(3, cloth("C%sLeg" % side), (hx + cx, hy + cy), rot, (hx, hy))
    add(4, os.path.join(ch, "Skin_Body.svg"), (0, 1.1))
    cx, cy = place("CBody")
    add(6, cloth("CBody"), (cx, cy))
    for side in "LR":
        sx, sy = SHOULDER[side]
        add(7, os.path.join(ch, "Skin_%sArm.svg" % side), (sx, sy - 0.3))
        cx, cy = place("C%sArm" % side)
        add(8, cloth("C%sArm" % side), (sx + cx, sy + cy))
    add(10, os.path.join(ch, "Skin_Head.svg"), (0, 1.725))
    add(20, os.path.join(ch, "%s_moren.svg" % animal), (0, 1.725))
    out = []
    for order, path, centre, rot, joint in sorted(layers, key=lambda l: l[0]):
        g, _ = outfitkit.placed(path, centre[0], centre[1], rot, joint)
        out.append(g)
    return out


def sheet(key, layout, animals):
    W, H, step = 260 * len(animals) * 2, 380, 260
    items = []
    i = 0
    for seated in (False, True):
        for animal in animals:
            ox, oy = step * i + step / 2, H - 20
            if seated:
                items.append('<rect x="%g" y="%g" width="120" height="50" rx="10" fill="#E8D5B7" stroke="#C59549" '
                             'stroke-width="4"/>' % (ox - 60, oy - 85))
            items += figure(animal, key, layout, seated, ox, oy - (60 if seated else 0))
            i += 1
    items.append('<path d="M0,%d H%d" stroke="#B0B0B0" stroke-width="2"/>' % (H - 20, W))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (W, H, W, H, "\n".join(items)))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("out")
    ap.add_argument("--animals", default="mao,tuzi,shizi")
    args = ap.parse_args()
    data = json.load(open(os.path.join(outfitkit.RES, "ClothesData.json"), encoding="utf-8"))["AllClothesData"]
    os.makedirs(args.out, exist_ok=True)
    animals = args.animals.split(",")
    for key, layout in sorted(data.items()):
        with open(os.path.join(args.out, "dressed_%s.svg" % key), "w", encoding="utf-8") as f:
            f.write(sheet(key, layout, animals))
    print("wrote %d dressed previews to %s" % (len(data), args.out))


if __name__ == "__main__":
    main()
