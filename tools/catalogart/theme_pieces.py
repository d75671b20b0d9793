"""Builders for the pieces of the five floor themes (castle, sea, magic, sweets, space). Like pieces.py
each returns (width, height, body) in pixels, 100 px to a world unit; floor pieces stand on the
picture's bottom edge, ceiling pieces hang from its top edge. Motifs (crowns, shells, stars, hearts,
hexagons ...) are path outlines that any builder can stamp onto a piece, so one shape serves every
theme in that theme's colours."""

import math

from shapes import rect, circle, ellipse, path, line, curve, dot, glow, heart, star, outline, highlight
from pieces import cord, GREY, WHITE, CREAM, BROWN, YELLOW, RED, LEAF


# ---------------------------------------------------------------- motifs (path data centred on cx, cy, s wide)
def m_crown(cx, cy, s):
    k = s / 2
    return (f"M{cx - k:.1f},{cy + k * 0.6:.1f} L{cx - k:.1f},{cy - k * 0.5:.1f} L{cx - k * 0.5:.1f},{cy:.1f} "
            f"L{cx:.1f},{cy - k * 0.8:.1f} L{cx + k * 0.5:.1f},{cy:.1f} L{cx + k:.1f},{cy - k * 0.5:.1f} "
            f"L{cx + k:.1f},{cy + k * 0.6:.1f} Z")


def m_star(cx, cy, s):
    return star(cx, cy, s / 2)


def m_heart(cx, cy, s):
    return heart(cx, cy, s)


def m_moon(cx, cy, s):
    r = s / 2
    return (f"M{cx + r * 0.2:.1f},{cy - r:.1f} A{r:.1f},{r:.1f} 0 1 0 {cx + r * 0.2:.1f},{cy + r:.1f} "
            f"A{r * 0.75:.1f},{r * 0.75:.1f} 0 1 1 {cx + r * 0.2:.1f},{cy - r:.1f} Z")


def m_shell(cx, cy, s):
    k = s / 2
    return (f"M{cx:.1f},{cy + k * 0.8:.1f} L{cx - k:.1f},{cy - k * 0.1:.1f} Q{cx - k * 0.8:.1f},{cy - k:.1f} "
            f"{cx:.1f},{cy - k:.1f} Q{cx + k * 0.8:.1f},{cy - k:.1f} {cx + k:.1f},{cy - k * 0.1:.1f} Z")


def m_fish(cx, cy, s):
    k = s / 2
    return (f"M{cx - k * 0.6:.1f},{cy:.1f} Q{cx:.1f},{cy - k * 0.7:.1f} {cx + k * 0.6:.1f},{cy:.1f} "
            f"Q{cx:.1f},{cy + k * 0.7:.1f} {cx - k * 0.6:.1f},{cy:.1f} Z M{cx + k * 0.5:.1f},{cy:.1f} "
            f"L{cx + k:.1f},{cy - k * 0.45:.1f} L{cx + k:.1f},{cy + k * 0.45:.1f} Z")


def m_hex(cx, cy, s):
    r = s / 2
    pts = [f"{cx + r * math.cos(math.pi / 3 * i + math.pi / 6):.1f},{cy + r * math.sin(math.pi / 3 * i + math.pi / 6):.1f}"
           for i in range(6)]
    return "M" + " L".join(pts) + " Z"


def m_diamond(cx, cy, s):
    k = s / 2
    return f"M{cx:.1f},{cy - k:.1f} L{cx + k * 0.7:.1f},{cy:.1f} L{cx:.1f},{cy + k:.1f} L{cx - k * 0.7:.1f},{cy:.1f} Z"


def m_bolt(cx, cy, s):
    k = s / 2
    return (f"M{cx + k * 0.2:.1f},{cy - k:.1f} L{cx - k * 0.5:.1f},{cy + k * 0.1:.1f} L{cx:.1f},{cy + k * 0.1:.1f} "
            f"L{cx - k * 0.2:.1f},{cy + k:.1f} L{cx + k * 0.5:.1f},{cy - k * 0.1:.1f} L{cx:.1f},{cy - k * 0.1:.1f} Z")


def m_bow(cx, cy, s):
    k = s / 2
    return (f"M{cx:.1f},{cy:.1f} L{cx - k:.1f},{cy - k * 0.6:.1f} L{cx - k:.1f},{cy + k * 0.6:.1f} Z "
            f"M{cx:.1f},{cy:.1f} L{cx + k:.1f},{cy - k * 0.6:.1f} L{cx + k:.1f},{cy + k * 0.6:.1f} Z")


def m_drop(cx, cy, s):
    k = s / 2
    return f"M{cx:.1f},{cy - k:.1f} Q{cx + k * 0.8:.1f},{cy + k * 0.2:.1f} {cx:.1f},{cy + k:.1f} Q{cx - k * 0.8:.1f},{cy + k * 0.2:.1f} {cx:.1f},{cy - k:.1f} Z"


def m_anchor(cx, cy, s):
    k = s / 2
    return (f"M{cx - k * 0.12:.1f},{cy - k * 0.7:.1f} L{cx + k * 0.12:.1f},{cy - k * 0.7:.1f} L{cx + k * 0.12:.1f},{cy + k * 0.55:.1f} "
            f"Q{cx + k * 0.6:.1f},{cy + k * 0.5:.1f} {cx + k * 0.8:.1f},{cy + k * 0.05:.1f} L{cx + k:.1f},{cy + k * 0.3:.1f} "
            f"Q{cx + k * 0.7:.1f},{cy + k:.1f} {cx:.1f},{cy + k:.1f} Q{cx - k * 0.7:.1f},{cy + k:.1f} {cx - k:.1f},{cy + k * 0.3:.1f} "
            f"L{cx - k * 0.8:.1f},{cy + k * 0.05:.1f} Q{cx - k * 0.6:.1f},{cy + k * 0.5:.1f} {cx - k * 0.12:.1f},{cy + k * 0.55:.1f} Z")


def m_arrow(cx, cy, s):
    k = s / 2
    return (f"M{cx - k:.1f},{cy - k * 0.25:.1f} L{cx + k * 0.2:.1f},{cy - k * 0.25:.1f} L{cx + k * 0.2:.1f},{cy - k * 0.6:.1f} "
            f"L{cx + k:.1f},{cy:.1f} L{cx + k * 0.2:.1f},{cy + k * 0.6:.1f} L{cx + k * 0.2:.1f},{cy + k * 0.25:.1f} "
            f"L{cx - k:.1f},{cy + k * 0.25:.1f} Z")


def m_planet(cx, cy, s):
    r = s / 2 * 0.55
    return f"M{cx - r:.1f},{cy:.1f} A{r:.1f},{r:.1f} 0 1 0 {cx + r:.1f},{cy:.1f} A{r:.1f},{r:.1f} 0 1 0 {cx - r:.1f},{cy:.1f} Z"


MOTIFS = {"crown": m_crown, "star": m_star, "heart": m_heart, "moon": m_moon, "shell": m_shell, "fish": m_fish,
          "hex": m_hex, "diamond": m_diamond, "bolt": m_bolt, "bow": m_bow, "drop": m_drop, "anchor": m_anchor,
          "arrow": m_arrow, "planet": m_planet}


def badge(kind, cx, cy, s, fill):
    """A motif filled in a colour and outlined in its own hue."""
    extra = ""
    if kind == "planet":
        extra = curve(f"M{cx - s * 0.5:.1f},{cy + s * 0.1:.1f} Q{cx:.1f},{cy - s * 0.25:.1f} {cx + s * 0.5:.1f},{cy - s * 0.1:.1f}",
                      outline(fill), 4)
    return path(MOTIFS[kind](cx, cy, s), fill) + extra


def stamp(piece, kind, fx, fy, s, fill):
    """A piece with a motif stamped at a fraction of its width and height."""
    w, h, b = piece
    return w, h, b + badge(kind, w * fx, h * fy, s, fill)


def scatter(kind, fill, spots, s):
    return "".join(badge(kind, x, y, s, fill) for x, y in spots)


# ---------------------------------------------------------------- bedroom
def four_poster(frame, drape, sheet, pillow, w=360, h=300, top="crown", top_c=None):
    b = rect(14, 8, w - 28, 24, drape, 12)
    b += path(f"M20,30 Q40,80 30,{h - 60} L48,{h - 60} Q56,80 44,30 Z", drape, (20, 30, 28, h - 90))
    b += path(f"M{w - 20},30 Q{w - 40},80 {w - 30},{h - 60} L{w - 48},{h - 60} Q{w - 56},80 {w - 44},30 Z", drape)
    b += rect(10, 20, 14, h - 24, frame, 7, hl=False) + rect(w - 24, 20, 14, h - 24, frame, 7, hl=False)
    b += rect(28, h - 170, 90, 120, frame, 20)
    b += rect(44, h - 110, w - 70, 46, sheet, 16) + rect(54, h - 130, 80, 34, pillow, 16)
    b += rect(130, h - 118, w - 160, 50, sheet, 18, hl=False) + rect(24, h - 70, w - 48, 24, frame, 10)
    b += rect(30, h - 50, 16, 48, frame, 6, hl=False) + rect(w - 46, h - 50, 16, 48, frame, 6, hl=False)
    if top:
        b += badge(top, w / 2, 16, 40, top_c or frame)
    return w, h, b


def hammock(cloth, rope, w=340, h=160):
    b = line(14, 10, 60, 80, rope, 4) + line(w - 14, 10, w - 60, 80, rope, 4)
    b += rect(8, 4, 14, h - 8, BROWN, 6) + rect(w - 22, 4, 14, h - 8, BROWN, 6)
    b += path(f"M56,76 Q{w / 2},150 {w - 56},76 L{w - 56},92 Q{w / 2},166 56,92 Z", cloth, (56, 76, w - 112, 60))
    for i in range(1, 5):
        x = 56 + i * (w - 112) / 5
        b += curve(f"M{x},{80 + 40 * math.sin(math.pi * i / 5)} L{x},{96 + 40 * math.sin(math.pi * i / 5)}", outline(cloth), 3)
    return w, h, b


