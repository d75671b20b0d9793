"""The catalog's pieces, drawn from a few shape builders. Each builder returns (width, height, body) in
pixels, 100 px to a world unit; floor pieces stand on the picture's bottom edge, ceiling pieces hang
from its top edge."""

from shapes import (rect, circle, ellipse, path, line, curve, dot, glow, heart, star, outline, highlight)

# Palettes
OAK, WHITE, GREY, LEAF = "#C8A27A", "#F8F8F4", "#B8B8B8", "#7FB77E"
CREAM, BLUSH, SAGE, IOAK, DUSTY = "#F6E7DD", "#F4C7C3", "#BFD8D2", "#E8D5B7", "#A7B8D9"
MINT, PINK, RATTAN, BRASS, TERRA, WARM = "#A8DCCB", "#F2A7B5", "#E2BE8A", "#E9C46A", "#E3946E", "#FBF8F4"
RED, YELLOW, BROWN, DARK, ORANGE = "#E86A5C", "#F6D55C", "#9C6B4A", "#6B5B73", "#F4A259"


# ---------------------------------------------------------------- bedroom
def bed(frame, sheet, pillow, head="rect", w=350, h=160):
    b = ""
    if head == "arch":
        b += path(f"M10,{h - 10} L10,45 Q10,5 55,5 Q100,5 100,45 L100,{h - 10} Z", frame, (10, 5, 90, h - 15))
    elif head == "rattan":
        b += rect(8, 10, 90, h - 20, RATTAN, 30)
        for i in range(3):
            b += curve(f"M{22 + i * 25},30 L{22 + i * 25},{h - 30}", outline(RATTAN), 3)
    else:
        b += rect(8, 15, 80, h - 25, frame, 14)
    b += rect(w - 40, 70, 32, h - 80, frame, 10, hl=False)
    b += rect(30, 80, w - 50, 45, sheet, 16)
    b += rect(40, 58, 80, 34, pillow, 16)
    b += rect(110, 70, w - 135, 50, sheet, 18, hl=False)
    b += rect(20, 118, w - 30, 24, frame, 10)
    b += rect(28, 138, 16, h - 140, frame, 6, hl=False) + rect(w - 44, 138, 16, h - 140, frame, 6, hl=False)
    return w, h, b


def crib(frame, sheet, w=220, h=170):
    b = rect(10, 20, w - 20, 20, frame, 10) + rect(10, 120, w - 20, 22, frame, 10)
    for i in range(6):
        x = 28 + i * (w - 56) / 5
        b += rect(x - 6, 36, 12, 88, frame, 6, hl=False)
    b += rect(20, 100, w - 40, 22, sheet, 10, hl=False)
    b += rect(10, 10, 20, h - 10, frame, 10) + rect(w - 30, 10, 20, h - 10, frame, 10)
    b += circle(w / 2, 62, 16, "#F6D55C")
    return w, h, b


def wardrobe(body, door, knob, arch=False, w=220, h=340):
    if arch:
        b = path(f"M8,{h - 12} L8,70 Q8,6 {w / 2},6 Q{w - 8},6 {w - 8},70 L{w - 8},{h - 12} Z", body,
                 (8, 6, w - 16, h - 18))
        b += path(f"M24,{h - 30} L24,80 Q24,26 {w / 2 - 4},24 L{w / 2 - 4},{h - 30} Z", door)
        b += path(f"M{w - 24},{h - 30} L{w - 24},80 Q{w - 24},26 {w / 2 + 4},24 L{w / 2 + 4},{h - 30} Z", door)
    else:
        b = rect(8, 6, w - 16, h - 18, body, 14)
        b += rect(22, 22, w / 2 - 26, h - 56, door, 10, hl=False)
        b += rect(w / 2 + 4, 22, w / 2 - 26, h - 56, door, 10, hl=False)
    b += dot(w / 2 - 14, h / 2, 8, knob) + dot(w / 2 + 14, h / 2, 8, knob)
    b += rect(22, h - 16, 22, 14, body, 6, hl=False) + rect(w - 44, h - 16, 22, 14, body, 6, hl=False)
    return w, h, b


def drawers(body, front, knob, n=3, w=160, h=140, legs=True):
    top = 8
    bh = h - (22 if legs else 6)
    b = rect(6, top, w - 12, bh - top, body, 12)
    step = (bh - top - 16) / n
    for i in range(n):
        y = top + 8 + i * step
        b += rect(16, y + 3, w - 32, step - 8, front, 8, hl=False)
        b += dot(w / 2, y + step / 2, 7, knob)
    if legs:
        b += rect(16, bh - 4, 16, h - bh + 2, body, 6, hl=False) + rect(w - 32, bh - 4, 16, h - bh + 2, body, 6, hl=False)
    return w, h, b


def vanity(body, mirror, knob, w=170, h=220):
    b = path(f"M35,100 L35,40 Q35,6 {w / 2},6 Q{w - 35},6 {w - 35},40 L{w - 35},100 Z", body, (35, 6, w - 70, 94))
    b += path(f"M48,96 L48,44 Q48,20 {w / 2},20 Q{w - 48},20 {w - 48},44 L{w - 48},96 Z", mirror, (48, 20, w - 96, 76))
    b += rect(6, 100, w - 12, 60, body, 12)
    b += rect(20, 112, w - 40, 36, CREAM, 8, hl=False) + dot(w / 2, 130, 7, knob)
    b += rect(18, 156, 16, h - 158, body, 6, hl=False) + rect(w - 34, 156, 16, h - 158, body, 6, hl=False)
    return w, h, b


