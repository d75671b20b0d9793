#!/usr/bin/env python3
"""Draws the Seaside Aquarium's pictures into content/resources/Floor3 (walls, windows, props)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgart import circle, ellipse, flat_rect, line, outline, path, rect, shine, svg  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "resources", "Floor3")
DEEP, SKY, FOAM, CORAL, SAND = "#2E86C1", "#5DADE2", "#A3E4D7", "#FF7F6E", "#F9E79F"
WOOD, ROPE, BRASS, WHITE = "#D8A86B", "#E6C78F", "#E8B84A", "#FFFFFF"

# Rooms (x0, x1) and the wall openings the sky and sea show through.
ROOMS = {"Beach": (0, 13), "Sushi": (13, 28), "Aquarium": (28, 44), "Pool": (44, 56), "Cabin": (56, 67.2)}
PORTHOLES = [(16.8, 3.0), (24.2, 3.0), (41.6, 3.0), (62.4, 3.0)]  # centre, radius 0.75
WIDE = [(50.0, 3.0)]  # centre x, width; y 0.9 .. 4.2 with a round top
BEACH_OPEN = (0.4, 12.6, -1.7, 4.5)


def write(name, text, sidecar=None):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)
    if sidecar:
        with open(os.path.join(OUT, name + ".sprite.json"), "w") as f:
            f.write(sidecar + "\n")


def X(x, left):
    return (x - left) * 100


def Y(y):
    return (5.4 - y) * 100


def holes(left):
    """Sub-paths (even-odd) cut out of the back wall."""
    d = []
    for cx, cy in PORTHOLES:
        px, py, r = X(cx, left), Y(cy), 75
        d.append(f"M{px - r:.1f},{py:.1f} a{r},{r} 0 1,0 {2 * r},0 a{r},{r} 0 1,0 {-2 * r},0 Z")
    for cx, w in WIDE:
        x0, x1, yb, r = X(cx - w / 2, left), X(cx + w / 2, left), Y(0.9), w * 50
        d.append(f"M{x0:.1f},{yb:.1f} L{x0:.1f},{Y(4.2) + r:.1f} A{r},{r} 0 0,1 {x1:.1f},{Y(4.2) + r:.1f} "
                 f"L{x1:.1f},{yb:.1f} Z")
    x0, x1, y0, y1 = BEACH_OPEN
    d.append(f"M{X(x0, left):.1f},{Y(y0):.1f} L{X(x0, left):.1f},{Y(y1) + 40:.1f} "
             f"Q{X(x0, left):.1f},{Y(y1):.1f} {X(x0, left) + 40:.1f},{Y(y1):.1f} L{X(x1, left) - 40:.1f},{Y(y1):.1f} "
             f"Q{X(x1, left):.1f},{Y(y1):.1f} {X(x1, left):.1f},{Y(y1) + 40:.1f} L{X(x1, left):.1f},{Y(y0):.1f} Z")
    return " ".join(d)


def wall_fills(left):
    """Each room's wall colour and pattern, in floor coordinates so they run on across tiles."""
    body = []
    fills = {"Beach": "#FDF3D0", "Sushi": "#F3DDB3", "Aquarium": "#3A8FC7", "Pool": FOAM, "Cabin": "#E2B989"}
    for room, (x0, x1) in ROOMS.items():
        body.append(flat_rect(X(x0, left), Y(5.0), (x1 - x0) * 100, 760, fills[room]))
    # sushi bar: plank lines; cabin: wide planks; pool: tiles; aquarium: bubbles
    for i in range(13 * 5, 28 * 5):
        x = i / 5
        body.append(line(X(x, left), Y(5.0), X(x, left), Y(-0.6), "#E7CB97", 3))
    for i in range(56 * 2, int(67.2 * 2) + 1):
        x = i / 2
        body.append(line(X(x, left), Y(5.0), X(x, left), Y(-0.6), "#C99A63", 4))
    for i in range(44 * 2, 56 * 2):
        body.append(line(X(i / 2, left), Y(5.0), X(i / 2, left), Y(-2.6), "#FFFFFF", 3))
    for j in range(0, 16):
        y = 5.0 - j * 0.5
        body.append(line(X(44, left), Y(y), X(56, left), Y(y), "#FFFFFF", 3))
    for i in range(40):
        bx = 28.4 + (i * 7.3) % 15.2
        by = -0.4 + (i * 3.1) % 5.2
        body.append(f'<circle cx="{X(bx, left):.1f}" cy="{Y(by):.1f}" r="{6 + i % 4 * 3}" fill="none" '
                    f'stroke="#8CC6EA" stroke-width="3" opacity="0.7"/>')
    # dado (wainscot) band
    for room, (x0, x1) in ROOMS.items():
        if room == "Pool":
            continue
        dado = {"Beach": SAND, "Sushi": WOOD, "Aquarium": DEEP, "Cabin": "#B97D45"}[room]
        body.append(flat_rect(X(x0, left), Y(-0.6), (x1 - x0) * 100, 200, dado))
        body.append(line(X(x0, left), Y(-0.6), X(x1, left), Y(-0.6), outline(dado), 6))
    return body


