"""StartPage: the title screen, its title, maker logo, start button and twinkles.

The intro (frames 1-26): the start button fades in at once, the maker logo rises and fades in,
the title drops from above the stage and bounces to rest, then twinkles pop in around it.
Frame 26 is the resting title screen.
"""
from rooms.soft import (Sheet, path, rect_d, ellipse_d, circle_d, heart_d, star_d, text, outlined_text, text_width,
                 g, num, shade, line_of)
from rooms.title_motifs import hanger, dress, bow, twinkle
from rooms.heroine import heroine
from kit.legible import backing, deepen, ink

FRAMES = 26
TITLE_Y = -250
BUTTON_Y = 175
MAKER_Y = 345
# the heroine stands between the dresses on the rack, whole, above the start button
HEROINE_SCALE = 0.3
HEROINE_FEET = (0, 98)


# ---- background ------------------------------------------------------------

def background(s):
    sky = s.linear([(0, "#ffd6e7"), (0.55, "#ffeef5"), (1, "#fff3e3")], 0, -480, 0, 480, user=True)
    out = path(rect_d(-330, -490, 660, 980), fill=sky)
    # soft polka dots, offset on every other row
    dots = []
    for row in range(16):
        yy = -470 + row * 62
        for col in range(12):
            xx = -330 + col * 64 + (32 if row % 2 else 0)
            dots.append(ellipse_d(xx, yy, 6.5))
    out += path(" ".join(dots), fill="#ffffff", opacity=0.5)
    # big soft bokeh circles
    for cx, cy, r, o in ((-230, -390, 90, 0.35), (250, -130, 120, 0.3), (-260, 120, 110, 0.28), (210, 300, 80, 0.3)):
        out += path(ellipse_d(cx, cy, r), fill="#ffffff", opacity=o)
    # scalloped valance along the top
    sc = "M-330,-490 L-330,-452 " + " ".join(
        f"Q{num(x + 20)},{-424} {num(x + 40)},{-452}" for x in range(-330, 330, 40)) + " L330,-490z"
    out += s.soft(sc, "#ffb3cd", sw=2.5, drop=(0, -5))
    out += path(" ".join(ellipse_d(x + 20, -446, 3.5) for x in range(-330, 330, 40)), fill="#ffffff")
    # lace along the bottom
    lace = "M-330,490 L-330,412 " + " ".join(
        f"Q{num(x + 16)},{388} {num(x + 32)},{412}" for x in range(-330, 330, 32)) + " L330,490z"
    out += s.soft(lace, "#fffaf2", line="#f1c7d6", sw=2.5, drop=(0, 4))
    out += path(" ".join(ellipse_d(x + 16, 408, 4) for x in range(-330, 330, 32)), fill="#ffd3e2")
    out += path("M-330,440 H330", stroke="#ffc3d7", stroke_width=3, stroke_dasharray="10 8", stroke_linecap="round")
    # tiny hearts and stars strewn about
    for cx, cy, kind, col in ((-270, -300, "h", "#ffb6cf"), (280, -330, "s", "#ffe18a"), (-285, -20, "s", "#c8b6ff"),
                              (285, 40, "h", "#ffb6cf"), (-200, 280, "h", "#b8e8d6"), (260, 230, "s", "#ffe18a")):
        d = heart_d(cx, cy, 11) if kind == "h" else star_d(cx, cy, 13, 6)
        out += path(d, fill=col, stroke=line_of(col), stroke_width=2, stroke_linejoin="round", opacity=0.9)
    return out + rack(s)


def rack(s):
    """A little clothes rack with three dresses, the heart of a dress-up title."""
    metal = "#f3b5c9"
    line = line_of(metal)
    out = ""
    # shadow on the floor
    out += path(ellipse_d(0, 92, 190, 14), fill="#f4bfd0", opacity=0.55)
    legs = "M-170,-78 L-178,84 M170,-78 L178,84 M-200,84 L-156,84 M156,84 L200,84"
    out += path(legs, stroke=line, stroke_width=10, stroke_linecap="round")
    out += path(legs, stroke=metal, stroke_width=5, stroke_linecap="round")
    for x in (-196, -160, 160, 196):
        out += path(circle_d(x, 90, 6), fill="#ffffff", stroke=line, stroke_width=2.5)
    rail = "M-182,-80 L182,-80"
    out += path(rail, stroke=line, stroke_width=12, stroke_linecap="round")
    out += path(rail, stroke=metal, stroke_width=7, stroke_linecap="round")
    out += path("M-176,-82 L176,-82", stroke="#ffe4ee", stroke_width=2, stroke_linecap="round")
    # two dresses on the rack; the heroine stands between them
    for x, col, trim in ((-112, "#ff9ec4", "#fff2f7"), (112, "#bca8f2", "#f6f2ff")):
        out += hanger(x, -92, w=30)
        out += dress(s, x, -62, col, s=0.95, trim=trim)
    out += bow(s, -182, -80, "#ff9ec4", 0.8) + bow(s, 182, -80, "#ff9ec4", 0.8)
    return out


