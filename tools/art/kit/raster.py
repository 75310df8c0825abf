"""A small sampling rasteriser for the art's own drawing text, enough to measure colours over
a drawing's pixels (no anti-aliasing: each sample is a pixel centre).

It reads what the sheets write: groups with clip paths, opacity and transforms, paths with
absolute M L C Q Z data, circles, ellipses and rectangles, flat fills and strokes (with fill,
stroke and group opacity). Gradients are painted in the mean of their stops."""
import math
import re

_TAG = re.compile(r"<(/?)(\w+)((?:[^>\"]|\"[^\"]*\")*?)(/?)>")
_ATTR = re.compile(r'([\w:-]+)="([^"]*)"')
_NUM = re.compile(r"[MLCQZmlcqz]|-?\d*\.?\d+(?:e-?\d+)?")
_BEZIER_STEPS = 8


def _attrs(text):
    return dict(_ATTR.findall(text))


def _colour(value, gradients):
    if not value or value == "none":
        return None
    if value.startswith("url(#"):
        return gradients.get(value[5:-1])
    named = {"white": "#ffffff", "black": "#000000"}
    value = named.get(value, value)
    if len(value) == 4:
        value = "#" + "".join(c * 2 for c in value[1:])
    return tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))


def _matrix(transform):
    """An SVG transform list (matrix, translate, scale, rotate) as (a, b, c, d, e, f)."""
    m = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)
    for name, args in re.findall(r"(\w+)\(([^)]*)\)", transform or ""):
        v = [float(x) for x in re.split(r"[\s,]+", args.strip()) if x]
        if name == "matrix":
            t = tuple(v)
        elif name == "translate":
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            t = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            a = math.radians(v[0])
            cx, cy = (v[1], v[2]) if len(v) == 3 else (0, 0)
            c, s = math.cos(a), math.sin(a)
            t = (c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy)
        else:
            continue
        m = _compose(m, t)
    return m


def _compose(m, t):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = t
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def _apply(m, p):
    a, b, c, d, e, f = m
    return (a * p[0] + c * p[1] + e, b * p[0] + d * p[1] + f)


def _path_polys(d):
    """Flattened subpaths of path data: [(points, closed)]."""
    tok = _NUM.findall(d)
    polys, cur, i, cmd = [], [], 0, None
    while i < len(tok):
        if tok[i].isalpha():
            cmd = tok[i].upper()
            i += 1
            if cmd == "Z":
                if len(cur) > 1:
                    polys.append((cur, True))
                cur = cur[:1]
            continue
        n = {"M": 2, "L": 2, "C": 6, "Q": 4}[cmd]
        v = [float(x) for x in tok[i:i + n]]
        i += n
        if cmd == "M":
            if len(cur) > 1:
                polys.append((cur, False))
            cur = [(v[0], v[1])]
            cmd = "L"
        elif cmd == "L":
            cur.append((v[0], v[1]))
        else:
            p0 = cur[-1]
            pts = [p0] + [(v[k], v[k + 1]) for k in range(0, n, 2)]
            for s in range(1, _BEZIER_STEPS + 1):
                t = s / _BEZIER_STEPS
                cur.append(_bezier(pts, t))
    if len(cur) > 1:
        polys.append((cur, False))
    return polys


def _bezier(pts, t):
    while len(pts) > 1:
        pts = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(pts, pts[1:])]
    return pts[0]


def _ellipse(cx, cy, rx, ry, n=24):
    return [([(cx + rx * math.cos(2 * math.pi * k / n), cy + ry * math.sin(2 * math.pi * k / n)) for k in range(n)],
             True)]


def _shape_polys(name, a):
    f = lambda k, v=0.0: float(a.get(k, v))
    if name == "path":
        return _path_polys(a.get("d", ""))
    if name == "circle":
        return _ellipse(f("cx"), f("cy"), f("r"), f("r"))
    if name == "ellipse":
        return _ellipse(f("cx"), f("cy"), f("rx"), f("ry"))
    if name == "rect":
        x, y, w, h = f("x"), f("y"), f("width"), f("height")
        return [([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], True)]
    return []


