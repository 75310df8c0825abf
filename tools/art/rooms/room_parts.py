"""Pieces of the cosy bedroom of the home room: wall, floor, furniture and the three menu pieces.

Strip coordinates: the middle view is centred on x = 0, the side views on x = -479 and +479.
The wall meets the floor at FLOOR; furniture stands a little in front of it.
"""
from rooms.soft import (path, rect_d, ellipse_d, circle_d, heart_d, star_d, poly_d, text, outlined_text, text_width,
                 g, num, shade, line_of, light_of)
from rooms.title_motifs import hanger, dress, bow, twinkle
from kit.legible import ink

FLOOR = 180          # where the wall ends
LEFT, RIGHT = -850, 850
TOP, BOTTOM = -490, 490


# ---- room shell ------------------------------------------------------------

def wall(s):
    out = path(rect_d(LEFT, TOP, RIGHT - LEFT, FLOOR - TOP + 2), fill="#ffe6ee")
    stripes = " ".join(rect_d(x, TOP, 28, FLOOR - TOP, 0) for x in range(LEFT, RIGHT, 64))
    out += path(stripes, fill="#fff3f7")
    sprig = []
    for i, x in enumerate(range(LEFT + 46, RIGHT, 64)):
        for y in range(-430 + (i % 2) * 48, 40, 96):
            sprig.append(heart_d(x, y, 4.5))
    out += path(" ".join(sprig), fill="#ffc7d8", opacity=0.7)
    # crown moulding
    out += s.soft(rect_d(LEFT, TOP, RIGHT - LEFT, 34), "#fff7ea", line="#e8c6a9", sw=2.5, drop=(0, -6))
    # wainscot below the chair rail
    out += path(rect_d(LEFT, 40, RIGHT - LEFT, FLOOR - 40), fill="#fdeee0")
    panels = " ".join(rect_d(x + 14, 66, 132, 80, 10) for x in range(LEFT, RIGHT, 160))
    out += path(panels, fill="#fff6ec", stroke="#ecc9ad", stroke_width=2.5)
    out += s.soft(rect_d(LEFT, 34, RIGHT - LEFT, 14, 0), "#ffffff", line="#e8c6a9", sw=2.5, drop=(0, -4))
    out += s.soft(rect_d(LEFT, FLOOR - 20, RIGHT - LEFT, 22, 0), "#ffffff", line="#e8c6a9", sw=2.5, drop=(0, -5))
    return out


def floor(s):
    wood = "#f3d3b0"
    line = "#ddb58d"
    out = path(rect_d(LEFT, FLOOR, RIGHT - LEFT, BOTTOM - FLOOR), fill=wood)
    rows = [FLOOR, 218, 262, 314, 374, 442, BOTTOM]
    seams = []
    for i in range(len(rows) - 1):
        y0, y1 = rows[i], rows[i + 1]
        seams.append(f"M{LEFT},{y1} H{RIGHT}")
        step = 150 + i * 30
        for x in range(LEFT + (i * 67) % step, RIGHT, step):
            seams.append(f"M{x},{y0 + 3} V{y1 - 3}")
        # a light streak along each plank
        out += path(rect_d(LEFT, y0 + 4, RIGHT - LEFT, 4 + i, 0), fill="#f9e2c8", opacity=0.8)
    out += path(" ".join(seams), stroke=line, stroke_width=2.5, stroke_linecap="round")
    # the shadow the wall throws onto the floor
    out += path(rect_d(LEFT, FLOOR, RIGHT - LEFT, 10), fill="#e6bf98", opacity=0.6)
    return out


def rug(s, cx, cy, rx, ry, col):
    d = ellipse_d(cx, cy, rx, ry)
    out = s.soft(d, col, sw=3, drop=(0, -6))
    out += path(ellipse_d(cx, cy - 3, rx - 16, ry - 10), fill="none", stroke="#ffffff", stroke_width=3,
                stroke_dasharray="10 8", stroke_linecap="round", opacity=0.9)
    return out


