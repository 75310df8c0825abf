"""The heroine's hair: ten front styles, nine back styles and the hair band.

Front style n is item n-1 of the hair menu; back style 00 also goes with
front style 09. Coordinates are stage pixels (face centre 185,145)."""
import math

from svgkit import smooth, lens, path, circle, ellipse, linear, n, pt
from hairkit import (Hair, dome, fringe, under, ring, HL, LIGHT, BASE, SHADE, DEEP, LINE)

CX = 185  # the face's centre line; x' = 2 * CX - x mirrors


def mirror(points):
    """The same outline on the other side of the face (reversed so the path
    keeps its direction)."""
    out = []
    for p in reversed(points):
        out.append((2 * CX - p[0],) + tuple(p[1:]))
    return out


def mx(p):
    return (2 * CX - p[0], p[1])


def cap(hair_points_right_to_left, rx=90, ry=97, left=(100, 165), right=(270, 165),
        a0=190, a1=350):
    """Crown with a fringe: left temple, over the top, right temple, then the
    fringe from right to left."""
    pts = [left] + dome(rx, ry, a0=a0, a1=a1) + [right] + hair_points_right_to_left
    return smooth(pts)


def crown_strands(h, index, notches, top=(185, 50), t=0.45, width=1.5):
    for x, y in notches[1:-1]:
        p0 = (top[0] + (x - top[0]) * t, top[1] + (y - top[1]) * t)
        h.strand(index, p0, (x, y - 2), bulge=(x - top[0]) * 0.06, width=width)


# ---------------------------------------------------------------- hair band

BAND = "#F47FA8"
BAND_LIGHT = "#FBB3CC"
BAND_LINE = "#B84676"


def band_art(key):
    """The pink headband of style 01 with its bow (drawn on the front hair and
    alone on the band layer)."""
    outer, inner = [], []
    for i in range(11):
        a = math.radians(197 + (343 - 197) * i / 10)
        outer.append((CX + 94 * math.cos(a), 140 + 93 * math.sin(a)))
        inner.append((CX + 84 * math.cos(a), 140 + 81 * math.sin(a)))
    d = smooth(outer + inner[::-1])
    grad = f"{key}_band"
    defs = linear(grad, [(0, BAND_LIGHT), (0.5, BAND), (1, "#E9689A")])
    body = [path(d, fill=f"url(#{grad})", stroke=BAND_LINE, stroke_width=2.4,
                 stroke_linejoin="round")]
    # gloss line and dots along the band
    gloss = []
    for i in range(3, 8):
        a = math.radians(197 + (343 - 197) * i / 10)
        gloss.append((CX + 90.5 * math.cos(a), 140 + 88.5 * math.sin(a)))
    body.append(path(smooth(gloss, closed=False), fill="none", stroke="#FFE1EC",
                     stroke_width=2.2, stroke_linecap="round", opacity=0.9))
    for i in (1, 2, 8, 9):
        a = math.radians(197 + (343 - 197) * (i + 0.0) / 10)
        body.append(circle(CX + 88.5 * math.cos(a), 140 + 86.5 * math.sin(a), 2.2,
                           fill="#FFF2F7"))
    body.append(bow(240, 62, 28, grad))
    return "".join(body), defs


def bow(x, y, rot, grad):
    loops = ("M0,0 C-6,-15 -27,-19 -26,-4 C-27,10 -9,11 0,0 Z"
             "M0,0 C6,-15 27,-19 26,-4 C27,10 9,11 0,0 Z")
    tails = "M-2,2 C-6,10 -9,16 -12,22 L-5,20 L-2,25 C0,17 1,10 2,3 Z"
    folds = ("M-4,-2 C-10,-6 -17,-8 -21,-4" "M4,-2 C10,-6 17,-8 21,-4")
    return (f'<g transform="translate({x},{y}) rotate({rot})">'
            + path(tails, fill="#E9689A", stroke=BAND_LINE, stroke_width=2, stroke_linejoin="round")
            + path(loops, fill=f"url(#{grad})", stroke=BAND_LINE, stroke_width=2.2,
                   stroke_linejoin="round")
            + path(folds, fill="none", stroke=BAND_LINE, stroke_width=1.3, opacity=0.6,
                   stroke_linecap="round")
            + path("M-22,-9 C-19,-13 -13,-13 -10,-11", fill="none", stroke="#FFE1EC",
                   stroke_width=1.8, stroke_linecap="round")
            + ellipse(0, 0, 5.5, 6.5, fill=BAND, stroke=BAND_LINE, stroke_width=2)
            + ellipse(-1.5, -2, 1.8, 2, fill="#FFE1EC")
            + "</g>")


