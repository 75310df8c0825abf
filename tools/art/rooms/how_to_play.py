"""HowToPlay.svg / HowToPlay.json: the three guide pages and their pulsing arrow buttons.

The guide is drawn around the stage centre (0, 0), from (-320, -480) to (320, 480).
"""
import math

from rooms.study_motifs import (EYE, HAIR, INK, SKIN, close_button, finger, glyph_camera, glyph_comment, glyph_dress,
                    glyph_face, glyph_face_camera, glyph_palette, glyph_shirt, glyph_shoe, heart, icon_button,
                    sparkle, tap_rings)
from kit.colour import exact, hexc
from rooms import heroine
from kit.tables import variant_tables
from kit.legible import SMALL, backing, ink
from kit.shapes import (Ids, Shader, circle_d, dark, ellipse_d, flat, group, light, mix, path, rrect_d, text,
                    write_sheet)

ids = Ids("htp")
sh = Shader(ids)
defs = sh.defs

ACCENT = {1: "#ff9fbf", 2: "#b9a8f0", 3: "#8fd0f0"}
NEXT_FILL, BACK_FILL = "#ff9fbf", "#a9b8f5"
POS = {
    "closeHTP": (268, -428),
    "soundOnOf_HTP": (-268, -428),
    "next": (212, 360),
    "back": (-212, 360),
}
PLATE_W, PLATE_H = 176, 78
CARD = (-296, -368, 592, 668)          # x, y, w, h of the page's paper card
ROW_Y0, ROW_H, ROW_GAP = -286, 158, 10
PIC_X, PIC_W = -282, 196
TEXT_X = -66


# ---------------------------------------------------------------- page frame
def backdrop(page):
    acc = ACCENT[page]
    p = [path("M-320,-480 H320 V480 H-320z", fill=mix(acc, "#fffaf4", 0.82))]
    for row, y in enumerate(range(-460, 480, 56)):
        for x in range(-300 + (row % 2) * 28, 330, 56):
            p.append(path(circle_d(x, y, 5), fill="#ffffff", opacity=0.7))
    # title ribbon between the sound toggle and the close button
    rib = mix(acc, "#ff7fa6", 0.25) if page == 1 else mix(acc, "#6a5acd", 0.12)
    p.append(flat("M-170,-452 L-196,-452 L-182,-428 L-196,-404 L-150,-404z", dark(rib, 0.12), sw=2.5))
    p.append(flat("M170,-452 L196,-452 L182,-428 L196,-404 L150,-404z", dark(rib, 0.12), sw=2.5))
    p.append(sh.rrect(-162, -458, 324, 60, 20, rib))
    p.append(text(0, -417, "あそびかた", size=32, fill="#ffffff", stroke=backing(dark(rib, 0.25)), sw=5))
    # paper card
    x, y, w, h = CARD
    p.append(path(rrect_d(x + 4, y + 8, w, h, 26), fill=dark(acc, 0.1), opacity=0.35))
    p.append(flat(rrect_d(x, y, w, h, 26), "#fffdf9", sw=3))
    p.append(path(rrect_d(x + 8, y + 8, w - 16, h - 16, 20), stroke=light(acc), sw=2.5, stroke_dasharray="9 8"))
    # page dots
    for i in range(3):
        fill = acc if i + 1 == page else "#ffffff"
        p.append(flat(circle_d(-26 + i * 26, 360, 9), fill, sw=2.5) if i + 1 == page else
                 path(circle_d(-26 + i * 26, 360, 8), fill=fill, stroke=dark(acc, 0.15), sw=2.5))
    return "".join(p)


def heading(page, words):
    acc = ACCENT[page]
    y = CARD[1] + 46
    number = ink(dark(acc, 0.55), acc, light(acc))
    return (sh.circle(-250, y - 8, 22, acc) + text(-250, y + 2, str(page), size=28, fill=number) +
            text(-216, y + 4, words, size=30, fill=dark(acc, 0.55), anchor="start") +
            path("M-220,%g H%g" % (y + 18, -220 + 31 * len(words)), stroke=light(acc), sw=5, opacity=0.9))


