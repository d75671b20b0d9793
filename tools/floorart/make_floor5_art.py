"""Draws the Sweet Cafe floor's walls, windows and room pieces (content/resources/Floor5)."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "characterart"))
from svgkit import outline, lighter, darker, el, flat, highlight, group  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "resources", "Floor5")
PROP = 4  # outline width of props, px

PINK, ROSE, BUTTER, BLUE, LILAC = "#FFD1DC", "#FF8FAB", "#FFF3B0", "#BDE0FE", "#CDB4DB"
WHITE, LEAF, WOOD = "#FFFFFF", "#9ED9A0", "#F3D9B1"

# Rooms left to right (world x) and the wall, floor and motif of each.
ROOMS = [
    (0.0, 8.0, "garden"), (8.0, 26.0, "cafe"), (26.0, 43.0, "play"),
    (43.0, 54.0, "nap"), (54.0, 67.2, "spa")]
WALL = {"garden": "#DDF0FF", "cafe": PINK, "play": BUTTER, "nap": LILAC, "spa": BLUE, "out": "#F7B2C4"}


def p(tag, fill, **a):
    """A filled prop shape with its own-hue outline."""
    return el(tag, **a, fill=fill, stroke=outline(fill), stroke_width=PROP, stroke_linejoin="round",
              stroke_linecap="round")


def save(name, w, h, body, pivot=None):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (w, h, w, h))
        f.write(body if isinstance(body, str) else "\n".join(body))
        f.write("\n</svg>\n")
    if pivot:
        with open(os.path.join(OUT, name + ".sprite.json"), "w") as f:
            f.write('{"pivot": [%g, %g]}\n' % tuple(pivot))


def heart(cx, cy, s):
    return ("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z" % (
        cx, cy + s * 0.9, cx - s * 1.4, cy - s * 0.1, cx - s * 0.6, cy - s * 1.2, cx, cy - s * 0.45,
        cx + s * 0.6, cy - s * 1.2, cx + s * 1.4, cy - s * 0.1, cx, cy + s * 0.9))


def room_at(x):
    for x0, x1, kind in ROOMS:
        if x0 <= x < x1:
            return kind
    return "out"


def wall_band(kind, x0, x1):
    """Back wall (y 40..800 px), floor band (800..1020) and front edge for one room stretch."""
    w = x1 - x0
    out = [flat("rect", WALL[kind], x=x0, y=40, width=w, height=760)]
    step = 90
    for i in range(int(x0 // step) - 1, int(x1 // step) + 2):
        for j in range(9):
            cx, cy = i * step + (45 if j % 2 else 0), 80 + j * 82
            if not (x0 + 14 < cx < x1 - 14) or cy > 760:
                continue
            if kind == "cafe":
                colour = [ROSE, BUTTER, BLUE, LILAC][(i + j) % 4]
                out.append(el("rect", x=cx - 12, y=cy - 4, width=24, height=8, rx=4, fill=colour,
                              opacity=0.8, transform="rotate(%d %d %d)" % ((i * 37 + j * 53) % 180, cx, cy)))
            elif kind == "play":
                if j % 2 == 0:
                    out.append(flat("circle", BLUE, cx=cx, cy=cy, r=9, opacity=0.7))
            elif kind == "nap":
                out.append(flat("path", lighter(LILAC, 0.55), d=star(cx, cy, 12, 5)))
            elif kind == "spa":
                out.append(el("circle", cx=cx, cy=cy, r=8 + (i * j) % 9, fill="none",
                              stroke=WHITE, stroke_width=4, opacity=0.8))
            elif kind == "out":
                out.append(flat("path", lighter(ROSE, 0.3), d=heart(cx, cy, 10)))
    if kind == "garden":
        out.append(flat("rect", "#BDE6A8", x=x0, y=560, width=w, height=240))
        for i in range(int(x0 // 60), int(x1 // 60) + 1):
            cx = i * 60 + 30
            if x0 < cx < x1:
                out.append(p("rect", WHITE, x=cx - 16, y=520, width=32, height=270, rx=12))
        out.append(p("rect", WHITE, x=x0, y=600, width=w, height=22, rx=8))
    # floor band
    if kind == "cafe":
        for i in range(int(x0 // 110), int(x1 // 110) + 1):
            for j in range(2):
                colour = WHITE if (i + j) % 2 else lighter(ROSE, 0.45)
                tx = max(x0, i * 110)
                tw = min(x1, i * 110 + 110) - tx
                if tw > 0:
                    out.append(flat("rect", colour, x=tx, y=800 + j * 110, width=tw, height=110))
    elif kind == "garden":
        out.append(flat("rect", "#A8DC8E", x=x0, y=800, width=w, height=220))
        for i in range(int(x0 // 70), int(x1 // 70) + 1):
            cx = i * 70 + 35
            if x0 < cx < x1:
                out.append(flat("path", "#8CCB74", d="M%d,%d q6,-22 12,0 z" % (cx, 900 + (i % 3) * 30)))
    else:
        floor = {"play": "#F6E3B4", "nap": "#EAD7F0", "spa": "#E3F2FF", "out": WOOD}[kind]
        out.append(flat("rect", floor, x=x0, y=800, width=w, height=220))
        for j in range(1, 4):
            out.append(flat("rect", darker(floor, 0.08), x=x0, y=800 + j * 55, width=w, height=4))
    out.append(flat("rect", darker(WALL[kind], 0.12), x=x0, y=792, width=w, height=12))
    out.append(flat("rect", outline(WOOD), x=x0, y=1020, width=w, height=60))
    return out


def star(cx, cy, r, n):
    pts = []
    for k in range(2 * n):
        rr = r if k % 2 == 0 else r * 0.45
        a = -math.pi / 2 + k * math.pi / n
        pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def pillar(px_x):
    return [p("rect", WHITE, x=px_x - 22, y=40, width=44, height=770, rx=10),
            flat("rect", ROSE, x=px_x - 22, y=120, width=44, height=14),
            flat("rect", ROSE, x=px_x - 22, y=700, width=44, height=14)]


def walls():
    """Five screens of wall starting at world x -13.2, each 19.2 wide, room by room."""
    for n in range(5):
        left = -13.2 + 19.2 * n
        body = []
        cuts = sorted({left, left + 19.2} | {x for r in ROOMS for x in r[:2] if left < x < left + 19.2})
        for a, b in zip(cuts, cuts[1:]):
            body += wall_band(room_at((a + b) / 2), (a - left) * 100, (b - left) * 100)
        body.append(p("rect", ROSE, x=-10, y=0, width=1940, height=44, rx=8))
        for x in sorted({r[0] for r in ROOMS} | {67.2}):
            if left - 0.3 < x < left + 19.5:
                body += pillar((x - left) * 100)
        save("bg_%d" % (n + 1), 1920, 1080, body)


def windows():
    frame = [p("path", WHITE, d="M20,330 L20,140 A130,130 0 0 1 280,140 L280,330 Z")]
    inside = "M40,312 L40,146 A110,110 0 0 1 260,146 L260,312 Z"
    day = frame + [flat("path", "#CDEBFF", d=inside),
                   flat("ellipse", WHITE, cx=110, cy=170, rx=50, ry=22),
                   flat("ellipse", PINK, cx=200, cy=230, rx=44, ry=18),
                   flat("ellipse", BUTTER, cx=120, cy=270, rx=36, ry=14)]
    night = frame + [flat("path", "#4B4A86", d=inside),
                     flat("path", BUTTER, d=star(90, 170, 14, 5)),
                     flat("path", BUTTER, d=star(200, 140, 10, 5)),
                     flat("path", BUTTER, d=star(220, 260, 12, 5)),
                     flat("circle", "#FFF6C8", cx=130, cy=250, r=26)]
    bars = [p("rect", WHITE, x=142, y=30, width=16, height=290, rx=6),
            p("rect", WHITE, x=30, y=200, width=240, height=14, rx=6),
            p("rect", ROSE, x=10, y=320, width=280, height=22, rx=10)]
    save("window_day", 300, 350, day + bars + [highlight(90, 120, 30, 12, -30)])
    save("window_night", 300, 350, night + bars)
    save("sun", 160, 160, [p("circle", "#FFE27A", cx=80, cy=80, r=52)] +
         [p("circle", "#FFE27A", cx=80 + 68 * math.cos(a), cy=80 + 68 * math.sin(a), r=8)
          for a in [k * math.pi / 4 for k in range(8)]] + [highlight(62, 62, 16, 10, -30)])
    save("moon", 160, 160, [p("path", "#FFF3B0", d="M100,20 A62,62 0 1 0 140,110 A50,50 0 1 1 100,20 Z")])
    save("night_stars", 600, 300, [flat("path", BUTTER, d=star(60 + 97 * k % 540, 40 + 71 * k % 220, 10, 5))
                                   for k in range(10)])
    save("day_clouds", 600, 300, [p("ellipse", WHITE, cx=140, cy=100, rx=90, ry=38),
                                  p("ellipse", PINK, cx=420, cy=190, rx=110, ry=40)])


def props():
    # picket gate to the lift, closed and swung open
    gate = [p("rect", WHITE, x=10 + k * 40, y=40 - (k % 2) * 20, width=30, height=270, rx=12) for k in range(4)]
    gate += [p("rect", ROSE, x=4, y=110, width=162, height=18, rx=8), p("rect", ROSE, x=4, y=240, width=162, height=18, rx=8),
             flat("path", ROSE, d=heart(85, 70, 16))]
    save("gate", 170, 320, gate)
    save("gate_open", 170, 320, [p("rect", lighter(BLUE, 0.3), x=10, y=30, width=150, height=285, rx=16),
                                 group(gate, "translate(0 0) scale(0.35 1)")])
    # burger counter 4.6 x 1.3
    save("counter", 460, 130, [p("rect", PINK, x=4, y=20, width=452, height=106, rx=14),
                               p("rect", ROSE, x=0, y=4, width=460, height=24, rx=10)] +
         [flat("path", WHITE, d=heart(60 + k * 85, 80, 12)) for k in range(5)] + [highlight(80, 14, 50, 5)])
    # glass cake case, closed and open (1.6 x 2.4)
    case = [p("rect", ROSE, x=6, y=200, width=148, height=36, rx=10),
            p("rect", WHITE, x=10, y=60, width=140, height=10, rx=4),
            p("rect", WHITE, x=10, y=130, width=140, height=10, rx=4),
            p("path", PINK, d="M10,40 Q80,-10 150,40 L150,56 L10,56 Z")]
    save("cake_case", 160, 240, [p("rect", "#EAF6FF", x=8, y=30, width=144, height=176, rx=12)] + case +
         [el("rect", x=16, y=40, width=128, height=160, rx=10, fill=WHITE, opacity=0.45)])
    save("cake_case_open", 160, 240, [p("rect", "#EAF6FF", x=8, y=30, width=144, height=176, rx=12)] + case)
    # round cafe table 1.6 x 1.1, heart-back chair 0.9 x 1.4
    save("table", 160, 110, [p("rect", WOOD, x=70, y=30, width=20, height=76, rx=8),
                             p("ellipse", BUTTER, cx=80, cy=104, rx=40, ry=6),
                             p("ellipse", PINK, cx=80, cy=24, rx=76, ry=18), highlight(50, 18, 26, 5)])
    save("chair", 90, 140, [p("path", ROSE, d=heart(45, 40, 26)),
                            p("rect", PINK, x=10, y=70, width=70, height=18, rx=8),
                            p("rect", WOOD, x=14, y=86, width=10, height=50, rx=4),
                            p("rect", WOOD, x=66, y=86, width=10, height=50, rx=4)])
    save("till", 110, 90, [p("rect", ROSE, x=6, y=30, width=98, height=56, rx=12),
                           p("rect", WHITE, x=20, y=6, width=70, height=30, rx=8),
                           flat("circle", BUTTER, cx=55, cy=60, r=12)])
    # playroom toy box and plush basket, 1.4 x 0.9
    save("toy_box", 140, 90, [p("rect", BLUE, x=4, y=14, width=132, height=72, rx=12),
                              p("rect", lighter(BLUE, 0.4), x=0, y=4, width=140, height=18, rx=8),
                              flat("path", BUTTER, d=star(70, 54, 18, 5))])
    save("plush_basket", 140, 80, [p("path", BUTTER, d="M6,10 L134,10 L120,76 L20,76 Z"),
                                   flat("rect", darker(BUTTER, 0.1), x=14, y=34, width=112, height=6),
                                   flat("rect", darker(BUTTER, 0.1), x=18, y=54, width=104, height=6)])
    # nap room rail with hangers, night light
    save("rail", 260, 40, [p("rect", WOOD, x=6, y=10, width=248, height=14, rx=7),
                           p("circle", ROSE, cx=10, cy=17, r=9), p("circle", ROSE, cx=250, cy=17, r=9)])
    save("night_light", 80, 110, [p("ellipse", BUTTER, cx=40, cy=50, rx=34, ry=40),
                                  p("rect", LILAC, x=16, y=86, width=48, height=20, rx=8),
                                  flat("circle", outline(BUTTER), cx=30, cy=44, r=4),
                                  flat("circle", outline(BUTTER), cx=50, cy=44, r=4)])
    save("night_glow", 300, 300, ['<defs><radialGradient id="g"><stop offset="0" stop-color="#FFF3B0" stop-opacity="0.8"/>'
                                  '<stop offset="1" stop-color="#FFF3B0" stop-opacity="0"/></radialGradient></defs>',
                                  el("circle", cx=150, cy=150, r=150, fill="url(#g)")])
    # spa bubble bath 3.0 x 1.3
    save("bubble_bath", 300, 130, [p("rect", WHITE, x=6, y=30, width=288, height=90, rx=40),
                                   p("rect", BLUE, x=0, y=24, width=300, height=20, rx=10),
                                   p("rect", ROSE, x=40, y=112, width=24, height=16, rx=6),
                                   p("rect", ROSE, x=236, y=112, width=24, height=16, rx=6),
                                   highlight(70, 60, 40, 8)])
    save("bath_foam", 280, 60, [p("circle", WHITE, cx=30 + k * 36, cy=34 - (k % 2) * 10, r=22) for k in range(7)])
    save("vanity", 180, 140, [p("path", PINK, d=heart(90, 40, 34)),
                              el("path", d=heart(90, 40, 26), fill=lighter(BLUE, 0.5)),
                              p("rect", ROSE, x=10, y=86, width=160, height=22, rx=8),
                              p("rect", WOOD, x=24, y=104, width=12, height=34, rx=4),
                              p("rect", WOOD, x=144, y=104, width=12, height=34, rx=4)])


def nap_props():
    """The nap room's wall cupboard behind pink sliding barn doors, and its garland of stars."""
    # the nook inside the cupboard: a shelf with a sleeping moon and stars, 2.4 x 1.6
    save("nap_nook", 240, 160, [p("rect", darker(LILAC, 0.25), x=6, y=6, width=228, height=148, rx=14),
                                p("rect", WOOD, x=14, y=110, width=212, height=12, rx=5),
                                p("path", BUTTER, d="M90,40 A34,34 0 1,0 130,100 A26,26 0 1,1 90,40 Z"),
                                flat("path", WHITE, d=star_d(170, 60, 14, 6)), flat("path", WHITE, d=star_d(196, 90, 9, 4)),
                                flat("path", WHITE, d=star_d(44, 70, 11, 5))])
    # one barn door, 1.2 x 1.6: planks with a white cross brace and a heart handle
    door = [p("rect", ROSE, x=4, y=4, width=112, height=152, rx=8)]
    door += [el("path", d="M%d,8 V152" % x, stroke=outline(ROSE), stroke_width=3) for x in (32, 60, 88)]
    door += [p("path", WHITE, d="M10,18 L110,138 L110,150 L100,150 L10,30 Z"),
             p("rect", WHITE, x=8, y=10, width=104, height=12, rx=4), p("rect", WHITE, x=8, y=138, width=104, height=12, rx=4),
             flat("path", PINK, d=heart(96, 80, 8)), highlight(24, 30, 8, 20)]
    save("barn_door", 120, 160, door)
    save("barn_rail", 260, 20, [p("rect", WOOD, x=4, y=4, width=252, height=12, rx=6)])
    # the garland: a string, and a star that is dim or lit
    save("garland_string", 820, 60, [el("path", d="M10,10 Q410,90 810,10", fill="none", stroke=WOOD, stroke_width=4)])
    save("garland_star_off", 50, 50, [p("path", "#E6DDF0", d=star_d(25, 27, 20, 9))])
    save("garland_star_on", 90, 90, [el("circle", cx=45, cy=47, r=40, fill=BUTTER, opacity=0.45),
                                     p("path", BUTTER, d=star_d(45, 47, 20, 9))])