# ------------------------------------------------------------- shared parts

def long_side_lock(top=(103, 98), length=300, inner_x=119, split=True):
    """A long straight lock falling in front of the left shoulder."""
    x0, y0 = top
    pts = [(x0, y0), (93, 135), (90, 180), (92, 228), (98, length - 30)]
    if split:
        pts += [(104, length - 3, "c"), (109, length - 18, "c"), (116, length + 2, "c")]
    else:
        pts += [(110, length, "c")]
    pts += [(inner_x - 1, length - 32), (inner_x - 3, 232), (inner_x, 188), (inner_x + 2, 150),
            (inner_x, 120), (x0 + 8, y0 + 2)]
    return pts


def tie(x, y, r=7, key=""):
    """A round hair tie (it follows the hair's colours)."""
    return (circle(x, y, r, fill=SHADE, stroke=LINE, stroke_width=2.4)
            + path(f"M{n(x - r * 0.6)},{n(y - r * 0.3)} Q{n(x)},{n(y - r * 0.9)} {n(x + r * 0.6)},{n(y - r * 0.3)}",
                   fill="none", stroke=HL, stroke_width=1.6, stroke_linecap="round"))


def lobe(cx, cy, w, h, tilt):
    """One twist of a braid: a rounded lobe with a soft point at the bottom."""
    pts = [(-0.5, -0.2), (-0.3, -0.5), (0.1, -0.52), (0.45, -0.3), (0.42, 0.15), (0.05, 0.5, "c"),
           (-0.38, 0.2)]
    c, s_ = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))
    out = []
    for p in pts:
        x, y = p[0] * w, p[1] * h
        out.append((cx + x * c - y * s_, cy + x * s_ + y * c) + tuple(p[2:]))
    return smooth(out)


def fringe_cap(h, notches, tips, sweep=0.0, bulge=3.0, depth=True, ring_at=(76, 74), **cap_args):
    """The crown and fringe, with darker locks peeking between the front ones."""
    if depth:
        un, ut = under(notches, tips)
        half = [v * 0.4 for v in sweep] if isinstance(sweep, list) else sweep * 0.4
        h.piece(cap(fringe(un, ut, bulge=1.5, sweep=half), **cap_args), dark=True)
    i = h.piece(cap(fringe(notches, tips, bulge=bulge, sweep=sweep), **cap_args))
    crown_strands(h, i, notches)
    if ring_at:
        h.shine(i, ring(rx=ring_at[0], ry=ring_at[1]), opacity=0.85)
    return i


def side_strands(h, index, top, bottom, bulge=-3, widths=(1.5,)):
    for k, w in enumerate(widths):
        dx = 7 * k
        for f, s in ((lambda p: p, 1), (mx, -1)):
            h.strand(index, f((top[0] + dx, top[1] + 8 * k)), f((bottom[0] + dx, bottom[1] - 6 * k)),
                     bulge=bulge * s, width=w)


PINK_TIE = ("#F47FA8", "#B84676", "#FFD3E2")


def bobble(x, y, r=7.5):
    fill, line, gloss = PINK_TIE
    return (circle(x, y, r, fill=fill, stroke=line, stroke_width=2.2)
            + circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill=gloss))


