"""StudyRoom.svg / StudyRoom.json: the study (lamp off / on), its window, lamp, computer and music player.

The room is drawn around the stage centre (0, 0), from (-320, -480) to (320, 480).
"""
from rooms import heroine
from rooms.study_motifs import HAIR, close_button, heart, sparkle
from kit.legible import deepen
from kit.shapes import (Ids, Shader, circle_d, dark, ellipse_d, flat, group, mix, path, recolour, rrect_d, text,
                    write_sheet)

ids = Ids("study")
sh = Shader(ids)
defs = sh.defs

# Where the room's children stand (the room's origin is the stage centre).
POS = {
    "closeStudy": (268, -428),
    "sound_studyroom": (-268, -428),
    "landscape": (-110, -275),
    "pc": (-35, -78),
    "ipod": (-228, -58),
    "light": (205, -82),
}
DESK_TOP = -12          # the surface things stand on
WALL_END = 180          # the wall meets the floor


def gradient(kind, stops, **kw):
    gid = ids("grad")
    st = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % s for s in stops)
    a = " ".join('%s="%s"' % (k, v) for k, v in kw.items())
    defs.append('<%sGradient id="%s" %s>%s</%sGradient>' % (kind, gid, a, st, kind))
    return "url(#%s)" % gid


# ---------------------------------------------------------------- the room behind its children
def wall():
    p = [path("M-320,-480 H320 V%d H-320z" % WALL_END, fill="#fde9ee")]
    for x in range(-320, 320, 48):
        p.append(path("M%d,-480 h20 V%d h-20z" % (x + 14, WALL_END), fill="#fbdbe4"))
    for row, y in enumerate(range(-450, WALL_END - 20, 64)):
        for x in range(-300 + (row % 2) * 24, 320, 48):
            p.append(path(circle_d(x, y, 3.2), fill="#ffffff", opacity=0.75))
    # baseboard and floor
    p.append(flat("M-330,%d H330 V%d H-330z" % (WALL_END - 14, WALL_END + 6), "#f6d6c4"))
    p.append(path("M-320,%d H320 V480 H-320z" % (WALL_END + 6), fill="#eec39a"))
    for i, y in enumerate(range(WALL_END + 40, 480, 44)):
        p.append(path("M-320,%d H320" % y, stroke="#d9a679", sw=2.5))
        for x in range(-300 + (i % 3) * 70, 320, 210):
            p.append(path("M%d,%d v-%d" % (x, y, 34 if y > WALL_END + 40 else 28), stroke="#d9a679", sw=2))
    p.append(path("M-320,%d H320" % (WALL_END + 8), stroke="#d9a679", sw=2.5))
    return "".join(p)


def curtains():
    """Two drapes tied back beside the window, on a rod above it."""
    cx, cy = POS["landscape"]
    top, left, right = cy - 116, cx - 140, cx + 140
    p = [sh.rrect(left - 44, top - 6, 368, 12, 6, "#d9a679", hl=False, off=(0, 2))]
    for ex in (left - 46, right + 46):
        p.append(sh.circle(ex, top, 9, "#e7b98f", hl=False))
    for sgn, edge in ((-1, left), (1, right)):
        # drape: hangs from the rod, is gathered by a tie, flares out at the bottom
        o, i = edge + sgn * 40, edge - sgn * 8
        tie = top + 150
        d = ("M%g,%g L%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g L%g,%g C%g,%g %g,%g %g,%gz" % (
            o, top, i, top, i, top + 70, edge + sgn * 16, tie - 30, edge + sgn * 20, tie,
            edge + sgn * 16, tie + 40, i + sgn * 2, top + 236, edge + sgn * 2, top + 250,
            o + sgn * 4, top + 250, o + sgn * 2, tie + 20, o, tie - 30, o, top))
        p.append(sh.shape(d, "#ffc4d6", off=(sgn * 3, 3)))
        for k in (0.35, 0.7):
            x = o + (edge + sgn * 18 - o) * k
            p.append(path("M%g,%g C%g,%g %g,%g %g,%g" % (o + (i - o) * k, top + 8, x, tie - 50, x, tie - 10,
                                                           x, tie), stroke="#f0a0bb", sw=2))
        p.append(sh.rrect(min(o, edge + sgn * 20) - 2, tie - 7, abs(edge + sgn * 20 - o) + 4, 14, 7, "#ff8fb1",
                          hl=False, off=(0, 2)))
    return "".join(p)


