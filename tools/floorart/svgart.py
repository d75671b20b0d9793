"""Small drawing kit for floor pictures: outlines in the fill's own hue, one soft highlight, round joins."""
import colorsys


def outline(hex_fill):
    r, g, b = (int(hex_fill[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    r, g, b = colorsys.hls_to_rgb(h, l * 0.65, min(s, 0.6))
    return "#%02X%02X%02X" % (round(r * 255), round(g * 255), round(b * 255))


def stroke(fill, width=4):
    """A fill outlined in its own hue; a fill that is no colour leaves the stroke colour to the caller."""
    if width == 0:
        return f'fill="{fill}"'
    if not fill.startswith("#"):
        return f'fill="{fill}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
    return f'fill="{fill}" stroke="{outline(fill)}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def rect(x, y, w, h, fill, r=8, width=4, extra=""):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r}" {stroke(fill, width)} {extra}/>'


def flat_rect(x, y, w, h, fill, r=0, extra=""):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r}" fill="{fill}" {extra}/>'


def circle(cx, cy, r, fill, width=4, extra=""):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" {stroke(fill, width)} {extra}/>'


def ellipse(cx, cy, rx, ry, fill, width=4, extra=""):
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" {stroke(fill, width)} {extra}/>'


def path(d, fill, width=4, extra=""):
    return f'<path d="{d}" {stroke(fill, width)} {extra}/>'


def line(x1, y1, x2, y2, color, width=4):
    return (f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{color}" '
            f'stroke-width="{width}" stroke-linecap="round"/>')


def shine(cx, cy, rx, ry, opacity=0.45):
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="#FFFFFF" opacity="{opacity}"/>'


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"{d}{''.join(body)}\n</svg>\n")