class Canvas:
    """Samples every `step` pixels over a frame of w x h stage pixels, premultiplied."""

    def __init__(self, w=640, h=960, step=2):
        self.step, self.cols, self.rows = step, int(w // step), int(h // step)
        n = self.cols * self.rows
        self.r, self.g, self.b, self.a = [0.0] * n, [0.0] * n, [0.0] * n, [0.0] * n

    def cover(self, polys):
        """Sample indices inside closed polygons (non-zero winding)."""
        edges = []
        for pts, _ in polys:
            for p, q in zip(pts, pts[1:] + pts[:1]):
                if p[1] != q[1]:
                    edges.append((p, q))
        if not edges:
            return set()
        s = self.step
        y0 = min(min(p[1], q[1]) for p, q in edges)
        y1 = max(max(p[1], q[1]) for p, q in edges)
        out = set()
        for row in range(max(0, int(y0 / s - 0.5)), min(self.rows, int(y1 / s + 0.5) + 1)):
            y = (row + 0.5) * s
            xs = []
            for (px, py), (qx, qy) in edges:
                if (py <= y < qy) or (qy <= y < py):
                    xs.append((px + (y - py) * (qx - px) / (qy - py), 1 if qy > py else -1))
            xs.sort()
            wind = 0
            for k, (x, w) in enumerate(xs):
                if wind != 0 and k > 0:
                    self._span(out, row, xs[k - 1][0], x)
                wind += w
        return out

    def _span(self, out, row, xa, xb):
        s = self.step
        c0 = max(0, math.ceil(xa / s - 0.5))
        c1 = min(self.cols - 1, math.ceil(xb / s - 0.5) - 1)
        base = row * self.cols
        out.update(range(base + c0, base + c1 + 1))

    def stroke(self, polys, width):
        """Sample indices within width / 2 of the outline (round joins and caps)."""
        r = width / 2
        out = set()
        for pts, closed in polys:
            segs = list(zip(pts, pts[1:] + (pts[:1] if closed else [])))
            for p, q in segs:
                dx, dy = q[0] - p[0], q[1] - p[1]
                length = math.hypot(dx, dy)
                if length > 0:
                    nx, ny = -dy / length * r, dx / length * r
                    out |= self.cover([([(p[0] + nx, p[1] + ny), (q[0] + nx, q[1] + ny),
                                         (q[0] - nx, q[1] - ny), (p[0] - nx, p[1] - ny)], True)])
            for p in pts:
                if r >= self.step / 2:
                    out |= self.cover(_ellipse(p[0], p[1], r, r, 8))
        return out

    def paint(self, where, colour, alpha):
        if alpha <= 0:
            return
        cr, cg, cb = (c * alpha for c in colour)
        keep = 1 - alpha
        R, G, B, A = self.r, self.g, self.b, self.a
        for i in where:
            R[i] = cr + R[i] * keep
            G[i] = cg + G[i] * keep
            B[i] = cb + B[i] * keep
            A[i] = alpha + A[i] * keep

    def colours(self):
        """{(r, g, b): total alpha} of the painted samples, unpremultiplied to whole levels."""
        out = {}
        for r, g, b, a in zip(self.r, self.g, self.b, self.a):
            if a > 0.02:
                key = (round(r / a), round(g / a), round(b / a))
                out[key] = out.get(key, 0.0) + a
        return out


def _defs(text):
    """Clip paths (id -> polygons) and gradients (id -> mean colour) of a sheet's definitions."""
    clips, grads = {}, {}
    for m in re.finditer(r'<clipPath id="([^"]*)">(.*?)</clipPath>', text, re.S):
        polys = []
        for t in _TAG.finditer(m.group(2)):
            a = _attrs(t.group(3))
            polys += _transformed(_shape_polys(t.group(2), a), _matrix(a.get("transform")))
        clips[m.group(1)] = polys
    for m in re.finditer(r'<(?:linear|radial)Gradient id="([^"]*)"[^>]*>(.*?)</(?:linear|radial)Gradient>', text, re.S):
        stops = [_colour(c, {}) for c in re.findall(r'stop-color="([^"]*)"', m.group(2))]
        if stops:
            grads[m.group(1)] = tuple(sum(s[k] for s in stops) / len(stops) for k in range(3))
    return clips, grads


def _transformed(polys, m):
    if m == (1.0, 0.0, 0.0, 1.0, 0.0, 0.0):
        return polys
    return [([_apply(m, p) for p in pts], closed) for pts, closed in polys]


def render(body, defs="", step=2):
    """A Canvas with the drawing text `body` painted in document order."""
    clips, grads = _defs(defs)
    canvas = Canvas(step=step)
    # each open group: (matrix, opacity, clip mask or None)
    stack = [((1.0, 0.0, 0.0, 1.0, 0.0, 0.0), 1.0, None)]
    clip_cache = {}
    for t in _TAG.finditer(body):
        closing, name, text, empty = t.groups()
        if name == "g":
            if closing:
                stack.pop()
                continue
            a = _attrs(text)
            m, op, mask = stack[-1]
            m = _compose(m, _matrix(a.get("transform")))
            op *= float(a.get("opacity", 1))
            ref = re.match(r"url\(#([^)]*)\)", a.get("clip-path", ""))
            if ref:
                key = (ref.group(1), m)
                if key not in clip_cache:
                    clip_cache[key] = canvas.cover(_transformed(clips.get(ref.group(1), []), m))
                mask = clip_cache[key] if mask is None else mask & clip_cache[key]
            stack.append((m, op, mask))
            continue
        if closing or name not in ("path", "circle", "ellipse", "rect"):
            continue
        a = _attrs(text)
        m, op, mask = stack[-1]
        polys = _transformed(_shape_polys(name, a), _compose(m, _matrix(a.get("transform"))))
        op *= float(a.get("opacity", 1))
        fill = _colour(a.get("fill", "#000000"), grads)
        if fill is not None:
            where = canvas.cover(polys)
            canvas.paint(where if mask is None else where & mask, fill, op * float(a.get("fill-opacity", 1)))
        stroke = _colour(a.get("stroke"), grads)
        if stroke is not None:
            where = canvas.stroke(polys, float(a.get("stroke-width", 1)) * math.sqrt(abs(m[0] * m[3] - m[1] * m[2])))
            canvas.paint(where if mask is None else where & mask, stroke, op * float(a.get("stroke-opacity", 1)))
    return canvas
