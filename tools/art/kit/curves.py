"""Smooth outlines (Catmull-Rom paths, tapered strokes) and element helpers for the
heroine's hair and face and the wallpapers, and their sheet."""
import math

from kit import sheet


def n(v):
    """A coordinate as short text."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pt(p):
    return f"{n(p[0])},{n(p[1])}"


def smooth(points, closed=True, tension=1.0):
    """Catmull-Rom path through points. A point (x, y, 'c') is a sharp corner
    (a strand tip or a notch between locks)."""
    pts = [(p[0], p[1]) for p in points]
    sharp = [len(p) > 2 for p in points]
    count = len(pts)

    def at(i):
        return pts[i % count] if closed else pts[max(0, min(count - 1, i))]

    def tangent(i):
        if sharp[i % count] or (not closed and (i <= 0 or i >= count - 1)):
            return (0.0, 0.0)
        a, b = at(i - 1), at(i + 1)
        return ((b[0] - a[0]) / 6 * tension, (b[1] - a[1]) / 6 * tension)

    out = [f"M{pt(pts[0])}"]
    last = count if closed else count - 1
    for i in range(last):
        p0, p1 = at(i), at(i + 1)
        t0, t1 = tangent(i), tangent(i + 1)
        c1 = (p0[0] + t0[0], p0[1] + t0[1])
        c2 = (p1[0] - t1[0], p1[1] - t1[1])
        out.append(f"C{pt(c1)} {pt(c2)} {pt(p1)}")
    if closed:
        out.append("Z")
    return "".join(out)


def lens(p0, p1, bulge, width):
    """A tapered stroke (pointed at both ends) from p0 to p1 curving by bulge
    (offset of the middle, perpendicular); width is its thickest width."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    length = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / length, dx / length
    mx, my = (p0[0] + p1[0]) / 2 + nx * bulge, (p0[1] + p1[1]) / 2 + ny * bulge
    a = (mx + nx * width, my + ny * width)
    b = (mx - nx * width, my - ny * width)
    return f"M{pt(p0)}Q{pt(a)} {pt(p1)}Q{pt(b)} {pt(p0)}Z"


def circle(cx, cy, r, **attrs):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{fmt(attrs)}/>'


def ellipse(cx, cy, rx, ry, **attrs):
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}"{fmt(attrs)}/>'


def path(d, **attrs):
    return f'<path d="{d}"{fmt(attrs)}/>'


def fmt(attrs):
    parts = []
    for key, value in attrs.items():
        key = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = n(value)
        parts.append(f' {key}="{value}"')
    return "".join(parts)


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1, user=None):
    """A linear gradient; stops are (offset, colour[, opacity]). With user=True
    the end points are stage coordinates."""
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    body = "".join(stop(s) for s in stops)
    return (f'<linearGradient id="{gid}" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" '
            f'y2="{n(y2)}"{units}>{body}</linearGradient>')


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=None):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    focus = ""
    if fx is not None:
        focus = f' fx="{n(fx)}" fy="{n(fy)}"'
    body = "".join(stop(s) for s in stops)
    return (f'<radialGradient id="{gid}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{focus}'
            f'{units}>{body}</radialGradient>')


def stop(s):
    opacity = f' stop-opacity="{n(s[2])}"' if len(s) > 2 else ""
    return f'<stop offset="{n(s[0])}" stop-color="{s[1]}"{opacity}/>'


class Sheet:
    """Collects the drawing groups and the symbols of one sheet (the heroine's hair and face,
    the wallpapers); each group carries its own definitions."""

    def __init__(self, view_box=(0, 0, 640, 960), shape=None):
        """`shape` maps a drawing's (body, defs) onto the heroine's figure."""
        self.view_box = view_box
        self.groups = []
        self.symbols = {}
        self.shape = shape

    def add(self, gid, body, defs=""):
        if self.shape:
            body, defs = self.shape(body, defs)
        self.groups.append((gid, (f"<defs>{defs}</defs>" if defs else "") + body))
        return gid

    def write(self, name):
        sheet.write(name, self.view_box, self.groups, self.symbols)


def labelled_symbol(frames, labels_to_art, offset=1):
    """A layer clip: frames numbered from 1; labels_to_art lists (label, art id
    or None) for the frames starting at frame `offset`."""
    labels, items = {}, []
    for i, (label, art) in enumerate(labels_to_art):
        frame = offset + i
        if label:
            labels[label] = frame
        if art:
            items.append({"art": art, "frames": [frame]})
    return {"frames": frames, "labels": labels, "items": items}
