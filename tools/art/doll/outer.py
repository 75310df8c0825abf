"""Outerwear ot01..ot09: over every top; sleeves wide enough to hide any top's sleeve."""
import math

from doll.geom import ARM_LEN, arm_edge, arm_hw, both, mirror_pts, mx, spline, sym, P
from doll.parts import (over_sleeve, band_pts, bow, buttons, frange, pair, ribs, scallops, sleeve_pts, star, stripes, arm_shade, heart)
from doll.draw import Sheet, Tone, circle, fill, line, item_layout

EASE = 11


def coat_sleeves(s, t, ease=EASE, s1=ARM_LEN + 2, cuff=None, cuff_len=16, n=7):
    roomy = lambda ss: ease + over_sleeve(ss) * 0.6
    pts = sleeve_pts(s1, roomy, n=n, cap=(140, 251), pit=(152, 306))
    o = pair(s, pts, t, shades=[arm_shade(60, s1, ease, 9)],
             lights=[[arm_edge(ss, arm_hw(ss) + ease - 4, -1) for ss in (30, 100, 170)] +
                     [arm_edge(ss, arm_hw(ss) + ease + 4, -1) for ss in (170, 100, 30)]])
    if cuff:
        o += pair(s, band_pts(s1 - cuff_len, s1 + 0.5, ease, ease), cuff, sw=2.2)
    return o


def panel(front, hem_y, hem_x=128, shoulder=(119, 264), side=(128, 334), waist=(140, 394)):
    """Left front panel: `front` runs from the bottom of the front edge up to the
    neck's side."""
    sx, sy = shoulder
    return [(146, 253), (sx, sy, "c"), (sx + 4, sy + 22), (133, 306, "c"), side, waist,
            (hem_x, hem_y, "c")] + list(front)


def closed(neck, hem_y, hem_x, shoulder=(119, 264), side=(128, 334), waist=(140, 394), hip=(127, 450)):
    sx, sy = shoulder
    pts = list(neck) + [(146, 253), (sx, sy, "c"), (sx + 4, sy + 22), (133, 306, "c"), side, waist]
    if hem_y > 470:
        pts.append(hip)
    return pts + [(hem_x, hem_y, "c"), (160, hem_y + 3), (185, hem_y + 4)]


BACK_NECK = [(185, 246), (170, 246), (160, 250), (160, 262), (185, 262)]


def ot01_blazer(s):
    t = Tone("#4E68B0")
    o = fill(sym(BACK_NECK), t.shade, stroke=t.line, sw=2)
    o += coat_sleeves(s, t)
    for m in (False, True):
        for ss in (ARM_LEN - 18,):
            pass
    front = [(176, 452, "c"), (188, 446, "c"), (188, 372, "c"), (165, 252, "c")]
    for m in (True, False):
        pts = panel(front, 452)
        pts = mirror_pts(pts) if m else pts
        sh = [(128, 300), (140, 300), (146, 400), (136, 460), (118, 460)]
        o += s.piece(spline(pts), t, shades=[spline(mirror_pts(sh) if m else sh)])
        lap = [(165, 252, "c"), (150, 262), (148, 288, "c"), (158, 292, "c"), (157, 304, "c"), (188, 372, "c")]
        lap = mirror_pts(lap) if m else lap
        o += s.piece(spline(lap), Tone(t.light, line=t.line))
        fl = [(137, 420, "c"), (166, 420, "c"), (166, 430, "c"), (137, 430, "c")]
        o += s.piece(spline(mirror_pts(fl) if m else fl), t)
    o += buttons(178, (392, 426), 4, Tone("#E8C66A", line="#9C7A3A"))
    # chest emblem
    o += fill(spline([(205, 318, "c"), (222, 318, "c"), (222, 330), (213.5, 338), (205, 330)]), "#E8C66A", stroke="#9C7A3A", sw=1.6)
    o += star(213.5, 327, 4.5, "#FFFFFF")
    return o