def rug(base, pattern, accent, w=300, h=56):
    b = ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, base)
    if pattern == "stripes":
        for i in range(1, 4):
            x = w * i / 4
            b += curve(f"M{x - 12},{8} L{x + 12},{h - 8}", accent, 8)
    elif pattern == "round":
        b += ellipse(w / 2, h / 2, w / 3, h / 3.2, accent, hl=False)
        b += ellipse(w / 2, h / 2, w / 6, h / 6, base, hl=False)
    elif pattern == "checker":
        b = rect(6, 6, w - 12, h - 12, base, 10)
        for i in range(8):
            for j in range(2):
                if (i + j) % 2 == 0:
                    b += f'<rect x="{10 + i * (w - 20) / 8:.1f}" y="{10 + j * (h - 20) / 2:.1f}" width="{(w - 20) / 8:.1f}" height="{(h - 20) / 2:.1f}" fill="{accent}"/>'
        b += highlight(6, 6, w - 12, h - 12)
    elif pattern == "fluffy":
        import math
        pts = []
        for i in range(36):
            a = 2 * math.pi * i / 36
            rr = 1.0 if i % 2 == 0 else 0.9
            pts.append(f"{w / 2 + (w / 2 - 6) * rr * math.cos(a):.1f},{h / 2 + (h / 2 - 6) * rr * math.sin(a):.1f}")
        b = path("M" + " L".join(pts) + " Z", base, (6, 6, w - 12, h - 12))
        b += ellipse(w / 2, h / 2, w / 4, h / 5, accent, hl=False)
    return w, h, b


def cord(x, y0, y1):
    return line(x, y0, x, y1, "#8C7B70", 4)


def paper_lamp(color, w=110, h=180):
    b = cord(w / 2, 0, 90) + circle(w / 2, 130, 46, color)
    for dy in (-24, 0, 24):
        b += curve(f"M{w / 2 - 40},{130 + dy} Q{w / 2},{138 + dy} {w / 2 + 40},{130 + dy}", outline(color), 3)
    return w, h, b


def cloud_lamp(color, w=160, h=160):
    b = cord(w / 2, 0, 80) + glow(w / 2, 120, 70, "#FFF3C4", "cg")
    b += path(f"M30,140 Q10,140 14,118 Q10,96 36,98 Q44,72 72,82 Q92,66 112,88 Q146,86 142,114 Q152,140 126,140 Z",
              color, (14, 72, 138, 68))
    return w, h, b


def globe_pendant(color, w=100, h=190):
    b = cord(w / 2, 0, 110) + glow(w / 2, 150, 48, "#FFF3C4", "gp")
    b += rect(w / 2 - 12, 104, 24, 16, BRASS, 6, hl=False) + circle(w / 2, 148, 32, color)
    return w, h, b


def lantern_trio(colors, w=190, h=180):
    b = line(10, 6, w - 10, 6, "#8C7B70", 4)
    for i, (c, drop) in enumerate(zip(colors, (100, 60, 120))):
        x = 35 + i * 60
        b += cord(x, 6, drop) + ellipse(x, drop + 26, 26, 30, c)
        b += curve(f"M{x - 22},{drop + 26} Q{x},{drop + 32} {x + 22},{drop + 26}", outline(c), 3)
    return w, h, b


def star_garland(colors, w=240, h=100):
    b = curve(f"M8,10 Q{w / 2},60 {w - 8},10", "#8C7B70", 4)
    for i in range(5):
        t = (i + 0.5) / 5
        x = 8 + t * (w - 16)
        y = 10 + 4 * 50 * t * (1 - t) / 1.0 * 0.5 * 2
        c = colors[i % len(colors)]
        b += line(x, y, x, y + 14, "#8C7B70", 3) + path(star(x, y + 36, 20), c, (x - 18, y + 16, 36, 36))
    return w, h, b


def ceiling_fan_light(blade, w=200, h=120):
    b = cord(w / 2, 0, 40) + glow(w / 2, 96, 40, "#FFF3C4", "fl")
    b += rect(12, 46, w / 2 - 10, 18, blade, 9) + rect(w / 2 - 2, 46, w / 2 - 10, 18, blade, 9)
    b += circle(w / 2, 56, 18, GREY) + path(f"M{w / 2 - 24},70 L{w / 2 + 24},70 Q{w / 2 + 22},106 {w / 2},106 Q{w / 2 - 22},106 {w / 2 - 24},70 Z", "#FFF3C4")
    return w, h, b


# ---------------------------------------------------------------- furniture
def table(top, leg, w=240, h=110, round_top=False):
    if round_top:
        b = ellipse(w / 2, 18, w / 2 - 6, 14, top)
    else:
        b = rect(6, 8, w - 12, 22, top, 10)
    b += rect(24, 26, 16, h - 28, leg, 7, hl=False) + rect(w - 40, 26, 16, h - 28, leg, 7, hl=False)
    return w, h, b


