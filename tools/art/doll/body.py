"""The heroine's skin layer and her underwear (panty and camisole)."""
from doll.geom import (ARM_LEN, both, leg_in, leg_out, mirror_pts, sleeve_pts, spline, sym, arm_edge, mx)
from doll.draw import Tone, line, fill

SKIN = Tone("#FFE6D6", light="#FFF4EC", shade="#F6CBB6", line="#D99A82")


def arm_pts():
    outer, inner = sleeve_pts(0, ARM_LEN, 0, n=8)
    # a relaxed open hand beside the thigh: the fingers together and a little curled, the thumb
    # resting forward on the inner side
    hand = [(77, 514), (74.5, 528), (75, 542), (78.5, 551.5), (84, 556.5), (89.5, 556), (93.5, 550.5), (95.5, 543),
            (98.5, 538), (101.5, 532), (101.5, 524), (100.5, 511)]
    return [(135, 255)] + outer + hand + list(reversed(inner))[:-1] + [(147, 262)]


def leg_pts():
    ys = [455, 500, 570, 650, 710, 780, 835]
    outer = [(leg_out(y), y) for y in ys]
    foot = [(157.5, 852), (152, 867), (146.5, 884), (148, 895.5), (156, 900), (176, 900.5), (183, 897), (184.5, 885), (180.5, 866), (178, 850)]
    inner = [(leg_in(y), y) for y in (800, 740, 690, 650, 600, 540, 480)]
    return outer + foot + inner + [(184, 455)]


TORSO = [(185, 246), (172, 248.5), (150, 253.5), (133, 259), (124, 268), (126, 286), (139.5, 300), (142, 330),
         (148, 366), (152, 390), (146.5, 412), (139, 438), (140, 462), (147, 484), (166, 491), (185, 486)]
NECK = [(185, 214), (174.5, 215, "c"), (174, 244), (168, 256), (185, 258)]
HEAD = [(185, 62), (148, 66), (123, 82), (110.5, 108), (107.5, 140), (109.5, 172), (118.5, 200), (137, 221),
        (160, 231), (185, 233)]
EAR = [(114, 139), (105, 136), (99.5, 143), (99, 156), (102.5, 167), (111, 173)]


def body_skin(sheet):
    bodies = both(arm_pts()) + both(leg_pts()) + [sym(TORSO), sym(NECK)]
    head = both(EAR) + [sym(HEAD)]
    o = []
    for group in (bodies, head):
        o += [f'<path d="{d}" fill="{SKIN.line}" stroke="{SKIN.line}" stroke-width="5" stroke-linejoin="round"/>'
              for d in group]
        o += [fill(d, SKIN.base) for d in group]
        if group is bodies:
            o.append(body_details(sheet))
    o.append(face_details())
    return "".join(o)


def body_details(sheet):
    o = []
    # shadow under the chin, collar bones, navel
    o.append(fill("M174.5,226 L195.5,226 L195.5,240 Q185,247 174.5,240 Z", SKIN.shade))
    for d in both([(160, 264), (170, 267.5)], closed=False):
        o.append(line(d, SKIN.shade, 2.2))
    o.append(line("M182.5,410 Q185,413.5 187.5,410", SKIN.line, 1.8))
    # soft roundness on the legs and arms
    for leg in both(leg_pts()):
        cid = sheet.clip(leg)
        o.append(f'<g clip-path="url(#{cid})">'
                 + fill(spline([(178, 490), (190, 490), (190, 850), (174, 850), (175.5, 780), (176, 700), (173.5, 650), (177, 560)]), SKIN.shade, 0.55)
                 + fill(spline([(mx(178), 490), (mx(190), 490), (mx(190), 850), (mx(174), 850), (mx(175.5), 780), (mx(176), 700), (mx(173.5), 650), (mx(177), 560)]), SKIN.shade, 0.55)
                 + "</g>")
    for d in both([(156, 652), (163, 656), (170, 653)], closed=False):
        o.append(line(d, SKIN.shade, 2.2))
    for arm in both(arm_pts()):
        cid = sheet.clip(arm)
        inner = [arm_edge(s, 6.5, +1) for s in (60, 140, 200, 243)]
        edge = [arm_edge(s, 20, +1) for s in (243, 200, 140, 60)]
        strip = spline(inner + edge)
        o.append(f'<g clip-path="url(#{cid})">{fill(strip, SKIN.shade, 0.55)}{fill(spline(mirror_pts(inner + edge)), SKIN.shade, 0.55)}</g>')
    for stroke in ([(95.5, 530), (94, 536.5), (95, 542)], [(83, 544), (85, 550), (87.5, 554)]):
        for d in both(stroke, closed=False):
            o.append(line(d, SKIN.line, 1.4))
    # toes: a soft line where the foot bends
    for d in both([(150, 884), (165, 888), (181, 886)], closed=False):
        o.append(line(d, SKIN.shade, 2))
    return "".join(o)


