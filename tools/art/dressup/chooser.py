"""Chooser sheet: the garment colour choosers `ClothCC` (garments) and `ClothCC2` (shoes) and
their button `CcBtn`. A chooser is added at screen (0, -425), stage (320, 55); its plate is
drawn to the right of its origin so it sits over the right half. Frames 1-5 ("cc1".."cc5")
show the garment in the colour that variant gives a mid-tone garment; frame 6 only leads back.
Each variant's dot has the shape of its mark (circle, triangle, square, diamond, star), the same
on every garment and in the tooltip's name (platform/Tooltip.cpp), so that the five can be told
apart without their colours."""
import math

from dressup.common import CREAM, EDGE, GARMENT_VARIANTS, PINK, SHOE_VARIANTS, Sheet, child, transformed
from kit.shapes import FONT, circle_d, dark, light, path, rrect_d
from kit.legible import SMALL, backing

# The mid tones the chips are computed from: a rose garment, a tan shoe (main, shade, light).
GARMENT_TONES = ("#d98cb0", "#b66f92", "#f2bdd3")
SHOE_TONES = ("#c98f5e", "#a5703f", "#e6b88a")

PLATE = (28, -30, 228, 60)  # x, y, w, h of the plate, from the origin
BUTTON_X = 222

SHIRT = "M-9,-16 C-4,-12 4,-12 9,-16 L21,-9 L16,0 L11,-3 L11,17 L-11,17 L-11,-3 L-16,0 L-21,-9z"
SHIRT_SHADE = "M11,-3 L11,17 L2,17 C6,10 8,2 11,-3z"
SHOE = "M-20,3 C-20,-5 -13,-9 -6,-9 L-1,-9 C2,-2 9,0 15,2 C22,4 24,9 22,14 L-20,14z"
SHOE_SHADE = "M-20,9 L22,9 C22,12 22,13 22,14 L-20,14z"


def chip(tones, variant, outline, shade_d):
    mult, off = variant
    main, shade, hi = (transformed(c, mult, off) for c in tones)
    return (path(outline, fill=main, stroke=dark(main, 0.4), sw=2.5) + path(shade_d, fill=shade) +
            path(outline, stroke=dark(main, 0.4), sw=2.5) +
            path("M-6,-8 C-3,-6 3,-6 6,-8" if outline == SHIRT else "M-12,-3 C-9,-5 -6,-5 -4,-4", stroke=hi, sw=3))


def mark_d(k, x, y, r):
    """The mark of variant k (0 for "cc1") around (x, y), about r in radius."""
    if k == 0:
        return circle_d(x, y, r)
    if k == 1:
        return "M%g,%g L%g,%g L%g,%gz" % (x, y - 1.15 * r, x + 1.1 * r, y + 0.8 * r, x - 1.1 * r, y + 0.8 * r)
    if k == 2:
        s = 0.9 * r
        return "M%g,%g h%g v%g h%gz" % (x - s, y - s, 2 * s, 2 * s, -2 * s)
    if k == 3:
        s = 1.25 * r
        return "M%g,%g L%g,%g L%g,%g L%g,%gz" % (x, y - s, x + s, y, x, y + s, x - s, y)
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        d = 1.3 * r if i % 2 == 0 else 0.55 * r
        points.append("%g,%g" % (round(x + d * math.cos(a), 2), round(y + d * math.sin(a), 2)))
    return "M" + " L".join(points) + "z"


def pips(tones, variants, current):
    """Five marks, one per variant in its colour; the current one big on a white ring."""
    out = []
    for i, (mult, off) in enumerate(variants):
        c = transformed(tones[0], mult, off)
        x = 100 + 21 * i
        if i == current:
            out.append(path(circle_d(x, 0, 11), fill="#ffffff", stroke=dark(c, 0.4), sw=2.5) +
                       path(mark_d(i, x, 0, 6), fill=c, stroke=dark(c, 0.4), sw=1.2))
        else:
            out.append(path(mark_d(i, x, 0, 5.5), fill=c, stroke=dark(c, 0.35), sw=1.5))
    return "".join(out)


def plate(sheet, gid):
    x, y, w, h = PLATE
    body = (path(rrect_d(x, y + 4, w, h, h / 2), fill=dark(EDGE, 0.3), opacity=0.3) +
            sheet.sh.rrect(x, y, w, h, h / 2, CREAM, hl=False, outline=EDGE) +
            path(circle_d(62, 0, 24), fill="#ffffff", stroke=light(EDGE), sw=2) +
            path("M98,-17 H186", stroke=light(EDGE), sw=2, stroke_dasharray="1 6") +
            path("M98,17 H186", stroke=light(EDGE), sw=2, stroke_dasharray="1 6"))
    return sheet.art(gid, body)


def chooser(sheet, name, tones, variants, outline, shade_d):
    items = [plate(sheet, name + "_plate")]
    for k, variant in enumerate(variants):
        body = ('<g transform="translate(62,2)">%s</g>' % chip(tones, variant, outline, shade_d) +
                pips(tones, variants, k))
        items.append(sheet.art("%s_cc%d" % (name, k + 1), body, frames=[k + 1]))
        if k == 0:  # frame 6 leads back to "cc1": it already looks like it
            items.append(sheet.art("%s_back" % name, body, frames=[6]))
    items.append(child("CcBtn", BUTTON_X, 0, name="ccBtn"))
    sheet.symbol(name, items, frames=6, labels={"cc%d" % (k + 1): k + 1 for k in range(5)})


def cc_button(sheet):
    """A round pink button with 色 and a little turning arrow: the next colour."""
    turn = "M-16,-8 A17,17 0 0 1 14,-10"
    body = (path(circle_d(0, 3, 27), fill=dark(PINK, 0.4), opacity=0.3) + sheet.sh.circle(0, 0, 26, PINK) +
            path(turn, stroke="#ffffff", sw=3, opacity=0.9) + path("M10,-16 L15,-9 L8,-6", stroke="#ffffff", sw=3) +
            '<text x="0" y="10" font-family="%s" font-size="24" text-anchor="middle" fill="#ffffff" stroke="%s" '
            'stroke-width="5" stroke-linejoin="round">色</text>' % (FONT, backing(dark(PINK, 0.3), least=SMALL)) +
            '<text x="0" y="10" font-family="%s" font-size="24" text-anchor="middle" fill="#ffffff">色</text>' % FONT)
    sheet.symbol("CcBtn", [sheet.art("ccBtn", body)])


def build():
    sheet = Sheet("Chooser", (-40, -45, 300, 90))
    cc_button(sheet)
    chooser(sheet, "ClothCC", GARMENT_TONES, GARMENT_VARIANTS, SHIRT, SHIRT_SHADE)
    chooser(sheet, "ClothCC2", SHOE_TONES, SHOE_VARIANTS, SHOE, SHOE_SHADE)
    sheet.write()
