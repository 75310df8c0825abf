"""The heroine's sixteen eye shapes, each drawn in three iris colours.

Eyes are drawn for the eye on screen left, around (0, 0), outer corner at
negative x; the other eye is its mirror image. Each shape is a function
(palette, ids) -> (left svg, right svg or None for the mirror, defs)."""
import math

from kit.curves import path, circle, ellipse, linear, radial, n, smooth

LEFT, RIGHT = (150, 158), (220, 158)

PALETTES = {
    # rim, mid, light, pupil
    "eyes": ("#8A4510", "#D7862A", "#FFD36A", "#5A2606"),   # amber
    "eyesB": ("#1B110E", "#4A332C", "#8A6A5E", "#0C0706"),  # dark brown-black
    "eyesW": ("#5D7396", "#A3B8D6", "#E6EEF9", "#4A5C7E"),  # pale silver-blue
}
LASH = "#3A221C"
WHITE_SHADE = "#E4E0EE"
ROSE = "#FF6F9F"

# the eye white of the open eye, and its upper lash line
WHITE = "M-21,-6 C-20,-19 -9,-25 2,-25 C14,-25 22,-17 22,-5 C22,10 15,24 1,25 C-13,25 -21,11 -21,-6 Z"
LID = ("M-26,0 C-27,-15 -13,-28 2,-28 C15,-28 24,-20 25,-8 C23,-11 19,-18 12,-21 "
       "C4,-24 -6,-24 -13,-19 C-18,-15 -21,-8 -22,-1 Z")
FLICKS = "M-20,-12 C-25,-14 -29,-17 -32,-20 C-29,-12 -26,-8 -23,-5 Z M-22,-5 C-27,-5 -30,-4 -33,-2 C-29,1 -25,2 -22,1 Z"
LOWER = "M-12,24 Q1,29 12,23"


class Ctx:
    """Palette and unique ids for one eye group."""

    def __init__(self, layer, gid):
        self.rim, self.mid, self.light, self.pupil = PALETTES[layer]
        self.gid = gid
        self.defs = []
        self.count = 0
        grad = f"{gid}_ir"
        self.defs.append(linear(grad, [(0, self.rim), (0.45, self.mid), (1, self.light)]))
        self.iris_fill = f"url(#{grad})"

    def clip(self, d):
        self.count += 1
        cid = f"{self.gid}_k{self.count}"
        self.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        return cid


def iris(c, cx=1.0, cy=2.0, rx=15.0, ry=20.0, pupil=True):
    out = [ellipse(cx, cy, rx, ry, fill=c.iris_fill, stroke=c.rim, stroke_width=1.6)]
    out.append(ellipse(cx, cy + ry * 0.55, rx * 0.68, ry * 0.3, fill=c.light, opacity=0.75))
    if pupil:
        out.append(ellipse(cx, cy - ry * 0.1, rx * 0.45, ry * 0.48, fill=c.pupil))
    return "".join(out)


def sparkle(cx=1.0, cy=2.0, rx=15.0, ry=20.0, big=1.0):
    return (ellipse(cx - rx * 0.42, cy - ry * 0.45, 5.5 * big, 7 * big, fill="white")
            + circle(cx + rx * 0.48, cy + ry * 0.42, 2.8 * big, fill="white")
            + circle(cx - rx * 0.25, cy + ry * 0.62, 1.5, fill="white", opacity=0.9))


def lid_shadow(top=-26, dip=-13):
    return path(f"M-24,{top} H26 V{dip + 1} C10,{dip - 4} -8,{dip - 4} -24,{dip + 2} Z",
                fill="#2A1E3A", opacity=0.22)


def open_eye(c, white=WHITE, lid=LID, flicks=FLICKS, lower=LOWER, inner="", shadow=None):
    """An open eye: the white, clipped contents (iris...), the lash line."""
    cid = c.clip(white)
    out = [path(white, fill="white"),
           f'<g clip-path="url(#{cid})">',
           path("M-24,-26 H26 V-6 C10,-12 -8,-12 -24,-6 Z", fill=WHITE_SHADE),
           inner,
           shadow if shadow is not None else lid_shadow(),
           "</g>",
           path(white, fill="none", stroke=LASH, stroke_width=1.2, opacity=0.5),
           path(lid, fill=LASH)]
    if flicks:
        out.append(path(flicks, fill=LASH))
    if lower:
        out.append(path(lower, fill="none", stroke=LASH, stroke_width=1.6,
                        stroke_linecap="round", opacity=0.75))
    return "".join(out)


