"""Shared little pictures of the title and the home room: hangers, dresses, bows, sparkles."""
from rooms.soft import path, num, sparkle_d, heart_d, ellipse_d, shade, line_of


def hanger(cx, y, col="#c99a6b", w=30):
    """A wooden hanger whose hook tip is at (cx, y); its bar sits 22 px lower."""
    d = (f"M{num(cx)},{num(y + 10)} C{num(cx)},{num(y + 2)} {num(cx + 7)},{num(y - 2)} {num(cx + 8)},{num(y + 4)} "
         f"M{num(cx)},{num(y + 10)} L{num(cx)},{num(y + 14)} "
         f"M{num(cx - w)},{num(y + 26)} L{num(cx)},{num(y + 14)} L{num(cx + w)},{num(y + 26)}")
    return (path(d, fill="none", stroke=line_of(col), stroke_width=5.5, stroke_linecap="round", stroke_linejoin="round")
            + path(d, fill="none", stroke=col, stroke_width=2.5, stroke_linecap="round", stroke_linejoin="round"))


def dress_d(cx, y, s=1.0):
    """An A-line dress with a scalloped hem; (cx, y) is the middle of its neckline."""
    def p(x, yy):
        return f"{num(cx + x * s)},{num(y + yy * s)}"
    hem = []
    n = 5
    for i in range(n):
        x0 = 40 - 80 * i / n
        x1 = 40 - 80 * (i + 1) / n
        hem.append(f"Q{p((x0 + x1) / 2, 116)} {p(x1, 108)}")
    return (f"M{p(-14, 0)} Q{p(0, 10)} {p(14, 0)} L{p(24, 4)} Q{p(28, 6)} {p(26, 12)} "
            f"L{p(18, 36)} Q{p(16, 44)} {p(16, 48)} L{p(40, 108)} " + " ".join(hem) +
            f" L{p(-16, 48)} Q{p(-16, 44)} {p(-18, 36)} L{p(-26, 12)} Q{p(-28, 6)} {p(-24, 4)}z")


def dress(sheet, cx, y, col, s=1.0, trim="#ffffff"):
    d = dress_d(cx, y, s)
    waist = path(f"M{num(cx - 17 * s)},{num(y + 46 * s)} L{num(cx + 17 * s)},{num(y + 46 * s)}",
                 stroke=trim, stroke_width=5 * s, stroke_linecap="round")
    bow = path(heart_d(cx, y + 46 * s, 5 * s), fill=shade(col, -0.25))
    dots = "".join(path(ellipse_d(cx + dx * s, y + dy * s, 2.6 * s), fill=trim, opacity=0.85)
                   for dx, dy in ((-18, 70), (0, 78), (18, 70), (-27, 94), (-9, 100), (9, 100), (27, 94)))
    gloss = (f"M{num(cx - 10 * s)},{num(y + 8 * s)} Q{num(cx - 20 * s)},{num(y + 20 * s)} {num(cx - 14 * s)},{num(y + 34 * s)} "
             f"L{num(cx - 10 * s)},{num(y + 34 * s)} Q{num(cx - 14 * s)},{num(y + 20 * s)} {num(cx - 6 * s)},{num(y + 9 * s)}z")
    return sheet.soft(d, col, drop=(5 * s, -4 * s), gloss=gloss, inner=waist + dots + bow)


def bow(sheet, cx, cy, col, s=1.0):
    """A ribbon bow about 44 s wide."""
    def p(x, y):
        return f"{num(cx + x * s)},{num(cy + y * s)}"
    left = f"M{p(0, 0)} C{p(-8, -14)} {p(-24, -16)} {p(-22, -2)} C{p(-22, 10)} {p(-8, 10)} {p(0, 0)}z"
    right = f"M{p(0, 0)} C{p(8, -14)} {p(24, -16)} {p(22, -2)} C{p(22, 10)} {p(8, 10)} {p(0, 0)}z"
    tails = f"M{p(-3, 2)} L{p(-11, 18)} L{p(-5, 16)} L{p(-2, 20)} L{p(2, 4)}z M{p(3, 2)} L{p(11, 18)} L{p(5, 16)} L{p(2, 20)} L{p(-2, 4)}z"
    knot = ellipse_d(cx, cy, 5 * s, 5.5 * s)
    return (sheet.soft(tails, shade(col, -0.08), sw=2) + sheet.soft(left, col, sw=2, drop=(2, -2))
            + sheet.soft(right, col, sw=2, drop=(-2, -2)) + sheet.soft(knot, shade(col, -0.1), sw=2))


def twinkle(cx, cy, r, col="#fff3a0", line="#e6b94f"):
    return (path(sparkle_d(cx, cy, r), fill=col, stroke=line, stroke_width=max(1.5, r / 9), stroke_linejoin="round")
            + path(sparkle_d(cx - r * 0.12, cy - r * 0.12, r * 0.45), fill="#ffffff", opacity=0.8))
