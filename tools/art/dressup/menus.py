"""ItemMenus sheet: the backdrop `ItemMenu` behind an open item menu, the seven item menus
(`MHair` ... `MShoes`) whose buttons are the wardrobe's cards, the strip arrows and the finger
hint of the two scrolled strips (`MTops`, `MShoes`). Screen coordinates, origin at the stage
centre; everything lies over the right half (screen x 0..320) so the doll stays in view."""
from dressup.common import CREAM, EDGE, LAV, PINK, Sheet, child
from kit.shapes import FONT, circle_d, dark, ellipse_d, flat, light, path, rrect_d
from kit.legible import backing
from kit.tables import categories, item_codes

CARD_SCALE = 1.3  # the cards are 92 x 92; on the menus 120 x 120

# Each item menu's tray colour, by its category in the look's table; the menus of the long rows
# are scrolled strips.
TRAYS = {"Hair": "#ffc8da", "Outer": "#ffdcbf", "Onepeace": "#ffd6ea", "Tops": "#d3e8fb", "Bottoms": "#e4dafb",
         "Socks": "#d6f0e4", "Shoes": "#ffe2c8"}
SCROLLED = ("Tops", "Shoes")


def menus(scrolled):
    """(menu, card symbol, button prefix, item codes, title, tray colour) of the table's item menus."""
    return [(row["menu"], "Thumb" + row["name"], row["buttons"], item_codes(row), row["title"], TRAYS[row["name"]])
            for row in categories("menu") if (row["name"] in SCROLLED) == scrolled]


# The strips: the top edge at the top of the stage, 1530 high, so they scroll up by 570.
STRIP_TOP, STRIP_BOTTOM = -480, 1050
SCROLL = (STRIP_BOTTOM - STRIP_TOP) - 960

# The finger hint's motions (30 frames, y in the hint's coordinates).
D_FINGER_OFFSETS = [0, -24.7924, -48.9143, -72.3505, -95.101, -117.166, -138.56, -159.253, -179.276,
                    -198.613, -217.265, -235.23, -252.526, -269.135, -285.044, -300.282, -314.85] + [-320] * 13
C_FINGER_OFFSETS = [0, 12.6667, 25.3333, 38, 50.6667, 63.3333, 76, 88.6667, 101.333, 114, 126.667, 139.333,
                    152, 164.667, 177.333, 190, 176.429, 162.857, 149.286, 135.714, 122.143, 108.571, 95,
                    81.4286, 67.8571, 54.2857, 40.7143, 27.1429, 13.5714, 0]
D_FINGER_Y, C_FINGER_Y = 206.5, -43.5


def title_tab(x, y, word, colour):
    w = 34 + 22 * len(word)
    return (path(rrect_d(x - w / 2, y - 20, w, 40, 20), fill=colour, stroke=dark(colour, 0.3), sw=2.5) +
            '<text x="%g" y="%g" font-family="%s" font-size="22" text-anchor="middle" fill="#ffffff" '
            'stroke="%s" stroke-width="5" stroke-linejoin="round">%s</text>' % (x, y + 8, FONT, backing(dark(colour, 0.35)),
                                                                                word) +
            '<text x="%g" y="%g" font-family="%s" font-size="22" text-anchor="middle" fill="#ffffff">%s</text>' % (
                x, y + 8, FONT, word))


def appear(row, scale):
    """Cards pop in over the menu's four frames, one row a little after the other."""
    k = 0.3 * min(row, 4)
    alpha, size = [], []
    for f in range(4):
        t = max(0.0, min(1.0, f / 3 * (1 + k) - k))
        back = 1 + 2.2 * (t - 1) ** 3 + 1.2 * (t - 1) ** 2  # ease-out with a small overshoot
        alpha.append(round(min(1.0, t * 1.6), 3))
        size.append(round(scale * (0.6 + 0.4 * back), 4))
    return {"from": 1, "alpha": alpha, "scaleX": size, "scaleY": size}