def side_table(top, leg, w=100, h=100):
    b = ellipse(w / 2, 16, w / 2 - 6, 12, top) + rect(w / 2 - 8, 24, 16, h - 40, leg, 7, hl=False)
    b += ellipse(w / 2, h - 10, 30, 8, leg, hl=False)
    return w, h, b


def chair(seat, back, w=100, h=150, wishbone=False):
    if wishbone:
        b = curve(f"M20,80 Q20,12 {w / 2},14 Q{w - 20},12 {w - 20},80", seat, 12)
        b += curve(f"M{w / 2 - 14},20 L{w / 2},60 L{w / 2 + 14},20", seat, 6)
    else:
        b = rect(16, 6, w - 32, 80, back, 14)
    b += rect(8, 78, w - 16, 22, seat, 10)
    b += rect(16, 96, 12, h - 98, seat, 6, hl=False) + rect(w - 28, 96, 12, h - 98, seat, 6, hl=False)
    return w, h, b


def sofa(body, cushion, w=320, h=140, seats=2):
    b = rect(24, 10, w - 48, 80, body, 24)
    cw = (w - 80) / seats
    for i in range(seats):
        b += rect(40 + i * cw, 70, cw - 4, 36, cushion, 14, hl=False)
    b += rect(6, 54, 44, 66, body, 20) + rect(w - 50, 54, 44, 66, body, 20)
    b += rect(30, 104, w - 60, 20, body, 10, hl=False)
    b += rect(40, 122, 14, h - 122, BROWN, 5, hl=False) + rect(w - 54, 122, 14, h - 122, BROWN, 5, hl=False)
    return w, h, b


def stool(seat, leg, w=80, h=80):
    b = ellipse(w / 2, 14, w / 2 - 6, 11, seat)
    b += curve(f"M18,22 L12,{h - 4}", leg, 8) + curve(f"M{w - 18},22 L{w - 12},{h - 4}", leg, 8)
    b += curve(f"M{w / 2},24 L{w / 2},{h - 6}", leg, 8)
    return w, h, b


def pouf(color, w=100, h=70):
    b = ellipse(w / 2, h / 2 + 4, w / 2 - 4, h / 2 - 8, color)
    for x in (0.3, 0.5, 0.7):
        b += curve(f"M{w * x},14 Q{w * x + 6},{h / 2} {w * x},{h - 8}", outline(color), 3)
    return w, h, b


def bookshelf(body, books, w=140, h=260, ladder=False):
    if ladder:
        b = curve(f"M22,6 L8,{h - 4}", body, 10) + curve(f"M{w - 22},6 L{w - 8},{h - 4}", body, 10)
        for i in range(4):
            y = 40 + i * (h - 60) / 3.2
            inset = 18 - i * 3
            b += rect(inset, y, w - 2 * inset, 12, body, 6, hl=False)
            for k, c in enumerate(books):
                b += rect(inset + 10 + k * 18, y - 30, 14, 30, c, 5, hl=False) if i < 3 else ""
        return w, h, b
    b = rect(6, 6, w - 12, h - 12, body, 12)
    n = 4
    for i in range(n):
        y = 18 + i * (h - 30) / n
        sh = (h - 30) / n - 10
        b += rect(16, y, w - 32, sh, outline(body) if False else CREAM, 6, hl=False)
        for k, c in enumerate(books):
            bw = 14
            b += rect(22 + k * (bw + 4), y + 6 + (k % 2) * 6, bw, sh - 8 - (k % 2) * 6, c, 5, hl=False)
    return w, h, b


def cabinet(body, door, knob, w=180, h=100):
    b = rect(6, 6, w - 12, h - 20, body, 12)
    b += rect(18, 18, w / 2 - 22, h - 44, door, 8, hl=False) + rect(w / 2 + 4, 18, w / 2 - 22, h - 44, door, 8, hl=False)
    b += dot(w / 2 - 12, h / 2 - 6, 6, knob) + dot(w / 2 + 12, h / 2 - 6, 6, knob)
    b += rect(16, h - 18, 14, 16, body, 5, hl=False) + rect(w - 30, h - 18, 14, 16, body, 5, hl=False)
    return w, h, b


def wall_shelf(board, things, w=170, h=70):
    b = ""
    for k, c in enumerate(things):
        x = 24 + k * 44
        if k % 2 == 0:
            b += rect(x, 10, 30, 40, c, 8)
        else:
            b += circle(x + 14, 34, 16, c)
    b += rect(6, 48, w - 12, 16, board, 8)
    return w, h, b


def coat_stand(wood, w=100, h=260):
    b = rect(w / 2 - 8, 20, 16, h - 40, wood, 7)
    b += curve(f"M{w / 2},40 Q{w / 2 - 30},40 {w / 2 - 34},24", wood, 8)
    b += curve(f"M{w / 2},40 Q{w / 2 + 30},40 {w / 2 + 34},24", wood, 8)
    b += dot(w / 2, 16, 12, wood) + ellipse(w / 2, h - 12, 40, 10, wood, hl=False)
    return w, h, b