# ---- title -----------------------------------------------------------------

LETTERS = [("K", "#ff8fb8"), ("a", "#ffab7a"), ("v", "#ffcf57"), ("e", "#7fd6ae"), ("l", "#7fbff0"), ("a", "#b59af0")]


def title(s):
    size = 124
    step = 60
    out = ""
    x0 = -step * (len(LETTERS) - 1) / 2
    for i, (ch, col) in enumerate(LETTERS):
        x = x0 + i * step
        y = -28 + (-6 if i % 2 else 4)
        rot = -6 if i % 2 == 0 else 5
        tones = (shade(col, 0.45), col, shade(col, -0.12))
        fill = s.linear([(0, tones[0]), (0.38, tones[0]), (0.38, tones[1]), (0.78, tones[1]),
                         (0.78, tones[2]), (1, tones[2])], 0, y - size * 0.36, 0, y + size * 0.36, user=True)
        # each letter's own outline is a deep tone of its colour, so the letter stands off it
        line = deepen(line_of(col), *tones)
        letter = (text(x, y, ch, size, "#8d4b6e", stroke="#8d4b6e", stroke_width=26, stroke_linejoin="round")
                  + text(x, y, ch, size, "#ffffff", stroke="#ffffff", stroke_width=15, stroke_linejoin="round")
                  + text(x, y, ch, size, fill, stroke=line, stroke_width=4, stroke_linejoin="round"))
        out += g(letter, transform=f"rotate({rot},{num(x)},{num(y)})")
    out = bow(s, x0 - 18, -96, "#ff7fae", 1.25) + out
    # the subtitle on a ribbon
    rw, rh, ry = 250, 56, 62
    tail_l = f"M{-rw / 2 + 14},{ry - rh / 2 + 10} L{-rw / 2 - 40},{ry - rh / 2 + 10} L{-rw / 2 - 22},{ry + 8} L{-rw / 2 - 40},{ry + rh / 2 + 10} L{-rw / 2 + 14},{ry + rh / 2 + 10}z"
    tail_r = mirror(tail_l)
    ribbon_d = (f"M{-rw / 2},{ry - rh / 2} Q0,{ry - rh / 2 - 12} {rw / 2},{ry - rh / 2} L{rw / 2},{ry + rh / 2} "
                f"Q0,{ry + rh / 2 - 12} {-rw / 2},{ry + rh / 2}z")
    rib = "#ff9ec4"
    out += s.soft(tail_l, shade(rib, -0.15), sw=2.5, drop=(0, -4)) + s.soft(tail_r, shade(rib, -0.15), sw=2.5, drop=(0, -4))
    out += s.soft(ribbon_d, rib, sw=3, drop=(0, -6),
                  inner=path(f"M{-rw / 2 + 10},{ry - rh / 2 + 7} Q0,{ry - rh / 2 - 5} {rw / 2 - 10},{ry - rh / 2 + 7}",
                             fill="none", stroke="#ffffff", stroke_width=2.5, stroke_dasharray="6 5",
                             stroke_linecap="round", opacity=0.9)
                  + path(f"M{-rw / 2 + 10},{ry + rh / 2 - 7} Q0,{ry + rh / 2 - 19} {rw / 2 - 10},{ry + rh / 2 - 7}",
                         fill="none", stroke="#ffffff", stroke_width=2.5, stroke_dasharray="6 5",
                         stroke_linecap="round", opacity=0.9))
    out += outlined_text(0, ry - 4, "きせかえ", 40, "#ffffff", backing(line_of(rib)), 7)
    out += path(heart_d(-rw / 2 + 22, ry - 4, 8), fill="#ffffff") + path(heart_d(rw / 2 - 22, ry - 4, 8), fill="#ffffff")
    return out


