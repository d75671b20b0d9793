#!/usr/bin/env python3
"""Draws Castle Hall (content/resources/Floor2): the wall tiles with their window openings, the sky and
hills behind them, the windows by day and by night, and the castle's built-in props. Purple, gold,
crimson, ivory and blue; crowns, drapes, diamonds and lilies; every shape outlined in its own hue.

    tools/castleart/make_castle.py        writes every picture
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "characterart"))
from svgkit import darker, flat, highlight, lighter, outline, shape, stroke  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "content", "resources", "Floor2")
LINE = 4

PURPLE = "#5B2A86"
GOLD = "#F2C14E"
CRIMSON = "#B3202A"
IVORY = "#F7EBD0"
BLUE = "#3E7CB1"
STONE = "#C9BFD6"  # lavender stone of the walls, a light purple of the palette
WOOD = "#A86B3C"
LEAF = "#6BAA5E"

# Floor layout in world units (the scene file uses the same numbers).
LEFT, RIGHT = 0.0, 67.2
PILLARS = [9.0, 25.0, 39.0, 55.0]
ROOMS = [("Gate", 0.0, 9.0), ("Throne", 9.0, 25.0), ("Wardrobe", 25.0, 39.0), ("Banquet", 39.0, 55.0),
         ("Bedchamber", 55.0, 67.2)]
# Tall lattice windows: centre x; the opening is 1.6 wide, y 0.6 .. 4.2 with a round top.
WINDOWS = [13.0, 21.0, 29.0, 35.5, 43.0, 51.0, 63.5]
WIN_W, WIN_BOTTOM, WIN_TOP = 1.6, 0.6, 4.2
GATE_WALL_TOP = 1.2  # the gate is outdoors: above its battlements the sky shows
TILES = 4


def s(tag, fill, **attrs):
    if "width" in attrs:
        attrs["width_"] = attrs.pop("width")
    return shape(tag, fill, width=LINE, **attrs)


def write(stem, w, h, items, sidecar=None):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, stem + ".svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
                % (w, h, w, h, "\n".join(i for i in items if i)))
    side = os.path.join(OUT, stem + ".sprite.json")
    if sidecar is not None:
        with open(side, "w") as f:
            f.write(sidecar + "\n")


def diamond(cx, cy, rx, ry):
    return "M%g,%g L%g,%g L%g,%g L%g,%g Z" % (cx, cy - ry, cx + rx, cy, cx, cy + ry, cx - rx, cy)


def star_path(cx, cy, r_out, r_in, n=5):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + 180 * i / n)
        pts.append("%.1f,%.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def lily(cx, cy, r, fill):
    """A fleur-de-lis of three petals on a band."""
    return [s("path", fill, d="M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" % (
                cx, cy + r, cx - r * 0.5, cy, cx - r * 0.2, cy - r * 0.8, cx, cy - r * 1.1,
                cx + r * 0.2, cy - r * 0.8, cx + r * 0.5, cy, cx, cy + r)),
            s("path", fill, d="M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" % (
                cx - r * 0.15, cy + r * 0.4, cx - r * 1.1, cy + r * 0.5, cx - r * 1.2, cy - r * 0.4,
                cx - r * 0.7, cy - r * 0.3, cx - r * 0.5, cy + r * 0.1, cx - r * 0.3, cy + r * 0.2,
                cx - r * 0.15, cy + r * 0.4)),
            s("path", fill, d="M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" % (
                cx + r * 0.15, cy + r * 0.4, cx + r * 1.1, cy + r * 0.5, cx + r * 1.2, cy - r * 0.4,
                cx + r * 0.7, cy - r * 0.3, cx + r * 0.5, cy + r * 0.1, cx + r * 0.3, cy + r * 0.2,
                cx + r * 0.15, cy + r * 0.4)),
            s("rect", fill, x=cx - r * 0.6, y=cy + r * 0.35, width=r * 1.2, height=r * 0.3, rx=r * 0.12)]


# ---- the wall tiles -------------------------------------------------------------------------------

def px(x):
    return x * 100.0


def py(y):
    return (5.4 - y) * 100.0


def arch_hole(cx):
    """The window opening as an SVG subpath (world x centre), drawn the other way round for evenodd."""
    l, r = px(cx - WIN_W / 2), px(cx + WIN_W / 2)
    rad = WIN_W * 50
    top = py(WIN_TOP) + rad
    return "M%g,%g L%g,%g A%g,%g 0 0 1 %g,%g L%g,%g Z" % (l, py(WIN_BOTTOM), l, top, rad, rad, r, top, r,
                                                         py(WIN_BOTTOM))


ROOM_WALLS = {
    "Gate": ("#BDB3CC", "#CDC5D9"),
    "Throne": ("#6E3E9A", "#7D4DAA"),
    "Wardrobe": ("#F2E2C4", "#EBD6B0"),
    "Banquet": ("#A73A45", "#B8505A"),
    "Bedchamber": ("#4C86BA", "#5E95C6"),
}


def patterns():
    """Wallpapers in floor coordinates (the tiles shift them, so they run on across tile edges)."""
    out = ["<defs>"]
    for name, (base, mark) in ROOM_WALLS.items():
        if name == "Gate":
            out.append('<pattern id="p%s" width="120" height="60" patternUnits="userSpaceOnUse">'
                       '<rect width="120" height="60" fill="%s"/>'
                       '<rect x="3" y="3" width="54" height="24" rx="8" fill="%s"/>'
                       '<rect x="63" y="3" width="54" height="24" rx="8" fill="%s"/>'
                       '<rect x="-27" y="33" width="54" height="24" rx="8" fill="%s"/>'
                       '<rect x="33" y="33" width="54" height="24" rx="8" fill="%s"/>'
                       '<rect x="93" y="33" width="54" height="24" rx="8" fill="%s"/></pattern>'
                       % (name, outline(base), mark, mark, mark, mark, mark))
        elif name in ("Throne", "Banquet"):
            out.append('<pattern id="p%s" width="100" height="100" patternUnits="userSpaceOnUse">'
                       '<rect width="100" height="100" fill="%s"/><path d="%s" fill="%s"/>'
                       '<path d="%s" fill="%s" opacity="0.6"/></pattern>'
                       % (name, base, diamond(50, 50, 22, 34), mark, diamond(0, 0, 8, 12), GOLD))
        else:
            out.append('<pattern id="p%s" width="110" height="110" patternUnits="userSpaceOnUse">'
                       '<rect width="110" height="110" fill="%s"/>'
                       '<circle cx="55" cy="55" r="9" fill="%s"/><circle cx="0" cy="0" r="6" fill="%s"/>'
                       '<circle cx="110" cy="0" r="6" fill="%s"/><circle cx="0" cy="110" r="6" fill="%s"/>'
                       '<circle cx="110" cy="110" r="6" fill="%s"/></pattern>'
                       % (name, base, mark, mark, mark, mark, mark))
    out.append('<pattern id="floor" width="120" height="120" patternUnits="userSpaceOnUse">'
               '<rect width="120" height="120" fill="#E9DCBF"/><rect width="60" height="60" fill="#D9C7E4"/>'
               '<rect x="60" y="60" width="60" height="60" fill="#D9C7E4"/></pattern>')
    out.append("</defs>")
    return out


def wall_items():
    items = []
    for name, x0, x1 in ROOMS:
        top = GATE_WALL_TOP if name == "Gate" else 5.0
        d = "M%g,%g H%g V%g H%g Z" % (px(x0), py(top), px(x1), py(-2.6), px(x0))
        if name == "Gate":  # battlements along the top of the gate wall
            d = "M%g,%g" % (px(x0), py(-2.6))
            x = x0
            d += " V%g" % py(top)
            while x < x1 - 0.01:
                d += " H%g V%g H%g V%g H%g" % (px(x + 0.5), py(top + 0.5), px(x + 1.0), py(top), px(min(x + 1.5, x1)))
                x += 1.5
            d += " V%g Z" % py(-2.6)
        for wx in WINDOWS:
            if x0 < wx < x1:
                d += " " + arch_hole(wx)
        items.append('<path d="%s" fill="url(#p%s)" fill-rule="evenodd" stroke="%s" stroke-width="4"/>'
                     % (d, name, outline(ROOM_WALLS[name][0])))
        if name != "Gate":  # dado panel along the bottom of the wall
            items.append(s("rect", lighter(ROOM_WALLS[name][0], 0.25), x=px(x0), y=py(-1.7),
                           width=px(x1 - x0), height=90))
            items.append(stroke("M%g,%g H%g" % (px(x0), py(-1.85), px(x1)), GOLD, 6))
    # ceiling beam over the indoor rooms, with gold studs
    items.append(s("rect", PURPLE, x=px(9.0) - 20, y=-10, width=px(RIGHT - 9.0) + 800, height=50))
    x = 10.0
    while x < RIGHT + 8:
        items.append(s("circle", GOLD, cx=px(x), cy=20, r=9))
        x += 1.0
    # floor band and the storey's cut edge
    items.append('<rect x="-40" y="%g" width="%g" height="220" fill="url(#floor)"/>' % (py(-2.6), px(RIGHT) + 900))
    items.append(stroke("M-40,%g H%g" % (py(-2.6), px(RIGHT) + 900), "#B39FC2", 6))
    items.append(s("rect", "#6B5A7E", x=-40, y=py(-4.8), width=px(RIGHT) + 900, height=80))
    # pillars between the rooms
    for x in PILLARS + [RIGHT]:
        items += pillar(px(x))
    # a drape over each throne-hall and bedchamber window
    for wx in WINDOWS:
        items += window_sill(px(wx))
    return items


def pillar(cx):
    return [s("rect", "#D8CCE6", x=cx - 30, y=py(4.9), width=60, height=py(-2.6) - py(4.9), rx=10),
            flat("rect", "#E8DFF1", x=cx - 18, y=py(4.6), width=12, height=py(-2.2) - py(4.6), rx=6),
            s("rect", GOLD, x=cx - 42, y=py(5.0), width=84, height=34, rx=10),
            s("rect", GOLD, x=cx - 42, y=py(-2.2), width=84, height=40, rx=10),
            highlight(cx - 18, py(4.9) + 4, 14, 5, 0, 0.45)]


def window_sill(cx):
    return [s("rect", IVORY, x=cx - 100, y=py(WIN_BOTTOM) - 6, width=200, height=24, rx=9)]


def draw_tiles():
    defs = patterns()
    body = wall_items()
    for k in range(TILES):
        x0 = LEFT + 19.2 * k
        holes = []
        for wx in WINDOWS:
            if x0 <= wx < x0 + 19.2:
                l = px(wx - WIN_W / 2 - x0)
                holes.append([int(l), int(py(WIN_TOP)), int(WIN_W * 100), int((WIN_TOP - WIN_BOTTOM) * 100)])
        if k == 0:
            holes.append([0, 0, 900, int(py(GATE_WALL_TOP))])
        items = defs + ['<g transform="translate(%g 0)">' % -px(x0)] + body + ["</g>"]
        # the tile past the floor's right end stays clear
        if x0 + 19.2 > RIGHT:
            items.append('<rect x="%g" y="0" width="%g" height="1080" fill="#2B2240"/>'
                         % (px(RIGHT - x0), px(x0 + 19.2 - RIGHT)))
            items += pillar(px(RIGHT - x0))
        side = {"opaque": {"except": holes}}
        write("bg_%d" % (k + 1), 1920, 1080, items, json.dumps(side))


# ---- behind the windows ---------------------------------------------------------------------------

def hills():
    items = []
    # far hills with a little castle, near hills, clouds; repeats side by side (19.2 x 6.0)
    items.append(s("path", "#9FCF8E", d="M-10,600 L-10,330 C200,250 420,260 640,330 C860,400 1100,240 1320,260 "
                                        "C1560,280 1760,320 1930,330 L1930,600 Z"))
    items.append(s("path", "#7DBA6C", d="M-10,600 L-10,430 C260,360 520,420 800,450 C1080,480 1320,380 1600,390 "
                                        "C1760,396 1860,420 1930,430 L1930,600 Z"))
    for cx in (1240, 1330, 1420):
        items.append(s("rect", "#E6DDF0", x=cx - 34, y=190, width=68, height=110, rx=8))
        items.append(s("path", PURPLE, d="M%g,195 L%g,130 L%g,195 Z" % (cx - 44, cx, cx + 44)))
    items.append(s("rect", "#E6DDF0", x=1240, y=230, width=180, height=70, rx=8))
    for cx, cy in ((300, 110), (900, 70), (1650, 130)):
        items.append(s("path", "#FFFFFF", d="M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" % (
            cx - 110, cy + 30, cx - 130, cy - 10, cx - 60, cy - 30, cx - 30, cy - 10, cx, cy - 50, cx + 70, cy - 40,
            cx + 80, cy, cx + 140, cy - 5, cx + 140, cy + 40, cx - 110, cy + 30)))
    write("hills", 1920, 600, items)


def sky_night():
    items = ['<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1E1646"/>'
             '<stop offset="1" stop-color="#4A3479"/></linearGradient></defs>',
             '<rect width="1920" height="1080" fill="url(#g)"/>']
    for i, (x, y) in enumerate(((120, 90), (420, 220), (700, 60), (980, 180), (1260, 90), (1540, 240),
                                (1800, 120), (260, 380), (860, 330), (1420, 400))):
        r = 9 if i % 3 == 0 else 6
        items.append(flat("path", "#FFF3B0", d=star_path(x, y, r * 1.6, r * 0.7), opacity="0.9"))
    write("sky_night", 1920, 1080, items)


def sun():
    write("sun", 130, 130, [
        '<defs><radialGradient id="g"><stop offset="0.55" stop-color="#FFE9A0" stop-opacity="0.8"/>'
        '<stop offset="1" stop-color="#FFE9A0" stop-opacity="0"/></radialGradient></defs>',
        '<circle cx="65" cy="65" r="64" fill="url(#g)"/>',
        s("circle", GOLD, cx=65, cy=65, r=40),
        s("path", lighter(GOLD, 0.3), d="M45,52 L52,38 L65,48 L78,38 L85,52 L82,62 L48,62 Z"),
        highlight(52, 50, 10, 6, -25, 0.5)])


def moon():
    write("moon", 120, 120, [
        '<defs><radialGradient id="g"><stop offset="0.5" stop-color="#FFF6D0" stop-opacity="0.6"/>'
        '<stop offset="1" stop-color="#FFF6D0" stop-opacity="0"/></radialGradient></defs>',
        '<circle cx="60" cy="60" r="59" fill="url(#g)"/>',
        s("path", "#FFF1B8", d="M72,22 C48,26 36,44 38,64 C40,84 58,98 80,96 C64,110 28,100 22,68 C16,38 44,16 72,22 Z"),
        highlight(36, 56, 5, 10, 10, 0.5)])


def night_stars():
    items = []
    for x, y, r in ((40, 40, 10), (160, 90, 7), (260, 30, 9), (360, 110, 6), (470, 50, 10), (560, 120, 7)):
        items.append(flat("path", "#FFF3B0", d=star_path(x, y, r * 1.6, r * 0.7), opacity="0.95"))
    write("night_stars", 600, 160, items)


def day_birds():
    items = []
    for x, y in ((40, 40), (120, 70), (200, 30)):
        items.append(stroke("M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g" % (
            x - 26, y, x - 18, y - 12, x - 6, y - 10, x, y, x + 6, y - 10, x + 18, y - 12, x + 26, y),
            "#5B4A6E", 5))
    write("day_birds", 240, 100, items)


def window(kind):
    w, h = 200, 400
    l, r = 20, 180
    rad = 80
    top = 20 + rad
    frame = "M%g,380 L%g,%g A%g,%g 0 0 1 %g,%g L%g,380 Z" % (l, l, top, rad, rad, r, top, r)
    items = ['<defs><clipPath id="c"><path d="%s"/></clipPath></defs>' % frame]
    if kind == "day":
        items.append('<path d="%s" fill="#E6F4FF" opacity="0.16"/>' % frame)
    else:
        items.append('<path d="%s" fill="#1E1646" opacity="0.55"/>' % frame)
        items.append('<path d="%s" fill="#FFE9A0" opacity="0.8"/>' % star_path(70, 120, 12, 5))
    lattice = []
    for i in range(-6, 8):
        lattice.append("M%g,20 L%g,400" % (i * 40, i * 40 + 380))
        lattice.append("M%g,20 L%g,400" % (i * 40 + 380, i * 40))
    items.append('<g clip-path="url(#c)">%s</g>' % stroke(" ".join(lattice), GOLD, 5))
    items.append('<path d="%s" fill="none" stroke="%s" stroke-width="28"/>' % (frame, outline(GOLD)))
    items.append('<path d="%s" fill="none" stroke="%s" stroke-width="20"/>' % (frame, GOLD))
    items.append(highlight(40, 150, 5, 30, 0, 0.5))
    write("window_tall_%s" % kind, w, h, items)


# ---- props ----------------------------------------------------------------------------------------

def drawbridge(opened):
    w, h = 200, 340
    arch = "M20,335 L20,100 A80,80 0 0 1 180,100 L180,335 Z"
    items = [s("path", "#8E83A0", d="M4,338 L4,96 A96,96 0 0 1 196,96 L196,338 Z")]
    if opened:
        items.append(s("path", "#3A2E52", d=arch))
        items.append(flat("path", "#9FCF8E", d="M24,335 L24,240 C70,220 130,220 176,240 L176,335 Z"))
        items.append(flat("path", "#D9C7A0", d="M80,335 L92,240 L108,240 L120,335 Z"))
    else:
        items.append(s("path", WOOD, d=arch))
        for x in (60, 100, 140):
            items.append(stroke("M%g,40 V330" % x, darker(WOOD, 0.2), 4))
        for y in (130, 240):
            items.append(s("rect", "#8F8A99", x=26, y=y, width=148, height=18, rx=8))
        items.append(highlight(50, 90, 12, 30, 20, 0.35))
    items.append(stroke("M16,40 L60,130 M184,40 L140,130", "#6E6780", 6))
    write("drawbridge_open" if opened else "drawbridge", w, h, items)


def brazier():
    write("brazier", 90, 140, [
        s("path", "#6E6780", d="M20,136 L34,60 L56,60 L70,136 Z"),
        s("path", "#8F8A99", d="M6,30 C6,60 84,60 84,30 Z"),
        s("rect", GOLD, x=4, y=22, width=82, height=14, rx=7),
        highlight(24, 40, 10, 5, 0, 0.4)])


def fire(stem, w, h):
    cx = w / 2
    write(stem, w, h, [
        '<defs><radialGradient id="g"><stop offset="0.2" stop-color="#FFD27A" stop-opacity="0.7"/>'
        '<stop offset="1" stop-color="#FFB347" stop-opacity="0"/></radialGradient></defs>',
        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#g)"/>' % (cx, h * 0.55, w / 2, h * 0.45),
        s("path", "#F4803C", d="M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" % (
            cx, h - 8, cx - w * 0.32, h - 8, cx - w * 0.3, h * 0.5, cx - w * 0.12, h * 0.3,
            cx - w * 0.08, h * 0.5, cx, h * 0.45, cx + w * 0.04, h * 0.15,
            cx + w * 0.3, h * 0.4, cx + w * 0.32, h - 8, cx, h - 8)),
        s("path", "#FFD27A", d="M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" % (
            cx, h - 12, cx - w * 0.16, h - 12, cx - w * 0.12, h * 0.6, cx, h * 0.48,
            cx + w * 0.12, h * 0.6, cx + w * 0.16, h - 12, cx, h - 12))])


def throne():
    w, h = 140, 220
    write("throne", w, h, [
        s("path", GOLD, d="M22,210 L22,40 L42,60 L56,20 L70,50 L84,20 L98,60 L118,40 L118,210 Z"),
        s("rect", CRIMSON, x=36, y=68, width=68, height=80, rx=14),
        s("rect", GOLD, x=8, y=120, width=124, height=34, rx=12),
        s("rect", CRIMSON, x=20, y=110, width=100, height=22, rx=10),
        s("rect", GOLD, x=24, y=150, width=16, height=64, rx=8),
        s("rect", GOLD, x=100, y=150, width=16, height=64, rx=8),
        s("circle", BLUE, cx=70, cy=44, r=8),
        highlight(48, 84, 8, 18, 0, 0.35)])


def banquet_chair():
    write("chair_banquet", 100, 150, [
        s("rect", WOOD, x=18, y=8, width=64, height=96, rx=18),
        s("rect", CRIMSON, x=28, y=20, width=44, height=70, rx=14),
        s("rect", WOOD, x=10, y=90, width=80, height=20, rx=9),
        s("rect", WOOD, x=16, y=104, width=12, height=42, rx=6),
        s("rect", WOOD, x=72, y=104, width=12, height=42, rx=6),
        highlight(38, 36, 6, 12, 0, 0.35)])


def banquet_table():
    w, h = 380, 110
    write("table_banquet", w, h, [
        s("rect", WOOD, x=30, y=40, width=22, height=66, rx=8),
        s("rect", WOOD, x=328, y=40, width=22, height=66, rx=8),
        s("rect", IVORY, x=6, y=8, width=368, height=34, rx=10),
        s("path", CRIMSON, d="M20,40 H360 V62 C330,74 300,56 270,66 C240,76 210,56 190,66 C170,76 140,56 110,66 "
                              "C80,76 50,56 20,66 Z"),
        highlight(60, 18, 30, 5, 0, 0.5)])


def goblet():
    write("goblet", 36, 44, [
        s("path", GOLD, d="M6,4 H30 C30,18 24,24 18,24 C12,24 6,18 6,4 Z"),
        s("rect", GOLD, x=15, y=22, width=6, height=12, rx=3),
        s("rect", GOLD, x=8, y=33, width=20, height=8, rx=4),
        highlight(12, 10, 3, 5, 0, 0.5)])


def bed():
    w, h = 360, 260
    write("bed_canopy", w, h, [
        s("rect", WOOD, x=10, y=10, width=16, height=240, rx=8),
        s("rect", WOOD, x=334, y=10, width=16, height=240, rx=8),
        s("path", PURPLE, d="M6,6 H354 V40 C320,60 290,30 260,50 C230,70 200,30 180,50 C160,70 130,30 100,50 "
                            "C70,70 40,30 6,50 Z"),
        s("path", CRIMSON, d="M26,40 C40,100 36,150 30,190 L60,190 C52,150 48,100 40,40 Z"),
        s("rect", WOOD, x=20, y=120, width=60, height=110, rx=16),
        s("rect", IVORY, x=28, y=170, width=310, height=44, rx=16),
        s("rect", WOOD, x=20, y=206, width=330, height=30, rx=10),
        s("rect", "#FFFFFF", x=40, y=152, width=70, height=32, rx=14),
        highlight(52, 160, 14, 5, 0, 0.5)])


def quilt():
    """Covers the body of an animal lying in the bed and leaves its head on the pillow."""
    write("quilt", 170, 70, [
        s("path", BLUE, d="M6,10 H160 C166,10 166,14 166,20 V58 C166,64 162,66 156,66 H16 C10,66 6,62 6,56 Z"),
        flat("path", GOLD, d=" ".join(diamond(x, 38, 12, 16) for x in (45, 86, 127))),
        highlight(36, 20, 16, 5, 0, 0.45)], '{"pivot": [1.0, 0.5]}')


def chest_gold():
    write("chest_gold", 120, 100, [
        s("path", "#7A4A2A", d="M10,40 C10,6 110,6 110,40 Z"),
        s("path", GOLD, d="M18,44 C24,24 40,30 46,22 C56,12 70,26 80,20 C92,14 100,30 104,44 Z"),
        s("rect", WOOD, x=8, y=40, width=104, height=56, rx=12),
        s("rect", GOLD, x=8, y=54, width=104, height=10, rx=5),
        s("rect", GOLD, x=50, y=50, width=20, height=24, rx=6),
        highlight(26, 62, 10, 4, 0, 0.4)])


def coin():
    write("coin", 30, 30, [s("circle", GOLD, cx=15, cy=15, r=12), flat("path", lighter(GOLD, 0.4),
                                                                    d=star_path(15, 15, 6, 3)),
                           highlight(10, 10, 3, 2, -20, 0.6)])


def portrait(stem, fur, mane, wink=False):
    w, h = 130, 150
    items = [s("rect", GOLD, x=4, y=4, width=122, height=142, rx=16),
             s("rect", "#3E2C5A", x=18, y=18, width=94, height=114, rx=10)]
    if mane:
        items.append(s("circle", mane, cx=65, cy=70, r=34))
    items += [s("circle", fur, cx=65, cy=72, r=24),
              s("path", GOLD, d="M45,44 L50,28 L58,38 L65,24 L72,38 L80,28 L85,44 Z"),
              (stroke("M52,70 C55,74 59,74 62,70", "#4A2C1A", 3) if wink
               else flat("circle", "#4A2C1A", cx=57, cy=70, r=3)),
              flat("circle", "#4A2C1A", cx=73, cy=70, r=3),
              stroke("M58,82 C62,86 68,86 72,82", "#7A3B22", 3),
              s("path", CRIMSON, d="M36,132 C40,104 90,104 94,132 Z"),
              highlight(30, 30, 8, 4, 0, 0.5)]
    write(stem, w, h, items)


def hat_stand():
    write("hat_stand", 80, 200, [
        s("rect", GOLD, x=34, y=20, width=12, height=170, rx=6),
        s("rect", GOLD, x=12, y=184, width=56, height=12, rx=6),
        s("circle", GOLD, cx=40, cy=18, r=12),
        s("rect", GOLD, x=4, y=60, width=72, height=10, rx=5),
        highlight(36, 14, 4, 3, 0, 0.5)])


def clothes_rail():
    write("clothes_rail", 300, 220, [
        s("rect", GOLD, x=14, y=20, width=12, height=196, rx=6),
        s("rect", GOLD, x=274, y=20, width=12, height=196, rx=6),
        s("rect", GOLD, x=8, y=14, width=284, height=12, rx=6),
        s("circle", GOLD, cx=20, cy=14, r=10), s("circle", GOLD, cx=280, cy=14, r=10),
        highlight(20, 10, 4, 3, 0, 0.5)])


def hearth():
    w, h = 240, 230
    write("hearth", w, h, [
        s("rect", "#A69BB7", x=10, y=40, width=220, height=186, rx=14),
        s("path", "#3A2E52", d="M50,226 L50,130 C50,90 190,90 190,130 L190,226 Z"),
        s("rect", IVORY, x=2, y=24, width=236, height=26, rx=10),
        s("rect", WOOD, x=70, y=200, width=100, height=16, rx=8),
        highlight(40, 32, 24, 4, 0, 0.5)])


def candelabra():
    write("candelabra", 90, 150, [
        s("rect", GOLD, x=40, y=60, width=10, height=84, rx=5),
        s("rect", GOLD, x=20, y=136, width=50, height=10, rx=5),
        s("path", GOLD, d="M10,60 C10,84 80,84 80,60", fill_opacity="0"),
        s("rect", IVORY, x=4, y=30, width=12, height=30, rx=5),
        s("rect", IVORY, x=39, y=20, width=12, height=40, rx=5),
        s("rect", IVORY, x=74, y=30, width=12, height=30, rx=5),
        s("path", "#F4803C", d="M10,28 C4,20 10,12 10,8 C16,14 16,22 10,28 Z"),
        s("path", "#F4803C", d="M45,18 C39,10 45,2 45,-2 C51,4 51,12 45,18 Z"),
        s("path", "#F4803C", d="M80,28 C74,20 80,12 80,8 C86,14 86,22 80,28 Z")])


def candle_glow():
    write("candle_glow", 260, 220, [
        '<defs><radialGradient id="g"><stop offset="0" stop-color="#FFE3A0" stop-opacity="0.75"/>'
        '<stop offset="1" stop-color="#FFE3A0" stop-opacity="0"/></radialGradient></defs>',
        '<ellipse cx="130" cy="110" rx="130" ry="110" fill="url(#g)"/>'])


HARP_STRINGS = " ".join("M%g,%g V%g" % (30 + i * 12, 40 + i * 6, 160 - i * 14) for i in range(6))


def harp():
    frame = [s("path", GOLD, d="M20,170 L20,30 C20,10 50,6 70,30 C90,54 100,40 108,20 L112,24 C106,70 70,130 30,170 Z")]
    base = [s("rect", GOLD, x=10, y=164, width=60, height=14, rx=7), highlight(28, 40, 4, 14, 0, 0.5)]
    write("harp", 120, 180, frame + [stroke(HARP_STRINGS, IVORY, 3)] + base)
    # The plucked look: the frame alone, with the strings drawn on their own node that shivers.
    write("harp_frame", 120, 180, frame + base)
    write("harp_strings", 120, 180, [stroke(HARP_STRINGS, IVORY, 3)])


def music_note():
    """A gold quaver that floats up from the harp while it plays."""
    write("music_note", 44, 56, [
        s("path", GOLD, d="M16,44 L16,8 L38,4 L38,14 L22,17 L22,44 Z"),
        s("ellipse", GOLD, cx=12, cy=45, rx=9, ry=7),
        highlight(10, 42, 3, 2, -20, 0.6)])


def chandelier():
    """A gold ring of eight candles hung on chains from the ceiling beam; the flames are their own sprite."""
    w, h = 420, 190
    items = [stroke("M60,120 L210,6 L360,120", GOLD, 4), s("circle", GOLD, cx=210, cy=8, r=8)]
    items.append(s("ellipse", GOLD, cx=210, cy=140, rx=190, ry=26, fill_opacity="0"))
    items.append(s("path", GOLD, d="M180,150 C190,186 230,186 240,150 Z"))
    for i in range(8):
        x = 30 + i * 360 / 7
        items.append(s("rect", IVORY, x=x - 7, y=96, width=14, height=40, rx=5))
        items.append(s("rect", GOLD, x=x - 12, y=132, width=24, height=10, rx=5))
    items.append(highlight(120, 130, 30, 4, 0, 0.5))
    write("chandelier", w, h, items)


def chandelier_flame(lit):
    if lit:
        write("chandelier_flame", 40, 56, [
            '<defs><radialGradient id="h"><stop offset="0" stop-color="#FFE3A0" stop-opacity="0.8"/>'
            '<stop offset="1" stop-color="#FFE3A0" stop-opacity="0"/></radialGradient></defs>',
            '<ellipse cx="20" cy="30" rx="20" ry="26" fill="url(#h)"/>',
            s("path", "#F4803C", d="M20,44 C10,34 18,22 20,12 C26,22 30,34 20,44 Z"),
            flat("path", "#FFE08A", d="M20,42 C15,36 19,30 20,24 C23,30 25,36 20,42 Z")])
    else:
        write("chandelier_wick", 40, 56, [stroke("M20,44 C18,40 22,38 20,34", "#4A2C1A", 3)])


def rug():
    write("rug_royal", 300, 60, [
        s("rect", CRIMSON, x=6, y=6, width=288, height=48, rx=16),
        s("rect", GOLD, x=20, y=16, width=260, height=28, rx=12, fill_opacity="0"),
        flat("path", GOLD, d=" ".join(diamond(x, 30, 10, 8) for x in (80, 150, 220)))])


def bin_and_lid():
    write("bin", 70, 74, [s("path", PURPLE, d="M6,4 H64 L58,70 H12 Z"),
                          flat("path", GOLD, d=diamond(35, 36, 10, 14)),
                          highlight(20, 20, 5, 12, 0, 0.35)])
    write("Gaizi", 76, 20, [s("rect", GOLD, x=4, y=6, width=68, height=12, rx=6),
                            s("rect", GOLD, x=30, y=1, width=16, height=8, rx=4)], '{"pivot": [0.0, 0.5]}')


def cushion():
    write("cushion", 100, 40, [s("rect", CRIMSON, x=8, y=8, width=84, height=26, rx=12),
                               s("circle", GOLD, cx=8, cy=30, r=6), s("circle", GOLD, cx=92, cy=30, r=6),
                               highlight(30, 14, 12, 3, 0, 0.45)])


def banner(stem, fill):
    write(stem, 100, 220, [s("rect", GOLD, x=4, y=4, width=92, height=14, rx=7),
                           s("path", fill, d="M12,16 H88 V200 L50,176 L12,200 Z")] + lily(50, 90, 22, GOLD))


def bleed():
    """Castle stone around the storey, shown on screens taller or wider than the design screen."""
    brick = ('<defs><pattern id="b" width="120" height="60" patternUnits="userSpaceOnUse">'
             '<rect width="120" height="60" fill="%s"/><rect x="4" y="4" width="112" height="24" rx="8" fill="%s"/>'
             '<rect x="-56" y="34" width="112" height="24" rx="8" fill="%s"/>'
             '<rect x="64" y="34" width="112" height="24" rx="8" fill="%s"/></pattern></defs>'
             % (outline("#8E83A0"), "#8E83A0", "#8E83A0", "#8E83A0"))
    write("bleed_top", 1920, 360, [brick, '<rect width="1920" height="360" fill="url(#b)"/>',
                                   s("rect", GOLD, x=-10, y=340, width=1940, height=24, rx=8)])
    write("bleed_bottom", 1920, 360, [brick, '<rect width="1920" height="360" fill="url(#b)"/>',
                                      s("rect", "#6B5A7E", x=-10, y=-10, width=1940, height=30, rx=8)])
    write("bleed_side", 300, 1800, [brick, '<rect width="300" height="1800" fill="url(#b)"/>',
                                    s("rect", GOLD, x=280, y=-10, width=30, height=1820, rx=8)])


def curtain(stem, right):
    """A crimson drape hung from its outer top corner, so that it gathers towards the window's side."""
    w, h = 110, 390
    folds = " ".join("M%d,30 C%d,150 %d,260 %d,384" % (x, x - 6, x + 6, x) for x in (30, 55, 80))
    items = [s("path", CRIMSON, d="M6,10 L104,10 C100,140 108,260 100,384 L10,384 C2,260 12,140 6,10 Z"),
             stroke(folds, darker(CRIMSON, 0.25), 3),
             s("rect", GOLD, x=2, y=2, width=106, height=22, rx=8),
             s("circle", GOLD, cx=8 if not right else 102, cy=250, r=12),
             highlight(34, 120, 6, 60, 0, 0.3)]
    if right:
        items = ['<g transform="translate(%d 0) scale(-1 1)">' % w] + items + ["</g>"]
    write(stem, w, h, items, '{"pivot": [%g, 1.0]}' % (1.0 if right else 0.0))


