"""Shape helpers for the heroine's sheets: smooth outlines through points,
mirroring about her centre line, and the arm and leg skeletons of the doll guide."""
import math

CX = 185  # the doll's centre line


def fmt(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def P(x, y):
    return f"{fmt(x)},{fmt(y)}"


def mx(x):
    return 2 * CX - x


def mirror_pts(pts):
    out = []
    for p in pts:
        out.append((mx(p[0]), p[1]) + tuple(p[2:]))
    return out


def _corner(p):
    return len(p) > 2 and p[2] == "c"


def spline(pts, closed=True, k=1 / 6):
    """Smooth path through points; a point (x, y, 'c') is a sharp corner."""
    n = len(pts)
    d = [f"M{P(pts[0][0], pts[0][1])}"]
    segs = n if closed else n - 1
    for i in range(segs):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        if _corner(p1):
            c1 = p1
        else:
            c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        if _corner(p2):
            c2 = p2
        else:
            c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        if _corner(p1) and _corner(p2):
            d.append(f"L{P(p2[0], p2[1])}")
        else:
            d.append(f"C{P(*c1[:2])} {P(*c2[:2])} {P(p2[0], p2[1])}")
    if closed:
        d.append("Z")
    return " ".join(d)


def sym(left):
    """Closed symmetric outline from its left half, listed from a point on the
    centre line (top) down the left side to a point on the centre line (bottom)."""
    right = mirror_pts(list(reversed(left[1:-1])))
    return spline(list(left) + right)


def both(pts, closed=True):
    """Two paths: the points as given (left side) and their mirror image."""
    return [spline(pts, closed), spline(mirror_pts(pts), closed)]


# ---- arm skeleton (left arm; the right arm is its mirror image) ----
SHOULDER = (132, 266)
ELBOW = (104, 400)
WRIST = (90, 505)
HAND_END = (84, 545)
_UP = math.dist(SHOULDER, ELBOW)
_FORE = math.dist(ELBOW, WRIST)
ARM_LEN = _UP + _FORE  # about 243


def _lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def _unit(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    l = math.hypot(dx, dy)
    return dx / l, dy / l


def arm_centre(s):
    """Point and unit direction of the left arm's centre line, s pixels from the shoulder."""
    if s <= _UP:
        p = _lerp(SHOULDER, ELBOW, s / _UP)
    else:
        p = _lerp(ELBOW, WRIST, min(1.6, (s - _UP) / _FORE))
    # blend directions across the elbow so offsets bend smoothly
    du, df = _unit(SHOULDER, ELBOW), _unit(ELBOW, WRIST)
    t = min(1, max(0, (s - (_UP - 30)) / 60))
    d = (du[0] * (1 - t) + df[0] * t, du[1] * (1 - t) + df[1] * t)
    l = math.hypot(*d)
    return p, (d[0] / l, d[1] / l)


def arm_hw(s):
    """Half width of the bare arm."""
    if s <= _UP:
        return 13 - 1.5 * s / _UP
    return 11.5 - 1.5 * min(1, (s - _UP) / _FORE)


def arm_edge(s, off, side):
    """Point on the outer (side=-1, away from the body) or inner (side=+1) edge, at
    half width `off` from the centre line."""
    (px, py), (dx, dy) = arm_centre(s)
    nx, ny = dy, -dx  # towards the body for the left arm
    if nx < 0:
        nx, ny = -nx, -ny
    return (px + side * nx * off, py + side * ny * off)


def sleeve_pts(s0, s1, ease, n=6, cuff_round=0.0):
    """Outline points of a sleeve tube from s0 to s1 along the left arm: outer edge
    down, inner edge up. `ease` is extra half width (number or function of s)."""
    f = ease if callable(ease) else (lambda s, e=ease: e)
    outer, inner = [], []
    for i in range(n + 1):
        s = s0 + (s1 - s0) * i / n
        w = arm_hw(s) + f(s)
        outer.append(arm_edge(s, w, -1))
        inner.append(arm_edge(s, w, +1))
    return outer, inner


# ---- leg skeleton (left leg: outer and inner edges, y -> x) ----
LEG_OUT = [(455, 141), (500, 145), (570, 147.5), (650, 150.5), (700, 152.5), (760, 154), (820, 156.5), (850, 158)]
LEG_IN = [(470, 183), (540, 182), (610, 179.5), (650, 177.5), (700, 179), (770, 179.5), (850, 178)]


def _interp(tab, y):
    for (y0, x0), (y1, x1) in zip(tab, tab[1:]):
        if y0 <= y <= y1:
            return x0 + (x1 - x0) * (y - y0) / (y1 - y0)
    return tab[0][1] if y < tab[0][0] else tab[-1][1]


def leg_out(y):
    return _interp(LEG_OUT, y)


def leg_in(y):
    return _interp(LEG_IN, y)