def row(page, i, picture, lines, size=25):
    """One step of a page: a picture box on the left, two or three short lines on the right."""
    acc = ACCENT[page]
    y0 = ROW_Y0 + i * (ROW_H + ROW_GAP)
    p = [path(rrect_d(PIC_X, y0, PIC_W, ROW_H, 18), fill=mix(acc, "#ffffff", 0.78), stroke=light(acc), sw=2.5),
         '<g transform="translate(%g,%g)">%s</g>' % (PIC_X, y0, picture)]
    p.append(sh.circle(PIC_X + 4, y0 + 4, 15, dark(acc, 0.08), hl=False))
    p.append(text(PIC_X + 4, y0 + 12, str(i + 1), size=20, fill=ink(dark(acc, 0.55), dark(acc, 0.08), least=SMALL)))
    lh = size + 14
    top = y0 + ROW_H / 2 - (len(lines) - 1) * lh / 2 + size * 0.35
    for k, line in enumerate(lines):
        p.append(text(TEXT_X, top + k * lh, line, size=size, fill=INK, anchor="start"))
    if i < 2:
        p.append(path("M%g,%g H%g" % (TEXT_X, y0 + ROW_H + ROW_GAP / 2, 274), stroke=light(acc), sw=2,
                      stroke_dasharray="2 8", opacity=0.9))
    return "".join(p)


def footer(page, icon, lines, size=22):
    acc = ACCENT[page]
    y0 = ROW_Y0 + 3 * (ROW_H + ROW_GAP) - 2
    h = CARD[1] + CARD[3] - 14 - y0
    p = [path(rrect_d(-278, y0, 556, h, 16), fill=mix(acc, "#fff4c8", 0.6), opacity=0.9)]
    p.append('<g transform="translate(-244,%g)">%s</g>' % (y0 + h / 2, icon))
    lh = size + 10
    top = y0 + h / 2 - (len(lines) - 1) * lh / 2 + size * 0.35
    for k, line in enumerate(lines):
        p.append(text(-206, top + k * lh, line, size=size, fill=INK, anchor="start"))
    return "".join(p)


# ---------------------------------------------------------------- little pictures (190 x 158 boxes)
def screen_frame(fill="#fff6f9"):
    return flat(rrect_d(12, 10, 172, 138, 12), fill, sw=2.5)


def tool_column(buttons, hit):
    """The tool bar of the dress-up screen in miniature; `hit` is the index of the tapped button."""
    p = [sh.rrect(128, 16, 50, 126, 14, "#ffe3ec", hl=False, off=(0, 2))]
    for k, (fill, glyph) in enumerate(buttons):
        p.append(icon_button(sh, 153, 40 + k * 39, 15, fill, glyph))
    p.append(tap_rings(153, 40 + hit * 39, 17))
    p.append(finger(156, 46 + hit * 39, 0.7, -25))
    return "".join(p)


def variant(rgb, mul, add):
    return hexc([c * exact(m) + exact(a) for c, m, a in zip(rgb, mul, add)], upper=False)


DRESS_RGB = (236, 138, 172)
# the garment variants "cc1".."cc5", read from the wardrobe's own table
GARMENT_VARIANTS = [variant_tables()["garment"]["cc%d" % k] for k in range(1, 6)]


def dress_icon(x, y, s, fill):
    d = "M-7,-16 L7,-16 L9,-9 L16,14 Q0,19 -16,14 L-9,-9z"
    return '<g transform="translate(%g,%g) scale(%g)">%s%s</g>' % (
        x, y, s, sh.shape(d, fill, off=(1.5, 2.5), sw=2.2, hl="M-5,-12 h4 l-5,20 h-4z"),
        path("M-7,-16 Q0,-11 7,-16", stroke=dark(fill), sw=2))


def pic_dress_toolbar():
    return (screen_frame() + heroine.picture("htpG1_", 66, 30, 108) +
            tool_column([("#ff9fbf", glyph_dress()), ("#9fc8f0", glyph_shirt()), ("#ffc09a", glyph_shoe())], 0))


