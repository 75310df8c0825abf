"""Tops t01..t10: drawn over bottoms and one-pieces, under outerwear."""
from doll.geom import ARM_LEN, arm_edge, arm_hw, both, mirror_pts, mx, spline, sym, P
from doll.parts import (over_sleeve, CREW, CREW_SHALLOW, band_pts, bodice, bow, buttons, heart, long_sleeves, pair, puff_sleeves,
                   ribs, scallops, short_sleeves, sleeve_pts, star, stripes, vline, arm_shade)
from doll.draw import Sheet, Tone, circle, fill, line, item_layout

SIDE_SHADE = [(128, 300), (142, 300), (146, 350), (153, 395), (146, 460), (120, 460)]


def side_shades():
    return [spline(SIDE_SHADE), spline(mirror_pts(SIDE_SHADE))]


def t01_tshirt(s):
    t = Tone("#E67CC0")
    o = short_sleeves(s, t, s1=80, ease=6.5, band=Tone(t.light))
    d = sym(bodice(CREW, chest=5, waist=5, hem_y=432, hem_x=137))
    o += s.piece(d, t, shades=side_shades() + [sym([(185, 263), (174, 260), (166, 251), (172, 262), (185, 268)])])
    o += line(spline([(166, 251), (174, 260), (185, 263), (196, 260), (204, 251)], closed=False), t.light, 3.5)
    o += line(spline([(138, 424), (162, 428.5), (185, 430), (208, 428.5), (232, 424)], closed=False), t.shade, 2)
    o += heart(185, 330, 17, t.light, stroke=t.line, sw=2) + heart(185, 330, 8, Tone("#E67CC0").shade)
    return o


def t02_blouse(s):
    t = Tone("#4F78C4")
    c = Tone(t.light, light="#FFFFFF", shade=t.base, line=t.line)
    o = long_sleeves(s, t, ease=5.5, cuff=c)
    d = sym(bodice(CREW_SHALLOW, chest=5, waist=5, hem_y=432, hem_x=137))
    o += s.piece(d, t, shades=side_shades())
    o += vline(185, 280, 432, t.line, 1.6) + vline(190, 282, 430, t.shade, 1.6)
    o += buttons(185, (300, 335, 370, 405), 3.4, c)
    for pts in ([(185, 258), (168, 250), (152, 256), (150, 272), (162, 284), (183, 280, "c")],):
        o += pair(s, pts, c, shades=[[(150, 270), (165, 286), (183, 282), (170, 292)]])
    o += bow(185, 272, 8, Tone("#E87F98"))
    return o


def t03_sailor(s):
    t = Tone("#EEAAC4", light="#F8D2E0", shade="#DB8DAE", line="#A8607E")
    navy = Tone("#556FB0")
    red = Tone("#F3C95A")
    o = short_sleeves(s, t, s1=82, ease=6.5, band=navy, band_len=10)
    for side in (0, 1):
        pts = band_pts(75, 78, 6.5)
        pts = mirror_pts(pts) if side else pts
        o += line(spline(pts[:2], closed=False), "#F6F8FC", 1.6)
    d = sym(bodice([(185, 318, "c"), (166, 251, "c")], chest=5, waist=6, hem_y=434, hem_x=137))
    o += s.piece(d, t, shades=side_shades())
    # the V inset and the big square collar
    o += fill(sym([(185, 262), (170, 254, "c"), (185, 318, "c")]), t.light, stroke=t.line, sw=1.8)
    collar = [(185, 318, "c"), (161, 250, "c"), (146, 254), (126, 262, "c"), (133, 296, "c"), (168, 300, "c")]
    o += pair(s, collar, navy, extra=line(spline([(133, 290), (165, 294), (180, 330)], closed=False), "#F6F8FC", 2.2))
    o += pair(s, [(133, 290), (165, 294), (180, 330)], navy, sw=0) if False else ""
    # scarf knot and tails
    o += fill(spline([(176, 312), (194, 312), (200, 360, "c"), (188, 352, "c"), (185, 362, "c"), (182, 352, "c"), (170, 360, "c")]),
              red.base, stroke=red.line, sw=2)
    o += fill(spline([(173, 304), (197, 304), (193, 322), (177, 322)]), red.light, stroke=red.line, sw=2)
    o += line(spline([(138, 426), (185, 432), (232, 426)], closed=False), t.shade, 2)
    return o


def t04_camisole(s):
    t = Tone("#B79BE2")
    lace = Tone("#E4D8F6", line="#9C84CC")
    o = ""
    for strap in both([(160, 287), (158, 270), (161, 255)], closed=False):
        o += line(strap, t.line, 6) + line(strap, t.light, 3)
    left = [(185, 296), (172, 288), (158, 286), (139, 298), (140, 330), (146, 366), (147, 392), (140, 418, "c"),
            (185, 422, "c")]
    d = sym(left)
    o += s.piece(d, t, shades=side_shades() + [sym([(185, 296), (172, 290), (158, 289), (158, 295), (172, 296), (185, 302)])],
                 lights=[spline([(150, 300), (158, 300), (160, 380), (152, 380)])])
    o += fill(scallops(419, 140, 230, 4.5, lace), lace.base, stroke=lace.line, sw=1.4)
    o += line(spline([(139, 298), (158, 286), (172, 288), (185, 296), (198, 288), (212, 286), (231, 298)], closed=False),
              lace.base, 3)
    o += bow(185, 302, 7, Tone("#D884B2"), tails=False)
    return o


