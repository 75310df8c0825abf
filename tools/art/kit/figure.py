"""The heroine's figure: one smooth map from the drawing grid of the layer scripts to the
stage, shared by every doll layer so that any garment keeps fitting the body.

The layer scripts draw on a slim grid (head 170 tall, thin limbs). The map gives her chibi
proportions: the head grows by 1.1 around the face centre (185, 145), the torso lengthens a
little and the legs shorten, the figure widens from the hips down (fuller legs, bigger
feet, a little more space between the legs), and the arms swell around their bone line
(fuller arms and hands, set a little further from the body).

On top of that the head grows once more in stage pixels (`grow`): by GROW around a centre a
little under the face centre, so that the chin stays inside the face photo's square, easing
back to the body as drawn between the chin and the shoulders. Whatever the grown head would
carry past the square (the hair's volume over the crown and beside the temples) is eased in
softly, so the whole head still fits the photo.

`warp_svg` applies the map to a sheet's drawing text: absolute path data (M L C Q Z),
circles, ellipses and rectangles. Stroke widths and radii keep their size; a group with
its own transform is moved as one piece by the map's head scale."""
import bisect
import math
import re

CX, CY = 185.0, 145.0
HEAD = 1.1  # the head's scale; exact (affine) above HEAD_END
HEAD_END = 245.0

# Left arm bone line on the drawing grid (the right arm is its mirror image), and how much
# the arm swells around it.
ARM = [(132.0, 266.0), (104.0, 400.0), (90.0, 505.0), (82.0, 552.0)]
ARM_SWELL = 0.25
ARM_SHORTEN = 0.17  # chibi arms: the hands end at the hips
# Hair that falls beside the arms was fitted to arms a little longer; it keeps that fit, so
# braids and side locks hang as drawn while the sleeves and hands follow the shorter arms.
HAIR_ARM_SHORTEN = 0.08
FOREARM_TURN = -0.1  # radians, toward the body
ELBOW_AT = math.dist(ARM[0], ARM[1])


def _smoothstep(a, b, v):
    t = min(1.0, max(0.0, (v - a) / (b - a)))
    return t * t * (3 - 2 * t)


def _slope(y):
    """Vertical scale at drawing height y: head, longer torso, shorter legs."""
    if y < HEAD_END:
        return HEAD
    torso, legs = 1.265, 0.80
    if y < 300:
        return HEAD + (torso - HEAD) * _smoothstep(HEAD_END, 300, y)
    if y < 540:
        return torso + (legs - torso) * _smoothstep(450, 540, y)
    return legs + (1.0 - legs) * _smoothstep(830, 880, y)


def _table():
    ys, vs = [HEAD_END], [CY + (HEAD_END - CY) * HEAD]
    y = HEAD_END
    while y < 1000:
        vs.append(vs[-1] + (_slope(y) + 4 * _slope(y + 0.5) + _slope(y + 1)) / 6)
        y += 1
        ys.append(y)
    return ys, vs


_YS, _VS = _table()


def map_y(y):
    if y <= HEAD_END:
        return CY + (y - CY) * HEAD
    i = min(len(_YS) - 2, bisect.bisect_right(_YS, y) - 1)
    t = (y - _YS[i]) / (_YS[i + 1] - _YS[i])
    return _VS[i] + (_VS[i + 1] - _VS[i]) * t


def widen(y):
    """Horizontal scale about the centre line at drawing height y: fuller legs standing a
    little apart."""
    if y <= 470:
        return HEAD
    if y <= 560:
        return HEAD + (1.25 - HEAD) * _smoothstep(470, 560, y)
    return 1.25 + (1.34 - 1.25) * _smoothstep(560, 850, y)


KNEES_IN = 4.0