def toy_box(body, lid, w=150, h=110):
    b = rect(8, 30, w - 16, h - 36, body, 14) + rect(4, 16, w - 8, 24, lid, 10)
    b += circle(w / 2 - 30, 70, 12, RED, hl=False) + path(star(w / 2 + 26, 70, 16), YELLOW)
    return w, h, b


def coffee_table(top, leg, w=200, h=80):
    b = ellipse(w / 2, 20, w / 2 - 6, 14, top) + rect(30, 28, 14, h - 30, leg, 6, hl=False)
    b += rect(w - 44, 28, 14, h - 30, leg, 6, hl=False) + rect(w / 2 - 7, 30, 14, h - 32, leg, 6, hl=False)
    return w, h, b


def egg_chair(shell, cushion, w=150, h=260):
    b = line(w / 2, 0, w / 2, 40, "#8C7B70", 5)
    b += path(f"M{w / 2},38 Q{w - 6},50 {w - 14},160 Q{w / 2},220 14,160 Q6,50 {w / 2},38 Z", shell, (14, 38, w - 28, 180))
    b += ellipse(w / 2, 150, 44, 34, cushion, hl=False)
    b += ellipse(w / 2, h - 10, 44, 9, BRASS, hl=False) + line(w / 2, 200, w / 2, h - 14, "#B89A5A", 6)
    return w, h, b


def dining_set(top, chairc, w=300, h=150):
    b = rect(4, 10, 60, 90, chairc, 14) + rect(0, 86, 70, 16, chairc, 8, hl=False)
    b += rect(w - 64, 10, 60, 90, chairc, 14) + rect(w - 70, 86, 70, 16, chairc, 8, hl=False)
    b += rect(8, 100, 12, h - 100, chairc, 5, hl=False) + rect(w - 20, 100, 12, h - 100, chairc, 5, hl=False)
    b += rect(60, 56, w - 120, 20, top, 9) + rect(80, 72, 14, h - 72, top, 6, hl=False) + rect(w - 94, 72, 14, h - 72, top, 6, hl=False)
    return w, h, b


def plant_stand(wood, pot, w=100, h=160):
    b = rect(10, 70, w - 20, 14, wood, 7) + curve(f"M22,80 L14,{h - 4}", wood, 8) + curve(f"M{w - 22},80 L{w - 14},{h - 4}", wood, 8)
    b += path(f"M26,40 L{w - 26},40 L{w - 32},72 L32,72 Z", pot) + monstera_leaves(w / 2, 40, 0.6)
    return w, h, b


# ---------------------------------------------------------------- electrical
def fridge(body, handle, w=130, h=280, retro=False):
    b = rect(6, 6, w - 12, h - 18, body, 30 if retro else 14)
    b += line(12, 100, w - 12, 100, outline(body), 4)
    b += rect(w - 30, 36, 10, 44, handle, 5, hl=False) + rect(w - 30, 120, 10, 60, handle, 5, hl=False)
    b += rect(20, h - 14, 18, 12, GREY, 5, hl=False) + rect(w - 38, h - 14, 18, 12, GREY, 5, hl=False)
    return w, h, b


def wall_tv(frame, screen, w=190, h=120):
    b = rect(6, 6, w - 12, h - 12, frame, 12) + rect(18, 18, w - 36, h - 36, screen, 8, hl=False)
    b += highlight(18, 18, w - 36, h - 36)
    return w, h, b


def tv_stand(body, screen, w=200, h=190):
    b = rect(30, 6, w - 60, 100, body, 16) + rect(42, 18, w - 84, 76, screen, 10, hl=False)
    b += line(w / 2 - 20, 6, w / 2 - 40, -10, outline(body), 4)
    b += rect(8, 110, w - 16, 60, body, 12) + rect(20, 122, w / 2 - 26, 36, CREAM, 8, hl=False)
    b += rect(w / 2 + 6, 122, w / 2 - 26, 36, CREAM, 8, hl=False)
    b += rect(20, 168, 12, h - 168, BROWN, 5, hl=False) + rect(w - 32, 168, 12, h - 168, BROWN, 5, hl=False)
    return w, h, b


def floor_lamp(shade, pole, w=100, h=260, arm=False):
    b = glow(w / 2, 60, 50, "#FFF3C4", "fl2")
    if arm:
        b += curve(f"M{w - 24},{h - 12} L{w - 24},70 Q{w - 24},30 {w / 2},40", pole, 7)
    else:
        b += rect(w / 2 - 5, 70, 10, h - 84, pole, 5, hl=False)
    b += path(f"M{w / 2 - 24},20 L{w / 2 + 24},20 L{w / 2 + 40},76 L{w / 2 - 40},76 Z", shade, (w / 2 - 40, 20, 80, 56))
    b += ellipse(w / 2 + (24 if arm else 0) - (0 if not arm else 24) + (24 if arm else 0) * 0, h - 10, 36, 9, pole, hl=False)
    return w, h, b