def bunting(s):
    """Flag garland swinging along the top of the wall, one swag every 280 px."""
    cols = ["#ffa9c6", "#ffe08c", "#a9e3cf", "#c3b3f5", "#a9d4f5"]
    out = ""
    k = 0
    for x0 in range(LEFT - 40, RIGHT, 280):
        x1 = x0 + 280
        y0 = -438
        sag = 46
        rope = f"M{x0},{y0} Q{x0 + 140},{y0 + 2 * sag} {x1},{y0}"
        out += path(rope, fill="none", stroke="#d49a7a", stroke_width=2.5)
        for i in range(1, 7):
            t = i / 7
            x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + 140) + t ** 2 * x1
            y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + 2 * sag) + t ** 2 * y0
            col = cols[k % len(cols)]
            k += 1
            flag = poly_d([(x - 15, y), (x + 15, y), (x, y + 32)])
            out += s.soft(flag, col, sw=2, drop=(3, 0))
        out += path(circle_d(x0, y0, 4.5), fill="#f1c58d", stroke="#c8956b", stroke_width=2)
    return out


def shadow(cx, y, rx, ry=10):
    return path(ellipse_d(cx, y, rx, ry), fill="#c99c78", opacity=0.3)


# ---- furniture -------------------------------------------------------------

def window(s, cx, cy, w=170, h=220):
    x, y = cx - w / 2, cy - h / 2
    out = ""
    sky = s.linear([(0, "#a9dcff"), (1, "#e6f5ff")], 0, 0, 0, 1)
    out += path(rect_d(x, y, w, h, 20), fill=sky)
    out += path(ellipse_d(cx - 30, cy - 50, 30, 14) + " " + ellipse_d(cx - 8, cy - 60, 22, 16), fill="#ffffff")
    out += path(ellipse_d(cx + 40, cy + 20, 24, 10) + " " + ellipse_d(cx + 52, cy + 12, 16, 12), fill="#ffffff")
    out += path(circle_d(cx + 46, cy - 70, 14), fill="#fff1a6", stroke="#f0c860", stroke_width=2)
    frame = "#ffffff"
    fl = "#d9b89b"
    out += path(rect_d(x, y, w, h, 20), fill="none", stroke=fl, stroke_width=11)
    out += path(rect_d(x, y, w, h, 20), fill="none", stroke=frame, stroke_width=7)
    out += path(f"M{cx},{y} V{y + h} M{x},{cy} H{x + w}", stroke=fl, stroke_width=9)
    out += path(f"M{cx},{y} V{y + h} M{x},{cy} H{x + w}", stroke=frame, stroke_width=5)
    # sill
    out += s.soft(rect_d(x - 16, y + h - 2, w + 32, 16, 6), "#ffffff", line=fl, sw=2.5, drop=(0, -4))
    # curtains tied back with bows
    cur = "#ffb8cf"
    for side in (-1, 1):
        ox = cx + side * (w / 2 + 8)
        inner = cx + side * (w / 2 - 34)
        d = (f"M{num(ox + side * 22)},{y - 26} L{num(inner)},{y - 26} "
             f"Q{num(inner - side * 4)},{cy - 10} {num(ox)},{cy + 20} "
             f"Q{num(ox + side * 4)},{cy + 70} {num(inner + side * 18)},{y + h + 30} "
             f"L{num(ox + side * 26)},{y + h + 30}z")
        out += s.soft(d, cur, sw=2.5, drop=(side * 5, 0),
                      inner=path(f"M{num(ox + side * 10)},{y - 20} Q{num(ox - side * 6)},{cy} {num(ox + side * 12)},{y + h + 24}",
                                 fill="none", stroke=shade(cur, -0.1), stroke_width=3, stroke_linecap="round"))
        out += bow(s, ox + side * 4, cy + 22, "#ff8fb5", 0.7)
    rod = f"M{x - 50},{y - 28} H{x + w + 50}"
    out += path(rod, stroke="#c8956b", stroke_width=8, stroke_linecap="round")
    out += path(rod, stroke="#f1c58d", stroke_width=4, stroke_linecap="round")
    out += path(circle_d(x - 52, y - 28, 7) + " " + circle_d(x + w + 52, y - 28, 7), fill="#f1c58d",
                stroke="#c8956b", stroke_width=2.5)
    return out