def pod_bed(shell, glass, light, w=340, h=170):
    b = path(f"M20,{h - 30} L20,90 Q20,20 {w / 2},20 Q{w - 20},20 {w - 20},90 L{w - 20},{h - 30} Z", shell, (20, 20, w - 40, h - 50))
    b += path(f"M44,{h - 44} L44,96 Q44,42 {w / 2},42 Q{w - 44},42 {w - 44},96 L{w - 44},{h - 44} Z", glass)
    b += rect(54, h - 76, w - 108, 30, WHITE, 14, hl=False) + line(40, h - 34, w - 40, h - 34, light, 6)
    b += rect(40, h - 30, 30, 28, shell, 8, hl=False) + rect(w - 70, h - 30, 30, 28, shell, 8, hl=False)
    return w, h, b


def hover_bed(body, sheet, light, w=350, h=150):
    b = glow(w / 2, h - 12, 60, light, "hb") + rect(20, 40, 60, 70, body, 18)
    b += rect(30, 70, w - 50, 40, sheet, 16) + rect(40, 50, 80, 30, WHITE, 14)
    b += rect(16, 100, w - 28, 26, body, 12) + ellipse(w / 2, h - 10, 90, 6, light, hl=False)
    return w, h, b


def bunk_bed(frame, sheet, sheet2, w=300, h=300):
    b = rect(10, 4, 18, h - 6, frame, 8, hl=False) + rect(w - 28, 4, 18, h - 6, frame, 8, hl=False)
    for y, s in ((40, sheet), (h - 110, sheet2)):
        b += rect(28, y + 40, w - 56, 34, s, 14) + rect(40, y + 22, 70, 28, WHITE, 12)
        b += rect(24, y + 70, w - 48, 20, frame, 8)
    for i in range(4):
        b += line(w - 70, 110 + i * 26, w - 40, 110 + i * 26, outline(frame), 5)
    return w, h, b


# ---------------------------------------------------------------- seats and tables
def throne(frame, cushion, w=150, h=240, top="crown"):
    b = path(f"M20,{h - 90} L20,50 Q{w / 2},-6 {w - 20},50 L{w - 20},{h - 90} Z", frame, (20, 10, w - 40, h - 100))
    b += path(f"M36,{h - 96} L36,62 Q{w / 2},20 {w - 36},62 L{w - 36},{h - 96} Z", cushion)
    b += rect(10, h - 110, 28, 60, frame, 10) + rect(w - 38, h - 110, 28, 60, frame, 10)
    b += rect(30, h - 100, w - 60, 30, cushion, 12) + rect(22, h - 72, w - 44, 22, frame, 9, hl=False)
    b += rect(26, h - 52, 16, 50, frame, 6, hl=False) + rect(w - 42, h - 52, 16, 50, frame, 6, hl=False)
    if top:
        b += badge(top, w / 2, 34, 34, YELLOW if top == "crown" else cushion)
    return w, h, b


def armchair(body, cushion, w=150, h=150, ears=None):
    b = rect(24, 10, w - 48, 90, body, 30)
    if ears:
        b = circle(34, 16, 16, ears) + circle(w - 34, 16, 16, ears) + b
    b += rect(36, 78, w - 72, 32, cushion, 14, hl=False)
    b += rect(6, 60, 34, 60, body, 16) + rect(w - 40, 60, 34, 60, body, 16)
    b += rect(26, 108, w - 52, 20, body, 9, hl=False)
    b += rect(34, 126, 12, h - 126, BROWN, 5, hl=False) + rect(w - 46, 126, 12, h - 126, BROWN, 5, hl=False)
    return w, h, b


def boat_sofa(hull, cushion, w=320, h=150):
    b = rect(60, 4, 12, 70, BROWN, 5, hl=False) + path("M72,8 L140,60 L72,60 Z", WHITE)
    b += rect(30, 52, w - 60, 40, cushion, 16)
    b += path(f"M6,70 L{w - 6},70 Q{w - 20},{h - 6} {w - 60},{h - 6} L60,{h - 6} Q20,{h - 6} 6,70 Z", hull, (6, 70, w - 12, h - 76))
    b += line(30, 96, w - 30, 96, WHITE, 6) + circle(w - 80, 110, 10, WHITE, hl=False)
    return w, h, b


def deck_chair(frame, cloth, w=140, h=130):
    b = curve(f"M20,{h - 4} L100,12", frame, 8) + curve(f"M40,{h - 4} L{w - 10},{h - 50}", frame, 8)
    b += path(f"M96,14 L{w - 14},{h - 56} L70,{h - 30} L36,{h - 60} Z", cloth, (36, 14, w - 50, h - 70))
    b += line(60, h - 50, 100, 30, WHITE, 5)
    return w, h, b


def barrel(wood, band, w=120, h=120, top=True):
    b = path(f"M20,10 Q8,{h / 2} 20,{h - 6} L{w - 20},{h - 6} Q{w - 8},{h / 2} {w - 20},10 Z", wood, (14, 10, w - 28, h - 16))
    for y in (26, h - 26):
        b += line(16, y, w - 16, y, band, 6)
    if top:
        b += ellipse(w / 2, 12, w / 2 - 18, 8, wood, hl=False)
    return w, h, b


def crate(wood, w=120, h=110, label=None, label_c=None):
    b = rect(6, 6, w - 12, h - 12, wood, 10)
    b += line(12, h / 2, w - 12, h / 2, outline(wood), 4) + line(14, 14, w - 14, h - 14, outline(wood), 4)
    if label:
        b += rect(w / 2 - 26, h / 2 - 18, 52, 36, CREAM, 8, hl=False) + badge(label, w / 2, h / 2, 26, label_c or wood)
    return w, h, b


def shelf_unit(body, items, w=150, h=220, motif=None, motif_c=None, rows=3):
    """A standing shelf with a row of small things on each board."""
    b = rect(6, 10, w - 12, h - 16, body, 14)
    for r in range(rows):
        y = 24 + r * (h - 40) / rows
        sh = (h - 40) / rows - 10
        b += rect(16, y, w - 32, sh, CREAM, 8, hl=False)
        for k, c in enumerate(items):
            x = 26 + k * (w - 52) / max(len(items) - 1, 1)
            if (k + r) % 2 == 0:
                b += rect(x - 8, y + sh - 30, 16, 28, c, 5, hl=False)
            else:
                b += circle(x, y + sh - 14, 11, c, hl=False)
    if motif:
        b += badge(motif, w / 2, 14, 30, motif_c or body)
    return w, h, b


def pedestal(stone, thing=None, thing_c=None, w=100, h=150, glow_c=None):
    b = ""
    if glow_c:
        b += glow(w / 2, 30, 44, glow_c, "pd" + glow_c[1:])
    b += rect(10, 50, w - 20, 16, stone, 8) + rect(22, 64, w - 44, h - 84, stone, 8)
    b += rect(6, h - 22, w - 12, 20, stone, 8, hl=False)
    if thing:
        b += badge(thing, w / 2, 28, 40, thing_c or YELLOW)
    return w, h, b


def piano(body, keys, w=240, h=170):
    b = path(f"M10,40 L{w - 60},40 Q{w - 4},40 {w - 10},90 L{w - 10},110 L10,110 Z", body, (10, 40, w - 20, 70))
    b += rect(20, 96, w - 60, 20, keys, 4, hl=False)
    for i in range(9):
        x = 30 + i * (w - 80) / 9
        b += rect(x, 96, 8, 12, "#3A3340", 2, hl=False)
    b += line(40, 40, 120, 6, outline(body), 5)
    b += rect(22, 112, 14, h - 112, body, 6, hl=False) + rect(w - 40, 112, 14, h - 112, body, 6, hl=False)
    return w, h, b


def trolley(frame, thing_c, w=140, h=140):
    b = path("M42,46 Q42,20 66,20 Q90,20 90,46 Z", thing_c, (42, 20, 48, 26)) + curve("M90,34 Q104,30 104,44", thing_c, 5)
    b += rect(6, 48, w - 12, 14, frame, 7) + rect(6, 100, w - 12, 14, frame, 7, hl=False)
    b += rect(12, 58, 10, 52, frame, 5, hl=False) + rect(w - 22, 58, 10, 52, frame, 5, hl=False)
    b += circle(22, h - 14, 10, GREY, hl=False) + circle(w - 22, h - 14, 10, GREY, hl=False)
    return w, h, b


def desk(top, body, w=220, h=120, screen=None):
    b = ""
    if screen:
        b += rect(w / 2 - 40, 0, 80, 46, screen, 8) + rect(w / 2 - 6, 44, 12, 10, GREY, 3, hl=False)
    b += rect(6, 50, w - 12, 20, top, 9) + rect(16, 68, 70, h - 72, body, 10)
    b += rect(26, 78, 50, 18, CREAM, 6, hl=False) + rect(w - 30, 68, 14, h - 72, body, 6, hl=False)
    return w, h, b


def chest(body, band, w=150, h=110, open_=False, inside=None):
    b = rect(8, 44, w - 16, h - 50, body, 12)
    if open_:
        b += path(f"M8,44 L16,6 L{w - 16},6 L{w - 8},44 Z", body) + ellipse(w / 2, 44, w / 2 - 20, 10, inside or YELLOW, hl=False)
    else:
        b += path(f"M8,46 Q8,12 {w / 2},12 Q{w - 8},12 {w - 8},46 Z", body, (8, 12, w - 16, 34))
    b += line(8, 48, w - 8, 48, band, 6) + rect(w / 2 - 10, 40, 20, 22, band, 5, hl=False)
    return w, h, b


def rack(frame, boards, w=110, h=230, kind="surf"):
    b = rect(10, 20, 12, h - 24, frame, 5, hl=False) + rect(w - 22, 20, 12, h - 24, frame, 5, hl=False)
    for i, c in enumerate(boards):
        x = 26 + i * (w - 52) / max(len(boards) - 1, 1)
        b += ellipse(x, h / 2, 14, h / 2 - 14, c)
        b += line(x, 30, x, h - 30, WHITE, 3)
    b += rect(4, h - 20, w - 8, 16, frame, 7)
    return w, h, b


