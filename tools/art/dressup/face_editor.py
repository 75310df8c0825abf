"""FaceEditor sheet: the face editor `FaceEditer` over the right half, five rows of a selector
strip between a left and a right arrow, the arrows and the five strips. Every position of a strip
is a labelled frame that shows its face item: a copy of the doll's face drawing of that item,
scaled and moved so the item sits in the strip's window (the face layers are drawn in stage
coordinates around the face centre (185, 145))."""
from kit.copy import FaceSheet
from kit.figure import ungrown
from dressup import panels
from dressup.common import EDGE, INK, PINK, Sheet, child
from kit.shapes import dark, ellipse_d, light, path, rrect_d
from kit.tables import categories

WINDOW_X = 167  # screen x of the windows' centres
WINDOW_W = 170
SKIN, SKIN_L, SKIN_EDGE = "#f6cbb6", "#ffe6d6", "#d99a82"

EMPTY = {"efA00", "efB00"}  # "no effect": the window says so

# Each strip's window, by its feature in the look's table: window y, window h, scale, the stage
# point shown at the window's centre, long arrows, mini face behind.
WINDOWS = {
    "Eyebrows": (-216, 60, 1.25, (185, 118), False, False),
    "Eyes": (-113, 86, 0.95, (185, 164), False, False),
    "Mouth": (-2, 76, 2.0, (185, 215), False, False),
    "Effect1": (127, 106, 0.62, (185, 149), True, True),
    "Effect2": (298, 160, 0.58, (185, 139), False, True),
}


def rows():
    """strip symbol, field, arrows' suffix, layer symbol, positions, word, then the window's
    placing (WINDOWS), for the table's face strips in its order."""
    return [(row["menu"], row["strip"], row["layers"][0]["symbol"], row["layers"][0]["symbol"],
             [tuple(place) for place in row["places"]], row["title"]) + WINDOWS[row["name"]]
            for row in categories("strip")]


def mini_face(scale, centre):
    """A pale silhouette of the heroine's head at the strip's scale, for the effects to sit on."""
    cx, cy = centre
    t = "translate(%g,%g) scale(%g) translate(%g,%g)" % (0, 0, scale, -cx, -cy)
    hair = ("M92,150 C84,74 126,38 185,38 C244,38 286,74 278,150 C270,118 256,100 236,92 "
            "C212,108 168,110 136,92 C116,100 100,120 92,150z")
    return ('<g transform="%s">' % t +
            path(ellipse_d(185, 152, 85, 90), fill=SKIN_L, stroke=light(SKIN_EDGE), sw=3) +
            path(hair, fill="#fbe3b4", stroke="#e9c58a", sw=3) +
            path(ellipse_d(146, 162, 9, 11), fill="#e9d3c8") + path(ellipse_d(224, 162, 9, 11), fill="#e9d3c8") +
            path("M177,211 Q185,217 193,211", stroke="#e3b8aa", sw=3) + "</g>")


def window(sheet, gid, h, face, scale, centre):
    w = WINDOW_W
    body = (path(rrect_d(-w / 2, -h / 2 + 3, w, h, 18), fill=dark(EDGE, 0.3), opacity=0.25) +
            path(rrect_d(-w / 2, -h / 2, w, h, 18), fill="#ffffff", stroke=EDGE, sw=2.5) +
            path(rrect_d(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 13), fill=SKIN_L if not face else "#fff7f2"))
    if face:
        clip = sheet.ids("window")
        sheet.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, rrect_d(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 13)))
        body += '<g clip-path="url(#%s)">%s</g>' % (clip, mini_face(scale, centre))
    return sheet.art(gid, body)


def strip(sheet, faces, symbol, layer, positions, h, scale, centre, face):
    cx, cy = centre
    # the windows were sized for the face parts before the head grew: they show them at that size
    place = "translate(%g,%g) scale(%g) %s" % (-scale * cx, -scale * cy, scale, ungrown())
    items = [window(sheet, symbol + "_window", h, face, scale, centre)]
    labels = {}
    for i, (label, code) in enumerate(positions):
        frame = i + 2
        labels[label] = frame
        if code in EMPTY:
            tag = (path(rrect_d(-32, -15, 64, 30, 15), fill="#ffffff", stroke=EDGE, sw=2, opacity=0.92) +
                   panels.caption(0, 7, "なし", 18, INK))
            items.append(sheet.art("%s_%s" % (symbol, label), tag, frames=[frame]))
        else:
            defs, body = faces.copy(layer, code, "%s_%s_" % (symbol, label))
            sheet.defs.append(defs)
            items.append(sheet.art("%s_%s" % (symbol, label), '<g transform="%s">%s</g>' % (place, body),
                                   frames=[frame]))
    sheet.symbol(symbol, items, frames=len(positions) + 1, labels=labels)


def arrow(sheet, name, left, h):
    w = 46
    tri = "M8,-14 L-8,0 L8,14z" if left else "M-8,-14 L8,0 L-8,14z"
    body = (path(rrect_d(-w / 2, -h / 2 + 3, w, h, 16), fill=dark(PINK, 0.4), opacity=0.3) +
            sheet.sh.rrect(-w / 2, -h / 2, w, h, 16, PINK) +
            path(tri, fill="#ffffff", stroke=dark(PINK, 0.2), sw=2.5))
    sheet.symbol(name, [sheet.art("arrow_" + name, body)])


def build():
    sheet = Sheet("FaceEditor", (-100, -360, 430, 780))
    arrow(sheet, "EFButtonLeft", True, 62)
    arrow(sheet, "EFButtonRight", False, 62)
    arrow(sheet, "EFLngButtonLeft", True, 104)
    arrow(sheet, "EFLngButtonRight", False, 104)
    top, bottom = -345, 410
    body = panels.plate(sheet, top, bottom, "かお")
    faces = FaceSheet()
    strips = rows()
    for (symbol, field, suffix, layer, positions, word, y, h, scale, centre, long_, face) in strips:
        body += panels.caption(WINDOW_X, y - h / 2 - 8, word)
        strip(sheet, faces, symbol, layer, positions, h, scale, centre, face)
    items = [sheet.art("faceEditer_panel", body)]
    for (symbol, field, suffix, layer, positions, word, y, h, scale, centre, long_, face) in strips:
        arrows = ("EFLngButtonLeft", "EFLngButtonRight") if long_ else ("EFButtonLeft", "EFButtonRight")
        items += [child(symbol, WINDOW_X, y, name=field),
                  child(arrows[0], 52, y, name="btnLt" + suffix),
                  child(arrows[1], 282, y, name="btnRt" + suffix)]
    sheet.symbol("FaceEditer", items)
    sheet.write()