def plant(s, cx, base):
    pot = "#ffb3a1"
    out = shadow(cx, base, 44)
    leaf = "#8fd6a8"
    for ang, ln in ((-60, 70), (-30, 86), (0, 96), (30, 86), (60, 70), (-12, 60), (14, 62)):
        d = (f"M{cx},{base - 50} Q{num(cx + ln * 0.5 * _sin(ang) - 16)},{num(base - 50 - ln * 0.6)} "
             f"{num(cx + ln * _sin(ang))},{num(base - 50 - ln * _cos(ang))} "
             f"Q{num(cx + ln * 0.5 * _sin(ang) + 16)},{num(base - 50 - ln * 0.4)} {cx},{base - 50}z")
        out += s.soft(d, leaf, sw=2.2, drop=(0, 3))
    d = f"M{cx - 36},{base - 58} H{cx + 36} L{cx + 28},{base} H{cx - 28}z"
    out += s.soft(d, pot, sw=2.5, drop=(-5, 0), gloss=rect_d(cx - 26, base - 50, 8, 34, 4))
    out += s.soft(rect_d(cx - 42, base - 66, 84, 16, 6), shade(pot, 0.15), line=line_of(pot), sw=2.5, drop=(0, -4))
    out += path(heart_d(cx, base - 28, 8), fill="#ffffff", opacity=0.85)
    return out


def _sin(a):
    import math
    return math.sin(math.radians(a))


def _cos(a):
    import math
    return math.cos(math.radians(a))


def heart_frame(s, cx, cy):
    out = path(f"M{cx},{cy - 74} L{cx - 8},{cy - 58} M{cx},{cy - 74} L{cx + 8},{cy - 58}", stroke="#c8956b",
               stroke_width=2, fill="none")
    out += path(circle_d(cx, cy - 76, 4), fill="#f1c58d", stroke="#c8956b", stroke_width=2)
    out += s.soft(heart_d(cx, cy, 56), "#ffcf8a", sw=3, drop=(0, -5))
    out += s.soft(heart_d(cx, cy + 2, 42), "#fff9f0", line="#e3ac62", sw=2.5, drop=(0, 0))
    # a little drawing of a dress inside the frame
    out += dress(s, cx, cy - 22, "#ff9ec4", s=0.42)
    return out


def star_lamp(s, cx, cy):
    """A star-shaped wall light."""
    out = path(ellipse_d(cx, cy, 52), fill="#fff6c2", opacity=0.45)
    out += s.soft(star_d(cx, cy, 30, 15), "#ffe08c", sw=2.5, drop=(0, -4))
    out += path(ellipse_d(cx - 5, cy - 4, 3, 4) + " " + ellipse_d(cx + 6, cy - 4, 3, 4), fill="#8a5a44")
    out += path(f"M{cx - 4},{cy + 5} Q{cx + 1},{cy + 9} {cx + 6},{cy + 5}", fill="none", stroke="#8a5a44",
                stroke_width=2, stroke_linecap="round")
    return out


def pouf(s, cx, base):
    col = "#b9e6d6"
    out = shadow(cx, base, 56)
    out += s.soft(rect_d(cx - 52, base - 58, 104, 56, 24), col, sw=2.5, drop=(0, -7),
                  gloss=rect_d(cx - 38, base - 52, 60, 8, 4),
                  inner=path(f"M{cx - 50},{base - 34} Q{cx},{base - 24} {cx + 50},{base - 34}", fill="none",
                             stroke="#ffffff", stroke_width=3, stroke_dasharray="7 6", stroke_linecap="round"))
    return out