def slide(color, rail, w=220, h=180):
    b = rect(10, 20, 14, h - 22, rail, 6) + rect(50, 20, 14, h - 22, rail, 6)
    for y in range(50, int(h) - 10, 34):
        b += line(24, y, 50, y, outline(rail), 5)
    b += rect(6, 10, 64, 20, color, 9)
    b += path(f"M62,20 Q110,30 150,100 Q180,{h - 20} {w - 6},{h - 20} L{w - 6},{h - 4} Q160,{h - 4} 134,110 Q104,50 62,44 Z", color, (62, 20, w - 70, h - 24))
    return w, h, b


def tent(cloth, stripe, w=200, h=190):
    b = path(f"M{w / 2},6 L{w - 8},{h - 6} L8,{h - 6} Z", cloth, (8, 6, w - 16, h - 12))
    b += path(f"M{w / 2},40 L{w / 2 + 34},{h - 6} L{w / 2 - 34},{h - 6} Z", stripe)
    b += badge("star", w / 2, 14, 22, YELLOW)
    return w, h, b


def rocking_horse(body, mane, w=170, h=150):
    b = curve(f"M10,{h - 20} Q{w / 2},{h + 6} {w - 10},{h - 20}", BROWN, 8)
    b += line(50, 100, 40, h - 12, BROWN, 7) + line(120, 100, 130, h - 12, BROWN, 7)
    b += ellipse(84, 86, 56, 28, body) + path("M120,70 L146,20 Q164,18 160,44 L136,84 Z", body)
    b += curve("M138,24 Q120,40 124,70", mane, 8) + dot(150, 30, 4, "#4A2C1A")
    b += rect(64, 60, 40, 14, RED, 6, hl=False)
    return w, h, b


# ---------------------------------------------------------------- lights and machines
def chandelier(metal, lights, w=200, h=170, candles=False, crystal=None):
    b = cord(w / 2, 0, 40) + glow(w / 2, 110, 80, "#FFF3C4", "ch" + metal[1:] + ("c" if candles else ""))
    b += curve(f"M20,90 Q{w / 2},150 {w - 20},90", metal, 8) + curve(f"M50,80 Q{w / 2},120 {w - 50},80", metal, 6)
    b += circle(w / 2, 50, 16, metal)
    for i, x in enumerate((20, 50, w / 2, w - 50, w - 20)):
        y = 88 if i in (0, 4) else 78 if i in (1, 3) else 110
        if candles:
            b += rect(x - 6, y - 26, 12, 24, WHITE, 4, hl=False) + path(m_drop(x, y - 36, 14), "#FFB347")
        else:
            b += circle(x, y - 10, 9, lights, hl=False)
        if crystal:
            b += path(m_diamond(x, y + 18, 16), crystal)
    return w, h, b


def pendant(kind, color, w=110, h=190, light="#FFF3C4", drop=90, s=70):
    """A ceiling piece: a cord with a glowing motif at its end."""
    b = cord(w / 2, 0, drop) + glow(w / 2, drop + s / 2, s * 0.8, light, f"pe{kind}{color[1:]}")
    b += badge(kind, w / 2, drop + s / 2, s, color)
    return w, h, b


def mobile(kinds, colors, w=220, h=170):
    b = cord(w / 2, 0, 40) + curve(f"M20,44 Q{w / 2},30 {w - 20},44", BROWN, 5)
    for i, x in enumerate((24, w / 2 - 40, w / 2 + 40, w - 24)):
        drop = 70 + (i % 2) * 40
        b += line(x, 42, x, drop, "#8C7B70", 3) + badge(kinds[i % len(kinds)], x, drop + 18, 36, colors[i % len(colors)])
    return w, h, b


def lantern(frame, glass_c, w=90, h=170, hang=True, motif=None):
    top = 60 if hang else 10
    b = cord(w / 2, 0, top) if hang else ""
    b += glow(w / 2, top + 50, 50, "#FFE29A", "la" + frame[1:] + glass_c[1:])
    b += path(f"M{w / 2 - 20},{top} L{w / 2 + 20},{top} L{w / 2 + 30},{top + 14} L{w / 2 - 30},{top + 14} Z", frame)
    b += rect(w / 2 - 28, top + 14, 56, 70, glass_c, 10) + rect(w / 2 - 32, top + 84, 64, 14, frame, 6, hl=False)
    b += line(w / 2 - 12, top + 18, w / 2 - 12, top + 80, frame, 4) + line(w / 2 + 12, top + 18, w / 2 + 12, top + 80, frame, 4)
    if motif:
        b += badge(motif, w / 2, top - 8 if hang else top + 49, 24, frame)
    return w, h, b


def floor_light(head, pole, w=100, h=240, kind="globe", light="#FFF3C4"):
    """A standing lamp: a pole with a glowing head of a motif or a globe."""
    b = glow(w / 2, 50, 50, light, "fl" + head[1:] + kind) + rect(w / 2 - 5, 80, 10, h - 94, pole, 5, hl=False)
    if kind == "globe":
        b += circle(w / 2, 52, 34, head)
    else:
        b += badge(kind, w / 2, 52, 76, head)
    b += ellipse(w / 2, h - 10, 36, 9, pole, hl=False)
    return w, h, b


def candelabra(metal, w=120, h=200):
    b = glow(w / 2, 40, 60, "#FFE29A", "cb" + metal[1:])
    b += curve(f"M20,70 Q20,100 {w / 2},100 Q{w - 20},100 {w - 20},70", metal, 7)
    b += rect(w / 2 - 6, 60, 12, h - 76, metal, 5, hl=False) + ellipse(w / 2, h - 10, 34, 9, metal, hl=False)
    for x in (20, w / 2, w - 20):
        y = 46 if x == w / 2 else 56
        b += rect(x - 7, y, 14, 18, WHITE, 4, hl=False) + path(m_drop(x, y - 12, 16), "#FFB347")
    return w, h, b


def sconce_pair(metal, glass_c, w=200, h=110):
    b = ""
    for x in (40, w - 40):
        b += glow(x, 36, 40, "#FFE29A", f"sc{metal[1:]}{int(x)}")
        b += rect(x - 14, 60, 28, 40, metal, 10) + curve(f"M{x},62 Q{x - 20},54 {x - 6},40", metal, 5)
        b += path(f"M{x - 18},20 L{x + 18},20 L{x + 12},44 L{x - 12},44 Z", glass_c)
    return w, h, b


def music_box(body, metal, w=110, h=100, top=None):
    b = rect(8, 40, w - 16, h - 46, body, 12) + path(f"M8,42 L22,12 L{w - 22},12 L{w - 8},42 Z", body)
    b += rect(w / 2 - 18, 58, 36, 20, metal, 6, hl=False) + curve(f"M{w - 8},70 L{w + 0},70", metal, 5)
    if top:
        b += badge(top, w / 2, 22, 22, metal)
    return w, h, b


def tall_clock(body, face, w=100, h=260):
    b = path(f"M14,60 Q14,6 {w / 2},6 Q{w - 14},6 {w - 14},60 L{w - 14},{h - 10} L14,{h - 10} Z", body, (14, 6, w - 28, h - 16))
    b += circle(w / 2, 52, 30, face) + line(w / 2, 52, w / 2, 32, "#4A2C1A", 4) + line(w / 2, 52, w / 2 + 14, 56, "#4A2C1A", 4)
    b += rect(26, 100, w - 52, h - 130, CREAM, 10, hl=False) + line(w / 2, 104, w / 2, h - 60, YELLOW, 4) + dot(w / 2, h - 56, 12, YELLOW)
    b += rect(8, h - 16, w - 16, 14, body, 6, hl=False)
    return w, h, b


def fireplace(stone, fire, w=220, h=170):
    b = rect(6, 10, w - 12, 24, stone, 10) + rect(16, 30, w - 32, h - 34, stone, 12)
    b += path(f"M50,{h - 4} L50,80 Q{w / 2},40 {w - 50},80 L{w - 50},{h - 4} Z", "#4A3A3A")
    b += glow(w / 2, h - 30, 50, "#FFB347", "fp" + stone[1:])
    b += path(m_drop(w / 2, h - 36, 50), fire) + path(m_drop(w / 2 - 22, h - 26, 30), "#FFD36E") + path(m_drop(w / 2 + 22, h - 26, 30), "#FFD36E")
    return w, h, b


def gramophone(horn, box, w=130, h=170):
    b = rect(14, h - 56, w - 28, 50, box, 10) + ellipse(w / 2, h - 58, 40, 8, "#3A3340", hl=False)
    b += curve(f"M{w / 2 + 10},{h - 60} Q{w / 2 + 20},90 {w / 2 - 10},70", horn, 10)
    b += path(f"M{w / 2 - 14},76 Q{w / 2 - 60},60 {w / 2 - 56},10 Q{w / 2 + 10},0 {w / 2 + 30},40 Z", horn, (6, 4, 70, 70))
    return w, h, b


def screen(frame, face, w=180, h=120, motif=None, motif_c=None, shape="rect"):
    """A wall screen or window: a frame with a picture of one motif on its glass."""
    if shape == "round":
        r = min(w, h) / 2 - 6
        b = circle(w / 2, h / 2, r, frame, hl=False) + circle(w / 2, h / 2, r - 14, face)
        for a in range(0, 360, 45):
            b += dot(w / 2 + (r - 7) * math.cos(math.radians(a)), h / 2 + (r - 7) * math.sin(math.radians(a)), 3, CREAM)
    else:
        b = rect(6, 6, w - 12, h - 12, frame, 14) + rect(18, 18, w - 36, h - 36, face, 8, hl=False) + highlight(18, 18, w - 36, h - 36)
    if motif:
        b += badge(motif, w / 2, h / 2, min(w, h) * 0.4, motif_c or WHITE)
    return w, h, b


def neon(kind, color, w=140, h=120):
    d = MOTIFS[kind](w / 2, h / 2, min(w, h) * 0.7)
    b = glow(w / 2, h / 2, min(w, h) * 0.55, color, "ne" + kind + color[1:]) + curve(d, color, 10) + curve(d, WHITE, 3)
    return w, h, b