def leg(x, y):
    """Fuller thighs and calves and bigger, rounder feet: from the hips down each leg widens
    about its own centre line, mostly on its outer side."""
    k = 0.14 * _smoothstep(470, 540, y) + 0.12 * _smoothstep(838, 872, y)
    if k == 0 and abs(y - 650) > 400:
        return x
    left = x < CX
    c = 164 + 2 * _smoothstep(650, 850, y)
    c = c if left else 2 * CX - c
    outward = (x < c) == left
    near = 1 - _smoothstep(34, 60, abs(x - c))  # the hands beside the thighs stay as they are
    # knees a little together, never across the centre line
    knees = KNEES_IN * math.exp(-((y - 650) / 95) ** 2) * _smoothstep(0, 12, abs(x - CX)) \
        * (1 - _smoothstep(36, 56, abs(x - c)))
    return x + (x - c) * (k if outward else k * 0.2) * near + (knees if left else -knees)


def _bone(p):
    """Distance along the nearer arm's bone, signed distance off it and the unit normal."""
    x, y = p
    side = 1.0
    if x > CX:
        x, side = 2 * CX - x, -1.0
    best = None
    run = 0.0
    for (ax, ay), (bx, by) in zip(ARM, ARM[1:]):
        dx, dy = bx - ax, by - ay
        seg = math.hypot(dx, dy)
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (seg * seg)))
        qx, qy = ax + dx * t, ay + dy * t
        dist = math.hypot(x - qx, y - qy)
        if best is None or dist < best[0]:
            best = (dist, run + seg * t, qx, qy)
        run += seg
    dist, s, qx, qy = best
    return s, dist, (x - qx, y - qy), (qx, qy), side


def swell(p, shorten=ARM_SHORTEN):
    """Moves a point away from the arm bone (fuller arms and hands) and towards the shoulder
    (shorter arms, by `shorten` of the way)."""
    s, dist, (ox, oy), (qx, qy), side = _bone(p)
    reach = (24, 64) if ox < 0 else (18, 40)  # the torso beside the arm stays as drawn
    w = _smoothstep(0, 45, s) * (1 - _smoothstep(reach[0], reach[1], dist))
    if w <= 0:
        return p
    k = ARM_SWELL * w
    sx, sy = ARM[0]
    pull = shorten * (1 - _smoothstep(30, 70, dist))
    dx = ox * k + (sx - qx) * pull
    dy = oy * k + (sy - qy) * pull
    # a softer pose: the forearm turns a little in toward the body at the elbow
    turn = FOREARM_TURN * _smoothstep(ELBOW_AT - 15, ELBOW_AT + 45, s) * (1 - _smoothstep(30, 70, dist))
    if turn:
        ex, ey = ARM[1]
        x0, y0 = (p[0] if side > 0 else 2 * CX - p[0]) - ex, p[1] - ey
        c, n = math.cos(turn), math.sin(turn)
        dx += x0 * c - y0 * n - x0
        dy += x0 * n + y0 * c - y0
    return (p[0] + side * dx, p[1] + dy)


def map_point(x, y, shorten=ARM_SHORTEN, leg_side=None):
    x, y = swell((x, y), shorten)
    x, y = hips(x, y)
    x = leg(x, y)
    bx, lift = relaxed_leg(x, y, leg_side)
    return grow(CX + (x + bx - CX) * widen(y) + waist(x, y), map_y(y) - lift)


HIP_TILT, HIP_SHIFT = math.radians(2.0), -3.0
HIP_CENTRE = (185.0, 470.0)


def hips(x, y):
    """The weight on her right leg: the hips turn a little, her right hip up, and move a
    little over to that side; the waist above and the knees below stay as drawn."""
    w = _smoothstep(350, 430, y) * (1 - _smoothstep(560, 660, y))
    if w <= 0:
        return x, y
    a = HIP_TILT * w
    cx, cy = HIP_CENTRE
    dx, dy = x - cx, y - cy
    c, n = math.cos(a), math.sin(a)
    return cx + dx * c - dy * n + HIP_SHIFT * w, cy + dx * n + dy * c


# Her weight rests on her right leg; the left one (on the stage's right) is relaxed: its knee
# turns a little in and its foot stands a little out, the heel lifted.
RELAXED_KNEE_IN, RELAXED_FOOT_OUT, RELAXED_LIFT = 3.0, 4.0, 5.0


