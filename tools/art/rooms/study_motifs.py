"""Motifs shared by the study room and the guide pages: close button, tiny heroine, icons."""
from kit.shapes import (OUTLINE_W, circle_d, dark, ellipse_d, flat, light, mix, path, rrect_d, text)

SKIN = "#ffe4cf"
HAIR = "#f3c25e"
EYE = "#b8742c"
BLUSH = "#ffa9b8"
PINK = "#ff9fbf"
CREAM = "#fff6e8"
INK = "#6b4a5e"


def close_button(sh, r=30):
    """Round pink button with a white cross, origin at its centre."""
    cross = "M-10,-10 L10,10 M10,-10 L-10,10"
    return (sh.circle(0, 0, r, "#ff8fb1") +
            path(cross, stroke=dark("#ff8fb1", 0.2), sw=11, transform="translate(0,1.5)") +
            path(cross, stroke="#ffffff", sw=7))


def sparkle(x, y, r, fill="#ffe37a"):
    d = ("M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%gz" %
         (x, y - r, x + r * 0.18, y - r * 0.18, x + r, y, x + r * 0.18, y + r * 0.18, x, y + r,
          x - r * 0.18, y + r * 0.18, x - r, y, x - r * 0.18, y - r * 0.18, x, y - r))
    return flat(d, fill, sw=1.5)


def heart(x, y, s, fill="#ff7fa6"):
    d = ("M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%gz" %
         (x, y + 8 * s, x - 12 * s, y, x - 8 * s, y - 10 * s, x, y - 4 * s,
          x + 8 * s, y - 10 * s, x + 12 * s, y, x, y + 8 * s))
    return flat(d, fill, sw=1.5)


def mini_girl(sh, cx, cy, s=1.0, dress="#ff9fbf", bust=False, hair=HAIR, skin=SKIN, eye=EYE):
    """The heroine in miniature, about 150 x s tall, centred on (cx, cy).
    bust=True draws the head and shoulders only (a face close-up)."""
    sw = max(1.4, OUTLINE_W * 0.8 / s)
    p = []
    # back hair
    p.append(sh.shape("M-40,-44 C-44,-88 44,-88 40,-44 C42,-20 44,0 36,6 L-36,6 C-44,0 -42,-20 -40,-44z",
                      mix_hair(hair, 0.12), off=(2, 3), sw=sw))
    if not bust:
        # legs and shoes
        p.append(flat(rrect_d(-14, 38, 10, 30, 4), skin, sw=sw))
        p.append(flat(rrect_d(4, 38, 10, 30, 4), skin, sw=sw))
        p.append(flat(ellipse_d(-10, 68, 9, 5), "#c9746a", sw=sw))
        p.append(flat(ellipse_d(10, 68, 9, 5), "#c9746a", sw=sw))
        # arms
        p.append(flat("M-18,-2 C-30,8 -34,22 -32,30 C-30,34 -25,33 -24,28 C-24,20 -20,12 -12,6z", skin, sw=sw))
        p.append(flat("M18,-2 C30,8 34,22 32,30 C30,34 25,33 24,28 C24,20 20,12 12,6z", skin, sw=sw))
        # dress
        p.append(sh.shape("M-14,-6 L14,-6 C20,10 30,30 34,44 C14,50 -14,50 -34,44 C-30,30 -20,10 -14,-6z",
                          dress, off=(2, 3), sw=sw, hl="M-8,-2 L-2,-2 L-12,36 L-22,38z"))
        p.append(path("M-14,-6 Q0,4 14,-6", stroke=dark(dress), sw=sw))
    else:
        p.append(sh.shape("M-30,8 C-20,-2 20,-2 30,8 L34,22 L-34,22z", dress, off=(2, 3), sw=sw))
    # face
    p.append(sh.shape(ellipse_d(0, -36, 29, 27), skin, off=(1.5, 2.5), sw=sw))
    p.append(path(ellipse_d(-17, -26, 6, 3.5), fill=BLUSH, opacity=0.8))
    p.append(path(ellipse_d(17, -26, 6, 3.5), fill=BLUSH, opacity=0.8))
    for ex in (-11, 11):
        p.append(path(ellipse_d(ex, -34, 5.5, 7), fill="#4a2c22"))
        p.append(path(ellipse_d(ex, -32, 4, 4.5), fill=eye))
        p.append(path(circle_d(ex - 1.8, -37, 1.9), fill="#ffffff"))
    p.append(path("M-3,-22 Q0,-19 3,-22", stroke="#b2515f", sw=max(1.2, 1.6 / s * 0.8)))
    # bangs
    p.append(sh.shape("M-33,-36 C-36,-64 -14,-74 0,-74 C16,-74 38,-64 33,-36 C28,-46 22,-52 16,-54 "
                      "C14,-46 8,-44 4,-43 C4,-50 0,-54 -4,-56 C-10,-48 -20,-44 -33,-36z",
                      hair, off=(1.5, 3), sw=sw, hl="M-18,-64 C-10,-70 0,-70 6,-68 C0,-66 -10,-64 -18,-60z"))
    # hair ribbon
    p.append(flat("M20,-66 L30,-74 L32,-60z M20,-66 L12,-76 L10,-62z", "#ff7fa6", sw=sw))
    p.append(flat(circle_d(21, -67, 3.5), "#ff7fa6", sw=sw))
    return '<g transform="translate(%g,%g) scale(%g)">%s</g>' % (cx, cy, s, "".join(p))