def side_table(s, cx, base):
    wood = "#f6d7b7"
    out = shadow(cx, base, 64)
    legs = f"M{cx - 44},{base - 70} L{cx - 50},{base - 2} M{cx + 44},{base - 70} L{cx + 50},{base - 2}"
    out += path(legs, stroke=line_of(wood), stroke_width=11, stroke_linecap="round")
    out += path(legs, stroke=wood, stroke_width=6, stroke_linecap="round")
    out += s.soft(rect_d(cx - 62, base - 92, 124, 26, 10), wood, sw=2.5, drop=(0, -5))
    # lamp
    out += s.soft(rect_d(cx - 8, base - 138, 16, 48, 6), "#ffffff", line="#d8b79a", sw=2.5, drop=(-3, 0))
    shade_d = f"M{cx - 24},{base - 196} H{cx + 24} L{cx + 40},{base - 134} Q{cx},{base - 124} {cx - 40},{base - 134}z"
    out += s.soft(shade_d, "#ffe08c", sw=2.5, drop=(-5, 0),
                  inner=path(" ".join(ellipse_d(cx + dx, base - dy, 3.5) for dx, dy in ((-20, 145), (0, 150), (20, 145), (-10, 170), (10, 170))),
                             fill="#ffffff"))
    out += s.soft(ellipse_d(cx, base - 92, 30, 8), "#ffffff", line="#d8b79a", sw=2, drop=(0, 0))
    # a book on the table
    out += s.soft(rect_d(cx + 14, base - 104, 40, 12, 3), "#a9d4f5", sw=2, drop=(0, -3))
    return out


def teddy(s, cx, base):
    fur = "#e9bd8e"
    out = shadow(cx, base, 58)
    out += s.soft(ellipse_d(cx, base - 40, 44, 40), fur, sw=2.5, drop=(6, -4))
    for side in (-1, 1):
        out += s.soft(ellipse_d(cx + side * 34, base - 14, 20, 15), fur, sw=2.5, drop=(0, -3),
                      inner=path(ellipse_d(cx + side * 36, base - 14, 10, 8), fill="#ffe6cf"))
        out += s.soft(ellipse_d(cx + side * 44, base - 56, 13, 18), fur, sw=2.5, drop=(0, -3))
        out += s.soft(circle_d(cx + side * 28, base - 134, 16), fur, sw=2.5, drop=(0, -3),
                      inner=path(circle_d(cx + side * 28, base - 132, 8), fill="#ffc7d0"))
    out += s.soft(ellipse_d(cx, base - 106, 40, 36), fur, sw=2.5, drop=(6, -4))
    out += s.soft(ellipse_d(cx, base - 96, 17, 13), "#ffe6cf", sw=2, drop=(0, 0))
    out += path(ellipse_d(cx - 15, base - 114, 4, 5) + " " + ellipse_d(cx + 15, base - 114, 4, 5), fill="#5a3a2c")
    out += path(ellipse_d(cx, base - 101, 5, 3.5), fill="#5a3a2c")
    out += path(f"M{cx - 5},{base - 93} Q{cx},{base - 89} {cx + 5},{base - 93}", fill="none", stroke="#5a3a2c",
                stroke_width=2, stroke_linecap="round")
    out += path(ellipse_d(cx - 26, base - 98, 6, 4) + " " + ellipse_d(cx + 26, base - 98, 6, 4), fill="#ff9db5",
                opacity=0.7)
    out += bow(s, cx, base - 72, "#ff8fb5", 0.8)
    return out


def clock(s, cx, cy):
    col = "#c3b3f5"
    out = s.soft(circle_d(cx, cy, 46), col, sw=3, drop=(0, -5))
    out += s.soft(circle_d(cx, cy, 34), "#ffffff", line=line_of(col), sw=2.5, drop=(0, 0))
    for i in range(12):
        import math
        a = math.radians(i * 30)
        out += path(circle_d(cx + 26 * math.sin(a), cy - 26 * math.cos(a), 2.6 if i % 3 else 3.6), fill=line_of(col))
    out += path(f"M{cx},{cy} L{cx},{cy - 20} M{cx},{cy} L{cx + 14},{cy + 6}", stroke="#8a6fd0", stroke_width=4,
                stroke_linecap="round")
    out += path(circle_d(cx, cy, 4), fill="#ff8fb5")
    for side in (-1, 1):
        out += s.soft(circle_d(cx + side * 34, cy - 38, 11), "#ffe08c", sw=2.5, drop=(0, -2))
    return out


# ---- the three menu pieces (each drawn around its own origin) ----------------