def light_string(colors, kind="dot", w=220, h=90):
    b = curve(f"M8,12 Q{w / 2},70 {w - 8},12", "#8C7B70", 3)
    for i in range(7):
        t = (i + 0.5) / 7
        x = 8 + t * (w - 16)
        y = 12 + 58 * 4 * t * (1 - t) * 0.75 + 12
        c = colors[i % len(colors)]
        b += glow(x, y, 14, c, f"ls{kind}{i}{c[1:]}")
        b += dot(x, y, 7, c) if kind == "dot" else path(MOTIFS[kind](x, y, 20), c)
    return w, h, b


def led_panel(frame, colors, w=200, h=120):
    b = rect(6, 6, w - 12, h - 12, frame, 14)
    for i in range(6):
        for j in range(3):
            c = colors[(i + j) % len(colors)]
            b += rect(20 + i * (w - 40) / 6, 20 + j * (h - 40) / 3, (w - 40) / 6 - 6, (h - 40) / 3 - 6, c, 4, hl=False)
    return w, h, b


def machine(body, window_c, w=120, h=160, motif=None, motif_c=None, nozzle=True, puff=None):
    """A counter machine (bubble maker, candy floss, ice cream, printer, dispenser): a body with a
    window on top and a nozzle below."""
    b = ""
    if puff:
        b += circle(w / 2 - 18, 14, 14, puff, hl=False) + circle(w / 2 + 4, 10, 16, puff, hl=False) + circle(w / 2 + 22, 18, 12, puff, hl=False)
    b += rect(w / 2 - 34, 24, 68, 50, window_c, 20) + rect(8, 70, w - 16, h - 76, body, 14)
    if nozzle:
        b += rect(w / 2 - 10, 100, 20, 20, GREY, 5, hl=False)
    if motif:
        b += badge(motif, w / 2, h - 30, 28, motif_c or WHITE)
    return w, h, b


def jukebox(body, glass_c, w=120, h=200, motif=None):
    b = path(f"M8,{h - 8} L8,60 Q8,6 {w / 2},6 Q{w - 8},6 {w - 8},60 L{w - 8},{h - 8} Z", body, (8, 6, w - 16, h - 14))
    b += path(f"M24,100 L24,64 Q24,24 {w / 2},24 Q{w - 24},24 {w - 24},64 L{w - 24},100 Z", glass_c)
    b += rect(22, 112, w - 44, 40, "#3A3340", 8, hl=False)
    for x in (34, 52, 70, 88):
        b += line(x, 120, x, 144, YELLOW, 4)
    if motif:
        b += badge(motif, w / 2, 64, 34, body)
    return w, h, b


def arcade(body, screen_c, w=120, h=230):
    b = path(f"M10,{h - 6} L10,30 Q10,6 30,6 L{w - 30},6 Q{w - 10},6 {w - 10},30 L{w - 10},{h - 6} Z", body, (10, 6, w - 20, h - 12))
    b += rect(22, 40, w - 44, 70, screen_c, 8, hl=False) + badge("star", w / 2, 76, 30, YELLOW)
    b += rect(14, 120, w - 28, 30, "#3A3340", 6, hl=False) + dot(40, 134, 8, RED) + dot(70, 134, 6, YELLOW) + dot(86, 134, 6, "#22D3EE")
    return w, h, b


def fan(body, blade, w=110, h=200, kind="shell"):
    b = badge(kind, w / 2, 54, 92, blade) + dot(w / 2, 56, 8, body)
    b += rect(w / 2 - 5, 96, 10, h - 110, body, 5, hl=False) + ellipse(w / 2, h - 10, 36, 9, body, hl=False)
    return w, h, b


def fish_tank(cabinet, water, fishes, w=200, h=200):
    b = rect(6, 100, w - 12, h - 104, cabinet, 12) + rect(20, 114, w - 40, h - 130, CREAM, 8, hl=False)
    b += rect(10, 10, w - 20, 92, water, 12)
    for i, c in enumerate(fishes):
        b += path(m_fish(40 + i * 50, 44 + (i % 2) * 26, 36), c)
    b += dot(150, 30, 5, WHITE) + dot(160, 20, 3, WHITE) + path(f"M20,96 Q40,70 50,96 Z", LEAF)
    return w, h, b


def telescope(tube, stand, w=180, h=200):
    b = line(w / 2, 110, 40, h - 6, stand, 7) + line(w / 2, 110, w - 40, h - 6, stand, 7) + line(w / 2, 110, w / 2, h - 6, stand, 7)
    b += path(f"M20,110 L{w - 30},30 L{w - 14},54 L34,128 Z", tube, (20, 30, w - 34, 98))
    b += rect(w - 40, 16, 30, 50, tube, 10, hl=False) + dot(w / 2, 104, 10, stand)
    return w, h, b


def fountain(stone, water, w=180, h=170, motif="star"):
    b = ellipse(w / 2, h - 40, w / 2 - 8, 24, stone) + rect(14, h - 40, w - 28, 34, stone, 12)
    b += ellipse(w / 2, h - 42, w / 2 - 24, 14, water, hl=False)
    b += rect(w / 2 - 10, 50, 20, h - 90, stone, 6, hl=False)
    b += curve(f"M{w / 2},52 Q{w / 2 - 40},20 {w / 2 - 60},{h - 46}", water, 6) + curve(f"M{w / 2},52 Q{w / 2 + 40},20 {w / 2 + 60},{h - 46}", water, 6)
    b += badge(motif, w / 2, 34, 34, YELLOW)
    return w, h, b


def wheel(rim, spoke, w=150, h=150, handles=True, cabins=None):
    r = w / 2 - 20
    b = circle(w / 2, h / 2, r, rim, hl=False) + circle(w / 2, h / 2, r - 12, CREAM, hl=False)
    for i in range(8):
        a = math.pi * i / 4
        b += line(w / 2, h / 2, w / 2 + (r - 6) * math.cos(a), h / 2 + (r - 6) * math.sin(a), spoke, 6)
        if handles:
            b += dot(w / 2 + (r + 10) * math.cos(a), h / 2 + (r + 10) * math.sin(a), 7, spoke)
        if cabins:
            b += rect(w / 2 + r * math.cos(a) - 9, h / 2 + r * math.sin(a) - 6, 18, 14, cabins[i % len(cabins)], 5, hl=False)
    b += circle(w / 2, h / 2, 14, spoke)
    return w, h, b


def ferris_wheel(rim, cabins, legs, w=180, h=200):
    _, _, wb = wheel(rim, rim, 180, 180, handles=False, cabins=cabins)
    b = line(w / 2, 90, 30, h - 6, legs, 8) + line(w / 2, 90, w - 30, h - 6, legs, 8) + wb
    return w, h, b


# ---------------------------------------------------------------- decorations
def portrait(frame, bg, face, w=140, h=170, ears="round", crown=None):
    b = rect(6, 6, w - 12, h - 12, frame, 14) + rect(20, 20, w - 40, h - 40, bg, 8, hl=False)
    if ears == "mane":
        b += circle(w / 2, h / 2, 42, "#D9892B", hl=False)
    elif ears == "round":
        b += circle(w / 2 - 26, h / 2 - 26, 12, face, hl=False) + circle(w / 2 + 26, h / 2 - 26, 12, face, hl=False)
    b += circle(w / 2, h / 2, 32, face, hl=False) + dot(w / 2 - 11, h / 2 - 4, 4, "#4A2C1A") + dot(w / 2 + 11, h / 2 - 4, 4, "#4A2C1A")
    b += curve(f"M{w / 2 - 8},{h / 2 + 12} Q{w / 2},{h / 2 + 18} {w / 2 + 8},{h / 2 + 12}", "#7A3B22", 3)
    b += rect(w / 2 - 30, h - 44, 60, 24, bg, 6, hl=False) + path(f"M{w / 2 - 40},{h - 20} Q{w / 2},{h / 2 + 24} {w / 2 + 40},{h - 20} Z", frame)
    if crown:
        b += badge("crown", w / 2, h / 2 - 40, 32, crown)
    return w, h, b


def statue(stone, kind="knight", w=100, h=220, accent=None):
    b = rect(10, h - 34, w - 20, 30, stone, 8)
    if kind == "knight":
        b += rect(w / 2 - 24, 70, 48, 80, stone, 14) + circle(w / 2, 46, 26, stone)
        b += rect(w / 2 - 18, 40, 36, 8, "#5A5A6A", 4, hl=False) + path(f"M{w / 2 - 6},18 Q{w / 2 + 24},6 {w / 2 + 20},26 Z", accent or RED)
        b += rect(w / 2 - 20, 150, 14, h - 186, stone, 6, hl=False) + rect(w / 2 + 6, 150, 14, h - 186, stone, 6, hl=False)
        b += line(w - 18, 40, w - 18, h - 40, "#8C8C9A", 6) + path(f"M10,80 L34,80 L34,120 Q22,134 10,120 Z", accent or RED)
    else:  # robot
        b += rect(w / 2 - 30, 80, 60, 70, stone, 14) + rect(w / 2 - 26, 24, 52, 44, stone, 14)
        b += dot(w / 2 - 11, 44, 6, accent or "#22D3EE") + dot(w / 2 + 11, 44, 6, accent or "#22D3EE")
        b += line(w / 2, 24, w / 2, 8, stone, 4) + dot(w / 2, 8, 5, accent or "#22D3EE")
        b += rect(w / 2 - 24, 150, 16, h - 186, stone, 6, hl=False) + rect(w / 2 + 8, 150, 16, h - 186, stone, 6, hl=False)
        b += rect(w / 2 - 16, 96, 32, 20, accent or "#22D3EE", 6, hl=False)
    return w, h, b