BOOKS = ["#9fc8f0", "#ffb3c7", "#b9e3a5", "#ffd98a", "#c9b3f0", "#ffc09a", "#a6e0d8"]


def book(x, base, w, h, c):
    return (sh.rrect(x, base - h, w, h, 3, c, hl=False, off=(2, 0)) +
            path("M%g,%g h%g M%g,%g h%g" % (x + 2, base - h + 8, w - 4, x + 2, base - 10, w - 4),
                 stroke=dark(c, 0.2), sw=2))


def shelf():
    p = []
    x0, x1 = 88, 300
    for y in (-300, -190):
        p.append(flat("M%d,%d l10,22 h8 l-6,-22z M%d,%d l-10,22 h-8 l6,-22z" % (x0 + 14, y + 10, x1 - 14, y + 10),
                      "#d9a679"))
        p.append(sh.rrect(x0, y, x1 - x0, 14, 5, "#e7b98f", hl=False))
    widths = [(18, 60), (22, 54), (16, 64), (20, 50), (24, 58)]
    x = 100
    for i, (w, h) in enumerate(widths):
        p.append(book(x, -300, w, h, BOOKS[i]))
        x += w + 2
    # a leaning book and a little plant on the top board
    p.append('<g transform="rotate(18 %g %g)">%s</g>' % (x + 4, -300, book(x + 4, -300, 18, 52, BOOKS[5])))
    p.append(flat("M246,-336 C236,-356 236,-372 248,-378 C250,-362 252,-350 252,-336z", "#8fd08f"))
    p.append(flat("M262,-336 C270,-354 282,-360 290,-356 C284,-346 274,-338 266,-334z", "#8fd08f"))
    p.append(flat("M254,-336 C250,-356 256,-374 266,-382 C268,-364 262,-348 260,-336z", "#a6dea0"))
    p.append(sh.shape("M238,-338 H286 L280,-300 H244z", "#ff9fbf", off=(2, 3),
                      hl="M246,-334 h10 l-2,8 h-8z"))
    # lower board: a lying stack of books, a photo of the heroine, a jar of stars
    for i, (w, c) in enumerate(((86, BOOKS[6]), (76, BOOKS[4]), (82, BOOKS[0]))):
        p.append(sh.rrect(100 + i * 3, -190 - 14 * (i + 1), w, 14, 4, c, hl=False, off=(0, 2)))
    p.append(sh.rrect(196, -262, 50, 62, 6, "#ffe49a"))
    p.append(path(rrect_d(203, -255, 36, 46, 4), fill="#dff2ff"))
    p.append(heroine.picture("stG1_", 221, -256, 31, bust=True))
    p.append(sh.shape("M256,-190 C250,-190 250,-230 254,-238 H286 C290,-230 290,-190 284,-190z",
                      "#cfeeff", off=(2, 2), hl="M258,-232 h6 v30 h-6z"))
    p.append(flat(rrect_d(252, -246, 36, 10, 4), "#f3a6c0"))
    for sx, sy, c in ((262, -210, "#ffe37a"), (276, -220, "#ffb3c7"), (272, -200, "#ffe37a")):
        p.append(sparkle(sx, sy, 6, c))
    return "".join(p)