def card(symbol, code, name, x, y, row):
    return child(symbol, x, y, name=name, scale=CARD_SCALE, frame=code, motion=appear(row, CARD_SCALE))


def dots(x0, y0, x1, y1, colour, step=34):
    out = []
    y = y0
    row = 0
    while y < y1:
        x = x0 + (step / 2 if row % 2 else 0)
        while x < x1:
            out.append(path(circle_d(x, y, 3), fill=colour))
            x += step
        y += step
        row += 1
    return "".join(out)


def item_menu(sheet):
    """The backdrop: a cream panel over the right half, with a lavender edge and soft dots, and a
    round bay at the bottom of its edge where the close button sits (screen (0, 425))."""
    d = ("M50,-480 H330 V480 H16 V459.4 A38,38 0 1 1 16,390.6 V-446 C16,-468 28,-480 50,-480z")
    body = (path(d, fill=CREAM, opacity=0.96) +
            '<g opacity="0.35">%s</g>' % dots(40, -460, 320, 470, light(LAV)) +
            path("M16,-446 V380", stroke=dark(LAV, 0.1), sw=10, opacity=0.25, transform="translate(2,0)") +
            path(d, stroke=EDGE, sw=3))
    return sheet.art("itemMenu_backdrop", body)


def fixed_menu(sheet, menu, thumb, prefix, codes, word, colour):
    top, bottom = -392, 330
    tray = (path(rrect_d(28, top + 4, 280, bottom - top, 26), fill=dark(colour, 0.3), opacity=0.3) +
            sheet.sh.rrect(28, top, 280, bottom - top, 26, light(colour), hl=False, outline=dark(colour, 0.22)) +
            path(rrect_d(40, top + 12, 256, bottom - top - 24, 18), stroke="#ffffff", sw=2.5, stroke_dasharray="2 7") +
            title_tab(236, 366, word, dark(colour, 0.12)))
    items = [sheet.art("menu_" + menu, tray)]
    for i, code in enumerate(codes):
        row, col = divmod(i, 2)
        last_alone = len(codes) % 2 and i == len(codes) - 1
        x = 168 if last_alone else 100 + 136 * col
        items.append(card(thumb, code, "%s%02d" % (prefix, i), x, -318 + 142 * row, row))
    sheet.symbol(menu, items, frames=4, play=True)


def strip_menu(sheet, menu, thumb, prefix, codes, word, colour):
    """A tall strip of cards in a zigzag, joined by a dotted ribbon; it is dragged up and down."""
    h = STRIP_BOTTOM - STRIP_TOP
    spots = [(100 if i % 2 == 0 else 232, -322 + 120 * i) for i in range(len(codes))]
    ribbon = "M" + " L".join("%g,%g" % p for p in spots)
    # the outline's outer edge, not its centre line, is the strip's top edge
    body = (sheet.sh.rrect(22, STRIP_TOP + 1.5, 296, h - 1.5, 30, light(colour), hl=False, outline=dark(colour, 0.22)) +
            path(rrect_d(34, STRIP_TOP + 12, 272, h - 24, 22), stroke="#ffffff", sw=2.5, stroke_dasharray="2 7") +
            path(ribbon, stroke="#ffffff", sw=10, opacity=0.8) +
            path(ribbon, stroke=dark(colour, 0.15), sw=3, stroke_dasharray="1 9") +
            title_tab(236, STRIP_BOTTOM - 40, word, dark(colour, 0.12)))
    items = [sheet.art("menu_" + menu, body)]
    for i, (code, (x, y)) in enumerate(zip(codes, spots)):
        items.append(card(thumb, code, "%s%02d" % (prefix, i), x, y, i))
    sheet.symbol(menu, items, frames=4, play=True)


def arrow(sheet, gid, up):
    chevron = "M-10,5 L0,-6 L10,5" if up else "M-10,-5 L0,6 L10,-5"
    body = (path(circle_d(0, 2, 27), fill=dark(PINK, 0.4), opacity=0.3) + sheet.sh.circle(0, 0, 26, PINK) +
            path(chevron, stroke=dark(PINK, 0.25), sw=9, transform="translate(0,1.5)") +
            path(chevron, stroke="#ffffff", sw=6))
    return sheet.art(gid, body)