def scrunchie(x, y, r=13):
    fill, line, gloss = PINK_TIE
    pts = []
    for k in range(16):
        a = math.radians(k * 360 / 16)
        rr = r + (2.2 if k % 2 else -0.8)
        pts.append((x + rr * math.cos(a), y + rr * 0.9 * math.sin(a)))
    folds = "".join(path(f"M{pt((x + r * 0.45 * math.cos(math.radians(a)), y + r * 0.4 * math.sin(math.radians(a))))}"
                         f"L{pt((x + r * 0.95 * math.cos(math.radians(a)), y + r * 0.85 * math.sin(math.radians(a))))}",
                         stroke=line, stroke_width=1.3, opacity=0.6, stroke_linecap="round")
                    for a in range(0, 360, 45))
    return (path(smooth(pts), fill=fill, stroke=line, stroke_width=2.2)
            + folds + ellipse(x, y, r * 0.35, r * 0.3, fill="#E9689A", stroke=line, stroke_width=1.5)
            + ellipse(x - r * 0.45, y - r * 0.5, r * 0.22, r * 0.14, fill=gloss))


# ------------------------------------------------------------- front styles

def front_00():
    """Rounded bob, fringe swept to her left, ends curling in at the chin."""
    h = Hair("hF00")
    notches = [(262, 110), (240, 88), (212, 80), (182, 80), (152, 86), (128, 96), (110, 110)]
    tips = [(257, 132), (232, 116), (202, 114), (170, 114), (142, 120), (118, 130)]
    fringe_cap(h, notches, tips, sweep=6, bulge=4.5, rx=93, ry=98)
    left = [(100, 100), (91, 140), (90, 185), (95, 218), (108, 234), (124, 232, "c"), (116, 222),
            (113, 200), (115, 168), (118, 135), (112, 110)]
    j = h.piece(smooth(left), smooth(mirror(left)))
    side_strands(h, j, (99, 130), (104, 222), widths=(1.5, 1.2))
    return h


def front_01():
    """Full straight fringe, long side locks and the pink headband."""
    h = Hair("hF01")
    notches = [(258, 102), (238, 86), (212, 90), (185, 84), (158, 90), (132, 86), (112, 102)]
    tips = [(251, 122), (228, 115), (201, 116), (169, 116), (142, 115), (119, 122)]
    fringe_cap(h, notches, tips, bulge=3, sweep=[2, 2, 1, -1, -2, -2], ring_at=(77, 69),
               right=(268, 168), left=(102, 168))
    left = long_side_lock()
    j = h.piece(smooth(left), smooth(mirror(left)))
    side_strands(h, j, (100, 130), (102, 280), bulge=-2, widths=(1.5, 1.2))
    for f, s in ((lambda p: p, 1), (mx, -1)):
        h.shine(j, lens(f((97, 150)), f((98, 200)), -1 * s, 1.6), opacity=0.7)
    body, defs = band_art("hF01")
    h.over.append(body)
    h.add_def(defs)
    return h


def front_02():
    """Twin tails: centre-parted fringe, short side locks, pink bobbles."""
    h = Hair("hF02")
    notches = [(262, 112), (242, 92), (216, 84), (186, 76), (154, 84), (128, 92), (108, 112)]
    tips = [(256, 130), (232, 116), (203, 110), (167, 110), (138, 116), (114, 130)]
    fringe_cap(h, notches, tips, bulge=4.5, sweep=[4, 4, 3, -3, -4, -4])
    left = [(102, 104), (94, 135), (93, 170), (97, 196), (103, 216, "c"), (109, 196), (113, 165),
            (116, 130), (111, 108)]
    j = h.piece(smooth(left), smooth(mirror(left)))
    side_strands(h, j, (100, 128), (102, 200), bulge=-2)
    h.over.append(bobble(99, 91) + bobble(271, 91))
    return h


