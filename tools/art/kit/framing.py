"""The face photo's square: the 220 x 220 stage pixels x 75..294, y 35..254 around the face
centre (185, 145). Whatever is drawn for the face photo (the face effects) stays inside it with
a margin, so that nothing is cut at the photo's edges."""
from kit import raster

SQUARE = (75, 35, 295, 255)  # x0, y0, x1, y1 (x1, y1 just past the last pixel)
MARGIN = 6

_outside = []  # (item, painted box) of every drawing that reaches past the margin
_checked = []
_heads_out = []  # (item, box) of head drawings (skull, hair) the photo would cut
_heads = []


def painted_box(body, defs=""):
    """(x0, y0, x1, y1) of the stage pixels a drawing paints, or None."""
    canvas = raster.render(body, defs, step=1)
    cols = [i % canvas.cols for i, a in enumerate(canvas.a) if a > 0.02]
    if not cols:
        return None
    rows = [i // canvas.cols for i, a in enumerate(canvas.a) if a > 0.02]
    return min(cols), min(rows), max(cols) + 1, max(rows) + 1


def fitted(body, defs, shape):
    """A face drawing (`shape` puts it on the head) drawn a little smaller about the face centre
    where the grown head would carry it past the margin, so the face photo holds all of it."""
    from kit.figure import unhead
    x0, y0, x1, y1 = SQUARE
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    k = 1.0
    for _ in range(8):
        drawn = body if k == 1 else _scaled(body, k, unhead(cx, cy))
        box = painted_box(shape(drawn), defs)
        if box is None:
            return drawn
        reach = max((cx - box[0]) / (cx - x0 - MARGIN), (cy - box[1]) / (cy - y0 - MARGIN),
                    (box[2] - cx) / (x1 - MARGIN - cx), (box[3] - cy) / (y1 - MARGIN - cy))
        if reach <= 1:
            return drawn
        k = round(k / reach - 0.005, 3)
    return drawn


def _scaled(body, k, centre):
    cx, cy = centre
    return f'<g transform="matrix({k:g},0,0,{k:g},{cx * (1 - k):.2f},{cy * (1 - k):.2f})">{body}</g>'


def check(item, body, defs=""):
    box = painted_box(body, defs)
    _checked.append(item)
    x0, y0, x1, y1 = SQUARE
    if box and (box[0] < x0 + MARGIN or box[1] < y0 + MARGIN or box[2] > x1 - MARGIN or box[3] > y1 - MARGIN):
        _outside.append((item, box))


def check_head(item, body, defs=""):
    """The head itself (the skull, the hair over and beside it) fills the square but stays in it:
    on the square's rows nothing is painted left, right or above it."""
    canvas = raster.render(body, defs, step=1)
    x0, y0, x1, y1 = SQUARE
    rows = [(i % canvas.cols, i // canvas.cols) for i, a in enumerate(canvas.a[:y1 * canvas.cols]) if a > 0.02]
    _heads.append(item)
    if rows:
        box = (min(p[0] for p in rows), min(p[1] for p in rows), max(p[0] for p in rows) + 1, y1)
        if box[0] < x0 or box[1] < y0 or box[2] > x1:
            _heads_out.append((item, box))


def report():
    out = []
    if _checked:
        out.append("face square: " + (", ".join(f"{i} paints {b}" for i, b in _outside) or
                                      f"all {len(_checked)} face effects {MARGIN} px inside or more"))
    if _heads:
        out.append("head in the face square: " + (", ".join(f"{i} paints {b}" for i, b in _heads_out) or
                                                  f"all {len(_heads)} head drawings inside"))
    return out


def failures():
    return [i for i, _ in _outside + _heads_out]