def label_plate(s, cx, cy, word, col, size=30, icon=""):
    tw = text_width(word, size)
    w = tw + 56 + (28 if icon else 0)
    h = size + 24
    out = path(rect_d(cx - w / 2 + 3, cy - h / 2 + 6, w, h, h / 2), fill=line_of(col), opacity=0.35)
    out += s.soft(rect_d(cx - w / 2, cy - h / 2, w, h, h / 2), "#fffdf8", line=line_of(col), sw=3, drop=(0, -5),
                  gloss=rect_d(cx - w / 2 + 14, cy - h / 2 + 5, w - 28, 6, 3))
    tx = cx + (14 if icon else 0)
    words = ink(line_of(col), "#fffdf8")
    out += text(tx, cy - 2, word, size, words, stroke=words, stroke_width=0.8)
    return out, cx - w / 2 + 26, w


def wardrobe(s):
    """KigaeruButton: a pink wardrobe with a crest labelled きせかえ. Origin at its middle."""
    body = "#ffbfd4"
    door = "#ffe3ec"
    gold = "#ffd77a"
    out = shadow(0, 222, 170, 14)
    # feet
    for x in (-118, 118):
        out += s.soft(rect_d(x - 14, 196, 28, 28, 10), "#f2a3bd", sw=2.5, drop=(0, -4))
    # crest arch
    crest = "M-120,-196 Q-120,-262 -50,-268 Q0,-300 50,-268 Q120,-262 120,-196z"
    out += s.soft(crest, body, sw=3, drop=(0, -6))
    # body
    out += s.soft(rect_d(-150, -204, 300, 412, 22), body, sw=3, drop=(-8, -8),
                  gloss=rect_d(-138, -192, 12, 330, 6))
    # doors
    for side in (-1, 1):
        x0 = -134 if side < 0 else 4
        d = rect_d(x0, -186, 130, 312, 16)
        inner = path(rect_d(x0 + 16, -168, 98, 130, 40), fill="#ffffff", opacity=0.55)
        inner += path(rect_d(x0 + 16, -20, 98, 128, 14), fill="none", stroke="#ffc2d5", stroke_width=3)
        inner += path(heart_d(x0 + 65, -104, 24), fill="#ffc9da")
        inner += path(heart_d(x0 + 65, 44, 14), fill="#ffd6e2")
        out += s.soft(d, door, line="#e68fae", sw=2.5, drop=(side * 4, -5), inner=inner)
        out += s.soft(circle_d(side * 16, 0, 9), gold, sw=2.5, drop=(0, -2))
    # drawer
    out += s.soft(rect_d(-134, 140, 268, 52, 14), door, line="#e68fae", sw=2.5, drop=(0, -5))
    out += s.soft(rect_d(-26, 160, 52, 12, 6), gold, sw=2.5, drop=(0, -2))
    # crest label
    plate, icon_x, _ = label_plate(s, 0, -236, "きせかえ", "#ff8fb5", 30, icon="hanger")
    out += plate + hanger(icon_x + 2, -254, col="#e6799f", w=14)
    out += bow(s, 0, -288, "#ff8fb5", 1.0)
    return out


def book_row(s, x0, x1, base, seed):
    cols = ["#ffa9c6", "#a9d4f5", "#ffe08c", "#a9e3cf", "#c3b3f5", "#ffc29e"]
    out = ""
    x = x0
    i = seed
    while x < x1 - 14:
        w = 16 + (i * 7) % 12
        h = 56 + (i * 13) % 26
        if x + w > x1:
            break
        col = cols[i % len(cols)]
        out += s.soft(rect_d(x, base - h, w, h, 4), col, sw=2, drop=(-3, 0),
                      inner=path(f"M{x + 3},{base - h + 12} H{x + w - 3} M{x + 3},{base - 14} H{x + w - 3}",
                                 stroke="#ffffff", stroke_width=2.5, opacity=0.8))
        x += w + 2
        i += 1
    return out