def banner(cloth, trim, motif, motif_c, w=110, h=200):
    b = rect(4, 4, w - 8, 14, trim, 7)
    b += path(f"M14,16 L{w - 14},16 L{w - 14},{h - 10} L{w / 2},{h - 40} L14,{h - 10} Z", cloth, (14, 16, w - 28, h - 40))
    b += line(20, 28, w - 20, 28, trim, 4) + badge(motif, w / 2, h / 2 - 10, 44, motif_c)
    return w, h, b


def vase(pot, bloom, w=100, h=170, kind="heart", stems=3, leaf=LEAF):
    b = ""
    for i in range(stems):
        dx = (i - (stems - 1) / 2) * 26
        b += line(w / 2, 100, w / 2 + dx, 40 + abs(dx) * 0.5, "#4E8A4D", 4)
        b += badge(kind, w / 2 + dx, 32 + abs(dx) * 0.5, 30, bloom)
    b += ellipse(w / 2 - 18, 90, 12, 6, leaf, hl=False)
    b += path(f"M{w / 2 - 16},96 L{w / 2 + 16},96 Q{w - 12},130 {w / 2 + 20},{h - 4} L{w / 2 - 20},{h - 4} Q12,130 {w / 2 - 16},96 Z", pot, (20, 96, w - 40, h - 100))
    return w, h, b


def column(stone, w=80, h=260, top=None, top_c=None):
    b = rect(4, 10, w - 8, 20, stone, 8) + rect(12, 28, w - 24, h - 58, stone, 8)
    for x in (24, w / 2, w - 24):
        b += line(x, 36, x, h - 38, outline(stone), 3)
    b += rect(4, h - 32, w - 8, 28, stone, 8, hl=False)
    if top:
        b += badge(top, w / 2, 2, 30, top_c or stone)
    return w, h, b


def rug_motif(base, kind, accent, w=300, h=60, shape="oval"):
    if shape == "rect":
        b = rect(6, 6, w - 12, h - 12, base, 12)
    else:
        b = ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, base)
    n = 5
    for i in range(n):
        x = w * (i + 0.5) / n
        b += badge(kind, x, h / 2, min(h - 24, 34), accent)
    return w, h, b


def wave_rug(base, foam, w=300, h=60):
    b = ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, base)
    d = f"M30,{h / 2}" + "".join(f" q15,-12 30,0 q15,12 30,0" for _ in range(4))
    return w, h, b + curve(d, foam, 6)


def plant(pot, leafc, w=110, h=160, kind="coral"):
    b = ""
    if kind == "coral":
        for dx, top in ((-26, 30), (0, 10), (24, 36)):
            b += curve(f"M{w / 2},{h - 60} Q{w / 2 + dx},{top + 40} {w / 2 + dx * 1.3},{top}", leafc, 12)
            b += dot(w / 2 + dx * 1.3, top, 8, leafc)
    elif kind == "crystal":
        for dx, hh in ((-24, 60), (0, 96), (24, 70)):
            b += path(f"M{w / 2 + dx - 14},{h - 50} L{w / 2 + dx},{h - 50 - hh} L{w / 2 + dx + 14},{h - 50} Z", leafc)
    elif kind == "lollipop":
        b += line(w / 2, 70, w / 2, h - 46, WHITE, 8) + circle(w / 2, 50, 40, leafc)
        b += curve(f"M{w / 2},50 m-24,0 a24,24 0 1,1 24,24 a14,14 0 1,1 -14,-14", WHITE, 6)
    b += path(f"M22,{h - 52} L{w - 22},{h - 52} L{w - 30},{h - 4} L30,{h - 4} Z", pot, (22, h - 52, w - 44, 48))
    return w, h, b


def pumpkin(body, stem, w=100, h=90, face=True):
    b = ellipse(w / 2 - 20, h / 2 + 10, 24, 34, body, hl=False) + ellipse(w / 2 + 20, h / 2 + 10, 24, 34, body, hl=False)
    b += ellipse(w / 2, h / 2 + 10, 28, 36, body) + rect(w / 2 - 6, 4, 12, 18, stem, 4, hl=False)
    if face:
        b += path(f"M{w / 2 - 18},{h / 2} l8,-10 l8,10 Z", "#4A2C1A") + path(f"M{w / 2 + 2},{h / 2} l8,-10 l8,10 Z", "#4A2C1A")
        b += curve(f"M{w / 2 - 16},{h / 2 + 20} Q{w / 2},{h / 2 + 30} {w / 2 + 16},{h / 2 + 20}", "#4A2C1A", 4)
    return w, h, b


def owl_perch(body, wood, w=100, h=200):
    b = rect(w / 2 - 5, 90, 10, h - 104, wood, 5, hl=False) + ellipse(w / 2, h - 10, 34, 8, wood, hl=False)
    b += rect(10, 84, w - 20, 10, wood, 5, hl=False) + ellipse(w / 2, 56, 28, 34, body)
    b += path(f"M{w / 2 - 26},28 L{w / 2 - 16},16 L{w / 2 - 8},28 Z", body) + path(f"M{w / 2 + 26},28 L{w / 2 + 16},16 L{w / 2 + 8},28 Z", body)
    b += circle(w / 2 - 11, 46, 9, WHITE, hl=False) + circle(w / 2 + 11, 46, 9, WHITE, hl=False)
    b += dot(w / 2 - 11, 46, 4, "#4A2C1A") + dot(w / 2 + 11, 46, 4, "#4A2C1A") + path(f"M{w / 2 - 4},56 L{w / 2 + 4},56 L{w / 2},64 Z", YELLOW)
    return w, h, b


def books_float(colors, w=200, h=150):
    b = ""
    for i, c in enumerate(colors):
        x, y = 20 + i * 56, 30 + (i % 2) * 40
        b += line(x + 20, 0, x + 20, y, "#C9B8F0", 2)
        b += path(f"M{x},{y} L{x + 22},{y + 8} L{x + 44},{y} L{x + 44},{y + 40} L{x + 22},{y + 48} L{x},{y + 40} Z", c, (x, y, 44, 48))
        b += line(x + 22, y + 8, x + 22, y + 48, WHITE, 3)
    return w, h, b


def net_wall(rope, things, w=200, h=150):
    b = line(6, 10, w - 6, 10, BROWN, 6)
    for i in range(7):
        x = 14 + i * (w - 28) / 6
        b += curve(f"M{x},10 Q{x + 10},{h / 2} {x},{h - 10}", rope, 3)
    for j in range(4):
        y = 30 + j * (h - 40) / 4
        b += curve(f"M14,{y} Q{w / 2},{y + 12} {w - 14},{y}", rope, 3)
    for i, (k, c) in enumerate(things):
        b += badge(k, 40 + i * 60, 50 + (i % 2) * 46, 34, c)
    return w, h, b


def plaque(board, kind, color, w=130, h=110, shape="round"):
    if shape == "shield":
        b = path(f"M10,10 L{w - 10},10 L{w - 10},{h / 2} Q{w - 10},{h - 6} {w / 2},{h - 4} Q10,{h - 6} 10,{h / 2} Z", board, (10, 10, w - 20, h - 14))
    else:
        b = rect(6, 6, w - 12, h - 12, board, 30)
    return w, h, b + badge(kind, w / 2, h / 2, min(w, h) * 0.55, color)


def bottle_msg(glass_c, cork, w=100, h=80):
    b = path(f"M10,30 Q10,{h - 10} 30,{h - 10} L70,{h - 10} Q{w - 20},{h - 12} {w - 12},40 L{w - 4},36 L{w - 4},24 L{w - 14},22 Q{w - 30},10 30,12 Q10,12 10,30 Z",
             glass_c, (10, 12, w - 14, h - 22))
    b += rect(w - 10, 22, 10, 18, cork, 3, hl=False) + rect(30, 30, 40, 22, CREAM, 4, hl=False) + line(36, 40, 62, 40, BROWN, 2)
    return w, h, b


def clam(shell, pearl, w=110, h=90):
    b = path(f"M10,{h - 30} Q{w / 2},{h + 6} {w - 10},{h - 30} Z", shell, (10, h - 30, w - 20, 30))
    b += path(f"M10,{h - 34} Q10,6 {w / 2},10 Q{w - 10},6 {w - 10},{h - 34} Z", shell, (10, 8, w - 20, h - 42))
    for x in (30, w / 2, w - 30):
        b += curve(f"M{w / 2},{h - 36} L{x},20", outline(shell), 3)
    b += glow(w / 2, h - 30, 26, "#FFFFFF", "cl" + pearl[1:]) + circle(w / 2, h - 30, 12, pearl)
    return w, h, b


def lava_lamp(glass_c, blob, base, w=70, h=200):
    b = glow(w / 2, h / 2, 40, blob, "lv" + blob[1:])
    b += path(f"M{w / 2 - 14},20 L{w / 2 + 14},20 L{w / 2 + 26},{h - 50} L{w / 2 - 26},{h - 50} Z", glass_c, (w / 2 - 26, 20, 52, h - 70))
    b += ellipse(w / 2, 80, 10, 16, blob, hl=False) + ellipse(w / 2 + 4, 130, 14, 12, blob, hl=False)
    b += rect(w / 2 - 12, 6, 24, 16, base, 6, hl=False) + path(f"M{w / 2 - 26},{h - 52} L{w / 2 + 26},{h - 52} L{w / 2 + 18},{h - 4} L{w / 2 - 18},{h - 4} Z", base)
    return w, h, b


def rocket(body, fin, window_c, w=90, h=200):
    b = path(f"M{w / 2},6 Q{w - 14},40 {w - 18},{h - 50} L18,{h - 50} Q14,40 {w / 2},6 Z", body, (18, 6, w - 36, h - 56))
    b += circle(w / 2, 70, 14, window_c) + path(f"M18,{h - 90} L4,{h - 40} L18,{h - 50} Z", fin) + path(f"M{w - 18},{h - 90} L{w - 4},{h - 40} L{w - 18},{h - 50} Z", fin)
    b += path(m_drop(w / 2, h - 34, 26), "#FFB347") + rect(20, h - 16, w - 40, 12, GREY, 5, hl=False)
    return w, h, b