def standing_fan(body, blade, w=110, h=210):
    b = circle(w / 2, 52, 46, body) + circle(w / 2, 52, 36, WHITE, hl=False)
    for i in range(3):
        import math
        a = i * 2 * math.pi / 3
        x, y = w / 2 + 22 * math.cos(a), 52 + 22 * math.sin(a)
        b += ellipse(x, y, 14, 9, blade, hl=False)
    b += dot(w / 2, 52, 8, body) + rect(w / 2 - 5, 98, 10, h - 112, body, 5, hl=False)
    b += ellipse(w / 2, h - 10, 38, 9, body, hl=False)
    return w, h, b


def desk_fan(body, blade, w=90, h=100):
    b = circle(w / 2, 40, 34, body) + circle(w / 2, 40, 25, WHITE, hl=False)
    b += ellipse(w / 2 - 10, 34, 10, 7, blade, hl=False) + ellipse(w / 2 + 10, 46, 10, 7, blade, hl=False)
    b += dot(w / 2, 40, 6, body) + rect(w / 2 - 5, 72, 10, 16, body, 5, hl=False) + ellipse(w / 2, h - 8, 30, 7, body, hl=False)
    return w, h, b


def washer(body, door, w=130, h=140):
    b = rect(6, 6, w - 12, h - 12, body, 14) + line(12, 34, w - 12, 34, outline(body), 4)
    b += dot(24, 20, 6, RED) + rect(w - 56, 14, 36, 12, GREY, 5, hl=False)
    b += circle(w / 2, 84, 36, GREY, hl=False) + circle(w / 2, 84, 26, door)
    return w, h, b


def microwave_cart(body, cart, w=130, h=160):
    b = rect(10, 6, w - 20, 62, body, 12) + rect(20, 16, w - 64, 42, "#8FB8C9", 8, hl=False)
    b += dot(w - 30, 26, 5, GREY) + dot(w - 30, 44, 5, GREY)
    b += rect(6, 70, w - 12, 14, cart, 7) + rect(6, 120, w - 12, 14, cart, 7, hl=False)
    b += rect(10, 80, 10, 60, cart, 5, hl=False) + rect(w - 20, 80, 10, 60, cart, 5, hl=False)
    b += dot(18, h - 10, 8, GREY) + dot(w - 18, h - 10, 8, GREY)
    return w, h, b


def radio(body, grill, w=120, h=90):
    b = curve(f"M30,22 L{w - 24},4", GREY, 4)
    b += rect(6, 20, w - 12, h - 26, body, 16) + rect(18, 32, 52, 40, grill, 10, hl=False)
    for y in (42, 52, 62):
        b += line(24, y, 64, y, outline(grill), 3)
    b += dot(90, 44, 9, CREAM) + dot(90, 66, 6, CREAM)
    return w, h, b


def digital_clock(body, w=150, h=76):
    b = rect(6, 6, w - 12, h - 12, body, 16) + rect(20, 18, w - 40, h - 36, "#3E4A59", 10, hl=False)
    return w, h, b


def air_conditioner(body, w=210, h=76):
    b = rect(6, 6, w - 12, h - 12, body, 18)
    b += line(22, h - 24, w - 22, h - 24, outline(body), 4) + dot(w - 30, 22, 5, LEAF)
    return w, h, b


def coffee_cart(body, machine, w=140, h=170):
    b = rect(30, 10, 80, 70, machine, 14) + rect(56, 56, 28, 20, WHITE, 6, hl=False) + dot(48, 26, 6, RED)
    b += rect(6, 80, w - 12, 16, body, 8) + rect(6, 130, w - 12, 14, body, 7, hl=False)
    b += rect(12, 92, 10, 50, body, 5, hl=False) + rect(w - 22, 92, 10, 50, body, 5, hl=False)
    b += dot(20, h - 12, 9, GREY) + dot(w - 20, h - 12, 9, GREY)
    return w, h, b


def toaster_counter(body, toaster, w=170, h=130):
    b = rect(30, 10, 90, 50, toaster, 18) + rect(50, 4, 18, 12, "#D9A066", 4, hl=False) + rect(80, 4, 18, 12, "#D9A066", 4, hl=False)
    b += rect(6, 58, w - 12, h - 64, body, 12) + rect(18, 72, w - 36, h - 90, CREAM, 8, hl=False)
    return w, h, b


def record_player(body, disc, w=130, h=80):
    b = rect(6, 26, w - 12, h - 32, body, 12) + ellipse(56, 30, 40, 12, disc, hl=False)
    b += dot(56, 30, 5, RED) + curve(f"M{w - 22},20 L{w - 44},34", GREY, 5)
    return w, h, b


def neon_heart(color, w=130, h=120):
    b = glow(w / 2, h / 2, 60, color, "nh") + curve(heart(w / 2, h / 2 + 6, 80), color, 10)
    b += curve(heart(w / 2, h / 2 + 6, 80), WHITE, 3)
    return w, h, b


def string_curtain(bulbs, w=210, h=230):
    b = rect(4, 4, w - 8, 14, "#D9C7B8", 7)
    for i in range(7):
        x = 18 + i * (w - 36) / 6
        b += line(x, 16, x, h - 20 - (i % 3) * 20, "#8C7B70", 2)
        for k in range(4):
            y = 40 + k * 45 - (i % 2) * 18
            if y < h - 24 - (i % 3) * 20:
                b += glow(x, y, 12, "#FFF3C4", f"sb{i}{k}") + dot(x, y, 6, bulbs[(i + k) % len(bulbs)])
    return w, h, b


