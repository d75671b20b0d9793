#!/usr/bin/env python3
"""Writes the start screen's rabbit and lion from the animals' own parts (make_animals.py draws those):

  content/resources/Start/tuzi.svg, shizi.svg            the animal standing, one arm waving (3.0 x 4.4)
  content/resources/Start/<name>_eyes_open.svg, _closed  its blinking eyes at the same size (+ sidecars)

The figures are the panel's animals enlarged SCALE times, so the start screen shows the very dolls
the child plays with. Run it after make_animals.py whenever the rabbit or the lion changes; it prints
where the eyes go on the figure (the "Eyes" node of content/scenes/Start.json).
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import parts  # noqa: E402
from make_animals import RES, embed, write  # noqa: E402

SCALE = 1.5
W, H = 300, 440                   # the figure's picture, px
FEET = 8                          # px from the bottom edge to the soles, before scaling
# Which arm waves (the one away from the screen's middle) and how far it is raised, degrees.
FIGURES = {"tuzi": ("L", 140), "shizi": ("R", -140)}
SHOULDER = (0.42, 1.45)           # the shoulder joints (mirrored for the left arm), world units
FACE_Y = 1.725                    # the face box's centre above the feet


def figure(name, wave_side, wave_deg, scale=SCALE, size=(W, H)):
    """The animal standing, the arm on `wave_side` ("L", "R" or None) turned `wave_deg` about its
    shoulder, enlarged `scale` times in a picture of `size` px with the feet FEET px above its bottom."""
    ch = os.path.join(RES, "Characters", name)
    W, H = size
    w, h = W / scale, H / scale
    origin = (w / 2, h - FEET)
    pieces = [("Tail", 0.45, 0.9, None), ("Skin_LLeg", -0.22, 0.4, None), ("Skin_RLeg", 0.22, 0.4, None),
              ("Skin_Body", 0, 1.1, None), ("Skin_LArm", -0.42, 1.15, "L"), ("Skin_RArm", 0.42, 1.15, "R"),
              ("Skin_Head", 0, FACE_Y, None), (name + "_moren", 0, FACE_Y, None)]
    body = []
    for i, (stem, x, y, arm) in enumerate(pieces):
        path = os.path.join(ch, stem + ".svg")
        if not os.path.exists(path):
            continue
        pic = embed(path, x, y, origin, "s%d_" % i)
        if arm == wave_side:
            sx = origin[0] + (-SHOULDER[0] if arm == "L" else SHOULDER[0]) * 100
            sy = origin[1] - SHOULDER[1] * 100
            pic = '<g transform="rotate(%g %.1f %.1f)">%s</g>' % (wave_deg, sx, sy, pic)
        body.append(pic)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<g transform="scale(%g)">\n%s\n</g>\n</svg>\n' % (W, H, W, H, scale, "\n".join(body)))


def eyes(name, state):
    path = os.path.join(RES, "Characters", name, "%s_eye_%s.svg" % (name, state))
    _, _, w, h = parts.EYE_BOX
    inner = embed(path, 0, 0, (0, 0), "e_", (0, 1))  # the whole picture at the origin
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">\n'
            '<g transform="scale(%g)">%s</g>\n</svg>\n' % (w * SCALE, h * SCALE, w * SCALE, h * SCALE, SCALE, inner))


def main():
    folder = os.path.join(RES, "Start")
    pivot = json.dumps({"pivot": parts.eye_pivot()}) + "\n"
    for name, (side, deg) in FIGURES.items():
        write(os.path.join(folder, name + ".svg"), figure(name, side, deg))
        for state in ("open", "closed"):
            stem = "%s_eyes_%s" % (name, state)
            write(os.path.join(folder, stem + ".svg"), eyes(name, state))
            write(os.path.join(folder, stem + ".sprite.json"), pivot)
    # The face's centre, from the figure's centre (its pivot), in world units.
    eyes_y = (FEET + FACE_Y * 100) * SCALE / 100 - H / 200
    print("wrote the start figures; their Eyes node sits at (0, %.4f)" % eyes_y)


if __name__ == "__main__":
    main()