def desk():
    p = []
    # shade under the desk top
    p.append(path("M-296,22 H296 V300 H-296z", fill="#d7a77e", opacity=0.45))
    # left legs, right drawer unit
    p.append(sh.rrect(-286, 10, 22, 318, 6, "#f2cfa5", hl=False))
    p.append(sh.rrect(-234, 10, 16, 240, 6, "#e2b98e", hl=False))
    p.append(sh.rrect(128, 10, 160, 318, 10, "#f7d9b4"))
    for y in (40, 150, 240):
        p.append(sh.rrect(142, y, 132, 80 if y < 240 else 72, 8, "#ffe6c9", hl=False, off=(1.5, 3)))
        p.append(sh.circle(208, y + 36, 7, "#ff9fbf", hl=False))
    # desk top: surface and front edge
    p.append(sh.rrect(-304, -20, 608, 42, 10, "#f7d3a8", off=(0, 6)))
    p.append(path("M-296,-6 H296", stroke="#e8b98a", sw=2))
    return "".join(p)


def desk_things():
    p = []
    # pencil cup between the computer and the lamp
    p.append(flat("M92,-48 l-6,-26 M104,-52 l2,-30 M114,-48 l10,-24", "#ffd45e", sw=5))
    p.append(path("M92,-48 l-6,-26 M104,-52 l2,-30 M114,-48 l10,-24", stroke="#fff2b0", sw=1.6))
    p.append(sh.shape("M84,-56 H130 L126,-14 Q126,-10 122,-10 H92 Q88,-10 88,-14z", "#a6dcf5", off=(2, 3),
                      hl="M92,-50 h8 l-1,30 h-7z"))
    p.append(heart(107, -34, 0.9, "#ff8fb1"))
    # earphones cord of the music player curling on the desk
    p.append(path("M-204,-20 C-190,-4 -170,-26 -160,-14 C-152,-6 -170,4 -150,2", stroke="#f7a8c2", sw=3.5))
    p.append(sh.ellipse(-148, 0, 7, 5, "#ffffff", hl=False))
    p.append(sh.ellipse(-134, -2, 7, 5, "#ffffff", hl=False))
    return "".join(p)


def chair_and_rug():
    p = [sh.ellipse(-10, 384, 250, 52, "#cfe6ff", hl=False, off=(0, 5))]
    p.append(path(ellipse_d(-10, 380, 220, 38), stroke="#ffffff", sw=3, stroke_dasharray="10 9"))
    # chair: legs, seat, back
    for x0, x1 in ((-140, -150), (0, 10)):
        p.append(flat("M%g,270 L%g,356" % (x0, x1), "#c98f6a", sw=10))
        p.append(path("M%g,270 L%g,356" % (x0, x1), stroke="#e8b28d", sw=5))
    p.append(sh.shape("M-132,100 C-132,80 -8,80 -8,100 L-8,240 H-132z", "#ffb3c7", off=(3, 4),
                      hl="M-118,98 C-110,92 -80,90 -70,92 C-80,98 -104,100 -118,104z"))
    p.append(heart(-70, 160, 2.0, "#ff8fb1"))
    p.append(sh.ellipse(-70, 258, 92, 26, "#ff9fbf"))
    return "".join(p)


def lamp_glow():
    x, y = POS["light"][0], POS["light"][1] - 20
    glow = gradient("radial", [(0, "#fff2b0", 0.6), (0.4, "#ffe08a", 0.22), (1, "#ffe08a", 0)],
                    cx=x, cy=y, r=330, gradientUnits="userSpaceOnUse")
    cone = gradient("linear", [(0, "#fff6c8", 0.85), (1, "#fff6c8", 0.15)], x1=0, y1=0, x2=0, y2=1)
    return (path("M-320,-480 H320 V480 H-320z", fill=glow) +
            path("M%g,%g L%g,%g H%g z" % (x - 30, y - 5, 60, DESK_TOP + 2, 320), fill=cone, opacity=0.4) +
            path(ellipse_d(x - 20, DESK_TOP - 2, 130, 14), fill="#fff6c8", opacity=0.6))


def bulb_glow():
    """The lit bulb under the lamp's shade."""
    x, y = POS["light"][0] - 37, POS["light"][1] - 24
    glow = gradient("radial", [(0, "#fffbe6", 0.95), (0.35, "#fff2b0", 0.55), (1, "#ffe08a", 0)],
                    cx=x, cy=y, r=44, gradientUnits="userSpaceOnUse")
    return path(circle_d(x, y, 44), fill=glow)