def relaxed_leg(x, y, leg_side=None):
    """(x shift on the drawing grid, lift in stage pixels) of a point of the relaxed leg.
    `leg_side` (0 or 1) says which leg a whole shape belongs to; the feet touch at the centre
    line, so a shoe or a sock is lifted whole or not at all. Shapes across both legs blend."""
    side = _smoothstep(CX, CX + 8, x) if leg_side is None else leg_side
    if side <= 0 or y < 520:
        return 0.0, 0.0
    knee = math.exp(-((y - 650) / 80) ** 2)
    foot = _smoothstep(690, 850, y)
    return side * (-RELAXED_KNEE_IN * knee + RELAXED_FOOT_OUT * foot), side * RELAXED_LIFT * foot


GROW = 1.1
GROW_CY = 150.0
GROW_FROM, GROW_TO = 246.0, 300.0  # stage heights: the whole head above, the body as drawn below
# the soft edge: offsets from the grown centre past KNEE ease in to a slope of EASE, by at most
# about SPAN pixels more than the knee
SIDE_KNEE, TOP_KNEE = 92.0, 103.0
EASE, SIDE_SPAN, TOP_SPAN = 0.3, 10.0, 6.0


def _ease(d, knee, span):
    u = abs(d) - knee
    if u <= 0:
        return d
    return math.copysign(knee + EASE * u + (1 - EASE) * span * math.tanh(u / span), d)


def _grow_y(y):
    if y <= GROW_FROM:
        d = (y - GROW_CY) * GROW
        return GROW_CY + (_ease(d, TOP_KNEE, TOP_SPAN) if d < 0 else d)
    if y >= GROW_TO:
        return y
    # a cubic from the grown chin (slope GROW) to the body as drawn (slope 1)
    h = GROW_TO - GROW_FROM
    t = (y - GROW_FROM) / h
    y0, y1 = GROW_CY + (GROW_FROM - GROW_CY) * GROW, GROW_TO
    m0, m1 = GROW * h, h
    return ((2 * t ** 3 - 3 * t ** 2 + 1) * y0 + (t ** 3 - 2 * t ** 2 + t) * m0
            + (-2 * t ** 3 + 3 * t ** 2) * y1 + (t ** 3 - t ** 2) * m1)


def grow(x, y):
    """The bigger head, in stage pixels: (x, y) from the body map to where it is drawn."""
    w = 1 - _smoothstep(GROW_FROM, GROW_TO, y)
    if w <= 0:
        return x, y
    d = (x - CX) * (1 + (GROW - 1) * w)
    d += w * (_ease(d, SIDE_KNEE, SIDE_SPAN) - d)
    return CX + d, _grow_y(y)


def waist(x, y):
    """A child's soft waist: the torso fills out where the drawing grid pinches it, the arms
    beside it stay as they are."""
    off = x - CX
    bump = math.exp(-((y - 388) / 44) ** 2)
    return 0.22 * off * bump * (1 - _smoothstep(38, 72, abs(off)))


def _n(v):
    s = f"{v:.1f}"
    s = s[:-2] if s.endswith(".0") else s
    return "0" if s == "-0" else s


_TOKEN = re.compile(r"[MLCQZmlcqz]|-?\d*\.?\d+(?:e-?\d+)?")


def _leg_side(tokens):
    """1 for a shape wholly on the relaxed leg's side (a little over the centre line allowed),
    0 for one wholly on the other side, None for a shape across both."""
    xs = [float(t) for t in tokens if not t.isalpha()][0::2]
    if xs and min(xs) >= CX - 3:
        return 1.0
    if xs and max(xs) <= CX + 3:
        return 0.0
    return None


def warp_path(d, shorten=ARM_SHORTEN):
    tokens = _TOKEN.findall(d)
    side = _leg_side(tokens)
    out, i, cmd, fresh = [], 0, None, False
    while i < len(tokens):
        tok = tokens[i]
        if tok.isalpha():
            cmd, fresh = tok, True
            i += 1
            if cmd in "Zz":
                out.append("Z")
            continue
        if cmd not in "MLCQ":
            raise ValueError(f"path command {cmd!r} is not mapped: {d[:60]}")
        x, y = map_point(float(tokens[i]), float(tokens[i + 1]), shorten, side)
        i += 2
        out.append(f"{cmd if fresh else ''}{_n(x)},{_n(y)}")
        fresh = False
    return " ".join(out)


