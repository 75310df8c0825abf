"""One-pieces on01..on08. on01-on03, on06 and on07 cover the upper body; on04
and on05 leave the chest bare (worn over the camisole or under a top); on08
covers everything down to the hips."""
import math

from doll.geom import ARM_LEN, arm_edge, arm_hw, both, mirror_pts, mx, spline, sym, P
from doll.parts import (band_pts, bow, buttons, frange, heart, pair, puff_sleeves, ribs, scallops, short_sleeves,
                   sleeve_pts, star, stripes, arm_shade)
from doll.bottoms import flower
from doll.draw import Sheet, Tone, circle, fill, line, item_layout

SIDE = [(128, 300), (142, 300), (146, 350), (153, 395), (120, 395)]


def side_shades():
    return [spline(SIDE), spline(mirror_pts(SIDE))]


def upper(neck, chest=4, waist=4, shoulder=(124, 262), pit=(137.5, 302)):
    sx, sy = shoulder
    return list(neck) + [(146, 254), (sx, sy, "c"), (sx + 3, sy + 20), (pit[0], pit[1], "c"), (140 - chest, 318),
                         (143 - chest, 350), (152 - waist, 392, "c")]


def skirt_part(hem_y, hem_x, hip=(131, 446), wave=0, n=8):
    pts = [hip, (hem_x + (hip[0] - hem_x) * 0.4, hip[1] + (hem_y - hip[1]) * 0.55), (hem_x, hem_y, "c")]
    for i in range(1, n):
        x = hem_x + (185 - hem_x) * i / n
        pts.append((x, hem_y + 4 + (wave if i % 2 else 0), "c" if wave else None)[:2 if not wave else 3])
    return pts + [(185, hem_y + 5)]


def skirt_folds(tone, y0, y1, xs_top, xs_bot, w=1.8):
    o = ""
    for a, b in zip(xs_top, xs_bot):
        o += fill(spline([(a - 1, y0), (a + 2, y0), (b + 6, y1), (b - 5, y1)]), tone.shade, 0.9)
    return o