def dusk_shade():
    shade = gradient("radial", [(0, "#2a2d5c", 0), (0.6, "#2a2d5c", 0.12), (1, "#1d1f45", 0.45)],
                     cx=0, cy=-60, r=640, gradientUnits="userSpaceOnUse")
    return path("M-320,-480 H320 V480 H-320z", fill=shade)


def on_desk():
    """The lamp, the computer and the music player as part of the room's picture, so that they
    dim with the room when the lamp is off; their placed clips are only tap targets."""
    return "".join('<g transform="translate(%g,%g)">%s</g>' % (POS[name] + (draw(),))
                   for name, draw in (("pc", laptop), ("ipod", music_player), ("light", desk_lamp)))


def tap_target(drawing, colour):
    """A tap target over a thing drawn in the room: its silhouette, faint enough not to show
    (but opaque enough to take touches)."""
    return '<g opacity="0.075">%s</g>' % recolour(drawing, lambda c: colour)


def room(lamp_on):
    back = wall() + curtains() + shelf() + desk()
    front = desk_things() + on_desk() + chair_and_rug()
    if lamp_on:
        warm = lambda c: mix(c, "#ffc46b", 0.07)
        return recolour(back, warm) + lamp_glow() + recolour(front, warm) + bulb_glow()
    dim = lambda c: mix(mix(c, "#8f96c0", 0.25), "#2c3772", 0.32)
    return recolour(back + front, dim) + dusk_shade() + screen_glow()


def screen_glow():
    """In the dark the computer's screen still glows: its page drawn over the dusk, a little cool."""
    cool = lambda c: mix(c, "#c9cff0", 0.12)
    return '<g transform="translate(%g,%g)">%s</g>' % (POS["pc"] + (recolour(web_page(), cool),))


