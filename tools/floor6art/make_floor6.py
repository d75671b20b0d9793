#!/usr/bin/env python3
"""Writes the pictures of the Space Lab floor (content/resources/Floor6).

Run from anywhere: python3 tools/floor6art/make_floor6.py. Steel, silver, cyan, lime and neon pink:
rounded panels with rivets, hexagons and circuit lines, each shape outlined in its own hue (4 px),
one soft highlight per shape, glows only on lights and screens. 100 px are one world unit.
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "characterart"))
from svgkit import outline, lighter, darker  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "resources", "Floor6")
LINE = 4

STEEL = "#1F2937"
SILVER = "#9CA3AF"
CYAN = "#22D3EE"
LIME = "#A3E635"
PINK = "#F472B6"
WHITE = "#F3F6F9"
WALL = "#DDE3EA"
DECK = "#B7BFC9"


def svg(w, h, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s\n</svg>\n'
            % (w, h, w, h, ("<defs>%s</defs>\n" % defs) if defs else "", "\n".join(body)))


def write(name, text, pivot=None):
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, name + ".svg"), "w") as f:
        f.write(text)
    if pivot:
        with open(os.path.join(ROOT, name + ".sprite.json"), "w") as f:
            json.dump({"pivot": pivot}, f)
            f.write("\n")


def rect(x, y, w, h, fill, rx=10, line=LINE, extra=""):
    return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%d" '
            'stroke-linejoin="round"%s/>' % (x, y, w, h, rx, fill, outline(fill), line, extra))


def circle(cx, cy, r, fill, line=LINE, extra=""):
    return ('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%d"%s/>'
            % (cx, cy, r, fill, outline(fill), line, extra))


def path(d, fill, line=LINE):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%d" stroke-linejoin="round" '
            'stroke-linecap="round"/>' % (d, fill, outline(fill), line))


def shine(x, y, w, h):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#FFFFFF" opacity="0.45"/>' % (
        x, y, w, h, min(w, h) / 2)


def glow(cx, cy, r, colour, opacity=0.55):
    return ('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="%g"/>' % (cx, cy, r, colour, opacity / 2) +
            '<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="%g"/>' % (cx, cy, r * 0.65, colour, opacity))


def hex_points(cx, cy, r):
    import math
    return " ".join("%.1f,%.1f" % (cx + r * math.cos(math.radians(60 * i + 30)),
                                   cy + r * math.sin(math.radians(60 * i + 30))) for i in range(6))


def wall(name, accent):
    """One screen of wall: ceiling beam, hexagon panels with a light strip, and the deck in front. The
    back wall runs from y 40 (world 5.0) to 800 (world -2.6), the deck from 800 to 1080."""
    defs = ('<pattern id="hex" width="84" height="146" patternUnits="userSpaceOnUse">'
            '<rect width="84" height="146" fill="%s"/>'
            '<polygon points="%s" fill="none" stroke="%s" stroke-width="3"/>'
            '<polygon points="%s" fill="none" stroke="%s" stroke-width="3"/></pattern>'
            '<pattern id="deck" width="160" height="70" patternUnits="userSpaceOnUse">'
            '<rect width="160" height="70" fill="%s"/><rect x="3" y="3" width="154" height="64" rx="8" '
            'fill="none" stroke="%s" stroke-width="3"/><circle cx="12" cy="12" r="3" fill="%s"/>'
            '<circle cx="148" cy="12" r="3" fill="%s"/></pattern>'
            % (WALL, hex_points(42, 24, 28), lighter(WALL, 0.5), hex_points(0, 97, 28), lighter(WALL, 0.5),
               DECK, darker(DECK, 0.08), darker(DECK, 0.2), darker(DECK, 0.2)))
    body = ['<rect x="0" y="40" width="1920" height="760" fill="url(#hex)"/>',
            '<rect x="0" y="0" width="1920" height="44" fill="%s"/>' % STEEL,
            '<rect x="0" y="40" width="1920" height="10" fill="%s"/>' % SILVER,
            # wainscot panels along the bottom of the wall
            '<rect x="0" y="640" width="1920" height="160" fill="%s"/>' % lighter(SILVER, 0.35),
            '<rect x="0" y="636" width="1920" height="10" fill="%s"/>' % accent,
            '<rect x="0" y="796" width="1920" height="8" fill="%s"/>' % darker(SILVER, 0.25),
            '<rect x="0" y="800" width="1920" height="280" fill="url(#deck)"/>',
            '<rect x="0" y="1020" width="1920" height="60" fill="%s"/>' % darker(DECK, 0.15)]
    for x in range(40, 1920, 240):
        body.append(rect(x, 660, 200, 120, lighter(SILVER, 0.5), rx=14, line=3))
        body.append('<circle cx="%d" cy="676" r="4" fill="%s"/><circle cx="%d" cy="676" r="4" fill="%s"/>'
                    % (x + 14, SILVER, x + 186, SILVER))
    # circuit lines above the light strip
    for x in range(120, 1920, 480):
        body.append('<path d="M%d,600 L%d,520 L%d,520 L%d,470" fill="none" stroke="%s" stroke-width="5" '
                    'stroke-linecap="round" opacity="0.55"/>' % (x, x, x + 90, x + 90, accent))
        body.append('<circle cx="%d" cy="466" r="9" fill="%s" opacity="0.7"/>' % (x + 90, accent))
    write(name, svg(1920, 1080, body, defs))


def pillar():
    body = [rect(6, 4, 68, 752, SILVER, rx=18), shine(16, 20, 10, 300),
            rect(18, 60, 44, 40, CYAN, rx=10, line=3), rect(18, 660, 44, 40, LIME, rx=10, line=3)]
    for y in (150, 250, 350, 450, 550):
        body.append('<circle cx="40" cy="%d" r="6" fill="%s"/>' % (y, darker(SILVER, 0.2)))
    write("pillar", svg(80, 760, body))


def porthole(name, night):
    """A round window on space: by day a bright nebula and a ringed planet, by night dark with stars."""
    sky = "#1E3A8A" if not night else "#0B1026"
    body = [circle(130, 130, 122, SILVER, line=LINE), circle(130, 130, 100, sky, line=LINE)]
    if night:
        for x, y, r in ((80, 80, 4), (170, 70, 3), (120, 180, 3), (190, 150, 5), (60, 150, 3), (140, 110, 2)):
            body.append('<circle cx="%d" cy="%d" r="%d" fill="#FFF7C2"/>' % (x, y, r))
        body.append(circle(170, 170, 22, "#6B7A99", line=3))
    else:
        body.append('<circle cx="100" cy="100" r="70" fill="%s" opacity="0.35"/>' % CYAN)
        body.append('<circle cx="165" cy="155" r="50" fill="%s" opacity="0.3"/>' % PINK)
        body.append(circle(120, 125, 34, "#F59E0B", line=3))
        body.append('<ellipse cx="120" cy="125" rx="62" ry="14" fill="none" stroke="%s" stroke-width="6" '
                    'transform="rotate(-18 120 125)"/>' % lighter("#F59E0B", 0.4))
        for x, y in ((70, 180), (190, 90), (170, 200)):
            body.append('<circle cx="%d" cy="%d" r="3" fill="#FFFFFF"/>' % (x, y))
    body.append('<path d="M60,90 A80,80 0 0 1 110,48" fill="none" stroke="#FFFFFF" stroke-width="9" '
                'stroke-linecap="round" opacity="0.4"/>')
    for i in range(8):
        import math
        a = math.radians(45 * i)
        body.append('<circle cx="%.1f" cy="%.1f" r="5" fill="%s"/>'
                    % (130 + 111 * math.cos(a), 130 + 111 * math.sin(a), darker(SILVER, 0.25)))
    write(name, svg(260, 260, body))


def iris_door(name, opened):
    body = [rect(6, 6, 148, 308, SILVER, rx=30), shine(18, 20, 10, 120)]
    if opened:
        body.append(rect(24, 26, 112, 270, "#0F172A", rx=22))
        body.append('<rect x="34" y="40" width="92" height="230" rx="16" fill="%s" opacity="0.35"/>' % CYAN)
    else:
        body.append(rect(24, 26, 112, 270, lighter(SILVER, 0.45), rx=22))
        body.append('<path d="M80,40 L80,282" stroke="%s" stroke-width="5"/>' % SILVER)
        body.append(circle(80, 161, 28, CYAN, line=3))
        body.append(glow(80, 161, 14, "#FFFFFF", 0.8))
    body.append(rect(50, 0, 60, 22, LIME, rx=8, line=3))
    write(name, svg(160, 320, body))


def lever(name, down):
    """The day and night panel: a sun and a moon beside a lever that points to the one shown."""
    body = [rect(4, 4, 132, 172, STEEL, rx=20), shine(14, 14, 8, 70),
            circle(36, 40, 18, "#FACC15", line=3), path("M96,24 A18,18 0 1 0 112,56 A14,14 0 1 1 96,24 Z",
                                                         "#E0E7FF", 3),
            rect(62, 70, 16, 90, SILVER, rx=8, line=3)]
    knob_y = 150 if down else 80
    body.append(circle(70, knob_y, 16, PINK if down else LIME, line=3))
    write(name, svg(140, 180, body))


def counter():
    body = [rect(4, 14, 262, 98, WHITE, rx=16), rect(0, 2, 270, 24, SILVER, rx=10), shine(12, 6, 120, 8),
            rect(20, 40, 110, 60, lighter(CYAN, 0.6), rx=10, line=3), rect(140, 40, 110, 60,
                                                                         lighter(CYAN, 0.6), rx=10, line=3),
            '<rect x="60" y="66" width="30" height="8" rx="4" fill="%s"/>' % STEEL,
            '<rect x="180" y="66" width="30" height="8" rx="4" fill="%s"/>' % STEEL]
    write("counter", svg(270, 116, body), pivot=[0.5, 0.0])


def table():
    body = [rect(20, 4, 200, 26, WHITE, rx=12), shine(30, 8, 90, 6),
            rect(104, 28, 32, 62, SILVER, rx=10), rect(60, 86, 120, 20, STEEL, rx=10),
            '<rect x="24" y="26" width="192" height="6" rx="3" fill="%s"/>' % CYAN]
    write("table", svg(240, 110, body), pivot=[0.5, 0.0])


def stool():
    body = [rect(8, 8, 84, 24, LIME, rx=12), shine(16, 12, 40, 6),
            rect(40, 30, 20, 34, SILVER, rx=8, line=3),
            '<ellipse cx="50" cy="80" rx="36" ry="8" fill="%s" opacity="0.6"/>' % CYAN]
    write("stool", svg(100, 92, body), pivot=[0.5, 0.0])


def pod(name):
    """A sleep capsule: white shell, cyan mattress, the head end on the left."""
    body = [rect(4, 40, 342, 110, WHITE, rx=50), shine(30, 50, 160, 10),
            rect(30, 80, 290, 34, lighter(CYAN, 0.5), rx=16, line=3),
            rect(34, 66, 70, 26, WHITE, rx=13, line=3),
            rect(120, 130, 110, 16, STEEL, rx=8, line=3),
            '<circle cx="140" cy="138" r="4" fill="%s"/><circle cx="160" cy="138" r="4" fill="%s"/>'
            % (LIME, CYAN)]
    write(name, svg(350, 160, body))


def pod_lid():
    """The glass lid, hinged at the foot end (the right): it swings shut over a sleeper."""
    body = ['<path d="M6,70 A150,60 0 0 1 294,70 L294,110 L6,110 Z" fill="%s" fill-opacity="0.45" '
            'stroke="%s" stroke-width="%d"/>' % ("#BDE0FE", outline("#BDE0FE"), LINE),
            '<path d="M40,60 A120,40 0 0 1 140,30" fill="none" stroke="#FFFFFF" stroke-width="8" '
            'stroke-linecap="round" opacity="0.6"/>']
    write("pod_lid", svg(300, 116, body), pivot=[1.0, 0.5])


def bin_body():
    body = [rect(6, 4, 58, 78, SILVER, rx=14), shine(14, 12, 8, 40),
            '<polygon points="%s" fill="%s" stroke="%s" stroke-width="3"/>'
            % (hex_points(35, 44, 16), LIME, outline(LIME))]
    write("bin", svg(70, 86, body))


def bin_lid():
    body = [rect(4, 4, 62, 18, STEEL, rx=9), rect(27, 0, 16, 8, CYAN, rx=4, line=2)]
    write("bin_lid", svg(70, 26, body), pivot=[0.05, 0.5])


def monitor(name, screen):
    body = [rect(4, 4, 172, 108, STEEL, rx=18), rect(80, 110, 20, 18, SILVER, rx=6, line=3)]
    write(name, svg(180, 132, body))


def screen(name, kind):
    w, h = 148, 82
    body = []
    if kind == "code":
        body.append('<rect width="%d" height="%d" rx="10" fill="#0F172A"/>' % (w, h))
        for i, (x, ln, c) in enumerate(((10, 70, LIME), (22, 90, CYAN), (22, 50, PINK), (10, 100, LIME),
                                        (34, 60, CYAN), (10, 40, "#FACC15"))):
            body.append('<rect x="%d" y="%d" width="%d" height="7" rx="3" fill="%s"/>' % (x, 8 + i * 12, ln, c))
    elif kind == "map":
        body.append('<rect width="%d" height="%d" rx="10" fill="#12355B"/>' % (w, h))
        body.append(path("M20,30 C40,10 70,20 66,40 C60,60 30,62 20,30 Z", LIME, 3))
        body.append(path("M90,50 C100,30 130,34 130,52 C128,70 96,72 90,50 Z", LIME, 3))
        body.append('<circle cx="110" cy="52" r="6" fill="%s"/>' % PINK)
    else:
        body.append('<rect width="%d" height="%d" rx="10" fill="#FDE68A"/>' % (w, h))
        body.append(circle(74, 50, 24, "#F4A259", line=3))
        body.append(path("M54,36 L56,14 L70,30 Z", "#F4A259", 3))
        body.append(path("M94,36 L92,14 L78,30 Z", "#F4A259", 3))
        body.append('<circle cx="66" cy="48" r="4" fill="#3B2F2F"/><circle cx="82" cy="48" r="4" fill="#3B2F2F"/>')
        body.append('<path d="M68,58 Q74,64 80,58" fill="none" stroke="#3B2F2F" stroke-width="3"/>')
    write(name, svg(w, h, body))


def eyes():
    body = ['<rect width="148" height="82" rx="10" fill="#0F172A"/>',
            '<path d="M34,44 Q50,54 66,44" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % CYAN,
            '<path d="M82,44 Q98,54 114,44" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % CYAN]
    write("screen_sleepy", svg(148, 82, body))


def lamp():
    body = [rect(30, 150, 60, 18, STEEL, rx=9), rect(54, 40, 12, 114, SILVER, rx=6, line=3),
            path("M20,50 L100,50 L84,10 L36,10 Z", CYAN), shine(44, 16, 24, 6)]
    write("lamp", svg(120, 172, body))


def lamp_glow():
    write("lamp_glow", svg(220, 220, [glow(110, 110, 100, CYAN, 0.6)]))


def neon_sign(name, lit):
    colour = PINK if lit else "#9A8A95"
    body = [rect(4, 4, 292, 112, STEEL, rx=22)]
    if lit:
        body.append('<rect x="14" y="14" width="272" height="92" rx="18" fill="%s" opacity="0.25"/>' % PINK)
    # "PLAY" in neon tubes, drawn as strokes: a sign switched by nothing, so it stays one word
    tube = 'fill="none" stroke="%s" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"' % colour
    body += ['<path d="M40,90 L40,30 L66,30 Q82,30 82,46 Q82,62 66,62 L40,62" %s/>' % tube,
             '<path d="M104,30 L104,90 L140,90" %s/>' % tube,
             '<path d="M156,90 L178,30 L200,90 M164,70 L192,70" %s/>' % tube,
             '<path d="M220,30 L240,58 L260,30 M240,58 L240,90" %s/>' % tube]
    write(name, svg(300, 120, body))


def arcade():
    body = [rect(10, 6, 160, 300, "#7C3AED", rx=22), shine(22, 20, 10, 120),
            rect(28, 40, 124, 100, "#0F172A", rx=12, line=3),
            '<path d="M90,60 L96,78 L114,78 L100,90 L106,108 L90,96 L74,108 L80,90 L66,78 L84,78 Z" fill="#FACC15"/>',
            rect(24, 160, 132, 40, SILVER, rx=12, line=3),
            circle(60, 180, 10, PINK, line=3), circle(100, 180, 10, LIME, line=3), circle(130, 180, 10, CYAN, line=3),
            rect(60, 230, 60, 40, STEEL, rx=10, line=3)]
    write("arcade", svg(180, 312, body), pivot=[0.5, 0.0])


def bean_bag():
    body = [path("M14,96 C0,40 40,10 70,20 C100,10 144,40 130,96 Z", PINK), shine(40, 30, 30, 8)]
    write("bean_bag", svg(144, 104, body), pivot=[0.5, 0.0])


def robot_chef():
    body = [rect(30, 70, 100, 110, WHITE, rx=40), circle(80, 50, 42, WHITE),
            rect(50, 30, 60, 36, "#0F172A", rx=14, line=3),
            '<circle cx="68" cy="48" r="6" fill="%s"/><circle cx="92" cy="48" r="6" fill="%s"/>' % (CYAN, CYAN),
            path("M52,14 C48,-4 112,-4 108,14 Z", "#FFFFFF", 3),
            rect(6, 100, 28, 16, SILVER, rx=8, line=3), rect(126, 100, 28, 16, SILVER, rx=8, line=3),
            circle(80, 120, 12, LIME, line=3), shine(44, 82, 8, 40)]
    write("robot_chef", svg(160, 186, body), pivot=[0.5, 0.0])


def space_cup():
    body = [rect(6, 8, 26, 32, WHITE, rx=8), rect(6, 22, 26, 6, CYAN, rx=3, line=0),
            '<path d="M32,16 Q42,22 32,30" fill="none" stroke="%s" stroke-width="4"/>' % SILVER,
            shine(10, 12, 4, 14)]
    write("space_cup", svg(44, 44, body))


def suit_rack():
    """A rail on the wall with one hook: a hanger hangs from it."""
    body = [rect(4, 6, 112, 22, SILVER, rx=11), shine(14, 10, 50, 5),
            '<circle cx="16" cy="17" r="5" fill="%s"/><circle cx="104" cy="17" r="5" fill="%s"/>'
            % (darker(SILVER, 0.25), darker(SILVER, 0.25)),
            '<path d="M60,26 L60,40 Q60,50 70,48" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
            % darker(SILVER, 0.3), rect(52, 0, 16, 10, CYAN, rx=5, line=2)]
    write("suit_rack", svg(120, 56, body))


def hull(name, w, h, top_edge):
    """The station's outer hull, seen above, below and beside the floor on screens taller or wider
    than the design: dark plates with rivets, a silver trim along the edge that meets the floor."""
    defs = ('<pattern id="plates" width="160" height="120" patternUnits="userSpaceOnUse">'
            '<rect width="160" height="120" fill="%s"/><rect x="4" y="4" width="152" height="112" rx="12" '
            'fill="%s"/><circle cx="16" cy="16" r="4" fill="%s"/><circle cx="144" cy="104" r="4" fill="%s"/>'
            '</pattern>' % (darker(STEEL, 0.2), STEEL, SILVER, SILVER))
    body = ['<rect width="%d" height="%d" fill="url(#plates)"/>' % (w, h)]
    if top_edge == "bottom":
        body.append('<rect x="0" y="%d" width="%d" height="10" fill="%s"/>' % (h - 10, w, SILVER))
    elif top_edge == "top":
        body.append('<rect x="0" y="0" width="%d" height="10" fill="%s"/>' % (w, SILVER))
    write(name, svg(w, h, body, defs))


def teleporter():
    """A glowing pad under an arch of light: a character carried into it goes to another floor."""
    body = [rect(6, 6, 148, 300, SILVER, rx=70), rect(22, 24, 116, 268, "#0F172A", rx=56),
            '<rect x="34" y="40" width="92" height="240" rx="46" fill="%s" opacity="0.35"/>' % LIME,
            '<rect x="52" y="70" width="56" height="200" rx="28" fill="%s" opacity="0.35"/>' % CYAN,
            '<ellipse cx="80" cy="292" rx="72" ry="16" fill="%s" stroke="%s" stroke-width="4"/>' % (LIME, outline(LIME)),
            shine(16, 40, 8, 110)]
    for x, y in ((64, 120), (96, 170), (74, 220)):
        body.append('<circle cx="%d" cy="%d" r="5" fill="#FFFFFF" opacity="0.8"/>' % (x, y))
    write("teleporter", svg(160, 320, body))


def printer():
    """A white desktop printer on its stand: paper goes in at the top and comes out of the front tray."""
    body = [rect(8, 30, 164, 70, WHITE, rx=18), shine(20, 38, 80, 8),
            rect(30, 8, 120, 28, lighter(SILVER, 0.5), rx=8, line=3),
            rect(24, 86, 132, 16, STEEL, rx=8, line=3),
            circle(148, 56, 7, LIME, line=3), rect(72, 100, 36, 60, SILVER, rx=8, line=3),
            rect(40, 154, 100, 14, STEEL, rx=7, line=3)]
    write("printer", svg(180, 172, body), pivot=[0.5, 0.0])


def sheet(name, doodle):
    """A sheet of paper, blank or with a doodle the printer draws."""
    body = [rect(3, 3, 58, 70, "#FFFFFF", rx=6, line=3)]
    body += doodle
    write(name, svg(64, 76, body))


DOODLES = {
    "print_rocket": [path("M32,14 C44,26 44,44 38,54 L26,54 C20,44 20,26 32,14 Z", PINK, 3),
                     circle(32, 34, 5, CYAN, line=2)],
    "print_star": [path("M32,14 L37,30 L54,30 L40,40 L45,56 L32,46 L19,56 L24,40 L10,30 L27,30 Z", "#FACC15", 3)],
    "print_planet": [circle(32, 38, 14, LIME, line=3),
                     '<ellipse cx="32" cy="38" rx="24" ry="6" fill="none" stroke="%s" stroke-width="3"/>' % CYAN],
    "print_robot": [rect(18, 26, 28, 24, SILVER, rx=6, line=3), circle(26, 38, 3, CYAN, line=1),
                    circle(38, 38, 3, CYAN, line=1), rect(30, 16, 4, 10, STEEL, rx=2, line=1)],
    "print_heart": [path("M32,54 C12,40 14,22 26,22 C30,22 32,26 32,28 C32,26 34,22 38,22 C50,22 52,40 32,54 Z", PINK, 3)],
    "print_moon": [path("M38,16 A20,20 0 1 0 50,48 A16,16 0 1 1 38,16 Z", "#E0E7FF", 3)],
}


def cart():
    """The arcade's little cart: a lime tub on a steel chassis; its wheels are their own pictures, so they turn."""
    return svg(130, 90, [rect(8, 10, 114, 50, LIME, rx=14), rect(20, 20, 90, 14, "#D9F99D", rx=7, line=0),
                         rect(2, 54, 126, 14, SILVER, rx=7), circle(100, 30, 8, CYAN), shine(18, 16, 24, 6)])