def pic_items():
    p = [screen_frame("#f6f1ff")]
    tiles = [(22, 18, dress_icon(0, 2, 1.3, "#ff9fbf")),
             (100, 18, '<g transform="scale(1.5)">%s</g>' % flat(
                 "M-6,-12 L6,-12 L14,-6 L10,0 L7,-2 L7,12 L-7,12 L-7,-2 L-10,0 L-14,-6z", "#9fc8f0", sw=1.6)),
             (22, 84, '<g transform="scale(1.5)">%s</g>' % flat(
                 "M-9,-10 H9 L14,10 Q0,14 -14,10z", "#ffd98a", sw=1.6)),
             (100, 84, '<g transform="scale(1.5)">%s</g>' % flat(
                 "M-12,-8 L-4,-8 L-2,0 C6,0 12,2 13,8 L13,10 L-12,10z", "#ff8f8f", sw=1.6))]
    for k, (x, y, icon) in enumerate(tiles):
        fill = "#fff0f5" if k == 0 else "#ffffff"
        p.append(sh.rrect(x, y, 72, 58, 10, fill, hl=False, off=(0, 2),
                          outline="#ff7fa6" if k == 0 else "#d8c8ee"))
        p.append('<g transform="translate(%g,%g)">%s</g>' % (x + 36, y + 29, icon))
    p.append(sparkle(86, 20, 9))
    p.append(sparkle(24, 70, 6))
    p.append(finger(64, 56, 0.7, -20))
    return "".join(p)


def pic_colours():
    p = [screen_frame("#fffaf0")]
    p.append(sh.circle(46, 44, 24, "#ffe37a"))
    word = ink("#a0702a", "#ffe37a", light("#ffe37a"), least=SMALL)
    p.append(text(46, 52, "いろ", size=18, fill=word, stroke=word, sw=0.6))
    p.append(tap_rings(46, 44, 26))
    p.append(finger(54, 54, 0.7, -20))
    # the five variants of one dress, in the order the button steps them
    for k, (mul, add) in enumerate(GARMENT_VARIANTS):
        p.append(dress_icon(34 + k * 32, 118, 0.85, variant(DRESS_RGB, mul, add)))
    p.append(path("M92,32 C120,20 150,26 160,52", stroke="#ffb35e", sw=3))
    p.append(flat("M152,50 L166,62 L168,44z", "#ffb35e", sw=2))
    p.append(heart(124, 72, 0.8))
    return "".join(p)


def pic_face_button():
    return (screen_frame() + heroine.picture("htpG2_", 66, 34, 98, bust=True) +
            tool_column([("#ffd98a", glyph_face()), ("#b9e3a5", glyph_palette()), ("#c9b3f0", glyph_comment())], 0))


def arrow_tri(cx, cy, r, left, fill="#b9a8f0"):
    s = -1 if left else 1
    tri = "M%g,%g L%g,%g L%g,%gz" % (cx + s * 6, cy, cx - s * 4, cy - 7, cx - s * 4, cy + 7)
    return sh.circle(cx, cy, r, fill, hl=False) + flat(tri, "#ffffff", sw=2)


def pic_face_editor():
    p = [screen_frame("#f6f1ff")]
    icons = [path("M-16,4 Q-9,-5 -2,2 M2,2 Q9,-5 16,4", stroke="#8a5a3a", sw=4),
             path(ellipse_d(-10, 0, 7, 9), fill="#4a2c22") + path(ellipse_d(-10, 2, 5, 6), fill=EYE) +
             path(ellipse_d(10, 0, 7, 9), fill="#4a2c22") + path(ellipse_d(10, 2, 5, 6), fill=EYE) +
             path(circle_d(-12, -3, 2), fill="#ffffff") + path(circle_d(8, -3, 2), fill="#ffffff"),
             flat("M-10,-3 Q0,10 10,-3z", "#ff8f9f", sw=2)]
    for k, icon in enumerate(icons):
        y = 36 + k * 43
        p.append(arrow_tri(36, y, 14, True))
        p.append(sh.rrect(56, y - 17, 84, 34, 10, "#ffffff", hl=False, off=(0, 2), outline="#d8c8ee"))
        p.append('<g transform="translate(98,%g)">%s</g>' % (y, icon))
        p.append(arrow_tri(160, y, 14, False))
    p.append(tap_rings(160, 79, 16, "#9d8ae6"))
    p.append(finger(164, 86, 0.7, -20))
    return "".join(p)


