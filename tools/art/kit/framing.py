"""The face photo's square: the 220 x 220 stage pixels x 75..294, y 35..254 around the face
centre (185, 145). Whatever is drawn for the face photo (the face effects) stays inside it with
a margin, so that nothing is cut at the photo's edges."""
from kit import raster

SQUARE = (75, 35, 295, 255)  # x0, y0, x1, y1 (x1, y1 just past the last pixel)
MARGIN = 6

_outside = []  # (item, painted box) of every drawing that reaches past the margin
_checked = []


def painted_box(body, defs=""):
    """(x0, y0, x1, y1) of the stage pixels a drawing paints, or None."""
    canvas = raster.render(body, defs, step=1)
    cols = [i % canvas.cols for i, a in enumerate(canvas.a) if a > 0.02]
    if not cols:
        return None
    rows = [i // canvas.cols for i, a in enumerate(canvas.a) if a > 0.02]
    return min(cols), min(rows), max(cols) + 1, max(rows) + 1


def check(item, body, defs=""):
    box = painted_box(body, defs)
    _checked.append(item)
    x0, y0, x1, y1 = SQUARE
    if box and (box[0] < x0 + MARGIN or box[1] < y0 + MARGIN or box[2] > x1 - MARGIN or box[3] > y1 - MARGIN):
        _outside.append((item, box))


def report():
    if not _checked:
        return []
    return ["face square: " + (", ".join(f"{i} paints {b}" for i, b in _outside) or
                               f"all {len(_checked)} face effects {MARGIN} px inside or more")]


def failures():
    return [i for i, _ in _outside]
