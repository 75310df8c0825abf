"""Shaded shapes, text and ids for the rooms and the dressing room's panels (the plum-tinted
soft shading of kit.colour), and their sheet output."""
import re

from kit import sheet
from kit.colour import mix as _mix, plum_light, plum_line, plum_shadow

FONT = "MotoyaLMaru"
OUTLINE_W = 2.5


# ---------------------------------------------------------------- colours
def mix(a, b, t):
    """Blend colour a toward b by t (0..1)."""
    return _mix(a, b, t, upper=False)


dark, shadow, light = plum_line, plum_shadow, plum_light


def recolour(svg, fn):
    """Apply fn to every #rrggbb colour of an SVG fragment."""
    return re.sub(r"#[0-9a-fA-F]{6}\b", lambda m: fn(m.group(0)), svg)


# ---------------------------------------------------------------- ids
class Ids:
    """Unique ids for clip paths and gradients of one sheet."""

    def __init__(self, prefix):
        self.prefix, self.n = prefix, 0

    def __call__(self, what="c"):
        self.n += 1
        return "%s_%s%d" % (self.prefix, what, self.n)


# ---------------------------------------------------------------- shapes
def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = ("%.2f" % v).rstrip("0").rstrip(".")
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%g,%g h%g a%g,%g 0 0 1 %g,%g v%g a%g,%g 0 0 1 %g,%g h%g a%g,%g 0 0 1 %g,%g v%g "
            "a%g,%g 0 0 1 %g,%gz") % (
        x + r, y, w - 2 * r, r, r, r, r, h - 2 * r, r, r, -r, r, -(w - 2 * r), r, r, -r, -r,
        -(h - 2 * r), r, r, r, -r)


def circle_d(cx, cy, r):
    return "M%g,%g a%g,%g 0 1 0 %g,0 a%g,%g 0 1 0 %g,0z" % (cx - r, cy, r, r, 2 * r, r, r, -2 * r)


def ellipse_d(cx, cy, rx, ry):
    return "M%g,%g a%g,%g 0 1 0 %g,0 a%g,%g 0 1 0 %g,0z" % (cx - rx, cy, rx, ry, 2 * rx, rx, ry, -2 * rx)


def path(d, fill="none", stroke=None, sw=None, **kw):
    return "<path %s/>" % attrs(d=d, fill=fill, stroke=stroke, stroke_width=sw,
                                stroke_linejoin="round" if stroke else None,
                                stroke_linecap="round" if stroke else None, **kw)


def flat(d, fill, sw=OUTLINE_W, **kw):
    """A flat shape with its darker outline."""
    return path(d, fill=fill, stroke=dark(fill), sw=sw, **kw)


class Shader:
    """Shaded shapes: base fill, a shadow rim (bottom right), a light spot, a darker outline."""

    def __init__(self, ids):
        self.ids = ids
        self.defs = []

    def shape(self, d, fill, off=(2.5, 4.5), hl=None, sw=OUTLINE_W, outline=None, extra=""):
        """hl: a path d of the light spot (drawn inside the shape); extra: more SVG clipped to it."""
        cid = self.ids("clip")
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        dx, dy = off
        parts = ['<g clip-path="url(#%s)">' % cid,
                 path(d, fill=shadow(fill)),
                 path(d, fill=fill, transform="translate(%g,%g)" % (-dx, -dy))]
        if hl:
            parts.append(path(hl, fill=light(fill), opacity=0.85))
        parts.append(extra)
        parts.append("</g>")
        parts.append(path(d, stroke=outline or dark(fill), sw=sw))
        return "".join(parts)

    def rrect(self, x, y, w, h, r, fill, hl=True, **kw):
        spot = None
        if hl:
            spot = rrect_d(x + min(10, w * 0.12), y + min(6, h * 0.12), w * 0.34, min(8, h * 0.18), 4)
        return self.shape(rrect_d(x, y, w, h, r), fill, hl=spot, **kw)

    def circle(self, cx, cy, r, fill, hl=True, **kw):
        spot = ellipse_d(cx - r * 0.35, cy - r * 0.42, r * 0.28, r * 0.17) if hl else None
        return self.shape(circle_d(cx, cy, r), fill, hl=spot, **kw)

    def ellipse(self, cx, cy, rx, ry, fill, hl=True, **kw):
        spot = ellipse_d(cx - rx * 0.35, cy - ry * 0.42, rx * 0.28, ry * 0.17) if hl else None
        return self.shape(ellipse_d(cx, cy, rx, ry), fill, hl=spot, **kw)


def text(x, y, s, size=26, fill="#6b4a5e", anchor="middle", weight=None, stroke=None, sw=None):
    """Japanese text in the game's rounded font; a stroke gives a soft halo behind the fill."""
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    base = attrs(x=x, y=y, font_family=FONT, font_size=size, text_anchor=anchor, font_weight=weight)
    if stroke:
        halo = '<text %s fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round">%s</text>' % (
            base, stroke, stroke, sw or 6, s)
        return halo + '<text %s fill="%s">%s</text>' % (base, fill, s)
    return '<text %s fill="%s">%s</text>' % (base, fill, s)


def group(gid, body, transform=None):
    return '<g %s>%s</g>' % (attrs(id=gid, transform=transform), body)


# ---------------------------------------------------------------- output
def write_sheet(name, viewbox, defs, groups, layout):
    """Writes NAME.svg and NAME.json; `groups` are drawing groups (group())."""
    sheet.write(name, viewbox, groups, layout, "".join(defs))
