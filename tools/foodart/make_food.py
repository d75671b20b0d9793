#!/usr/bin/env python3
"""Draws the food pictures of every floor (content/resources/FoodPic) and the head-effect sparks
(content/resources/Effect): flat rounded shapes, each outlined in its own hue, one soft highlight.

    tools/foodart/make_food.py            writes every picture
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "characterart"))
from svgkit import darker, flat, highlight, lighter, outline, shape, stroke  # noqa: E402

RES = os.path.join(HERE, "..", "..", "content", "resources")
LINE = 4  # props are outlined 4 px


def s(tag, fill, **attrs):
    if "width" in attrs:  # the shape's own width, not the outline's
        attrs["width_"] = attrs.pop("width")
    return shape(tag, fill, width=LINE, **attrs)


def star_path(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + 180 * i / n)
        pts.append("%.1f,%.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def heart_path(cx, cy, r):
    return ("M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" %
            (cx, cy + r, cx - 2.2 * r, cy - 0.2 * r, cx - 0.9 * r, cy - 1.9 * r, cx, cy - 0.7 * r,
             cx + 0.9 * r, cy - 1.9 * r, cx + 2.2 * r, cy - 0.2 * r, cx, cy + r))


def write(folder, stem, w, h, items):
    path = os.path.join(RES, folder, stem + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    body = "\n".join(i for i in items if i)
    with open(path, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
                % (w, h, w, h, body))


# ---- Floor1: breakfast in the pastel loft

def apple(red="#E8645A", leaf="#7FB77E"):
    return 50, 54, [
        stroke("M25,14 C25,9 27,6 30,4", outline("#8B5A2B"), 5),
        s("path", leaf, d="M27,10 C31,3 40,3 43,6 C39,11 32,12 27,10 Z"),
        s("path", red, d="M25,16 C14,10 4,17 4,30 C4,42 13,51 20,51 C23,51 24,49 25,49 C26,49 27,51 30,51 "
                         "C37,51 46,42 46,30 C46,17 36,10 25,16 Z"),
        highlight(15, 25, 5, 8, -20, 0.45)]


def pear():
    return 46, 60, [
        stroke("M23,12 C23,8 24,5 27,3", outline("#8B5A2B"), 5),
        s("path", "#C9D96B", d="M23,12 C15,12 15,22 13,30 C8,36 5,42 5,47 C5,55 13,58 23,58 C33,58 41,55 41,47 "
                              "C41,42 38,36 33,30 C31,22 31,12 23,12 Z"),
        highlight(15, 40, 4, 7, -15, 0.4)]


def banana():
    return 64, 40, [
        s("path", "#F5D76E", d="M6,10 C10,30 30,38 50,32 C56,30 60,26 60,22 C54,26 44,28 34,26 C22,23 14,16 12,8 Z"),
        s("rect", "#8B6B3E", x=3, y=4, width=10, height=7, rx=3),
        stroke("M16,16 C24,24 36,28 50,27", lighter("#F5D76E", 0.5), 3)]


def toast():
    return 52, 52, [
        s("path", "#D9A066", d="M8,22 C4,10 14,4 26,4 C38,4 48,10 44,22 L44,48 L8,48 Z"),
        flat("path", "#F6E2B8", d="M13,24 C10,15 17,10 26,10 C35,10 42,15 39,24 L39,43 L13,43 Z"),
        s("rect", "#F4E19B", x=18, y=20, width=16, height=10, rx=3),
        highlight(19, 15, 6, 2.5, 0, 0.5)]


def yogurt():
    return 40, 50, [
        s("path", "#F6E7DD", d="M6,12 L34,12 L30,46 L10,46 Z"),
        flat("path", "#F4C7C3", d="M8,24 L32,24 L31,32 L9,32 Z"),
        s("rect", "#A7B8D9", x=3, y=6, width=34, height=8, rx=3),
        flat("circle", "#E8645A", cx=20, cy=28, r=3),
        highlight(13, 20, 2.5, 6, 0, 0.5)]


def cheese():
    return 56, 42, [
        s("path", "#F5D76E", d="M4,36 L4,20 L50,6 L52,20 L52,36 Z"),
        flat("path", lighter("#F5D76E", 0.35), d="M4,20 L50,6 L52,20 Z"),
        flat("circle", darker("#F5D76E", 0.12), cx=16, cy=28, r=4),
        flat("circle", darker("#F5D76E", 0.12), cx=36, cy=30, r=3),
        flat("circle", darker("#F5D76E", 0.12), cx=42, cy=22, r=2.5)]


def boiled_egg():
    return 40, 50, [
        s("path", "#FBF8F4", d="M20,4 C30,4 36,20 36,30 C36,40 29,46 20,46 C11,46 4,40 4,30 C4,20 10,4 20,4 Z"),
        s("circle", "#F5B942", cx=20, cy=30, r=8),
        highlight(13, 16, 3, 6, -15, 0.6)]


# ---- Floor2: the royal banquet

def cake():
    return 64, 56, [
        s("rect", "#F7EBD0", x=6, y=20, width=52, height=32, rx=8),
        s("path", "#B3202A", d="M6,26 C6,16 14,14 32,14 C50,14 58,16 58,26 C54,32 50,26 46,32 C42,26 38,32 34,26 "
                              "C30,32 26,26 22,32 C18,26 14,32 10,26 Z"),
        s("rect", "#F2C14E", x=6, y=40, width=52, height=5, rx=2),
        s("circle", "#E8645A", cx=32, cy=9, r=6),
        highlight(16, 36, 6, 3, 0, 0.4)]


def roast_chicken():
    return 70, 50, [
        s("path", "#F7EBD0", d="M52,20 L64,10 C68,8 70,14 66,16 L56,26 Z"),
        s("path", "#C8833A", d="M8,32 C8,16 24,10 38,12 C52,14 60,24 58,34 C56,44 42,46 30,46 C16,46 8,42 8,32 Z"),
        s("path", "#B0702E", d="M10,38 C4,42 6,48 12,46 L20,42 Z"),
        highlight(24, 22, 9, 4, -10, 0.4)]


def grapes():
    items = [stroke("M30,12 C30,8 32,5 36,3", outline("#8B5A2B"), 5),
             s("path", "#7FB77E", d="M30,10 C24,4 14,6 12,10 C18,14 26,14 30,10 Z")]
    for cx, cy in [(20, 20), (32, 20), (44, 20), (26, 31), (38, 31), (32, 42), (20, 31), (44, 31), (26, 50),
                   (38, 50), (32, 58)]:
        if cy > 55 and cx != 32:
            continue
        items.append(s("circle", "#7D5BA6", cx=cx, cy=cy, r=7))
    items.append(highlight(18, 18, 2, 3, 0, 0.6))
    return 64, 68, items


def pudding():
    return 54, 50, [
        s("rect", "#F2C14E", x=4, y=42, width=46, height=6, rx=3),
        s("path", "#F5D76E", d="M12,42 L16,14 C18,10 36,10 38,14 L42,42 Z"),
        s("path", "#8B4A2B", d="M16,14 C18,8 36,8 38,14 C36,20 34,16 32,22 C30,16 26,20 24,16 C22,20 18,16 16,14 Z"),
        s("circle", "#B3202A", cx=27, cy=7, r=5),
        highlight(20, 28, 2.5, 7, 0, 0.45)]


# ---- Floor3: the sushi bar, the beach grill, the burger stand

def sushi(topping, extra=None):
    items = [s("rect", "#FBF8F4", x=4, y=20, width=52, height=22, rx=10), topping]
    if extra:
        items.append(extra)
    return 60, 46, items


def sushi_salmon():
    w, h, it = sushi(s("path", "#FF9F80", d="M2,22 C6,8 54,8 58,20 C50,26 10,28 2,22 Z"),
                     stroke("M16,12 L22,22 M30,11 L34,22 M44,12 L46,21", "#FFD3C2", 3))
    return w, h, it


def sushi_tuna():
    return sushi(s("path", "#D64550", d="M2,22 C6,8 54,8 58,20 C50,26 10,28 2,22 Z"), highlight(20, 14, 8, 2, 0, 0.4))


def sushi_egg():
    return sushi(s("rect", "#F5D76E", x=3, y=8, width=54, height=16, rx=6),
                 s("rect", "#2E4A3A", x=24, y=6, width=12, height=36, rx=2))


def sushi_cucumber():
    return 50, 50, [s("circle", "#2E4A3A", cx=25, cy=25, r=21), flat("circle", "#FBF8F4", cx=25, cy=25, r=15),
                    s("circle", "#7FB77E", cx=25, cy=25, r=7), flat("circle", "#C9E8B0", cx=25, cy=25, r=3)]


def sushi_shrimp():
    return sushi(s("path", "#FF8C69", d="M2,20 C10,6 48,6 56,14 L58,24 C40,26 18,28 2,20 Z"),
                 stroke("M18,10 L18,22 M30,9 L30,22 M42,10 L42,22", "#FFFFFF", 3))


def sushi_octopus():
    return sushi(s("path", "#C86B98", d="M2,22 C6,8 54,8 58,20 C50,26 10,28 2,22 Z"),
                 "\n".join(flat("circle", "#F7D6E6", cx=x, cy=15, r=3) for x in (16, 28, 40)))


def sausage():
    return 64, 30, [s("rect", "#C8553D", x=4, y=6, width=56, height=20, rx=10),
                    stroke("M20,10 L16,22 M34,10 L30,22 M48,10 L44,22", darker("#C8553D", 0.2), 3),
                    highlight(24, 11, 10, 2, 0, 0.45)]


def corn():
    items = [s("path", "#7FB77E", d="M12,60 C4,40 8,20 16,14 C16,30 20,46 26,60 Z"),
             s("path", "#F5D76E", d="M26,4 C36,4 40,20 40,34 C40,48 34,58 26,58 C18,58 12,48 12,34 C12,20 16,4 26,4 Z")]
    for y in range(14, 54, 8):
        items.append(stroke("M16,%d L36,%d" % (y, y), darker("#F5D76E", 0.15), 2))
    items.append(s("path", "#9CCB8A", d="M40,60 C48,40 44,20 36,14 C36,30 32,46 26,60 Z"))
    return 52, 64, items


def marshmallow():
    return 40, 64, [s("rect", "#C8A27A", x=17, y=26, width=6, height=36, rx=3),
                    s("rect", "#FFF7F0", x=6, y=4, width=28, height=24, rx=9),
                    highlight(14, 11, 4, 2.5, 0, 0.8)]


PATTY = "#8B5A3C"
BUN = "#E9A857"


def patty():
    return 56, 28, [s("rect", PATTY, x=4, y=6, width=48, height=16, rx=8),
                    stroke("M14,12 L18,12 M26,16 L30,16 M38,11 L42,11", lighter(PATTY, 0.3), 3)]


def seeds(y, xs):
    return [flat("ellipse", "#FBF8F4", cx=x, cy=y + (i % 2) * 4, rx=2.5, ry=1.5) for i, x in enumerate(xs)]


def bun():
    return 60, 46, [s("path", BUN, d="M4,30 C4,10 18,4 30,4 C42,4 56,10 56,30 Z"),
                    s("rect", lighter(BUN, 0.2), x=4, y=32, width=52, height=10, rx=5)] + seeds(14, [18, 28, 38, 44])


def burger():
    return 80, 66, [s("rect", lighter(BUN, 0.2), x=8, y=50, width=64, height=12, rx=6),
                    s("rect", PATTY, x=6, y=38, width=68, height=14, rx=7),
                    s("path", "#F5D76E", d="M8,38 L72,38 L66,46 L58,40 L48,47 L38,40 L28,47 L18,40 Z"),
                    s("path", "#7FB77E", d="M6,34 C14,30 18,38 26,33 C34,29 38,38 46,33 C54,29 60,38 74,33 L72,38 L8,38 Z"),
                    s("path", BUN, d="M8,32 C8,12 24,4 40,4 C56,4 72,12 72,32 Z")] + seeds(16, [24, 34, 44, 54, 60])


# ---- Floor5: the sweet café (cupcakes, donuts, ice cream, a burger you build)

def cupcake(frosting):
    return 54, 60, [s("path", "#CDB4DB", d="M8,32 L46,32 L40,56 L14,56 Z"),
                    stroke("M18,34 L20,54 M27,34 L27,54 M36,34 L34,54", darker("#CDB4DB", 0.15), 2),
                    s("path", frosting, d="M6,32 C2,22 12,18 16,18 C16,8 26,4 30,10 C36,6 46,12 42,20 C50,22 52,30 "
                                          "48,32 Z"),
                    s("circle", "#FF5A7A", cx=30, cy=7, r=5),
                    flat("rect", "#BDE0FE", x=14, y=24, width=5, height=2, rx=1),
                    flat("rect", "#FFF3B0", x=30, y=22, width=5, height=2, rx=1, transform="rotate(30 32 23)"),
                    highlight(16, 24, 4, 2, 0, 0.5)]


def cupcake_pink():
    return cupcake("#FFD1DC")


def cupcake_blue():
    return cupcake("#BDE0FE")


def donut(glaze):
    items = [s("circle", "#E2BE8A", cx=30, cy=30, r=26),
             s("path", glaze, d="M30,8 C44,8 52,18 52,28 C50,34 46,30 44,36 C40,32 36,40 30,36 C24,40 20,32 16,36 "
                               "C14,30 8,34 8,28 C8,18 16,8 30,8 Z"),
             s("circle", "#F6E7DD", cx=30, cy=26, r=7)]
    for x, y, c in [(18, 16, "#BDE0FE"), (40, 15, "#FFF3B0"), (44, 26, "#A8DCCB"), (20, 30, "#FFFFFF")]:
        items.append(flat("rect", c, x=x, y=y, width=6, height=2, rx=1, transform="rotate(%d %d %d)" % (x * 3, x, y)))
    return 60, 60, items


def donut_pink():
    return donut("#FF8FAB")


def donut_choc():
    return donut("#8B4A2B")


def ice_cream():
    return 44, 70, [s("path", "#E2BE8A", d="M8,30 L36,30 L22,66 Z"),
                    stroke("M14,34 L28,52 M28,34 L18,50", darker("#E2BE8A", 0.15), 2),
                    s("circle", "#FFD1DC", cx=22, cy=22, r=16),
                    s("circle", "#FFF3B0", cx=22, cy=10, r=9),
                    highlight(15, 18, 4, 3, 0, 0.6)]


def bun_bottom():
    return 70, 24, [s("rect", lighter(BUN, 0.2), x=4, y=4, width=62, height=16, rx=7)]


def bun_top():
    return 70, 36, [s("path", BUN, d="M4,32 C4,12 20,4 35,4 C50,4 66,12 66,32 Z")] + seeds(14, [20, 30, 40, 50])


def stack_picture(kind):
    # The layers a piece leaves on a bun, 0.7 wide.
    if kind == "patty":
        return 70, 20, [s("rect", PATTY, x=3, y=3, width=64, height=14, rx=7)]
    if kind == "cheese":
        return 70, 20, [s("path", "#F5D76E", d="M3,4 L67,4 L60,16 L50,8 L40,16 L30,8 L20,16 L10,8 Z")]
    if kind == "lettuce":
        return 70, 18, [s("path", "#7FB77E", d="M3,10 C10,2 16,14 24,8 C32,2 38,14 46,8 C54,2 60,14 67,8 L66,14 L4,14 Z")]
    if kind == "tomato":
        return 70, 16, [s("rect", "#E8645A", x=6, y=3, width=58, height=10, rx=5)]
    return 70, 18, [s("rect", "#FBF8F4", x=3, y=3, width=64, height=12, rx=6), s("ellipse", "#F5B942", cx=35, cy=9, rx=10, ry=5)]


def piece(kind):
    # The loose piece a child carries over to a bun.
    if kind == "patty":
        return patty()
    if kind == "cheese":
        return 44, 40, [s("rect", "#F5D76E", x=4, y=4, width=36, height=32, rx=4),
                        flat("circle", darker("#F5D76E", 0.12), cx=14, cy=14, r=3),
                        flat("circle", darker("#F5D76E", 0.12), cx=28, cy=26, r=4)]
    if kind == "lettuce":
        return 52, 40, [s("path", "#7FB77E", d="M26,36 C10,36 4,26 6,16 C10,18 12,10 18,12 C20,4 32,4 34,12 "
                                              "C40,10 42,18 46,16 C48,26 42,36 26,36 Z"),
                        stroke("M26,34 L26,14", lighter("#7FB77E", 0.4), 3)]
    if kind == "tomato":
        return 44, 44, [s("circle", "#E8645A", cx=22, cy=22, r=18), flat("circle", "#F49A8E", cx=22, cy=22, r=12),
                        flat("circle", "#FFE3A0", cx=16, cy=18, r=2.5), flat("circle", "#FFE3A0", cx=28, cy=20, r=2.5),
                        flat("circle", "#FFE3A0", cx=22, cy=29, r=2.5)]
    return 48, 40, [s("path", "#FBF8F4", d="M24,4 C36,4 44,10 44,20 C44,32 34,36 24,36 C12,36 4,30 4,20 C4,10 12,4 24,4 Z"),
                    s("circle", "#F5B942", cx=24, cy=20, r=8)]


# ---- Floor6: the space kitchen

def food_tube():
    return 36, 64, [s("rect", "#9CA3AF", x=12, y=2, width=12, height=8, rx=2),
                    s("path", "#22D3EE", d="M8,12 L28,12 L32,56 L4,56 Z"),
                    s("rect", "#9CA3AF", x=2, y=54, width=32, height=8, rx=2),
                    flat("circle", "#A3E635", cx=18, cy=32, r=6), highlight(12, 28, 2, 8, 0, 0.4)]


def pixel_pizza():
    items = [s("path", "#E9A857", d="M4,6 L60,6 L32,60 Z"), s("path", "#F5D76E", d="M10,14 L54,14 L32,54 Z")]
    for x, y in [(20, 18), (36, 22), (28, 34), (32, 46)]:
        items.append(flat("rect", "#E8645A", x=x, y=y, width=8, height=8))
    items.append(flat("rect", "#A3E635", x=40, y=16, width=6, height=6))
    return 64, 64, items


def space_snack():
    return 56, 44, [s("rect", "#F472B6", x=4, y=8, width=48, height=30, rx=8),
                    s("path", "#1F2937", d="M4,14 L52,14 L52,10 C52,8 50,6 48,6 L8,6 C6,6 4,8 4,10 Z"),
                    flat("path", "#FFFFFF", d=star_path(28, 26, 8, 3.5)),
                    highlight(12, 20, 2, 6, 0, 0.5)]


def cookie():
    items = [s("circle", "#D9A066", cx=24, cy=24, r=20)]
    for x, y in [(16, 16), (30, 14), (26, 28), (14, 30), (34, 30)]:
        items.append(flat("circle", "#5A3E2B", cx=x, cy=y, r=3))
    return 48, 48, items


# ---- head-effect foods (the catalog's sweets) and what they show on the eater's head

def chili():
    return 40, 64, [s("path", "#7FB77E", d="M18,14 C16,8 18,4 24,2 L26,6 C22,8 22,10 24,14 Z"),
                    s("path", "#E23D3D", d="M12,16 C12,12 30,12 30,16 C32,34 26,52 14,60 C12,56 16,46 14,36 C12,28 12,22 12,16 Z"),
                    highlight(17, 26, 2, 7, 5, 0.5)]


def crown_candy():
    return 56, 48, [s("path", "#F2C14E", d="M6,40 L6,12 L18,24 L28,6 L38,24 L50,12 L50,40 Z"),
                    s("circle", "#E96BA8", cx=28, cy=30, r=5), flat("circle", "#6FD6C2", cx=14, cy=34, r=3),
                    flat("circle", "#6FD6C2", cx=42, cy=34, r=3), highlight(14, 22, 2, 5, 0, 0.5)]


def ice_lolly():
    return 40, 70, [s("rect", "#C8A27A", x=16, y=44, width=8, height=24, rx=4),
                    s("path", "#BDE0FE", d="M6,14 C6,6 12,2 20,2 C28,2 34,6 34,14 L34,46 L6,46 Z"),
                    flat("rect", "#FFFFFF", x=6, y=22, width=28, height=6),
                    highlight(12, 12, 2.5, 6, 0, 0.6)]


def rainbow_candy():
    items = [s("rect", "#FBF8F4", x=27, y=44, width=6, height=24, rx=3)]
    for r, c in [(24, "#E8645A"), (19, "#F5D76E"), (14, "#7FB77E"), (9, "#5DADE2"), (4, "#CDB4DB")]:
        items.append(s("circle", c, cx=30, cy=26, r=r) if r == 24 else flat("circle", c, cx=30, cy=26, r=r))
    return 60, 70, items


def love_cake():
    return 60, 56, [s("rect", "#FFD1DC", x=6, y=26, width=48, height=26, rx=6),
                    s("rect", "#FF8FAB", x=6, y=22, width=48, height=8, rx=4),
                    s("path", "#E23D6B", d=heart_path(30, 14, 7)),
                    highlight(16, 36, 5, 2.5, 0, 0.5)]


def zap_candy():
    return 44, 60, [s("rect", "#F5D76E", x=6, y=6, width=32, height=48, rx=10),
                    s("path", "#3B2C74", d="M24,12 L14,32 L22,32 L18,48 L32,26 L24,26 L28,12 Z")]


def spark_steam():
    return 40, 40, [s("circle", "#F4F6F8", cx=20, cy=22, r=14), flat("circle", "#FFFFFF", cx=15, cy=17, r=5)]


def spark_crown():
    return 60, 40, [s("path", "#F2C14E", d="M6,34 L6,10 L18,20 L30,4 L42,20 L54,10 L54,34 Z"),
                    flat("circle", "#E96BA8", cx=30, cy=24, r=4)]


def spark_snow():
    d = " ".join("M20,20 L%.1f,%.1f" % (20 + 16 * math.cos(math.radians(a)), 20 + 16 * math.sin(math.radians(a)))
                 for a in range(0, 360, 60))
    return 40, 40, [stroke(d, outline("#BDE0FE"), 8), stroke(d, "#E8F4FF", 4), flat("circle", "#FFFFFF", cx=20, cy=20, r=4)]


def spark_star():
    return 40, 40, [s("path", "#F5D76E", d=star_path(20, 21, 17, 7))]


def spark_heart():
    return 40, 40, [s("path", "#FF8FAB", d=heart_path(20, 18, 8))]


def spark_zap():
    return 30, 44, [s("path", "#F5D76E", d="M18,2 L4,24 L14,24 L10,42 L26,18 L16,18 L22,2 Z")]


FOOD = {
    # Floor1
    "apple": apple, "pear": pear, "banana": banana, "toast": toast, "yogurt": yogurt, "cheese": cheese,
    "boiled_egg": boiled_egg,
    # Floor2
    "cake": cake, "roast_chicken": roast_chicken, "grapes": grapes, "pudding": pudding,
    # Floor3
    "sushi_salmon": sushi_salmon, "sushi_tuna": sushi_tuna, "sushi_egg": sushi_egg,
    "sushi_cucumber": sushi_cucumber, "sushi_shrimp": sushi_shrimp, "sushi_octopus": sushi_octopus,
    "sausage": sausage, "corn": corn, "marshmallow": marshmallow, "patty": patty, "bun": bun, "burger": burger,
    # Floor5
    "cupcake_pink": cupcake_pink, "cupcake_blue": cupcake_blue, "donut_pink": donut_pink, "donut_choc": donut_choc,
    "ice_cream": ice_cream, "bun_bottom": bun_bottom, "bun_top": bun_top,
    # Floor6
    "food_tube": food_tube, "pixel_pizza": pixel_pizza, "space_snack": space_snack,
    # the Food folder's plain cookie, and the head-effect sweets
    "cookie": cookie, "chili": chili, "crown_candy": crown_candy, "ice_lolly": ice_lolly,
    "rainbow_candy": rainbow_candy, "love_cake": love_cake, "zap_candy": zap_candy,
}
for k in ("patty", "cheese", "lettuce", "tomato", "egg"):
    FOOD["stack_" + k] = (lambda k=k: stack_picture(k))
    FOOD["piece_" + k] = (lambda k=k: piece(k))

SPARKS = {"spark_steam": spark_steam, "spark_crown": spark_crown, "spark_snow": spark_snow,
          "spark_star": spark_star, "spark_heart": spark_heart, "spark_zap": spark_zap}


def main():
    for stem, draw in FOOD.items():
        w, h, items = draw()
        write("FoodPic", stem, w, h, items)
    for stem, draw in SPARKS.items():
        w, h, items = draw()
        write("Effect", stem, w, h, items)
    print("wrote %d food pictures and %d sparks" % (len(FOOD), len(SPARKS)))


if __name__ == "__main__":
    main()