def front_03():
    """Ponytail front: fringe swept to her right, thin wisps at the temples."""
    h = Hair("hF03")
    notches = [(264, 108), (240, 84), (210, 78), (178, 80), (148, 90), (124, 102), (108, 116)]
    tips = [(250, 116), (220, 106), (186, 108), (154, 116), (128, 126), (110, 142)]
    fringe_cap(h, notches, tips, sweep=-8, bulge=4.5)
    left = [(103, 108), (96, 140), (95, 172), (100, 200, "c"), (106, 178), (109, 146), (110, 116)]
    right = [(267, 108), (275, 138), (276, 168), (271, 190, "c"), (265, 170), (262, 142), (260, 114)]
    j = h.piece(smooth(left), smooth(right))
    h.strand(j, (101, 126), (101, 190), bulge=-2, width=1.3)
    h.strand(j, (269, 126), (270, 180), bulge=2, width=1.3)
    return h


def front_04():
    """Twin buns: a short rounded fringe and curling wisps at the cheeks."""
    h = Hair("hF04")
    notches = [(262, 108), (238, 96), (212, 94), (185, 92), (158, 94), (132, 96), (108, 108)]
    tips = [(252, 122), (225, 114), (199, 112), (171, 112), (145, 114), (118, 122)]
    fringe_cap(h, notches, tips, bulge=6, sweep=[2, 1, 0, 0, -1, -2], ring_at=(76, 78))
    left = [(103, 104), (95, 130), (94, 158), (99, 180), (108, 192), (118, 190, "c"), (109, 183),
            (105, 170), (108, 150), (112, 126), (111, 108)]
    j = h.piece(smooth(left), smooth(mirror(left)))
    side_strands(h, j, (100, 124), (101, 176), bulge=-2, widths=(1.3,))
    return h


def front_05():
    """Two braids over the shoulders, fringe parted to her left."""
    h = Hair("hF05")
    notches = [(264, 112), (242, 94), (216, 86), (190, 82), (162, 86), (136, 94), (106, 112)]
    tips = [(256, 124), (232, 114), (205, 112), (177, 112), (150, 118), (116, 132)]
    fringe_cap(h, notches, tips, bulge=4.5, sweep=5)
    root = [(101, 100), (92, 140), (93, 178), (100, 206), (118, 206), (121, 170), (120, 130), (112, 104)]
    j = h.piece(smooth(root), smooth(mirror(root)))
    side_strands(h, j, (101, 124), (108, 200), bulge=-2, widths=(1.4,))
    for side in (1, -1):
        f = (lambda p: p) if side == 1 else mx
        for k in range(8):
            t = k / 7
            cx = 109 + 8 * math.sin(t * math.pi) - 2 * t + (3 if k % 2 else -3)
            cy = 204 + k * 19
            c = f((cx, cy))
            w = 25 - 5 * t
            tilt = (32 if k % 2 else -32) * side
            lob = h.piece(lobe(c[0], c[1], w, 30 - 4 * t, tilt))
            a = math.radians(tilt)
            h.strand(lob, (c[0] - 6 * math.cos(a) + 4 * math.sin(a), c[1] - 6 * math.sin(a) - 4 * math.cos(a)),
                     (c[0] + 3 * math.sin(-a), c[1] + 11 * math.cos(a)), bulge=2 * side, width=1.3)
        tuft_top = f((113, 352))
        tx = tuft_top[0]
        tuft = [(tx - 8, 352), (tx - 11, 372), (tx - 5, 386, "c"), (tx, 376), (tx + 5, 388, "c"),
                (tx + 10, 372), (tx + 8, 352)]
        h.piece(smooth(tuft))
        h.over.append(bobble(tx, 352, 7))
    return h