def mix_hair(c, t):
    return mix(c, "#a8652a", t)


def finger(x, y, s=1.0, rot=-20):
    """A pointing hand whose fingertip is at (x, y)."""
    d = ("M0,0 C-5,0 -7,4 -7,9 L-7,30 C-12,27 -20,28 -20,35 C-20,40 -10,48 -4,56 C2,64 12,66 20,64 "
         "C30,62 34,54 34,44 L34,28 C34,22 28,20 24,22 C23,17 17,15 13,18 C12,14 6,12 3,15 L7,9 "
         "C7,4 5,0 0,0z")
    return ('<g transform="translate(%g,%g) rotate(%g) scale(%g)">%s%s</g>' %
            (x, y, rot, s, flat(d, "#fff1e6", sw=2.2),
             path("M7,15 L7,9", stroke=dark("#fff1e6"), sw=1.5)))


def tap_rings(x, y, r=10, colour="#ff7fa6"):
    return "".join(path(circle_d(x, y, r + i * 7), stroke=colour, sw=2.2, opacity=0.8 - i * 0.3)
                   for i in range(2))


# ---------------------------------------------------------------- tool bar icons
def icon_button(sh, x, y, r, fill, glyph):
    return sh.circle(x, y, r, fill) + '<g transform="translate(%g,%g) scale(%g)">%s</g>' % (x, y, r / 17, glyph)


def glyph_dress():
    return flat("M-6,-14 L6,-14 L8,-8 L14,12 L-14,12 L-8,-8z", "#ffffff", sw=2)


def glyph_shirt():
    return flat("M-6,-12 L6,-12 L14,-6 L10,0 L7,-2 L7,12 L-7,12 L-7,-2 L-10,0 L-14,-6z", "#ffffff", sw=2)


def glyph_shoe():
    return flat("M-12,-8 L-4,-8 L-2,0 C6,0 12,2 13,8 L13,10 L-12,10z", "#ffffff", sw=2)


def glyph_camera():
    return (flat(rrect_d(-14, -8, 28, 20, 4), "#ffffff", sw=2) + flat(rrect_d(-6, -12, 12, 6, 2), "#ffffff", sw=2) +
            flat(circle_d(0, 2, 6), "#bfe3ff", sw=2))


def glyph_face_camera():
    return (glyph_camera() + path(circle_d(-2, 1, 1.2), fill="#6b4a5e") + path(circle_d(2, 1, 1.2), fill="#6b4a5e"))


def glyph_face():
    return (flat(circle_d(0, 0, 13), SKIN, sw=2) + path(circle_d(-5, -2, 2), fill="#4a2c22") +
            path(circle_d(5, -2, 2), fill="#4a2c22") + path("M-4,5 Q0,9 4,5", stroke="#b2515f", sw=2))


def glyph_palette():
    d = "M0,-13 C10,-13 15,-6 14,0 C13,5 6,3 5,7 C4,11 8,13 2,13 C-8,13 -14,6 -14,0 C-14,-8 -8,-13 0,-13z"
    dots = "".join(path(circle_d(cx, cy, 2.8), fill=c) for cx, cy, c in
                   ((-7, -3, "#ff7fa6"), (-2, -8, "#7fc8ff"), (5, -6, "#8fdc8f"), (-6, 5, "#ffd45e")))
    return flat(d, "#ffffff", sw=2) + dots


def glyph_comment():
    return flat("M-13,-10 L13,-10 Q15,-10 15,-8 L15,5 Q15,7 13,7 L-2,7 L-8,13 L-7,7 L-13,7 Q-15,7 -15,5 "
                "L-15,-8 Q-15,-10 -13,-10z", "#ffffff", sw=2) + path("M-9,-4 H9 M-9,1 H4", stroke="#c9a3b8", sw=2)


def label(x, y, s, size=24, fill=INK):
    return text(x, y, s, size=size, fill=fill, stroke="#ffffff", sw=5)


__all__ = ["close_button", "sparkle", "heart", "mini_girl", "finger", "tap_rings", "icon_button",
           "glyph_dress", "glyph_shirt", "glyph_shoe", "glyph_camera", "glyph_face_camera", "glyph_face",
           "glyph_palette", "glyph_comment", "label", "SKIN", "HAIR", "EYE", "PINK", "CREAM", "INK", "light"]