def humidifier(body, w=80, h=100):
    b = path(f"M14,{h - 6} Q6,40 {w / 2},22 Q{w - 6},40 {w - 14},{h - 6} Z", body, (10, 22, w - 20, h - 28))
    b += curve(f"M{w / 2},18 Q{w / 2 - 10},10 {w / 2},2", "#D6EEF2", 5) + dot(w / 2, h - 26, 6, MINT)
    return w, h, b


# ---------------------------------------------------------------- decorate
def fern_pot(pot, leaf, w=110, h=150):
    b = ""
    for dx, tilt in ((-30, -1), (0, 0), (30, 1)):
        b += path(f"M{w / 2},90 Q{w / 2 + dx - 10 * tilt},40 {w / 2 + dx * 1.4},{14 + abs(dx) * 0.6} Q{w / 2 + dx + 10},60 {w / 2},90 Z", leaf)
    b += path(f"M20,88 L{w - 20},88 L{w - 28},{h - 4} L28,{h - 4} Z", pot, (20, 88, w - 40, h - 92))
    return w, h, b


def monstera_leaves(cx, base, k=1.0):
    b = ""
    for dx, dy in ((-34, -60), (0, -86), (34, -58)):
        x, y = cx + dx * k, base + dy * k
        b += ellipse(x, y, 24 * k, 30 * k, "#7FB77E", hl=False)
        b += curve(f"M{x},{y - 20 * k} L{x},{y + 22 * k}", "#4E8A4D", 3)
        b += line(cx, base, x, y + 24 * k, "#4E8A4D", 4)
    return b


def monstera_pot(pot, w=130, h=190):
    b = monstera_leaves(w / 2, 120) + path(f"M22,118 L{w - 22},118 L{w - 30},{h - 4} L30,{h - 4} Z", pot, (22, 118, w - 44, h - 122))
    b += dot(w / 2 - 16, 150, 4, WHITE) + dot(w / 2 + 12, 162, 4, WHITE)
    return w, h, b


def tulip_pot(pot, petal, w=90, h=140):
    b = line(w / 2, 40, w / 2, 96, "#4E8A4D", 6) + ellipse(w / 2 - 16, 74, 12, 6, LEAF, hl=False)
    b += path(f"M{w / 2 - 20},24 L{w / 2 - 10},40 L{w / 2},22 L{w / 2 + 10},40 L{w / 2 + 20},24 Q{w / 2 + 22},56 {w / 2},58 Q{w / 2 - 22},56 {w / 2 - 20},24 Z", petal, (w / 2 - 20, 22, 40, 36))
    b += rect(18, 92, w - 36, h - 96, pot, 10)
    return w, h, b


def pampas_vase(vase, w=100, h=210):
    b = ""
    for dx in (-28, 0, 26):
        b += line(w / 2, 120, w / 2 + dx, 40, "#C8A27A", 4)
        b += ellipse(w / 2 + dx * 1.05, 34, 12, 30, "#F3E3C3", hl=False)
    b += path(f"M{w / 2 - 14},110 L{w / 2 + 14},110 Q{w - 10},150 {w / 2 + 18},{h - 4} L{w / 2 - 18},{h - 4} Q10,150 {w / 2 - 14},110 Z", vase, (20, 110, w - 40, h - 114))
    return w, h, b


def framed_picture(frame, art, w=140, h=110, poster=False):
    b = rect(6, 6, w - 12, h - 12, frame, 10) + rect(18, 18, w - 36, h - 36, art[0], 6, hl=False)
    if poster:
        b += curve(f"M{w / 2 - 24},{h / 2 + 20} Q{w / 2 - 30},{h / 2 - 20} {w / 2},{h / 2 - 24} Q{w / 2 + 28},{h / 2 - 20} {w / 2 + 20},{h / 2 + 20}", art[1], 4)
        b += dot(w / 2 - 10, h / 2 - 4, 3, art[1]) + dot(w / 2 + 10, h / 2 - 4, 3, art[1])
    else:
        b += path(f"M18,{h - 22} L{w * 0.4},{h * 0.45} L{w * 0.6},{h - 40} L{w * 0.75},{h * 0.55} L{w - 18},{h - 22} Z", art[1])
        b += dot(w - 40, 34, 9, YELLOW)
    return w, h, b


def round_mirror(frame, w=110, h=110):
    b = circle(w / 2, h / 2, w / 2 - 6, frame, hl=False) + circle(w / 2, h / 2, w / 2 - 18, "#DDEFF5")
    b += line(w / 2 - 16, h / 2 + 10, w / 2 + 4, h / 2 - 12, WHITE, 5)
    return w, h, b


def arch_mirror(frame, w=110, h=180):
    b = path(f"M6,{h - 6} L6,55 Q6,6 {w / 2},6 Q{w - 6},6 {w - 6},55 L{w - 6},{h - 6} Z", frame)
    b += path(f"M18,{h - 18} L18,58 Q18,18 {w / 2},18 Q{w - 18},18 {w - 18},58 L{w - 18},{h - 18} Z", "#DDEFF5", (18, 18, w - 36, h - 36))
    b += line(30, 90, 50, 60, WHITE, 5)
    return w, h, b


