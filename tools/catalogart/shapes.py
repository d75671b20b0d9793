"""Small SVG drawing kit in the game's prop style: every shape outlined in its own hue (lightness x 0.65,
saturation capped at 60 %), 4 px round-joined lines, corners of at least 8 px, one soft highlight."""

import colorsys

STROKE = 4


def outline(hexc):
    r, g, b = (int(hexc[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    r, g, b = colorsys.hls_to_rgb(h, l * 0.65, min(s, 0.6))
    return "#%02X%02X%02X" % (round(r * 255), round(g * 255), round(b * 255))


def _st(fill):
    return (f'fill="{fill}" stroke="{outline(fill)}" stroke-width="{STROKE}" '
            f'stroke-linejoin="round" stroke-linecap="round"')


def highlight(x, y, w, h):
    """The soft white highlight towards the upper left of a shape's box."""
    if w < 16 or h < 12:
        return ""
    rx, ry = max(w * 0.18, 4), max(h * 0.1, 3)
    return (f'<ellipse cx="{x + w * 0.3:.1f}" cy="{y + h * 0.22:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" '
            f'fill="#FFFFFF" opacity="0.45"/>')


def rect(x, y, w, h, fill, rx=10, hl=True):
    rx = max(min(rx, w / 2, h / 2), 0)
    s = f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx:.1f}" {_st(fill)}/>'
    return s + (highlight(x, y, w, h) if hl else "")


def circle(cx, cy, r, fill, hl=True):
    s = f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" {_st(fill)}/>'
    return s + (highlight(cx - r, cy - r, 2 * r, 2 * r) if hl else "")


def ellipse(cx, cy, rx, ry, fill, hl=True):
    s = f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" {_st(fill)}/>'
    return s + (highlight(cx - rx, cy - ry, 2 * rx, 2 * ry) if hl else "")


def path(d, fill, box=None):
    s = f'<path d="{d}" {_st(fill)}/>'
    return s + (highlight(*box) if box else "")


def line(x1, y1, x2, y2, color, width=4):
    return (f'<path d="M{x1:.1f},{y1:.1f} L{x2:.1f},{y2:.1f}" fill="none" stroke="{color}" '
            f'stroke-width="{width}" stroke-linecap="round"/>')


def curve(d, color, width=4):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def dot(cx, cy, r, fill):
    """A small detail (knob, spot) without a highlight of its own."""
    return circle(cx, cy, r, fill, hl=False)


def glow(cx, cy, r, color, gid):
    return (f'<defs><radialGradient id="{gid}"><stop offset="0" stop-color="{color}" stop-opacity="0.7"/>'
            f'<stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient></defs>'
            f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="url(#{gid})"/>')


def heart(cx, cy, s):
    """A heart path centred on (cx, cy), s wide."""
    k = s / 2
    return (f'M{cx:.1f},{cy + k * 0.9:.1f} C{cx - k * 1.4:.1f},{cy:.1f} {cx - k * 0.9:.1f},{cy - k * 1.1:.1f} '
            f'{cx:.1f},{cy - k * 0.45:.1f} C{cx + k * 0.9:.1f},{cy - k * 1.1:.1f} {cx + k * 1.4:.1f},{cy:.1f} '
            f'{cx:.1f},{cy + k * 0.9:.1f} Z')


def star(cx, cy, r, points=5, inner=0.5):
    import math
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + "\n</svg>\n")