def tile(k):
    left = 19.2 * (k - 1)
    body = []
    body.append(f'<clipPath id="wall"><path d="M-10,-10 L1930,-10 L1930,1090 L-10,1090 Z {holes(left)}" '
                f'clip-rule="evenodd"/></clipPath>')
    body.append('<g clip-path="url(#wall)">')
    body += wall_fills(left)
    body.append("</g>")
    # beach: a low dune and a rope fence inside the opening, an awning on the ceiling beam
    x0, x1 = BEACH_OPEN[0], BEACH_OPEN[1]
    body.append(path(f"M{X(x0, left)},{Y(-2.6)} L{X(x0, left)},{Y(-1.9)} Q{X(4, left)},{Y(-1.1)} {X(7, left)},{Y(-1.7)} "
                     f"Q{X(10, left)},{Y(-2.2)} {X(x1, left)},{Y(-1.6)} L{X(x1, left)},{Y(-2.6)} Z", SAND, 4))
    for i in range(7):
        px = x0 + 0.6 + i * 1.95
        body.append(rect(X(px, left) - 8, Y(-0.9), 16, 110, WOOD, 6))
    body.append(path(f"M{X(x0, left)},{Y(-1.2)} " + " ".join(
        f"Q{X(x0 + 0.6 + i * 1.95 + 0.97, left)},{Y(-1.45)} {X(x0 + 0.6 + (i + 1) * 1.95, left)},{Y(-1.2)}"
        for i in range(-1, 6)), "none", 6, 'stroke="#C9A061"'))
    # ceiling beam, striped awning over the beach
    body.append(flat_rect(X(0, left), 0, 6720, 40, "#B98552"))
    for i in range(0, 14):
        c = CORAL if i % 2 == 0 else WHITE
        body.append(path(f"M{X(i, left)},{Y(5.4)} L{X(i + 1, left)},{Y(5.4)} L{X(i + 1, left)},{Y(4.75)} "
                         f"Q{X(i + 0.5, left)},{Y(4.55)} {X(i, left)},{Y(4.75)} Z", c, 4))
    # floor band: sand, planks, dark blue tiles, pool tiles, deck
    floors = {"Beach": SAND, "Sushi": "#D9A774", "Aquarium": "#2A6F9E", "Pool": "#CFEFF0", "Cabin": "#C08A56"}
    for room, (a, b) in ROOMS.items():
        body.append(flat_rect(X(a, left), Y(-2.6), (b - a) * 100, 220, floors[room]))
        for j in range(1, 4):
            body.append(line(X(a, left), Y(-2.6 - j * 0.55), X(b, left), Y(-2.6 - j * 0.55), outline(floors[room]), 2))
        body.append(line(X(a, left), Y(-2.6), X(b, left), Y(-2.6), outline(floors[room]), 5))
    for i in range(30):
        sx = 0.5 + (i * 4.7) % 12.2
        sy = -2.9 - (i * 0.37) % 1.7
        body.append(f'<circle cx="{X(sx, left):.1f}" cy="{Y(sy):.1f}" r="4" fill="#E3C86A"/>')
    # cut edge of the storey
    body.append(flat_rect(0, Y(-4.8), 1920, 60, "#1F5F8B"))
    for cx in range(0, 68 * 2):
        body.append(f'<path d="M{X(cx / 2, left):.1f},{Y(-5.1):.1f} q25,-14 50,0" fill="none" stroke="#5DADE2" '
                    'stroke-width="4" stroke-linecap="round"/>')
    # pillars between rooms: rope-wrapped posts
    for px in (13, 28, 44, 56):
        body.append(rect(X(px, left) - 22, Y(5.0), 44, 760, WOOD, 10))
        for j in range(12):
            yy = 4.6 - j * 0.6
            body.append(line(X(px, left) - 20, Y(yy), X(px, left) + 20, Y(yy - 0.18), "#B9884D", 5))
    # the aquarium's big tank painted into the wall: water, sand, weed, bubbles
    t0, t1 = 29.2, 37.8
    body.append(rect(X(t0, left), Y(4.4), (t1 - t0) * 100, 600, "#7FD0EE", 40, 8))
    body.append(path(f"M{X(t0, left) + 6},{Y(-1.0)} Q{X(31, left)},{Y(-0.6)} {X(33.5, left)},{Y(-0.95)} "
                     f"Q{X(36, left)},{Y(-1.3)} {X(t1, left) - 6},{Y(-0.8)} L{X(t1, left) - 6},{Y(-1.5)} "
                     f"L{X(t0, left) + 6},{Y(-1.5)} Z", SAND, 4))
    for i, wx in enumerate((29.9, 31.3, 34.6, 36.9)):
        h = 1.8 + (i % 2) * 0.9
        body.append(path(f"M{X(wx, left)},{Y(-1.0)} q-30,{-h * 30} 0,{-h * 50} q30,{-h * 25} 0,{-h * 50}",
                         "none", 12, 'stroke="#3FA66B"'))
    for i in range(14):
        bx = t0 + 0.5 + (i * 2.3) % 7.6
        by = 0.0 + (i * 1.7) % 4.0
        body.append(f'<circle cx="{X(bx, left):.1f}" cy="{Y(by):.1f}" r="{8 + i % 3 * 4}" fill="#FFFFFF" '
                    'opacity="0.55"/>')
    body.append(shine(X(t0 + 1.6, left), Y(3.7), 110, 30, 0.45))
    return svg(1920, 1080, body)