def shutter():
    """One gold lattice shutter, 0.8 x 3.6, drawn over the window's height."""
    w, h = 80, 360
    lattice = " ".join("M10,%d L70,%d M70,%d L10,%d" % (y, y + 60, y, y + 60) for y in range(20, 320, 60))
    write("shutter", w, h, [s("rect", GOLD, x=4, y=4, width=72, height=352, rx=10),
                            s("rect", "#7A4A9A", x=12, y=14, width=56, height=332, rx=6),
                            stroke(lattice, GOLD, 5), highlight(18, 40, 4, 30, 0, 0.4)])


def stone_dragon():
    """A green stone dragon's head mounted on the banquet wall, its jaws wide open over a shell basin."""
    w, h = 200, 180
    jade, dark = "#5FA37A", "#3F7A58"
    write("stone_dragon", w, h, [
        s("path", jade, d="M40,60 L18,18 L62,46 Z"), s("path", jade, d="M160,60 L182,18 L138,46 Z"),
        s("path", jade, d="M30,110 C20,50 70,24 100,24 C130,24 180,50 170,110 C166,124 150,130 140,128 "
                          "L60,128 C50,130 34,124 30,110 Z"),
        s("path", "#7A2431", d="M56,112 C70,96 130,96 144,112 C134,150 66,150 56,112 Z"),
        s("path", IVORY, d="M62,108 L70,120 L78,106 L88,120 L96,104 L104,120 L112,104 L120,120 L130,106 L138,112"),
        s("path", jade, d="M50,140 C60,118 140,118 150,140 C140,160 60,160 50,140 Z"),
        s("circle", GOLD, cx=72, cy=70, r=11), s("circle", GOLD, cx=128, cy=70, r=11),
        flat("circle", "#2E4A3A", cx=74, cy=70, r=5), flat("circle", "#2E4A3A", cx=130, cy=70, r=5),
        stroke("M86,48 C94,42 106,42 114,48", dark, 4),
        s("path", "#C9BFD6", d="M40,162 C60,150 140,150 160,162 C150,178 50,178 40,162 Z"),
        highlight(70, 40, 16, 6, -10, 0.45)])


def main():
    bleed()
    draw_tiles()
    hills()
    sky_night()
    sun()
    moon()
    night_stars()
    day_birds()
    window("day")
    window("night")
    drawbridge(False)
    drawbridge(True)
    brazier()
    fire("brazier_fire", 80, 90)
    fire("hearth_fire", 120, 100)
    throne()
    banquet_chair()
    banquet_table()
    goblet()
    bed()
    quilt()
    chest_gold()
    coin()
    portrait("portrait_lion", "#E9B44C", "#B5651D")
    portrait("portrait_queen", "#F5F0E1", None)
    portrait("portrait_lion_wink", "#E9B44C", "#B5651D", wink=True)
    music_note()
    chandelier()
    chandelier_flame(True)
    chandelier_flame(False)
    curtain("curtain_l", False)
    curtain("curtain_r", True)
    shutter()
    stone_dragon()
    hat_stand()
    clothes_rail()
    hearth()
    candelabra()
    candle_glow()
    harp()
    rug()
    bin_and_lid()
    cushion()
    banner("banner_purple", PURPLE)
    banner("banner_blue", BLUE)


if __name__ == "__main__":
    main()