def cart_wheel():
    return svg(40, 40, [circle(20, 20, 16, STEEL), circle(20, 20, 6, SILVER, line=2),
                        '<path d="M20,6 V34 M6,20 H34" stroke="%s" stroke-width="3"/>' % SILVER])


def cart_rail():
    body = [rect(2, 4, 856, 10, SILVER, rx=5)]
    body += [rect(10 + 60 * k, 14, 24, 12, STEEL, rx=4, line=2) for k in range(15)]
    return svg(860, 30, body)


def robot_clock():
    """A round robot head on the wall whose screen face shows the time; the digits are drawn by the scene."""
    return svg(170, 150, [rect(70, 2, 30, 20, SILVER, rx=6), circle(85, 6, 8, PINK),
                          rect(6, 20, 158, 124, WHITE, rx=40), rect(22, 40, 126, 76, STEEL, rx=22),
                          circle(6, 82, 10, CYAN), circle(164, 82, 10, CYAN), shine(30, 26, 40, 8)])


def holo_table():
    """The hologram table of the lab: a low steel drum with a cyan emitter and a cone of light."""
    return svg(150, 190, [
        '<path d="M20,80 L130,80 L95,150 L55,150 Z" fill="%s" opacity="0.25"/>' % CYAN,
        rect(10, 140, 130, 44, SILVER, rx=14), rect(40, 132, 70, 16, CYAN, rx=8), shine(20, 150, 30, 6)])


