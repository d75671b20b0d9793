"""Shared geometry of the outfits: where each body piece sits on the character tree (content/ART.md
section 5), and a composer that lays piece pictures out on a figure (a body, a flat garment, a hanger),
so that the loose and hanger pictures, the dressed previews and the game all agree."""

import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "../../content/resources"))
YIFU = os.path.join(RES, "yifu")

# The six body pieces in BodyEnum order: node name, picture suffix, the piece node's default local
# position (its parent's frame), and the joint it turns about in the character's frame (None: fixed).
PIECES = [
    ("CLArm", "larm", (0.0, -0.3)),
    ("CBody", "body", (0.0, 1.1)),
    ("CRArm", "rarm", (0.0, -0.3)),
    ("CLLeg", "lleg", (0.0, -0.4)),
    ("CRLeg", "rleg", (0.0, -0.4)),
    ("Cape", "cape", (0.0, 1.35)),
]
SHOULDERS = {"larm": (-0.42, 1.45), "rarm": (0.42, 1.45)}
HIPS = {"lleg": (-0.22, 0.8), "rleg": (0.22, 0.8)}

SVG_HEAD = re.compile(r'<svg[^>]*width="([\d.]+)"[^>]*height="([\d.]+)"[^>]*>')


def read_svg(path):
    """(width, height, inner text) of an SVG file."""
    text = open(path, encoding="utf-8").read()
    m = SVG_HEAD.search(text)
    return float(m.group(1)), float(m.group(2)), text[m.end():text.rindex("</svg>")]


def sidecar(path_svg):
    import json
    p = path_svg[:-4] + ".sprite.json"
    if not os.path.exists(p):
        return {}
    with open(p, encoding="utf-8") as f:
        return json.load(f)


_uid = [0]


def placed(path, cx, cy, rot=0.0, joint=None, scale=1.0):
    """The picture at `path` with its centre at (cx, cy) (px, y down), turned `rot` degrees (clockwise on
    screen) about `joint` (px), scaled about the centre; ids made unique."""
    w, h, inner = read_svg(path)
    _uid[0] += 1
    prefix = "u%d_" % _uid[0]
    inner = re.sub(r'id="([^"]+)"', r'id="%s\1"' % prefix, inner)
    inner = re.sub(r'url\(#([^)]+)\)', r'url(#%s\1)' % prefix, inner)
    t = ""
    if rot:
        jx, jy = joint if joint else (cx, cy)
        t += "rotate(%.2f %.2f %.2f) " % (rot, jx, jy)
    t += "translate(%.2f %.2f) scale(%.4f) translate(%.2f %.2f)" % (cx, cy, scale, -w / 2, -h / 2)
    return '<g transform="%s">%s</g>' % (t, inner), (w * scale, h * scale)


def outfit_layers(key, pose):
    """The outfit's piece pictures on a figure whose root is at px (0, 0), y down, 100 px a unit, with
    the arms turned pose["arms"] degrees outwards and the legs pose["legs"] (the left one forward).
    Each layer: (sorting order, path, centre, rotation, joint)."""
    layers = []
    for node, suffix, default in PIECES:
        path = os.path.join(YIFU, "%s_%s.svg" % (key, suffix))
        if not os.path.exists(path):
            continue
        off = sidecar(path).get("clothesOffset", [0, 0])
        lx, ly = default[0] + off[0], default[1] + off[1]
        if suffix in SHOULDERS:
            jx, jy = SHOULDERS[suffix]
            rot = pose.get("arms", 0) * (1 if suffix == "larm" else -1)
            layers.append((8, path, (100 * (jx + lx), -100 * (jy + ly)), rot, (100 * jx, -100 * jy)))
        elif suffix in HIPS:
            jx, jy = HIPS[suffix]
            legs = pose.get("legs", 0)
            rot = legs if suffix == "lleg" else -legs
            layers.append((3, path, (100 * (jx + lx), -100 * (jy + ly)), rot, (100 * jx, -100 * jy)))
        elif suffix == "cape":
            layers.append((-8, path, (100 * lx, -100 * ly), 0, None, visible_part(path)))
        else:
            layers.append((6, path, (100 * lx, -100 * ly), 0, None))
    return layers


def visible_part(path):
    """The part of a cape picture its shape covers (fractions x0, y0, x1, y1 of the box): a cape's box is
    mostly empty above the shoulders, a hood's below its chin."""
    w, h, inner = read_svg(path)
    outlines = re.findall(r'<path d="([^"]+)" fill="none" stroke=', inner)  # each shape's outline
    nums = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", " ".join(outlines))]
    ys = nums[1::2]
    return (0.05, max(0.0, min(ys) / h), 0.95, min(1.0, max(ys) / h)) if ys else (0, 0, 1, 1)


def bounds_of(layers):
    xs, ys = [], []
    for layer in layers:
        _, path, (cx, cy), rot, joint = layer[:5]
        x0, y0, x1, y1 = layer[5] if len(layer) > 5 else (0, 0, 1, 1)
        w, h, _ = read_svg(path)
        jx, jy = joint if joint else (cx, cy)
        a = math.radians(rot)
        for fx, fy in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
            dx, dy = (fx - 0.5) * w, (fy - 0.5) * h
            x, y = cx + dx - jx, cy + dy - jy
            xs.append(jx + x * math.cos(a) - y * math.sin(a))
            ys.append(jy + x * math.sin(a) + y * math.cos(a))
    return min(xs), min(ys), max(xs), max(ys)


def compose(layers, box, fit, extra_back=(), extra_front=()):
    """The layers drawn into a w x h picture, scaled uniformly to fit the rectangle `fit` (x, y, w, h)."""
    W, H = box
    x0, y0, x1, y1 = bounds_of(layers)
    fx, fy, fw, fh = fit
    s = min(fw / (x1 - x0), fh / (y1 - y0))
    ox = fx + (fw - (x1 - x0) * s) / 2 - x0 * s
    oy = fy - y0 * s
    items = []
    for order, path, (cx, cy), rot, joint in (l[:5] for l in sorted(layers, key=lambda l: l[0])):
        j = (ox + joint[0] * s, oy + joint[1] * s) if joint else None
        g, _ = placed(path, ox + cx * s, oy + cy * s, rot, j, s)
        items.append(g)
    body = "\n".join(list(extra_back) + items + list(extra_front))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (W, H, W, H, body))
