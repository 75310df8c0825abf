"""Small SVG kit for the title, sound toggle, banner and home-room sheets.

Shapes come out as SVG strings; a Sheet collects gradients, clip paths and the
drawing groups and writes the file. Every soft shape is drawn the house way:
a shadow tone at the bottom, the base tone, a light tone, and an outline in a
darker tone of the fill.
"""
import math

from kit import sheet
from xml.sax.saxutils import escape

FONT = "MotoyaLMaru"


# ---- colours ---------------------------------------------------------------

from kit.colour import hls_shade as shade, hls_line as line_of, hls_light as light_of, hls_shadow as shadow_of  # noqa: E402,F401


# ---- primitives ------------------------------------------------------------

def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f"{v:.2f}".rstrip("0").rstrip(".")
        out.append(f'{k}="{v}"')
    return " ".join(out)


def num(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def path(d, **kw):
    return f'<path d="{d}" {_attrs(kw)}/>'


def rect_d(x, y, w, h, r=0):
    r = min(r, w / 2, h / 2)
    if r <= 0:
        return f"M{num(x)},{num(y)} h{num(w)} v{num(h)} h{num(-w)}z"
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} A{num(r)},{num(r)} 0 0 1 {num(x + w)},{num(y + r)} "
            f"V{num(y + h - r)} A{num(r)},{num(r)} 0 0 1 {num(x + w - r)},{num(y + h)} "
            f"H{num(x + r)} A{num(r)},{num(r)} 0 0 1 {num(x)},{num(y + h - r)} "
            f"V{num(y + r)} A{num(r)},{num(r)} 0 0 1 {num(x + r)},{num(y)}z")


def ellipse_d(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return (f"M{num(cx - rx)},{num(cy)} A{num(rx)},{num(ry)} 0 1 1 {num(cx + rx)},{num(cy)} "
            f"A{num(rx)},{num(ry)} 0 1 1 {num(cx - rx)},{num(cy)}z")


def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r)


def poly_d(points, closed=True):
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points)
    return d + ("z" if closed else "")


def star_d(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_d(pts)


def sparkle_d(cx, cy, r, waist=0.22):
    """A four-pointed twinkle with curved sides."""
    w = r * waist
    return (f"M{num(cx)},{num(cy - r)} Q{num(cx + w)},{num(cy - w)} {num(cx + r)},{num(cy)} "
            f"Q{num(cx + w)},{num(cy + w)} {num(cx)},{num(cy + r)} "
            f"Q{num(cx - w)},{num(cy + w)} {num(cx - r)},{num(cy)} "
            f"Q{num(cx - w)},{num(cy - w)} {num(cx)},{num(cy - r)}z")


def heart_d(cx, cy, s):
    """A heart about 2s wide, centred on (cx, cy)."""
    return (f"M{num(cx)},{num(cy + s * 0.95)} "
            f"C{num(cx - s * 0.2)},{num(cy + s * 0.75)} {num(cx - s * 1.05)},{num(cy + s * 0.25)} {num(cx - s * 1.0)},{num(cy - s * 0.3)} "
            f"C{num(cx - s * 0.95)},{num(cy - s * 0.85)} {num(cx - s * 0.25)},{num(cy - s * 0.95)} {num(cx)},{num(cy - s * 0.45)} "
            f"C{num(cx + s * 0.25)},{num(cy - s * 0.95)} {num(cx + s * 0.95)},{num(cy - s * 0.85)} {num(cx + s * 1.0)},{num(cy - s * 0.3)} "
            f"C{num(cx + s * 1.05)},{num(cy + s * 0.25)} {num(cx + s * 0.2)},{num(cy + s * 0.75)} {num(cx)},{num(cy + s * 0.95)}z")


def text(x, y, s, size, fill, anchor="middle", **kw):
    """Text whose glyphs are vertically centred on y (the font's kana sit about 0.36 em above the baseline)."""
    base = y + size * 0.36
    return (f'<text x="{num(x)}" y="{num(base)}" font-family="{FONT}" font-size="{num(size)}" '
            f'text-anchor="{anchor}" fill="{fill}" {_attrs(kw)}>{escape(s)}</text>')


def outlined_text(x, y, s, size, fill, line, width, anchor="middle", extra=None, **kw):
    """Text with a round outline: an outer stroke pass (optionally two), then the fill."""
    out = []
    if extra:
        col, w2 = extra
        out.append(text(x, y, s, size, col, anchor, stroke=col, stroke_width=w2, stroke_linejoin="round", **kw))
    out.append(text(x, y, s, size, line, anchor, stroke=line, stroke_width=width, stroke_linejoin="round", **kw))
    out.append(text(x, y, s, size, fill, anchor, **kw))
    return "".join(out)


def text_width(s, size):
    """The rounded font is monospaced: full-width glyphs take 1 em, half-width ones 0.5 em."""
    return sum(size * (0.5 if ord(ch) < 0x2000 else 1.0) for ch in s)


def g(content, **kw):
    a = _attrs(kw)
    return f"<g {a}>{content}</g>" if a else f"<g>{content}</g>"


# ---- sheet -----------------------------------------------------------------

class Sheet:
    def __init__(self, prefix, viewbox):
        self.prefix = prefix
        self.viewbox = viewbox
        self.defs = []
        self.groups = []
        self.count = 0

    def uid(self, kind):
        self.count += 1
        return f"{self.prefix}_{kind}{self.count}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self.uid("lg")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        st = "".join(f'<stop offset="{num(o)}" stop-color="{c}"' + (f' stop-opacity="{num(a)}"' if a < 1 else "") + "/>"
                     for o, c, a in (s if len(s) == 3 else (s[0], s[1], 1) for s in stops))
        self.defs.append(f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"{units}>{st}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        gid = self.uid("rg")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        st = "".join(f'<stop offset="{num(o)}" stop-color="{c}"' + (f' stop-opacity="{num(a)}"' if a < 1 else "") + "/>"
                     for o, c, a in (s if len(s) == 3 else (s[0], s[1], 1) for s in stops))
        self.defs.append(f'<radialGradient id="{gid}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{units}>{st}</radialGradient>')
        return f"url(#{gid})"

    def clip(self, d):
        cid = self.uid("clip")
        self.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        return f"url(#{cid})"

    def soft(self, d, base, line=None, sw=2.5, drop=(0, -5), light=None, gloss=None, shadow=None, inner=""):
        """A shape in the house style: shadow tone showing under the base shifted by `drop`,
        optional gloss path in the light tone, extra `inner` detail, outline on top."""
        line = line or line_of(base)
        shadow = shadow or shadow_of(base)
        light = light or light_of(base)
        cp = self.clip(d)
        body = path(d, fill=shadow)
        body += path(d, fill=base, transform=f"translate({num(drop[0])},{num(drop[1])})")
        if gloss:
            body += path(gloss, fill=light)
        body += inner
        out = g(body, clip_path=cp)
        if sw:
            out += path(d, fill="none", stroke=line, stroke_width=sw, stroke_linejoin="round")
        return out

    def add(self, gid, content):
        assert all(gid != x for x, _ in self.groups), gid
        self.groups.append((gid, content))

    def write(self, name, layout):
        """Writes NAME.svg and its layout NAME.json."""
        sheet.write(name, self.viewbox, self.groups, layout, "".join(self.defs))
