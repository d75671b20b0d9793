#!/usr/bin/env python3
"""Writes the pictures of the Wizard Tower (Floor4): its wall tiles, windows, night sky, mountains,
doors and built-in props.

Run from anywhere: python3 tools/floor4art/make_floor4.py. The pictures go into content/resources/Floor4
in the style of content/ART.md: flat rounded shapes, each outlined in its own hue, one soft highlight,
in the magic palette (night #3B2C74, violet #7D5BA6, star gold #F5D76E, potion #6FD6C2, glow #E96BA8).
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "characterart"))
from svgkit import outline, lighter, darker  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "resources", "Floor4")
LINE = 4

NIGHT = "#3B2C74"
VIOLET = "#7D5BA6"
GOLD = "#F5D76E"
POTION = "#6FD6C2"
GLOW = "#E96BA8"
STONE = "#9C8CC4"
WOOD = "#8A5A44"
IRON = "#4A4160"

WIDTH = 57.6
TILE = 19.2
PILLARS = [9.0, 22.0, 34.0, 46.0]
# Window openings (world units): arches are (x, width, bottom y, top y), rounds (x, y, radius).
ARCHES = [(15.5, 2.0, 0.6, 3.9), (28.5, 2.0, 0.6, 3.9), (52.0, 2.0, 0.6, 3.9)]
ROUNDS = [(4.6, 3.5, 0.6), (41.0, 2.6, 1.7)]


def svg(w, h, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s\n</svg>\n'
            % (w, h, w, h, ("<defs>%s</defs>\n" % defs) if defs else "", "\n".join(body)))


def write(name, text, pivot=None):
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, name + ".svg"), "w") as f:
        f.write(text)
    if pivot:
        with open(os.path.join(ROOT, name + ".sprite.json"), "w") as f:
            f.write('{"pivot": [%s, %s]}\n' % (pivot[0], pivot[1]))


def line_attrs(fill, width=LINE):
    return 'fill="%s" stroke="%s" stroke-width="%d" stroke-linejoin="round" stroke-linecap="round"' % (
        fill, outline(fill), width)


def rect(x, y, w, h, fill, rx=10):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>' % (x, y, w, h, rx, line_attrs(fill))


def ellipse(cx, cy, rx, ry, fill):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" %s/>' % (cx, cy, rx, ry, line_attrs(fill))


def path(d, fill):
    return '<path d="%s" %s/>' % (d, line_attrs(fill))


def flat(d, fill, opacity=None):
    op = ' opacity="%g"' % opacity if opacity is not None else ""
    return '<path d="%s" fill="%s"%s/>' % (d, fill, op)


def shine(cx, cy, rx, ry, opacity=0.45):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" opacity="%g"/>' % (cx, cy, rx, ry, opacity)


def star(cx, cy, r, fill, outlined=True):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M" + " L".join(pts) + " Z"
    return path(d, fill) if outlined else flat(d, fill)


def glow(gid, colour):
    return ('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="0.85"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (gid, colour, colour))


def arch_d(x0, y0, w, h):
    """An arch of width w whose straight sides run from the bottom y0 + h up to the springing."""
    r = w / 2.0
    return "M%g,%g L%g,%g A%g,%g 0 0 1 %g,%g L%g,%g Z" % (x0, y0 + h, x0, y0 + r, r, r, x0 + w, y0 + r,
                                                        x0 + w, y0 + h)


def circle_d(cx, cy, r):
    return "M%g,%g A%g,%g 0 1 0 %g,%g A%g,%g 0 1 0 %g,%g Z" % (cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy)


# ---- wall tiles --------------------------------------------------------------------------------

def holes_in(k):
    """The window openings inside tile k, as sub-paths in tile pixels."""
    x0 = TILE * (k - 1)
    out = []
    for x, w, yb, yt in ARCHES:
        if x0 <= x - w / 2 and x + w / 2 <= x0 + TILE:
            out.append(arch_d((x - w / 2 - x0) * 100, (5.4 - yt) * 100, w * 100, (yt - yb) * 100))
    for x, y, r in ROUNDS:
        if x0 <= x - r and x + r <= x0 + TILE:
            out.append(circle_d((x - x0) * 100, (5.4 - y) * 100, r * 100))
    return out


def bg_tile(k):
    x0 = TILE * (k - 1)
    defs = ('<pattern id="stars" x="%g" width="160" height="160" patternUnits="userSpaceOnUse">'
            '<rect width="160" height="160" fill="%s"/>'
            '<path d="M40,24 L44,36 L56,40 L44,44 L40,56 L36,44 L24,40 L36,36 Z" fill="%s" opacity="0.55"/>'
            '<circle cx="118" cy="112" r="14" fill="%s" opacity="0.35"/>'
            '<circle cx="124" cy="106" r="12" fill="%s"/>'
            '</pattern>'
            '<pattern id="stones" x="%g" width="160" height="110" patternUnits="userSpaceOnUse">'
            '<rect width="160" height="110" fill="#5E4B8B"/>'
            '<rect x="4" y="6" width="72" height="44" rx="14" fill="#6B579A"/>'
            '<rect x="84" y="6" width="72" height="44" rx="14" fill="#66529A"/>'
            '<rect x="-36" y="60" width="72" height="44" rx="14" fill="#6B579A"/>'
            '<rect x="44" y="60" width="72" height="44" rx="14" fill="#66529A"/>'
            '<rect x="124" y="60" width="72" height="44" rx="14" fill="#6B579A"/>'
            '</pattern>') % (-x0 * 100 % 160, VIOLET, GOLD, GOLD, VIOLET, -x0 * 100 % 160)
    body = []
    # back wall with its windows cut out
    wall = "M0,40 H1920 V800 H0 Z " + " ".join(holes_in(k))
    body.append('<path d="%s" fill="url(#stars)" fill-rule="evenodd"/>' % wall)
    # dado: a band of dark violet panels with a gold rail
    body.append('<rect x="0" y="640" width="1920" height="160" fill="#5C4390"/>')
    body.append('<rect x="0" y="632" width="1920" height="14" fill="%s"/>' % GOLD)
    body.append('<rect x="0" y="780" width="1920" height="20" fill="%s"/>' % NIGHT)
    # window frames painted into the wall around each opening
    for hole in holes_in(k):
        body.append('<path d="%s" fill="none" stroke="%s" stroke-width="14" stroke-linejoin="round"/>'
                    % (hole, GOLD))
        body.append('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                    % (hole, outline(GOLD)))
    # ceiling beam
    body.append('<rect x="0" y="0" width="1920" height="40" fill="%s"/>' % NIGHT)
    for i in range(-1, 13):
        cx = (i * 160 + 80 - (x0 * 100) % 160)
        body.append(star(cx, 20, 10, GOLD, outlined=False))
    # floor band: flagstones, then the storey's cut edge
    body.append('<rect x="0" y="800" width="1920" height="220" fill="url(#stones)"/>')
    body.append('<rect x="0" y="800" width="1920" height="10" fill="#4A3A78"/>')
    body.append('<rect x="0" y="1020" width="1920" height="60" fill="%s"/>' % NIGHT)
    body.append('<rect x="0" y="1020" width="1920" height="8" fill="%s"/>' % outline(NIGHT))
    # pillars between rooms
    for p in PILLARS:
        if x0 + 0.3 <= p <= x0 + TILE - 0.3:
            px = (p - x0) * 100
            body.append(rect(px - 24, 40, 48, 760, STONE, rx=12))
            body.append(rect(px - 34, 40, 68, 40, STONE, rx=10))
            body.append(rect(px - 34, 760, 68, 40, STONE, rx=10))
            body.append(shine(px - 10, 200, 6, 80, 0.35))
            body.append(star(px, 330, 14, GOLD))
    return svg(1920, 1080, body, defs)


# ---- windows, sky and the mountains behind -----------------------------------------------------

def arch_window(night):
    w, h = 200, 330
    body = []
    d = arch_d(0, 0, w, h)
    if night:
        body.append('<path d="%s" fill="%s" opacity="0.25"/>' % (d, GOLD))
    else:
        body.append('<path d="%s" fill="#DDEBFF" opacity="0.2"/>' % d)
    bar = "#C9A94A" if not night else "#F8E39A"
    body.append('<path d="M100,8 V326 M4,170 H196" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % bar)
    body.append(star(100, 170, 18, GOLD))
    return svg(w, h, body)


def round_window(r, night):
    s = 2 * r
    body = []
    d = circle_d(r, r, r)
    body.append('<path d="%s" fill="%s" opacity="%g"/>' % (d, GOLD if night else "#DDEBFF", 0.22 if night else 0.15))
    bar = "#C9A94A" if not night else "#F8E39A"
    body.append('<path d="M%g,4 V%g M4,%g H%g" stroke="%s" stroke-width="10" stroke-linecap="round"/>'
                % (r, s - 4, r, s - 4, bar))
    body.append('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="8"/>' % (r, r, r * 0.45, bar))
    return svg(s, s, body)


def sky_night():
    body = ['<rect width="1920" height="1080" fill="#24195A"/>',
            '<rect y="560" width="1920" height="520" fill="#3B2C74" opacity="0.8"/>']
    seed = 7
    for i in range(70):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        x = seed % 1920
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        y = seed % 760
        body.append('<circle cx="%d" cy="%d" r="%d" fill="#FFF6C8" opacity="0.8"/>' % (x, y, 2 + i % 3))
    for x, y in [(300, 200), (1100, 140), (1600, 330), (700, 420)]:
        body.append(star(x, y, 14, GOLD, outlined=False))
    return svg(1920, 1080, body)


def mountains():
    w, h = 1920, 600
    body = [path("M0,600 L0,330 L180,170 L330,300 L520,90 L720,290 L880,200 L1060,360 L1260,120 L1460,300 "
                 "L1640,190 L1920,330 L1920,600 Z", "#8E7BC0"),
            path("M0,600 L0,430 L240,300 L460,440 L700,330 L980,460 L1220,320 L1480,450 L1720,340 L1920,430 "
                 "L1920,600 Z", "#6F5CA8")]
    for x, y in [(520, 90), (1260, 120)]:
        body.append(path("M%d,%d L%d,%d L%d,%d L%d,%d L%d,%d Z" % (x, y, x + 55, y + 75, x + 20, y + 62,
                                                              x - 15, y + 80, x - 55, y + 78), "#F4F0FF"))
    # a little tower on the far ridge
    body.append(rect(1490, 220, 40, 90, "#B9A7E0", rx=8))
    body.append(path("M1482,224 L1510,170 L1538,224 Z", GLOW))
    return svg(w, h, body)


def sun():
    body = ['<defs>%s</defs>' % glow("g", GOLD), '<circle cx="70" cy="70" r="68" fill="url(#g)"/>',
            '<circle cx="70" cy="70" r="40" %s/>' % line_attrs(GOLD), shine(58, 56, 14, 9)]
    return svg(140, 140, body)


def moon():
    body = ['<defs>%s</defs>' % glow("g", "#FFF6C8"), '<circle cx="70" cy="70" r="68" fill="url(#g)"/>',
            path("M88,30 A42,42 0 1 0 96,104 A34,34 0 1 1 88,30 Z", "#FFF3C0"), shine(50, 62, 8, 12)]
    return svg(140, 140, body)


def bleed_top():
    body = ['<rect width="1920" height="360" fill="%s"/>' % NIGHT]
    for i in range(12):
        body.append(star(80 + i * 160, 180, 12, "#5A4698", outlined=False))
    return svg(1920, 360, body)


def bleed_bottom():
    return svg(1920, 360, ['<rect width="1920" height="360" fill="#2E225E"/>',
                           '<rect width="1920" height="24" fill="%s"/>' % outline(NIGHT)])


def bleed_side():
    body = ['<rect width="300" height="1800" fill="#5E4B8B"/>']
    for row in range(0, 1800, 110):
        off = 0 if (row // 110) % 2 == 0 else -40
        for col in range(off, 300, 160):
            body.append('<rect x="%d" y="%d" width="72" height="44" rx="14" fill="#6B579A"/>' % (col + 4, row + 6))
    return svg(300, 1800, body)


# ---- doors and props ---------------------------------------------------------------------------

def rune_door(opened):
    w, h = 160, 320
    body = [path(arch_d(6, 6, 148, 308), STONE)]
    if opened:
        body.append(path(arch_d(22, 22, 116, 292), NIGHT))
        body.append('<defs>%s</defs>' % glow("g", POTION))
        body.append('<ellipse cx="80" cy="200" rx="60" ry="90" fill="url(#g)"/>')
        for x, y in [(60, 120), (100, 170), (70, 240)]:
            body.append(star(x, y, 10, GOLD))
    else:
        body.append(path(arch_d(22, 22, 116, 292), VIOLET))
        body.append(shine(50, 110, 12, 40, 0.35))
        body.append('<path d="M80,30 V312" stroke="%s" stroke-width="4"/>' % outline(VIOLET))
        for y in (110, 180, 250):
            body.append('<circle cx="52" cy="%d" r="14" fill="none" stroke="%s" stroke-width="5"/>' % (y, GOLD))
            body.append(path("M108,%d L120,%d L96,%d Z" % (y - 14, y + 10, y + 10), GOLD))
        body.append('<circle cx="96" cy="200" r="8" %s/>' % line_attrs(GOLD))
    return svg(w, h, body)


def coat_hook():
    body = [rect(6, 14, 168, 26, WOOD, rx=12)]
    for x in (40, 90, 140):
        body.append('<circle cx="%d" cy="52" r="10" %s/>' % (x, line_attrs(GOLD)))
        body.append('<path d="M%d,40 V50" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (x, outline(GOLD)))
    body.append(shine(60, 22, 30, 4))
    return svg(180, 70, body)


def cauldron():
    body = [path("M20,40 Q10,110 40,124 L100,124 Q130,110 120,40 Z", IRON),
            ellipse(70, 40, 62, 16, "#5A5274"),
            ellipse(70, 40, 52, 11, POTION),
            '<circle cx="52" cy="36" r="7" %s/>' % line_attrs(lighter(POTION, 0.4)),
            '<circle cx="86" cy="30" r="10" %s/>' % line_attrs(lighter(POTION, 0.4)),
            '<circle cx="70" cy="20" r="5" %s/>' % line_attrs(lighter(POTION, 0.4)),
            rect(30, 118, 16, 14, IRON, rx=6), rect(94, 118, 16, 14, IRON, rx=6),
            shine(40, 70, 8, 20, 0.3)]
    return svg(140, 136, body)


def fire(on):
    body = [rect(16, 56, 88, 16, WOOD, rx=8), rect(28, 46, 64, 14, darker(WOOD, 0.1), rx=7)]
    if on:
        body.insert(0, '<defs>%s</defs>' % glow("g", "#FFB347"))
        body.insert(1, '<ellipse cx="60" cy="40" rx="58" ry="40" fill="url(#g)"/>')
        body.append(path("M30,52 Q28,22 46,10 Q44,30 56,34 Q58,8 76,2 Q72,26 84,30 Q96,36 90,52 Z", "#FF8A3D"))
        body.append(path("M44,52 Q44,34 56,26 Q58,40 66,40 Q72,30 78,28 Q82,42 76,52 Z", GOLD))
    return svg(120, 76, body)


def lab_table():
    body = [rect(10, 6, 220, 30, WOOD, rx=12), rect(24, 34, 20, 72, darker(WOOD, 0.1), rx=8),
            rect(196, 34, 20, 72, darker(WOOD, 0.1), rx=8), rect(70, 36, 100, 22, VIOLET, rx=8),
            '<circle cx="120" cy="47" r="5" fill="%s"/>' % GOLD, shine(60, 14, 40, 5)]
    return svg(240, 110, body)


def potion_shelf():
    body = [rect(6, 6, 208, 22, WOOD, rx=10), path("M30,26 L40,50 L52,26 Z", darker(WOOD, 0.1)),
            path("M168,26 L180,50 L190,26 Z", darker(WOOD, 0.1)), shine(60, 12, 40, 4)]
    return svg(220, 56, body)


def vial(colour):
    body = [path("M24,6 L36,6 L36,18 Q52,30 48,48 Q44,58 30,58 Q16,58 12,48 Q8,30 24,18 Z", "#EAF4FF"),
            path("M14,40 Q30,34 46,40 Q44,54 30,55 Q16,54 14,40 Z", colour),
            rect(22, 0, 16, 8, WOOD, rx=4), shine(22, 30, 4, 8)]
    return svg(60, 62, body)


def bookcase(opened):
    w, h = 220, 340
    body = [rect(6, 6, 208, 328, WOOD, rx=14)]
    if opened:
        body.append('<defs>%s</defs>' % glow("g", GOLD))
        body.append(rect(22, 22, 176, 296, NIGHT, rx=12))
        body.append('<ellipse cx="110" cy="110" rx="80" ry="70" fill="url(#g)"/>')
        body.append(path("M92,60 Q110,40 128,60 L124,90 L96,90 Z", GLOW))  # a little lantern
        body.append(rect(40, 240, 140, 70, GLOW, rx=30))  # cushion
        body.append(rect(52, 214, 60, 40, "#F7EBD0", rx=16))  # pillow
        body.append(star(150, 150, 12, GOLD))
    else:
        colours = [GLOW, POTION, GOLD, "#5B8FD9", "#C06BD8", "#FF9F6B"]
        for s, y in enumerate((28, 128, 228)):
            body.append(rect(20, y + 84, 180, 12, darker(WOOD, 0.1), rx=5))
            x = 26
            i = s * 2
            while x < 190:
                bw = 18 + (i * 7) % 12
                bh = 60 + (i * 13) % 22
                body.append(rect(x, y + 84 - bh, bw, bh, colours[i % len(colours)], rx=6))
                x += bw + 4
                i += 1
        body.append(shine(40, 40, 10, 22, 0.3))
    return svg(w, h, body)


def reading_chair():
    body = [rect(16, 10, 88, 90, GLOW, rx=36), rect(4, 64, 28, 58, GLOW, rx=14), rect(88, 64, 28, 58, GLOW, rx=14),
            rect(24, 84, 72, 34, lighter(GLOW, 0.2), rx=14), rect(20, 118, 14, 26, WOOD, rx=6),
            rect(86, 118, 14, 26, WOOD, rx=6), star(60, 44, 14, GOLD), shine(36, 30, 10, 14)]
    return svg(120, 150, body)


def telescope():
    body = [path("M10,30 L150,10 L160,44 L18,56 Z", "#D9A441"), rect(146, 4, 30, 46, "#C08F2E", rx=10),
            rect(4, 28, 18, 28, "#C08F2E", rx=6), shine(70, 26, 40, 5)]
    return svg(180, 60, body)


def telescope_stand():
    body = ['<path d="M50,12 L16,114 M50,12 L84,114 M50,12 L50,118" '
            'stroke="%s" stroke-width="14" stroke-linecap="round"/>' % outline(WOOD),
            '<path d="M50,12 L16,114 M50,12 L84,114 M50,12 L50,118" stroke="%s" stroke-width="6" '
            'stroke-linecap="round"/>' % WOOD, '<circle cx="50" cy="12" r="10" %s/>' % line_attrs("#C08F2E")]
    return svg(100, 124, body)


def projector():
    body = [rect(14, 56, 62, 28, VIOLET, rx=10), path("M18,58 A27,27 0 0 1 72,58 Z", NIGHT),
            star(45, 40, 9, GOLD), '<circle cx="30" cy="48" r="3" fill="%s"/>' % GOLD,
            '<circle cx="60" cy="46" r="3" fill="%s"/>' % GOLD, shine(30, 64, 10, 4)]
    return svg(90, 90, body)


def projector_beam():
    body = ['<defs><linearGradient id="b" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="%s" '
            'stop-opacity="0.7"/><stop offset="1" stop-color="%s" stop-opacity="0"/></linearGradient></defs>'
            % (GOLD, GOLD), '<path d="M180,300 L20,20 L340,20 Z" fill="url(#b)"/>']
    for x, y, r in [(90, 60, 16), (190, 40, 20), (270, 90, 14), (150, 130, 12), (230, 170, 10), (120, 200, 8)]:
        body.append(star(x, y, r, GOLD))
    return svg(360, 300, body)


def nest():
    body = [path("M10,30 Q120,-4 230,30 Q226,76 120,78 Q14,76 10,30 Z", "#C9A25E")]
    for i in range(7):
        x = 24 + i * 30
        body.append('<path d="M%d,40 Q%d,56 %d,66" stroke="%s" stroke-width="4" fill="none" stroke-linecap="round"/>'
                    % (x, x + 14, x + 26, outline("#C9A25E")))
    body.append(shine(70, 30, 40, 6))
    return svg(240, 84, body)


def dragon_egg(fill, spot):
    body = [path("M23,4 Q42,20 42,38 Q42,54 23,54 Q4,54 4,38 Q4,20 23,4 Z", fill),
            '<circle cx="16" cy="34" r="5" fill="%s"/>' % spot, '<circle cx="30" cy="24" r="4" fill="%s"/>' % spot,
            '<circle cx="30" cy="44" r="3" fill="%s"/>' % spot, shine(16, 20, 5, 8)]
    return svg(46, 58, body)


def wing_stand():
    body = [rect(6, 8, 188, 22, NIGHT, rx=10), star(100, 19, 8, GOLD), shine(50, 14, 30, 4)]
    return svg(200, 40, body)


def rune_mat():
    body = [ellipse(80, 20, 74, 14, NIGHT), '<ellipse cx="80" cy="20" rx="50" ry="8" fill="none" stroke="%s" stroke-width="3"/>' % GOLD,
            star(80, 20, 7, GOLD, outlined=False)]
    return svg(160, 40, body)


def hat_peg():
    body = [rect(40, 70, 40, 16, WOOD, rx=8), '<path d="M60,72 Q60,40 84,34" stroke="%s" stroke-width="12" fill="none" '
            'stroke-linecap="round"/>' % outline(GOLD), '<path d="M60,72 Q60,40 84,34" stroke="%s" stroke-width="5" '
            'fill="none" stroke-linecap="round"/>' % GOLD, '<circle cx="86" cy="34" r="7" %s/>' % line_attrs(GOLD)]
    return svg(120, 100, body)


def goblet():
    """A stemmed cup whose drink shows as a surface just below the brim (the drinks' own pictures)."""
    body = [path("M4,4 L36,4 Q38,24 24,30 L24,38 L32,42 L8,42 L16,38 L16,30 Q2,24 4,4 Z", GOLD),
            '<path d="M6,8 H34" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % GLOW, shine(12, 14, 3, 6)]
    return svg(40, 46, body)


def ghost():
    body = [path("M20,50 Q20,6 60,6 Q100,6 100,50 L100,116 Q90,104 80,116 Q70,104 60,116 Q50,104 40,116 Q30,104 20,116 Z",
                 "#FFFFFF"),
            '<ellipse cx="46" cy="50" rx="7" ry="9" fill="#4A3A78"/>', '<ellipse cx="74" cy="50" rx="7" ry="9" fill="#4A3A78"/>',
            '<ellipse cx="60" cy="72" rx="8" ry="6" fill="#4A3A78"/>',
            '<ellipse cx="36" cy="66" rx="7" ry="4" fill="%s" opacity="0.5"/>' % GLOW,
            '<ellipse cx="84" cy="66" rx="7" ry="4" fill="%s" opacity="0.5"/>' % GLOW, shine(40, 24, 10, 8)]
    return svg(120, 122, body)


def crystal_stand():
    body = [path("M20,30 Q10,10 26,6 L34,22 Z", GOLD), path("M100,30 Q110,10 94,6 L86,22 Z", GOLD),
            path("M14,26 L106,26 L92,60 L28,60 Z", "#6B4F3A"), rect(30, 58, 60, 14, "#6B4F3A", rx=6), shine(40, 36, 12, 4)]
    return svg(120, 76, body)


def crystal(scene):
    """The ball's glass with one little picture inside it."""
    body = ['<defs><clipPath id="c"><circle cx="50" cy="50" r="44"/></clipPath></defs>',
            '<circle cx="50" cy="50" r="46" %s/>' % line_attrs("#CFE7FF")]
    inner = []
    if scene == "castle":
        inner = [rect(24, 46, 52, 40, "#B9A7E0", rx=6), path("M22,48 L32,28 L42,48 Z", GLOW), path("M58,48 L68,28 L78,48 Z", GLOW),
                 rect(44, 62, 12, 24, NIGHT, rx=6)]
    elif scene == "sea":
        inner = [flat("M0,60 Q25,50 50,60 T100,60 V100 H0 Z", "#5DADE2"),
                 path("M36,70 Q50,58 64,70 Q50,82 36,70 Z", "#FF7F6E"), path("M64,70 L74,62 L74,78 Z", "#FF7F6E")]
    elif scene == "stars":
        inner = [flat("M0,0 H100 V100 H0 Z", NIGHT), star(36, 40, 12, GOLD), star(64, 60, 9, GOLD), star(60, 30, 6, GOLD)]
    else:
        inner = [rect(40, 30, 20, 40, "#FFD1DC", rx=10), '<path d="M50,70 V90" stroke="%s" stroke-width="5"/>' % WOOD,
                 '<circle cx="50" cy="42" r="16" %s/>' % line_attrs("#FF8FAB")]
    body.append('<g clip-path="url(#c)">%s</g>' % "".join(inner))
    body.append(shine(34, 28, 12, 8, 0.55))
    return svg(100, 100, body)


def portal():
    body = ['<defs>%s</defs>' % glow("g", POTION), '<ellipse cx="90" cy="150" rx="80" ry="140" fill="url(#g)"/>',
            '<ellipse cx="90" cy="150" rx="74" ry="132" fill="none" stroke="%s" stroke-width="22"/>' % outline(VIOLET),
            '<ellipse cx="90" cy="150" rx="74" ry="132" fill="none" stroke="%s" stroke-width="14"/>' % VIOLET]
    for i in range(8):
        a = i * math.pi / 4
        body.append(star(90 + 74 * math.cos(a), 150 + 132 * math.sin(a), 10, GOLD))
    return svg(180, 300, body)


def dress_stand():
    body = [rect(74, 10, 12, 180, WOOD, rx=6), rect(20, 14, 120, 14, WOOD, rx=7), ellipse(80, 196, 50, 10, WOOD),
            star(80, 10, 10, GOLD)]
    return svg(160, 210, body)


def bin_pot():
    """The lab's bin: a little violet pot with a rune band; its lid is the separate `Gaizi`."""
    body = [path("M8,10 L62,10 Q66,60 54,84 L16,84 Q4,60 8,10 Z", VIOLET),
            '<path d="M10,34 H60" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % GOLD,
            star(35, 56, 9, GOLD), shine(20, 30, 4, 12, 0.35)]
    return svg(70, 90, body)


def bin_lid():
    body = [rect(2, 4, 70, 12, NIGHT, rx=6), '<circle cx="37" cy="5" r="4" fill="%s"/>' % GOLD]
    return svg(74, 20, body)


def owl_body():
    """A round grey owl on a little perch bar; its eyes are their own picture, so that they blink."""
    body = [rect(4, 96, 92, 12, WOOD, rx=6),
            path("M20,40 Q16,96 50,98 Q84,96 80,40 Q80,10 50,10 Q20,10 20,40 Z", "#8E8AA6"),
            path("M22,20 L30,2 L40,14 Z", "#8E8AA6"), path("M78,20 L70,2 L60,14 Z", "#8E8AA6"),
            path("M32,62 Q50,92 68,62 Q50,70 32,62 Z", "#C9C4DA"),
            path("M46,48 L54,48 L50,58 Z", GOLD),
            path("M36,96 l4,-8 l4,8 Z", GOLD), path("M56,96 l4,-8 l4,8 Z", GOLD),
            shine(34, 30, 6, 10, 0.35)]
    return svg(100, 110, body)


def owl_eyes(closed):
    if closed:
        body = ['<path d="M28,38 Q38,46 48,38 M52,38 Q62,46 72,38" fill="none" stroke="%s" stroke-width="5" '
                'stroke-linecap="round"/>' % NIGHT]
    else:
        body = ['<circle cx="38" cy="36" r="11" %s/>' % line_attrs("#FFF6D8"),
                '<circle cx="62" cy="36" r="11" %s/>' % line_attrs("#FFF6D8"),
                '<circle cx="40" cy="37" r="5" fill="%s"/>' % NIGHT, '<circle cx="60" cy="37" r="5" fill="%s"/>' % NIGHT]
    return svg(100, 110, body)


def shy_pot():
    body = [path("M8,10 L72,10 L64,58 L16,58 Z", "#C86B4A"), rect(2, 2, 76, 14, "#D98463", rx=6),
            shine(20, 30, 4, 10, 0.3)]
    return svg(80, 60, body)


def shy_stem():
    return svg(20, 90, ['<path d="M10,90 Q6,50 10,4" fill="none" stroke="%s" stroke-width="6" '
                        'stroke-linecap="round"/>' % "#3F8A4E"])


def shy_leaf():
    """One frond of little paired leaflets, drawn from its foot at the left."""
    body = ['<path d="M2,20 Q50,10 96,18" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
            % "#3F8A4E"]
    for i in range(5):
        x = 16 + i * 17
        body.append(ellipse(x, 10, 7, 5, "#6CC36E"))
        body.append(ellipse(x + 4, 27, 7, 5, "#6CC36E"))
    return svg(100, 40, body)


def mobile():
    """The ringed planet of the observatory's mobile, hung on a thread."""
    body = ['<path d="M70,0 V44" stroke="%s" stroke-width="3"/>' % GOLD,
            ellipse(70, 90, 40, 40, "#E3A16F"),
            flat("M36,80 Q70,70 104,80 L104,88 Q70,78 36,88 Z", "#C97F52"),
            '<ellipse cx="70" cy="96" rx="66" ry="14" fill="none" stroke="%s" stroke-width="7"/>' % GOLD,
            shine(56, 72, 10, 6, 0.5)]
    return svg(140, 140, body)


def window_dragon():
    """A little teal dragon flapping past, seen through the big round window."""
    body = [path("M10,56 Q40,30 80,44 Q110,30 130,40 Q120,54 96,58 Q70,76 30,66 Z", POTION),
            path("M60,46 Q56,8 88,4 Q80,30 76,46 Z", lighter(POTION, 0.3)),
            path("M118,38 l10,-12 l2,14 Z", POTION),
            '<circle cx="120" cy="44" r="3" fill="%s"/>' % NIGHT,
            path("M10,56 L0,48 L4,62 Z", POTION)]
    return svg(140, 80, body)


def firefly_lantern():
    """A glass jar lantern on a brass chain; its fireflies and glow are pictures of their own."""
    body = ['<path d="M50,0 V30" stroke="%s" stroke-width="4"/>' % GOLD,
            rect(26, 28, 48, 14, GOLD, rx=6),
            '<path d="M22,44 Q14,90 26,128 L74,128 Q86,90 78,44 Z" fill="#E8F6F3" fill-opacity="0.35" stroke="%s" '
            'stroke-width="%d"/>' % (outline(POTION), LINE),
            rect(22, 124, 56, 12, GOLD, rx=6), shine(34, 60, 5, 20, 0.5)]
    return svg(100, 140, body)


def firefly():
    return svg(24, 24, ['<circle cx="12" cy="12" r="11" fill="%s" opacity="0.35"/>' % GOLD,
                        '<circle cx="12" cy="12" r="5" fill="#FFF6B0"/>'])


def lantern_glow():
    return svg(240, 240, ['<circle cx="120" cy="120" r="120" fill="url(#lg)"/>'], defs=glow("lg", GOLD))


def main():
    write("bin", bin_pot())
    write("Gaizi", bin_lid(), pivot=(0.08, 0.2))
    write("ghost", ghost())
    write("crystal_stand", crystal_stand())
    for scene in ("castle", "sea", "stars", "candy"):
        write("crystal_" + scene, crystal(scene))
    write("portal", portal())
    write("dress_stand", dress_stand())
    write("rune_mat", rune_mat())
    write("hat_peg", hat_peg())
    write("goblet", goblet())
    for k in (1, 2, 3):
        write("bg_%d" % k, bg_tile(k))
    write("window_arch_day", arch_window(False))
    write("window_arch_night", arch_window(True))
    write("window_round_day", round_window(60, False))
    write("window_round_night", round_window(60, True))
    write("window_big_day", round_window(170, False))
    write("window_big_night", round_window(170, True))
    write("sky_night", sky_night())
    write("mountains", mountains())
    write("sun", sun())
    write("moon", moon())
    write("bleed_top", bleed_top())
    write("bleed_bottom", bleed_bottom())
    write("bleed_side", bleed_side())
    write("rune_door", rune_door(False))
    write("rune_door_open", rune_door(True))
    write("coat_hook", coat_hook())
    write("cauldron", cauldron())
    write("fire_on", fire(True), pivot=(0.5, 0.0))
    write("fire_off", fire(False), pivot=(0.5, 0.0))
    write("lab_table", lab_table())
    write("potion_shelf", potion_shelf())
    write("vial_pink", vial(GLOW))
    write("vial_gold", vial(GOLD))
    write("bookcase", bookcase(False))
    write("bookcase_open", bookcase(True))
    write("reading_chair", reading_chair())
    write("telescope", telescope(), pivot=(0.15, 0.5))
    write("telescope_stand", telescope_stand())
    write("projector", projector())
    write("projector_beam", projector_beam(), pivot=(0.5, 0.0))
    write("nest", nest())
    write("dragon_egg_mint", dragon_egg(POTION, "#3FA893"))
    write("dragon_egg_pink", dragon_egg(GLOW, "#F7B6D4"))
    write("dragon_egg_gold", dragon_egg(GOLD, "#E2A93B"))
    write("wing_stand", wing_stand())
    write("owl", owl_body())
    write("owl_eyes", owl_eyes(False))
    write("owl_eyes_closed", owl_eyes(True))
    write("shy_pot", shy_pot(), pivot=(0.5, 0.0))
    write("shy_stem", shy_stem(), pivot=(0.5, 0.0))
    write("shy_leaf", shy_leaf(), pivot=(0.0, 0.5))
    write("mobile_planet", mobile(), pivot=(0.5, 1.0))
    write("window_dragon", window_dragon())
    write("firefly_lantern", firefly_lantern())
    write("firefly", firefly())
    write("lantern_glow", lantern_glow())


if __name__ == "__main__":
    main()
