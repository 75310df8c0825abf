"""Garment building blocks fitted to the doll: sleeves along the arm skeleton,
bodices, bands, buttons, stripes."""
import math

from doll.geom import ARM_LEN, arm_edge, arm_hw, both, mirror_pts, mx, spline, sym, P
from doll.draw import Tone, circle, fill, line


def sleeve_pts(s1, ease, n=7, cap=(142, 252), pit=(152, 300), s0=6):
    f = ease if callable(ease) else (lambda s, e=ease: e)
    outer = [arm_edge(s0 + (s1 - s0) * i / n, arm_hw(s0 + (s1 - s0) * i / n) + f(s0 + (s1 - s0) * i / n), -1)
             for i in range(n + 1)]
    inner = [arm_edge(s1 - (s1 - 42) * i / n, arm_hw(s1 - (s1 - 42) * i / n) + f(s1 - (s1 - 42) * i / n), +1)
             for i in range(n + 1)]
    outer[-1] = outer[-1] + ("c",)
    inner[0] = inner[0] + ("c",)
    return [cap] + outer + inner + [pit]


def band_pts(s_a, s_b, ease_a, ease_b=None):
    """Quad of a cuff/band around the arm between s_a and s_b."""
    eb = ease_a if ease_b is None else ease_b
    return [arm_edge(s_a, arm_hw(s_a) + ease_a, -1) + ("c",), arm_edge(s_b, arm_hw(s_b) + eb, -1) + ("c",),
            arm_edge(s_b, arm_hw(s_b) + eb, +1) + ("c",), arm_edge(s_a, arm_hw(s_a) + ease_a, +1) + ("c",)]


def pair(sheet, pts, tone, shades=(), lights=(), sw=2.5, extra=""):
    """The same piece on both arms (or sides): left points and their mirror."""
    out = ""
    for d, m in ((spline(pts), False), (spline(mirror_pts(pts)), True)):
        sh = [spline(mirror_pts(s) if m else s) for s in shades]
        li = [spline(mirror_pts(s) if m else s) for s in lights]
        ex = extra(m) if callable(extra) else extra
        out += sheet.piece(d, tone, shades=sh, lights=li, sw=sw, extra=ex)
    return out


def arm_shade(s_a, s_b, ease, width=7):
    """A shadow strip along the inner side of a sleeve, as left points."""
    ss = [s_a + (s_b - s_a) * i / 4 for i in range(5)]
    a = [arm_edge(s, arm_hw(s) + ease + 3, +1) for s in ss]
    b = [arm_edge(s, arm_hw(s) + ease - width, +1) for s in reversed(ss)]
    return a + b


def over_sleeve(s):
    """Extra room of a long sleeve over the upper arm: whatever the one-piece under it wears
    there (puff or kimono sleeves) stays inside it."""
    t = min(1.0, max(0.0, (s - 50) / 80))
    return 8 * (1 - t * t * (3 - 2 * t))


def long_sleeves(sheet, tone, ease=5, cuff=None, s1=None, cuff_len=14, cuff_ease=None):
    s1 = s1 or ARM_LEN - 4
    roomy = lambda s: ease + over_sleeve(s)
    out = pair(sheet, sleeve_pts(s1, roomy), tone, shades=[arm_shade(40, s1, ease)],
               lights=[[arm_edge(s, arm_hw(s) + ease - 3, -1) for s in (30, 90, 150)] +
                       [arm_edge(s, arm_hw(s) + ease + 4, -1) for s in (150, 90, 30)]])
    if cuff:
        ce = ease - 1 if cuff_ease is None else cuff_ease
        out += pair(sheet, band_pts(s1 - cuff_len, s1 + 1, ce, ce), cuff, sw=2.2)
    return out


def short_sleeves(sheet, tone, s1=78, ease=6, band=None, band_len=8):
    out = pair(sheet, sleeve_pts(s1, ease, n=4), tone, shades=[arm_shade(40, s1, ease)])
    if band:
        out += pair(sheet, band_pts(s1 - band_len, s1, ease, ease), band, sw=2.2)
    return out


def puff_sleeves(sheet, tone, s1=70, puff=9, band=None):
    f = lambda s: 4 + puff * math.sin(math.pi * min(1, max(0, (s + 10) / (s1 + 14))))
    out = pair(sheet, sleeve_pts(s1, f, n=6), tone, shades=[arm_shade(35, s1, 6)])
    # gathers
    for s in (s1 - 16,):
        for side in (-1, 1):
            pass
    if band:
        out += pair(sheet, band_pts(s1 - 6, s1 + 1, 4.5, 4.5), band, sw=2)
    return out


