"""Bottoms b01..b09: over socks and shoes, under one-pieces and tops."""
import math

from doll.geom import both, leg_in, leg_out, mirror_pts, mx, spline, sym, P
from doll.parts import bow, buttons, frange, ribs, scallops, stripes, vline
from doll.draw import Sheet, Tone, circle, fill, line, item_layout

WAIST = (149, 387)
HIP = (133, 442)


def band(y0=386, y1=399, x0=149.5, x1=148):
    return sym([(185, y0), (x0, y0, "c"), (x1, y1, "c"), (185, y1 + 1)])


def trousers(hem_y, out_ease, in_ease, flare=0, crotch=492, hip=HIP):
    """Left half of a pair of trousers from the waist to the hem."""
    ys = [470, 540, 620, 700, 780]
    ys = [y for y in ys if y < hem_y - 20]
    outer = [(leg_out(y) - out_ease(y), y) for y in ys]
    inner = [(min(184.6, leg_in(y) + in_ease(y)), y) for y in reversed(ys)]
    ho, hi = leg_out(hem_y) - out_ease(hem_y) - flare, min(184.6, leg_in(hem_y) + in_ease(hem_y) + flare * 0.3)
    return ([(185, 387), WAIST, (hip[0], hip[1])] + outer + [(ho, hem_y, "c"), (hi, hem_y + 1, "c")] + inner
            + [(184.6, crotch + 8), (185, crotch)])


def skirt(hem_y, hem_x, wave=0, n=8, hip=HIP):
    left = [(185, 387), WAIST, hip, (hem_x + (hip[0] - hem_x) * 0.45, hip[1] + (hem_y - hip[1]) * 0.5),
            (hem_x, hem_y, "c")]
    hem = []
    for i in range(1, n):
        x = hem_x + (185 - hem_x) * i / n
        hem.append((x, hem_y + 5 + (wave if i % 2 else 0)))
    return left + hem + [(185, hem_y + 6)]


def waistband(s, tone, y0=386, y1=399):
    return s.piece(band(y0, y1), tone)


def b01_pleated(s):
    t = Tone("#D7707C")
    left = [(185, 387), WAIST, (132, 444), (112, 560, "c")]
    hem = []
    for i in range(1, 8):
        x = 112 + (185 - 112) * i / 8
        hem.append((x, 566 - (3 if i % 2 else 0), "c"))
    d = sym(left + hem + [(185, 567, "c")])
    plaid = (stripes(400, 580, 34, 6, t.shade) + stripes(414, 580, 34, 2, "#F3DDB0")
             + "".join(fill(f"M{x},390 L{x + 6},390 L{(x - 185) * 1.3 + 185 + 6},580 L{(x - 185) * 1.3 + 185},580 Z", t.shade, 0.7)
                       for x in range(146, 230, 22)))
    pleats = ""
    for i in range(1, 16):
        xb = 112 + (258 - 112) * i / 16
        xt = 150 + (220 - 150) * i / 16
        pleats += line(f"M{P(xt, 404)} L{P(xb, 563)}", t.line, 1.4)
        if i % 2:
            xb2 = 112 + (258 - 112) * (i + 1) / 16
            xt2 = 150 + (220 - 150) * (i + 1) / 16
            pleats += fill(f"M{P(xt, 404)} L{P(xt2, 404)} L{P(xb2, 566)} L{P(xb, 566)} Z", t.shade, 0.35)
    o = s.piece(d, t, extra=plaid + pleats)
    o += waistband(s, Tone(t.shade, line=t.line))
    return o


DENIM = Tone("#4C70AE")


def b02_jeans(s):
    t = DENIM
    d = sym(trousers(858, lambda y: 5 + 6 * (y - 440) / 420, lambda y: 5, flare=3))
    stitch = "#F2C46A"
    o = s.piece(d, t, shades=[spline([(180, 500), (190, 500), (190, 860), (176, 860), (178, 700)]),
                              spline([(190, 500), (mx(180), 500), (mx(178), 700), (mx(176), 860), (190, 860)])],
                lights=[spline([(146, 470), (152, 470), (156, 640), (154, 820), (149, 820), (148, 640)]),
                        spline(mirror_pts([(146, 470), (152, 470), (156, 640), (154, 820), (149, 820), (148, 640)]))])
    # cuffs
    for m in (False, True):
        pts = [(146, 840, "c"), (184.6, 840, "c"), (184.6, 859, "c"), (146.5, 858, "c")]
        o += s.piece(spline(mirror_pts(pts) if m else pts), Tone(t.light, line=t.line))
    o += waistband(s, t)
    o += line("M185,399 L185,450", t.line, 1.8)
    o += line("M190,399 Q192,430 185,452", stitch, 1.4)
    o += circle(185, 392.5, 3, "#E0B860", "#9C7A3A", 1.2)
    for dd in both([(153, 401), (160, 418), (170, 420)], closed=False):
        o += line(dd, t.line, 1.8) + line(dd.replace("M", "M").replace(",4", ",4"), stitch, 0)
    for dd in both([(151, 404), (158, 421), (171, 424)], closed=False):
        o += line(dd, stitch, 1.2)
    for x in (153, 217, 171, 199):
        o += line(f"M{x},386 L{x},399", t.line, 2.5)
    return o


