#!/usr/bin/env python3
"""Writes the background layers that slide against the camera as a floor pans: drifting clouds for
Floor1, Floor2 and Floor4, and the two rows of wave crests in front of Floor3's sea. Each picture is one
screen wide (1920 px = 19.2 units) and tiles side by side; everything but the clouds and crests is clear.

    tools/layerart/make_layers.py [content/resources]
"""

import os
import random
import sys

W = 1920


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'


def cloud(cx, cy, size, fill, edge, shine):
    """A puffy cloud: a flat bottom and three to four round tops."""
    r = size
    bumps = [(-1.1 * r, 0.25 * r, 0.6 * r), (-0.35 * r, -0.2 * r, 0.85 * r), (0.5 * r, -0.05 * r, 0.7 * r),
             (1.15 * r, 0.3 * r, 0.5 * r)]
    parts = "".join(f'<circle cx="{cx + dx:.1f}" cy="{cy + dy:.1f}" r="{rr:.1f}"/>' for dx, dy, rr in bumps)
    base = f'<rect x="{cx - 1.6 * r:.1f}" y="{cy + 0.1 * r:.1f}" width="{3.2 * r:.1f}" height="{0.6 * r:.1f}" rx="{0.3 * r:.1f}"/>'
    outline = f'<g fill="{edge}" transform="translate(0,0)">' + "".join(
        f'<circle cx="{cx + dx:.1f}" cy="{cy + dy:.1f}" r="{rr + 4:.1f}"/>' for dx, dy, rr in bumps) + \
        f'<rect x="{cx - 1.6 * r - 4:.1f}" y="{cy + 0.1 * r - 4:.1f}" width="{3.2 * r + 8:.1f}" height="{0.6 * r + 8:.1f}" rx="{0.3 * r + 4:.1f}"/></g>'
    body = f'<g fill="{fill}">{parts}{base}</g>'
    glint = f'<ellipse cx="{cx - 0.45 * r:.1f}" cy="{cy - 0.55 * r:.1f}" rx="{0.35 * r:.1f}" ry="{0.14 * r:.1f}" fill="{shine}" opacity="0.7"/>'
    return outline + body + glint


def clouds(seed, fill, edge, shine, h=360, count=4):
    """A row of clouds across one tile, none cut by the tile's edges, so tiles join without seams."""
    rnd = random.Random(seed)
    step = W / count
    body = ""
    for i in range(count):
        size = rnd.uniform(48, 70)
        cx = step * i + step / 2 + rnd.uniform(-step * 0.2, step * 0.2)
        cy = rnd.uniform(size * 1.1, h - size * 1.0)
        body += cloud(cx, cy, size, fill, edge, shine)
    return svg(W, h, body)


def crests(seed, color, foam, h, wave, gap, y):
    """A row of wave crests: little arches every `gap` pixels, each with a fleck of foam."""
    rnd = random.Random(seed)
    body = ""
    x = gap / 2
    while x < W - wave:
        top = y + rnd.uniform(-6, 6)
        body += (f'<path d="M{x:.1f},{top:.1f} q{wave / 2:.1f},{-wave * 0.45:.1f} {wave:.1f},0" fill="none" '
                 f'stroke="{color}" stroke-width="6" stroke-linecap="round"/>')
        if rnd.random() < 0.5:
            body += f'<circle cx="{x + wave * 0.55:.1f}" cy="{top - wave * 0.32:.1f}" r="4" fill="{foam}"/>'
        x += gap + rnd.uniform(-gap * 0.25, gap * 0.25)
    return svg(W, h, body)


def main():
    res = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content", "resources")
    pictures = {
        "Floor1/clouds_drift": clouds(11, "#FFFDF9", "#F1C9C4", "#FFFFFF"),
        "Floor2/clouds_drift": clouds(23, "#FFFFFF", "#C9BEDD", "#F6F2FF"),
        "Floor4/clouds_drift": clouds(37, "#F3EEFF", "#A99BCB", "#FFFFFF", count=3),
        "Floor3/waves_far": crests(41, "#CDEBFA", "#FFFFFF", 90, 46, 150, 60),
        "Floor3/waves_near": crests(53, "#F2FBFF", "#FFFFFF", 90, 64, 190, 62),
    }
    for name, text in pictures.items():
        path = os.path.join(res, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