def bleed():
    write("bleed_top", svg(1920, 360, [flat_rect(0, 0, 1920, 360, "#1F5F8B")]))
    write("bleed_bottom", svg(1920, 360, [flat_rect(0, 0, 1920, 360, "#1F5F8B")]))
    write("bleed_side", svg(600, 1080, [flat_rect(0, 0, 600, 1080, "#1F5F8B"),
                                        flat_rect(560, 0, 40, 1080, "#2E86C1")]))


def sea_strip(night=False):
    """What the windows look out on: the sea under the sky, with waves (19.2 x 6.0, centred y 0.9)."""
    sea, rim = ("#1D3F73", "#6F8FC4") if night else ("#3C9AD6", "#A9DCF5")
    b = [flat_rect(0, 330, 1920, 270, sea), flat_rect(0, 330, 1920, 14, rim)]
    for row, y in enumerate((380, 440, 505, 570)):
        for i in range(0, 1920, 120):
            x = i + (row % 2) * 60
            b.append(f'<path d="M{x},{y} q30,-16 60,0" fill="none" stroke="#E6F6FF" stroke-width="5" '
                     'stroke-linecap="round" opacity="0.8"/>')
    b.append(path("M1480,330 l40,-40 l30,40 Z", WHITE, 4))  # a far sail
    b.append(path("M300,330 q120,-90 260,0 Z", "#3E6B5A" if night else "#7CC38F", 4))  # an island
    if night:
        b.append(ellipse(960, 460, 40, 120, "#F6E7A8", 0, 'opacity="0.25"'))  # the moon's path on the water
    return svg(1920, 600, b)