def face_details():
    o = []
    for d in both([(104.5, 147), (101.5, 155), (105.5, 164)], closed=False):
        o.append(line(d, SKIN.line, 1.8))
    for d in both([(106, 152), (108, 160)], closed=False):
        o.append(line(d, SKIN.shade, 2.4))
    o.append(line("M182,188.5 Q185,191 188,188.5", SKIN.line, 2))
    return "".join(o)


PANTY = Tone("#FFF4F2", light="#FFFFFF", shade="#F9DCE2", line="#DFA5B4")
TRIM = "#F7B6C8"


def panty(sheet):
    left = [(185, 429), (162, 427.5), (142, 430, "c"), (140, 447), (151, 461), (169, 481), (178, 494), (185, 497)]
    d = sym(left)
    band = sym([(185, 429), (162, 427.5), (142, 430, "c"), (141.5, 436.5), (162, 434), (185, 435.5)])
    legs = both([(140, 447), (151, 461), (169, 481), (178, 494)], closed=False)
    o = sheet.piece(d, PANTY, shades=[spline([(140, 440), (152, 440), (160, 470), (185, 500), (140, 500)])] + [spline([(230, 440), (218, 440), (210, 470), (185, 500), (230, 500)])])
    o += fill(band, TRIM)
    for l in legs:
        o += line(l, TRIM, 3)
    o += line(d, PANTY.line, 2.2)
    o += bow(185, 437, 7, TRIM, "#D987A0")
    return o


def bow(x, y, s, col, dark):
    wing = spline([(x, y), (x - s, y - s * 0.7), (x - s * 1.15, y + s * 0.65)])
    wing2 = spline([(x, y), (x + s, y - s * 0.7), (x + s * 1.15, y + s * 0.65)])
    return (fill(wing, col, stroke=dark, sw=1.4) + fill(wing2, col, stroke=dark, sw=1.4)
            + f'<circle cx="{x}" cy="{y}" r="{s * 0.32:.1f}" fill="{dark}"/>')


CAMI = Tone("#FFF7F4", light="#FFFFFF", shade="#F3DEE0", line="#D9A7B2")


def underwear(sheet):
    left = [(185, 289), (172, 283), (157, 283.5), (141, 298), (142.5, 330), (148.5, 366), (151, 390), (150, 407),
            (185, 410)]
    d = sym(left)
    o = []
    for s in both([(158.5, 286), (157, 272), (159, 257)], closed=False):
        o.append(line(s, CAMI.line, 5.5) + line(s, TRIM, 3))
    o.append(sheet.piece(d, CAMI, shades=[spline([(130, 300), (149, 300), (153, 340), (160, 385), (158, 420), (130, 420)]), spline([(240, 300), (221, 300), (217, 340), (210, 385), (212, 420), (240, 420)])],
                         extra=fill("M120,402 L250,402 L250,420 L120,420 Z", TRIM)))
    # scalloped lace hem
    sc = "M150,407 " + " ".join(f"Q{150 + 5 * i + 2.5},{413.5 if True else 0} {150 + 5 * (i + 1)},{407.8 + (0 if i % 2 else 0)}" for i in range(14))
    o.append(line(sc, "#E99AB3", 2))
    o.append(line(d, CAMI.line, 2.2))
    # the neckline trim and a little bow
    o.append(line(spline([(141.5, 297.5), (157, 283.5), (172, 283), (185, 289), (198, 283), (213, 283.5), (228.5, 297.5)], closed=False), TRIM, 2.6))
    o.append(bow(185, 292, 6.5, TRIM, "#D987A0"))
    return "".join(o)