def bodice(neck, chest=5, waist=6, hem_y=430, hem_x=136, dip=4, shoulder=(124, 262), pit=(137.5, 302)):
    """Left half of a top's outline: `neck` lists the neckline from the centre
    line out to the neck's side."""
    sx, sy = shoulder
    pts = list(neck) + [(146, 254), (sx, sy, "c"), (sx + 3, sy + 20), (pit[0], pit[1], "c"),
                        (140 - chest, 318), (143 - chest, 350), (152 - waist, 392),
                        (hem_x, hem_y, "c"), (162, hem_y + dip * 0.8), (185, hem_y + dip)]
    return pts


CREW = [(185, 263), (174, 260), (166, 251, "c")]
CREW_SHALLOW = [(185, 258), (174, 256), (167, 250, "c")]


def vline(x, y0, y1, colour, w=2):
    return line(f"M{P(x, y0)} L{P(x, y1)}", colour, w)


def buttons(x, ys, r, tone):
    return "".join(circle(x, y, r, tone.light, tone.line, 1.4) + circle(x - r * 0.3, y - r * 0.3, r * 0.3, "#FFFFFF")
                   for y in ys)


def stripes(y0, y1, step, width, colour, x0=40, x1=330, slope=0):
    out = []
    y = y0
    while y < y1:
        out.append(f"M{P(x0, y)} L{P(x1, y + slope)} L{P(x1, y + slope + width)} L{P(x0, y + width)} Z")
        y += step
    return fill(" ".join(out), colour)


def ribs(x0, x1, y0, y1, step, colour, w=1.4):
    d = " ".join(f"M{P(x, y0)} L{P(x, y1)}" for x in frange(x0, x1, step))
    return line(d, colour, w)


def frange(a, b, step):
    out = []
    v = a
    while v <= b + 1e-6:
        out.append(v)
        v += step
    return out


def scallops(pts_y, x0, x1, r, tone, down=True):
    """A row of lace scallops hanging from y between x0 and x1."""
    n = max(1, round((x1 - x0) / (2 * r)))
    w = (x1 - x0) / n
    d = f"M{P(x0, pts_y)}"
    for i in range(n):
        d += f" Q{P(x0 + w * (i + 0.5), pts_y + (r * 1.6 if down else -r * 1.6))} {P(x0 + w * (i + 1), pts_y)}"
    return d + " Z"


def star(x, y, r, colour, stroke=None, sw=1.5, rot=-90):
    pts = []
    for i in range(10):
        a = math.radians(rot + 36 * i)
        rr = r if i % 2 == 0 else r * 0.48
        pts.append(P(x + rr * math.cos(a), y + rr * math.sin(a)))
    st = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return f'<path d="M{" L".join(pts)} Z" fill="{colour}"{st}/>'


def heart(x, y, s, colour, stroke=None, sw=1.5):
    d = (f"M{P(x, y + s * 0.9)} C{P(x - s * 1.4, y)} {P(x - s * 0.9, y - s * 0.9)} {P(x, y - s * 0.35)} "
         f"C{P(x + s * 0.9, y - s * 0.9)} {P(x + s * 1.4, y)} {P(x, y + s * 0.9)} Z")
    return fill(d, colour, stroke=stroke, sw=sw)


def bow(x, y, s, tone, tails=True):
    o = ""
    if tails:
        for m in (1, -1):
            o += fill(spline([(x, y), (x + m * s * 0.5, y + s * 1.4, "c"), (x + m * s * 0.15, y + s * 1.25, "c"),
                              (x - m * s * 0.1, y + s * 1.5, "c")]), tone.shade, stroke=tone.line, sw=1.5)
    for m in (1, -1):
        o += fill(spline([(x, y, "c"), (x + m * s, y - s * 0.75), (x + m * s * 1.2, y + s * 0.2),
                          (x + m * s * 0.9, y + s * 0.7)]), tone.base, stroke=tone.line, sw=1.6)
    o += fill(spline([(x - s * 0.3, y - s * 0.35), (x + s * 0.3, y - s * 0.35), (x + s * 0.3, y + s * 0.35),
                      (x - s * 0.3, y + s * 0.35)]), tone.light, stroke=tone.line, sw=1.5)
    return o