def b03_shorts(s):
    t = Tone("#D8B27A")
    cuff = Tone(t.light, line=t.line)
    # two legs with a clear split below the crotch, so the shorts never read as a skirt
    left = [(185, 387), WAIST, (132, 442), (134, 505), (135, 528, "c"), (178.5, 531, "c"), (182.5, 508), (185, 490, "c")]
    d = sym(left)
    o = s.piece(d, t, shades=[spline([(136, 470), (141, 470), (143, 528), (137, 528)]),
                              spline(mirror_pts([(136, 470), (141, 470), (143, 528), (137, 528)]))])
    for dd in both([(174, 496), (178, 512)], closed=False):
        o += line(dd, t.line, 1.5)
    for m in (False, True):
        pts = [(134, 513, "c"), (181.3, 514, "c"), (178.5, 531, "c"), (135, 528, "c")]
        o += s.piece(spline(mirror_pts(pts) if m else pts), cuff)
    o += waistband(s, Tone(t.shade, line=t.line))
    o += line("M185,399 L185,455", t.line, 1.8)
    o += buttons(185, (392.5,), 3.2, Tone("#F2E6CF", line=t.line))
    for dd in both([(150, 402), (156, 424), (168, 428)], closed=False):
        o += line(dd, t.line, 1.8)
    for x in (156, 214):
        o += fill(f"M{x - 3},384 L{x + 3},384 L{x + 3},403 L{x - 3},403 Z", t.base, stroke=t.line, sw=1.5)
    return o


def b04_aline(s):
    t = Tone("#8EBF72")
    d = sym([(185, 387), WAIST, (131, 446), (118, 612, "c"), (150, 616), (185, 618)])
    o = s.piece(d, t, shades=[spline([(118, 610), (135, 450), (145, 450), (140, 620)]),
                              spline(mirror_pts([(118, 610), (135, 450), (145, 450), (140, 620)]))],
                lights=[spline([(158, 410), (166, 410), (164, 600), (152, 600)])])
    o += line("M185,399 L185,616", t.line, 1.8)
    o += buttons(191, (420, 460, 500, 540, 580), 3.6, Tone("#F3EAD0", line=t.line))
    for dd in both([(150, 430), (158, 456), (172, 455, "c"), (170, 432)], closed=False):
        o += line(dd, t.line, 1.8)
    o += line(spline([(120, 600), (150, 604), (185, 606), (220, 604), (250, 600)], closed=False), t.light, 2)
    o += waistband(s, Tone(t.shade, line=t.line))
    return o


def flower(x, y, r, petal, centre):
    o = ""
    for i in range(5):
        a = math.radians(72 * i - 90)
        o += circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.72, petal)
    return o + circle(x, y, r * 0.5, centre)