def holo(name, kind):
    """One picture the hologram shows, in see-through cyan and lime."""
    body = ['<circle cx="60" cy="60" r="46" fill="%s" opacity="0.35" stroke="%s" stroke-width="4"/>' % (CYAN, CYAN)]
    if kind == "earth":
        body += ['<path d="M30,40 Q46,30 56,44 Q50,58 36,56 Z M64,64 Q84,56 92,72 Q80,92 66,84 Z" fill="%s" '
                 'opacity="0.8"/>' % LIME,
                 '<path d="M14,60 H106 M60,14 V106" stroke="%s" stroke-width="2" opacity="0.6"/>' % WHITE]
    elif kind == "moon":
        body += ['<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="4" opacity="0.8"/>'
                 % (x, y, r, WHITE) for x, y, r in ((44, 44, 10), (76, 70, 14), (50, 84, 7))]
    else:  # a ringed planet
        body += ['<ellipse cx="60" cy="60" rx="58" ry="14" fill="none" stroke="%s" stroke-width="6" opacity="0.9"/>'
                 % LIME]
    return svg(120, 120, body)


YELLOW = "#FACC15"


def crane_mount():
    """The crane's mount under the ceiling: a steel plate and a round motor the arm turns on."""
    return svg(90, 70, [rect(4, 2, 82, 16, STEEL, rx=6), rect(30, 14, 30, 20, SILVER, rx=6), circle(45, 44, 22, SILVER),
                        circle(45, 44, 9, CYAN, line=3)])