def macrame(cord_c, w=100, h=160):
    b = rect(4, 6, w - 8, 12, "#C8A27A", 6)
    for i in range(5):
        x = 16 + i * (w - 32) / 4
        b += curve(f"M{x},18 Q{w / 2},70 {x},{h - 30}", cord_c, 4)
    b += path(f"M20,{h - 40} L{w / 2},{h - 4} L{w - 20},{h - 40} Z", cord_c)
    return w, h, b


# ---------------------------------------------------------------- items (toys and food)
def teddy(fur, w=60, h=66):
    b = circle(12, 12, 9, fur, hl=False) + circle(w - 12, 12, 9, fur, hl=False)
    b += ellipse(w / 2, 48, 20, 17, fur) + circle(w / 2, 24, 18, fur)
    b += ellipse(w / 2, 30, 8, 6, CREAM, hl=False) + dot(w / 2 - 7, 20, 2.5, "#4A2C1A") + dot(w / 2 + 7, 20, 2.5, "#4A2C1A")
    return w, h, b


def ball(a, c, w=50, h=50):
    b = circle(25, 25, 21, a) + curve("M6,22 Q25,34 44,22", c, 6) + curve("M25,4 Q18,25 25,46", c, 5)
    return w, h, b


def toy_car(body, w=70, h=46):
    b = path("M14,14 L48,14 Q56,14 60,26 L66,26 Q68,36 62,36 L8,36 Q2,36 4,28 L10,26 Z", body, (4, 14, 62, 22))
    b += rect(22, 16, 14, 10, "#DDEFF5", 4, hl=False) + rect(40, 16, 12, 10, "#DDEFF5", 4, hl=False)
    b += circle(18, 38, 7, DARK, hl=False) + circle(52, 38, 7, DARK, hl=False)
    return w, h, b


def sunglasses(frame, lens, w=70, h=26, hearts=False):
    if hearts:
        b = path(heart(18, 14, 26), lens) + path(heart(52, 14, 26), lens)
    else:
        b = circle(18, 14, 10, lens) + circle(52, 14, 10, lens)
    b += curve("M28,12 Q35,8 42,12", frame, 3) + line(4, 10, 8, 12, frame, 3) + line(62, 12, 66, 10, frame, 3)
    return w, h, b


def cap(color, w=80, h=50):
    b = path("M12,40 Q12,6 40,6 Q68,6 68,40 Z", color, (12, 6, 56, 34)) + rect(40, 34, 38, 10, color, 5, hl=False)
    b += dot(40, 8, 4, WHITE)
    return w, h, b


def lipstick(case, tip, w=24, h=56):
    b = path("M7,24 L7,12 Q12,2 17,8 L17,24 Z", tip) + rect(5, 22, 14, 10, BRASS, 3, hl=False) + rect(4, 30, 16, 24, case, 6)
    return w, h, b


def blush_brush(handle, tip, w=26, h=66):
    b = ellipse(13, 16, 10, 14, tip) + rect(9, 28, 8, 8, BRASS, 3, hl=False) + rect(8, 34, 10, 30, handle, 5)
    return w, h, b


def outfit(body, accent, w=90, h=90, stripes=True):
    b = path("M28,10 L40,16 L50,16 L62,10 L84,26 L74,42 L66,36 L66,80 L24,80 L24,36 L16,42 L6,26 Z", body, (16, 10, 58, 70))
    if stripes:
        for y in (40, 54, 68):
            b += line(26, y, 64, y, accent, 5)
    else:
        for (x, y) in ((34, 40), (54, 50), (38, 64), (58, 70)):
            b += dot(x, y, 4, accent)
    return w, h, b


def bunny_band(color, inner, w=80, h=60):
    b = ellipse(26, 22, 10, 20, color) + ellipse(26, 24, 5, 13, inner, hl=False)
    b += ellipse(54, 22, 10, 20, color) + ellipse(54, 24, 5, 13, inner, hl=False)
    b += curve("M8,54 Q40,30 72,54", color, 8)
    return w, h, b


def glass(liquid, w=36, h=46, straw=None, ice=False, sparkle=False):
    b = ""
    if straw:
        b += line(24, 2, 20, 24, straw, 4)
    b += path("M5,6 L31,6 L28,42 L8,42 Z", "#E8F4F8", (5, 6, 26, 36))
    if liquid:
        b += path("M7,16 L29,16 L27.5,40 L8.5,40 Z", liquid)
    if ice:
        b += rect(10, 18, 8, 8, WHITE, 2, hl=False) + rect(19, 22, 8, 8, WHITE, 2, hl=False)
    if sparkle:
        b += dot(13, 30, 2, WHITE) + dot(22, 26, 2.5, WHITE) + dot(18, 35, 2, WHITE)
    return w, h, b


def mug(color, w=44, h=40, fill=None):
    b = curve("M32,14 Q42,14 40,24 Q38,30 32,30", color, 5) + rect(6, 6, 28, 30, color, 8)
    if fill:
        b += ellipse(20, 10, 11, 3, fill, hl=False)
    return w, h, b


