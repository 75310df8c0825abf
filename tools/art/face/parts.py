"""The heroine's face parts: eyebrows, eyes (three iris colours), mouths and
the two face-effect layers. Stage coordinates: face centre (185, 145)."""
import math

from kit import framing
from kit.curves import Sheet, labelled_symbol, path, circle, ellipse, linear, radial, n
from face import eyes
from face.eyes import star_d, heart_d, ROSE

BROW = "#8C5A3A"
BROW_LINE = "#6A3F27"
LIP = "#A8463F"
MOUTH_IN = "#B8404E"
TONGUE = "#F38A93"
INK = "#4A2E2A"


def pair(left_svg, right_svg=None, y=0, lx=150, rx=220):
    """A feature drawn for the left side around (0, 0), and its mirror."""
    return (f'<g transform="translate({lx},{y})">{left_svg}</g>'
            f'<g transform="translate({rx},{y}) scale(-1,1)">{right_svg or left_svg}</g>')


# ---------------------------------------------------------------- eyebrows

def brow(d):
    return path(d, fill=BROW, stroke=BROW_LINE, stroke_width=1, stroke_linejoin="round")


BROWS = [
    # eb00: straight and slim
    brow("M-17,1 C-8,-2.5 8,-2.5 17,-0.5 C17,1 16,2 15,2 C6,1 -8,2 -17,3 Z"),
    # eb01: soft arch
    brow("M-18,4 C-13,-4 5,-7 17,-1 C17,1 15,2.5 13.5,2 C4,-2 -9,-0.5 -18,4 Z"),
    # eb02: worried, the inner ends raised
    brow("M-18,1 C-8,1 6,-4 15,-11 C17,-10 18,-8 17,-6 C8,-1 -7,3 -18,1 Z"),
    # eb03: angry, the inner ends pulled down
    brow("M-18,-8 C-12,-9 0,-5 17,5 C17,7 15,9 13,8.5 C3,3 -9,-3 -18,-5 Z"),
    # eb04: round little dots
    ellipse(6, 0, 7.5, 4.8, fill=BROW, stroke=BROW_LINE, stroke_width=1, transform="rotate(-8 6 0)"),
]


# ------------------------------------------------------------------ mouths

