"""Small drawing kit for the character pictures: colours by the outline rule and SVG elements as text."""

import colorsys

CHAR_LINE = 5  # outline width of character shapes, px


def _rgb(hexcolour):
    return tuple(int(hexcolour[i:i + 2], 16) / 255 for i in (1, 3, 5))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(round(max(0.0, min(1.0, c)) * 255) for c in rgb)


def outline(fill):
    """The outline of a fill: its own hue, lightness x 0.65, saturation capped at 60 %."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(fill))
    return _hex(colorsys.hls_to_rgb(h, l * 0.65, min(s, 0.6)))


def mix(a, b, t):
    """a blended towards b by t (0..1)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def lighter(c, t):
    return mix(c, "#FFFFFF", t)


def darker(c, t):
    return mix(c, "#000000", t)


def _attrs(attrs):
    out = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = ("%.2f" % value).rstrip("0").rstrip(".")
        out.append('%s="%s"' % (name, value))
    return " ".join(out)


def el(tag, **attrs):
    return "<%s %s/>" % (tag, _attrs(attrs))


def shape(tag, fill, line=None, width=CHAR_LINE, **attrs):
    """A filled shape with its outline (by default the fill's own outline colour)."""
    return el(tag, **attrs, fill=fill, stroke=line or outline(fill), stroke_width=width,
              stroke_linejoin="round", stroke_linecap="round")


def flat(tag, fill, **attrs):
    """A filled shape without outline (markings inside an outlined shape)."""
    return el(tag, **attrs, fill=fill)


def stroke(d, colour, width, opacity=None, cap="round", dash=None):
    return el("path", d=d, fill="none", stroke=colour, stroke_width=width, stroke_linecap=cap,
              stroke_linejoin="round", stroke_dasharray=dash, opacity=opacity)


def thick_stroke(d, fill, width):
    """A tube along a path: the outline stroke below, the fill stroke on top (tails)."""
    return stroke(d, outline(fill), width + 2 * CHAR_LINE) + "\n" + stroke(d, fill, width)


def highlight(cx, cy, rx, ry, rot=0, opacity=0.35):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill="#FFFFFF", opacity=opacity,
              transform="rotate(%g %g %g)" % (rot, cx, cy) if rot else None)


def group(items, transform=None, clip=None):
    head = "<g"
    if transform:
        head += ' transform="%s"' % transform
    if clip:
        head += ' clip-path="url(#%s)"' % clip
    return head + ">" + "\n".join(items) + "</g>"


def mirrored(items, width):
    """The items mirrored about the vertical middle of a box `width` wide."""
    return group(items, "translate(%g 0) scale(-1 1)" % width)


def scallop(cx, cy, rx, ry, n, depth, start=0.0):
    """A closed bumpy ellipse (manes, wool, fluffy ears): n bumps pushed out by `depth` (0..1)."""
    import math
    pts = []
    for i in range(n + 1):
        a = start + 2 * math.pi * i / n
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = "M%.1f,%.1f" % pts[0]
    for i in range(n):
        a = start + 2 * math.pi * (i + 0.5) / n
        qx, qy = cx + rx * (1 + depth) * math.cos(a), cy + ry * (1 + depth) * math.sin(a)
        d += " Q%.1f,%.1f %.1f,%.1f" % (qx, qy, pts[i + 1][0], pts[i + 1][1])
    return d + " Z"


class Picture:
    """One SVG file: a standard box of w x h px grown by (padx, pady) on every side, so that the centre
    (the sprite's pivot) stays where the character tree puts the part. Drawing uses the standard box's
    coordinates."""

    def __init__(self, w, h, padx=0, pady=0):
        self.w, self.h, self.padx, self.pady = w, h, padx, pady
        self.defs = []
        self.items = []

    @property
    def width(self):
        return self.w + 2 * self.padx

    @property
    def height(self):
        return self.h + 2 * self.pady

    def clip(self, clip_id, element):
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (clip_id, element))
        return clip_id

    def add(self, *items):
        for item in items:
            if isinstance(item, (list, tuple)):
                self.items.extend(item)
            elif item:
                self.items.append(item)

    def text(self, mirror=False):
        body = "\n".join(self.items)
        if self.padx or self.pady:
            body = group([body], "translate(%g %g)" % (self.padx, self.pady))
        if mirror:
            body = mirrored([body], self.width)
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">' % (
            self.width, self.height, self.width, self.height)
        defs = "<defs>%s</defs>\n" % "".join(self.defs) if self.defs else ""
        return head + "\n" + defs + body + "\n</svg>\n"
