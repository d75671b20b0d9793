#!/usr/bin/env python3
"""Writes every animal's pictures and face animation from the table in animals.py:

  content/resources/Characters/<name>/  Sit_Banshi, Skin_Body, Skin_Head, Skin_LArm, Skin_RArm,
                                        Skin_LLeg, Skin_RLeg, Tail, <name>_<face> (five faces),
                                        <name>_eye_open, <name>_eye_closed (+ their pivot sidecars)
  content/resources/Anim/<name>_face.json

The cat's parts are drawn by hand and kept; it gets only its eye pictures and face file from here.

  make_animals.py [--only tuzi,shizi] [--preview DIR]

--preview writes, outside the content, one picture per animal assembled on the CharacterBase tree
(<name>.svg), the same in the striped tee (<name>_tee.svg) and its head with each face and the closed
eyes (<name>_faces.svg), for the contact sheet.
"""

import argparse
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import parts  # noqa: E402
from animals import ANIMALS  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "content", "resources")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def face_json(name):
    """The face armature: five animations, each showing its picture; every face but "moren" hides the
    blinking eyes (node "Eyes" under "Face"), "moren" leaves them to EyeBlink."""
    displays = ["Characters/%s/%s_%s" % (name, name, f) for f in parts.FACES]
    hide = {"Eyes": {"pictures": [{"time": 0, "hidden": True}]}}

    def slots(index):
        s = {"Face": {"pictures": [{"time": 0, "display": index}]}}
        if index:
            s.update(hide)
        return s

    def pulse(times, scales, eases, pos=None):
        keys = []
        for i, (t, sc) in enumerate(zip(times, scales)):
            k = {"time": t, "scale": sc}
            if pos:
                k["pos"] = pos[i]
            if i < len(eases):
                k["ease"] = eases[i]
            keys.append(k)
        return {"Face": keys}

    anims = [
        {"name": "moren", "duration": 1, "playTimes": 0, "slots": slots(0)},
        {"name": "xiao", "duration": 1, "playTimes": 0, "slots": slots(1)},
        {"name": "chi", "duration": 0.4, "playTimes": 0,
         "bones": pulse([0, 0.15, 0.4], [[1, 1], [1.05, 0.9], [1, 1]], ["OutQuad", "InOutSine"]),
         "slots": slots(2), "events": [{"time": 0.15, "name": "munch"}]},
        {"name": "shuijiao", "duration": 3, "playTimes": 0,
         "bones": pulse([0, 1.5, 3], [[1, 1], [1.03, 1.04], [1, 1]], ["InOutSine", "InOutSine"],
                        [[0, 0], [0, 0.01], [0, 0]]),
         "slots": slots(3)},
        {"name": "huazhuang", "duration": 2, "playTimes": 1,
         "bones": pulse([0, 0.2, 0.5], [[1, 1], [1.06, 1.06], [1, 1]], ["OutQuad", "InOutSine"]),
         "slots": slots(4)},
    ]
    data = {"frameRate": 24, "bones": [{"name": "Face", "node": "."}],
            "slots": [{"name": "Face", "node": ".", "displays": displays}, "Eyes"],
            "animations": anims}
    text = json.dumps(data, indent=2)
    # Keep short lists and keys on one line, as the hand-written files do.
    text = re.sub(r"\[\s+([-\d.]+),\s+([-\d.]+)\s+\]", r"[\1, \2]", text)
    text = re.sub(r"\{\s+(\"time\"[^{}\[\]]*?)\s+\}", lambda m: "{" + re.sub(r"\s*\n\s*", " ", m.group(1)) + "}",
                  text)
    return text + "\n"


def write_animal(a):
    name = a["name"]
    folder = os.path.join(RES, "Characters", name)
    pictures = {}
    if not a.get("keep"):
        pictures.update({
            "Sit_Banshi": parts.cushion(a), "Skin_Body": parts.skin_body(a), "Skin_Head": parts.skin_head(a),
            "Tail": parts.tail(a)})
        arm, leg = parts.skin_arm(a), parts.skin_leg(a)
        pictures["Skin_LArm"] = arm.text()
        pictures["Skin_RArm"] = arm.text(mirror=True)
        pictures["Skin_LLeg"] = leg.text()
        pictures["Skin_RLeg"] = leg.text(mirror=True)
        for f in parts.FACES:
            pictures["%s_%s" % (name, f)] = parts.face(a, f)
    pictures[name + "_eye_open"] = parts.eye_picture(a, False)
    pictures[name + "_eye_closed"] = parts.eye_picture(a, True)
    for stem, pic in pictures.items():
        write(os.path.join(folder, stem + ".svg"), pic if isinstance(pic, str) else pic.text())
    pivot = json.dumps({"pivot": parts.eye_pivot()}) + "\n"
    for stem in (name + "_eye_open", name + "_eye_closed"):
        write(os.path.join(folder, stem + ".sprite.json"), pivot)
    write(os.path.join(RES, "Anim", name + "_face.json"), face_json(name))


# ---------------------------------------------------------------- previews