def apple(color, w=44, h=46):
    b = line(22, 12, 24, 4, BROWN, 4) + ellipse(30, 8, 7, 4, LEAF, hl=False)
    b += path("M22,14 Q36,6 40,22 Q40,42 22,42 Q4,42 4,22 Q8,6 22,14 Z", color, (4, 8, 36, 34))
    return w, h, b


def banana(w=56, h=36):
    b = path("M6,10 Q10,32 30,32 Q48,32 52,18 Q44,26 30,24 Q14,22 10,8 Z", YELLOW, (6, 8, 46, 24))
    b += dot(8, 8, 3, BROWN)
    return w, h, b


def bread(w=60, h=40):
    b = path("M6,34 L6,18 Q6,6 30,6 Q54,6 54,18 L54,34 Z", "#E3B778", (6, 6, 48, 28))
    for x in (20, 30, 40):
        b += curve(f"M{x - 4},12 L{x + 4},18", outline("#E3B778"), 3)
    return w, h, b


def fried_egg(w=56, h=40):
    b = path("M8,22 Q4,8 22,8 Q34,2 44,10 Q54,16 48,28 Q44,36 28,34 Q10,36 8,22 Z", WHITE, (4, 4, 50, 32))
    b += circle(28, 21, 9, "#F6C344")
    return w, h, b


def bottle(liquid, cap_c, w=30, h=56):
    b = rect(10, 2, 10, 8, cap_c, 3, hl=False) + path("M10,10 L20,10 L26,20 L26,52 L4,52 L4,20 Z", liquid, (4, 10, 22, 42))
    b += rect(6, 28, 18, 12, "#A7B8D9", 3, hl=False)
    return w, h, b


def chili(w=56, h=36):
    b = path("M12,10 Q20,6 26,12 Q40,24 52,30 Q34,34 18,26 Q8,20 12,10 Z", "#E84A3C", (10, 6, 42, 28))
    b += curve("M12,10 Q6,6 8,2", LEAF, 4)
    return w, h, b


def cookie(base, chips, w=44, h=44):
    b = circle(22, 22, 18, base)
    for (x, y) in ((15, 17), (27, 14), (22, 27), (31, 25), (13, 28)):
        b += dot(x, y, 3, chips)
    return w, h, b


def toast(topping, w=56, h=44):
    b = rect(6, 8, 44, 32, "#E3B778", 10) + rect(10, 12, 36, 24, "#F6E2B3", 6, hl=False)
    if topping == "avocado":
        b += ellipse(28, 24, 14, 9, "#A9CF7A", hl=False) + dot(28, 24, 4, BROWN)
    return w, h, b


def cake_slice(cream, berry, w=56, h=46):
    b = path("M6,40 L6,20 L50,10 L50,40 Z", "#F3D9B1", (6, 10, 44, 30))
    b += path("M6,20 L50,10 L50,18 L6,28 Z", cream) + circle(38, 10, 6, berry, hl=False)
    return w, h, b


def macaron(color, w=44, h=36):
    b = ellipse(22, 24, 18, 8, color) + rect(6, 15, 32, 6, CREAM, 3, hl=False) + ellipse(22, 11, 18, 8, color)
    return w, h, b


def bowl(fill, w=60, h=40, fruits=()):
    b = ellipse(30, 14, 24, 6, fill, hl=False)
    for i, c in enumerate(fruits):
        b += dot(18 + i * 12, 12, 5, c)
    b += path("M6,14 L54,14 Q52,36 30,36 Q8,36 6,14 Z", WHITE, (6, 14, 48, 22))
    return w, h, b


def croissant(w=60, h=36):
    b = path("M6,28 Q4,14 16,10 Q30,2 44,10 Q56,14 54,28 Q46,20 30,20 Q14,20 6,28 Z", "#E8A95B", (4, 4, 52, 24))
    for x in (20, 30, 40):
        b += curve(f"M{x},10 L{x - 2},20", outline("#E8A95B"), 3)
    return w, h, b


def tart(w=56, h=36):
    b = path("M6,18 L50,18 L44,32 L12,32 Z", "#E3B778", (6, 18, 44, 14))
    b += dot(16, 16, 5, RED) + dot(28, 14, 5, "#8FBF5A") + dot(40, 16, 5, "#A7B8D9")
    return w, h, b


def donut(icing, w=48, h=48):
    b = circle(24, 24, 20, "#E3B778", hl=False) + circle(24, 22, 17, icing) + circle(24, 24, 6, CREAM, hl=False)
    for (x, y, c) in ((14, 18, YELLOW), (32, 14, MINT), (34, 28, WHITE), (16, 30, DUSTY)):
        b += line(x, y, x + 3, y + 2, c, 3)
    return w, h, b


def boba(tea, w=40, h=56):
    b = line(26, 2, 22, 20, PINK, 5) + path("M6,14 L34,14 L30,52 L10,52 Z", tea, (6, 14, 28, 38))
    for (x, y) in ((14, 46), (20, 44), (26, 46)):
        b += dot(x, y, 3, "#4A2C1A")
    return w, h, b