def lip_line(d, width=2.3):
    return path(d, fill="none", stroke=LIP, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round")


def open_mouth(d, tongue=None, teeth=None, clip_id=None):
    out = [path(d, fill=MOUTH_IN)]
    if tongue or teeth:
        out.append(f'<clipPath id="{clip_id}"><path d="{d}"/></clipPath>')
        out.append(f'<g clip-path="url(#{clip_id})">')
        if tongue:
            out.append(path(tongue, fill=TONGUE))
        if teeth:
            out.append(path(teeth, fill="white"))
        out.append("</g>")
    out.append(path(d, fill="none", stroke=LIP, stroke_width=2, stroke_linejoin="round"))
    return "".join(out)


MOUTHS = [
    # mth00: a small smile
    lip_line("M-7,-1 Q0,5 7,-1"),
    # mth01: an open smile
    open_mouth("M-9,-3 Q0,-1 9,-3 Q8,9 0,9 Q-8,9 -9,-3 Z", tongue="M-7,9 Q0,1 7,9 Z", clip_id="m01k"),
    # mth02: a pout, lips pushed out
    lip_line("M-2,-6 Q4,-6 4,-3 Q4,-1 1,-0.5 Q4,0 4,3 Q4,6 -2,6", 2.2)
    + ellipse(-5, 0, 2.5, 1.8, fill="#FF9DB3", opacity=0.6),
    # mth03: cat mouth
    lip_line("M-11,-3 Q-6,5 0,-1 Q6,5 11,-3"),
    # mth04: a little o
    open_mouth("M0,-6 C4.5,-6 6,-2 6,1.5 C6,5.5 3.5,8 0,8 C-3.5,8 -6,5.5 -6,1.5 C-6,-2 -4.5,-6 0,-6 Z",
               tongue="M-5,8 Q0,3 5,8 Z", clip_id="m04k"),
    # mth05: tongue out
    lip_line("M-9,-2 Q0,4 9,-2")
    + path("M0,1.5 C0,8 3,11 6,11 C9,11 10,7 9,1.5 Z", fill=TONGUE, stroke=LIP, stroke_width=1.8,
           stroke_linejoin="round")
    + path("M4.5,3 L5,8", stroke="#D9626E", stroke_width=1.2, stroke_linecap="round"),
    # mth06: a toothy grin
    open_mouth("M-12,-4 Q0,-2 12,-4 Q11,7 0,8 Q-11,7 -12,-4 Z", tongue="M-8,9 Q0,3 8,9 Z",
               teeth="M-13,-5 L13,-5 L12,0 Q0,2 -12,0 Z", clip_id="m06k"),
    # mth07: a wavy, flustered mouth
    lip_line("M-12,1 Q-9,-3 -6,1 Q-3,5 0,1 Q3,-3 6,1 Q9,5 12,1", 2.1),
    # mth08: a big open laugh
    open_mouth("M-13,-5 Q0,-2 13,-5 Q12,14 0,14 Q-12,14 -13,-5 Z", tongue="M-10,14 Q0,4 10,14 Z",
               clip_id="m08k"),
    # mth09: a small frown
    lip_line("M-7,3 Q0,-3 7,3"),
]


# ---------------------------------------------------------------- effect 1

def blush(rx, ry, colour, opacity, gid):
    grad = radial(gid, [(0, colour, opacity), (0.7, colour, opacity * 0.6), (1, colour, 0)])
    body = ellipse(135, 190, rx, ry, fill=f"url(#{gid})") + ellipse(235, 190, rx, ry, fill=f"url(#{gid})")
    return body, grad


def effect1(index):
    if index == 1:
        return blush(17, 9, "#FF8FA8", 0.75, "ef1b")
    if index == 2:
        body, grad = blush(21, 12, "#FF5F7E", 0.85, "ef2b")
        hatch = "".join(path(f"M{n(x - 3)},{n(y + 5)} L{n(x + 3)},{n(y - 5)}", stroke="#E0405F",
                             stroke_width=1.8, stroke_linecap="round", opacity=0.8)
                        for cx in (135, 235) for x, y in ((cx - 8, 190), (cx, 189), (cx + 8, 190)))
        return body + hatch, grad
    if index == 3:
        # gloomy pale stripes over the upper face
        grad = linear("ef3g", [(0, "#6E58C8", 0.9), (0.6, "#8F7BD9", 0.55), (1, "#8F7BD9", 0)])
        shade = linear("ef3s", [(0, "#A79CE6", 0.5), (1, "#B8B0E8", 0)])
        body = [path("M110,98 C110,94 260,94 260,98 L260,168 L110,168 Z", fill="url(#ef3s)")]
        for k, x in enumerate(range(118, 256, 10)):
            top = 98 + (k % 2) * 5
            body.append(f'<rect x="{x - 1.8}" y="{top}" width="3.6" height="{56 + (k % 3) * 9}" rx="1.8" '
                        f'fill="url(#ef3g)"/>')
        return "".join(body), grad + shade
    raise ValueError(index)


# ---------------------------------------------------------------- effect 2

WATER = ("#BDE8FF", "#6FB8E0")
GOLD = ("#FFE27A", "#E0A526")


def drop(cx, cy, s, fill=WATER[0], line=WATER[1]):
    d = (f"M{n(cx)},{n(cy - 14 * s)} C{n(cx + 4 * s)},{n(cy - 6 * s)} {n(cx + 9 * s)},{n(cy)} "
         f"{n(cx + 9 * s)},{n(cy + 5 * s)} C{n(cx + 9 * s)},{n(cy + 10 * s)} {n(cx + 5 * s)},{n(cy + 13 * s)} "
         f"{n(cx)},{n(cy + 13 * s)} C{n(cx - 5 * s)},{n(cy + 13 * s)} {n(cx - 9 * s)},{n(cy + 10 * s)} "
         f"{n(cx - 9 * s)},{n(cy + 5 * s)} C{n(cx - 9 * s)},{n(cy)} {n(cx - 4 * s)},{n(cy - 6 * s)} {n(cx)},{n(cy - 14 * s)} Z")
    return (path(d, fill=fill, stroke=line, stroke_width=2, stroke_linejoin="round")
            + ellipse(cx - 3.5 * s, cy + 4 * s, 2 * s, 3.2 * s, fill="white", opacity=0.9))


def twinkle(cx, cy, r, fill=GOLD[0], line=GOLD[1]):
    d = (f"M{n(cx)},{n(cy - r)} Q{n(cx + r * 0.18)},{n(cy - r * 0.18)} {n(cx + r)},{n(cy)} "
         f"Q{n(cx + r * 0.18)},{n(cy + r * 0.18)} {n(cx)},{n(cy + r)} "
         f"Q{n(cx - r * 0.18)},{n(cy + r * 0.18)} {n(cx - r)},{n(cy)} "
         f"Q{n(cx - r * 0.18)},{n(cy - r * 0.18)} {n(cx)},{n(cy - r)} Z")
    return path(d, fill=fill, stroke=line, stroke_width=1.6, stroke_linejoin="round")


def heart(cx, cy, s, fill=ROSE, line="#C23A6E", rot=0):
    return (f'<g transform="rotate({rot} {n(cx)} {n(cy)})">'
            + path(heart_d(cx, cy, s), fill=fill, stroke=line, stroke_width=2, stroke_linejoin="round")
            + ellipse(cx - s * 0.5, cy - s * 0.35, s * 0.22, s * 0.15, fill="white", opacity=0.9,
                      transform=f"rotate(-30 {n(cx - s * 0.5)} {n(cy - s * 0.35)})")
            + "</g>")


def outlined(d, fill, line, width=6, inner=3.4):
    """A thick rounded stroke with a darker rim (letters and marks)."""
    return (path(d, fill="none", stroke=line, stroke_width=width, stroke_linecap="round",
                 stroke_linejoin="round")
            + path(d, fill="none", stroke=fill, stroke_width=inner, stroke_linecap="round",
                   stroke_linejoin="round"))


def note(x, y, s, fill="#9C7BE6", line="#5E43A8", double=False):
    stem = f"M{n(x + 6 * s)},{n(y)} L{n(x + 6 * s)},{n(y - 22 * s)}"
    if double:
        stem += f" L{n(x + 20 * s)},{n(y - 26 * s)} L{n(x + 20 * s)},{n(y - 4 * s)}"
    else:
        stem += f" Q{n(x + 14 * s)},{n(y - 18 * s)} {n(x + 14 * s)},{n(y - 10 * s)}"
    heads = ellipse(x, y, 7 * s, 5.2 * s, fill=fill, stroke=line, stroke_width=2,
                    transform=f"rotate(-20 {n(x)} {n(y)})")
    if double:
        heads += ellipse(x + 14 * s, y - 4 * s, 7 * s, 5.2 * s, fill=fill, stroke=line, stroke_width=2,
                         transform=f"rotate(-20 {n(x + 14 * s)} {n(y - 4 * s)})")
    return outlined(stem, fill, line, 5, 2.4) + heads


def flower(cx, cy, r):
    petals = []
    for k in range(5):
        a = math.radians(-90 + k * 72)
        px, py = cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)
        petals.append(ellipse(px, py, r * 0.5, r * 0.42, fill="#FFB3CF", stroke="#D9668F",
                              stroke_width=2, transform=f"rotate({k * 72} {n(px)} {n(py)})"))
    return ("".join(petals)
            + circle(cx, cy, r * 0.28, fill="#FFE27A", stroke="#E0A526", stroke_width=1.6)
            + circle(cx - r * 0.08, cy - r * 0.08, r * 0.09, fill="white"))