SKIN_RGB = (255, 228, 207)
HAIR_RGB = (243, 194, 94)


def pic_colour_editor():
    p = [screen_frame("#fffaf0")]
    skins = [variant(SKIN_RGB, (0.6,) * 3, (60, 30, 30)), SKIN, variant(SKIN_RGB, (1, 1, 1), (50, 5, 25))]
    eyes = ["#3b2a26", EYE, "#b9c8dc"]
    hairs = ["#3c3c3c", HAIR, variant(HAIR_RGB, (0.7,) * 3, (240, 248, 145))]
    for k, (word, cols) in enumerate((("はだ", skins), ("め", eyes), ("かみ", hairs))):
        y = 36 + k * 43
        p.append(text(44, y + 7, word, size=19, fill=INK))
        for j, c in enumerate(cols):
            x = 90 + j * 36
            if j == 1:
                p.append(path(circle_d(x, y, 18), fill="#fff1a8", stroke="#ffb35e", sw=2.5))
            p.append(sh.circle(x, y, 13, c))
    p.append(tap_rings(162, 122, 15))
    p.append(finger(166, 128, 0.6, -20))
    return "".join(p)


def pic_camera():
    p = [screen_frame("#eef8ff")]
    p.append('<g transform="rotate(-6 76 80)">%s%s%s</g>' % (
        flat(rrect_d(26, 20, 100, 124, 6), "#ffffff", sw=2.5),
        path(rrect_d(33, 27, 86, 96, 3), fill="#ffe8f0"),
        heroine.picture("htpG3_", 76, 44, 84)))
    for x, y, r in ((28, 24, 11), (120, 30, 8), (40, 134, 7)):
        p.append(sparkle(x, y, r, "#fff3a0"))
    p.append(icon_button(sh, 152, 112, 22, "#8fd0f0", glyph_camera()))
    p.append(tap_rings(152, 112, 24, "#5fb8e8"))
    p.append(finger(158, 122, 0.7, -20))
    return "".join(p)


def pic_face_photo():
    p = [screen_frame("#eef8ff")]
    p.append(flat(rrect_d(24, 18, 110, 110, 6), "#ffffff", sw=2.5))
    p.append(path(rrect_d(30, 24, 98, 98, 3), fill="#fff0c8"))
    p.append(heroine.picture("htpG4_", 79, 26, 96, bust=True))
    for cx, cy, sx, sy in ((20, 14, 1, 1), (138, 14, -1, 1), (20, 132, 1, -1), (138, 132, -1, -1)):
        p.append(path("M%g,%g v%g M%g,%g h%g" % (cx, cy + sy * 16, -sy * 16, cx, cy, sx * 16),
                      stroke="#ff7fa6", sw=4))
    p.append(icon_button(sh, 160, 118, 20, "#ffc09a", glyph_face_camera()))
    p.append(tap_rings(160, 118, 22, "#ff9f6a"))
    p.append(finger(165, 127, 0.65, -20))
    return "".join(p)


def pic_comment():
    p = [screen_frame("#eef8ff")]
    p.append(sh.rrect(20, 22, 156, 58, 12, "#ffffff", hl=False, outline="#8fc4e8"))
    # small words on the white box: a little bold, so their thin strokes keep the ink's tone
    pink = ink("#ff7fa6", "#ffffff")
    p.append(text(98, 49, "きょうの コーデ", size=15, fill=INK, stroke=INK, sw=0.6))
    p.append(text(98, 69, "かわいいでしょ♪", size=15, fill=pink, stroke=pink, sw=0.6))
    # the toggle: comment shown in photos
    p.append(sh.rrect(22, 98, 78, 36, 18, "#9fe0b0", hl=False))
    p.append(sh.circle(82, 116, 14, "#ffffff", hl=False))
    on = ink("#9fe0b0", "#9fe0b0")
    p.append(text(46, 122, "ON", size=16, fill=on, stroke=on, sw=0.6))
    p.append(icon_button(sh, 150, 116, 20, "#c9b3f0", glyph_comment()))
    p.append(tap_rings(82, 116, 16, "#5fc880"))
    p.append(finger(86, 124, 0.6, -20))
    return "".join(p)