def ot02_hoodie(s):
    t = Tone("#EC8CC4")
    rib = Tone(t.shade, line=t.line)
    hood = [(185, 244), (160, 240), (138, 250), (128, 270), (146, 282), (185, 278)]
    o = s.piece(sym(hood), Tone(t.shade, line=t.line), shades=[sym([(185, 250), (165, 248), (150, 262), (185, 270)])])
    o += coat_sleeves(s, t, cuff=rib, cuff_len=18)
    front = [(176, 446, "c"), (176, 262, "c"), (164, 252, "c")]
    for m in (False, True):
        pts = panel(front, 446)
        o += s.piece(spline(mirror_pts(pts) if m else pts), t,
                     shades=[spline(mirror_pts([(128, 300), (140, 300), (146, 400), (136, 460), (118, 460)]) if m else
                                    [(128, 300), (140, 300), (146, 400), (136, 460), (118, 460)])])
        hem = [(128, 430, "c"), (176, 432, "c"), (176, 448, "c"), (128, 447, "c")]
        o += s.piece(spline(mirror_pts(hem) if m else hem), rib, extra=ribs(120, 250, 428, 450, 5, t.line, 1.2))
        pk = [(140, 386, "c"), (162, 390, "c"), (168, 426, "c"), (136, 426, "c")]
        o += line(spline(mirror_pts(pk) if m else pk, closed=False), t.line, 2)
        zx = mx(176) if m else 176
        o += line(f"M{zx},262 L{zx},446", "#D8D3DA", 3) + line(" ".join(f"M{zx - 2.5},{y} L{zx + 2.5},{y}" for y in range(266, 446, 5)), "#A8A2AA", 1.2)
    o += circle(177, 300, 3.5, "#D8D3DA", "#8E8890", 1.2)
    for x in (170, 200):
        o += line(f"M{x},268 Q{x - 2},300 {x + 1},330", "#F8F2F0", 3) + circle(x + 1, 332, 3, "#F8F2F0", t.line, 1.2)
    return o


def ot03_cardigan(s):
    t = Tone("#E1A699")
    rib = Tone(t.shade, line=t.line)
    o = coat_sleeves(s, t, ease=10, cuff=rib, cuff_len=18)
    d = sym(closed([(185, 352, "c"), (165, 251, "c")], 452, 128))
    o += s.piece(d, t, shades=[spline([(128, 300), (140, 300), (146, 400), (136, 460), (118, 460)]),
                               spline(mirror_pts([(128, 300), (140, 300), (146, 400), (136, 460), (118, 460)]))],
                 extra="".join(line(f"M{x},{262 if abs(x - 185) > 20 else 360} L{x},450", t.shade, 1.4)
                               for x in range(132, 240, 9)))
    # ribbed front bands, hem and neck
    o += line("M165,251 L185,352 L185,452 M205,251 L185,352", rib.base, 9)
    o += line("M165,251 L185,352 L185,452 M205,251 L185,352", t.line, 1.3)
    o += s.piece(sym([(185, 436), (128, 434, "c"), (127.5, 452, "c"), (185, 456)]), rib,
                 extra=ribs(120, 250, 430, 460, 5, t.line, 1.2))
    o += buttons(185, (366, 390, 414, 438), 3.4, Tone("#F5EEE3", line=t.line))
    # a heart-shaped patch pocket
    o += fill(spline([(140, 404, "c"), (164, 404, "c"), (164, 428), (140, 428)]), t.base, stroke=t.line, sw=1.8)
    o += heart(152, 415, 5.5, t.light)
    return o


def ot04_trench(s):
    t = Tone("#D3AE79")
    o = fill(sym(BACK_NECK), t.shade, stroke=t.line, sw=2)
    o += coat_sleeves(s, t, cuff=Tone(t.shade, line=t.line), cuff_len=10)
    left = closed([(185, 246, "c"), (166, 250, "c")], 646, 112, hip=(128, 452))
    # the coat opens below the belt
    d = sym(left)
    o += s.piece(d, t, shades=[spline([(128, 300), (140, 300), (148, 400), (136, 460), (112, 650), (100, 650)]),
                               spline(mirror_pts([(128, 300), (140, 300), (148, 400), (136, 460), (112, 650), (100, 650)])),
                               spline([(185, 420), (186, 650), (170, 650)])])
    o += line("M198,262 L198,408 Q196,520 188,650", t.line, 2)
    for m in (False, True):
        lap = [(166, 250, "c"), (146, 258), (140, 300, "c"), (156, 304, "c"), (154, 318, "c"), (182, 352, "c"), (185, 262)]
        o += s.piece(spline(mirror_pts(lap) if m else lap), Tone(t.light, line=t.line))
        ep = [(124, 262, "c"), (150, 256, "c"), (151, 264, "c"), (126, 270, "c")]
        o += s.piece(spline(mirror_pts(ep) if m else ep), Tone(t.light, line=t.line))
    o += buttons(171, (364, 384, 432, 470), 3.6, Tone("#7E5B3A", light="#9C7450", line="#5C3F26"))
    o += buttons(211, (364, 384, 432, 470), 3.6, Tone("#7E5B3A", light="#9C7450", line="#5C3F26"))
    belt = Tone(t.shade, line=t.line)
    o += s.piece(sym([(185, 398), (140, 396, "c"), (138, 412, "c"), (185, 414)]), belt)
    o += fill("M154,394 L172,394 L172,416 L154,416 Z", "none", stroke="#8A6A40", sw=3)
    o += line("M160,405 L136,404 Q126,430 132,470", belt.base, 8) + line("M160,405 L136,404 Q126,430 132,470", t.line, 1.2)
    return o