def windows():
    for kind, glass in (("day", None), ("night", "#1B2A57")):
        b = []
        if glass:
            b.append(circle(95, 95, 75, glass, 0, 'opacity="0.35"'))
        b.append(f'<circle cx="95" cy="95" r="82" fill="none" stroke="{BRASS}" stroke-width="18"/>')
        b.append(f'<circle cx="95" cy="95" r="92" fill="none" stroke="{outline(BRASS)}" stroke-width="4"/>')
        b.append(f'<circle cx="95" cy="95" r="72" fill="none" stroke="{outline(BRASS)}" stroke-width="4"/>')
        for a in range(0, 360, 45):
            b.append(circle(95 + 82 * math.cos(math.radians(a)), 95 + 82 * math.sin(math.radians(a)), 5, "#FFF4C9", 2))
        b.append(shine(60, 55, 26, 12, 0.5 if kind == "day" else 0.25))
        write(f"window_port_{kind}", svg(190, 190, b))
        # the pool's wide arched window, 3.0 wide, y 0.9 .. 4.2
        w, h = 330, 360
        b = []
        frame = f"M15,{h - 15} L15,165 A150,150 0 0,1 315,165 L315,{h - 15} Z"
        if glass:
            b.append(path(frame, glass, 0, 'opacity="0.35"'))
        b.append(path(frame, "none", 14, f'stroke="{WHITE}"'))
        b.append(path(frame, "none", 4, f'stroke="{outline(WHITE)}"'))
        b.append(line(165, 22, 165, h - 15, WHITE, 10))
        b.append(line(15, 200, 315, 200, WHITE, 10))
        b.append(rect(0, h - 24, w, 24, WHITE, 8))
        b.append(shine(90, 110, 30, 14, 0.5 if kind == "day" else 0.2))
        write(f"window_wide_{kind}", svg(w, h, b))