def front_06():
    """Wavy long hair: curtain fringe parted in the middle, wavy side locks."""
    h = Hair("hF06")
    right = [(268, 126), (255, 150), (246, 120), (234, 130), (226, 100), (210, 106), (200, 84), (190, 90)]
    notches = [(268, 126), (246, 118), (226, 98), (200, 82), (186, 72)]
    tips = [(257, 148), (236, 128), (212, 106), (192, 88)]
    half = fringe(notches, tips, bulge=3, sweep=3)
    # the left half mirrors the right; the part sits at (186, 72)
    left = [(2 * CX - p[0],) + tuple(p[1:]) for p in reversed(half)]
    pts = half + left[1:]
    un = [(x, y - 10) for x, y in tips] + [(2 * CX - x, y - 10) for x, y in reversed(tips)]
    ut = [(246, 134), (226, 114), (200, 96), (170, 96), (144, 114), (124, 134)]
    h.piece(cap(fringe(un, ut, bulge=3)), dark=True)
    i = h.piece(cap(pts))
    crown_strands(h, i, notches + [(2 * CX - x, y) for x, y in reversed(notches)])
    h.shine(i, ring(rx=76, ry=76), opacity=0.85)
    wave = [(100, 106), (90, 145), (95, 188), (86, 232), (92, 276), (86, 308), (104, 334, "c"),
            (108, 304), (114, 272), (106, 236), (116, 192), (112, 150), (118, 118)]
    j = h.piece(smooth(wave), smooth(mirror(wave)))
    for f, s in ((lambda p: p, 1), (mx, -1)):
        h.strand(j, f((98, 140)), f((100, 186)), bulge=-3 * s, width=1.4)
        h.strand(j, f((99, 196)), f((96, 270)), bulge=3 * s, width=1.4)
        h.strand(j, f((96, 280)), f((100, 326)), bulge=-2 * s, width=1.2)
        h.shine(j, lens(f((93, 150)), f((94, 180)), -2 * s, 1.6), opacity=0.7)
    return h


def front_07():
    """Princess cut: blunt fringe and cheek locks cut straight."""
    h = Hair("hF07")
    xs = [258, 242, 226, 210, 194, 177, 160, 144, 128, 112]
    notches = [(x, 106 if k in (0, len(xs) - 1) else 111) for k, x in enumerate(xs)]
    tips = [((xs[k] + xs[k + 1]) / 2, 116 + (1 if k % 2 else 0)) for k in range(len(xs) - 1)]
    fringe_cap(h, notches, tips, bulge=1.5, depth=False)
    left = [(100, 100), (93, 140), (92, 185), (93, 218, "c"), (101, 214, "c"), (109, 219, "c"),
            (117, 214, "c"), (124, 218, "c"), (123, 180), (121, 140), (114, 104)]
    j = h.piece(smooth(left), smooth(mirror(left)))
    side_strands(h, j, (101, 126), (101, 210), bulge=0, widths=(1.4, 1.2))
    return h


def front_08():
    """Side ponytail on her left: swept fringe, one cheek lock, scrunchie."""
    h = Hair("hF08")
    notches = [(262, 106), (236, 84), (206, 78), (174, 82), (146, 90), (124, 102), (108, 114)]
    tips = [(246, 112), (216, 104), (184, 108), (154, 116), (130, 124), (111, 140)]
    fringe_cap(h, notches, tips, bulge=4.5, sweep=-7)
    left = [(102, 104), (93, 140), (92, 185), (98, 222), (110, 242, "c"), (113, 222), (116, 185),
            (118, 145), (112, 110)]
    j = h.piece(smooth(left))
    h.strand(j, (100, 130), (104, 230), bulge=-3, width=1.5)
    h.strand(j, (109, 150), (111, 228), bulge=-2, width=1.2)
    h.over.append(scrunchie(271, 112))
    return h


def front_09():
    """Short and tousled, with a springy ahoge on the crown."""
    h = Hair("hF09")
    notches = [(262, 104), (244, 86), (222, 88), (198, 80), (174, 88), (150, 82), (128, 92), (108, 106)]
    tips = [(256, 124), (235, 108), (210, 118), (186, 106), (162, 116), (138, 108), (114, 126)]
    ahoge = [(183, 54), (186, 42), (196, 33), (211, 31), (216, 37, "c"), (204, 38), (197, 44), (195, 54)]
    h.piece(smooth(ahoge))
    fringe_cap(h, notches, tips, bulge=4, sweep=[4, -3, 5, -4, 3, -4, 2])
    left = [(100, 98), (90, 126), (85, 156), (90, 174), (81, 192, "c"), (98, 188), (104, 202, "c"),
            (110, 182), (114, 150), (114, 118), (110, 102)]
    right = [(270, 98), (280, 126), (284, 154), (280, 170), (290, 186, "c"), (272, 184), (266, 198, "c"),
             (260, 178), (257, 148), (257, 118), (260, 102)]
    j = h.piece(smooth(left), smooth(right))
    h.strand(j, (96, 122), (92, 180), bulge=-2, width=1.3)
    h.strand(j, (274, 122), (278, 170), bulge=2, width=1.3)
    return h


