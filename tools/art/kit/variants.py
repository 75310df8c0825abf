"""How far apart a garment's five colour variants look: for every pair of variants, the mean
colour difference (CIE76, in Lab) over the garment's pixels, each variant computed through
the game's own transform; the closest pair is the measure. A variant whose pixels have
little colour on average (mean Lab chroma below GREY) reads as grey.

The art is held to CLOSEST at least, and no grey variant: the regeneration prints the
measure of every garment and the check of the committed art fails below it."""
from itertools import combinations

from kit import raster
from kit.tables import apply

CLOSEST = 12.0
GREY = 12.0

_found = []  # (sheet, item, closest, pair, grey variants) of every garment measured


def _linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def _f(t):
    return t ** (1 / 3) if t > (6 / 29) ** 3 else t / (3 * (6 / 29) ** 2) + 4 / 29


def lab(rgb):
    """An sRGB colour (0..255 levels) in CIE Lab (D65)."""
    r, g, b = (_linear(c) for c in rgb)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883
    fx, fy, fz = _f(x), _f(y), _f(z)
    return (116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz))


def _hex(c):
    return "#%02X%02X%02X" % c


def measure(colours, table):
    """(closest, (code, code), grey codes) of a drawing's colours {rgb: weight} under the
    five transforms of `table`."""
    total = sum(colours.values())
    seen = {code: [(lab(apply(t, _hex(c))), w) for c, w in colours.items()] for code, t in table.items()}
    codes = sorted(seen)
    pairs = {}
    for a, b in combinations(codes, 2):
        pairs[(a, b)] = sum(w * sum((p - q) ** 2 for p, q in zip(la, lb)) ** 0.5
                            for (la, w), (lb, _) in zip(seen[a], seen[b])) / total
    pair = min(pairs, key=pairs.get)
    grey = [code for code in codes
            if sum(w * (l[1] ** 2 + l[2] ** 2) ** 0.5 for l, w in seen[code]) / total < GREY]
    return pairs[pair], pair, grey


def measure_drawing(body, defs, table):
    return measure(raster.render(body, defs).colours(), table)


def record(sheet, item, body, defs, table):
    closest, pair, grey = measure_drawing(body, defs, table)
    _found.append((sheet, item, closest, pair, grey))


def report():
    """Lines that give every measured garment's closest pair and grey variants, then the
    minimum and median; empty when nothing was measured."""
    if not _found:
        return []
    lines = []
    for sheet in dict.fromkeys(s for s, *_ in _found):
        cells = []
        for s, item, closest, pair, grey in _found:
            if s == sheet:
                mark = "" if closest >= CLOSEST else " (%s~%s)" % pair
                cells.append(f"{item} {closest:.1f}{mark}" + (" grey " + ",".join(grey) if grey else ""))
        lines.append(f"{sheet}: " + ", ".join(cells))
    values = sorted(c for *_, c, _, _ in _found)
    mid = len(values) // 2
    median = values[mid] if len(values) % 2 else (values[mid - 1] + values[mid]) / 2
    low = [f"{i} {c:.1f}" for _, i, c, _, _ in _found if c < CLOSEST]
    grey = [f"{i} {','.join(g)}" for _, i, _, _, g in _found if g]
    lines.append(f"variants: closest pair min {values[0]:.1f} median {median:.1f} over {len(values)} garments; "
                 f"below {CLOSEST:g}: {', '.join(low) or 'none'}; grey: {', '.join(grey) or 'none'}")
    return lines


def failures():
    return [i for _, i, c, _, g in _found if c < CLOSEST or g]