def garland(kind, colors, w=240, h=100):
    b = curve(f"M8,10 Q{w / 2},60 {w - 8},10", "#8C7B70", 4)
    for i in range(5):
        t = (i + 0.5) / 5
        x = 8 + t * (w - 16)
        y = 10 + 50 * 4 * t * (1 - t) * 0.5
        b += line(x, y, x, y + 14, "#8C7B70", 3) + badge(kind, x, y + 34, 34, colors[i % len(colors)])
    return w, h, b


def balloons(colors, w=160, h=200):
    b = ""
    for i, c in enumerate(colors):
        x = 40 + i * 40
        y = 40 + (i % 2) * 30
        b += curve(f"M{x},{y + 30} Q{x + 8},{y + 80} {w / 2},{h - 4}", "#8C7B70", 2)
        b += ellipse(x, y, 24, 30, c)
    return w, h, b


# ---------------------------------------------------------------- wearables and toys (items)
def crown(gold, jewel, w=80, h=60):
    b = path(m_crown(w / 2, h / 2 + 4, 68), gold, (6, 6, 68, 48)) + dot(w / 2, h / 2 + 10, 6, jewel)
    b += dot(w / 2 - 22, h / 2 + 12, 4, jewel) + dot(w / 2 + 22, h / 2 + 12, 4, jewel)
    return w, h, b


def tiara(metal, pearl, w=80, h=46):
    b = curve(f"M8,{h - 8} Q{w / 2},{h - 24} {w - 8},{h - 8}", metal, 6)
    b += path(f"M{w / 2 - 16},{h - 16} L{w / 2},6 L{w / 2 + 16},{h - 16} Z", metal)
    for x in (16, 28, w / 2, w - 28, w - 16):
        b += dot(x, h - 16 if x != w / 2 else 18, 5, pearl)
    return w, h, b


def wand(stick, top, top_c, w=40, h=90, glow_c=None):
    b = glow(w / 2, 18, 20, glow_c, "wd" + glow_c[1:] + top) if glow_c else ""
    b += line(w / 2, 30, w / 2, h - 6, stick, 7) + badge(top, w / 2, 18, 30, top_c)
    return w, h, b


def hat(kind, color, band, w=90, h=70):
    if kind == "wizard":
        b = path(f"M6,{h - 10} L{w - 6},{h - 10} L{w / 2 + 10},{h - 16} L{w / 2 + 20},6 L{w / 2 - 16},{h - 16} Z", color, (10, 6, w - 20, h - 16))
        b += ellipse(w / 2, h - 12, w / 2 - 4, 8, color, hl=False) + badge("star", w / 2 + 2, h - 30, 18, band)
    elif kind == "captain":
        b = path(f"M14,{h - 20} Q10,12 {w / 2},12 Q{w - 10},12 {w - 14},{h - 20} Z", WHITE, (12, 12, w - 24, h - 32))
        b += rect(10, h - 26, w - 20, 14, color, 6, hl=False) + path(f"M{w / 2 - 30},{h - 14} Q{w / 2},{h + 0} {w / 2 + 30},{h - 14} Z", "#3A3340")
        b += badge("anchor", w / 2, h - 40, 18, band)
    elif kind == "helmet":
        b = circle(w / 2, h / 2, h / 2 - 4, color) + ellipse(w / 2, h / 2 + 2, w / 2 - 18, h / 2 - 16, band)
        b += line(w / 2 - 14, h / 2 - 6, w / 2 - 4, h / 2 - 14, WHITE, 4)
    else:  # beret-like bow band
        b = curve(f"M8,{h - 8} Q{w / 2},8 {w - 8},{h - 8}", color, 8) + badge("bow", w / 2, 20, 40, band)
    return w, h, b


def mask(kind, color, strap, w=80, h=40):
    if kind == "snorkel":
        b = rect(8, 8, w - 30, h - 14, color, 12) + rect(14, 12, w - 42, h - 22, "#DDF4FA", 8, hl=False)
        b += curve(f"M{w - 22},{h - 10} L{w - 10},{h - 10} L{w - 10},0", strap, 6)
    elif kind == "vr":
        b = rect(6, 6, w - 12, h - 12, color, 12) + rect(14, 12, w - 28, h - 24, strap, 6, hl=False)
        b += dot(w / 2 - 14, h / 2, 4, "#A3E635") + dot(w / 2 + 14, h / 2, 4, "#A3E635")
    else:  # cat nose
        b = path(f"M{w / 2 - 12},{h / 2 - 6} L{w / 2 + 12},{h / 2 - 6} L{w / 2},{h / 2 + 6} Z", color)
        for s in (-1, 1):
            for dy in (-4, 4):
                b += line(w / 2 + s * 12, h / 2 + dy, w / 2 + s * 34, h / 2 + dy * 2, strap, 3)
    return w, h, b


def wings(color, edge, w=120, h=70, kind="fairy"):
    b = ""
    for s in (-1, 1):
        cx = w / 2 + s * 28
        if kind == "butterfly":
            b += ellipse(cx, h / 2 - 10, 26, 20, color) + ellipse(cx - s * 4, h / 2 + 16, 18, 14, edge)
        elif kind == "jet":
            b += rect(cx - 14, 10, 28, h - 20, color, 12) + path(m_drop(cx, h - 4, 18), "#FFB347")
        else:
            b += path(f"M{w / 2},{h / 2} Q{cx + s * 30},{-6} {cx + s * 30},{h / 2 - 6} Q{cx + s * 20},{h - 6} {w / 2},{h / 2} Z", color)
            b += curve(f"M{w / 2},{h / 2} Q{cx},{h / 3} {cx + s * 20},{h / 2 - 4}", edge, 3)
    if kind == "jet":
        b += rect(w / 2 - 12, 14, 24, h - 30, edge, 8)
    return w, h, b


def gown(body, trim, w=90, h=100, motif="bow"):
    b = path(f"M32,8 L58,8 L62,40 L{w - 6},{h - 6} L6,{h - 6} L28,40 Z", body, (6, 8, w - 12, h - 14))
    b += line(28, 42, 62, 42, trim, 5) + curve(f"M10,{h - 14} Q{w / 2},{h - 24} {w - 10},{h - 14}", trim, 4)
    b += badge(motif, w / 2, 26, 18, trim)
    return w, h, b


def suit(body, accent, w=90, h=90, motif="star"):
    b = path("M28,10 L40,16 L50,16 L62,10 L84,26 L74,42 L66,36 L66,80 L24,80 L24,36 L16,42 L6,26 Z", body, (16, 10, 58, 70))
    b += line(45, 18, 45, 78, accent, 3) + badge(motif, 35, 44, 16, accent)
    return w, h, b


def windup(body, key, w=70, h=60, kind="duck"):
    if kind == "duck":
        b = ellipse(32, 40, 26, 16, body) + circle(48, 20, 13, body) + path("M58,20 L68,24 L58,28 Z", "#F4A259")
        b += dot(50, 17, 2.5, "#4A2C1A")
    else:  # dinosaur
        b = ellipse(36, 38, 24, 16, body) + path("M52,34 Q62,6 54,4 Q44,4 48,30 Z", body) + path("M14,40 L2,30 L10,46 Z", body)
        b += dot(54, 10, 2.5, "#4A2C1A") + rect(24, 48, 8, 10, body, 3, hl=False) + rect(42, 48, 8, 10, body, 3, hl=False)
        for x in (26, 36, 46):
            b += path(f"M{x - 5},24 L{x},16 L{x + 5},24 Z", key)
    b += line(22, 30, 12, 18, GREY, 4) + ellipse(10, 14, 7, 4, key, hl=False)
    return w, h, b


def plush(fur, inner, w=60, h=70, ears="bunny"):
    if ears == "bunny":
        b = ellipse(w / 2 - 10, 14, 6, 14, fur) + ellipse(w / 2 + 10, 14, 6, 14, fur)
    else:
        b = circle(w / 2 - 16, 22, 8, fur, hl=False) + circle(w / 2 + 16, 22, 8, fur, hl=False)
    b += ellipse(w / 2, 52, 20, 16, fur) + circle(w / 2, 34, 16, fur) + ellipse(w / 2, 40, 7, 5, inner, hl=False)
    b += dot(w / 2 - 6, 31, 2.5, "#4A2C1A") + dot(w / 2 + 6, 31, 2.5, "#4A2C1A")
    return w, h, b


def toy_radio(body, grill, w=70, h=56):
    b = line(50, 16, 62, 2, GREY, 3) + rect(6, 14, w - 12, h - 18, body, 12) + circle(26, 36, 12, grill, hl=False)
    b += dot(50, 30, 5, YELLOW) + dot(50, 44, 4, WHITE)
    return w, h, b


def toy_rocket(body, fin, w=40, h=70):
    b = path(f"M{w / 2},4 Q{w - 6},20 {w - 8},{h - 18} L8,{h - 18} Q6,20 {w / 2},4 Z", body, (8, 4, w - 16, h - 22))
    b += circle(w / 2, 26, 6, "#BDE0FE", hl=False)
    b += path(f"M8,{h - 34} L2,{h - 12} L8,{h - 18} Z", fin) + path(f"M{w - 8},{h - 34} L{w - 2},{h - 12} L{w - 8},{h - 18} Z", fin)
    b += path(m_drop(w / 2, h - 10, 14), "#FFB347")
    return w, h, b


def comb(body, teeth, w=70, h=30, light=None):
    b = rect(6, 4, w - 12, 12, body, 6)
    for i in range(8):
        b += line(12 + i * 7, 14, 12 + i * 7, h - 4, teeth, 3)
    if light:
        b += glow(w / 2, 10, 20, light, "cm" + light[1:])
    return w, h, b


def puff(color, handle, w=50, h=40):
    return w, h, ellipse(w / 2, h / 2 + 4, w / 2 - 4, h / 2 - 8, color) + rect(w / 2 - 8, 2, 16, 10, handle, 4, hl=False)