def closed_arc(d, flick=True, width=4.2):
    out = [path(d, fill="none", stroke=LASH, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round")]
    return "".join(out)


# ------------------------------------------------------------------ shapes

def es00(c):
    """Round gentle eyes with one soft shine."""
    white = "M-19,-4 C-19,-17 -9,-23 1,-23 C12,-23 20,-16 20,-4 C20,10 13,22 1,22 C-11,22 -19,10 -19,-4 Z"
    lid = ("M-22,-3 C-22,-17 -10,-25 1,-25 C12,-25 22,-18 23,-6 C20,-14 12,-21 1,-21 "
           "C-9,-21 -17,-15 -19,-3 Z")
    inner = (iris(c, 1, 1, 14, 17) + ellipse(-5, -6, 4.5, 5.5, fill="white")
             + circle(7, 9, 2.2, fill="white"))
    flick = "M-19,-10 C-23,-12 -26,-14 -28,-17 C-26,-10 -23,-7 -21,-5 Z"
    return open_eye(c, white, lid, flick, "M-8,22 Q1,25 8,21", inner), None


def es01(c):
    """Big sparkly eyes with long lashes."""
    inner = iris(c) + sparkle()
    return open_eye(c, inner=inner), None


def es02(c):
    """Smiling closed eyes ^^."""
    return closed_arc("M-20,7 C-14,-12 14,-12 21,7") + path(
        "M-18,0 C-23,-1 -27,-2 -30,-5 C-28,2 -24,4 -20,5 Z", fill=LASH), None


def es03(c):
    """Wink: the left eye open, the right one closed."""
    left, _ = es01(c)
    right = closed_arc("M-20,4 C-12,-10 12,-10 21,4") + path(
        "M-18,-1 C-23,-2 -27,-3 -30,-6 C-28,1 -24,3 -20,4 Z", fill=LASH)
    return left, right


def es04(c):
    """Surprised: round whites, small irises."""
    white = "M-19,0 C-19,-13 -10,-22 1,-22 C12,-22 20,-13 20,0 C20,13 12,22 1,22 C-10,22 -19,13 -19,0 Z"
    lid = ("M-21,-6 C-19,-19 -8,-26 1,-26 C11,-26 21,-19 22,-7 C19,-16 11,-22 1,-22 "
           "C-8,-22 -16,-17 -19,-6 Z")
    inner = (ellipse(1, 1, 8.5, 10, fill=c.iris_fill, stroke=c.rim, stroke_width=1.4)
             + circle(1, 1, 3.6, fill=c.pupil) + circle(-2, -3, 2.4, fill="white"))
    return open_eye(c, white, lid, "", "M-8,22 Q1,25 8,21", inner,
                    shadow=lid_shadow(-26, -16)), None


def es05(c):
    """Sleepy half-closed eyes."""
    white = "M-21,1 C-12,-3 12,-3 22,-1 C22,12 15,24 1,25 C-13,25 -21,14 -21,1 Z"
    lid = "M-25,5 C-15,-5 12,-6 25,-2 L25,2 C12,-1 -14,0 -22,7 Z"
    flick = "M-21,3 C-25,4 -28,6 -31,9 C-26,9 -23,8 -20,6 Z"
    inner = iris(c, 1, 6, 15, 18) + circle(-5, 5, 3, fill="white") + circle(7, 14, 2, fill="white")
    return open_eye(c, white, lid, flick, LOWER, inner, shadow=lid_shadow(-6, 6)), None


def es06(c):
    """Teary: brimming eyes with extra shine and a tear."""
    inner = (iris(c) + sparkle(big=1.1) + circle(6, -8, 2.2, fill="white")
             + path("M-22,11 Q-12,17 -2,12 Q9,7 23,12 L23,26 L-22,26 Z", fill="#C6ECFF", opacity=0.55)
             + path("M-20,13 Q-12,17 -2,13", fill="none", stroke="white", stroke_width=1.8,
                    stroke_linecap="round", opacity=0.9))
    tear = (path("M-20,22 C-24,28 -26,32 -23,35 C-20,38 -16,35 -17,31 C-17,28 -19,25 -20,22 Z",
                 fill="#BDE8FF", stroke="#6FB8E0", stroke_width=1.2)
            + circle(-21.5, 31, 1.2, fill="white"))
    return open_eye(c, inner=inner) + tear, None


def star_d(cx, cy, r, inner=0.45, points=5):
    pts = []
    for k in range(points * 2):
        rr = r if k % 2 == 0 else r * inner
        a = math.radians(-90 + k * 180 / points)
        pts.append(f"{n(cx + rr * math.cos(a))},{n(cy + rr * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def heart_d(cx, cy, s):
    return (f"M{n(cx)},{n(cy + 0.9 * s)} C{n(cx - 1.4 * s)},{n(cy - 0.1 * s)} {n(cx - 0.9 * s)},{n(cy - 1.1 * s)} "
            f"{n(cx)},{n(cy - 0.45 * s)} C{n(cx + 0.9 * s)},{n(cy - 1.1 * s)} {n(cx + 1.4 * s)},{n(cy - 0.1 * s)} "
            f"{n(cx)},{n(cy + 0.9 * s)} Z")


def es07(c):
    """Star eyes: a shining star in each iris."""
    inner = (iris(c, pupil=False) + path(star_d(1, 0, 10), fill="white", stroke=c.rim, stroke_width=0.8)
             + circle(-8, -11, 2.5, fill="white") + circle(9, 12, 2, fill="white"))
    return open_eye(c, inner=inner), None


def es08(c):
    """Heart eyes: pink hearts for pupils."""
    inner = (iris(c, pupil=False) + path(heart_d(1, 1, 9), fill=ROSE, stroke="#C23A6E", stroke_width=1)
             + path(heart_d(-2, -3, 3), fill="white", opacity=0.9) + circle(8, 12, 2, fill="white"))
    return open_eye(c, inner=inner), None


def es09(c):
    """Angry: lids slanting down to the nose."""
    white = "M-21,-14 C-10,-16 8,-10 22,-3 C22,11 15,24 1,25 C-13,25 -21,11 -21,-14 Z"
    lid = "M-26,-12 C-14,-20 8,-16 25,-4 L24,0 C10,-8 -10,-13 -22,-9 Z"
    flick = "M-22,-12 C-26,-15 -29,-17 -32,-21 C-28,-13 -25,-10 -22,-8 Z"
    inner = iris(c, 2, 4, 14, 18) + circle(-3, -1, 3.6, fill="white") + circle(8, 12, 2, fill="white")
    shade = path("M-24,-26 H26 V-2 C10,-10 -10,-14 -24,-10 Z", fill="#2A1E3A", opacity=0.22)
    return open_eye(c, white, lid, flick, LOWER, inner, shadow=shade), None


def es10(c):
    """Troubled: lids drooping to the outer corners, a wet shine."""
    white = "M-21,-2 C-14,-10 6,-18 22,-16 C23,0 15,24 1,25 C-13,25 -21,12 -21,-2 Z"
    lid = "M-25,2 C-18,-10 4,-21 24,-19 L25,-15 C6,-16 -12,-9 -21,1 Z"
    flick = "M-21,-1 C-25,0 -28,2 -31,5 C-26,5 -23,4 -20,2 Z"
    inner = (iris(c, 1, 4, 15, 19) + sparkle(1, 4, 15, 19) + circle(-7, 12, 2.5, fill="white")
             + path("M-22,13 Q-10,18 0,15 Q10,12 23,15 L23,26 L-22,26 Z", fill="#C6ECFF", opacity=0.45))
    shade = path("M-24,-26 H26 V-14 C8,-14 -10,-8 -24,0 Z", fill="#2A1E3A", opacity=0.22)
    return open_eye(c, white, lid, flick, LOWER, inner, shadow=shade), None


def es11(c):
    """A sly sideways glance to the right, lids half lowered."""
    white = "M-21,-9 C-10,-12 12,-12 22,-9 C22,10 15,24 1,25 C-13,25 -21,11 -21,-9 Z"
    lid = "M-26,-6 C-14,-15 12,-15 25,-10 L25,-6 C12,-10 -12,-10 -22,-3 Z"
    flick = "M-22,-6 C-26,-8 -29,-10 -32,-13 C-28,-6 -25,-3 -22,-2 Z"

    def eye(dx):
        inner = (iris(c, 1 + dx, 4, 14, 18) + ellipse(-4 + dx, -2, 4, 5, fill="white")
                 + circle(8 + dx, 12, 2, fill="white"))
        return open_eye(c, white, lid, flick, LOWER, inner, shadow=lid_shadow(-26, -8))
    return eye(7), eye(-7)


def es12(c):
    """Content closed eyes, curving down, with lashes."""
    arc = closed_arc("M-20,-3 C-12,12 12,12 21,-3")
    lashes = (path("M-17,3 C-21,5 -25,8 -27,12", fill="none", stroke=LASH, stroke_width=2.2,
                   stroke_linecap="round")
              + path("M-9,8 C-11,11 -13,14 -14,17", fill="none", stroke=LASH, stroke_width=2,
                     stroke_linecap="round"))
    return arc + lashes, None


def es13(c):
    """Squeezed shut > <."""
    return closed_arc("M-15,-11 L13,0 L-15,11", width=4.6), None


def es14(c):
    """Dizzy spirals."""
    white = "M-20,0 C-20,-13 -10,-22 1,-22 C12,-22 21,-13 21,0 C21,13 12,22 1,22 C-10,22 -20,13 -20,0 Z"
    lid = ("M-22,-5 C-20,-18 -9,-25 1,-25 C11,-25 22,-18 23,-6 C20,-15 11,-21 1,-21 "
           "C-9,-21 -17,-15 -20,-5 Z")
    pts = []
    for k in range(60):
        t = k / 59
        a = t * math.pi * 2 * 3
        r = 1 + 16 * t
        pts.append((1 + r * math.cos(a), 1 + r * math.sin(a) * 1.05))
    spiral = path(smooth(pts, closed=False), fill="none", stroke=c.mid, stroke_width=2.6,
                  stroke_linecap="round")
    return open_eye(c, white, lid, "", "M-8,22 Q1,25 8,21", spiral,
                    shadow=lid_shadow(-26, -17)), None


def es15(c):
    """Cool cat eyes: almond shape, lifted outer corners, slit pupils."""
    white = "M-23,-10 C-14,-19 10,-21 22,-8 C19,10 7,19 -5,18 C-15,16 -21,4 -23,-10 Z"
    lid = "M-30,-16 C-18,-24 10,-26 25,-9 L22,-6 C10,-17 -12,-17 -23,-8 Z"
    flick = "M-23,-12 C-27,-16 -30,-20 -34,-22 C-30,-14 -27,-10 -24,-8 Z"
    inner = (ellipse(1, 0, 13, 17, fill=c.iris_fill, stroke=c.rim, stroke_width=1.6)
             + ellipse(1, 9, 9, 5, fill=c.light, opacity=0.7)
             + path("M1,-13 C4,-6 4,6 1,13 C-2,6 -2,-6 1,-13 Z", fill=c.pupil)
             + ellipse(-5, -6, 3.5, 4.5, fill="white") + circle(7, 8, 1.8, fill="white"))
    lower = "M-10,18 Q2,20 14,10"
    return open_eye(c, white, lid, flick, lower, inner, shadow=lid_shadow(-26, -10)), None


SHAPES = [es00, es01, es02, es03, es04, es05, es06, es07, es08, es09, es10, es11, es12, es13,
          es14, es15]


def eye_group(layer, index):
    """The svg body and defs of one item on one eye layer."""
    gid = f"{layer}_es{index:02d}"
    c = Ctx(layer, gid)
    left, right = SHAPES[index](c)
    lx, ly = LEFT
    rx, ry = RIGHT
    body = f'<g transform="translate({lx},{ly})">{left}</g>'
    body += f'<g transform="translate({rx},{ry}) scale(-1,1)">{right or left}</g>'
    return gid, body, "".join(c.defs)