def t05_stripes(s):
    t = Tone("#6FBFB1")
    cream = "#E8F4F0"
    str_ = lambda m: stripes(262, 560, 22, 10, cream)
    o = ""
    roomy = lambda s: 5 + over_sleeve(s)
    for d in (spline(sleeve_pts(ARM_LEN - 4, roomy)), spline(mirror_pts(sleeve_pts(ARM_LEN - 4, roomy)))):
        o += s.piece(d, t, extra=stripes(262, 560, 22, 10, cream) + fill(spline([(60, 300), (95, 300), (95, 560), (60, 560)]), t.shade, 0.0))
    neck = [(185, 257), (160, 253, "c")]
    d = sym(bodice(neck, chest=5, waist=5, hem_y=434, hem_x=137))
    o += s.piece(d, t, shades=side_shades(), extra=stripes(266, 440, 22, 10, cream))
    o += line(spline([(160, 253), (185, 257), (210, 253)], closed=False), t.shade, 3)
    # a little anchor-free pocket tab for charm
    o += fill(spline([(196, 300, "c"), (216, 300, "c"), (216, 320), (206, 326), (196, 320)]), t.base, stroke=t.line, sw=2)
    o += line("M196,305 L216,305", t.light, 2)
    return o


def t06_sweater(s):
    t = Tone("#4A5A98")
    rib = Tone(t.shade, light=t.base, line=t.line)
    o = long_sleeves(s, t, ease=7.5, cuff=rib, cuff_len=18, cuff_ease=6)
    for m in (False, True):
        for ss in (90, 150):
            pts = [arm_edge(ss, arm_hw(ss) + 7, -1), arm_edge(ss + 6, 0, 0), arm_edge(ss, arm_hw(ss) + 7, 1)]
            pts = mirror_pts(pts) if m else pts
            o += line(spline(pts, closed=False), t.shade, 1.8)
    d = sym(bodice([(185, 262), (172, 259), (163, 250, "c")], chest=8, waist=8, hem_y=448, hem_x=133, dip=3,
                   shoulder=(121, 264)))
    o += s.piece(d, t, shades=side_shades())
    # ribbed hem and neck
    hem = sym([(185, 432), (160, 431), (134, 428, "c"), (133, 448, "c"), (162, 451), (185, 451)])
    o += s.piece(hem, rib, extra=ribs(130, 240, 425, 455, 5, t.line, 1.2))
    o += line(spline([(163, 250), (172, 259), (185, 262), (198, 259), (207, 250)], closed=False), rib.base, 6)
    o += line(spline([(163, 250), (172, 259), (185, 262), (198, 259), (207, 250)], closed=False), t.line, 1.2)
    # cable knit
    for x in (160, 185, 210):
        cab = " ".join(f"M{P(x - 5, y)} Q{P(x, y + 6)} {P(x + 5, y)} M{P(x + 5, y + 10)} Q{P(x, y + 4)} {P(x - 5, y + 10)}"
                       for y in range(276, 420, 20))
        o += line(cab, t.shade, 2)
        o += line(f"M{x - 9},274 L{x - 9},424 M{x + 9},274 L{x + 9},424", t.light, 1.6)
    return o


def t07_hoodie(s):
    t = Tone("#86C994")
    rib = Tone(t.shade, light=t.base, line=t.line)
    o = ""
    # the hood lying behind the neck
    hood = [(185, 250), (160, 246), (140, 252), (134, 268), (150, 276), (185, 272)]
    o += s.piece(sym(hood), Tone(t.shade, line=t.line))
    o += long_sleeves(s, t, ease=7, cuff=rib, cuff_len=16, cuff_ease=5)
    d = sym(bodice([(185, 272), (172, 266), (160, 254, "c")], chest=7, waist=7, hem_y=446, hem_x=134, dip=3,
                   shoulder=(122, 264)))
    o += s.piece(d, t, shades=side_shades())
    o += fill(sym([(185, 266), (168, 262), (160, 254), (148, 262), (160, 274), (185, 278)]), t.light, stroke=t.line, sw=2)
    hem = sym([(185, 434), (160, 433), (135, 430, "c"), (134, 446, "c"), (162, 449), (185, 449)])
    o += s.piece(hem, rib, extra=ribs(130, 240, 428, 452, 5, t.line, 1.2))
    # kangaroo pocket
    pocket = sym([(185, 366, "c"), (156, 366, "c"), (148, 412, "c"), (185, 412, "c")])
    o += s.piece(pocket, t, shades=[sym([(185, 366), (156, 366), (152, 374), (185, 372)])])
    for dd in both([(156, 366), (148, 400)], closed=False):
        o += line(dd, t.line, 2.4)
    # drawstrings
    for x, m in ((176, -1), (194, 1)):
        o += line(f"M{x},276 Q{x + m * 2},300 {x + m},326", "#F4F1EA", 3) + circle(x + m, 328, 3, "#F4F1EA", t.line, 1.2)
    return o