def hand(cx, cy):
    """A white pointing glove, index finger up, fingertip at (cx, cy - 34)."""
    t = "translate(%g,%g) scale(1.45)" % (cx, cy)
    glove = ("M-7,-30 C-7,-36 7,-36 7,-30 L7,-6 C10,-9 16,-8 17,-3 C20,-5 25,-2 25,3 L25,14 "
             "C25,24 18,30 8,30 L-4,30 C-12,30 -18,24 -20,16 L-26,2 C-28,-3 -22,-7 -17,-3 L-7,6z")
    folds = "M7,-6 L7,6 M17,-3 L17,7"
    cuff = rrect_d(-17, 28, 36, 12, 5)
    return ('<g transform="%s">' % t + path(glove, fill="#5b3a6e", opacity=0.18, transform="translate(3,4)") +
            path(glove, fill="#ffffff", stroke="#c4718a", sw=2.5) +
            path(folds, stroke="#e0b3c4", sw=2) + flat(cuff, PINK, sw=2.5) +
            path(ellipse_d(-2, -28, 2.5, 3), fill="#ffe3ec") + "</g>")


def chevrons(cx, cy, up, n=2):
    out = []
    for i in range(n):
        y = cy - 20 * i if up else cy + 20 * i
        d = "M%g,%g L%g,%g L%g,%g" % (cx - 15, y + (8 if up else -8), cx, y - (8 if up else -8), cx + 15,
                                     y + (8 if up else -8))
        out.append(path(d, stroke="#ffffff", sw=9, opacity=0.9) + path(d, stroke=PINK, sw=5, opacity=1 - 0.3 * i))
    return "".join(out)


def finger(sheet):
    hx = 126  # the glove sits in the gap between the strip's two columns of cards
    sheet.symbol("UFinger", [sheet.art("finger_u", hand(hx, 0) + chevrons(hx, 84, False))])
    # The in-between hint's motion starts at y = -43.5 while the strip can be anywhere from 0 to
    # -570; drawn half a scroll lower, it stays on screen through the whole range.
    sheet.symbol("CFinger", [sheet.art("finger_c", hand(hx, SCROLL / 2) +
                                       chevrons(hx + 58, SCROLL / 2 - 30, True, 1) +
                                       chevrons(hx + 58, SCROLL / 2 + 30, False, 1))])
    sheet.symbol("DFinger", [sheet.art("finger_d", hand(hx, 0) + chevrons(hx, -74, True))])
    # uFinger shows at the bottom end, where the strip is SCROLL higher: drawn SCROLL + 100 down
    # it shows a little below the screen's middle.
    items = [child("UFinger", 0, SCROLL + 100, name="uFinger"),
             child("CFinger", 0, C_FINGER_Y, name="cFinger",
                   motion={"from": 1, "y": [round(C_FINGER_Y + o, 4) for o in C_FINGER_OFFSETS]}),
             child("DFinger", 0, D_FINGER_Y, name="dFinger",
                   motion={"from": 1, "y": [round(D_FINGER_Y + o, 4) for o in D_FINGER_OFFSETS]})]
    sheet.symbol("Finger", items, frames=30, play=True)


def build():
    sheet = Sheet("ItemMenus", (-40, -500, 380, 1560))
    sheet.symbol("ItemMenu", [item_menu(sheet)])
    for menu in menus(scrolled=False):
        fixed_menu(sheet, *menu)
    for menu in menus(scrolled=True):
        strip_menu(sheet, *menu)
    sheet.symbol("MenuUpArrow", [arrow(sheet, "arrow_up", True)])
    sheet.symbol("MenuDownArrow", [arrow(sheet, "arrow_down", False)])
    finger(sheet)
    sheet.write()