# ---------------------------------------------------------------- food and drinks
def layer_cake(layers, top, w=70, h=70, motif=None, motif_c=None):
    b = ""
    n = len(layers)
    for i, c in enumerate(layers):
        lw = w - 8 - i * 12
        y = h - 6 - (i + 1) * (h - 24) / n
        b += rect((w - lw) / 2, y, lw, (h - 24) / n + 2, c, 8)
    b += circle(w / 2, 12, 6, top, hl=False)
    if motif:
        b += badge(motif, w / 2, 12, 20, motif_c or top)
    return w, h, b


def drumstick(meat, bone, w=70, h=50):
    b = ellipse(30, 26, 24, 18, meat) + line(48, 30, 62, 40, bone, 8) + dot(64, 40, 6, bone) + dot(62, 46, 5, bone)
    return w, h, b


def grapes(color, w=50, h=60):
    b = line(25, 4, 25, 14, BROWN, 4) + ellipse(34, 8, 8, 4, LEAF, hl=False)
    for (x, y) in ((16, 20), (28, 20), (40, 20), (22, 32), (34, 32), (28, 44), (16, 42), (40, 42)):
        if y < 44 or x == 28:
            b += circle(x, y, 7, color, hl=False)
    return w, h, b


def goblet(metal, drink, w=40, h=56):
    b = path("M6,6 L34,6 Q34,30 20,32 Q6,30 6,6 Z", metal, (6, 6, 28, 26)) + path("M9,12 L31,12 Q30,27 20,28 Q10,27 9,12 Z", drink)
    b += rect(17, 30, 6, 16, metal, 2, hl=False) + ellipse(20, 48, 12, 4, metal, hl=False)
    return w, h, b


def teacup(cup, saucer, w=56, h=40, fill=None):
    b = ellipse(26, 34, 24, 5, saucer, hl=False) + path("M8,10 L44,10 Q42,32 26,32 Q10,32 8,10 Z", cup, (8, 10, 36, 22))
    b += curve("M43,14 Q54,16 46,26", cup, 4)
    if fill:
        b += ellipse(26, 11, 17, 3, fill, hl=False)
    return w, h, b


def pudding(body, top, w=50, h=46):
    b = path("M10,40 L14,14 Q25,8 36,14 L40,40 Z", body, (10, 10, 30, 30)) + path("M14,16 Q25,8 36,16 L35,22 Q25,18 15,22 Z", top)
    b += ellipse(25, 41, 20, 4, WHITE, hl=False)
    return w, h, b


def macaron_tower(colors, w=56, h=80):
    b = ""
    for i, c in enumerate(colors):
        y = h - 10 - i * 14
        r = 22 - i * 3
        b += ellipse(w / 2 - r + r, y, r, 6, c, hl=False)
    return w, h, b + badge("star", w / 2, 10, 14, YELLOW)


def cheese(w=56, h=40):
    b = path("M6,34 L6,18 L50,8 L50,34 Z", "#F6D55C", (6, 8, 44, 26))
    for (x, y, r) in ((18, 24, 4), (34, 20, 3), (40, 28, 4), (24, 30, 2.5)):
        b += dot(x, y, r, "#E0B93C")
    return w, h, b


def pie(crust, filling, w=60, h=40):
    b = ellipse(30, 26, 26, 12, crust) + ellipse(30, 22, 22, 8, filling, hl=False)
    for x in (18, 30, 42):
        b += line(x - 6, 16, x + 6, 28, crust, 3)
    return w, h, b


def choc_box(box, chocs, w=60, h=44):
    b = rect(4, 8, w - 8, h - 14, box, 8)
    for i in range(3):
        for j in range(2):
            b += dot(16 + i * 14, 18 + j * 12, 5, chocs)
    return w, h, b + badge("heart", w / 2, 8, 14, "#E86A5C")


def candy(color, stripe, w=56, h=36, kind="wrap", motif=None):
    if kind == "wrap":
        b = path("M4,8 L16,18 L4,28 Z", color) + path(f"M{w - 4},8 L{w - 16},18 L{w - 4},28 Z", color) + ellipse(w / 2, 18, 14, 12, color)
        b += curve(f"M{w / 2 - 6},8 L{w / 2 + 6},28", stripe, 3)
    elif kind == "cane":
        b = curve(f"M{w / 2 + 4},{h - 4} L{w / 2 + 4},18 Q{w / 2 + 4},4 {w / 2 - 8},4 Q{w / 2 - 18},4 {w / 2 - 18},16", color, 9)
        b += curve(f"M{w / 2 + 4},{h - 4} L{w / 2 + 4},18 Q{w / 2 + 4},4 {w / 2 - 8},4 Q{w / 2 - 18},4 {w / 2 - 18},16", stripe, 3)
    else:  # lollipop
        b = line(w / 2, 30, w / 2, h - 2, WHITE, 4) + circle(w / 2, 16, 14, color) + curve(f"M{w / 2 - 8},16 Q{w / 2},6 {w / 2 + 8},16", stripe, 3)
    if motif:
        b += badge(motif, w / 2, 18 if kind != "lollipop" else 16, 14, YELLOW)
    return w, h, b


def skewer(pieces, w=70, h=30):
    b = line(4, h / 2, w - 4, h / 2, "#C8A27A", 4)
    for i, c in enumerate(pieces):
        b += rect(12 + i * 16, h / 2 - 9, 14, 18, c, 5)
    return w, h, b


def sushi(rice, top, w=56, h=36, band=None):
    b = rect(6, 14, w - 12, 18, rice, 8) + path(f"M4,16 Q{w / 2},0 {w - 4},16 L{w - 8},20 L8,20 Z", top, (4, 4, w - 8, 16))
    if band:
        b += rect(w / 2 - 6, 12, 12, 20, band, 3, hl=False)
    return w, h, b


def tempura(batter, tail, w=60, h=36):
    b = path("M6,22 Q10,8 30,10 Q46,12 48,22 Q44,32 26,32 Q10,32 6,22 Z", batter, (6, 8, 42, 24)) + path("M46,16 L58,8 L56,22 L58,34 L46,26 Z", tail)
    return w, h, b


def coconut(shell, straw, w=50, h=56):
    b = line(34, 4, 26, 24, straw, 4) + circle(25, 36, 19, shell) + ellipse(25, 22, 14, 4, WHITE, hl=False)
    b += path("M30,14 L44,10 L40,20 Z", "#FF7F6E")
    return w, h, b


def rice_ball(rice, wrap, w=50, h=46):
    b = path("M25,4 Q46,30 42,40 Q25,46 8,40 Q4,30 25,4 Z", rice, (6, 4, 38, 38)) + rect(16, 30, 18, 14, wrap, 3, hl=False)
    return w, h, b


def fish_cake(color, w=64, h=40):
    b = path(m_fish(w / 2, h / 2, 56), color) + dot(w / 2 - 12, h / 2 - 3, 2.5, "#4A2C1A")
    return w, h, b + curve(f"M{w / 2 - 4},{h / 2 - 6} L{w / 2 + 4},{h / 2 + 6}", outline(color), 3)


def soup(bowl_c, soup_c, w=60, h=40, bits=()):
    b = ellipse(30, 14, 24, 6, soup_c, hl=False)
    for i, c in enumerate(bits):
        b += dot(20 + i * 10, 13, 3.5, c)
    b += path("M6,14 L54,14 Q52,36 30,36 Q8,36 6,14 Z", bowl_c, (6, 14, 48, 22))
    return w, h, b


def ice_lolly(colors, w=36, h=64):
    b = line(18, 44, 18, h - 4, "#E3B778", 7)
    for i, c in enumerate(colors):
        b += rect(6, 6 + i * 13, 24, 14, c, 10 if i == 0 else 3, hl=(i == 0))
    return w, h, b


def watermelon(w=64, h=40):
    b = path("M4,8 L60,8 Q58,38 32,38 Q6,38 4,8 Z", "#7FB77E") + path("M8,10 L56,10 Q54,32 32,32 Q10,32 8,10 Z", "#FF7F6E", (8, 10, 48, 22))
    for x in (20, 32, 44):
        b += dot(x, 18, 2.5, "#3A3340")
    return w, h, b


def bun(dough, face_c, w=56, h=44, face="panda"):
    b = ellipse(w / 2, h / 2 + 6, w / 2 - 4, h / 2 - 8, dough)
    if face == "panda":
        b += circle(w / 2 - 16, 12, 6, face_c, hl=False) + circle(w / 2 + 16, 12, 6, face_c, hl=False)
        b += ellipse(w / 2 - 8, 26, 4, 5, face_c, hl=False) + ellipse(w / 2 + 8, 26, 4, 5, face_c, hl=False)
    return w, h, b


def shake(cup, cream, topping, w=40, h=64):
    b = line(26, 2, 22, 20, "#FF8FAB", 4) + path("M6,26 L34,26 L30,60 L10,60 Z", cup, (6, 26, 28, 34))
    b += ellipse(20, 24, 15, 8, cream, hl=False) + circle(20, 16, 5, topping, hl=False)
    return w, h, b


def cone(cream, cone_c, w=40, h=66, motif=None):
    b = path(f"M8,28 L32,28 L20,{h - 4} Z", cone_c) + circle(20, 22, 14, cream)
    for y in (36, 46):
        b += line(12, y, 28, y, outline(cone_c), 2)
    if motif:
        b += badge(motif, 20, 10, 12, "#FF8FAB")
    return w, h, b


def jelly(color, cup, w=44, h=44):
    b = path("M6,16 L38,16 L34,40 L10,40 Z", cup, (6, 16, 32, 24)) + path("M10,18 Q22,4 34,18 Z", color)
    return w, h, b + dot(22, 8, 4, "#E86A5C")


def tube(body, cap_c, w=30, h=64):
    b = path(f"M6,10 L24,10 L24,54 L18,60 L12,60 L6,54 Z", body, (6, 10, 18, 50)) + rect(9, 2, 12, 10, cap_c, 3, hl=False)
    return w, h, b + badge("star", 15, 32, 12, cap_c)


def can(body, stripe, w=34, h=54):
    b = rect(4, 6, w - 8, h - 10, body, 6) + ellipse(w / 2, 7, w / 2 - 4, 3, GREY, hl=False)
    return w, h, b + badge("bolt", w / 2, h / 2 + 2, 22, stripe)