def folder_icon():
    return (flat("M-22,-12 L-8,-12 L-4,-7 H22 V16 H-22z", "#ffd27a") +
            sh.rrect(-22, -6, 44, 22, 4, "#ffe49a", hl=False) + heart(0, 4, 0.6, "#ff8fb1"))


def save_icon():
    return sh.rrect(-20, -18, 40, 36, 8, "#ffb3c7") + heart(0, 2, 1.0, "#ffffff")


# ---------------------------------------------------------------- pages
def page1():
    return (backdrop(1) + heading(1, "きせかえ してみよう！") +
            row(1, 0, pic_dress_toolbar(), ["右の ボタンを タップすると", "アイテムが ならぶよ"]) +
            row(1, 1, pic_items(), ["すきな アイテムを タップ", "して、きせて あげてね！"]) +
            row(1, 2, pic_colours(), ["いろボタンを おすたびに", "ふくの いろが じゅんばんに", "かわるよ"]) +
            footer(1, close_button(sh, 18), ["えらびおわったら × ボタンで", "とじてね"]))


def page2():
    return (backdrop(2) + heading(2, "おかおと いろを かえよう！") +
            row(2, 0, pic_face_button(), ["かおボタンで まゆ・め・", "くち・こうかを えらべるよ"]) +
            row(2, 1, pic_face_editor(), ["◀ ▶ を タップして", "すきな パーツに してね"]) +
            row(2, 2, pic_colour_editor(), ["パレットボタンで はだ・", "め・かみの いろを", "えらべるよ"]) +
            footer(2, save_icon(), ["もどるボタンで おへやに もどると", "コーデが ほぞんされるよ"]))


def page3():
    return (backdrop(3) + heading(3, "しゃしんを とろう！") +
            row(3, 0, pic_camera(), ["カメラボタンで", "ぜんしんを パシャリ！"]) +
            row(3, 1, pic_face_photo(), ["かおカメラで おかおを", "アップで パシャリ！"]) +
            row(3, 2, pic_comment(), ["コメントボタンで ひとこと", "かけるよ。しゃしんに", "いれるか えらべるよ"]) +
            footer(3, folder_icon(), ["とった しゃしんは「ピクチャ」", "フォルダに ほぞんされるよ"]))


# ---------------------------------------------------------------- arrow buttons
def plate(fill, words, left):
    """The button's own drawing: a filled pill (the tap area) with its word."""
    w, h = PLATE_W, PLATE_H
    tx = 22 if left else -22
    return (sh.rrect(-w / 2, -h / 2, w, h, h / 2, fill) +
            sh.circle(-52 if left else 52, 0, 24, mix(fill, "#ffffff", 0.35), hl=False, off=(0, 2)) +
            text(tx, 10, words, size=28, fill="#ffffff", stroke=backing(dark(fill, 0.25)), sw=5))


def chevron(left, fill):
    s = -1 if left else 1
    d = "M%g,%g L%g,%g L%g,%g" % (-s * 5, -11, s * 7, 0, -s * 5, 11)
    return path(d, stroke=dark(fill, 0.3), sw=11) + path(d, stroke="#ffffff", sw=6)


def ring(fill):
    w, h = PLATE_W, PLATE_H
    return path(rrect_d(-w / 2 - 2, -h / 2 - 2, w + 4, h + 4, h / 2 + 2), stroke=mix(fill, "#ffffff", 0.2), sw=5)


