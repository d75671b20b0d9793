#!/usr/bin/env python3
"""Draws the outfits of the "yifu" folder: each outfit's body pieces, its loose picture and its hanger
picture, and the sidecars that tell the clothes layout where a piece sits when it is not at its node's
usual place and which outfits are dresses.

    python3 tools/clothes/make_outfits.py [--only key,key]

Pieces use the boxes of the skins they cover (content/ART.md section 5): a body 96 x 100 (a dress body
96 x 130, the same top, placed 0.15 lower for the longer skirt), sleeves 40 x 80 (shoulder at px
(20, 10)), legs 40 x 100 (hip at px (20, 10), sole at 90), capes 180 x 200 and hoods 140 x 180 behind
the torso, 0.1 above the cape node (capes 180 x 200, so they show around the body). The right sleeve and leg are mirror images of the left ones. The
loose picture (90 x 90) and the hanger picture (100 x 140) are composed from the pieces themselves.
The tee is drawn by hand and left alone, except for its loose and hanger pictures, which stay too.
Run tools/clothes/make_clothesdata.py afterwards.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../characterart"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import outfitkit  # noqa: E402
from svgkit import CHAR_LINE, lighter, outline  # noqa: E402

SHIRT = "M28,8 C36,14 60,14 68,8 C78,12 84,22 85,42 C86,56 86,{a},86,{e} L10,{e} C10,{a} 10,56 11,42 C12,22 18,12 28,8 Z"
SHORTS_TOP = "M11,64 L85,64 C87,76 88,90 86,97 L10,97 C8,90 9,76 11,64 Z"
SLEEVE_SHORT = "M6,4 C10,1 30,1 34,4 L36,34 C28,38 12,38 4,34 Z"
SLEEVE_LONG = "M6,4 C10,1 30,1 34,4 L35,52 C28,56 12,56 5,52 Z"
SLEEVE_PUFF = "M3,14 C3,2 37,2 37,14 C37,30 30,34 20,34 C10,34 3,30 3,14 Z"
LEG_SHORT = "M3,0 L37,0 L38,38 C28,42 12,42 2,38 Z"
LEG_LONG = "M3,0 L37,0 L37,76 C28,80 12,80 3,76 Z"
SKIRTS = {
    "gown": "M16,56 L80,56 C88,78 96,104 93,122 C70,127 26,127 3,122 C0,104 8,78 16,56 Z",
    "flare": "M16,58 L80,58 C86,74 92,92 90,106 C68,111 28,111 6,106 C4,92 10,74 16,58 Z",
    "robe": "M14,40 L82,40 C86,70 90,100 88,124 C66,128 30,128 8,124 C6,100 10,70 14,40 Z",
    "tail": "M18,58 L78,58 C82,78 74,96 62,108 L80,124 C64,127 56,120 48,114 C40,120 32,127 16,124 L34,108 "
            "C22,96 14,78 18,58 Z",
}
CAPES = {
    "cape": ("M55,80 L125,80 C150,110 166,150 170,190 C130,197 50,197 10,190 C14,150 30,110 55,80 Z", (180, 200)),
    "short": ("M55,80 L125,80 C142,100 152,125 156,152 C120,159 60,159 24,152 C28,125 38,100 55,80 Z", (180, 200)),
}


def svg(w, h, defs, items):
    d = "<defs>%s</defs>\n" % "".join(defs) if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s\n</svg>\n'
            % (w, h, w, h, d, "\n".join(i for i in items if i)))


def path(d, fill, width=CHAR_LINE, line=None, extra=""):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" '
            'stroke-linecap="round"%s/>' % (d, fill, line or outline(fill), width, extra))


def line(d, colour, width, dash=None):
    da = ' stroke-dasharray="%s"' % dash if dash else ""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>' % (d, colour, width, da))


def star(cx, cy, r, fill):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return '<path d="M%s Z" fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % (
        " L".join(pts), fill, outline(fill))


def pattern(kind, colour, w, h):
    """Marks covering a w x h box, to be clipped to a shape."""
    if not kind:
        return []
    out = []
    if kind == "stripes":
        out = ['<rect x="0" y="%d" width="%d" height="5" fill="%s"/>' % (y, w, colour) for y in range(10, h, 12)]
    elif kind == "vstripes":
        out = ['<rect x="%d" y="0" width="5" height="%d" fill="%s"/>' % (x, h, colour) for x in range(4, w, 11)]
    elif kind == "stars":
        out = [star(x + (9 if (y // 22) % 2 else 0), y, 5, colour) for y in range(14, h, 22) for x in range(8, w, 20)]
    elif kind == "checks":
        out = ['<rect x="%d" y="%d" width="7" height="7" fill="%s" opacity="0.8"/>' % (x, y, colour)
               for y in range(0, h, 7) for x in range(((y // 7) % 2) * 7, w, 14)]
    elif kind == "dots":
        out = ['<circle cx="%d" cy="%d" r="2.6" fill="%s"/>' % (x + (6 if (y // 12) % 2 else 0), y, colour)
               for y in range(8, h, 12) for x in range(6, w, 12)]
    elif kind == "sequins":
        out = ['<path d="M%d,%d a6,6 0 0 0 12,0" fill="none" stroke="%s" stroke-width="2"/>'
               % (x + (6 if (y // 8) % 2 else 0), y, colour) for y in range(4, h, 8) for x in range(-6, w, 12)]
    elif kind == "rivets":
        out = ['<circle cx="%d" cy="%d" r="2.2" fill="%s"/>' % (x, y, colour) for y in range(12, h, 18)
               for x in range(10, w, 18)]
    elif kind == "ermine":
        out = ['<path d="M%d,%d l2,-4 l2,4 z" fill="%s"/>' % (x, y, colour) for y in range(6, h, 14)
               for x in range(4 + ((y // 14) % 2) * 7, w, 14)]
    return out


class Pic:
    def __init__(self, key, part, w, h):
        self.id = "%s_%s" % (key, part)
        self.w, self.h = w, h
        self.defs, self.items, self.n = [], [], 0

    def filled(self, d, fill, marks=None, mark_colour=None, width=CHAR_LINE, highlight=None):
        """A shape: fill, its marks clipped to it, its outline on top, one soft highlight."""
        self.n += 1
        cid = "%s_c%d" % (self.id, self.n)
        self.items.append('<path d="%s" fill="%s"/>' % (d, fill))
        if marks:
            self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
            self.items.append('<g clip-path="url(#%s)">%s</g>' % (cid, "".join(pattern(marks, mark_colour, self.w, self.h))))
        self.items.append('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
                          % (d, outline(fill), width))
        if highlight:
            cx, cy, rx, ry = highlight
            self.items.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" opacity="0.45"/>'
                              % (cx, cy, rx, ry))

    def add(self, *items):
        self.items.extend(items)

    def text(self, mirror=False):
        items = self.items
        if mirror:
            items = ['<g transform="translate(%d 0) scale(-1 1)">%s</g>' % (self.w, "\n".join(items))]
        return svg(self.w, self.h, self.defs, items)


# ---------------------------------------------------------------- the outfits

OUTFITS = {
    "overall": dict(type="normal", top=("#F7E3A1", "stripes", "#EFC95E", 72), bottom=("#5D8FC9", None),
                    sleeves=("short", "#F7E3A1", "stripes", "#EFC95E"), legs=("long", "#5D8FC9", None),
                    details=["bib"]),
    "pajama": dict(type="normal", top=("#BFD3F2", "stars", "#FFF3B0", 80), bottom=None,
                   sleeves=("long", "#BFD3F2", "stars", "#FFF3B0"), legs=("long", "#BFD3F2", "stars", "#FFF3B0"),
                   details=["buttons", "pj_collar"]),
    "chef": dict(type="normal", top=("#FBFBF8", None, None, 84), bottom=("#3F4A5A", "checks", "#FFFFFF"),
                 sleeves=("long", "#FBFBF8", None, None), legs=("long", "#3F4A5A", "checks", "#FFFFFF"),
                 details=["double_buttons", "scarf"]),
    "princess": dict(type="dress", top=("#F7B6D2", None, None, 64), skirt=("gown", "#F7B6D2", "dots", "#FFFFFF"),
                     sleeves=("puff", "#F9CFE1", None, None), details=["sash", "gem"]),
    "king": dict(type="normal", top=("#B3202A", None, None, 84), bottom=("#F2C14E", None),
                 sleeves=("long", "#B3202A", None, None), legs=("long", "#5B2A86", None),
                 cape=("cape", "#B3202A", "ermine"), details=["ermine_collar", "belt"]),
    "knight": dict(type="normal", top=("#C9D1DB", "rivets", "#8E99A8", 76), bottom=("#8E99A8", None),
                   sleeves=("long", "#C9D1DB", "rivets", "#8E99A8"), legs=("long", "#B3BCC8", None),
                   cape=("cape", "#3E7CB1", None), details=["shield"]),
    "sailor": dict(type="normal", top=("#FBFBF8", None, None, 72), bottom=("#2E86C1", None),
                   sleeves=("short", "#FBFBF8", None, None), legs=("short", "#2E86C1", None),
                   details=["sailor_collar"]),
    "mermaid": dict(type="dress", top=("#A3E4D7", "sequins", "#5DADE2", 62), skirt=("tail", "#5DADE2", "sequins", "#A3E4D7"),
                    sleeves=None, details=["shell"]),
    "swimsuit": dict(type="normal", top=("#FF7F6E", "stripes", "#FFFFFF", 70), bottom=("#FF7F6E", "stripes", "#FFFFFF"),
                     sleeves=None, legs=("short", "#FF7F6E", "stripes", "#FFFFFF"), details=["straps"]),
    "wizard": dict(type="dress", top=("#3B2C74", "stars", "#F5D76E", 64), skirt=("robe", "#3B2C74", "stars", "#F5D76E"),
                   sleeves=("long", "#3B2C74", "stars", "#F5D76E"), details=["rope_belt"]),
    "witch": dict(type="dress", top=("#7D5BA6", None, None, 64), skirt=("flare", "#7D5BA6", None, None),
                  sleeves=("long", "#7D5BA6", None, None), cape=("short", "#3B2C74", None),
                  details=["witch_hem", "moon"]),
    "frilly": dict(type="dress", top=("#FFF3B0", "dots", "#FF8FAB", 64), skirt=("flare", "#FFD1DC", "dots", "#FFFFFF"),
                   sleeves=("puff", "#FFD1DC", None, None), details=["lace", "bow"]),
    "bearsuit": dict(type="normal", top=("#B07A4F", None, None, 84), bottom=None,
                     sleeves=("long", "#B07A4F", None, None), legs=("long", "#B07A4F", None),
                     cape=("hood", "#B07A4F", None), details=["belly", "zip"]),
    "astronaut": dict(type="normal", top=("#F4F6F8", None, None, 84), bottom=None,
                      sleeves=("long", "#F4F6F8", None, None), legs=("long", "#F4F6F8", None),
                      details=["panel", "flag", "cuffs"]),
    "robot": dict(type="normal", top=("#C8A27A", None, None, 84), bottom=None,
                  sleeves=("long", "#C8A27A", None, None), legs=("long", "#C8A27A", None),
                  details=["dials", "box_lines"]),
}


def body_picture(key, o):
    dress = o["type"] == "dress"
    h = 130 if dress else 100
    p = Pic(key, "body", 96, h)
    fill, marks, mc, end = o["top"]
    if dress:
        sf = o["skirt"]
        shape = "robe" if sf[0] == "robe" else sf[0]
        p.filled(SKIRTS[shape], sf[1], sf[2], sf[3] if len(sf) > 3 else None, highlight=(24, 90, 4, 10))
    if o.get("bottom"):
        bf, bm = o["bottom"][0], o["bottom"][1]
        p.filled(SHORTS_TOP, bf, bm, o["bottom"][2] if len(o["bottom"]) > 2 else None)
    a = min(66, end - 6)
    p.filled(SHIRT.format(a=a, e=end), fill, marks, mc, highlight=(28, 34, 5, 11))
    for d in o.get("details", []):
        p.add(*detail(d, o, p))
    return p


def detail(name, o, p):
    top = o["top"][0]
    end = o["top"][3]
    if name == "bib":
        denim = o["bottom"][0]
        return [path("M24,40 L72,40 L72,66 L24,66 Z", denim),
                line("M28,44 L68,44 L68,62 L28,62 Z", "#F2C14E", 1.5, "3 3"),
                path("M26,12 L32,12 L34,42 L27,42 Z", denim, 3), path("M64,12 L70,12 L69,42 L62,42 Z", denim, 3),
                '<circle cx="30" cy="42" r="3" fill="#F2C14E"/><circle cx="66" cy="42" r="3" fill="#F2C14E"/>']
    if name == "buttons":
        return ['<circle cx="48" cy="%d" r="3" fill="#FFFFFF" stroke="%s" stroke-width="1.5"/>' % (y, outline(top))
                for y in (26, 42, 58, 72)] + [line("M48,14 L48,%d" % (end - 2), outline(top), 2)]
    if name == "pj_collar":
        return [path("M30,9 L46,22 L48,13 Z", lighter(top, 0.5), 3), path("M66,9 L50,22 L48,13 Z", lighter(top, 0.5), 3)]
    if name == "double_buttons":
        return ['<circle cx="%d" cy="%d" r="3" fill="#C8CDD6"/>' % (x, y) for x in (38, 58) for y in (32, 48, 64)]
    if name == "scarf":
        return [path("M32,10 C40,18 56,18 64,10 L62,18 C54,24 42,24 34,18 Z", "#E96B5A", 3)]
    if name == "sash":
        return [path("M12,52 C36,58 60,58 84,52 L84,62 C60,68 36,68 12,62 Z", "#F7EBD0", 3)]
    if name == "gem":
        return [path("M48,20 L54,28 L48,36 L42,28 Z", "#A7E0F5", 2.5)]
    if name == "ermine_collar":
        return [path("M22,8 C34,22 62,22 74,8 C70,26 58,32 48,32 C38,32 26,26 22,8 Z", "#FBF8F4", 3),
                '<path d="M34,20 l2,-4 l2,4 z M46,24 l2,-4 l2,4 z M58,20 l2,-4 l2,4 z" fill="#2D2D2D"/>',
                line("M48,34 L48,%d" % (end - 4), "#F2C14E", 4)]
    if name == "belt":
        return [path("M11,56 L85,56 L85,64 L11,64 Z", "#F2C14E", 3), path("M42,54 L54,54 L54,66 L42,66 Z", "#F7EBD0", 2.5)]
    if name == "shield":
        return [path("M34,24 L62,24 C62,44 56,56 48,62 C40,56 34,44 34,24 Z", "#3E7CB1", 3),
                path("M45,30 L51,30 L51,36 L57,36 L57,42 L51,42 L51,54 L45,54 L45,42 L39,42 L39,36 L45,36 Z", "#F2C14E", 1.5)]
    if name == "sailor_collar":
        return [path("M22,9 C32,16 64,16 74,9 L80,30 L58,30 L48,42 L38,30 L16,30 Z", "#2E86C1", 3),
                line("M20,26 L40,26 M56,26 L76,26", "#FFFFFF", 2),
                path("M44,40 L52,40 L56,54 L48,50 L40,54 Z", "#E74C3C", 2.5)]
    if name == "shell":
        return [path("M40,24 C40,16 56,16 56,24 L48,32 Z", "#FF7F6E", 2.5), path("M56,24 C56,16 72,16 72,24 L64,32 Z", "#FF7F6E", 2.5)]
    if name == "straps":
        return [line("M30,10 L32,24 M66,10 L64,24", outline(top), 3)]
    if name == "rope_belt":
        return [path("M12,60 C36,66 60,66 84,60 L84,66 C60,72 36,72 12,66 Z", "#F5D76E", 2.5),
                line("M60,68 L62,88 M66,68 L70,86", "#F5D76E", 3)]
    if name == "witch_hem":
        return [line("M8,104 L18,98 L28,106 L38,98 L48,106 L58,98 L68,106 L78,98 L88,104", "#F5D76E", 2.5)]
    if name == "moon":
        return ['<path d="M52,28 A10,10 0 1 0 52,48 A7,7 0 1 1 52,28 Z" fill="#F5D76E" stroke="#A6812A" stroke-width="1.5"/>']
    if name == "lace":
        return [line("M8,104 " + " ".join("q4,6 8,0" for _ in range(10)), "#FFFFFF", 3),
                line("M14,60 " + " ".join("q4,5 8,0" for _ in range(8)), "#FFFFFF", 2.5)]
    if name == "bow":
        return [path("M48,56 L34,48 L34,66 Z", "#FF8FAB", 2.5), path("M48,56 L62,48 L62,66 Z", "#FF8FAB", 2.5),
                '<circle cx="48" cy="57" r="4" fill="#FF8FAB" stroke="%s" stroke-width="2"/>' % outline("#FF8FAB")]
    if name == "belly":
        return [path("M30,34 C30,22 66,22 66,34 L66,66 C66,80 30,80 30,66 Z", "#F1D3B3", 3)]
    if name == "zip":
        return [line("M48,12 L48,%d" % (end - 4), "#8D6E63", 2, "2 3")]
    if name == "panel":
        return [path("M30,30 L66,30 L66,56 L30,56 Z", "#9CA3AF", 3),
                '<circle cx="38" cy="38" r="3.5" fill="#F472B6"/><circle cx="48" cy="38" r="3.5" fill="#22D3EE"/>'
                '<circle cx="58" cy="38" r="3.5" fill="#A3E635"/>', path("M36,46 L60,46 L60,50 L36,50 Z", "#22D3EE", 1.5)]
    if name == "flag":
        return [path("M68,20 L78,20 L78,27 L68,27 Z", "#3E7CB1", 1.5)]
    if name == "cuffs":
        return [path("M11,70 L85,70 L85,78 L11,78 Z", "#9CA3AF", 3)]
    if name == "dials":
        return ['<circle cx="36" cy="40" r="7" fill="#F8F8F4" stroke="#8B6B47" stroke-width="2.5"/>',
                '<circle cx="60" cy="40" r="7" fill="#F8F8F4" stroke="#8B6B47" stroke-width="2.5"/>',
                line("M36,40 L40,36 M60,40 L56,35", "#B3202A", 2), path("M34,56 L62,56 L62,64 L34,64 Z", "#22D3EE", 2)]
    if name == "box_lines":
        return [line("M14,22 L82,22 M14,78 L82,78", "#A47E56", 2, "4 3")]
    return []


def sleeve_picture(key, o):
    kind, fill, marks, mc = o["sleeves"]
    p = Pic(key, "larm", 40, 80)
    p.filled({"short": SLEEVE_SHORT, "long": SLEEVE_LONG, "puff": SLEEVE_PUFF}[kind], fill, marks, mc,
             highlight=(13, 16, 3, 7))
    if kind == "long" and "cuffs" in o.get("details", []):
        p.filled("M5,44 L35,44 L35,54 C28,57 12,57 5,54 Z", "#9CA3AF")
    if kind == "long" and key == "chef":
        p.filled("M5,44 L35,44 L35,54 C28,57 12,57 5,54 Z", "#E9ECEF")
    if kind == "long" and key == "king":
        p.filled("M5,42 L35,42 L35,54 C28,57 12,57 5,54 Z", "#FBF8F4", "ermine", "#2D2D2D")
    return p


def leg_picture(key, o):
    kind, fill = o["legs"][0], o["legs"][1]
    marks = o["legs"][2] if len(o["legs"]) > 2 else None
    mc = o["legs"][3] if len(o["legs"]) > 3 else None
    p = Pic(key, "lleg", 40, 100)
    p.filled(LEG_SHORT if kind == "short" else LEG_LONG, fill, marks, mc, highlight=(10, 20, 3, 9))
    if key == "overall":
        p.add(line("M30,4 L30,72", "#F2C14E", 1.5, "3 3"))
    if key == "astronaut":
        p.filled("M3,62 L37,62 L37,76 C28,80 12,80 3,76 Z", "#9CA3AF")
    if key == "knight":
        p.filled("M8,36 C8,28 32,28 32,36 C32,44 8,44 8,36 Z", "#C9D1DB")
    return p


def cape_picture(key, o):
    kind, fill, marks = o["cape"]
    if kind == "hood":
        p = Pic(key, "cape", 140, 180)
        # A hood with round bear ears around the head: head centre 0.3 above the cape node.
        ears = "M22,18 m-18,0 a18,18 0 1 0 36,0 a18,18 0 1 0 -36,0 M118,18 m-18,0 a18,18 0 1 0 36,0 a18,18 0 1 0 -36,0"
        p.filled(ears, fill)
        p.add('<circle cx="22" cy="18" r="9" fill="#F1D3B3"/><circle cx="118" cy="18" r="9" fill="#F1D3B3"/>')
        p.filled("M70,4 C108,4 130,28 130,60 C130,96 108,118 70,118 C32,118 10,96 10,60 C10,28 32,4 70,4 Z", fill,
                 highlight=(34, 30, 6, 12))
        return p
    d, (w, h) = CAPES[kind]
    p = Pic(key, "cape", w, h)
    p.filled(d, fill, None, None, highlight=(40, 130, 5, 16))
    if marks == "ermine":
        p.filled("M12,178 C50,186 130,186 168,178 L170,190 C130,197 50,197 10,190 Z", "#FBF8F4", "ermine", "#2D2D2D")
    return p


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_sidecar(stem, facts):
    p = os.path.join(outfitkit.YIFU, stem + ".sprite.json")
    if facts:
        write(p, json.dumps(facts) + "\n")
    elif os.path.exists(p):
        os.remove(p)


HOOK = ('<path d="M50,22 L50,10 C50,2 60,2 60,9" fill="none" stroke="#B8B8B8" stroke-width="4" '
        'stroke-linecap="round"/>'
        '<path d="M10,30 L50,18 L90,30 L86,34 L50,24 L14,34 Z" fill="#E8D5B7" stroke="#C59549" '
        'stroke-width="4" stroke-linejoin="round"/>')


def loose_and_hanger(key):
    """The loose piece (laid flat, arms out) and the hanger picture (hanging, arms down)."""
    flat = outfitkit.outfit_layers(key, {"arms": 40, "legs": 10})
    write(os.path.join(outfitkit.YIFU, key + "_hold.svg"), outfitkit.compose(flat, (90, 90), (6, 6, 78, 78)))
    hung = outfitkit.outfit_layers(key, {"arms": 8, "legs": 3})
    write(os.path.join(outfitkit.YIFU, key + "_jia.svg"),
          outfitkit.compose(hung, (100, 140), (8, 26, 84, 110), extra_front=[HOOK]))


def write_outfit(key, o):
    y = outfitkit.YIFU
    body = body_picture(key, o)
    write(os.path.join(y, key + "_body.svg"), body.text())
    write_sidecar(key + "_body", {"clothesType": "dress", "clothesOffset": [0, -0.15]} if o["type"] == "dress" else {})
    if o.get("sleeves"):
        s = sleeve_picture(key, o)
        write(os.path.join(y, key + "_larm.svg"), s.text())
        s.id = key + "_rarm"
        write(os.path.join(y, key + "_rarm.svg"), s.text(mirror=True).replace(key + "_larm_c", key + "_rarm_c"))
    if o.get("legs"):
        lg = leg_picture(key, o)
        write(os.path.join(y, key + "_lleg.svg"), lg.text())
        write(os.path.join(y, key + "_rleg.svg"), lg.text(mirror=True).replace(key + "_lleg_c", key + "_rleg_c"))
    if o.get("cape"):
        write(os.path.join(y, key + "_cape.svg"), cape_picture(key, o).text())
        write_sidecar(key + "_cape", {"clothesOffset": [0, 0.1]})
    loose_and_hanger(key)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--only", help="comma-separated outfit keys")
    args = ap.parse_args()
    keys = [k for k in OUTFITS if not args.only or k in args.only.split(",")]
    for k in keys:
        write_outfit(k, OUTFITS[k])
    print("wrote %d outfits" % len(keys))


if __name__ == "__main__":
    main()
