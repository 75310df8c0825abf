"""ToolBar sheet: the tool bar `MenuBs` on the right of the dressing room with its fourteen round
buttons. Every button's origin is its centre: it turns around it when a finger is over it."""
from dressup import icons
from dressup.common import CREAM, EDGE, INK, Sheet, child
from kit.shapes import FONT, dark, path, rrect_d
from kit.legible import backing

R = 54  # button radius
ICON_SCALE = {icons.shoe: 1.3, icons.sock: 1.05, icons.face_camera: 1.1}
COLUMNS = (105, 245)  # screen x of the two columns (stage 425 and 565)
ROWS = [-408 + 136 * i for i in range(7)]

# field name, symbol, icon, word, plate colour; wardrobe left, the other tools right
BUTTONS = [
    ("hairButton", "HairButton", icons.hair, "ヘア", "#ffc8da"),
    ("outerButton", "OuterButton", icons.coat, "アウター", "#ffdcbf"),
    ("onepeaceButton", "OnepeaceButton", icons.dress, "ワンピ", "#ffd6ea"),
    ("topsButton", "TopsButton", icons.shirt, "トップス", "#d3e8fb"),
    ("bottomsButton", "BottomsButton", icons.skirt, "ボトムス", "#e4dafb"),
    ("socksButton", "SocksButton", icons.sock, "くつした", "#d6f0e4"),
    ("shoesButton", "ShoesButton", icons.shoe, "くつ", "#ffe2c8"),
    ("cameraButton", "CameraButton", icons.camera, "カメラ", "#dfe2f6"),
    ("faceCameraButton", "FaceCameraButton", icons.face_camera, "アップ", "#fde0ea"),
    ("wallButton", "WallButton", icons.wallpaper, "かべがみ", "#fff0c2"),
    ("faceButton", "FaceButton", icons.face, "かお", "#ffe3d2"),
    ("colorButton", "ColorButton", icons.palette, "いろ", "#e5f4cf"),
    ("cmtBoxButton", "CmtBoxButton", icons.speech, "ひとこと", "#dcecfc"),
    ("back1Button", "Back1Button", icons.back_arrow, "もどる", "#ff9fbf"),
]


def label(word, colour):
    size = 19 if len(word) <= 4 else 16
    ink = INK if colour != "#ff9fbf" else "#ffffff"
    halo = "#ffffff" if colour != "#ff9fbf" else backing(dark(colour, 0.25))
    s = '<text x="0" y="%g" font-family="%s" font-size="%g" text-anchor="middle" %s>%s</text>'
    return (s % (37, FONT, size, 'fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"' % (halo, halo), word) +
            s % (37, FONT, size, 'fill="%s"' % ink, word))


def button(sheet, gid, icon, word, colour):
    sh = sheet.sh
    body = (path("M0,0 m-%d,4 a%d,%d 0 1 0 %d,0 a%d,%d 0 1 0 -%d,0z" % (R, R, R, 2 * R, R, R, 2 * R),
                 fill=dark(colour, 0.3), opacity=0.35) +  # soft drop shadow
            sh.circle(0, 0, R, colour) +
            path("M0,0 m-%d,0 a%d,%d 0 1 0 %d,0 a%d,%d 0 1 0 -%d,0z" % (R - 7, R - 7, R - 7, 2 * (R - 7), R - 7, R - 7,
                                                                       2 * (R - 7)),
                 stroke="#ffffff", sw=2, opacity=0.7, stroke_dasharray="2 5") +
            '<g transform="translate(0,-10) scale(%g)">%s</g>' % (ICON_SCALE.get(icon, 1.15), icon(sh)) +
            label(word, colour))
    return sheet.art(gid, body)


def build():
    sheet = Sheet("ToolBar", (-64, -484, 384, 968))
    plate = (path(rrect_d(34, -474, 282, 948, 40), fill=CREAM, opacity=0.72) +
             path(rrect_d(34, -474, 282, 948, 40), stroke=EDGE, sw=2.5, stroke_dasharray="1 7", opacity=0.9) +
             path("M175,-440 V440", stroke=EDGE, sw=2, stroke_dasharray="1 9", opacity=0.6))
    items = [sheet.art("toolbar_plate", plate)]
    for i, (field, symbol, icon, word, colour) in enumerate(BUTTONS):
        x, y = COLUMNS[i // 7], ROWS[i % 7]
        sheet.symbol(symbol, [button(sheet, "tb_" + field, icon, word, colour)])
        items.append(child(symbol, x, y, name=field))
    sheet.symbol("MenuBs", items)
    sheet.write()
    return sheet
