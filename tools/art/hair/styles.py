"""The heroine's hair: ten front styles, nine back styles and the hair band.

Front style n is item n-1 of the hair menu; back style 00 also goes with
front style 09. Coordinates are stage pixels (face centre 185,145)."""
import math

from kit.curves import smooth, lens, path, circle, ellipse, linear, n, pt
from hair.hairkit import (Hair, dome, lock, strands, ring, HL, LIGHT, BASE, SHADE, DEEP, LINE)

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
    """The pink headband of style 01 with its bow, drawn on the band layer alone."""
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
    body.append(bow(248, 76, 32, grad))
    return "".join(body), defs


def bow(x, y, rot, grad):
    loops = ("M0,0 C-6,-15 -27,-19 -26,-4 C-27,10 -9,11 0,0 Z"
             "M0,0 C6,-15 27,-19 26,-4 C27,10 9,11 0,0 Z")
    tails = "M-2,2 C-6,10 -9,16 -12,22 L-5,20 L-2,25 C0,17 1,10 2,3 Z"
    folds = ("M-4,-2 C-10,-6 -17,-8 -21,-4" "M4,-2 C10,-6 17,-8 21,-4")
    return (f'<g transform="translate({x},{y}) rotate({rot}) scale(0.86)">'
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

def hairline(x, top=82.0, drop=32.0):
    """Height of the hairline over the forehead at x (where the fringe locks hang from)."""
    return top + ((x - CX) / 82.0) ** 2 * drop


def crown(left=(98, 160), right=(272, 160), rx=89, ry=94, cy=144, hl_top=82.0):
    """The hair over the skull, temple to temple, its lower edge along the hairline (under
    the fringe)."""
    pts = [left] + dome(rx, ry, cy=cy, a0=186, a1=354, steps=9) + [right]
    pts += [(x, hairline(x, hl_top) + 6) for x in (262, 235, 210, 185, 160, 135, 108)]
    return smooth(pts)


def parting_clips(top_x, bottom_x, gap=3.0, bottom_y=112, closed_to=76):
    """Two clip paths, left and right of a parting line. Over the crown (down to `closed_to`)
    the two halves overlap a little, so nothing behind the front hair shows there; towards the
    hairline a thin gap opens between them, which shows the back hair, so the parting reads in
    every hair colour."""
    g, o = gap / 2, 1.5
    x_closed = top_x + (bottom_x - top_x) * closed_to / bottom_y
    left = (f"M0,0 L{n(top_x + o)},0 L{n(x_closed + o)},{n(closed_to)} L{n(bottom_x - g)},{n(bottom_y)} "
            f"L{n(bottom_x - g)},960 L0,960 Z")
    right = (f"M640,0 L{n(top_x - o)},0 L{n(x_closed - o)},{n(closed_to)} L{n(bottom_x + g)},{n(bottom_y)} "
             f"L{n(bottom_x + g)},960 L640,960 Z")
    return left, right


def fringe_locks(h, spans, bends=0.0, round_tip=False, hl_top=82.0, shine=True):
    """The fringe: one lock per (root left x, root right x, tip) entry, each its own piece so
    that every lock shows its outline over the one before."""
    for k, (x0, x1, tip) in enumerate(spans):
        b = bends[k] if isinstance(bends, (list, tuple)) else bends
        i = h.piece(lock((x0, hairline(x0, hl_top)), (x1, hairline(x1, hl_top)), tip, b, round_tip))
        mid = ((x0 + x1) / 2, hairline((x0 + x1) / 2, hl_top) + 4)
        h.strand(i, mid, (tip[0] * 0.7 + mid[0] * 0.3, tip[1] * 0.7 + mid[1] * 0.3 - 2), bulge=b * 0.3, width=1.2)


def crown_piece(h, part=None, ring_at=(76, 72), **crown_args):
    """The crown, split by the parting (top x, bottom x) when the style has one."""
    d = crown(**crown_args)
    clips = parting_clips(*part) if part else (None,)
    first = None
    for clip in clips:
        i = h.piece(d, clip=clip)
        first = i if first is None else first
        if ring_at:
            h.shine(i, ring(rx=ring_at[0], ry=ring_at[1]), opacity=0.85)
        for x in (120, 150, 220, 250):
            h.strand(i, (CX + (x - CX) * 0.35, 62), (x, hairline(x) + 2), bulge=(x - CX) * 0.05, width=1.3)
    return first


def side_lock(h, pts, mirror_too=True, strands_at=()):
    outlines = [smooth(pts)] + ([smooth(mirror(pts))] if mirror_too else [])
    j = h.piece(*outlines)
    for top, bottom, bulge in strands_at:
        h.strand(j, top, bottom, bulge=bulge, width=1.3)
        if mirror_too:
            h.strand(j, mx(top), mx(bottom), bulge=-bulge, width=1.3)
    return j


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
    """Rounded bob: a full fringe cut in one soft arc, longer at the temples, split by three
    short slits; the ends of the side hair curl in at the chin."""
    h = Hair("hF00")
    crown_piece(h, ring_at=(76, 72))
    arc = lambda x: 124 + ((x - CX) / 80.0) ** 2 * 24
    edge = []
    for x in (264, 244, 226, 204, 185, 166, 144, 126, 106):
        if x in (226, 185, 144):  # a slit: a narrow notch cut up into the fringe
            edge += [(x + 5, arc(x + 5) + 2, "c"), (x, arc(x) - 15, "c"), (x - 5, arc(x - 5) + 2, "c")]
        else:
            edge.append((x, arc(x) + 2))
    bowl = [(101, 158), (97, 104, "c")] + dome(89, 94, cy=144, a0=190, a1=350, steps=9) + \
           [(273, 104, "c"), (269, 158)] + edge
    i = h.piece(smooth(bowl))
    for x in (132, 160, 210, 238):
        h.strand(i, (x + (x - CX) * 0.1, 90), (x + (x - CX) * 0.12, arc(x) - 8), bulge=(x - CX) * 0.03, width=1.2)
    h.shine(i, ring(rx=76, ry=72), opacity=0.85)
    cheek = [(100, 104), (91, 140), (89, 185), (94, 218), (106, 236), (124, 233, "c"), (116, 224),
             (113, 200), (115, 168), (118, 135), (114, 108)]
    side_lock(h, cheek, strands_at=[((99, 130), (104, 222), -3)])
    return h


def front_01():
    """A see-through fringe of thin straight locks and long side locks. Its pink
    headband is the band layer's alone, which shows only on black or white hair."""
    h = Hair("hF01")
    crown_piece(h, ring_at=(77, 69), left=(101, 168), right=(269, 168))
    # a see-through fringe: thin locks with the forehead showing between them
    xs = [108, 127, 146, 165, 185, 205, 224, 243, 262]
    spans = [(x - 7, x + 7, (x + (x - CX) * 0.06, 124 + (4 if k % 2 else 0) + (10 if k in (0, 8) else 0)))
             for k, x in enumerate(xs)]
    fringe_locks(h, spans, bends=[-3, -2, -1, -1, 0, 1, 1, 2, 3])
    j = side_lock(h, long_side_lock(), strands_at=[((100, 130), (102, 280), -2)])
    for f, s in ((lambda p: p, 1), (mx, -1)):
        h.shine(j, lens(f((97, 150)), f((98, 200)), -1 * s, 1.6), opacity=0.7)
    return h


def front_02():
    """Twin tails: a zigzag fringe of broad pointed locks, all of one length and cut in deep
    V notches, a fork in the middle; short cheek locks, pink bobbles."""
    h = Hair("hF02")
    crown_piece(h, ring_at=(76, 72))
    spans = [(100, 130, (108, 150)), (122, 154, (136, 138)), (146, 180, (162, 136)),
             (174, 190, (179, 128)), (180, 196, (191, 128)),
             (190, 224, (208, 136)), (216, 248, (234, 138)), (240, 270, (262, 150))]
    fringe_locks(h, spans, bends=[-2, -1, 0, -1, 1, 0, 1, 2])
    cheek = [(102, 104), (94, 135), (93, 170), (97, 196), (103, 214, "c"), (109, 196), (113, 165),
             (116, 130), (111, 108)]
    side_lock(h, cheek, strands_at=[((100, 128), (102, 200), -2)])
    h.over.append(bobble(101, 93) + bobble(269, 93))
    return h


def front_03():
    """Ponytail front: a side parting on her left and one long lock swept down over her
    right eye, small filled wisps at the temples."""
    h = Hair("hF03")
    crown_piece(h, part=(222, 228))
    # one long swoop from the parting down over her right eye, shorter locks beside it
    fringe_locks(h, [(232, 266, (262, 150)), (212, 240, (236, 122)), (188, 222, (206, 116)),
                     (104, 140, (102, 160))], bends=[2, -3, -5, -4])
    swoop = h.piece(lock((134, hairline(134)), (214, hairline(214)), (124, 166), -14))
    h.strand(swoop, (200, 96), (134, 156), bulge=-6, width=1.4)
    h.strand(swoop, (176, 94), (128, 150), bulge=-5, width=1.2)
    h.shine(swoop, lens((186, 100), (160, 118), -2, 2.2), opacity=0.7)
    wisp = [(104, 112), (97, 140), (97, 172), (102, 200, "c"), (109, 176), (112, 146), (113, 118)]
    side_lock(h, wisp, strands_at=[((102, 128), (103, 186), -2)])
    return h


def front_04():
    """Twin buns: a short fringe high on the forehead, curling under in round tips, and
    curling cheek wisps."""
    h = Hair("hF04")
    crown_piece(h, ring_at=(76, 78))
    xs = [106, 132, 158, 185, 212, 238, 264]
    fringe_locks(h, [(xs[k] - 3, xs[k + 1] + 3, ((xs[k] + xs[k + 1]) / 2, 104 + (6 if k in (0, 5) else 0)))
                     for k in range(6)], bends=[-2, -1, 0, 0, 1, 2], round_tip=0.3, hl_top=84)
    curl = [(103, 104), (95, 130), (94, 158), (99, 180), (108, 192), (120, 188, "c"), (110, 182),
            (105, 170), (108, 150), (112, 126), (111, 108)]
    side_lock(h, curl, strands_at=[((100, 124), (101, 176), -2)])
    return h


def front_05():
    """Two braids: curtain bangs parted in the middle and pulled back to the sides, so the
    forehead shows in the middle; the braids fall over the shoulders."""
    h = Hair("hF05")
    crown_piece(h, part=(185, 185), hl_top=80)
    fringe_locks(h, [(102, 136, (106, 150)), (128, 170, (140, 126)), (164, 184, (154, 110)),
                     (186, 206, (216, 110)), (200, 242, (230, 126)), (234, 268, (264, 150))],
                 bends=[-4, -8, -6, 6, 8, 4], hl_top=80)
    root = [(101, 100), (92, 140), (93, 178), (100, 206), (118, 206), (121, 170), (120, 130), (112, 104)]
    side_lock(h, root, strands_at=[((101, 124), (108, 200), -2)])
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


def curl_tip(h, tip, r, side):
    """A small curl at a lock's tip, turning out to `side` (+1 her left, -1 her right)."""
    x, y = tip
    pts = [(x - 0.2 * r * side, y - 1.4 * r), (x + 0.9 * r * side, y - 1.1 * r), (x + 1.3 * r * side, y - 0.1 * r),
           (x + 0.8 * r * side, y + 0.8 * r), (x - 0.3 * r * side, y + 0.9 * r), (x - 0.9 * r * side, y + 0.2 * r, "c"),
           (x - 0.1 * r * side, y + 0.3 * r), (x + 0.4 * r * side, y - 0.2 * r), (x - 0.1 * r * side, y - 0.7 * r)]
    return h.piece(smooth(pts))


def front_06():
    """Wavy long hair: no parting, a fringe of soft S-waved locks, each ending in a little
    curl that turns outwards, and wavy side locks."""
    h = Hair("hF06")
    crown_piece(h, ring_at=(76, 72))
    spans = [(102, 134, (106, 146)), (128, 162, (140, 128)), (156, 186, (168, 122)),
             (184, 214, (202, 122)), (208, 242, (230, 128)), (236, 268, (264, 146))]
    fringe_locks(h, spans, bends=[5, -6, 5, -5, 6, -5], round_tip=0.3)
    for x0, x1, tip in spans:
        side = 1 if tip[0] < CX else -1
        curl_tip(h, (tip[0] - 2 * side, tip[1] - 3), 5.5, side)
    wave = [(100, 106), (91, 145), (95, 188), (88, 232), (92, 276), (86, 308), (104, 334, "c"),
            (108, 304), (114, 272), (106, 236), (116, 192), (112, 150), (118, 118)]
    j = side_lock(h, wave, strands_at=[((98, 140), (100, 186), -3), ((99, 196), (96, 270), 3),
                                      ((96, 280), (100, 326), -2)])
    for f, s in ((lambda p: p, 1), (mx, -1)):
        h.shine(j, lens(f((93, 150)), f((94, 180)), -2 * s, 1.6), opacity=0.7)
    return h


def front_07():
    """Princess cut: a blunt fringe cut straight across and cheek locks cut straight."""
    h = Hair("hF07")
    crown_piece(h, ring_at=(76, 70))
    # cheek locks cut straight, three strands a side from under the fringe, each with its own
    # outline and length, so that they read as locks in every hair colour
    for x, root, bottom in ((93, 116, 222), (102.5, 112, 216), (112, 112, 210)):
        for f in ((lambda p: p), mx):
            a, b = sorted((f((x, root)), f((x + 12, root))))
            j = h.piece(lock(a, b, f((x + 6, bottom)), 0, depth=6, blunt=True))
            h.strand(j, f((x + 6, 124)), f((x + 6, bottom - 10)), bulge=0, width=1.1)
    blunt = [(103, 150), (98, 104, "c")] + dome(89, 94, cy=144, a0=190, a1=350, steps=9) + \
            [(272, 104, "c"), (267, 150), (262, 118, "c"), (108, 118, "c")]
    i = h.piece(smooth(blunt))
    for x in (128, 150, 172, 198, 220, 244):
        h.strand(i, (x, 92), (x + (x - CX) * 0.04, 116), bulge=0, width=1.2)
    return h


def front_08():
    """Side ponytail: a deep parting on her left and the whole fringe swept across in one
    direction, every lock leaning to her right, the longest over her right brow; one cheek
    lock."""
    h = Hair("hF08")
    crown_piece(h, part=(236, 240))
    fringe_locks(h, [(244, 272, (268, 142)), (214, 246, (208, 114)), (186, 222, (170, 118)),
                     (158, 196, (138, 126)), (130, 170, (110, 138)), (104, 146, (94, 164))],
                 bends=[1, -9, -12, -12, -10, -6])
    cheek = [(102, 104), (93, 140), (92, 185), (98, 222), (110, 240, "c"), (113, 222), (116, 185),
             (118, 145), (112, 110)]
    side_lock(h, cheek, mirror_too=False, strands_at=[((100, 130), (104, 230), -3)])
    h.over.append(scrunchie(268, 114))
    return h


def front_09():
    """Short and tousled: no parting, locks pointing every which way, and a springy ahoge
    curling over the crown."""
    h = Hair("hF09")
    ahoge = [(176, 62), (181, 54), (192, 50.5), (206, 51.5), (214, 57.5, "c"), (203, 55.5), (194, 57.5), (189, 64)]
    h.piece(smooth(ahoge))
    crown_piece(h, ry=92)
    # a choppy fringe: short spiky locks of every length, their tips flicked both ways
    fringe_locks(h, [(104, 126, (92, 140)), (118, 144, (124, 128)), (136, 160, (146, 104)),
                     (152, 180, (162, 124)), (172, 198, (190, 102)), (190, 216, (204, 122)),
                     (208, 234, (226, 104)), (226, 252, (244, 126)), (244, 268, (280, 140))],
                 bends=[-5, 6, -4, 5, -6, 5, -4, 6, 5])
    left = [(100, 98), (90, 126), (87, 156), (91, 174), (86, 190, "c"), (98, 186), (104, 200, "c"),
            (110, 182), (114, 150), (114, 118), (110, 102)]
    right = [(270, 98), (280, 126), (283, 154), (279, 170), (284, 184, "c"), (272, 184), (266, 198, "c"),
             (260, 178), (257, 148), (257, 118), (260, 102)]
    j = h.piece(smooth(left), smooth(right))
    h.strand(j, (96, 122), (93, 178), bulge=-2, width=1.3)
    h.strand(j, (274, 122), (277, 168), bulge=2, width=1.3)
    return h


# -------------------------------------------------------------- back styles

def nape(h, bottom=236, width=90, top=50, rim=7.0):
    """Hair behind the head down to the jaw, under the longer parts. Beside the temples it
    stands `rim` wider than the crown of the front hair, so a band of back hair outlines the
    front hair in every colour: under black hair, a black edge round the grey front hair."""
    r = rim
    pts = [(122 - 0.4 * r, 66 - 0.4 * r), (99 - 0.6 * r, 100 - 0.2 * r), (CX - width - r, 150),
           (CX - width + 6 - 0.6 * r, 200), (120, bottom - 6),
           (CX, bottom + 4), (250, bottom - 6), (CX + width - 6 + 0.6 * r, 200), (CX + width + r, 150),
           (271 + 0.6 * r, 100 - 0.2 * r), (248 + 0.4 * r, 66 - 0.4 * r), (CX, top)]
    return h.piece(smooth(pts))


def hang(h, top_y, xs, tips, bend=0.0, round_tip=False, blunt=False):
    """Strands hanging side by side from top_y, each its own piece with its outline, their
    tips apart."""
    first = None
    for k, d in enumerate(strands(top_y, xs, tips, bend, round_tip, blunt=blunt)):
        i = h.piece(d)
        first = i if first is None else first
        mid = (xs[k] + xs[k + 1]) / 2
        h.strand(i, (mid, top_y + 20), (tips[k][0] * 0.8 + mid * 0.2, tips[k][1] - 14), bulge=-2, width=1.3)
    return first


def back_00():
    """Short bob behind the head: full round strands down to the chin, curling in."""
    h = Hair("hB00", "back")
    nape(h, bottom=226, width=92)
    hang(h, 140, [95, 112, 130], [(104, 244), (124, 238)], bend=[-7, -4], round_tip=0.42)
    hang(h, 140, [240, 258, 275], [(246, 238), (266, 244)], bend=[4, 7], round_tip=0.42)
    return h


def back_01():
    """Long straight hair narrowing into soft V points at mid-back."""
    h = Hair("hB01", "back")
    nape(h, bottom=240, width=92)
    xs = [96, 118, 140, 162, 185, 208, 230, 252, 274]
    tips = [(96, 396), (120, 426), (146, 444), (172, 454), (198, 454), (224, 444), (250, 426), (274, 396)]
    hang(h, 140, xs, tips, bend=[-4, -3, -1, 0, 0, 1, 3, 4])
    return h


def back_02():
    """Twin tails from high on the sides, hanging close to the head and swinging out below
    the chin in three strands each."""
    h = Hair("hB02", "back")
    nape(h, bottom=222, width=90)
    for f, s in ((lambda p: p, 1), (mx, -1)):
        root = [f(p) for p in [(112, 92), (96, 86)]]
        tail = [(104, 84), (94, 90), (89, 120), (89, 170), (90, 220), (82, 270), (72, 320), (76, 366),
                (88, 400, "c"), (96, 372), (101, 396, "c"), (106, 360), (106, 310), (108, 250), (112, 190),
                (114, 130), (114, 100)]
        i = h.piece(smooth([f(p) for p in tail]))
        h.strand(i, f((94, 120)), f((84, 330)), bulge=-4 * s, width=1.4)
        h.strand(i, f((104, 130)), f((96, 370)), bulge=-3 * s, width=1.3)
        h.shine(i, lens(f((92, 150)), f((90, 220)), -1 * s, 2), opacity=0.5)
        del root
    return h


def back_03():
    """High ponytail swinging out to her right: narrow at the top where it is tied, full in
    the middle, a wave on its outer edge and three pointed ends; a lock of its own lies over
    it."""
    h = Hair("hB03", "back")
    nape(h, bottom=226, width=90)
    tail = [(176, 54), (142, 50), (112, 58), (96, 82), (91, 112), (88, 150), (87, 200), (86, 246),
            (80, 284), (74, 318), (80, 346, "c"), (88, 326), (94, 358, "c"), (100, 328), (110, 346, "c"),
            (112, 306), (108, 262), (106, 214), (108, 166), (112, 128), (122, 98), (142, 74), (170, 66)]
    i = h.piece(smooth(tail))
    h.strand(i, (104, 64), (86, 200), bulge=-6, width=1.4)
    h.strand(i, (96, 230), (94, 330), bulge=-4, width=1.2)
    h.shine(i, lens((96, 96), (86, 160), -2, 2.2), opacity=0.5)
    over = [(110, 70), (100, 96), (96, 140), (92, 190), (94, 240), (90, 290), (96, 326, "c"),
            (100, 290), (104, 240), (104, 190), (108, 140), (114, 100), (122, 76)]
    j = h.piece(smooth(over))
    h.strand(j, (106, 100), (98, 280), bulge=-3, width=1.2)
    return h


def back_04():
    """Two round buns on top, wound as a spiral, and a short back."""
    h = Hair("hB04", "back")
    nape(h, bottom=214, width=88)
    for cx, s in ((114, 1), (256, -1)):
        pts = [(cx + 24 * math.cos(math.radians(a)), 73 + 22 * math.sin(math.radians(a))) for a in range(0, 360, 45)]
        i = h.piece(smooth(pts))
        swirl = " ".join(f"{'M' if k == 0 else 'L'}{n(cx + (4 + k * 1.2) * math.cos(math.radians(k * 30 * s)))},"
                         f"{n(73 + (4 + k * 1.2) * 0.95 * math.sin(math.radians(k * 30 * s)))}" for k in range(16))
        h.detail(i, path(swirl, fill="none", stroke=BACK_DEEP_LINE, stroke_width=2.2, stroke_linecap="round"))
        h.shine(i, lens((cx - 12, 58), (cx + 4, 54), -3, 2.2), opacity=0.8)
    return h


def back_05():
    """Hair drawn back into the braids: close to the head, ending at the ears, with the
    braid roots behind the ears."""
    h = Hair("hB05", "back")
    i = nape(h, bottom=190, width=88)
    for f, s in ((lambda p: p, 1), (mx, -1)):
        h.strand(i, f((110, 90)), f((100, 176)), bulge=-4 * s)
        root = [f(p) for p in [(98, 160), (90, 186), (96, 214, "c"), (106, 200), (114, 214, "c"), (118, 186), (112, 160)]]
        h.piece(smooth(root))
    return h


def back_06():
    """Long wavy hair, wide and soft, in S-waving strands."""
    h = Hair("hB06", "back")
    nape(h, bottom=240, width=92)
    xs = [96, 116, 136, 158, 185, 212, 234, 254, 274]
    tips = [(80, 430), (104, 462), (128, 474), (164, 480), (206, 480), (242, 474), (266, 462), (290, 430)]
    hang(h, 140, xs, tips, bend=[9, -9, 9, -7, 7, -9, 9, -9], round_tip=True)
    return h


def back_07():
    """Long straight princess hair, wide and heavy, cut bluntly straight across at the hips."""
    h = Hair("hB07", "back")
    nape(h, bottom=240, width=92)
    xs = [95, 118, 141, 163, 185, 207, 229, 252, 275]
    mids = [(a + b) / 2 for a, b in zip(xs, xs[1:])]
    hang(h, 140, xs, [(m + (m - CX) * 0.1, 474) for m in mids], blunt=True)
    return h


def back_08():
    """Side ponytail hanging from her left temple, close to the head, with a curl at the end."""
    h = Hair("hB08", "back")
    nape(h, bottom=224, width=90)
    tail = [(258, 100), (271, 100), (278, 124), (278, 170), (279, 220), (289, 260), (300, 300),
            (302, 340), (292, 372, "c"), (288, 350), (276, 378, "c"), (280, 334), (278, 290),
            (270, 244), (266, 196), (264, 150), (262, 124)]
    i = h.piece(smooth(tail))
    h.strand(i, (276, 120), (282, 240), bulge=3)
    h.strand(i, (290, 250), (290, 350), bulge=-3, width=1.3)
    h.shine(i, lens((280, 140), (282, 200), 2, 2), opacity=0.5)
    return h


BACK_DEEP_LINE = "#7A4400"


FRONTS = [front_00, front_01, front_02, front_03, front_04, front_05, front_06, front_07,
          front_08, front_09]
BACKS = [back_00, back_01, back_02, back_03, back_04, back_05, back_06, back_07, back_08]
