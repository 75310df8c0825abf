"""The tool bar's icons, each drawn around (0, 0) in a box of about 56 x 46."""
from kit.shapes import circle_d, dark, ellipse_d, flat, path, rrect_d

HONEY = "#efb65e"
SKIN = "#f6cbb6"
BROWN = "#5a3a30"


def hair(sh):
    """A honey bob with bangs and a pink bow."""
    back = "M-22,8 C-26,-10 -18,-26 0,-26 C18,-26 26,-10 22,8 C22,16 18,20 14,20 L-14,20 C-18,20 -22,16 -22,8z"
    face = "M-13,-2 C-13,-10 13,-10 13,-2 L13,8 C13,16 6,19 0,19 C-6,19 -13,16 -13,8z"
    bangs = "M-18,-2 C-18,-18 18,-18 18,-2 C12,-6 8,-10 4,-12 C2,-7 -4,-4 -10,-6 C-12,-4 -15,-2 -18,-2z"
    bow = ("M10,-22 C14,-30 24,-28 22,-20 C21,-16 14,-17 10,-20z M10,-20 C6,-28 -2,-24 2,-18 C4,-15 8,-17 10,-20z")
    return (sh.shape(back, HONEY) + flat(face, SKIN, sw=2) + sh.shape(bangs, HONEY) +
            path(circle_d(-6, 6, 1.8), fill=BROWN) + path(circle_d(6, 6, 1.8), fill=BROWN) +
            sh.shape(bow, "#ff7fa6", sw=2) + flat(circle_d(10, -20, 3), "#ff7fa6", sw=1.8))


def coat(sh):
    body = ("M-8,-22 L8,-22 L20,-14 L24,18 L16,20 L14,-2 L14,22 L-14,22 L-14,-2 L-16,20 L-24,18 "
            "L-20,-14z")
    collar = "M-8,-22 L0,-10 L8,-22 L12,-18 L2,-4 L0,-8 L-2,-4 L-12,-18z"
    buttons = "".join(path(circle_d(0, y, 2.2), fill="#fff3d6", stroke=dark("#c98f6b"), sw=1.2)
                      for y in (0, 8, 16))
    return (sh.shape(body, "#c98f6b") + flat(collar, "#e0b08f", sw=2) + buttons +
            path("M-14,10 h7 M7,10 h7", stroke=dark("#c98f6b"), sw=2))


def dress(sh):
    d = "M-7,-24 L7,-24 L8,-14 C10,-10 12,-8 10,-4 L24,20 C12,25 -12,25 -24,20 L-10,-4 C-12,-8 -10,-10 -8,-14z"
    return (sh.shape(d, "#ff9fbf") + path("M-10,-4 C-4,-1 4,-1 10,-4", stroke="#ffffff", sw=3) +
            path("M-18,16 C-10,19 10,19 18,16", stroke="#ffffff", sw=2, stroke_dasharray="3 4"))


def shirt(sh):
    d = "M-9,-20 C-4,-16 4,-16 9,-20 L24,-12 L18,-1 L12,-4 L12,20 L-12,20 L-12,-4 L-18,-1 L-24,-12z"
    return (sh.shape(d, "#8fc7ef") + path("M-9,-20 C-4,-12 4,-12 9,-20", stroke="#ffffff", sw=2.5) +
            flat("M0,2 C-4,-2 -8,2 0,8 C8,2 4,-2 0,2z", "#ff8fb1", sw=1.5))


def skirt(sh):
    band = rrect_d(-14, -20, 28, 8, 3)
    d = "M-14,-12 L14,-12 L26,18 C10,23 -10,23 -26,18z"
    pleats = path("M-6,-12 L-11,20 M6,-12 L11,20 M0,-12 L0,21", stroke=dark("#b69ae8", 0.2), sw=1.8)
    return sh.shape(d, "#b69ae8") + pleats + flat(band, "#9b80d6", sw=2)


def sock(sh):
    d = "M-10,-24 L8,-24 L8,6 C8,12 14,12 20,14 C28,17 26,26 16,26 L-2,26 C-10,26 -12,20 -10,12z"
    return (sh.shape(d, "#ffffff", outline="#9a9ab8") + flat(rrect_d(-11, -25, 20, 8, 3), "#ff9fbf", sw=2) +
            path("M-10,-6 h18 M-10,2 h18", stroke="#ff9fbf", sw=3))


def shoe(sh):
    d = ("M-24,4 C-24,-6 -16,-10 -8,-10 L-2,-10 C2,-2 10,0 18,2 C26,4 28,10 26,16 L-24,16 z")
    return (sh.shape(d, "#e86a8a") + flat(rrect_d(-26, 14, 54, 6, 3), "#8a4a5e", sw=2) +
            path("M-8,-10 C-6,-2 2,0 6,-2", stroke="#ffffff", sw=2.5) +
            path(circle_d(-4, -4, 2.4), fill="#ffe08c", stroke="#b0804a", sw=1))


