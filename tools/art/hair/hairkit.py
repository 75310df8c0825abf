"""Drawing tools for the heroine's hair: honey blonde palette, layered pieces
with one outer outline, shine bands and strand lines."""
import math

from kit.curves import smooth, lens, path, linear, n

# Honey blonde. The blue channel carries the shading under the "white"
# transforms (red and green clamp there), so the tones step down in blue, and
# the outline has no blue at all: under white hair it stays a clear yellow line.
# The back hair is a step deeper (less blue) than the front, so the two parts
# stay apart under the white transforms; under black they differ as grey and black.
HL = "#FFEEC0"
LIGHT = "#FCD890"
BASE = "#F0BA6C"
SHADE = "#DC9E50"
DEEP = "#BE7E34"
LINE = "#864800"
BACK_LIGHT = "#E8AC2C"
BACK_BASE = "#D6961C"
BACK_SHADE = "#BC7C12"
BACK_DEEP = "#9C600A"

OUTLINE_W = 6.0  # stroke under the fill: 3 px shows outside


def dome(rx=90, ry=97, cx=185, cy=140, a0=190, a1=350, steps=7):
    """Points on the crown from the left temple over the top to the right."""
    pts = []
    for i in range(steps):
        a = math.radians(a0 + (a1 - a0) * i / (steps - 1))
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return pts


def fringe(notches, tips, bulge=3.0, sweep=0.0):
    """Bang locks along the hairline, listed right to left: notches (one more
    than tips) are the sharp gaps between locks, tips the sharp lock ends.
    Lock sides swell near the root and thin to the tip; sweep (a number or
    one per lock) bends the locks sideways."""
    out = []
    for i, tip in enumerate(tips):
        a, b = notches[i], notches[i + 1]
        s = sweep[i] if isinstance(sweep, (list, tuple)) else sweep
        out.append((a[0], a[1], "c"))
        out.append(_along(a, tip, 0.3, bulge * 0.8 + s * 0.4))
        out.append(_along(a, tip, 0.72, -bulge * 0.5 + s))
        out.append((tip[0], tip[1], "c"))
        out.append(_along(tip, b, 0.28, bulge * 0.5 + s))
        out.append(_along(tip, b, 0.7, -bulge * 0.8 + s * 0.4))
    last = notches[-1]
    out.append((last[0], last[1], "c"))
    return out


def _along(a, b, t, dx):
    return (a[0] + (b[0] - a[0]) * t + dx, a[1] + (b[1] - a[1]) * t)


def under(notches, tips, reach=0.55, lift=10):
    """A second, darker fringe behind the first: its tips sit at the inner
    notches (reaching `reach` of the way down to the lock tips), its notches
    just above the front tips."""
    avg = sum(t[1] for t in tips) / len(tips)
    u_tips = [(x, y + (avg - y) * reach) for x, y in notches[1:-1]]
    u_notches = [(x, y - lift) for x, y in tips]
    return u_notches, u_tips