def crane_arm():
    """A yellow lattice beam, drawn from its far end on the left to its pivot on the right."""
    body = [rect(4, 10, 212, 28, YELLOW, rx=10)]
    body += ['<path d="M%d,14 L%d,34 M%d,34 L%d,14" stroke="%s" stroke-width="4"/>' % (x, x + 20, x + 20, x + 40,
                                                                                        outline(YELLOW))
             for x in range(14, 190, 40)]
    body += [circle(200, 24, 10, SILVER, line=3), shine(20, 14, 60, 5)]
    return svg(220, 48, body)


def crane_hook():
    """The cable and red hook hanging from the arm's far end; it hangs from its top."""
    return svg(50, 120, ['<path d="M25,0 V70" stroke="%s" stroke-width="4"/>' % STEEL,
                         rect(12, 66, 26, 16, SILVER, rx=5),
                         '<path d="M25,82 V96 C25,116 6,116 6,100" fill="none" stroke="%s" stroke-width="8" '
                         'stroke-linecap="round"/>' % "#EF4444"])


def main():
    wall("bg_1", CYAN)
    wall("bg_2", LIME)
    wall("bg_3", PINK)
    pillar()
    porthole("window_day", False)
    porthole("window_night", True)
    iris_door("iris_door", False)
    iris_door("iris_door_open", True)
    lever("lever_day", False)
    lever("lever_night", True)
    counter()
    table()
    stool()
    pod("pod")
    pod_lid()
    bin_body()
    bin_lid()
    monitor("monitor", None)
    screen("screen_code", "code")
    screen("screen_map", "map")
    screen("screen_cat", "cat")
    eyes()
    lamp()
    lamp_glow()
    neon_sign("neon_play", True)
    neon_sign("neon_play_off", False)
    arcade()
    bean_bag()
    robot_chef()
    space_cup()
    suit_rack()
    teleporter()
    printer()
    sheet("paper_blank", [])
    for name, doodle in DOODLES.items():
        sheet(name, doodle)
    write("cart", cart(), pivot=[0.5, 0.0])
    write("cart_wheel", cart_wheel())
    write("cart_rail", cart_rail())
    write("robot_clock", robot_clock())
    write("crane_mount", crane_mount())
    write("crane_arm", crane_arm(), pivot=[0.91, 0.5])
    write("crane_hook", crane_hook(), pivot=[0.5, 1.0])
    write("holo_table", holo_table(), pivot=[0.5, 0.0])
    for kind in ("earth", "moon", "ringed"):
        write("holo_" + kind, holo("holo_" + kind, kind))
    hull("bleed_top", 1920, 360, "bottom")
    hull("bleed_bottom", 1920, 360, "top")
    hull("bleed_side", 300, 1800, None)


if __name__ == "__main__":
    main()