def b05_maxi(s):
    t = Tone("#D884C8")
    left = [(185, 387), WAIST, (131, 446), (115, 600), (98, 810, "c")]
    hem = [(108, 818), (120, 826), (136, 818), (152, 826), (168, 818), (185, 826)]
    d = sym(left + hem)
    prints = "".join(flower(x + (12 if (y // 40) % 2 else 0), y, 4, t.light, "#F7D88A")
                     for y in range(420, 830, 40) for x in range(100, 280, 28))
    folds = "".join(fill(spline([(x0, 420), (x0 + 3, 420), (x1 + 8, 826), (x1 - 4, 826)]), t.shade, 0.9)
                    for x0, x1 in ((150, 128), (168, 160), (202, 210), (220, 242)))
    o = s.piece(d, t, extra=folds + prints)
    o += s.piece(band(383, 400), Tone(t.shade, line=t.line))
    o += bow(185, 392, 9, Tone(t.light, shade=t.base, line=t.line))
    return o


def b06_cargo(s):
    t = Tone("#5AA096")
    d = sym(trousers(846, lambda y: 9 + 2 * math.sin((y - 440) / 420 * math.pi), lambda y: 6, crotch=496))
    o = s.piece(d, t, shades=[spline([(179, 500), (190, 500), (190, 850), (174, 850), (177, 700)]),
                              spline([(190, 500), (mx(179), 500), (mx(177), 700), (mx(174), 850), (190, 850)])])
    for m in (False, True):
        cuff = [(147, 832, "c"), (184.6, 832, "c"), (184.6, 856, "c"), (148, 856, "c")]
        o += s.piece(spline(mirror_pts(cuff) if m else cuff), Tone(t.shade, line=t.line),
                     extra=ribs(140, 230, 830, 858, 4.5, t.line, 1.1))
        pocket = [(130, 520, "c"), (152, 520, "c"), (153, 580, "c"), (131, 582, "c")]
        flap = [(128.5, 514, "c"), (154, 514, "c"), (154, 530), (141, 534), (129, 530)]
        pk = mirror_pts(pocket) if m else pocket
        fl = mirror_pts(flap) if m else flap
        o += s.piece(spline(pk), t, shades=[spline([(pk[0][0], 575), (pk[1][0], 575), (pk[2][0], 583), (pk[3][0], 583)])])
        o += s.piece(spline(fl), Tone(t.light, line=t.line)) + circle(mx(141) if m else 141, 528, 2.4, t.shade, t.line, 1)
    o += waistband(s, t)
    o += line("M185,399 L185,455", t.line, 1.8)
    for x in (156, 214):
        o += fill(f"M{x - 3},384 L{x + 3},384 L{x + 3},403 L{x - 3},403 Z", t.base, stroke=t.line, sw=1.5)
    return o


def b07_tiered(s):
    t = Tone("#B49BDE")
    fr = Tone(t.light, shade=t.base, line=t.line)
    o = ""
    tiers = [(386, 452, 149, 134), (444, 522, 136, 120), (512, 596, 122, 104)]
    for i, (y0, y1, x0, x1) in reversed(list(enumerate(tiers))):
        left = [(185, y0), (x0, y0, "c"), (x1, y1 - 4, "c")]
        n = 10
        for k in range(1, n):
            x = x1 + (185 - x1) * k / n
            left.append((x, y1 + (4 if k % 2 else -1)))
        left.append((185, y1 + 4))
        d = sym(left)
        folds = "".join(line(f"M{P(x0 + (185 - x0) * k / 6, y0 + 6)} L{P(x1 + (185 - x1) * k / 6, y1)}", t.shade, 1.6)
                        for k in range(1, 6)) + "".join(
            line(f"M{P(mx(x0 + (185 - x0) * k / 6), y0 + 6)} L{P(mx(x1 + (185 - x1) * k / 6), y1)}", t.shade, 1.6) for k in range(1, 6))
        o += s.piece(d, t if i % 2 == 0 else fr, extra=folds)
    o += waistband(s, Tone(t.shade, line=t.line), 383, 396)
    o += bow(185, 390, 8, Tone("#8F6EC8"))
    return o


def b08_leggings(s):
    t = Tone("#8274A8")
    d = sym(trousers(722, lambda y: 3, lambda y: 2.8, crotch=490, hip=(135.5, 442)))
    o = s.piece(d, t, shades=[spline([(178, 490), (190, 490), (190, 850), (172, 850), (176, 700)]),
                              spline([(190, 490), (mx(178), 490), (mx(176), 700), (mx(172), 850), (190, 850)])],
                lights=[spline([(146, 470), (150, 470), (155, 650), (157, 840), (154, 840), (151, 650)]),
                        spline(mirror_pts([(146, 470), (150, 470), (155, 650), (157, 840), (154, 840), (151, 650)]))])
    # side stripes, kept inside the leggings' outline
    stripe = "".join(line(dd, "#E9E2F6", 2.6)
                     for dd in both([(141, 452), (146.5, 520), (149.5, 620), (153, 700), (154.5, 716)], closed=False))
    o += f'<g clip-path="url(#{s.clip(d)})">{stripe}</g>'
    for m in (False, True):
        hem = [(leg_out(706) - 3.2, 706, "c"), (leg_in(706) + 3, 706, "c"), (leg_in(722) + 3, 722, "c"), (leg_out(722) - 3.2, 722, "c")]
        o += s.piece(spline(mirror_pts(hem) if m else hem), Tone(t.shade, line=t.line))
    o += s.piece(band(386, 396), Tone(t.shade, line=t.line))
    return o


def b09_culottes(s):
    t = Tone("#E8956A")
    left = [(185, 387), WAIST, (132, 444), (124, 560), (116, 722, "c"), (183, 722, "c"), (184.6, 560), (185, 500)]
    d = sym(left)
    o = s.piece(d, t, shades=[spline([(170, 540), (185, 500), (200, 540), (200, 725), (170, 725)])])
    for x0, x1 in ((160, 150), (172, 170)):
        for m in (False, True):
            a, b = (mx(x0), mx(x1)) if m else (x0, x1)
            o += line(f"M{P(a, 404)} L{P(b, 720)}", t.line, 1.4)
    o += line(spline([(117, 712), (150, 714), (183, 712)], closed=False), t.light, 2)
    o += line(spline([(mx(117), 712), (mx(150), 714), (mx(183), 712)], closed=False), t.light, 2)
    belt = Tone("#B96B4C")
    o += s.piece(band(384, 398), belt)
    o += fill("M178,383 L192,383 L192,399 L178,399 Z", "#F0D28C", stroke="#9C7A3A", sw=1.6)
    o += fill("M182,387 L188,387 L188,395 L182,395 Z", belt.base)
    return o


ITEMS = [None, b01_pleated, b02_jeans, b03_shorts, b04_aline, b05_maxi, b06_cargo, b07_tiered, b08_leggings,
         b09_culottes]


def build():
    s = Sheet("DollBottoms", variants="garment")
    for i, f in enumerate(ITEMS):
        if f:
            s.add(f"bottoms_b{i:02d}", f(s))
    s.write(item_layout("Bottoms", "b", len(ITEMS), lambda i: f"bottoms_b{i:02d}"))