class Hair:
    """One hair layer built from pieces, back to front. Each piece is a list
    of closed outlines drawn with one shared outer outline; later pieces show
    their own outline over earlier ones."""

    def __init__(self, key, palette="front"):
        self.key = key
        self.pieces = []
        self.details = []  # (piece index, svg) drawn clipped to that piece
        self.over = []  # drawn last, unclipped (ties, ribbons)
        self.defs = []
        self.back = palette == "back"
        self.grad = f"{key}_g"
        if self.back:
            stops = [(0, BACK_SHADE), (0.3, BACK_BASE), (1, BACK_LIGHT)]
        else:
            stops = [(0, LIGHT), (0.45, BASE), (1, SHADE)]
        self.defs.append(linear(self.grad, stops))

    def piece(self, *outlines, grad=None, dark=False, clip=None):
        """`clip` (a path) keeps the piece on one side of a parting."""
        if dark:
            grad = f"{self.key}_dk"
            if not any(grad in d for d in self.defs):
                self.defs.append(linear(grad, [(0, SHADE), (1, DEEP)]))
        self.pieces.append((list(outlines), grad, clip))
        return len(self.pieces) - 1

    def detail(self, index, svg):
        self.details.append((index, svg))

    def strand(self, index, p0, p1, bulge=0.0, width=1.6, colour=None, opacity=0.85):
        colour = colour or (BACK_DEEP if self.back else DEEP)
        self.detail(index, path(lens(p0, p1, bulge, width), fill=colour,
                                opacity=opacity))

    def shine(self, index, d, opacity=0.9):
        self.detail(index, path(d, fill=HL, opacity=opacity))

    def shade(self, index, d, opacity=0.55):
        self.detail(index, path(d, fill=SHADE if not self.back else BACK_DEEP, opacity=opacity))

    def add_def(self, d):
        self.defs.append(d)

    def render(self):
        out = []
        for i, (outlines, grad, clip) in enumerate(self.pieces):
            fill = f"url(#{grad or self.grad})"
            if clip:
                cid = f"{self.key}_p{i}"
                self.defs.append(f'<clipPath id="{cid}">{path(clip)}</clipPath>')
                out.append(f'<g clip-path="url(#{cid})">')
            for d in outlines:
                out.append(path(d, fill=LINE, stroke=LINE, stroke_width=OUTLINE_W,
                                stroke_linejoin="round"))
            for d in outlines:
                out.append(path(d, fill=fill))
            mine = [svg for j, svg in self.details if j == i]
            if mine:
                inside = f"{self.key}_c{i}"
                self.defs.append(f'<clipPath id="{inside}">'
                                 + "".join(path(d) for d in outlines) + "</clipPath>")
                out.append(f'<g clip-path="url(#{inside})">' + "".join(mine) + "</g>")
            if clip:
                out.append("</g>")
        out.extend(self.over)
        return "".join(out), "".join(self.defs)


def ring(cx=185, cy=140, rx=76, ry=74, width=6, a0=210, a1=330, teeth=12, depth=5):
    """The glossy band of the crown: a thin arc whose edges break into small
    pointed strands, longer downwards."""
    top, bottom = [], []
    count = teeth * 2
    for i in range(count + 1):
        t = i / count
        a = math.radians(a0 + (a1 - a0) * t)
        taper = math.sin(math.pi * t) ** 0.6  # thin at both ends
        up = (depth * 0.5 if i % 2 else 0) * taper
        down = (width + (depth if i % 2 == 0 else 0)) * taper
        top.append((cx + rx * (1 + up / ry) * math.cos(a), cy + ry * (1 + up / ry) * math.sin(a), "c"))
        r = 1 - down / ry
        bottom.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a), "c"))
    return smooth(top + bottom[::-1][1:-1], closed=True)


def lock(root_l, root_r, tip, bend=0.0, round_tip=False, depth=16, blunt=False):
    """One lock of hair from a root span (two points on the hairline) to its tip, as a
    closed outline: the root reaches `depth` up into the crown so that locks overlap there
    and only their tips stand apart (filled shapes with gaps between them, which read in
    every hair colour). `bend` curves the lock sideways."""
    (x0, y0), (x1, y1) = root_l, root_r
    tx, ty = tip
    ml = (x0 + (tx - x0) * 0.55 + bend, y0 + (ty - y0) * 0.55)
    mr = (x1 + (tx - x1) * 0.5 + bend * 0.8, y1 + (ty - y1) * 0.5)
    if blunt:
        w = abs(x1 - x0) * 0.5 - 1.5
        end = [(tx - w, ty, "c"), (tx + w, ty, "c")]
    elif round_tip:
        w = max(3.0, abs(x1 - x0) * (round_tip if isinstance(round_tip, float) else 0.16))
        end = [(tx - w, ty - w * 0.9), (tx, ty + 0.5), (tx + w, ty - w * 0.9)]
    else:
        end = [(tx, ty, "c")]
    return smooth([(x0, y0 - depth, "c"), (x0, y0), ml] + end + [mr, (x1, y1), (x1, y1 - depth, "c")])


def strands(top_y, xs, tips, bend=0.0, round_tip=False, depth=0, blunt=False):
    """Hanging strands side by side: root spans between the xs at top_y (inside the hair
    they hang from), one tip each."""
    out = []
    for i, tip in enumerate(tips):
        b = bend[i] if isinstance(bend, (list, tuple)) else bend
        out.append(lock((xs[i], top_y), (xs[i + 1], top_y), tip, b, round_tip, depth, blunt))
    return out