def garden_props():
    """The garden's flower bed: a planter box and three flowers whose heads pop open."""
    save("flower_bed", 200, 60, [p("rect", WOOD, x=4, y=10, width=192, height=46, rx=10),
                                 p("rect", darker(WOOD, 0.15), x=0, y=4, width=200, height=14, rx=6),
                                 highlight(40, 30, 20, 4)])
    save("flower_stem", 20, 80, [el("path", d="M10,80 V6", stroke="#5FAE63", stroke_width=6, stroke_linecap="round"),
                                 p("ellipse", LEAF, cx=10, cy=50, rx=9, ry=5)], pivot=(0.5, 0.0))
    for name, petal in (("flower_pink", ROSE), ("flower_lilac", LILAC), ("flower_butter", "#FFD166")):
        petals = [p("ellipse", petal, cx=30 + 16 * math.cos(a), cy=30 + 16 * math.sin(a), rx=11, ry=11)
                  for a in (k * math.pi * 2 / 6 for k in range(6))]
        save(name, 60, 60, petals + [p("circle", BUTTER if petal != "#FFD166" else ROSE, cx=30, cy=30, r=10)])


def star_d(cx, cy, ro, ri, n=5):
    pts = []
    for k in range(2 * n):
        r = ro if k % 2 == 0 else ri
        a = -math.pi / 2 + k * math.pi / n
        pts.append("%.1f,%.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def blender_props():
    """The café's blender: a pink base and a glass jar whose fruit pieces whirl while it blends."""
    save("blender_base", 80, 50, [p("rect", ROSE, x=6, y=6, width=68, height=40, rx=12),
                                  p("circle", BUTTER, cx=26, cy=26, r=7), p("circle", WHITE, cx=54, cy=26, r=7)],
         pivot=(0.5, 0.0))
    save("blender_jar", 80, 110, [el("path", d="M14,10 L66,10 L60,104 L20,104 Z", fill="#EAF6FF", opacity=0.6,
                                     stroke=outline(BLUE), stroke_width=PROP, stroke_linejoin="round"),
                                  p("rect", ROSE, x=8, y=2, width=64, height=14, rx=6), highlight(26, 40, 4, 20)],
         pivot=(0.5, 0.0))
    save("blender_fruit", 50, 50, [p("circle", "#FF6B6B", cx=16, cy=18, r=9), p("circle", "#FFD166", cx=34, cy=16, r=8),
                                   p("circle", LEAF, cx=26, cy=34, r=9)])


def bleeds():
    """Brick above the ceiling and below the floor's front edge, for screens taller than 16:9."""
    brick = WALL["out"]
    rows = []
    for j in range(6):
        for i in range(17):
            x = i * 120 - (60 if j % 2 else 0)
            rows.append(el("rect", x=x + 3, y=j * 60 + 3, width=114, height=54, rx=10,
                           fill=lighter(brick, 0.15 * ((i + j) % 2)), stroke=outline(brick), stroke_width=PROP))
    save("bleed_top", 1920, 360, [flat("rect", brick, x=0, y=0, width=1920, height=360)] + rows)
    save("bleed_bottom", 1920, 360, [flat("rect", brick, x=0, y=0, width=1920, height=360)] + rows +
         [flat("rect", outline(WOOD), x=0, y=0, width=1920, height=24)])


if __name__ == "__main__":
    bleeds()
    walls()
    windows()
    props()
    nap_props()
    garden_props()
    blender_props()
