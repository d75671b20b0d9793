"""Writes the pictures of the wearables: headwear (the worn picture `<stem>_worn`, the loose or held
picture `<stem>`, whose sidecar puts its pivot at the bottom centre, and for pieces with hair behind
the head `<stem>_hair`), make-up tools and wings.

    python3 tools/wearart/make_wearables.py            # writes into content/resources/<folder>/
    python3 tools/wearart/make_wearables.py --list     # prints every picture it writes
    python3 tools/wearart/make_wearables.py --preview DIR  # each worn piece on the cat's and the
                                                            # rabbit's head, as SVGs for the contact sheet

Worn pictures are drawn for the head of the character tree (content/ART.md section 5): the head is
0.92 wide, its top at 0.64 above the "Head" node, the eyes 0.42 above it (at "GlassesPos", 0.19 to
either side). A hat's worn picture sits on the head top; glasses and masks are centred on the eyes.
PLACES below says where each piece's worn picture and hair go under its scene node.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "characterart"))
from svgkit import Picture, el, flat, group, highlight, lighter, darker, outline, shape, stroke  # noqa: E402

LINE = 4  # props and wearables: 4 px outlines

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content", "resources"))


def s(tag, fill, **attrs):
    if "width" in attrs:  # the rectangle's width, not the outline's
        attrs["width_"] = attrs.pop("width")
    return shape(tag, fill, width=LINE, **attrs)


def path(fill, d, **attrs):
    return s("path", fill, d=d, **attrs)


def fl(fill, **attrs):
    """A filled path without outline (markings inside an outlined shape)."""
    return el("path", **attrs, fill=fill)


def hl(cx, cy, rx, ry, rot=0, opacity=0.45):
    return highlight(cx, cy, rx, ry, rot, opacity)


def star(cx, cy, r, points=5, inner=0.45, rot=-90):
    pts = []
    for i in range(points * 2):
        a = math.radians(rot + 180 * i / points)
        rr = r if i % 2 == 0 else r * inner
        pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def heart(cx, cy, w):
    h = w * 0.9
    return ("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f "
            "C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z" % (
                cx, cy + h * 0.5,
                cx - w * 0.15, cy + h * 0.35, cx - w * 0.5, cy + h * 0.1, cx - w * 0.5, cy - h * 0.15,
                cx - w * 0.5, cy - h * 0.5, cx - w * 0.05, cy - h * 0.5, cx, cy - h * 0.2,
                cx + w * 0.05, cy - h * 0.5, cx + w * 0.5, cy - h * 0.5, cx + w * 0.5, cy - h * 0.15,
                cx + w * 0.5, cy + h * 0.1, cx + w * 0.15, cy + h * 0.35, cx, cy + h * 0.5))


# ---- hats: drawn in their box, the brim or band along the bottom ---------------------------------

def crown(w=80, h=55, gold="#F2C14E", gem="#B3202A", gem2="#3E7CB1"):
    d = ("M10,50 L6,16 L24,30 L40,8 L56,30 L74,16 L70,50 C52,54 28,54 10,50 Z")
    return [path(gold, d),
            s("rect", lighter(gold, 0.2), x=9, y=40, width=62, height=12, rx=6),
            s("circle", gem, cx=40, cy=46, r=4.5), s("circle", gem2, cx=22, cy=46, r=3.5),
            s("circle", gem2, cx=58, cy=46, r=3.5),
            s("circle", lighter(gold, 0.4), cx=6, cy=14, r=3.5), s("circle", lighter(gold, 0.4), cx=40, cy=7, r=3.5),
            s("circle", lighter(gold, 0.4), cx=74, cy=14, r=3.5), hl(26, 30, 6, 3, -30)]


def tiara(w=80, h=35, band="#F2C14E", gem="#E96BA8"):
    return [path(band, "M6,31 C20,22 30,14 40,6 C50,14 60,22 74,31 C54,27 26,27 6,31 Z"),
            path(lighter(band, 0.35), star(40, 16, 7)), s("circle", gem, cx=24, cy=24, r=3.5),
            s("circle", gem, cx=56, cy=24, r=3.5), hl(30, 20, 5, 2, -30)]


def pearl_tiara(w=80, h=30):
    items = [stroke("M6,27 C24,18 56,18 74,27", outline("#C9CDD6"), 7), stroke("M6,27 C24,18 56,18 74,27", "#C9CDD6", 3)]
    for i, (x, y, r) in enumerate([(10, 24, 4), (20, 19, 4.5), (30, 14, 5), (40, 9, 6.5), (50, 14, 5),
                                   (60, 19, 4.5), (70, 24, 4)]):
        items.append(s("circle", "#FBF8F4", cx=x, cy=y, r=r))
        items.append(hl(x - r * 0.3, y - r * 0.35, r * 0.35, r * 0.25, 0, 0.6))
    return items


def bunny_ears(w=80, h=72, fur="#FFFFFF", inner="#F4C7C3", band="#F2A7B5"):
    ear = [path(fur, "M26,58 C14,40 12,14 22,6 C32,0 38,26 36,58 Z"),
           fl(inner, d="M27,52 C20,38 19,18 24,12 C30,10 33,30 32,52 Z")]
    return [group(ear, "rotate(-8 30 58)"), group(ear, "translate(80 0) scale(-1 1) rotate(-8 30 58)"),
            path(band, "M6,70 C16,52 64,52 74,70 C64,62 16,62 6,70 Z"), hl(20, 20, 3, 8, 10)]


def beanie(w=84, h=56, knit="#BFD8D2", cuff="#A7B8D9", pom="#F4C7C3"):
    return [s("circle", pom, cx=42, cy=9, r=8),
            path(knit, "M8,44 C6,22 22,12 42,12 C62,12 78,22 76,44 Z"),
            stroke("M26,18 C22,28 21,36 22,44", outline(knit), 2.5), stroke("M42,13 L42,44", outline(knit), 2.5),
            stroke("M58,18 C62,28 63,36 62,44", outline(knit), 2.5),
            s("rect", cuff, x=4, y=40, width=76, height=14, rx=7), hl(24, 24, 8, 4, -30), hl(38, 6, 3, 2)]


def straw_hat(w=124, h=48, straw="#F9E79F", ribbon="#FF7F6E"):
    return [s("ellipse", straw, cx=62, cy=38, rx=58, ry=9),
            path(straw, "M34,38 C32,14 44,6 62,6 C80,6 92,14 90,38 Z"),
            path(ribbon, "M33,28 C52,32 72,32 91,28 L90,37 C72,41 52,41 34,37 Z"),
            stroke("M44,14 L46,26 M62,9 L62,26 M80,14 L78,26", outline(straw), 2), hl(48, 16, 7, 3, -25)]


def captain_hat(w=92, h=54, top="#FBF8F4", band="#2E86C1", badge="#F2C14E"):
    return [path(top, "M6,30 C4,14 28,6 46,6 C66,6 90,12 86,30 Z"),
            s("rect", band, x=12, y=28, width=68, height=14, rx=6),
            path(darker(band, 0.25), "M14,42 C30,40 62,40 78,42 C76,52 18,52 14,42 Z"),
            path(badge, "M46,16 L52,22 L46,28 L40,22 Z"), hl(26, 14, 9, 3, -15)]


def wizard_hat(w=92, h=100, cone="#7D5BA6", brim="#3B2C74", stars="#F5D76E"):
    return [path(cone, "M24,84 C30,56 40,22 62,4 C58,24 60,50 70,84 Z"),
            path(stars, star(46, 58, 7)), path(stars, star(56, 32, 5)), path(stars, star(38, 76, 4)),
            s("ellipse", brim, cx=46, cy=86, rx=42, ry=10), hl(40, 50, 3, 10, 20)]


def chef_hat(w=72, h=78, cloth="#FBF8F4"):
    return [path(cloth, "M16,60 C4,56 2,36 14,30 C10,14 28,4 38,12 C46,2 66,8 62,26 C74,30 72,54 58,60 Z"),
            s("rect", cloth, x=14, y=56, width=46, height=18, rx=6),
            stroke("M28,60 L28,72 M44,60 L44,72", outline(cloth), 2.5), hl(24, 24, 7, 4, -30)]


def bow_headband(w=80, h=44, band="#FF8FAB", bow="#FFD1DC"):
    return [path(band, "M6,42 C16,26 64,26 74,42 C64,34 16,34 6,42 Z"),
            path(bow, "M40,18 C30,6 14,6 16,20 C18,32 30,30 40,22 Z"),
            path(bow, "M40,18 C50,6 66,6 64,20 C62,32 50,30 40,22 Z"),
            s("circle", band, cx=40, cy=20, r=5.5), hl(24, 14, 4, 2, -30)]


def baseball_cap(w=96, h=48, cap="#A7B8D9", visor="#4B6DAE"):
    return [path(cap, "M10,40 C8,18 24,6 46,6 C68,6 82,18 80,40 Z"),
            path(visor, "M70,34 C82,32 94,36 94,42 C94,46 80,46 66,44 Z"),
            s("circle", visor, cx=46, cy=7, r=4), stroke("M46,8 L46,40", outline(cap), 2.5),
            s("rect", lighter(cap, 0.3), x=8, y=36, width=64, height=8, rx=4), hl(26, 18, 8, 4, -30)]


def space_helmet(w=132, h=132, glass="#BDE0FE", ring="#9CA3AF", lamp="#22D3EE"):
    return [el("circle", cx=66, cy=62, r=58, fill=glass, fill_opacity=0.35, stroke=outline(glass),
               stroke_width=LINE),
            s("rect", ring, x=20, y=108, width=92, height=20, rx=9),
            s("circle", lamp, cx=66, cy=118, r=5), s("rect", ring, x=60, y=0, width=12, height=10, rx=4),
            hl(40, 32, 16, 7, -35, 0.55), hl(92, 88, 5, 3, -35, 0.35)]


# ---- glasses and masks: centred on the eyes (px 35 = left eye at the box's middle minus 19) ----------

def glasses_round(w=74, h=28, frame="#E9C46A"):
    items = [stroke("M30,13 C34,9 40,9 44,13", outline(frame), 6), stroke("M30,13 C34,9 40,9 44,13", frame, 2)]
    for cx in (18, 56):
        items += [el("circle", cx=cx, cy=14, r=12, fill="#FFFFFF", fill_opacity=0.35, stroke=outline(frame),
                     stroke_width=6), el("circle", cx=cx, cy=14, r=12, fill="none", stroke=frame, stroke_width=2.5),
                  hl(cx - 4, 10, 4, 2, -30, 0.6)]
    return items


def glasses_heart(w=78, h=32, frame="#FF8FAB"):
    items = [stroke("M32,12 C36,8 42,8 46,12", outline(frame), 6), stroke("M32,12 C36,8 42,8 46,12", frame, 2)]
    for cx in (19, 59):
        items += [path(frame, heart(cx, 16, 30)), el("path", d=heart(cx, 16, 20), fill="#FFD1DC"),
                  hl(cx - 5, 10, 4, 2, -30, 0.6)]
    return items


def sunglasses(w=78, h=28, frame="#FF7F6E", lens="#2E4A6B"):
    return [stroke("M32,10 L46,10", outline(frame), 7), stroke("M32,10 L46,10", frame, 3),
            path(frame, "M4,6 L34,6 C36,20 28,26 18,26 C8,26 2,18 4,6 Z"),
            path(frame, "M44,6 L74,6 C76,18 70,26 60,26 C50,26 42,20 44,6 Z"),
            fl(lens, d="M8,9 L31,9 C32,19 26,23 18,23 C11,23 7,17 8,9 Z"),
            fl(lens, d="M47,9 L70,9 C71,17 67,23 60,23 C52,23 46,19 47,9 Z"),
            hl(15, 13, 4, 2, -20, 0.5), hl(54, 13, 4, 2, -20, 0.5)]


def monocle(w=78, h=52, frame="#F2C14E"):
    chain = "M67,24 C74,34 70,44 60,48 C50,50 40,46 34,40"
    return [stroke(chain, outline(frame), 3.5, dash="0.1 6"), stroke(chain, frame, 2, dash="0.1 6"),
            el("circle", cx=57, cy=16, r=12, fill="#FFFFFF", fill_opacity=0.35, stroke=outline(frame), stroke_width=6),
            el("circle", cx=57, cy=16, r=12, fill="none", stroke=frame, stroke_width=2.5), hl(53, 12, 4, 2, -30, 0.6)]


def star_glasses(w=84, h=36, frame="#F5D76E", lens="#E96BA8"):
    return [stroke("M34,16 L50,16", outline(frame), 7), stroke("M34,16 L50,16", frame, 3),
            path(frame, star(20, 18, 17)), path(frame, star(64, 18, 17)),
            el("path", d=star(20, 18, 10), fill=lens, fill_opacity=0.6),
            el("path", d=star(64, 18, 10), fill=lens, fill_opacity=0.6), hl(16, 13, 3, 2, -30, 0.6)]


def goggles(w=88, h=32, strap="#5DADE2", rim="#FF7F6E"):
    return [s("rect", strap, x=2, y=11, width=84, height=9, rx=4),
            el("ellipse", cx=24, cy=16, rx=16, ry=12, fill="#A3E4D7", fill_opacity=0.6, stroke=outline(rim), stroke_width=LINE + 2),
            el("ellipse", cx=64, cy=16, rx=16, ry=12, fill="#A3E4D7", fill_opacity=0.6, stroke=outline(rim), stroke_width=LINE + 2),
            el("ellipse", cx=24, cy=16, rx=16, ry=12, fill="none", stroke=rim, stroke_width=2.5),
            el("ellipse", cx=64, cy=16, rx=16, ry=12, fill="none", stroke=rim, stroke_width=2.5),
            s("rect", rim, x=38, y=12, width=12, height=8, rx=4), hl(19, 11, 5, 3, -20, 0.6)]


def vr_goggles(w=88, h=40, shell="#9CA3AF", visor="#22D3EE"):
    return [s("rect", darker(shell, 0.3), x=2, y=14, width=84, height=10, rx=5),
            s("rect", shell, x=8, y=4, width=72, height=32, rx=12),
            s("rect", visor, x=14, y=9, width=60, height=20, rx=9),
            fl("#A3E635", d="M22,22 L30,14 L38,22 L46,16 L54,22"), hl(24, 12, 8, 2.5, 0, 0.5)]


def sleep_mask(w=86, h=32, cloth="#CDB4DB", lash="#7D5BA6"):
    return [s("rect", darker(cloth, 0.15), x=0, y=12, width=86, height=7, rx=3),
            path(cloth, "M8,8 C24,2 36,6 43,10 C50,6 62,2 78,8 C84,20 74,30 60,28 C52,27 47,24 43,22 "
                        "C39,24 34,27 26,28 C12,30 2,20 8,8 Z"),
            stroke("M14,16 C20,21 28,21 34,16 M52,16 C58,21 66,21 72,16", lash, 2.5),
            stroke("M18,19 L16,23 M24,21 L24,25 M30,19 L32,23 M56,19 L54,23 M62,21 L62,25 M68,19 L70,23", lash, 2),
            hl(20, 9, 7, 2, -10)]


def masquerade_mask(w=88, h=40, face="#5B2A86", trim="#F2C14E"):
    return [path(face, "M4,10 C20,4 34,8 44,14 C54,8 68,4 84,10 C86,26 74,36 60,34 C52,33 48,28 44,26 "
                       "C40,28 36,33 28,34 C14,36 2,26 4,10 Z"),
            fl(darker(face, 0.45), d="M16,18 C20,14 28,14 32,19 C28,24 20,24 16,18 Z"),
            fl(darker(face, 0.45), d="M56,19 C60,14 68,14 72,18 C68,24 60,24 56,19 Z"),
            stroke("M6,12 C20,6 34,10 44,16 C54,10 68,6 82,12", trim, 2.5), path(trim, star(80, 8, 6)),
            hl(18, 11, 6, 2, -10)]


def eye_patch(w=92, h=32, patch="#2B3A55", strap="#6B5B4B"):
    return [stroke("M2,8 C30,4 60,4 90,12", outline(strap), 6), stroke("M2,8 C30,4 60,4 90,12", strap, 2.5),
            path(patch, "M22,6 C32,6 36,12 36,18 C36,26 30,30 22,30 C14,30 8,26 8,18 C8,12 12,6 22,6 Z"),
            path("#F2C14E", star(22, 18, 5)), hl(16, 11, 4, 2, -20, 0.35)]


def cucumber_slices(w=74, h=30, skin="#7FB77E", flesh="#DDF3C4"):
    items = []
    for cx in (17, 57):
        items += [s("circle", skin, cx=cx, cy=15, r=13), el("circle", cx=cx, cy=15, r=9.5, fill=flesh)]
        for a in range(0, 360, 60):
            x, y = cx + 5 * math.cos(math.radians(a)), 15 + 5 * math.sin(math.radians(a))
            items.append(el("ellipse", cx="%.1f" % x, cy="%.1f" % y, rx=1.6, ry=1, fill=darker(flesh, 0.25)))
        items.append(hl(cx - 5, 10, 3, 2, -30, 0.5))
    return items


def mustache(w=56, h=22, hair="#7A4A2B"):
    return [path(hair, "M28,6 C34,2 44,4 48,10 C52,14 54,8 54,6 C56,14 50,20 40,18 C34,17 30,13 28,12 "
                       "C26,13 22,17 16,18 C6,20 0,14 2,6 C2,8 4,14 8,10 C12,4 22,2 28,6 Z"),
            hl(38, 7, 5, 1.6, -10)]


def wizard_beard(w=84, h=76, beard="#FBF8F4"):
    return [path(beard, "M6,10 C14,4 24,10 30,8 C36,14 48,14 54,8 C60,10 70,4 78,10 C82,30 74,52 60,64 "
                        "C54,70 46,74 42,74 C38,74 30,70 24,64 C10,52 2,30 6,10 Z"),
            fl("#E9D8F0", d="M30,8 C36,20 48,20 54,8 C50,12 34,12 30,8 Z"),
            stroke("M26,30 C30,42 34,52 40,62 M58,30 C54,42 50,52 44,62", outline(beard), 2.5),
            hl(20, 22, 6, 10, 15)]


def cat_nose(w=60, h=26, nose="#F7A1B5", whisker="#7A3B22"):
    return [stroke("M22,12 L2,8 M22,15 L2,18 M38,12 L58,8 M38,15 L58,18", whisker, 2.5),
            path(nose, "M22,6 C26,2 34,2 38,6 C40,12 34,18 30,18 C26,18 20,12 22,6 Z"), hl(27, 6, 3, 1.5, -10, 0.55)]


def snorkel(w=92, h=84, rim="#FF7F6E", tube="#F5D76E"):
    return [stroke("M80,70 L80,12 C80,4 86,2 88,6", outline(tube), 12), stroke("M80,70 L80,12 C80,4 86,2 88,6", tube, 5),
            path(tube, "M58,66 C66,64 76,64 82,66 C84,74 80,80 72,80 C64,80 56,74 58,66 Z"),
            path(rim, "M8,14 C8,6 16,4 28,4 L64,4 C76,4 84,6 84,14 C84,30 74,36 64,34 C56,32 50,28 46,28 "
                      "C42,28 36,32 28,34 C18,36 8,30 8,14 Z"),
            el("path", d="M14,14 C14,9 20,8 28,8 L40,8 C42,14 40,26 30,28 C20,30 14,24 14,14 Z", fill="#A3E4D7", fill_opacity=0.7),
            el("path", d="M52,8 L64,8 C72,8 78,9 78,14 C78,24 72,30 62,28 C52,26 50,14 52,8 Z", fill="#A3E4D7", fill_opacity=0.7),
            hl(22, 12, 5, 2.5, -20, 0.6)]


# ---- hair behind the head (shown only while the piece is worn) -------------------------------------

def long_hair(w=124, h=124, hair="#F2C14E"):
    return [path(hair, "M62,4 C96,4 114,26 112,58 C110,86 120,104 112,120 C96,118 90,104 88,92 "
                       "C80,98 44,98 36,92 C34,104 28,118 12,120 C4,104 14,86 12,58 C10,26 28,4 62,4 Z"),
            stroke("M26,40 C22,64 24,90 18,112 M98,40 C102,64 100,90 106,112", outline(hair), 2.5),
            hl(34, 22, 10, 5, -30)]


def pigtails(w=150, h=100, hair="#FF8FAB"):
    tail = path(hair, "M24,10 C6,16 2,40 8,62 C12,78 6,90 12,96 C26,92 30,74 30,58 C30,38 36,20 24,10 Z")
    return [tail, group([tail], "translate(150 0) scale(-1 1)"), hl(14, 34, 3, 9, 10)]


def witch_hair(w=124, h=110, hair="#7D5BA6"):
    return [path(hair, "M62,4 C98,4 116,26 114,54 C112,76 122,94 112,106 C100,104 96,92 94,84 "
                       "C84,90 40,90 30,84 C28,92 24,104 12,106 C2,94 12,76 10,54 C8,26 26,4 62,4 Z"),
            stroke("M22,44 C20,64 22,84 16,100 M102,44 C104,64 102,84 108,100", outline(hair), 2.5), hl(30, 22, 9, 4, -30)]


def mermaid_hair(w=124, h=124, hair="#FF7F6E"):
    return [path(hair, "M62,4 C98,4 114,28 110,58 C106,80 118,94 106,108 C118,112 108,122 96,118 "
                       "C86,112 88,96 86,90 C76,96 48,96 38,90 C36,96 38,112 28,118 C16,122 6,112 18,108 "
                       "C6,94 18,80 14,58 C10,28 26,4 62,4 Z"),
            stroke("M26,40 C20,60 26,80 22,100 M98,40 C104,60 98,80 102,100", outline(hair), 2.5), hl(32, 22, 10, 5, -30)]


def witch_hat(w=100, h=92, cone="#3B2C74", band="#E96BA8"):
    return [path(cone, "M24,78 C34,54 44,28 70,6 C62,28 62,52 76,78 Z"),
            path(band, "M28,66 C44,70 60,70 74,66 L76,76 C60,80 42,80 26,76 Z"),
            s("ellipse", cone, cx=50, cy=80, rx=46, ry=9), path("#F5D76E", star(52, 72, 5)), hl(46, 44, 3, 10, 25)]


def shell_clip(w=60, h=40, shell="#FFD1DC", pearl="#FBF8F4"):
    return [path(shell, "M8,34 C6,14 20,4 30,4 C40,4 54,14 52,34 C40,38 20,38 8,34 Z"),
            stroke("M30,6 L30,34 M18,10 L22,34 M42,10 L38,34", outline(shell), 2.5),
            s("circle", pearl, cx=30, cy=32, r=5), hl(20, 14, 5, 2.5, -30)]


def two_bows(w=150, h=40, bow="#FF8FAB"):
    def one(cx):
        return [path(bow, "M%d,20 C%d,6 %d,6 %d,20 C%d,32 %d,32 %d,20 Z" % (cx, cx - 10, cx - 22, cx - 22, cx - 22, cx - 10, cx)),
                path(bow, "M%d,20 C%d,6 %d,6 %d,20 C%d,32 %d,32 %d,20 Z" % (cx, cx + 10, cx + 22, cx + 22, cx + 22, cx + 10, cx)),
                s("circle", lighter(bow, 0.4), cx=cx, cy=20, r=5)]
    return one(26) + one(124) + [hl(10, 14, 3, 2, -30)]


# ---- make-up tools: standing on their bottom edge, the tip at the top -------------------------------

def perfume(w=36, h=48, glass="#E96BA8", cap="#F2C14E"):
    return [s("rect", cap, x=13, y=4, width=10, height=10, rx=4),
            stroke("M22,8 C28,4 32,8 30,12", outline(cap), 4), s("circle", "#F4C7C3", cx=31, cy=14, r=4),
            el("path", d="M6,26 C6,16 30,16 30,26 L30,40 C30,44 6,44 6,40 Z", fill=glass, fill_opacity=0.85,
               stroke=outline(glass), stroke_width=LINE, stroke_linejoin="round"),
            s("rect", lighter(cap, 0.2), x=12, y=13, width=12, height=6, rx=3), hl(12, 26, 3, 6, 0, 0.55)]


def magic_wand(w=40, h=70, stick="#3B2C74", starc="#F5D76E"):
    return [s("rect", stick, x=17, y=24, width=6, height=44, rx=3),
            path(starc, star(20, 16, 15)), hl(15, 11, 3, 2, -30, 0.6)]


def powder_puff(w=48, h=34, puff="#FFD1DC", ribbon="#FF8FAB"):
    return [s("ellipse", puff, cx=24, cy=20, rx=21, ry=11),
            path(ribbon, "M14,12 C18,4 30,4 34,12 C30,10 18,10 14,12 Z"), hl(14, 16, 6, 3, -15)]


def hair_dryer(w=64, h=50, body="#FFD1DC", nozzle="#FF8FAB"):
    return [s("rect", nozzle, x=48, y=6, width=14, height=18, rx=5),
            s("circle", body, cx=28, cy=16, r=14), s("rect", body, x=26, y=14, width=26, height=12, rx=5),
            path(body, "M18,26 L30,26 L28,46 C28,48 18,48 18,46 Z"), s("circle", lighter(body, 0.5), cx=28, cy=16, r=5),
            hl(22, 9, 5, 2.5, -20)]


def laser_comb(w=56, h=24, comb="#22D3EE", grip="#1F2937"):
    return [s("rect", grip, x=2, y=4, width=20, height=16, rx=6),
            path(comb, "M20,4 L52,4 C54,4 54,8 52,8 L52,18 L20,18 Z"),
            stroke("M26,18 L26,21 M32,18 L32,21 M38,18 L38,21 M44,18 L44,21 M50,18 L50,21", outline(comb), 2.5),
            s("circle", "#A3E635", cx=12, cy=12, r=3), hl(30, 7, 6, 1.5, 0, 0.5)]


# ---- wings: 220 x 110, both wings spread out from the shoulders, the middle 100 px (the torso) clear --

def _pair(one, w=220):
    return [group(one), group(one, "translate(%d 0) scale(-1 1)" % w)]


def wings_angel(w=220, h=110, feather="#FBF8F4"):
    d = "M62,56 C48,30 22,14 4,20 C10,30 8,38 12,44 C6,50 8,58 16,62 C12,70 18,78 28,80 C34,88 48,86 56,76 Z"
    return _pair([path(feather, d), stroke("M48,40 C34,36 22,38 14,44 M44,56 C34,56 24,60 18,64", outline(feather), 2.5),
                  hl(24, 28, 8, 4, -25)])


def wings_fairy(w=220, h=110, wing="#BDE0FE", vein="#A7B8D9"):
    one = [el("path", d="M60,50 C44,20 16,6 8,18 C0,32 22,48 58,56 Z", fill=wing, fill_opacity=0.8,
              stroke=outline(wing), stroke_width=LINE, stroke_linejoin="round"),
           el("path", d="M60,60 C40,64 18,80 22,94 C28,104 48,90 60,66 Z", fill=lighter("#F4C7C3", 0.2), fill_opacity=0.85,
              stroke=outline("#F4C7C3"), stroke_width=LINE, stroke_linejoin="round"),
           stroke("M56,52 C40,40 26,28 16,20 M56,64 C44,74 34,84 28,92", vein, 2), hl(22, 20, 6, 3, -30, 0.55)]
    return _pair(one)


def wings_bat(w=220, h=110, skin="#6C5B7B"):
    d = ("M62,40 C46,26 24,18 4,22 C10,30 12,38 10,46 C18,44 24,48 26,56 C32,52 40,54 42,62 "
         "C48,58 56,60 60,66 Z")
    return _pair([path(skin, d), stroke("M58,44 C40,36 24,32 12,30", outline(skin), 2), hl(28, 28, 6, 2.5, -15, 0.35)])


def wings_bee(w=220, h=110, wing="#FFF3B0"):
    one = [el("ellipse", cx=34, cy=40, rx=30, ry=20, fill=wing, fill_opacity=0.8, stroke=outline(wing),
              stroke_width=LINE, transform="rotate(-20 34 40)"),
           el("ellipse", cx=40, cy=72, rx=20, ry=14, fill=wing, fill_opacity=0.8, stroke=outline(wing),
              stroke_width=LINE, transform="rotate(20 40 72)"),
           hl(24, 32, 7, 3, -20, 0.55)]
    return _pair(one)


def wings_butterfly(w=220, h=110, wing="#CDB4DB", spot="#FF8FAB"):
    one = [path(wing, "M60,52 C46,18 14,6 6,22 C0,36 20,52 58,58 Z"),
           path(lighter(spot, 0.2), "M60,60 C42,64 22,78 26,94 C32,106 52,92 60,66 Z"),
           s("circle", spot, cx=26, cy=28, r=7), s("circle", "#FFF3B0", cx=38, cy=84, r=5), hl(18, 20, 5, 2.5, -30)]
    return _pair(one)


def wings_jetpack(w=220, h=110, tank="#9CA3AF", flame="#F472B6"):
    one = [path(flame, "M40,84 C36,94 40,104 46,108 C52,104 56,94 52,84 Z"),
           fl("#FFF3B0", d="M43,84 C42,92 44,98 46,102 C48,98 50,92 49,84 Z"),
           s("rect", tank, x=32, y=18, width=28, height=62, rx=12), s("rect", "#22D3EE", x=38, y=30, width=16, height=8, rx=4),
           s("rect", darker(tank, 0.3), x=34, y=76, width=24, height=10, rx=4),
           s("rect", "#A3E635", x=60, y=40, width=14, height=8, rx=4), hl(40, 28, 3, 8)]
    return _pair(one)


# ---- the dressing corner's furniture ---------------------------------------------------------------

def dress_shelf(w=200, h=34, board="#E2BE8A", bracket="#E9C46A"):
    return [path(bracket, "M30,12 L30,30 C30,32 40,22 44,12 Z"), path(bracket, "M170,12 L170,30 C170,32 160,22 156,12 Z"),
            s("rect", board, x=4, y=4, width=192, height=10, rx=5),
            stroke("M24,9 L60,9 M80,9 L120,9 M140,9 L176,9", outline(board), 1.5), hl(40, 6, 20, 1.5, 0, 0.5)]


# ---- the catalogue of pictures -------------------------------------------------------------------

# stem: (folder, worn drawing or None, hold drawing (None: the worn one turned a little), hair drawing)
HEADWEAR = {
    # Floor1 (the loose items' folder): the dressing corner and the hall's hook
    "crown": ("Toys", crown, None, None),
    "glasses_heart": ("Toys", glasses_heart, None, None),
    "glasses_round": ("Toys", glasses_round, None, None),
    "sleep_mask": ("Toys", sleep_mask, None, None),
    "bunny_ears": ("Toys", bunny_ears, None, None),
    "beanie": ("Toys", beanie, None, None),
    "baseball_cap": ("Toys", baseball_cap, None, None),
    "bow_headband": ("Toys", bow_headband, None, None),
    "pearl_tiara": ("Toys", pearl_tiara, None, None),
    # Floor2
    "golden_tiara": ("Floor2", tiara, None, long_hair),
    "masquerade_mask": ("Floor2", masquerade_mask, None, None),
    "mustache": ("Floor2", mustache, None, None),
    "monocle": ("Floor2", monocle, None, None),
    # Floor3
    "straw_hat": ("Floor3", straw_hat, None, None),
    "sunglasses": ("Floor3", sunglasses, None, None),
    "goggles": ("Floor3", goggles, None, None),
    "snorkel": ("Floor3", snorkel, None, None),
    "mermaid_hair": ("Floor3", shell_clip, None, mermaid_hair),
    "captain_hat": ("Floor3", captain_hat, None, None),
    "eye_patch": ("Floor3", eye_patch, None, None),
    # Floor4
    "wizard_hat": ("Floor4", wizard_hat, None, None),
    "witch_hat": ("Floor4", witch_hat, None, witch_hair),
    "wizard_beard": ("Floor4", wizard_beard, None, None),
    "star_glasses": ("Floor4", star_glasses, None, None),
    # Floor5
    "chef_hat": ("Floor5", chef_hat, None, None),
    "cucumber_slices": ("Floor5", cucumber_slices, None, None),
    "cat_nose": ("Floor5", cat_nose, None, None),
    "bow_pigtails": ("Floor5", two_bows, None, pigtails),
    # Floor6
    "space_helmet": ("Floor6", space_helmet, None, None),
    "vr_goggles": ("Floor6", vr_goggles, None, None),
}

TOOLS = {
    "perfume": ("Floor2", perfume), "magic_wand": ("Floor4", magic_wand), "powder_puff": ("Floor5", powder_puff),
    "hair_dryer_pink": ("Floor5", hair_dryer), "laser_comb": ("Toys", laser_comb),
}

WINGS = {
    "wings_fairy": ("Toys", wings_fairy), "wings_butterfly": ("Toys", wings_butterfly),
    "wings_angel": ("Floor2", wings_angel), "wings_bat": ("Floor4", wings_bat), "wings_bee": ("Floor5", wings_bee),
    "wings_jetpack": ("Floor6", wings_jetpack),
}


PROPS = {"dress_shelf": ("Floor1", dress_shelf)}


# How each piece sits on a head, for the scene node that carries it: its kinds, where its child "Head"
# (the worn picture) and its child "Point" are below the node, and for pieces with hair where the hair's
# node is. A hat's "Point" lands on the head's origin, so a hat node 0.62 above its Point sits on the head
# top; glasses and masks have their "Point" on the node, which lands on the eyes ("GlassesPos").
HAT_POINT = (0, -0.62)
PLACES = {
    "crown": ("hat", (0, 0.24)), "bunny_ears": ("hat", (0, 0.28)), "beanie": ("hat", (0, 0.2)),
    "baseball_cap": ("hat", (0, 0.18)), "bow_headband": ("hat", (0, 0.16)), "pearl_tiara": ("hat", (0, 0.12)),
    "golden_tiara": ("hat", (0, 0.14), (0, -0.42)), "mermaid_hair": ("hat", (0.26, 0.06), (0, -0.42)),
    "witch_hat": ("hat", (0, 0.34), (0, -0.37)), "bow_pigtails": ("hat", (0, 0.08), (0, -0.3)),
    "straw_hat": ("hat", (0, 0.14)), "captain_hat": ("hat", (0, 0.22)), "wizard_hat": ("hat", (0, 0.36)),
    "chef_hat": ("hat", (0, 0.3)), "space_helmet": ("hat glasses", (0, -0.34)),
    "glasses_round": ("glasses", (0, 0)), "glasses_heart": ("glasses", (0, 0)), "sunglasses": ("glasses", (0, 0)),
    "monocle": ("glasses", (0.01, -0.1)), "star_glasses": ("glasses", (0, 0)), "goggles": ("glasses", (0, 0)),
    "vr_goggles": ("glasses", (0, 0)),
    "sleep_mask": ("eyeMask", (0, 0)), "masquerade_mask": ("eyeMask", (0, 0)), "eye_patch": ("eyeMask", (0.05, 0)),
    "cucumber_slices": ("eyeMask", (0, 0)),
    "mustache": ("faceMask", (0, -0.15)), "wizard_beard": ("faceMask", (0, -0.44)), "cat_nose": ("faceMask", (0, -0.1)),
    "snorkel": ("glasses faceMask", (0.04, -0.22)),
}
HEAD_TOP, EYES = 0.62, 0.42  # a hat node's height above "Head" when worn; "GlassesPos"


def _inline(svg_text, x, y):
    """An SVG picture placed with its top-left corner at (x, y) inside another one."""
    head, body = svg_text.split(">", 1)
    w = float(head.split('width="')[1].split('"')[0])
    h = float(head.split('height="')[1].split('"')[0])
    body = body.rsplit("</svg>", 1)[0]
    return '<svg x="%g" y="%g" width="%g" height="%g" viewBox="0 0 %g %g">%s</svg>' % (x, y, w, h, w, h, body), w, h


def preview(out_dir):
    """Each worn piece (with its hair) on the cat's and the rabbit's heads, drawn where the head puts it."""
    os.makedirs(out_dir, exist_ok=True)
    pictures = files()

    def at(text, cx, cy):  # a picture centred at head-local (cx, cy); the canvas shows x -1..1, y -0.8..2
        _, w, h = _inline(text, 0, 0)
        return _inline(text, (cx + 1) * 100 - w / 2, (2.0 - cy) * 100 - h / 2)[0]

    for animal in ("mao", "tuzi"):
        base = os.path.join(ROOT, "Characters", animal)
        skin = open(os.path.join(base, "Skin_Head.svg")).read()
        face = open(os.path.join(base, "%s_moren.svg" % animal)).read()
        for stem, (folder, _, _, _) in HEADWEAR.items():
            kinds, head = PLACES[stem][0].split(), PLACES[stem][1]
            node = (0, HEAD_TOP) if "hat" in kinds else (0, EYES)
            parts = []
            if len(PLACES[stem]) > 2:
                hx, hy = PLACES[stem][2]
                parts.append(at(pictures["%s/%s_hair.svg" % (folder, stem)], node[0] + hx, node[1] + hy))
            parts += [at(skin, 0, 0.325), at(face, 0, 0.325),
                      at(pictures["%s/%s_worn.svg" % (folder, stem)], node[0] + head[0], node[1] + head[1])]
            text = ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="280" viewBox="0 0 200 280">\n'
                    + "\n".join(parts) + "\n</svg>\n")
            with open(os.path.join(out_dir, "%s_%s.svg" % (animal, stem)), "w") as f:
                f.write(text)


def default_size(fn):
    import inspect
    p = inspect.signature(fn).parameters
    return p["w"].default, p["h"].default


def picture(fn):
    w, h = default_size(fn)
    pic = Picture(w, h)
    pic.add(fn())
    return pic.text()


def held(fn, turn=-12):
    """The loose picture: the worn one tilted a little, in a box that holds it turned."""
    w, h = default_size(fn)
    a = math.radians(abs(turn))
    bw = math.ceil(w * math.cos(a) + h * math.sin(a)) + 2
    bh = math.ceil(w * math.sin(a) + h * math.cos(a)) + 2
    pic = Picture(bw, bh)
    pic.add(group(fn(), "translate(%g %g) rotate(%g %g %g)" % ((bw - w) / 2, (bh - h) / 2, turn, w / 2, h / 2)))
    return pic.text()


def files():
    out = {}
    for stem, (folder, worn, hold, hair) in HEADWEAR.items():
        out["%s/%s_worn.svg" % (folder, stem)] = picture(worn)
        out["%s/%s.svg" % (folder, stem)] = picture(hold) if hold else held(worn)
        # A loose piece stands on its bottom edge like every toy: its node is its bottom centre.
        out["%s/%s.sprite.json" % (folder, stem)] = '{"pivot": [0.5, 0.0]}\n'
        if hair:
            out["%s/%s_hair.svg" % (folder, stem)] = picture(hair)
    for stem, (folder, fn) in list(TOOLS.items()) + list(WINGS.items()) + list(PROPS.items()):
        out["%s/%s.svg" % (folder, stem)] = picture(fn)
    return out


def main():
    if "--preview" in sys.argv:
        preview(sys.argv[sys.argv.index("--preview") + 1])
        return
    listing = "--list" in sys.argv
    for rel, text in sorted(files().items()):
        if listing:
            print(rel)
            continue
        dest = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        with open(dest, "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