# Where the face photo's square shows background above every hairdo: its top corners, beside
# the crown (face drawing coordinates).
CORNER_L, CORNER_R = (112, 73), (258, 73)


def corner(body, anchor, at, s):
    """A mark drawn around `anchor`, set at `s` of its size into a top corner of the face photo,
    clear of the hair."""
    (ax, ay), (tx, ty) = anchor, at
    return f'<g transform="translate({n(tx - ax * s)},{n(ty - ay * s)}) scale({s})">{body}</g>'


def effect2(index):
    """Items efB01..efB17; returns (svg, defs)."""
    if index == 1:  # sweat drop on the cheek, clear of every side lock
        return drop(239, 204, 1.0), ""
    if index == 2:  # tears running down
        stream = ("M-10,20 C-8,30 -13,40 -10,50 C-8,58 -12,64 -8,68 C-4,71 2,68 1,62 "
                  "C0,56 3,48 1,40 C-1,32 2,26 0,20 Z")
        body = pair(path(stream, fill="#BDE8FF", stroke="#6FB8E0", stroke_width=1.6, opacity=0.85)
                    + path("M-6,26 C-5,34 -8,42 -6,50", fill="none", stroke="white", stroke_width=1.6,
                           stroke_linecap="round", opacity=0.9), y=158, lx=146, rx=224)
        body += drop(126, 221, 0.45) + drop(245, 223, 0.4)
        return body, ""
    if index == 3:  # sparkles round the head
        return (twinkle(111, 74, 10.5) + twinkle(127, 65, 5) + twinkle(259, 74, 10.5) + twinkle(243, 65, 4.5)
                + twinkle(110, 221, 7) + twinkle(261, 219, 8)), ""
    if index == 4:  # floating hearts
        return (heart(257, 75, 9, rot=14) + heart(242, 67, 5, rot=-10) + heart(112, 75, 7, rot=-16)), ""
    if index == 5:  # anger mark
        arms = []
        for k in range(4):
            arms.append(f'<g transform="rotate({k * 90} 266 72)">'
                        + outlined("M260,60 Q264,67 258,68", "#FF5A5A", "#B3202E", 6.5, 3.6) + "</g>")
        return corner("".join(arms), (266, 72), CORNER_R, 0.85), ""
    if index == 6:  # sleepy zzz
        zs = []
        for x, y, s in ((256, 92, 0.6), (262, 72, 0.72), (266, 52, 0.85)):
            d = f"M{n(x)},{n(y)} L{n(x + 12 * s)},{n(y)} L{n(x)},{n(y + 12 * s)} L{n(x + 12 * s)},{n(y + 12 * s)}"
            zs.append(outlined(d, "#BFD3FF", "#5B6FB8", 5.5 * s + 1.5, 3 * s + 0.8))
        return corner("".join(zs), (264, 74), (259, 79), 0.6), ""
    if index == 7:  # star stickers on the cheek
        star = (path(star_d(134, 197, 11), fill=GOLD[0], stroke=GOLD[1], stroke_width=2, stroke_linejoin="round")
                + path(star_d(151, 212, 5.5), fill="#FFB3CF", stroke="#D9668F", stroke_width=1.5,
                       stroke_linejoin="round")
                + path(star_d(238, 199, 7), fill="#BFE4FF", stroke="#5E9BD6", stroke_width=1.5,
                       stroke_linejoin="round")
                + circle(131, 193, 2, fill="white", opacity=0.9))
        return star, ""
    if index == 8:  # criss-cross plaster on the cheek
        strip = ('<rect x="-16" y="-5.5" width="32" height="11" rx="5.5" fill="#F7D7B5" stroke="#C99A6E" '
                 'stroke-width="1.6"/><rect x="-5" y="-5.5" width="10" height="11" fill="#EBC39B"/>'
                 '<circle cx="-10" cy="-1.5" r="0.9" fill="#C99A6E"/><circle cx="-10" cy="2" r="0.9" fill="#C99A6E"/>'
                 '<circle cx="10" cy="-1.5" r="0.9" fill="#C99A6E"/><circle cx="10" cy="2" r="0.9" fill="#C99A6E"/>')
        return (f'<g transform="translate(238,193) rotate(35)">{strip}</g>'
                f'<g transform="translate(238,193) rotate(-35)">{strip}</g>'), ""
    if index == 9:  # music notes
        return note(247, 79, 0.55) + note(107, 80, 0.52, "#FF9DC0", "#C23A6E", double=True) + note(
            261, 86, 0.42, "#7FD3C0", "#2F8F7A"), ""
    if index == 10:  # a flower tucked in the hair
        # tucked behind the hair at the top of her head, so that it peeks out of it
        return flower(114, 74, 11) + twinkle(128, 65, 3.5, "#FFFFFF", "#E0A526"), ""
    if index == 11:  # round glasses
        rim = "#8A3D4B"
        body = (circle(150, 160, 27, fill="#E9F4FF", fill_opacity=0.22, stroke=rim, stroke_width=3.4)
                + circle(220, 160, 27, fill="#E9F4FF", fill_opacity=0.22, stroke=rim, stroke_width=3.4)
                + path("M177,156 Q185,150 193,156", fill="none", stroke=rim, stroke_width=3.2, stroke_linecap="round")
                + path("M123,154 L106,148", stroke=rim, stroke_width=3.2, stroke_linecap="round")
                + path("M247,154 L264,148", stroke=rim, stroke_width=3.2, stroke_linecap="round")
                + path("M133,142 Q140,136 149,136", fill="none", stroke="white", stroke_width=2.4,
                       stroke_linecap="round", opacity=0.8)
                + path("M203,142 Q210,136 219,136", fill="none", stroke="white", stroke_width=2.4,
                       stroke_linecap="round", opacity=0.8))
        return body, ""
    if index == 12:  # freckles
        dots = [(-14, -4, 1.8), (-6, -7, 1.5), (-9, 1, 1.6), (0, -2, 1.3), (-2, 5, 1.4)]
        one = "".join(circle(x, y, r, fill="#C27F5A", opacity=0.7) for x, y, r in dots)
        return pair(one, y=186, lx=140, rx=230), ""
    if index == 13:  # question mark
        d = "M252,61 C252,49 274,47 274,61 C274,71 263,71 263,81"
        return corner(outlined(d, "#FFD166", "#C98A12", 8, 4.6)
                      + circle(263, 95, 4.2, fill="#FFD166", stroke="#C98A12", stroke_width=2), (263, 73), (258, 80), 0.6), ""
    if index == 14:  # exclamation mark
        d = "M268,54 L266,84"
        return corner(outlined(d, "#FF7A7A", "#B3202E", 10, 5.6)
                           + circle(265, 98, 4.8, fill="#FF7A7A", stroke="#B3202E", stroke_width=2.2)
                           + outlined("M251,58 L256,67", "#FF7A7A", "#B3202E", 5, 2.6)
                           + outlined("M279,62 L276,68", "#FF7A7A", "#B3202E", 5, 2.6), (265, 78), (258, 80), 0.6), ""
    if index == 15:  # shine lines
        lines = []
        for cx, cy, angles in ((115, 76, (-150, -120, -95)), (255, 76, (-85, -60, -30)),
                               (117, 214, (160, 185, 210)), (253, 214, (-30, -5, 20))):
            for a in angles:
                r0, r1 = 4, (13 if cy < 100 else 15)
                ar = math.radians(a)
                lines.append(outlined(f"M{n(cx + r0 * math.cos(ar))},{n(cy + r0 * math.sin(ar))} "
                                      f"L{n(cx + r1 * math.cos(ar))},{n(cy + r1 * math.sin(ar))}",
                                      "#FFF5B8", "#E0A526", 5, 2.6))
        return "".join(lines), ""
    if index == 16:  # cat whiskers and a kitty nose
        w = "".join(path(d, fill="none", stroke=INK, stroke_width=2.2, stroke_linecap="round", opacity=0.85)
                    for d in ("M-6,-6 Q-16,-9 -26,-8", "M-6,0 Q-16,0 -27,2", "M-6,6 Q-15,9 -24,13"))
        nose = path("M181,186 L189,186 L185,191 Z", fill="#F39AAE", stroke="#C25A72", stroke_width=1.4,
                    stroke_linejoin="round")
        return pair(w, y=192, lx=144, rx=226) + nose, ""
    if index == 17:  # a soft face mask with ear loops
        grad = linear("efB17g", [(0, "#FFFFFF"), (1, "#E6EAF2")])
        mask = ("M136,182 C150,174 220,174 234,182 C238,198 234,218 224,228 C206,240 164,240 146,228 "
                "C136,218 132,198 136,182 Z")
        body = (path("M137,186 C122,180 108,170 106,160", fill="none", stroke="#D2D8E4", stroke_width=2.6,
                     stroke_linecap="round")
                + path("M233,186 C248,180 262,170 264,160", fill="none", stroke="#D2D8E4", stroke_width=2.6,
                       stroke_linecap="round")
                + path(mask, fill="url(#efB17g)", stroke="#A9B3C6", stroke_width=2.2, stroke_linejoin="round")
                + "".join(path(f"M{x0},{y} Q185,{y + 4} {x1},{y}", fill="none", stroke="#C3CBDA",
                               stroke_width=1.6, stroke_linecap="round")
                          for x0, x1, y in ((142, 228, 196), (140, 230, 208), (144, 226, 220)))
                + path("M150,186 Q160,182 172,182", fill="none", stroke="white", stroke_width=2.2,
                       stroke_linecap="round"))
        return body, grad
    raise ValueError(index)


