#!/usr/bin/env python3
"""Writes the pictures of the drinks, the streams the sources pour and the grill.

Run from anywhere: python3 tools/drinkart/make_drinks.py. The pictures go into content/resources
(Toys/drink_*, Floor1/*_stream, Floor1/shower_water, Floor3/grill), in the style of content/ART.md:
flat rounded shapes, each outlined in its own hue, one soft highlight.
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "characterart"))
from svgkit import outline, lighter  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "resources")
LINE = 4  # props

# The drinks a cup can hold, and whether steam rises from them.
DRINKS = {
    "water": ("#BDE6F5", False),
    "coffee": ("#8B5A3C", True),
    "tea": ("#E0A85E", True),
    "milk": ("#FBF8F4", False),
    "juice": ("#F6A34A", False),
    "cocoa": ("#B0795A", True),
    "potion": ("#6FD6C2", False),
    "energy": ("#A3E635", False),
}


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, "\n".join(body)))


def write(path, text, pivot=None):
    full = os.path.join(ROOT, path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)
    sidecar = os.path.join(ROOT, path + ".sprite.json")
    if pivot:
        with open(sidecar, "w") as f:
            json.dump({"pivot": pivot}, f)
            f.write("\n")


def stroke_pair(d, fill, width):
    """A line drawn as a thick outline with its fill inside, as the mugs' handles are."""
    return ['<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, outline(fill), width + 2 * 3),
            '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, fill, width)]


def drink(name, colour, steam):
    """32 x 30: the drink's surface at the brim of a mug (an ellipse 8 px below the centre), with steam
    curling above a hot one."""
    body = []
    if steam:
        for x in (11, 21):
            body += stroke_pair("M%d,17 C%d,14 %d,12 %d,10 C%d,8 %d,7 %d,5" % (x, x - 3, x + 3, x, x - 3, x + 2, x),
                                "#FFFFFF", 2)
    body.append('<ellipse cx="16" cy="23" rx="11" ry="4.5" fill="%s" stroke="%s" stroke-width="3"/>'
                % (colour, outline(colour)))
    body.append('<ellipse cx="11" cy="22" rx="3.5" ry="1.4" fill="#FFFFFF" opacity="0.55"/>')
    write("Toys/drink_" + name, svg(32, 30, body))


def stream(path, colour, w, h, drops=True):
    """A falling stream w x h, its top at the pivot so that a y scale of 0 hides it at the spout."""
    half = w / 2
    body = ['<rect x="%.1f" y="1" width="%.1f" height="%d" rx="%.1f" fill="%s" stroke="%s" stroke-width="2" '
            'opacity="0.9"/>' % (half - w * 0.3, w * 0.6, h - 2, w * 0.3, colour, outline(colour))]
    body.append('<rect x="%.1f" y="3" width="%.1f" height="%d" rx="1" fill="#FFFFFF" opacity="0.45"/>'
                % (half - w * 0.15, w * 0.12, max(2, h // 2)))
    if drops and h > 20:
        body.append('<circle cx="%.1f" cy="%d" r="%.1f" fill="%s" stroke="%s" stroke-width="1.5"/>'
                    % (half - w * 0.38, h - 6, w * 0.12, lighter(colour, 0.2), outline(colour)))
    write(path, svg(w, h, body), pivot=[0.5, 1.0])


def kettle_pour():
    """The tea falling from the kettle's spout: a gentle curve, 16 x 90, top at the pivot."""
    tea = "#E0A85E"
    body = stroke_pair("M6,3 C10,20 9,50 8,84", tea, 5)
    body.append('<circle cx="13" cy="62" r="2.2" fill="%s" stroke="%s" stroke-width="1.5"/>' % (lighter(tea, 0.3), outline(tea)))
    body.append('<circle cx="3.5" cy="74" r="2" fill="%s" stroke="%s" stroke-width="1.5"/>' % (lighter(tea, 0.3), outline(tea)))
    write("Floor1/tea_stream", svg(16, 90, body), pivot=[0.4, 1.0])


def shower():
    """The shower's spray: streaks of drops widening from the rose, 80 x 130."""
    water = "#BDE6F5"
    body = []
    for i, x0 in enumerate((32, 36, 40, 44, 48)):
        x1 = 40 + (x0 - 40) * 4
        for k in range(5):
            t = (k + 0.5 + (i % 2) * 0.5) / 5.5
            x, y = x0 + (x1 - x0) * t, 4 + 120 * t
            body.append('<ellipse cx="%.1f" cy="%.1f" rx="2.6" ry="5" fill="%s" stroke="%s" stroke-width="1.5" '
                        'transform="rotate(%.1f %.1f %.1f)"/>'
                        % (x, y, water, outline(water), -(x1 - x0) * 0.9, x, y))
    write("Floor1/shower_water", svg(80, 130, body))


def grill():
    """A little charcoal grill for the seaside floor, 1.2 x 0.9: a round red kettle bowl on legs with a
    silver grate across its top."""
    red, grate, leg = "#FF7F6E", "#C8CCD4", "#8A8F99"
    body = []
    for x1, x2 in ((36, 26), (84, 94)):
        body += stroke_pair("M%d,50 L%d,86" % (x1, x2), leg, 5)
    body.append('<path d="M12,26 L108,26 C108,52 88,66 60,66 C32,66 12,52 12,26 Z" fill="%s" stroke="%s" '
                'stroke-width="%d" stroke-linejoin="round"/>' % (red, outline(red), LINE))
    body.append('<rect x="6" y="18" width="108" height="12" rx="6" fill="%s" stroke="%s" stroke-width="%d"/>'
                % (grate, outline(grate), LINE))
    for x in range(22, 104, 14):
        body.append('<rect x="%d" y="21" width="3" height="6" rx="1.5" fill="%s"/>' % (x, outline(grate)))
    body.append('<ellipse cx="34" cy="38" rx="12" ry="4" fill="#FFFFFF" opacity="0.45"/>')
    body.append('<circle cx="60" cy="52" r="5" fill="%s" stroke="%s" stroke-width="3"/>' % (grate, outline(grate)))
    write("Floor3/grill", svg(120, 90, body))


def shape(tag, fill, line=LINE, **attrs):
    """A filled shape outlined in its own hue, `line` px wide."""
    a = " ".join('%s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
    return '<%s %s fill="%s" stroke="%s" stroke-width="%d" stroke-linejoin="round" stroke-linecap="round"/>' % (
        tag, a, fill, outline(fill), line)


def highlight(cx, cy, rx, ry):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FFFFFF" opacity="0.5"/>' % (cx, cy, rx, ry)


def teapot(path, body, lid, knob):
    """A round teapot 76 x 58, spout to the right (it pours tipped clockwise, as the kettle does)."""
    out = stroke_pair("M50,36 C60,32 64,22 68,14", body, 6)
    out += stroke_pair("M12,26 C0,28 2,46 14,44", body, 4)
    out.append(shape("path", body, d="M12,52 C4,40 10,22 34,20 C58,22 62,40 56,52 Z"))
    out.append(shape("rect", lighter(body, 0.25), x=8, y=48, width=52, height=7, rx=3.5))
    out.append(shape("path", lid, d="M20,22 C22,12 46,12 48,22 Z"))
    out.append(shape("circle", knob, line=3, cx=34, cy=11, r=4))
    out.append(highlight(22, 32, 4, 7))
    write(path, svg(76, 58, out))


def flask(path, glass, potion, cork):
    """A round potion flask 50 x 70 with a cork; it pours from its neck when tipped."""
    out = [shape("path", glass, d="M19,20 L31,20 L31,30 C44,34 48,46 46,54 C44,64 34,67 25,67 C16,67 6,64 4,54 "
                 "C2,46 6,34 19,30 Z")]
    out.append(shape("path", potion, line=3, d="M7,50 C14,46 36,46 43,50 C43,60 36,64 25,64 C14,64 7,60 7,50 Z"))
    out.append(shape("rect", cork, x=17, y=6, width=16, height=14, rx=5))
    out.append(highlight(14, 42, 3.5, 7))
    write(path, svg(50, 70, out))


def jug(path, body, band):
    """A milk jug 60 x 62 with a lip to the right and a handle on the left."""
    out = stroke_pair("M14,20 C0,22 0,42 14,44", body, 5)
    out.append(shape("path", body, d="M14,8 L46,8 L54,4 L50,14 C54,30 54,46 50,58 L14,58 C10,44 10,26 14,8 Z"))
    out.append(shape("path", band, line=3, d="M13,32 L51,32 L51,40 L13,40 Z"))
    out.append(highlight(21, 20, 3.5, 8))
    write(path, svg(60, 62, out))


def dispenser(path, body, panel, tap, glow=None, w=90, h=130):
    """A drink dispenser standing on a counter: a rounded body, a coloured window or tank, a tap whose
    spout ends 0.34 below the top, and a drip tray at the bottom, where the cup stands."""
    out = [shape("rect", body, x=6, y=4, width=w - 12, height=h - 8, rx=14)]
    if glow:
        out.append('<rect x="16" y="12" width="%d" height="%d" rx="10" fill="%s" opacity="0.35"/>' % (w - 32, 10, glow))
    out.append(shape("rect", panel, x=16, y=14, width=w - 32, height=34, rx=10))
    out.append(highlight(26, 24, 5, 3))
    out.append(shape("rect", tap, x=w / 2 - 9, y=48, width=18, height=14, rx=5))
    out.append(shape("rect", lighter(body, 0.3), x=10, y=h - 30, width=w - 20, height=12, rx=6))
    out.append(shape("circle", tap, line=3, cx=w - 20, cy=66, r=5))
    write(path, svg(w, h, out))


def main():
    for name, (colour, steam) in DRINKS.items():
        drink(name, colour, steam)
    stream("Floor1/coffee_stream", "#8B5A3C", 10, 24)
    stream("Floor1/tap_water", "#BDE6F5", 8, 16, drops=False)
    kettle_pour()
    shower()
    grill()
    # the other floors' sources, for their floors to place
    teapot("Floor2/teapot", "#7D5BA6", "#F2C14E", "#B3202A")
    stream("Floor2/tea_pour", "#E0A85E", 8, 60)
    stream("Floor3/soda_stream", "#A3E4D7", 8, 24)
    dispenser("Floor3/soda_fountain", "#5DADE2", "#A3E4D7", "#FF7F6E")
    flask("Floor4/potion_flask", "#D6E9F7", "#6FD6C2", "#C8A27A")
    stream("Floor4/potion_pour", "#6FD6C2", 8, 60)
    jug("Floor5/milk_jug", "#FFD1DC", "#BDE0FE")
    stream("Floor5/milk_pour", "#FBF8F4", 8, 60)
    dispenser("Floor5/juice_machine", "#FFF3B0", "#F6A34A", "#FF8FAB")
    stream("Floor5/juice_stream", "#F6A34A", 8, 24)
    dispenser("Floor6/energy_dispenser", "#9CA3AF", "#1F2937", "#22D3EE", glow="#A3E635", h=140)
    stream("Floor6/energy_stream", "#A3E635", 8, 24)


if __name__ == "__main__":
    main()