# ---------------------------------------------------------------- the children
def landscape():
    w, h = 252, 184
    cid = ids("glass")
    defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, rrect_d(-w / 2, -h / 2, w, h, 8)))
    sky = gradient("linear", [(0, "#9fb0ee", 1), (0.55, "#e6b8e0", 1), (1, "#ffd1b8", 1)], x1=0, y1=0, x2=0, y2=1)
    p = ['<g clip-path="url(#%s)">' % cid, path(rrect_d(-w / 2, -h / 2, w, h, 8), fill=sky)]
    p.append(path(circle_d(30, 34, 30), fill="#ffe3a8"))
    p.append(path(circle_d(30, 34, 22), fill="#fff1c9"))
    # moon and first stars
    p.append(path("M-86,-62 a18,18 0 1 0 20,22 a14,14 0 1 1 -20,-22z", fill="#fff6cf", stroke="#f2d98c", sw=2))
    for sx, sy, r in ((-30, -70, 5), (10, -50, 4), (84, -72, 5), (60, -30, 3.5)):
        p.append(sparkle(sx, sy, r, "#fff6cf"))
    # clouds
    for cx, cy, s in ((-40, -30, 1.0), (80, -6, 0.8)):
        d = ("M%g,%g a%g,%g 0 0 1 %g,%g a%g,%g 0 0 1 %g,%g a%g,%g 0 0 1 %g,%g z" %
             (cx - 30 * s, cy, 14 * s, 14 * s, 22 * s, -10 * s, 18 * s, 18 * s, 30 * s, 2 * s,
              12 * s, 12 * s, 10 * s, 8 * s))
        p.append(path(d, fill="#fff4f8", stroke="#f1c8dc", sw=2))
    # hills
    p.append(sh.shape("M-140,40 C-90,0 -40,6 0,30 C40,4 100,-6 140,24 V100 H-140z", "#b4d99c", off=(0, 4)))
    p.append(flat(rrect_d(-62, 10, 22, 16, 3), "#fff3e0", sw=2))
    p.append(flat("M-66,12 L-51,0 L-36,12z", "#ff9a9a", sw=2))
    p.append(path(rrect_d(-55, 15, 7, 7, 1.5), fill="#ffd45e"))
    p.append(sh.shape("M-140,70 C-80,44 -10,52 40,72 C80,58 120,50 140,56 V100 H-140z", "#8fcb86", off=(0, 4),
                      hl="M-120,64 C-90,54 -60,52 -40,54 C-70,58 -100,62 -120,68z"))
    # cherry tree
    p.append(flat("M76,78 C78,50 74,30 70,14 L78,12 C82,26 84,34 86,44 C90,34 96,26 104,22 L106,28 "
                  "C96,34 90,46 88,58 L90,78z", "#a97559"))
    for cx, cy, r in ((56, 2, 20), (80, -14, 24), (108, 2, 22), (68, 22, 16), (100, 24, 17), (84, 8, 18)):
        p.append(sh.circle(cx, cy, r, "#ffb7cf"))
    for cx, cy in ((60, -6), (84, -22), (110, -4), (94, 16), (70, 16)):
        p.append(path(circle_d(cx, cy, 3.5), fill="#ffffff", opacity=0.8))
    for px, py in ((20, 40), (-10, 60), (40, 66), (120, 50)):
        p.append(path(ellipse_d(px, py, 4, 2.5), fill="#ffc9da"))
    p.append("</g>")
    inner = "".join(p)
    frame_d = rrect_d(-140, -105, 280, 210, 14)
    glass_d = rrect_d(-w / 2, -h / 2, w, h, 8)
    frame = sh.shape(frame_d + " " + glass_d, "#fffaf2", off=(2, 4), extra="")
    frame = frame.replace('<path d="%s %s"' % (frame_d, glass_d), '<path fill-rule="evenodd" d="%s %s"' % (frame_d, glass_d))
    bars = (sh.rrect(-6, -h / 2, 12, h, 4, "#fffaf2", hl=False, off=(1.5, 0)) +
            sh.rrect(-w / 2, -6, w, 12, 4, "#fffaf2", hl=False, off=(0, 2)))
    glare = path("M-112,-70 L-92,-90 L-84,-90 L-112,-62z M-112,-50 L-72,-90 L-64,-90 L-112,-42z",
                 fill="#ffffff", opacity=0.35)
    sill = sh.rrect(-156, 100, 312, 20, 8, "#f6e3cf")
    return inner + glare + bars + frame + sill


def web_page():
    """The tiny web page about the heroine on the computer's screen: a pale pink header whose
    small letters, a little bold, take the deepest tone of the pink."""
    bar = "#ffdce8"
    p = [path(rrect_d(-82, -63, 164, 94, 6), fill="#fff8fb", stroke="#9d93d6", sw=2),
         path(rrect_d(-82, -63, 164, 18, 6), fill=bar), path("M-82,-50 H82 V-45 H-82z", fill="#ff9fbf")]
    word = deepen("#ff9fbf", bar, least=12)
    p.append(text(-36, -49, "Kavela", size=12, fill=word, stroke=word, sw=0.6))
    for i, c in enumerate(("#ffffff", "#ffe37a", "#bfe3ff")):
        p.append(path(circle_d(62 + i * -10, -54, 3), fill=c))
    p.append(path(rrect_d(-76, -40, 64, 66, 6), fill="#ffeef4"))
    p.append(heroine.picture("stG2_", -44, -33, 55))
    for i, w in enumerate((70, 58, 66, 44)):
        p.append(path(rrect_d(-4, -34 + i * 12, w, 6, 3), fill="#e6dcf3"))
    p.append(heart(70, 18, 0.8))
    p.append(sparkle(4, 20, 6))
    return "".join(p)


def laptop():
    p = []
    p.append(sh.rrect(-92, -72, 184, 114, 12, "#c9c2f2"))
    p.append(web_page())
    # keyboard base
    p.append(sh.shape("M-102,40 H102 Q106,40 108,44 L116,62 Q118,68 112,68 H-112 Q-118,68 -116,62 L-108,44 "
                      "Q-106,40 -102,40z", "#d9d3f7", off=(0, 4)))
    for row in range(2):
        for k in range(9):
            x = -84 + k * 19 + row * 4
            p.append(path(rrect_d(x, 44 + row * 8, 14, 5, 2), fill="#b7aeea"))
    p.append(path(rrect_d(-20, 60, 40, 5, 2), fill="#b7aeea"))
    return "".join(p)