SVG_HEAD = re.compile(r'<svg[^>]*width="([\d.]+)" height="([\d.]+)"[^>]*>')


def embed(path, cx, cy, origin, prefix, pivot=(0.5, 0.5)):
    """The picture at `path` placed with its pivot at world (cx, cy), as a nested <svg>."""
    text = open(path, encoding="utf-8").read()
    m = SVG_HEAD.search(text)
    w, h = float(m.group(1)), float(m.group(2))
    inner = text[m.end():text.rindex("</svg>")]
    inner = re.sub(r'id="([^"]+)"', r'id="%s\1"' % prefix, inner)
    inner = re.sub(r'url\(#([^)]+)\)', r'url(#%s\1)' % prefix, inner)
    ox, oy = origin
    x = ox + cx * 100 - w * pivot[0]
    y = oy - cy * 100 - h * (1 - pivot[1])
    return '<svg x="%.1f" y="%.1f" width="%g" height="%g" viewBox="0 0 %g %g">%s</svg>' % (x, y, w, h, w, h, inner)


def assembled(name, outfit=None, face="moren", cushion=False, eyes="open"):
    """One animal on the tree, parts in their sorting order (content/ART.md section 5)."""
    ch = os.path.join(RES, "Characters", name)
    yifu = os.path.join(RES, "yifu")
    W, H = 240, 320
    origin = (W / 2, H - 12)
    layers = []
    if cushion:
        layers.append((os.path.join(ch, "Sit_Banshi.svg"), 0, 0.35))
    layers += [(os.path.join(ch, "Tail.svg"), 0.45, 0.9),
               (os.path.join(ch, "Skin_LLeg.svg"), -0.22, 0.4), (os.path.join(ch, "Skin_RLeg.svg"), 0.22, 0.4)]
    if outfit:
        layers += [(os.path.join(yifu, outfit + "_lleg.svg"), -0.22, 0.4),
                   (os.path.join(yifu, outfit + "_rleg.svg"), 0.22, 0.4)]
    layers.append((os.path.join(ch, "Skin_Body.svg"), 0, 1.1))
    if outfit:
        layers.append((os.path.join(yifu, outfit + "_body.svg"), 0, 1.1))
    layers += [(os.path.join(ch, "Skin_LArm.svg"), -0.42, 1.15), (os.path.join(ch, "Skin_RArm.svg"), 0.42, 1.15)]
    if outfit:
        layers += [(os.path.join(yifu, outfit + "_larm.svg"), -0.42, 1.15),
                   (os.path.join(yifu, outfit + "_rarm.svg"), 0.42, 1.15)]
    layers += [(os.path.join(ch, "Skin_Head.svg"), 0, 1.725), (os.path.join(ch, "%s_%s.svg" % (name, face)), 0, 1.725)]
    body = [embed(p, x, y, origin, "p%d_" % i) for i, (p, x, y) in enumerate(layers) if os.path.exists(p)]
    if face == "moren" and eyes:
        body.append(embed(os.path.join(ch, "%s_eye_%s.svg" % (name, eyes)), 0, 1.725, origin, "e_",
                          parts.eye_pivot()))
    ground = '<path d="M10,%g H%g" stroke="#B0B0B0" stroke-width="2"/>' % (origin[1], W - 10)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n%s\n</svg>\n'
            % (W, H, W, H, ground, "\n".join(body)))


def faces_strip(name):
    ch = os.path.join(RES, "Characters", name)
    step, W, H = 150, 150 * 7, 260
    items = []
    for i, (face, eyes) in enumerate([(f, None) for f in parts.FACES] + [("moren", "open"), ("moren", "closed")]):
        origin = (step * i + step / 2, 290)
        items.append(embed(os.path.join(ch, "Skin_Head.svg"), 0, 1.725, origin, "h%d_" % i))
        items.append(embed(os.path.join(ch, "%s_%s.svg" % (name, face)), 0, 1.725, origin, "f%d_" % i))
        if eyes:
            items.append(embed(os.path.join(ch, "%s_eye_%s.svg" % (name, eyes)), 0, 1.725, origin, "e%d_" % i,
                               parts.eye_pivot()))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (W, H, W, H, "\n".join(items)))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--only", help="comma-separated animal names")
    ap.add_argument("--preview", help="folder for assembled previews (outside the content)")
    args = ap.parse_args()
    chosen = [a for a in ANIMALS if not args.only or a["name"] in args.only.split(",")]
    for a in chosen:
        write_animal(a)
    if args.preview:
        for a in chosen:
            n = a["name"]
            write(os.path.join(args.preview, "all", "%02d_%s.svg" % (ANIMALS.index(a), n)), assembled(n))
            write(os.path.join(args.preview, "tee", "%02d_%s_tee.svg" % (ANIMALS.index(a), n)),
                  assembled(n, outfit="tee", cushion=True))
            write(os.path.join(args.preview, "faces", "%02d_%s_faces.svg" % (ANIMALS.index(a), n)), faces_strip(n))
    print("wrote %d animals" % len(chosen))


if __name__ == "__main__":
    main()
