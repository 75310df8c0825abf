"""ColorEditor sheet: the skin, eye and hair colour editor `ColorEditer` over the right half, in
three rows (肌, 目, 髪) of three colour sets. A set shows its On or Off frame around one button,
its swatch; "on" reads by a ring, a check mark and the word turning pink, not by colour alone."""
from dressup import panels
from dressup.common import EDGE, INK, LAV, PINK, Sheet, child, transformed
from kit.shapes import circle_d, dark, ellipse_d, light, path, rrect_d

SET_X = (95, 167, 239)
R = 28  # swatch radius

SKIN = ("#f6cbb6", "#ffe6d6", "#d99a82")  # main, light, outline as drawn ("yellow")
SKIN_T = {"B": ((0.6, 0.6, 0.6), (60, 30, 30)), "Y": ((1, 1, 1), (0, 0, 0)), "W": ((1, 1, 1), (50, 5, 25))}
HAIR = ("#e8ac2c", "#fcd890", "#864800")  # the honey hair as drawn: main, light, outline
HAIR_FRONT_T = {"B": ((0, 0, 0), (40, 40, 40)), "Y": ((1, 1, 1), (0, 0, 0)),
                "W": ((0.7, 0.7, 0.7), (240, 248, 145))}
EYES = {"B": ("#4a332c", "#1b110e", "#8a6a5e"), "Y": ("#d7862a", "#8a4510", "#ffd36a"),
        "W": ("#a3b8d6", "#5d7396", "#e6eef9")}  # iris, dark ring, light

# row word, row y, set prefix, label prefix, button prefix, colour words
ROWS = [
    ("肌", -170, "skin", "skc", "skinBtn", {"B": "こむぎ", "Y": "ふつう", "W": "しろ"}),
    ("目", 25, "eyes", "eyc", "eyesBtn", {"B": "くろ", "Y": "こはく", "W": "ぎん"}),
    ("髪", 220, "hair", "hrc", "hairBtn", {"B": "くろ", "Y": "きん", "W": "しろ"}),
]


def skin_swatch(c):
    main, hi, line = (transformed(x, *SKIN_T[c]) for x in SKIN)
    return (path(circle_d(0, 0, R), fill=main, stroke=dark(main, 0.3), sw=2.5) +
            path(ellipse_d(-8, -10, 9, 5), fill=hi, opacity=0.9) +
            path(ellipse_d(-12, 8, 6, 3.5), fill="#ff9fb4", opacity=0.55) +
            path(ellipse_d(12, 8, 6, 3.5), fill="#ff9fb4", opacity=0.55))


def eye_swatch(c):
    iris, ring, hi = EYES[c]
    return (path(circle_d(0, 0, R), fill="#ffffff", stroke="#a8a3bb", sw=2.5) +
            path(circle_d(0, 2, 19), fill=iris, stroke=ring, sw=3) +
            path(circle_d(0, 3, 9), fill=ring) + path(ellipse_d(0, 12, 10, 4), fill=hi, opacity=0.7) +
            path(circle_d(-6, -5, 5), fill="#ffffff") + path(circle_d(6, 7, 2.2), fill="#ffffff"))


def hair_swatch(c):
    main, hi, line = (transformed(x, *HAIR_FRONT_T[c]) for x in HAIR)
    if c == "B":  # flat grey hair still reads by its outline and a soft sheen
        hi, line = "#5c5c5c", "#101010"
    tuft = ("M-24,14 C-30,-6 -18,-26 0,-26 C18,-26 30,-6 24,14 C18,6 14,0 10,-6 C6,2 -2,4 -10,0 "
            "C-14,6 -18,10 -24,14z")
    return (path(circle_d(0, 0, R), fill="#fff7f2", stroke=dark(main, 0.35), sw=2.5) +
            path(tuft, fill=main, stroke=line, sw=2.5) +
            path("M-14,-14 C-8,-20 4,-20 10,-16", stroke=hi, sw=4))


SWATCHES = {"skin": skin_swatch, "eyes": eye_swatch, "hair": hair_swatch}


def colour_set(sheet, prefix, lab, btn, c, word):
    """The set: Off on frame 1, On on frame 2 (the screen sends it to either by label)."""
    name = "%s%sset" % (prefix[0].upper() + prefix[1:], c)
    button = "%s%s" % (btn[0].upper() + btn[1:], c)
    sheet.symbol(button, [sheet.art("btn_%s%s" % (prefix, c),
                                    path(circle_d(0, 3, R), fill=dark(EDGE, 0.3), opacity=0.3) + SWATCHES[prefix](c))])
    off = (path(circle_d(0, 0, R + 6), fill="#ffffff", stroke=light(EDGE), sw=2) +
           panels.caption(0, R + 30, word, 17, INK))
    check = "M-5,0 L-1,4 L6,-4"
    on = (path(circle_d(0, 0, R + 8), fill=light(PINK), stroke=PINK, sw=3) +
          path(circle_d(0, 0, R + 4), fill="#ffffff") +
          panels.caption(0, R + 30, word, 18, dark(PINK, 0.25)))
    badge = (path(circle_d(R, -R, 11), fill=PINK, stroke="#ffffff", sw=2.5) +
             path(check, stroke="#ffffff", sw=3, transform="translate(%g,%g)" % (R, -R)))
    sheet.symbol(name, [
        sheet.art("set_%s%s_off" % (prefix, c), off, frames=[1]),
        sheet.art("set_%s%s_on" % (prefix, c), on, frames=[2]),
        child(button, 0, 0, name="%s%s" % (btn, c)),
        sheet.art("set_%s%s_check" % (prefix, c), badge, frames=[2]),
    ], frames=2, labels={"%s%sOff" % (lab, c): 1, "%s%sOn" % (lab, c): 2})
    return name


def build():
    sheet = Sheet("ColorEditor", (-60, -360, 390, 720))
    top, bottom = -345, 340
    body = panels.plate(sheet, top, bottom, "いろ")
    items = []
    for word, y, prefix, lab, btn, words in ROWS:
        # the row's name on a tab over its dotted line, wide enough for its English too
        body += (path("M44,%g H296" % (y - 62), stroke=light(EDGE), sw=2, stroke_dasharray="1 7") +
                 path(rrect_d(40, y - 78, 72, 32, 16), fill=light(LAV), stroke=dark(LAV, 0.25), sw=2) +
                 panels.caption(76, y - 55, word, 20, INK))
        for x, c in zip(SET_X, "BYW"):
            name = colour_set(sheet, prefix, lab, btn, c, words[c])
            items.append(child(name, x, y, name="%s%sset" % (prefix, c)))
    sheet.symbol("ColorEditer", [sheet.art("colorEditer_panel", body)] + items)
    sheet.write()