def music_player():
    p = [path("M-20,44 L-28,50 H28 L20,44z", fill="#e2a6bd", stroke=dark("#e2a6bd"), sw=2.5)]
    p.append(sh.rrect(-26, -44, 52, 88, 12, "#ffb3c7"))
    p.append(path(rrect_d(-18, -36, 36, 30, 5), fill="#f3fbff", stroke="#e08aa6", sw=2))
    # the note on its little screen
    p.append(path("M-2,-30 V-15 M-2,-30 L8,-27 V-18", stroke="#ff7fa6", sw=2.5))
    p.append(path(ellipse_d(-5, -14, 4, 3), fill="#ff7fa6"))
    p.append(path(ellipse_d(5, -17, 4, 3), fill="#ff7fa6"))
    # click wheel
    p.append(sh.circle(0, 20, 17, "#fff4f7", hl=False))
    p.append(sh.circle(0, 20, 6, "#ffb3c7", hl=False))
    for dx, dy in ((0, -11), (0, 11), (-11, 0), (11, 0)):
        p.append(path(circle_d(dx, 20 + dy, 1.8), fill="#e08aa6"))
    return "".join(p)


def desk_lamp():
    """A desk lamp whose dome shade leans over the desk; origin near its middle."""
    p = [sh.ellipse(14, 62, 38, 12, "#ffd27a")]
    p.append(flat("M10,60 L18,-2 L-8,-46 L-1,-50 L25,-4 L17,60z", "#ffc45e", sw=2.5))
    p.append(sh.circle(21, -3, 7, "#ffd27a", hl=False))
    p.append(sh.circle(-4, -48, 7, "#ffd27a", hl=False))
    p.append('<g transform="translate(-26,-48) rotate(24)">%s%s%s</g>' % (
        sh.ellipse(0, 26, 19, 14, "#fff8d6", hl=False, outline="#f0c860"),
        sh.shape("M-50,18 C-50,-30 50,-30 50,18 Q50,24 44,24 H-44 Q-50,24 -50,18z", "#ffe07a",
                 hl="M-34,0 C-28,-14 -10,-18 2,-16 C-12,-10 -24,-4 -30,6z"),
        path("M-42,16 H42", stroke="#f5b94a", sw=3)))
    return "".join(p)


def build():
    groups = [
        group("study_room_loff", room(False)),
        group("study_room_lon", room(True)),
        group("study_close", close_button(sh)),
        group("study_landscape", landscape()),
        group("study_pc", tap_target(laptop(), "#e9e4ff")),
        group("study_ipod", tap_target(music_player(), "#ffc2d6")),
        group("study_lamp", tap_target(desk_lamp(), "#ffe07a")),
    ]

    def child(name, symbol):
        x, y = POS[name]
        return {"name": name, "symbol": symbol, "x": x, "y": y}

    layout = {
        "StudyRoom": {
            "frames": 2,
            "labels": {"loff": 1, "lon": 2},
            "items": [
                {"art": "study_room_loff", "frames": [1]},
                {"art": "study_room_lon", "frames": [2]},
                child("landscape", "Landscape"),
                child("ipod", "IPOD"),
                child("pc", "PC"),
                child("light", "StudyLamp"),
                child("closeStudy", "CloseButton"),
                child("sound_studyroom", "SoundOnOff"),
            ],
        },
        "CloseButton": {"items": [{"art": "study_close"}]},
        "Landscape": {"items": [{"art": "study_landscape"}]},
        "PC": {"items": [{"art": "study_pc"}]},
        "IPOD": {"items": [{"art": "study_ipod"}]},
        "StudyLamp": {"items": [{"art": "study_lamp"}]},
    }
    write_sheet("StudyRoom", (-320, -480, 640, 960), defs, groups, layout)