def ot05_denim(s):
    t = Tone("#5C92C8")
    stitch = "#F2C46A"
    o = fill(sym(BACK_NECK), t.shade, stroke=t.line, sw=2)
    o += coat_sleeves(s, t, cuff=Tone(t.shade, line=t.line), cuff_len=14)
    front = [(174, 428, "c"), (174, 262, "c"), (165, 252, "c")]
    for m in (False, True):
        pts = panel(front, 428, waist=(138, 394))
        pts = mirror_pts(pts) if m else pts
        o += s.piece(spline(pts), t, shades=[spline(mirror_pts([(128, 300), (140, 300), (146, 400), (118, 430)]) if m
                                                    else [(128, 300), (140, 300), (146, 400), (118, 430)])])
        wb = [(129, 410, "c"), (174, 410, "c"), (174, 428, "c"), (128, 428, "c")]
        o += s.piece(spline(mirror_pts(wb) if m else wb), t)
        pk = [(142, 304, "c"), (166, 304, "c"), (166, 318), (154, 324), (142, 318)]
        o += s.piece(spline(mirror_pts(pk) if m else pk), Tone(t.light, line=t.line))
        col = [(165, 252, "c"), (142, 256), (132, 270), (150, 284, "c"), (174, 272, "c")]
        o += s.piece(spline(mirror_pts(col) if m else col), Tone(t.light, line=t.line))
        seam = [(130, 336), (150, 330), (158, 300)]
        o += line(spline(mirror_pts(seam) if m else seam, closed=False), stitch, 1.3)
        x = mx(170) if m else 170
        o += line(f"M{x},276 L{x},408", stitch, 1.3)
    o += buttons(168, (340, 372, 418), 3.4, Tone("#D9DDE6", line="#6E7A90"))
    o += buttons(202, (340, 372, 418), 3.4, Tone("#D9DDE6", line="#6E7A90"))
    return o


def ot06_duffle(s):
    t = Tone("#C9646D")
    o = ""
    hood = [(185, 242), (158, 238), (134, 250), (124, 272), (146, 284), (185, 280)]
    o += s.piece(sym(hood), Tone(t.shade, line=t.line), shades=[sym([(185, 248), (162, 246), (148, 262), (185, 272)])])
    o += coat_sleeves(s, t, cuff=Tone(t.shade, line=t.line), cuff_len=12)
    d = sym(closed([(185, 272), (172, 268), (162, 256, "c")], 566, 118, hip=(127, 452)))
    o += s.piece(d, t, shades=[spline([(128, 300), (140, 300), (148, 400), (136, 460), (118, 570), (100, 570)]),
                               spline(mirror_pts([(128, 300), (140, 300), (148, 400), (136, 460), (118, 570), (100, 570)]))])
    o += line("M192,272 L192,568", t.line, 2)
    # toggles with cord loops
    for y in (300, 350, 400, 450):
        o += line(f"M174,{y} L196,{y}", "#3E3A44", 2) + line(f"M196,{y - 3} L206,{y} L196,{y + 3}", "#3E3A44", 1.6)
        o += fill(spline([(170, y - 4), (188, y - 4), (190, y), (188, y + 4), (170, y + 4), (168, y)]), "#E6CF9E",
                  stroke="#9C7A3A", sw=1.4)
    for m in (False, True):
        pk = [(134, 470, "c"), (162, 470, "c"), (162, 510), (134, 510)]
        o += s.piece(spline(mirror_pts(pk) if m else pk), t, shades=[spline(mirror_pts([(134, 470), (162, 470), (162, 478), (134, 478)]) if m else [(134, 470), (162, 470), (162, 478), (134, 478)])])
    o += fill(sym([(185, 262), (172, 266), (162, 256), (168, 276), (185, 282)]), t.shade)
    return o