# ------------------------------------------------------------------ sheet

def build():
    from kit.figure import head_group
    sheet = Sheet(shape=lambda body, defs: (head_group(body), defs))
    frames = [(None, None)]
    for i, d in enumerate(BROWS):
        frames.append((f"eb{i:02d}", sheet.add(f"eyebrrows_eb{i:02d}", pair(d, y=122))))
    sheet.symbols["Eyebrrows"] = labelled_symbol(len(frames), frames)

    for layer, symbol in (("eyes", "Eyes"), ("eyesB", "EyesB"), ("eyesW", "EyesW")):
        frames = [(None, None)]
        for i in range(len(eyes.SHAPES)):
            gid, body, defs = eyes.eye_group(layer, i)
            frames.append((f"es{i:02d}", sheet.add(gid, body, defs)))
        sheet.symbols[symbol] = labelled_symbol(len(frames), frames)

    frames = [(None, None)]
    for i, m in enumerate(MOUTHS):
        frames.append((f"mth{i:02d}", sheet.add(f"mouth_mth{i:02d}", f'<g transform="translate(185,205)">{m}</g>')))
    sheet.symbols["Mouth"] = labelled_symbol(len(frames), frames)

    frames = [(None, None), ("efA00", None)]
    for i in range(1, 4):
        body, defs = effect1(i)
        body = framing.fitted(body, defs, head_group)
        frames.append((f"efA{i:02d}", sheet.add(f"effect1_efA{i:02d}", body, defs)))
        framing.check(f"efA{i:02d}", *sheet.shape(body, defs))
    sheet.symbols["Effect1"] = labelled_symbol(len(frames), frames)

    # the second effect layer keeps item 17 right after the empty item 00
    order = [17] + list(range(1, 17))
    frames = [(None, None), ("efB00", None)]
    for i in order:
        body, defs = effect2(i)
        body = framing.fitted(body, defs, head_group)
        frames.append((f"efB{i:02d}", sheet.add(f"effect2_efB{i:02d}", body, defs)))
        framing.check(f"efB{i:02d}", *sheet.shape(body, defs))
    sheet.symbols["Effect2"] = labelled_symbol(len(frames), frames)

    sheet.write("DollFace")