def pizza(crust, cheese_c, pixel, w=56, h=50):
    b = path(f"M4,6 L{w - 4},6 L{w / 2},{h - 4} Z", cheese_c, (4, 6, w - 8, h - 10)) + rect(2, 2, w - 4, 10, crust, 4, hl=False)
    for (x, y) in ((18, 16), (34, 18), (26, 28)):
        b += f'<rect x="{x - 4}" y="{y - 4}" width="8" height="8" fill="{pixel}"/>'
    return w, h, b


def robot_cookie(base, eyes, w=44, h=44):
    b = rect(6, 6, w - 12, h - 12, base, 8) + rect(12, 14, 8, 8, eyes, 2, hl=False) + rect(w - 20, 14, 8, 8, eyes, 2, hl=False)
    return w, h, b + line(14, 30, w - 14, 30, outline(base), 3)


def capsule(c1, c2, w=50, h=30):
    b = path(f"M{w / 2},4 L14,4 Q4,4 4,15 Q4,26 14,26 L{w / 2},26 Z", c1) + path(f"M{w / 2},4 L{w - 14},4 Q{w - 4},4 {w - 4},15 Q{w - 4},26 {w - 14},26 L{w / 2},26 Z", c2)
    return w, h, b


def popcorn(box, stripe, w=46, h=56):
    b = ""
    for (x, y) in ((14, 16), (24, 10), (34, 16), (20, 22), (30, 22)):
        b += path(m_star(x, y, 16), "#FFF3B0")
    b += path(f"M6,22 L40,22 L34,{h - 4} L12,{h - 4} Z", box, (6, 22, 34, h - 26))
    for x in (16, 30):
        b += line(x, 24, x - 1, h - 6, stripe, 4)
    return w, h, b


def burger(bun_c, patty, leaf, w=60, h=50):
    b = path("M6,22 Q6,4 30,4 Q54,4 54,22 Z", bun_c, (6, 4, 48, 18)) + rect(4, 22, 52, 6, leaf, 3, hl=False)
    b += rect(6, 28, 48, 10, patty, 5, hl=False) + rect(6, 38, 48, 8, bun_c, 4, hl=False)
    return w, h, b + dot(20, 12, 2, WHITE) + dot(34, 9, 2, WHITE)


def bottle_drink(glass_c, liquid, w=34, h=60, motif=None, motif_c=None, shape="potion"):
    if shape == "potion":
        b = rect(12, 2, 10, 10, BROWN, 3, hl=False) + path("M13,12 L21,12 L21,22 Q32,28 30,42 Q28,56 17,56 Q6,56 4,42 Q2,28 13,22 Z", glass_c, (4, 12, 26, 44))
        b += path("M5,36 Q17,32 29,36 Q28,54 17,54 Q6,54 5,36 Z", liquid)
    else:
        b = rect(12, 2, 10, 8, GREY, 3, hl=False) + rect(6, 10, 22, h - 14, glass_c, 8) + rect(8, 24, 18, h - 30, liquid, 6, hl=False)
    if motif:
        b += badge(motif, 17, 44, 12, motif_c or WHITE)
    return w, h, b


def cloud_candy(color, w=60, h=64):
    b = line(30, 40, 30, h - 4, WHITE, 5)
    b += path("M14,40 Q2,40 6,28 Q2,14 18,16 Q22,4 34,8 Q46,2 50,16 Q60,18 56,30 Q60,42 46,40 Z", color, (6, 4, 50, 36))
    return w, h, b


def sliced_fruit(skin, flesh, seeds, w=56, h=50, star_cut=False):
    b = ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 6, skin) + ellipse(w / 2, h / 2, w / 2 - 12, h / 2 - 12, flesh, hl=False)
    if star_cut:
        b += path(m_star(w / 2, h / 2, 24), seeds)
    else:
        for i in range(8):
            a = math.pi * i / 4
            b += dot(w / 2 + 12 * math.cos(a), h / 2 + 9 * math.sin(a), 2, seeds)
    return w, h, b


def mooncake(color, w=50, h=44):
    b = rect(6, 10, w - 12, h - 16, color, 14) + circle(w / 2, h / 2 + 2, 12, outline(color), hl=False)
    return w, h, b + path(m_moon(w / 2, h / 2 + 2, 16), YELLOW)


def cupcake(case, cream, top, w=50, h=56):
    b = path(f"M8,30 L42,30 L36,{h - 4} L14,{h - 4} Z", case, (8, 30, 34, h - 34))
    b += path("M6,32 Q4,18 16,16 Q20,4 30,8 Q44,8 42,20 Q48,28 44,32 Z", cream, (6, 4, 40, 28)) + dot(25, 6, 5, top)
    return w, h, b


def heart_cookie(base, icing, w=48, h=44):
    return w, h, path(heart(w / 2, h / 2, 44), base) + curve(heart(w / 2, h / 2, 32), icing, 3)


def shaped_cookie(kind, base, icing, w=48, h=46):
    d = MOTIFS[kind](w / 2, h / 2, 42)
    return w, h, path(d, base) + curve(MOTIFS[kind](w / 2, h / 2, 28), icing, 3)


# ---------------------------------------------------------------- a few more shapes of their own
def mushroom(cap, stem, w=100, h=110, spots=WHITE, light=None):
    b = glow(w / 2, 36, 50, light, "mu" + light[1:]) if light else ""
    b += rect(w / 2 - 16, 44, 32, h - 50, stem, 12)
    b += path(f"M6,52 Q6,6 {w / 2},6 Q{w - 6},6 {w - 6},52 Z", cap, (6, 6, w - 12, 46))
    for (x, y, r) in ((0.3, 0.22, 7), (0.62, 0.16, 6), (0.76, 0.36, 5), (0.44, 0.38, 5)):
        b += dot(w * x, h * y, r, spots)
    return w, h, b


def cauldron(pot, brew, w=160, h=120):
    b = ellipse(w / 2, 34, w / 2 - 14, 12, brew, hl=False)
    for (x, y, r) in ((0.35, 0.2, 8), (0.55, 0.14, 6), (0.66, 0.24, 5)):
        b += circle(w * x, h * y, r, brew, hl=False)
    b += path(f"M10,36 L{w - 10},36 Q{w - 4},{h - 20} {w / 2},{h - 14} Q4,{h - 20} 10,36 Z", pot, (10, 36, w - 20, h - 50))
    b += rect(24, h - 22, 14, 20, pot, 5, hl=False) + rect(w - 38, h - 22, 14, 20, pot, 5, hl=False)
    return w, h, b


def broom_rack(board, straw, w=180, h=150):
    b = rect(6, 14, w - 12, 16, board, 8)
    for i, x in enumerate((40, w / 2, w - 40)):
        b += line(x, 22, x, h - 50, "#8C6A4A", 7)
        b += path(f"M{x - 10},{h - 54} L{x + 10},{h - 54} L{x + 22},{h - 4} L{x - 22},{h - 4} Z", straw)
        b += line(x - 10, h - 44, x + 10, h - 44, outline(straw), 4)
    return w, h, b


def rainbow_arch(colors=("#FF8FAB", "#FFD36E", "#A3E4A0", "#8FC8FF", "#CDB4DB"), w=200, h=110):
    b = ""
    for i, c in enumerate(colors):
        r = w / 2 - 8 - i * 14
        b += curve(f"M{w / 2 - r},{h - 10} A{r},{r} 0 0 1 {w / 2 + r},{h - 10}", c, 14)
    b += circle(24, h - 14, 16, WHITE) + circle(w - 24, h - 14, 16, WHITE)
    return w, h, b


def cloud_light(color, w=150, h=90, light="#FFF3C4"):
    b = glow(w / 2, h / 2, 70, light, "cl" + color[1:])
    b += path(f"M30,{h - 10} Q8,{h - 10} 12,{h - 34} Q8,{h - 58} 36,{h - 56} Q44,10 72,18 Q96,4 112,28 Q144,26 140,54 Q148,{h - 10} 122,{h - 10} Z",
              color, (12, 10, 132, h - 20))
    b += dot(w / 2 - 18, h / 2 + 6, 4, "#6B5B73") + dot(w / 2 + 18, h / 2 + 6, 4, "#6B5B73")
    return w, h, b + curve(f"M{w / 2 - 8},{h / 2 + 16} Q{w / 2},{h / 2 + 22} {w / 2 + 8},{h / 2 + 16}", "#6B5B73", 3)


def lighthouse(body, stripe, w=90, h=230, light="#FFF3C4"):
    b = glow(w / 2, 36, 50, light, "lh" + body[1:])
    b += path(f"M{w / 2 - 18},60 L{w / 2 + 18},60 L{w / 2 + 30},{h - 8} L{w / 2 - 30},{h - 8} Z", body, (w / 2 - 30, 60, 60, h - 68))
    for y in (100, 150):
        b += path(f"M{w / 2 - 21 - (y - 60) * 0.06},{y} L{w / 2 + 21 + (y - 60) * 0.06},{y} L{w / 2 + 24 + (y - 60) * 0.06},{y + 22} L{w / 2 - 24 - (y - 60) * 0.06},{y + 22} Z", stripe)
    b += rect(w / 2 - 16, 24, 32, 36, "#FFF1A8", 6) + path(f"M{w / 2 - 22},26 L{w / 2},6 L{w / 2 + 22},26 Z", stripe)
    return w, h, b


def jellyfish(bell, tentacle, w=120, h=200, light="#F8D0F0"):
    b = cord(w / 2, 0, 50) + glow(w / 2, 90, 60, light, "jf" + bell[1:])
    for x in (30, 48, 72, 90):
        b += curve(f"M{x},100 q-8,20 0,40 q8,20 0,40", tentacle, 5)
    b += path(f"M14,104 Q14,50 {w / 2},50 Q{w - 14},50 {w - 14},104 Q{w / 2},92 14,104 Z", bell, (14, 50, w - 28, 54))
    return w, h, b + dot(w / 2 - 14, 84, 4, "#6B3A5A") + dot(w / 2 + 14, 84, 4, "#6B3A5A")