def on01_sundress(s):
    t = Tone("#C890E0")
    o = ""
    for strap in both([(161, 292), (158, 272), (160, 255)], closed=False):
        o += line(strap, t.line, 7) + line(strap, t.base, 4)
    left = [(185, 300), (172, 290), (158, 288), (139, 300), (141, 330), (146, 360), (150, 392, "c")] + \
        skirt_part(600, 112, wave=4, n=10)
    d = sym(left)
    pr = "".join(flower(x + (14 if (y // 36) % 2 else 0), y, 3.6, "#FFFFFF", "#E88C6A")
                 for y in range(306, 610, 36) for x in range(100, 280, 28))
    o += s.piece(d, t, shades=side_shades(), extra=skirt_folds(t, 400, 606, (160, 175, 195, 210), (132, 158, 212, 238)) + pr)
    o += line(spline([(139, 300), (158, 288), (172, 290), (185, 300), (198, 290), (212, 288), (231, 300)], closed=False), t.light, 3)
    o += fill(sym([(185, 386), (150, 386, "c"), (150, 398, "c"), (185, 398)]), "#EE8D6E", stroke="#B35F47", sw=1.8)
    o += bow(208, 392, 10, Tone("#EE8D6E"))
    return o


def on02_shirtdress(s):
    t = Tone("#4F84BE")
    c = Tone(t.light, line=t.line, shade=t.base)
    o = short_sleeves(s, t, s1=88, ease=6.5, band=c, band_len=10)
    neck = [(185, 300, "c"), (167, 251, "c")]
    d = sym(upper(neck) + skirt_part(612, 118))
    o += s.piece(d, t, shades=side_shades(), extra=skirt_folds(t, 410, 616, (165, 205), (140, 230)))
    o += fill(sym([(185, 262), (170, 254, "c"), (185, 300, "c")]), "#F3EEE2", stroke=t.line, sw=1.6)
    collar = [(185, 300, "c"), (165, 250, "c"), (150, 254), (146, 268), (158, 282), (176, 282)]
    o += pair(s, collar, c)
    o += line("M185,300 L185,612", t.line, 1.6)
    o += buttons(185, (318, 350, 430, 470, 510, 550), 3.2, Tone("#F6F1E6", line=t.line))
    belt = Tone("#C98B5B")
    o += s.piece(sym([(185, 382), (150, 382, "c"), (148, 398, "c"), (185, 398)]), belt)
    o += fill("M176,380 L194,380 L194,400 L176,400 Z", "none", stroke="#F0D28C", sw=3)
    # breast pocket
    o += fill("M200,314 L218,314 L218,334 Q209,338 200,334 Z", t.base, stroke=t.line, sw=1.8)
    return o


def on03_sailordress(s):
    t = Tone("#5E74B6")
    col = Tone("#DCE5F3", line="#7C8BAA")
    red = Tone("#E25E6E")
    o = puff_sleeves(s, t, s1=72, puff=6, band=col)
    d = sym(upper([(185, 318, "c"), (166, 251, "c")]) + [(150, 398, "c"), (130, 450), (116, 600, "c")] +
            [(116 + (185 - 116) * i / 8, 606 - (4 if i % 2 else 0), "c") for i in range(1, 8)] + [(185, 607, "c")])
    pleats = ""
    for i in range(1, 16):
        xb = 116 + (254 - 116) * i / 16
        xt = 150 + (220 - 150) * i / 16
        pleats += line(f"M{P(xt, 402)} L{P(xb, 603)}", t.line, 1.3)
        if i % 2:
            pleats += fill(f"M{P(xt, 402)} L{P(150 + 70 * (i + 1) / 16, 402)} L{P(116 + 138 * (i + 1) / 16, 606)} L{P(xb, 606)} Z", t.shade, 0.5)
    o += s.piece(d, t, shades=side_shades(), extra=pleats)
    o += fill(sym([(185, 262), (170, 254, "c"), (185, 318, "c")]), col.base, stroke=col.line, sw=1.8)
    o += line("M174,272 L196,272 M176,282 L194,282", t.base, 2.4)
    collar = [(185, 318, "c"), (161, 250, "c"), (146, 254), (126, 262, "c"), (133, 296, "c"), (168, 300, "c")]
    o += pair(s, collar, col, extra=line(spline([(134, 289), (166, 293), (181, 326)], closed=False), t.base, 2.4))
    o += fill(sym([(185, 392), (150, 390, "c"), (150, 402, "c"), (185, 403)]), t.shade, stroke=t.line, sw=1.6)
    o += bow(185, 318, 13, red)
    return o


def on04_suspender(s):
    t = Tone("#C58D5E")
    o = ""
    # no straps: a top worn over it would hide them; a high laced waistband instead
    o += s.piece(sym([(185, 360), (152, 358, "c"), (149, 388, "c"), (185, 390)]), Tone(t.shade, line=t.line),
                 extra="".join(line(f"M178,{y} L192,{y + 8} M192,{y} L178,{y + 8}", "#F2DFAF", 1.8) for y in (363, 375)))
    left = [(185, 387), (149, 387, "c"), (131, 444), (120, 530), (114, 578, "c")]
    left += [(114 + (185 - 114) * i / 8, 582 + (3 if i % 2 else 0)) for i in range(1, 8)] + [(185, 584)]
    d = sym(left)
    cord = "".join(line(f"M{x},380 L{(x - 185) * 1.45 + 185},600", t.shade, 2) for x in range(145, 230, 7))
    o += s.piece(d, t, extra=cord)
    o += s.piece(sym([(185, 386), (149.5, 386, "c"), (148.5, 400, "c"), (185, 400)]), Tone(t.shade, line=t.line))
    for x in (166, 204):
        o += circle(x, 393, 4.2, "#F2DFAF", "#8E6A3C", 1.5) + circle(x, 393, 1.4, "#8E6A3C")
    return o


def on05_corset(s):
    t = Tone("#B03A50")
    left = [(185, 338), (162, 333), (142, 336, "c"), (144, 362), (150, 392, "c"), (131, 446),
            (122, 520), (114, 598, "c")]
    left += [(114 + (185 - 114) * i / 8, 602 + (4 if i % 2 else 0)) for i in range(1, 8)] + [(185, 606)]
    d = sym(left)
    o = s.piece(d, t, shades=[spline([(140, 330), (150, 330), (155, 395), (130, 450), (112, 605), (105, 605)]),
                              spline(mirror_pts([(140, 330), (150, 330), (155, 395), (130, 450), (112, 605), (105, 605)]))],
                extra=skirt_folds(t, 420, 608, (168, 202), (148, 222)))
    # corset panel and lacing
    panel = sym([(185, 338), (172, 337, "c"), (172, 404, "c"), (185, 408)])
    o += s.piece(panel, Tone(t.light, line=t.line))
    lace = ""
    for y in range(344, 400, 10):
        lace += f"M176,{y} L194,{y + 8} M194,{y} L176,{y + 8} "
    o += line(lace, "#F6EFE4", 1.6)
    for y in range(344, 408, 10):
        o += circle(176, y, 1.6, t.line) + circle(194, y, 1.6, t.line)
    o += line(spline([(142, 336), (162, 333), (185, 338), (208, 333), (228, 336)], closed=False), t.shade, 3)
    o += bow(185, 412, 8, Tone("#F2D6DF", line=t.line))
    return o


def on06_lolita(s):
    t = Tone("#EC96CC")
    lace = Tone("#F9E6EE", line="#C97C9B", shade="#EFC9D7")
    o = puff_sleeves(s, t, s1=78, puff=6.5, band=lace)
    for m in (False, True):
        pts = band_pts(76, 92, 5, 10)
        o += s.piece(spline(mirror_pts(pts) if m else pts), lace)
    neck = [(185, 284, "c"), (160, 284, "c"), (160, 252, "c")]
    # petticoat peeking under the hem
    pet = sym([(185, 560), (120, 560), (98, 640, "c")] +
              [(98 + (185 - 98) * i / 12, 646 + (5 if i % 2 else 0)) for i in range(1, 12)] + [(185, 648)])
    o += s.piece(pet, lace)
    d = sym(upper(neck, chest=4, waist=6) + [(150, 398, "c"), (124, 470), (104, 632, "c")] +
            [(104 + (185 - 104) * i / 10, 638 + (5 if i % 2 else 0)) for i in range(1, 10)] + [(185, 640)])
    o += s.piece(d, t, shades=side_shades(), extra=skirt_folds(t, 410, 640, (160, 178, 194, 212), (124, 160, 212, 246)))
    o += fill(sym([(185, 284), (160, 284, "c"), (160, 252, "c"), (168, 252, "c"), (168, 278, "c"), (185, 278)]),
              "none")
    # lace trims: square neckline, hem tiers
    o += line("M160,284 L210,284 M160,254 L160,284 M210,254 L210,284", lace.base, 5) + line("M160,284 L210,284", lace.line, 1.2)
    for y, x0 in ((560, 118), (600, 110)):
        o += line(spline([(x0, y), (150, y + 8), (185, y + 10), (220, y + 8), (mx(x0), y)], closed=False), lace.base, 6)
        o += line(spline([(x0, y + 3), (150, y + 11), (185, y + 13), (220, y + 11), (mx(x0), y + 3)], closed=False), lace.line, 1.2)
    # corset lacing and bows
    for y in (300, 330, 360):
        o += bow(185, y, 7, Tone("#C9608E"), tails=False)
    o += fill(sym([(185, 390), (150, 390, "c"), (150, 402, "c"), (185, 403)]), Tone("#C9608E").base, stroke=Tone("#C9608E").line, sw=1.6)
    o += bow(185, 396, 13, Tone("#C9608E"))
    return o


def on07_yukata(s):
    t = Tone("#9C7CCF")
    obi = Tone("#EE7F62")
    o = ""
    # kimono sleeves: roomy to above the elbow and gathered in again at their square ends, so
    # that any long-sleeved top worn over the yukata covers them
    def room(ss):
        grow = min(1.0, max(0.0, (ss - 10) / 50))
        shrink = min(1.0, max(0.0, (ss - 60) / 30))
        return 6 + 4 * grow * grow * (3 - 2 * grow) - 3 * shrink * shrink * (3 - 2 * shrink)
    for m in (False, True):
        pts = sleeve_pts(90, room, n=6)
        pts = mirror_pts(pts) if m else pts
        flowers = "".join(asagao(mx(x) if m else x, y, "#F3F0FA", t.light) for x, y in ((118, 300), (104, 350)))
        o += s.piece(spline(pts), t, shades=[spline(mirror_pts(arm_shade(35, 90, 6)) if m else arm_shade(35, 90, 6))],
                     extra=flowers)
    left = [(185, 300, "c"), (166, 250, "c"), (146, 254), (130, 262, "c"), (136, 300), (142, 380), (138, 460),
            (142, 600), (146, 840, "c"), (170, 846), (185, 846)]
    d = sym(left)
    pr = "".join(asagao(x + (18 if (y // 60) % 2 else 0), y, "#F3F0FA", t.light) for y in range(330, 860, 60)
                 for x in range(130, 250, 40))
    o += s.piece(d, t, shades=side_shades() + [spline([(185, 300), (210, 300), (195, 846), (185, 846)])], extra=pr)
    # overlapping front panel (left over right) and collar bands
    o += line(spline([(170, 250), (185, 300), (200, 346)], closed=False), t.line, 2)
    o += line("M190,420 Q186,630 180,846", t.line, 2)
    o += line(spline([(166, 251), (185, 302), (199, 334)], closed=False), "#E9E2F4", 5)
    o += line(spline([(204, 251), (185, 302)], closed=False), "#E9E2F4", 5)
    o += s.piece(sym([(185, 366), (146, 364, "c"), (144, 420, "c"), (185, 422)]), obi,
                 extra=line("M140,376 L230,376 M140,410 L230,410", obi.light, 2.2))
    o += line("M145,392 L225,392", "#F6D36B", 3)
    # bow on the obi
    o += bow(206, 394, 13, Tone("#F6A18A"))
    return o


def asagao(x, y, petal, centre):
    o = ""
    for i in range(5):
        a = math.radians(72 * i - 90)
        o += f'<ellipse cx="{x + 5 * math.cos(a):.1f}" cy="{y + 5 * math.sin(a):.1f}" rx="5" ry="4" fill="{petal}" transform="rotate({72 * i} {x + 5 * math.cos(a):.1f} {y + 5 * math.sin(a):.1f})"/>'
    return o + circle(x, y, 2.4, centre)


def on08_swimsuit(s):
    t = Tone("#E26A78")
    dot = "#FBEDEF"
    o = ""
    for strap in both([(164, 292), (170, 266), (178, 246)], closed=False):
        o += line(strap, t.line, 8) + line(strap, t.base, 5)
    o += line("M172,246 Q185,240 198,246", t.line, 7) + line("M172,246 Q185,240 198,246", t.base, 4)
    left = [(185, 296), (168, 286), (152, 288), (139, 300), (141, 330), (147, 366), (151, 392), (145, 414), (138, 440),
            (141, 452), (158, 468), (174, 490), (185, 498)]
    d = sym(left)
    dots = "".join(circle(x + (11 if (y // 22) % 2 else 0), y, 3.4, dot) for y in range(300, 500, 22) for x in range(130, 250, 22))
    o += s.piece(d, t, shades=side_shades(), extra=dots)
    # frill skirt at the hips
    fr = Tone(t.light, shade=t.base, line=t.line)
    skirt = sym([(185, 426), (146, 424, "c"), (124, 478, "c")] +
                [(124 + (185 - 124) * i / 8, 486 + (4 if i % 2 else -1)) for i in range(1, 8)] + [(185, 488)])
    o += s.piece(skirt, fr, extra="".join(line(f"M{x},{430} L{(x - 185) * 1.5 + 185},{486}", t.base, 1.6) for x in range(152, 222, 12)))
    o += line(spline([(139, 300), (152, 288), (168, 286), (185, 296), (202, 286), (218, 288), (231, 300)], closed=False), t.light, 3)
    o += bow(185, 300, 8, Tone("#5AA6D8"))
    return o


ITEMS = [None, on01_sundress, on02_shirtdress, on03_sailordress, on04_suspender, on05_corset, on06_lolita,
         on07_yukata, on08_swimsuit]


def build():
    s = Sheet("DollOnepeace", variants="garment")
    for i, f in enumerate(ITEMS):
        if f:
            s.add(f"onepeace_on{i:02d}", f(s))
    s.write(item_layout("Onepeace", "on", len(ITEMS), lambda i: f"onepeace_on{i:02d}"))
