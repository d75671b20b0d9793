#!/usr/bin/env python3
"""Writes the clothes layout "ClothesData" (content/resources/ClothesData.json) from the outfit pictures.

    python3 tools/clothes/make_clothesdata.py [content-dir]

Every outfit of the "yifu" folder (the part of a picture's name before the first "_") gets one record:
for each body piece (CLArm, CBody, CRArm, CLLeg, CRLeg, Cape) the picture "<key>_<larm|body|rarm|lleg|
rleg|cape>" when there is one (else ""), and the piece node's place: its usual place on the character
tree, moved by the "clothesOffset" [x, y] of the picture's sidecar. The body's sidecar
{"clothesType": "dress"} makes the outfit a dress. An outfit needs its "_body", "_hold" and "_jia"
pictures. Run it whenever the outfit pictures change, so the data and the pictures never disagree.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outfitkit  # noqa: E402


def record(yifu, key):
    pieces = {}
    kind = 0
    for node, suffix, default in outfitkit.PIECES:
        svg = os.path.join(yifu, "%s_%s.svg" % (key, suffix))
        pos = list(default)
        name = ""
        if os.path.exists(svg):
            name = "%s_%s" % (key, suffix)
            facts = outfitkit.sidecar(svg)
            off = facts.get("clothesOffset", [0, 0])
            pos = [round(default[0] + off[0], 4), round(default[1] + off[1], 4)]
            if suffix == "body" and facts.get("clothesType") == "dress":
                kind = 1
        pieces[node] = {"sprName": name, "clothesPos": {"x": pos[0], "y": pos[1]}}
    return {"clothesPosDic": pieces, "clothesType": kind}


def main():
    args = [a for a in sys.argv[1:] if a != "--check"]
    check = "--check" in sys.argv[1:]
    content = args[0] if args else os.path.join(os.path.dirname(__file__), "../../content")
    yifu = os.path.join(content, "resources", "yifu")
    stems = sorted(f[:-4] for f in os.listdir(yifu) if f.endswith(".svg"))
    keys = sorted({s.split("_")[0] for s in stems})
    missing = [k + "_" + part for k in keys for part in ("body", "hold", "jia") if k + "_" + part not in stems]
    if missing:
        sys.exit("make_clothesdata: pictures missing: " + ", ".join(missing))
    data = {"AllClothesData": {k: record(yifu, k) for k in keys}}
    out = os.path.join(content, "resources", "ClothesData.json")
    text = json.dumps(data, indent=1) + "\n"
    if check:
        old = open(out, encoding="utf-8").read() if os.path.exists(out) else ""
        if old != text:
            sys.exit("make_clothesdata: %s is not what the outfit pictures say; run tools/clothes/make_clothesdata.py" % out)
        print("ClothesData: %d outfits, as the pictures say" % len(keys))
        return
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)
    print("ClothesData: %d outfits" % len(keys))


if __name__ == "__main__":
    main()