# -------------------------------------------------------------- back styles

def nape(h, bottom=236, width=92):
    """Hair behind the head down to the jaw, under the longer parts."""
    pts = [(120, 64), (98, 100), (CX - width, 150), (CX - width + 6, 200), (120, bottom - 6),
           (CX, bottom + 4), (250, bottom - 6), (CX + width - 6, 200), (CX + width, 150),
           (272, 100), (250, 64), (CX, 46)]
    return h.piece(smooth(pts))


def back_00():
    """Short bob behind the head, down to the chin."""
    h = Hair("hB00", "back")
    pts = [(120, 64), (96, 100), (86, 150), (86, 200), (94, 236), (112, 250), (140, 248),
           (185, 252), (230, 248), (258, 250), (276, 236), (284, 200), (284, 150), (274, 100),
           (250, 64), (185, 46)]
    i = h.piece(smooth(pts))
    for f, s in ((lambda p: p, 1), (mx, -1)):
        h.strand(i, f((92, 160)), f((100, 234)), bulge=-3 * s)
    return h


def back_01():
    """Long straight hair down to the hips, ends in soft points."""
    h = Hair("hB01", "back")
    left = [(118, 62), (94, 110), (86, 170), (83, 240), (82, 310), (84, 380), (89, 430),
            (95, 458, "c"), (104, 440, "c"), (114, 462, "c"), (126, 446, "c"), (140, 466, "c")]
    pts = left + [(185, 470)] + mirror(left) + [(185, 48)]
    i = h.piece(smooth(pts))
    for f, s in ((lambda p: p, 1), (mx, -1)):
        h.strand(i, f((91, 200)), f((94, 440)), bulge=-3 * s)
        h.strand(i, f((103, 260)), f((108, 445)), bulge=-2 * s, width=1.3)
        h.shine(i, lens(f((88, 250)), f((90, 330)), -1 * s, 1.8), opacity=0.5)
    return h


def back_02():
    """Twin tails from high on the sides, swinging out and down."""
    h = Hair("hB02", "back")
    nape(h, bottom=222, width=90)
    tail = [(106, 84), (90, 84), (74, 102), (64, 140), (60, 190), (62, 240), (67, 290), (74, 332),
            (82, 372), (87, 404, "c"), (92, 380), (99, 396, "c"), (99, 360), (97, 310), (99, 260),
            (103, 210), (107, 160), (111, 120), (112, 96)]
    i = h.piece(smooth(tail), smooth(mirror(tail)))
    for f, s in ((lambda p: p, 1), (mx, -1)):
        h.strand(i, f((75, 130)), f((77, 330)), bulge=-6 * s)
        h.strand(i, f((87, 120)), f((90, 370)), bulge=-5 * s, width=1.3)
        h.shine(i, lens(f((69, 160)), f((69, 230)), -2 * s, 2), opacity=0.5)
    return h


def back_03():
    """High ponytail swinging out to her right."""
    h = Hair("hB03", "back")
    nape(h, bottom=226, width=90)
    tail = [(170, 52), (140, 38), (108, 40), (84, 58), (68, 92), (60, 140), (62, 196), (70, 250),
            (80, 292), (92, 330, "c"), (97, 304), (108, 318, "c"), (105, 280), (99, 236), (97, 188),
            (101, 140), (112, 100), (132, 74), (164, 64)]
    i = h.piece(smooth(tail))
    h.strand(i, (96, 58), (72, 200), bulge=-10)
    h.strand(i, (110, 60), (86, 260), bulge=-12, width=1.3)
    h.strand(i, (86, 210), (98, 310), bulge=-3, width=1.2)
    h.shine(i, lens((78, 90), (68, 150), -3, 2.2), opacity=0.5)
    return h