def mirror(d):
    """Mirrors a path of absolute M/L/Q/C commands about x = 0."""
    out = []
    for tok in d.replace("z", " z").split():
        if tok == "z":
            out.append("z")
            continue
        cmd = tok[0] if tok[0].isalpha() else ""
        body = tok[1:] if cmd else tok
        x, y = body.split(",")
        out.append(f"{cmd}{num(-float(x))},{y}")
    return " ".join(out)


# ---- maker logo ------------------------------------------------------------

def maker_logo(s):
    name = "Kavela Studio"
    size = 24
    tw = text_width(name, size)
    w = tw + 86
    h = 58
    x = -w / 2
    paper = "#fffaf0"
    plate = s.soft(rect_d(x, -h / 2, w, h, h / 2), paper, line="#d9a36f", sw=3, drop=(0, -5),
                   gloss=rect_d(x + 16, -h / 2 + 6, w - 32, 8, 4))
    # our mascot: a smiling star with blushing cheeks
    mx = x + 34
    star = s.soft(star_d(mx, 2, 23, 12, rot=-90), "#ffd45e", sw=2.5, drop=(0, -3))
    face = (path(ellipse_d(mx - 5, 2, 2.2, 2.8), fill="#6b4a3a") + path(ellipse_d(mx + 5, 2, 2.2, 2.8), fill="#6b4a3a")
            + path(f"M{num(mx - 3)},{num(7)} Q{num(mx)},{num(10)} {num(mx + 3)},{num(7)}", fill="none", stroke="#6b4a3a",
                   stroke_width=1.6, stroke_linecap="round")
            + path(ellipse_d(mx - 9, 7, 3, 2), fill="#ff9db5", opacity=0.8)
            + path(ellipse_d(mx + 9, 7, 3, 2), fill="#ff9db5", opacity=0.8))
    label = (text(x + 62, -3, "Kavela", size, ink("#c76a8e", paper), anchor="start")
             + text(x + 62 + text_width("Kavela ", size), -3, "Studio", size, ink("#8fa0d8", paper), anchor="start"))
    sub = text(x + 62 + tw / 2, 17, "- きせかえ工房 -", 11, ink("#c9a27e", paper))
    return plate + star + face + label + sub


# ---- start button ----------------------------------------------------------

def start_button(s):
    w, h = 320, 108
    col = "#ff8db5"
    d = rect_d(-w / 2, -h / 2, w, h, 44)
    out = path(rect_d(-w / 2 + 4, -h / 2 + 10, w, h, 44), fill="#d86a93", opacity=0.35)
    out += s.soft(d, col, sw=3.5, drop=(0, -9),
                  gloss=rect_d(-w / 2 + 22, -h / 2 + 9, w - 44, 20, 10),
                  inner=path(rect_d(-w / 2 + 9, -h / 2 + 8, w - 18, h - 24, 36), fill="none", stroke="#ffffff",
                             stroke_width=2.5, stroke_dasharray="8 7", stroke_linecap="round", opacity=0.85))
    out += outlined_text(0, -14, "スタート", 46, "#ffffff", backing(line_of(col)), 8)
    out += outlined_text(0, 21, "TAP TO START", 16, "#ffffff", backing(shade(col, -0.2)), 4, letter_spacing=2)
    out += path(heart_d(-118, -8, 13), fill="#ffffff", stroke=line_of(col), stroke_width=2.5)
    out += path(heart_d(118, -8, 13), fill="#ffffff", stroke=line_of(col), stroke_width=2.5)
    return out


# ---- intro motion ----------------------------------------------------------

def hold(values, n=FRAMES):
    """Pads (or cuts) a motion table to one value per frame of the intro."""
    return (values + [values[-1]] * (n - len(values)))[:n]


def title_motion():
    """Drop from above the stage (frames 1-13), land with a squash and two smaller bounces."""
    ys = [TITLE_Y - 380] * 6
    fall = [TITLE_Y - 380 + 380 * (t / 7) ** 2 for t in range(1, 8)]          # frames 7-13
    bounce1 = [TITLE_Y - 44, TITLE_Y - 58, TITLE_Y - 44, TITLE_Y]              # 14-17
    bounce2 = [TITLE_Y - 14, TITLE_Y - 18, TITLE_Y - 10, TITLE_Y]              # 18-21
    ys = ys + fall + bounce1 + bounce2
    sx = [1] * 12 + [0.94, 1.16, 1.04, 0.98, 1, 1.07, 1, 1, 1.03, 1]
    sy = [1] * 12 + [1.08, 0.84, 0.98, 1.03, 1, 0.94, 1, 1, 0.97, 1]
    return {"y": hold([round(v, 1) for v in ys]), "scaleX": hold(sx), "scaleY": hold(sy)}