def _attr(tag, name):
    m = re.search(rf'\s{name}="([^"]*)"', tag)
    return None if m is None else m.group(1)


def _set(tag, name, value):
    return re.sub(rf'(\s{name}=")[^"]*(")', lambda m: m.group(1) + value + m.group(2), tag, count=1)


def _warp_tag(tag, shorten):
    name = re.match(r"<(\w+)", tag).group(1)
    if name == "path":
        return _set(tag, "d", warp_path(_attr(tag, "d"), shorten))
    if name in ("circle", "ellipse"):
        x, y = map_point(float(_attr(tag, "cx")), float(_attr(tag, "cy")), shorten)
        return _set(_set(tag, "cx", _n(x)), "cy", _n(y))
    if name == "rect":
        x, y = float(_attr(tag, "x")), float(_attr(tag, "y"))
        w, h = float(_attr(tag, "width")), float(_attr(tag, "height"))
        x0, y0 = map_point(x, y, shorten)
        x1, y1 = map_point(x + w, y + h, shorten)
        return _set(_set(_set(_set(tag, "x", _n(x0)), "y", _n(y0)), "width", _n(x1 - x0)), "height", _n(y1 - y0))
    return tag


def _head_matrix():
    """The face's affine scale: the body map's head scale, then the head's growth."""
    k = HEAD * GROW
    fy = GROW_CY + GROW * (CY - GROW_CY) - k * CY
    return f"matrix({k:.4g},0,0,{k:.4g},{CX - CX * k:.4g},{fy:.4g})"


HEAD_MATRIX = _head_matrix()


def ungrown():
    """An SVG transform undoing the head's growth (for the face parts shown at their old size
    elsewhere, as the face editor's strips show them)."""
    k = 1 / GROW
    return f"matrix({k:.6g},0,0,{k:.6g},{CX * (1 - k):.6g},{GROW_CY * (1 - k):.6g})"


def unhead(x, y):
    """The face drawing's point that the face's scale puts at stage (x, y)."""
    k = HEAD * GROW
    fy = GROW_CY + GROW * (CY - GROW_CY) - k * CY
    return (x - (CX - CX * k)) / k, (y - fy) / k


def _moved(transform, body):
    """A group drawn with its own transform (a bow): its anchor (the first translate) goes
    where the map puts it, the drawing around it at the head's scale."""
    m = re.match(r"\s*translate\(([-\d.]+)[ ,]+([-\d.]+)\)(.*)", transform)
    k = f"{HEAD * GROW:.4g}"
    if m is None:
        return f'<g transform="{HEAD_MATRIX} {transform}">{body}</g>'
    x, y = map_point(float(m.group(1)), float(m.group(2)))
    return f'<g transform="translate({_n(x)},{_n(y)}) scale({k}){m.group(3)}">{body}</g>'

_SHAPE = re.compile(r"<(?:path|circle|ellipse|rect)\b[^>]*>")
_MOVED = re.compile(r'<g transform="([^"]*)">((?:(?!<g\b).)*?)</g>', re.S)


def warp_svg(text, hair=False):
    """The drawing text mapped onto the heroine's figure (`hair`: with the hair's arm fit)."""
    moved = []

    def keep(m):
        moved.append(_moved(m.group(1), m.group(2)))
        return f"\x00{len(moved) - 1}\x00"

    text = _MOVED.sub(keep, text)
    shorten = HAIR_ARM_SHORTEN if hair else ARM_SHORTEN
    text = _SHAPE.sub(lambda m: _warp_tag(m.group(0), shorten), text)
    return re.sub("\x00(\\d+)\x00", lambda m: moved[int(m.group(1))], text)


def head_group(body):
    """A face drawing scaled with the head (face parts live above the neck)."""
    return f'<g transform="{HEAD_MATRIX}">{body}</g>'