def pulse(frames, arrow_x):
    """Motion of the pulse: the ring swells and fades out, the arrow nods outward and back."""
    arrow_s, arrow_x_list, ring_sx, ring_sy, ring_a = [], [], [], [], []
    for f in range(frames):
        wave = math.sin(math.pi * f / frames) ** 2
        t = f / (frames - 1)
        ease = 1 - (1 - t) ** 2
        arrow_s.append(round(1 + 0.16 * wave, 3))
        arrow_x_list.append(round(arrow_x + math.copysign(5 * wave, arrow_x), 2))
        ring_sx.append(round(1 + 0.14 * ease, 3))
        ring_sy.append(round(1 + 0.32 * ease, 3))
        ring_a.append(round(0.9 * (1 - t) ** 1.5, 3))
    return ({"scaleX": ring_sx, "scaleY": ring_sy, "alpha": ring_a},
            {"x": arrow_x_list, "scaleX": arrow_s, "scaleY": arrow_s})


def pulse_symbol(frames, ring_sym, arrow_sym, arrow_x):
    ring_m, arrow_m = pulse(frames, arrow_x)
    return {"frames": frames, "play": True, "items": [
        {"name": "glow", "symbol": ring_sym, "x": 0, "y": 0, "motion": ring_m},
        {"name": "arrow", "symbol": arrow_sym, "x": arrow_x, "y": 0, "motion": arrow_m},
    ]}


def build():
    groups = [
        group("htp_page1", page1()),
        group("htp_page2", page2()),
        group("htp_page3", page3()),
        group("htp_close", close_button(sh)),
        group("htp_next_plate", plate(NEXT_FILL, "つぎへ", False)),
        group("htp_back_plate", plate(BACK_FILL, "もどる", True)),
        group("htp_arrow_right", chevron(False, NEXT_FILL)),
        group("htp_arrow_left", chevron(True, BACK_FILL)),
        group("htp_ring_next", ring(NEXT_FILL)),
        group("htp_ring_back", ring(BACK_FILL)),
    ]

    def place(name, symbol, where, frames=None):
        x, y = POS[where]
        item = {"name": name, "symbol": symbol, "x": x, "y": y}
        if frames:
            item["frames"] = frames
        return item

    layout = {
        "HowToPlay": {
            "frames": 3,
            "labels": {"page1": 1, "page2": 2, "page3": 3},
            "items": [
                {"art": "htp_page1", "frames": [1]},
                {"art": "htp_page2", "frames": [2]},
                {"art": "htp_page3", "frames": [3]},
                place("nextButton1", "NextButton1", "next", [1]),
                place("backButton1", "BackButton1", "back", [2]),
                place("nextButton2", "NextButton2", "next", [2]),
                place("backButton2", "BackButton1", "back", [3]),
                place("closeHTP", "CloseHTP", "closeHTP"),
                place("soundOnOf_HTP", "SoundOnOff", "soundOnOf_HTP"),
            ],
        },
        "CloseHTP": {"items": [{"art": "htp_close"}]},
        "NextButton1": {"frames": 60, "play": True, "items": [
            {"art": "htp_next_plate"},
            {"name": "animeNext1", "symbol": "AnimeNext1", "x": 0, "y": 0}]},
        "NextButton2": {"frames": 60, "play": True, "items": [
            {"art": "htp_next_plate"},
            {"name": "animeNext2", "symbol": "AnumeNext2", "x": 0, "y": 0}]},
        "BackButton1": {"frames": 40, "play": True, "items": [
            {"art": "htp_back_plate"},
            {"name": "animeBackButton1", "symbol": "AnimeBackButton1", "x": 0, "y": 0}]},
        "AnimeNext1": pulse_symbol(30, "HTPRingNext", "HTPArrowRight", 52),
        "AnumeNext2": pulse_symbol(30, "HTPRingNext", "HTPArrowRight", 52),
        "AnimeBackButton1": pulse_symbol(20, "HTPRingBack", "HTPArrowLeft", -52),
        "HTPArrowRight": {"items": [{"art": "htp_arrow_right"}]},
        "HTPArrowLeft": {"items": [{"art": "htp_arrow_left"}]},
        "HTPRingNext": {"items": [{"art": "htp_ring_next"}]},
        "HTPRingBack": {"items": [{"art": "htp_ring_back"}]},
    }
    write_sheet("HowToPlay", (-320, -480, 640, 960), defs, groups, layout)