def props():
    # striped hut door, 1.5 x 3.1, and its open state
    b = [rect(4, 4, 142, 302, "#FFFFFF", 40)]
    for i in range(0, 7):
        b.append(flat_rect(10, 20 + i * 42, 130, 21, SKY, 0))
    b += [rect(4, 4, 142, 302, "none", 40, 6, f'stroke="{outline(SKY)}"'), circle(120, 170, 9, BRASS),
          shine(40, 40, 18, 10)]
    write("hut_door", svg(150, 310, b))
    write("hut_door_open", svg(150, 310, [rect(4, 4, 142, 302, "#1E4E73", 40), rect(4, 4, 30, 302, "#FFFFFF", 12),
                                          circle(90, 250, 16, "#F9E79F", 3)]))
    # deck chair 1.3 x 1.1 (seat 0.2 below its top around y 0.45 above the bottom)
    b = [line(20, 105, 95, 20, WOOD, 9), line(115, 105, 40, 30, WOOD, 9),
         path("M30,30 L100,26 L116,70 L22,76 Z", CORAL, 4)]
    for i in range(3):
        b.append(flat_rect(38 + i * 24, 30, 10, 42, WHITE, 3))
    b.append(shine(55, 40, 14, 6))
    write("deck_chair", svg(130, 110, b))
    # side tray and bun basket (plain containers)
    write("side_tray", svg(140, 80, [line(20, 78, 30, 20, "#8A8A8A", 7), line(120, 78, 110, 20, "#8A8A8A", 7),
                                     rect(4, 8, 132, 22, "#C9D6DF", 8), shine(40, 14, 20, 4)]))
    b = [path("M8,20 L112,20 L100,66 L20,66 Z", "#E0B46E", 4)]
    for i in range(5):
        b.append(line(20 + i * 20, 24, 26 + i * 18, 62, outline("#E0B46E"), 3))
    b.append(shine(35, 30, 14, 5))
    write("bun_basket", svg(120, 70, b))
    # campfire: logs in a stone ring, the flame shown while it burns
    b = [ellipse(80, 58, 70, 18, "#B8B8B8"), line(30, 48, 130, 30, "#8B5A2B", 14), line(30, 30, 130, 48, "#9C6B3A", 14)]
    write("campfire", svg(160, 80, b))
    b = [path("M60,120 Q10,80 40,30 Q50,60 62,50 Q58,18 80,0 Q90,40 100,30 Q120,70 80,120 Z", "#FF9A3C", 4),
         path("M62,116 Q40,90 56,66 Q64,80 72,70 Q74,54 86,46 Q98,80 80,116 Z", "#FFD85A", 3)]
    write("campfire_flame", svg(140, 124, b))
    # sushi counter 3.2 x 1.1 (top 0.95 above the bottom)
    b = [rect(6, 10, 308, 24, "#B0773C", 8), rect(20, 32, 280, 74, WOOD, 10)]
    for i in range(1, 7):
        b.append(line(20 + i * 40, 36, 20 + i * 40, 102, outline(WOOD), 3))
    b += [rect(40, 0, 240, 14, "#6E6E6E", 6), shine(70, 18, 40, 5)]
    write("sushi_counter", svg(320, 110, b))
    # bamboo stool 0.7 x 0.9
    b = [rect(6, 4, 58, 16, "#C7D37A", 8), line(16, 20, 12, 88, "#A9B85A", 7), line(54, 20, 58, 88, "#A9B85A", 7),
         line(14, 60, 56, 60, "#A9B85A", 5), shine(22, 9, 10, 3)]
    write("stool", svg(70, 90, b))
    # barnacled chest, closed and open
    b = [rect(6, 40, 148, 70, "#A0683A", 12), rect(6, 8, 148, 40, "#B77A45", 18), rect(70, 40, 20, 24, BRASS, 5)]
    for cx, cy in ((24, 92), (38, 98), (130, 90), (120, 24)):
        b.append(circle(cx, cy, 7, "#E9E2D0", 3))
    b.append(shine(40, 20, 22, 6))
    write("chest", svg(160, 115, b))
    b = [path("M10,48 L20,4 L150,4 L150,48 Z", "#B77A45", 4), rect(14, 18, 130, 28, "#5A3A22", 8),
         rect(6, 48, 148, 62, "#A0683A", 12), rect(70, 50, 20, 20, BRASS, 5), shine(40, 60, 22, 6)]
    write("chest_open", svg(160, 115, b))
    write("pearl", svg(60, 60, [circle(30, 30, 24, "#FDF7FF", 4), shine(22, 20, 8, 5, 0.9)]))
    rays = [f'<path d="M100,100 L{100 + 95 * math.cos(math.radians(a - 8)):.1f},{100 + 95 * math.sin(math.radians(a - 8)):.1f} '
            f'L{100 + 95 * math.cos(math.radians(a + 8)):.1f},{100 + 95 * math.sin(math.radians(a + 8)):.1f} Z" '
            'fill="#FFF3B0" opacity="0.55"/>' for a in range(0, 360, 30)]
    write("guang", svg(200, 200, rays))
    # rock touch pool 2.4 x 0.8 (a low basin; the water line at its top)
    b = [path("M6,20 Q20,6 60,10 L180,10 Q226,6 234,22 L226,74 L14,74 Z", "#9AA6B0", 4),
         rect(20, 16, 200, 30, "#7FD6E8", 10, 3), shine(60, 24, 30, 5)]
    write("touch_pool", svg(240, 80, b))
    # the pool: tiled basin 4.0 x 0.9, water surface drawn in front
    b = [rect(4, 10, 392, 76, "#FFFFFF", 14)]
    for i in range(1, 10):
        b.append(line(4 + i * 40, 14, 4 + i * 40, 82, "#CFE7EF", 3))
    b += [line(8, 48, 392, 48, "#CFE7EF", 3), line(350, 0, 350, 30, "#B9B9B9", 6), line(380, 0, 380, 30, "#B9B9B9", 6)]
    write("pool", svg(400, 90, b))
    write("pool_water", svg(380, 40, [rect(0, 4, 380, 32, "#7FD6E8", 14, 3, 'opacity="0.75"'),
                                      shine(80, 14, 50, 5, 0.5)]))
    write("rubber_ring", svg(70, 70, [circle(35, 35, 28, CORAL, 4), circle(35, 35, 11, "#7FD6E8", 3),
                                      path("M35,7 A28,28 0 0,1 63,35 L46,35 A11,11 0 0,0 35,24 Z", WHITE, 3),
                                      shine(22, 18, 8, 4)]))
    write("beach_ball", svg(60, 60, [circle(30, 30, 26, WHITE), path("M30,4 Q12,30 30,56 Q18,30 30,4 Z", CORAL, 3),
                                     path("M30,4 Q48,30 30,56 Q42,30 30,4 Z", SKY, 3), shine(20, 18, 8, 4)]))
    write("bucket", svg(60, 60, [path("M8,16 L52,16 L46,56 L14,56 Z", "#FFC94D", 4),
                                 path("M10,16 Q30,-8 50,16", "none", 4, 'stroke="#A6812A"'), shine(20, 26, 6, 8)]))
    # hammock 3.0 x 1.2, strung from two posts; sleeping point on its right
    b = [line(10, 0, 10, 118, "#9C6B3A", 12), line(290, 0, 290, 118, "#9C6B3A", 12),
         path("M14,20 Q150,120 286,20 L286,34 Q150,112 14,34 Z", CORAL, 4)]
    for i in range(1, 6):
        b.append(line(14 + i * 45, 30 + 34 * math.sin(i / 6 * math.pi), 14 + i * 45, 46 + 34 * math.sin(i / 6 * math.pi),
                      WHITE, 6))
    write("hammock", svg(300, 120, b))
    # ship lantern 0.5 x 0.8 and its glow
    b = [path("M25,0 L25,10", "none", 4, 'stroke="#6E6E6E"'), rect(8, 10, 34, 10, "#5A5A5A", 5),
         rect(10, 20, 30, 44, "#FFE9A6", 8), rect(6, 64, 38, 12, "#5A5A5A", 5), shine(18, 30, 5, 8)]
    write("lantern", svg(50, 80, b))
    write("lantern_glow", svg(220, 220, [circle(110, 110, 110, "url(#g)", 0)],
                              '<radialGradient id="g"><stop offset="0" stop-color="#FFE38A" stop-opacity="0.7"/>'
                              '<stop offset="1" stop-color="#FFE38A" stop-opacity="0"/></radialGradient>'))
    # round hatch 1.4 x 1.4 (shut); open shows the dark shaft
    b = [circle(70, 70, 64, "#8FA3B1", 6), circle(70, 70, 44, "#5DADE2", 4), line(70, 30, 70, 110, "#6D8494", 6),
         line(30, 70, 110, 70, "#6D8494", 6), circle(70, 70, 12, BRASS, 3), shine(50, 46, 14, 8)]
    write("hatch", svg(140, 140, b))
    write("hatch_open", svg(140, 140, [circle(70, 70, 64, "#8FA3B1", 6), circle(70, 70, 48, "#1B2A57", 4),
                                       circle(96, 46, 4, "#FFF4C9", 0), circle(52, 84, 3, "#FFF4C9", 0)]))
    # octopus 1.1 x 1.0, fish of the tank
    b = []
    for i in range(6):
        x = 14 + i * 16
        b.append(path(f"M{x + 6},50 q-8,26 6,44", "none", 11, f'stroke="{outline("#F7A1C4")}"'))
        b.append(path(f"M{x + 6},50 q-8,26 6,44", "none", 6, 'stroke="#F7A1C4"'))
    b += [ellipse(55, 36, 38, 32, "#F7A1C4"), circle(42, 36, 6, "#4A2C1A", 0), circle(66, 36, 6, "#4A2C1A", 0),
          path("M48,52 q7,6 14,0", "none", 3, 'stroke="#7A3B22"'), shine(42, 16, 12, 6)]
    write("octopus", svg(110, 100, b))
    for name, body, fin in (("fish_orange", "#FF9A3C", "#FFD85A"), ("fish_blue", SKY, FOAM), ("fish_coral", CORAL, WHITE)):
        b = [path("M8,12 L26,30 L8,48 Z", fin, 3), ellipse(54, 30, 32, 20, body), path("M48,12 q10,-10 20,0", fin, 3),
             circle(72, 26, 4, "#2B2B2B", 0), shine(50, 20, 10, 4)]
        write(name, svg(90, 60, b))
    write("shark", svg(220, 100, [path("M10,30 L40,50 L10,72 Z", "#8FA3B1", 4),
                                  path("M36,50 Q90,8 170,36 Q214,50 170,64 Q100,88 36,50 Z", "#A9BAC6", 4),
                                  path("M100,28 L118,0 L132,30 Z", "#8FA3B1", 4),
                                  path("M60,52 Q110,80 170,62", "none", 4, 'stroke="#FFFFFF"'),
                                  circle(170, 44, 5, "#2B2B2B", 0), shine(120, 36, 22, 6)]))
    write("seagull", svg(90, 80, [ellipse(45, 44, 28, 18, WHITE), circle(68, 28, 13, WHITE),
                                  path("M78,28 L92,32 L78,35 Z", "#F5B041", 3), circle(70, 25, 3, "#2B2B2B", 0),
                                  path("M26,42 Q40,20 58,40", "#C9D6DF", 3), line(40, 62, 40, 78, "#F5B041", 4),
                                  line(52, 62, 52, 78, "#F5B041", 4)]))
    # red parrot 0.9 x 1.1 on its perch bar; its wing is a picture of its own that flaps
    write("parrot", svg(90, 110, [rect(4, 96, 82, 10, "#9C6B3A", 5),
                                  path("M40,96 L30,108 L44,100 Z", "#2E86C1", 3),
                                  ellipse(46, 62, 22, 30, "#E74C3C"), circle(50, 28, 18, "#E74C3C"),
                                  path("M64,24 Q80,30 66,44 Q62,36 64,24 Z", "#F9E79F", 3),
                                  circle(54, 24, 7, WHITE, 0), circle(56, 24, 3, "#2B2B2B", 0),
                                  path("M38,84 L32,104 L46,90 Z", "#F5B041", 3), shine(40, 46, 6, 10)]))
    write("parrot_wing", svg(50, 60, [path("M40,6 Q4,14 8,54 Q26,44 44,20 Z", "#2E86C1", 3),
                                      path("M14,40 Q24,34 36,18", "none", 3, 'stroke="#F9E79F"')]),
          '{"pivot": [0.8, 0.9]}')
    # ship wheel 1.4 across: eight spokes with handles round a brass hub
    b = []
    for i in range(8):
        a = i * math.pi / 4
        x1, y1 = 70 + 66 * math.cos(a), 70 + 66 * math.sin(a)
        b.append(line(70, 70, x1, y1, "#9C6B3A", 9))
        b.append(circle(x1, y1, 6, "#B7834E", 3))
    b += [circle(70, 70, 46, "none", 10, 'stroke="%s"' % outline(WOOD)), circle(70, 70, 46, "none", 6, 'stroke="%s"' % WOOD),
          circle(70, 70, 13, BRASS, 3), shine(56, 40, 10, 4)]
    write("ship_wheel", svg(140, 140, b))
    # the octopus's ink: a soft dark cloud
    b = [circle(30, 40, 22, "#4B3F72", 0, 'opacity="0.8"'), circle(56, 30, 26, "#4B3F72", 0, 'opacity="0.8"'),
         circle(78, 46, 20, "#4B3F72", 0, 'opacity="0.8"'), circle(50, 54, 22, "#5B4E86", 0, 'opacity="0.8"')]
    write("ink_cloud", svg(100, 80, b))
    b = [line(10, 14, 130, 14, "#C9A061", 8), circle(10, 14, 8, "#9C6B3A"), circle(130, 14, 8, "#9C6B3A")]
    write("rope_rail", svg(140, 30, b))
    write("post", svg(40, 140, [rect(6, 4, 28, 132, "#9C6B3A", 10), shine(14, 20, 4, 10)]))


def main():
    os.makedirs(OUT, exist_ok=True)
    for k in range(1, 5):
        write(f"bg_{k}", tile(k))
    bleed()
    write("sea_strip", sea_strip())
    write("sea_strip_night", sea_strip(True))
    windows()
    props()


if __name__ == "__main__":
    main()