def back_04():
    """Two round buns on top and a short back."""
    h = Hair("hB04", "back")
    nape(h, bottom=214, width=88)
    buns = []
    for cx in (112, 258):
        pts = [(cx + 27 * math.cos(math.radians(a)), 62 + 26 * math.sin(math.radians(a)))
               for a in range(0, 360, 45)]
        buns.append(smooth(pts))
    i = h.piece(*buns)
    for cx, s in ((112, 1), (258, -1)):
        h.strand(i, (cx - 18 * s, 52), (cx + 14 * s, 44), bulge=-7 * s, width=1.6)
        h.strand(i, (cx - 20 * s, 66), (cx + 20 * s, 62), bulge=-9 * s, width=1.6)
        h.strand(i, (cx - 14 * s, 80), (cx + 18 * s, 76), bulge=-6 * s, width=1.4)
        h.shine(i, lens((cx - 12, 44), (cx + 4, 40), -3, 2.2), opacity=0.8)
    return h


def back_05():
    """Hair gathered into the braids: a neat back down to the nape."""
    h = Hair("hB05", "back")
    i = nape(h, bottom=220, width=90)
    for f, s in ((lambda p: p, 1), (mx, -1)):
        h.strand(i, f((98, 140)), f((112, 214)), bulge=-4 * s)
    return h


def back_06():
    """Long wavy hair, wide and soft."""
    h = Hair("hB06", "back")
    left = [(116, 62), (92, 100), (80, 148), (86, 190), (74, 232), (80, 272), (69, 314), (77, 354),
            (67, 394), (78, 432), (90, 462, "c"), (102, 444), (114, 470, "c"), (128, 452), (142, 472, "c")]
    pts = left + [(185, 474)] + mirror(left) + [(185, 48)]
    i = h.piece(smooth(pts))
    for f, s in ((lambda p: p, 1), (mx, -1)):
        h.strand(i, f((86, 160)), f((82, 260)), bulge=5 * s)
        h.strand(i, f((82, 280)), f((80, 380)), bulge=-5 * s)
        h.strand(i, f((98, 300)), f((96, 440)), bulge=4 * s, width=1.3)
        h.shine(i, lens(f((82, 200)), f((78, 250)), 3 * s, 1.8), opacity=0.5)
    return h


def back_07():
    """Long straight princess hair with a blunt cut at the hips."""
    h = Hair("hB07", "back")
    left = [(118, 62), (95, 108), (87, 170), (85, 250), (84, 340), (84, 420), (85, 452, "c"),
            (110, 454, "c"), (140, 452, "c")]
    pts = left + [(185, 454)] + mirror(left) + [(185, 48)]
    i = h.piece(smooth(pts))
    for f, s in ((lambda p: p, 1), (mx, -1)):
        h.strand(i, f((92, 200)), f((94, 448)), bulge=-1 * s)
        h.strand(i, f((104, 260)), f((106, 448)), bulge=-1 * s, width=1.3)
        h.shine(i, lens(f((89, 240)), f((89, 320)), 0, 1.8), opacity=0.5)
    return h


def back_08():
    """Side ponytail hanging from her left temple, with a curl at the end."""
    h = Hair("hB08", "back")
    nape(h, bottom=224, width=90)
    tail = [(262, 98), (284, 98), (302, 118), (312, 152), (314, 200), (308, 250), (302, 296),
            (308, 338), (300, 370, "c"), (293, 350), (282, 378, "c"), (284, 334), (287, 292),
            (292, 244), (292, 194), (286, 152), (272, 124)]
    i = h.piece(smooth(tail))
    h.strand(i, (292, 120), (302, 240), bulge=5)
    h.strand(i, (300, 250), (296, 350), bulge=-4, width=1.3)
    h.shine(i, lens((300, 140), (306, 200), 2, 2), opacity=0.5)
    return h


FRONTS = [front_00, front_01, front_02, front_03, front_04, front_05, front_06, front_07,
          front_08, front_09]
BACKS = [back_00, back_01, back_02, back_03, back_04, back_05, back_06, back_07, back_08]