def pop(start, scale=1.0):
    """A twinkle that pops in at `start` (frames before it are transparent)."""
    n = start - 1
    return {"alpha": hold([0] * n + [1]),
            "scaleX": hold([0.2] * n + [0.4, 1.35, 1.1, 0.92, 1.0]),
            "scaleY": hold([0.2] * n + [0.4, 1.35, 1.1, 0.92, 1.0]),
            "rotation": hold([0] * n + [-40, -10, 8, 0])}


def layout():
    twinkles = [(-232, -352, 15, 1.0), (236, -330, 18, 0.9), (-238, -170, 19, 0.8), (214, -160, 15, 1.1),
                (-150, -380, 21, 0.6), (160, 20, 23, 0.7), (-150, 30, 24, 0.7)]
    # the heroine in the look the game starts in (the game draws her there), in front of the rack
    items = [{"art": "sp_bg"}, heroine(HEROINE_FEET, HEROINE_SCALE)]
    for i, (x, y, start, sc) in enumerate(twinkles):
        m = pop(start)
        m["scaleX"] = [round(v * sc, 3) for v in m["scaleX"]]
        m["scaleY"] = [round(v * sc, 3) for v in m["scaleY"]]
        items.append({"symbol": "TitleTwinkle" if i % 2 == 0 else "TitleTwinkleLate", "x": x, "y": y, "scale": sc, "alpha": 0,
                      "motion": m})
    items += [
        {"name": "makerLogo", "symbol": "MakerLogo", "x": 0, "y": MAKER_Y,
         "motion": {"alpha": hold([0, 0.1, 0.25, 0.45, 0.65, 0.82, 0.94, 1]),
                    "y": hold([MAKER_Y + 22, MAKER_Y + 18, MAKER_Y + 13, MAKER_Y + 8, MAKER_Y + 4, MAKER_Y + 1,
                               MAKER_Y - 1, MAKER_Y])}},
        {"name": "titleLogo", "symbol": "Title", "x": 0, "y": TITLE_Y, "motion": title_motion()},
        {"name": "startButton", "symbol": "StartButton", "x": 0, "y": BUTTON_Y,
         "motion": {"alpha": hold([0.35, 0.55, 0.75, 0.9, 1])}},
        {"name": "sound_startPage", "symbol": "SoundOnOff", "x": 268, "y": -426},
    ]
    glow = [1, 1, 1, 1, 1, 0.96, 0.88, 0.78, 0.7, 0.66, 0.7, 0.78, 0.88, 0.96, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]
    spin = [0, 0, 0, 0, 0, 4, 9, 14, 18, 20, 18, 14, 9, 4, 0] + [0] * 9
    late = glow[12:] + glow[:12]
    late_spin = spin[12:] + spin[:12]
    return {
        "StartPage": {"frames": FRAMES, "play": True, "items": items},
        "Title": {"items": [{"art": "sp_title"}]},
        "MakerLogo": {"items": [{"art": "sp_maker"}]},
        "StartButton": {"items": [{"art": "sp_start"}]},
        "TitleSparkle": {"items": [{"art": "sp_sparkle"}]},
        "HeroinePortrait": {"items": []},
        # twinkles keep breathing after the intro; the late one runs half a beat behind
        "TitleTwinkle": {"frames": 24, "play": True, "items": [
            {"symbol": "TitleSparkle", "motion": {"scaleX": glow, "scaleY": glow, "rotation": spin}}]},
        "TitleTwinkleLate": {"frames": 24, "play": True, "items": [
            {"symbol": "TitleSparkle", "motion": {"scaleX": late, "scaleY": late, "rotation": late_spin}}]},
    }


def build():
    s = Sheet("sp", (-330, -490, 660, 980))
    s.add("sp_bg", background(s))
    s.add("sp_title", title(s))
    s.add("sp_maker", maker_logo(s))
    s.add("sp_start", start_button(s))
    s.add("sp_sparkle", twinkle(0, 0, 20))
    s.write("StartPage", layout())