def bookshelf(s):
    """DekakeruButton: a bookshelf under a signboard labelled あそびかた. Origin at its middle."""
    wood = "#f4cfa6"
    back = "#fbe6cf"
    out = shadow(0, 206, 140, 12)
    # the sign on two posts
    out += path("M-60,-150 V-196 M60,-150 V-196", stroke=line_of(wood), stroke_width=12, stroke_linecap="round")
    out += path("M-60,-150 V-196 M60,-150 V-196", stroke=wood, stroke_width=7, stroke_linecap="round")
    sign = rect_d(-118, -262, 236, 78, 26)
    out += s.soft(sign, "#fffaf0", line="#d49a6a", sw=3, drop=(0, -6), gloss=rect_d(-100, -256, 200, 8, 4),
                  inner=path(rect_d(-108, -252, 216, 58, 20), fill="none", stroke="#f2c9a2", stroke_width=2.5,
                             stroke_dasharray="7 6", stroke_linecap="round"))
    words = ink("#c8728f", "#fffaf0")
    out += text(14, -224, "あそびかた", 30, words, stroke=words, stroke_width=0.8)
    bubble = circle_d(-84, -224, 17)
    out += s.soft(bubble, "#a9d4f5", sw=2.5, drop=(0, -3))
    mark = ink("#a9d4f5", "#a9d4f5", light_of("#a9d4f5"))
    out += text(-84, -225, "?", 24, mark, stroke=mark, stroke_width=0.8)
    # the case
    out += s.soft(rect_d(-122, -156, 244, 356, 18), wood, sw=3, drop=(-7, -6))
    out += path(rect_d(-106, -140, 212, 320, 10), fill=back, stroke=line_of(wood), stroke_width=2.5)
    shelves = (-40, 66, 172)
    for y in shelves[:-1]:
        out += s.soft(rect_d(-110, y, 220, 14, 4), wood, sw=2.5, drop=(0, -4))
    out += book_row(s, -102, 40, -40, 0)
    out += s.soft(circle_d(72, -70, 26), "#a9e3cf", sw=2.5, drop=(5, -3),
                  inner=path("M56,-80 Q66,-92 80,-86 Q90,-70 78,-60 Q64,-62 56,-80z", fill="#ffe08c", opacity=0.9))
    out += path("M72,-44 V-38 M58,-38 H86", stroke="#c8956b", stroke_width=5, stroke_linecap="round")
    out += book_row(s, -20, 102, 66, 3)
    # a plush bunny on the middle shelf
    bun = "#ffffff"
    out += s.soft(ellipse_d(-82, -14, 8, 22), bun, line="#d9a3b8", sw=2, drop=(0, 0),
                  inner=path(ellipse_d(-82, -12, 3.5, 14), fill="#ffc7d8"))
    out += s.soft(ellipse_d(-62, -14, 8, 22), bun, line="#d9a3b8", sw=2, drop=(0, 0),
                  inner=path(ellipse_d(-62, -12, 3.5, 14), fill="#ffc7d8"))
    out += s.soft(ellipse_d(-72, 36, 30, 28), bun, line="#d9a3b8", sw=2.5, drop=(4, -3))
    out += path(circle_d(-80, 32, 2.8) + " " + circle_d(-64, 32, 2.8), fill="#5a3a2c")
    out += path(ellipse_d(-86, 42, 4, 2.6) + " " + ellipse_d(-58, 42, 4, 2.6), fill="#ff9db5", opacity=0.8)
    # the bottom shelf: a big picture book on show and a toy box
    out += book_row(s, -102, -30, 172, 2)
    book = rect_d(-26, 86, 72, 86, 6)
    out += s.soft(book, "#ffa9c6", sw=2.5, drop=(-5, 0),
                  inner=path(star_d(10, 122, 18, 8), fill="#fff3a0", stroke="#e0b64a", stroke_width=2))
    out += s.soft(rect_d(52, 120, 50, 52, 8), "#c3b3f5", sw=2.5, drop=(0, -4),
                  inner=path(heart_d(77, 146, 9), fill="#ffffff", opacity=0.85))
    # feet
    for x in (-100, 100):
        out += s.soft(rect_d(x - 12, 194, 24, 14, 6), shade(wood, -0.1), sw=2.5, drop=(0, -3))
    return out