def t08_offshoulder(s):
    t = Tone("#F2A276")
    fr = Tone(t.light, line=t.line, shade=t.base)
    o = ""
    # puff bands over the upper arms
    f = lambda ss: 5 + 4 * (1 if 30 < ss < 80 else 0.4)
    o += pair(s, sleeve_pts(82, 7, n=4, cap=(124, 290), s0=30, pit=(140, 310)), t, shades=[arm_shade(40, 82, 7)])
    o += pair(s, band_pts(76, 82, 6, 6), fr, sw=2)
    left = [(185, 292), (150, 288), (128, 292), (127, 300), (133, 312, "c"), (136, 330), (142, 360), (148, 392),
            (138, 418, "c"), (162, 421), (185, 423)]
    d = sym(left)
    o += s.piece(d, t, shades=side_shades())
    # ruffle along the neckline
    ruffle = sym([(185, 284), (150, 280), (122, 284), (118, 300), (124, 308), (150, 306), (185, 310)])
    o += s.piece(ruffle, fr, extra=" ".join(line(f"M{x},286 Q{x + 3},298 {x},308", t.base, 1.8) for x in range(128, 246, 10)))
    o += line(spline([(128, 420), (160, 424), (185, 426)], closed=False), t.shade, 0)
    o += line(spline([(140, 414), (185, 419), (230, 414)], closed=False), t.shade, 2)
    return o


def t09_frilly(s):
    t = Tone("#E6A4CA")
    fr = Tone(t.light, shade=t.base, line=t.line)
    o = puff_sleeves(s, t, s1=128, puff=9.5)
    # frill cuffs at the elbow
    for m in (False, True):
        pts = band_pts(120, 146, 6, 9.5)
        pts = mirror_pts(pts) if m else pts
        o += s.piece(spline(pts), fr, extra="")
    o += pair(s, band_pts(118, 124, 4.5, 4.5), Tone(t.shade, line=t.line), sw=1.6)
    d = sym(bodice([(185, 256), (172, 254), (166, 249, "c")], chest=5, waist=5, hem_y=430, hem_x=137))
    o += s.piece(d, t, shades=side_shades())
    # jabot: tiers of ruffles cascading down the front
    for i, y in enumerate((266, 292, 318, 344)):
        w = 20 - i * 2.5
        d = f"M{P(185 - w * 0.35, y)} L{P(185 + w * 0.35, y)} L{P(185 + w, y + 22)}"
        for k in range(4):
            x0 = 185 + w - 2 * w * k / 4
            x1 = 185 + w - 2 * w * (k + 1) / 4
            d += f" Q{P((x0 + x1) / 2, y + 31)} {P(x1, y + 22)}"
        d += " Z"
        folds = " ".join(f"M{P(185 + w * f * 0.3, y + 4)} L{P(185 + w * f * 0.55, y + 24)}" for f in (-1, 0, 1))
        o += s.piece(d, fr, shades=[f"M{P(185, y)} L{P(185 + w * 0.4, y)} L{P(185 + w, y + 30)} L{P(185 + w * 0.1, y + 30)} Z"],
                     extra=line(folds, t.base, 1.5))
    # standing frill collar
    o += s.piece(sym([(185, 262), (170, 258), (164, 246), (176, 242), (185, 250)]), fr)
    o += bow(185, 258, 7, Tone("#C7609A"))
    o += fill(scallops(427, 138, 232, 5, fr), fr.base, stroke=fr.line, sw=1.4)
    return o


def t10_tank(s):
    t = Tone("#E6666C")
    trim = Tone("#F4EDE4", line="#B45A5E")
    left = [(185, 290), (172, 284), (164, 264, "c"), (152, 262, "c"), (148, 282), (142, 302), (139, 320), (143, 350),
            (148, 392), (138, 426, "c"), (162, 429), (185, 430)]
    d = sym(left)
    o = s.piece(d, t, shades=side_shades())
    o += line(spline([(164, 264), (172, 284), (185, 290), (198, 284), (206, 264)], closed=False), trim.base, 4)
    for dd in both([(152, 262), (148, 282), (142, 302), (139, 318)], closed=False):
        o += line(dd, trim.base, 4)
    o += line(d, t.line, 2.4)
    # a racing star and side stripe
    o += star(185, 345, 20, trim.base, stroke=t.line, sw=2)
    o += star(185, 346, 8, t.light)
    o += line(spline([(139, 422), (185, 426), (231, 422)], closed=False), trim.base, 3)
    return o


ITEMS = [None, t01_tshirt, t02_blouse, t03_sailor, t04_camisole, t05_stripes, t06_sweater, t07_hoodie,
         t08_offshoulder, t09_frilly, t10_tank]


def build():
    s = Sheet("DollTops", variants="garment")
    for i, f in enumerate(ITEMS):
        if f:
            s.add(f"tops_t{i:02d}", f(s))
    s.write(item_layout("Tops", "t", len(ITEMS), lambda i: f"tops_t{i:02d}"))