def camera(sh, face=False):
    body = rrect_d(-26, -14, 52, 36, 8)
    top = rrect_d(-10, -22, 20, 10, 3)
    out = (flat(top, "#8a8aa8", sw=2) + sh.rrect(-26, -14, 52, 36, 8, "#a6a8c8") +
           flat(rrect_d(-22, -18, 9, 5, 2), "#ff8fb1", sw=1.5) +
           path(circle_d(0, 4, 13), fill="#ffffff", stroke="#6d6f92", sw=2.5) +
           path(circle_d(0, 4, 9), fill="#7fb9e8", stroke="#4d76a8", sw=1.5))
    if face:  # a tiny smiling face in the lens: the close-up photo
        out += (path(circle_d(0, 4, 7.5), fill=SKIN) + path(circle_d(-2.8, 3, 1.3), fill=BROWN) +
                path(circle_d(2.8, 3, 1.3), fill=BROWN) + path("M-2.4,6.5 Q0,8.5 2.4,6.5", stroke="#b2515f", sw=1.3))
    else:
        out += path(ellipse_d(-3, 0, 3, 2), fill="#ffffff", opacity=0.8)
    return out


def face_camera(sh):
    """The camera with a face in its lens, in a frame of corner marks."""
    marks = "M-28,-18 v-8 h8 M20,-26 h8 v8 M28,18 v8 h-8 M-20,26 h-8 v-8"
    return path(marks, stroke="#ff7fa6", sw=3.5) + '<g transform="scale(0.78) translate(0,-2)">%s</g>' % camera(sh, True)


def wallpaper(sh):
    """A roll of dotted wallpaper, unrolling."""
    sheet = "M-20,-20 L18,-20 L18,22 L-20,22z"
    dots = "".join(path(circle_d(x, y, 2.6), fill="#ff9fbf") for x in (-12, 0, 12) for y in (-10, 2, 14))
    dots += "".join(path(circle_d(x, y, 1.6), fill="#ffffff") for x in (-6, 6) for y in (-4, 8))
    roll = ellipse_d(-18, -20, 8, 6)
    return (sh.shape(sheet, "#fff0a8", outline="#c9a64a") + dots +
            flat("M-26,-22 L14,-22 C20,-22 22,-16 18,-14 L-22,-14z", "#ffe08c", sw=2) +
            flat(roll, "#ffd35d", sw=2) + path(ellipse_d(-18, -20, 3, 2), fill="#c9a64a"))


def face(sh):
    return (sh.circle(0, 0, 22, SKIN, outline="#d99a82") +
            path(ellipse_d(-8, -1, 3, 4), fill=BROWN) + path(ellipse_d(8, -1, 3, 4), fill=BROWN) +
            path(circle_d(-7, -2.5, 1.1), fill="#ffffff") + path(circle_d(9, -2.5, 1.1), fill="#ffffff") +
            path(ellipse_d(-14, 7, 4.5, 2.6), fill="#ff9fb4", opacity=0.8) +
            path(ellipse_d(14, 7, 4.5, 2.6), fill="#ff9fb4", opacity=0.8) +
            path("M-5,9 Q0,14 5,9", stroke="#b2515f", sw=2.2) +
            flat("M-20,-10 C-18,-24 18,-24 20,-10 C12,-14 6,-16 2,-18 C-2,-12 -12,-10 -20,-10z", HONEY, sw=2))


def palette(sh):
    d = ("M2,-22 C18,-22 27,-10 25,0 C23,9 12,5 10,12 C8,19 16,22 4,22 C-14,22 -26,12 -26,0 "
         "C-26,-13 -14,-22 2,-22z")
    dots = "".join(path(circle_d(cx, cy, 4.6), fill=c, stroke=dark(c, 0.2), sw=1.2) for cx, cy, c in
                   ((-14, -4, "#ff7fa6"), (-6, -14, "#7fc8ff"), (7, -14, "#8fdc8f"), (16, -5, "#ffd45e"),
                    (-13, 9, "#b69ae8")))
    return sh.shape(d, "#fbe3c8", outline="#c69a6e") + dots + path(circle_d(2, 10, 4), fill="#fffbf5", stroke="#c69a6e",
                                                                  sw=1.5)


def speech(sh):
    d = ("M-20,-20 L20,-20 C25,-20 27,-18 27,-13 L27,7 C27,12 25,14 20,14 L-2,14 L-14,24 L-12,14 L-20,14 "
         "C-25,14 -27,12 -27,7 L-27,-13 C-27,-18 -25,-20 -20,-20z")
    dots = "".join(path(circle_d(x, -3, 3.4), fill=c) for x, c in ((-12, "#ff8fb1"), (0, "#b69ae8"), (12, "#8fd8c0")))
    return sh.shape(d, "#ffffff", outline="#a8adc7") + dots


def back_arrow(sh):
    d = ("M-4,-22 L-26,-2 L-4,18 L-4,6 C8,6 16,10 22,20 C22,2 12,-10 -4,-10z")
    return sh.shape(d, "#ffffff", outline="#c4718a")