def door(s):
    """OnedariButton: a lavender door with a hanging plate labelled おへや. Origin at its middle."""
    trim = "#fffaf3"
    tline = "#d8b79a"
    col = "#d3c5f5"
    out = s.soft(rect_d(-112, -214, 224, 424, 18), trim, line=tline, sw=3, drop=(-5, -5))
    d = rect_d(-92, -196, 184, 406, 12)
    inner = ""
    inner += path(rect_d(-70, -170, 140, 120, 50), fill="#bfe6ff", stroke=line_of(col), stroke_width=3)
    inner += path("M-70,-110 H70 M0,-170 V-50", stroke=line_of(col), stroke_width=3)
    inner += path(rect_d(-60, -162, 22, 40, 10), fill="#ffffff", opacity=0.7)
    inner += path(rect_d(-70, -20, 140, 190, 14), fill="none", stroke=shade(col, -0.12), stroke_width=3)
    inner += path(rect_d(-58, -8, 116, 166, 10), fill=shade(col, 0.25))
    out += s.soft(d, col, sw=3, drop=(6, -6), inner=inner)
    # knob
    out += s.soft(circle_d(64, 40, 11), "#ffd77a", sw=2.5, drop=(0, -3))
    out += s.soft(rect_d(58, 52, 12, 18, 5), "#ffd77a", sw=2, drop=(0, -2))
    # the hanging plate on a ribbon
    out += path("M-44,-22 L0,-70 L44,-22", fill="none", stroke="#ff8fb5", stroke_width=3.5, stroke_linejoin="round")
    out += path(circle_d(0, -72, 5), fill="#ffd77a", stroke="#d49a3a", stroke_width=2)
    plate, icon_x, _ = label_plate(s, 0, 0, "おへや", "#a68ee8", 30, icon="star")
    out += plate
    out += path(star_d(icon_x + 4, -1, 14, 6.5), fill="#ffe08c", stroke="#d9a94a", stroke_width=2,
                stroke_linejoin="round")
    return out


def arrow_button(s, points):
    """LeftButton (points = -1) / RightButton (+1): a round plate with a chevron; origin at its centre."""
    col = "#ff9ec4"
    out = path(circle_d(2, 5, 38), fill=line_of(col), opacity=0.3)
    out += s.soft(circle_d(0, 0, 36), "#fffafc", line=line_of(col), sw=3, drop=(0, -5),
                  gloss=ellipse_d(-4, -20, 22, 8))
    out += path(circle_d(0, 0, 28), fill="none", stroke="#ffd0e0", stroke_width=2.5, stroke_dasharray="6 5",
                stroke_linecap="round")
    chev = f"M{-6 * points},-16 L{10 * points},0 L{-6 * points},16"
    out += path(chev, fill="none", stroke=line_of(col), stroke_width=15, stroke_linecap="round", stroke_linejoin="round")
    out += path(chev, fill="none", stroke=col, stroke_width=9, stroke_linecap="round", stroke_linejoin="round")
    return out


def slippers(s, cx, base):
    col = "#ffc2d6"
    out = ""
    for dx, rot in ((-26, -8), (26, 10)):
        x = cx + dx
        piece = shadow(x, base + 2, 24, 7)
        piece += s.soft(ellipse_d(x, base - 28, 20, 32), col, sw=2.5, drop=(0, -4))
        piece += s.soft(f"M{x - 19},{base - 34} Q{x},{base - 58} {x + 19},{base - 34} Q{x},{base - 44} {x - 19},{base - 34}z",
                        "#ffffff", line=line_of(col), sw=2.2, drop=(0, 0))
        piece += path(circle_d(x, base - 50, 7), fill="#ffffff", stroke=line_of(col), stroke_width=2.2)
        out += g(piece, transform=f"rotate({rot},{x},{base - 28})")
    return out


def ball(s, cx, base):
    r = 30
    out = shadow(cx, base, 34, 8)
    d = circle_d(cx, base - r, r)
    stripes = (f"M{cx - r},{base - r} Q{cx},{base - r - 18} {cx + r},{base - r} L{cx + r},{base - r + 12} "
               f"Q{cx},{base - r - 6} {cx - r},{base - r + 12}z")
    out += s.soft(d, "#a9d4f5", sw=2.5, drop=(4, -4), inner=path(stripes, fill="#ffe08c")
                  + path(circle_d(cx - 10, base - r - 14, 6), fill="#ffffff", opacity=0.8))
    return out