def ot07_bolero(s):
    t = Tone("#B89BDA")
    lace = Tone("#EDE4F8", line="#8F74BE")
    f = lambda ss: 5 + 10 * math.sin(math.pi * min(1, max(0, (ss + 10) / 92)))
    o = pair(s, sleeve_pts(80, f, n=6, cap=(140, 251), pit=(150, 300)), t, shades=[arm_shade(40, 80, 8)])
    o += pair(s, band_pts(74, 84, 6.5, 8), lace, sw=1.8)
    for m in (False, True):
        pts = [(146, 253), (120, 263, "c"), (124, 286), (133, 306, "c"), (129, 330), (136, 346), (160, 330), (170, 300),
               (165, 252, "c")]
        pts = mirror_pts(pts) if m else pts
        o += s.piece(spline(pts), t, shades=[spline(mirror_pts([(125, 300), (140, 300), (140, 350), (120, 350)]) if m else
                                                    [(125, 300), (140, 300), (140, 350), (120, 350)])])
        edge = [(165, 252), (170, 300), (160, 330), (136, 346)]
        o += line(spline(mirror_pts(edge) if m else edge, closed=False), lace.base, 5)
        o += line(spline(mirror_pts(edge) if m else edge, closed=False), lace.line, 1.2)
    o += line("M172,300 Q185,306 198,300", "#C9609E", 2.4) + bow(185, 303, 7, Tone("#E48FBE"))
    return o


def ot08_poncho(s):
    t = Tone("#E08D58")
    band = Tone("#F3D18A", line="#A8763E")
    left = [(185, 247), (162, 248), (134, 251), (110, 260), (98, 284), (88, 350), (80, 420), (77, 446, "c"), (130, 480), (185, 508, "c")]
    d = sym(left)
    zig = ""
    for y0 in (340, 420):
        pts = []
        for i, x in enumerate(range(50, 330, 12)):
            yy = y0 + (abs(x - 185) * 0.36) + (0 if i % 2 else 10)
            pts.append(f"{x},{yy:.1f}")
        zig += line("M" + " L".join(pts), band.base, 6) + line("M" + " L".join(pts), t.shade, 1.4)
    o = s.piece(d, t, shades=[spline([(185, 300), (120, 330), (77, 446), (130, 480), (185, 508)])], extra=zig)
    # fringe along the bottom edges
    fr = ""
    for i in range(0, 21):
        tt = i / 20
        x = 77 + (185 - 77) * tt
        y = 448 + (508 - 448) * tt ** 1.2
        fr += f"M{x:.1f},{y:.1f} L{x - 2:.1f},{y + 14:.1f} M{mx(x):.1f},{y:.1f} L{mx(x) + 2:.1f},{y + 14:.1f} "
    o = line(fr, t.line, 3) + line(fr, t.light, 1.6) + o
    # turtle neck
    o += s.piece(sym([(185, 244), (170, 242, "c"), (168, 262), (185, 266)]), Tone(t.shade, line=t.line),
                 extra=ribs(160, 210, 236, 270, 4, t.line, 1.1))
    return o


def ot09_raincoat(s):
    t = Tone("#E2B02E")
    o = ""
    hood = [(185, 242), (156, 236), (132, 248), (122, 272), (146, 284), (185, 280)]
    o += s.piece(sym(hood), Tone(t.shade, line=t.line), shades=[sym([(185, 248), (160, 244), (146, 262), (185, 272)])])
    o += coat_sleeves(s, t, cuff=Tone(t.shade, line=t.line), cuff_len=10)
    d = sym(closed([(185, 274), (172, 268), (162, 256, "c")], 606, 108, hip=(126, 452)))
    gloss = "".join(fill(spline([(x, 290), (x + 6, 290), (x - 10, 590), (x - 16, 590)]), "#FFF6D8", 0.7) for x in (150, 222))
    o += s.piece(d, t, shades=[spline([(128, 300), (140, 300), (148, 400), (136, 460), (110, 610), (98, 610)]),
                               spline(mirror_pts([(128, 300), (140, 300), (148, 400), (136, 460), (110, 610), (98, 610)]))],
                 extra=gloss)
    o += line("M192,274 L192,608", t.line, 2)
    for y in (300, 350, 400, 450, 500, 550):
        o += circle(192, y, 4.4, "#4E74C0", "#2E4A86", 1.4) + circle(190.8, y - 1.2, 1.4, "#DDEBFA")
    for m in (False, True):
        fl = [(132, 466, "c"), (164, 466, "c"), (164, 480), (148, 484), (132, 480)]
        o += s.piece(spline(mirror_pts(fl) if m else fl), Tone(t.light, line=t.line))
    o += fill(sym([(185, 262), (172, 266), (162, 256), (168, 276), (185, 282)]), t.shade)
    return o


ITEMS = [None, ot01_blazer, ot02_hoodie, ot03_cardigan, ot04_trench, ot05_denim, ot06_duffle, ot07_bolero,
         ot08_poncho, ot09_raincoat]


def build():
    s = Sheet("DollOuter", variants="garment")
    for i, f in enumerate(ITEMS):
        if f:
            s.add(f"outer_ot{i:02d}", f(s))
    s.write(item_layout("Outer", "ot", len(ITEMS), lambda i: f"outer_ot{i:02d}"))
