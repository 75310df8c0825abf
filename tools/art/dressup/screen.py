"""DressUp sheet: the dressing room `AtChange` (its layout is the one description of the doll's
layer stack), the rug under the doll `Board`, the photo flash `CameraFl` and the face frame
`FaceScope`. Screen coordinates: (0, 0) is the stage centre."""
import math

from dressup.common import PINK, Sheet, child
from kit.shapes import dark, ellipse_d, light, path, rrect_d
from kit.tables import doll_layers

DOLL = (-320, -480)  # the doll sheets are drawn in stage coordinates

# The doll's layers over the wallpaper and the rug, back to front: (field, symbol), from the
# look's table.
DOLL_LAYERS = [(field, field[0].upper() + field[1:]) for field in doll_layers() if field not in ("wallPaper", "board")]

SOUND_TOGGLE = (-268, -428)  # top left, as in the study room and the guide pages


def board(sheet):
    """A round pastel rug with a scalloped white border, under the doll's feet (stage (185, 900))."""
    cx, cy = -135, 418
    rug = "#f7c6d9"
    scallops = "".join(path(ellipse_d(cx + 150 * math.cos(a / 18 * 3.14159),
                                      cy + 40 * math.sin(a / 18 * 3.14159), 13, 7),
                            fill="#ffffff", stroke=dark(rug, 0.25), sw=1.5) for a in range(36))
    body = (path(ellipse_d(cx, cy + 6, 158, 44), fill=dark(rug, 0.45), opacity=0.25) + scallops +
            path(ellipse_d(cx, cy, 150, 40), fill=rug, stroke=dark(rug, 0.25), sw=2.5) +
            path(ellipse_d(cx, cy - 3, 128, 31), fill=light(rug), opacity=0.55) +
            path(ellipse_d(cx, cy, 112, 27), stroke="#ffffff", sw=2.5, stroke_dasharray="6 6") +
            path(ellipse_d(cx, cy + 2, 60, 13), fill=dark(rug, 0.2), opacity=0.25))
    return sheet.art("board_rug", body)


def camera_flash(sheet):
    """Opaque white over the whole stage, with a bright core: the photo flash and the leaving fade."""
    gid = sheet.ids("flash")
    sheet.defs.append('<radialGradient id="%s" cx="0" cy="0" r="620" gradientUnits="userSpaceOnUse">'
                      '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#fff6fa"/>'
                      '</radialGradient>' % gid)
    return sheet.art("camera_flash", path("M-340,-500 H340 V500 H-340z", fill="url(#%s)" % gid))


def face_scope(sheet):
    """A viewfinder around the 220 x 220 face square centred on the origin: the stage outside it
    dimmed, a thin white frame, pink corner marks, a centre cross and a small REC-style dot."""
    h = 110
    # the stage, seen from the origin at stage (185, 145)
    outside = "M-185,-145 H455 V815 H-185z M-%d,-%d V%d H%d V-%dz" % (h, h, h, h, h)
    marks = ("M-{a},-{b} V-{a} H-{b} M{b},-{a} H{a} V-{b} M{a},{b} V{a} H{b} M-{b},{a} H-{a} V{b}"
             .format(a=h + 6, b=h - 30))
    body = (path(outside, fill="#3a1f3d", opacity=0.32, fill_rule="evenodd") +
            path(rrect_d(-h, -h, 2 * h, 2 * h, 6), stroke="#ffffff", sw=2.5, opacity=0.9) +
            path(marks, stroke=dark(PINK, 0.35), sw=9, opacity=0.5, transform="translate(0,1.5)") +
            path(marks, stroke="#ffffff", sw=7) + path(marks, stroke=PINK, sw=3.5) +
            path("M-10,0 H10 M0,-10 V10", stroke="#ffffff", sw=2.5, opacity=0.85) +
            path(ellipse_d(h - 18, -h + 18, 6, 6), fill="#ff5f8f", stroke="#ffffff", sw=2))
    return sheet.art("face_scope", body)


def build():
    sheet = Sheet("DressUp", (-345, -505, 805, 1325))
    sheet.symbol("Board", [board(sheet)])
    sheet.symbol("CameraFl", [camera_flash(sheet)])
    sheet.symbol("FaceScope", [face_scope(sheet)])
    items = [child("WallPaper", *DOLL, name="wallPaper"), child("Board", 0, 0, name="board")]
    # The hair band shows only by its rule (hair style 01 in black or white hair), which the
    # colour editor applies at the screen's set-up: as placed, it is off, as for the first game.
    items += [child(symbol, *DOLL, name=field, **({"visible": False} if field == "hairBand" else {}))
              for field, symbol in DOLL_LAYERS]
    items += [child("MenuBs", 0, 0, name="menuBs"),
              child("FaceEditer", 0, 0, name="faceEditer"),
              child("ColorEditer", 0, 0, name="colorEditer"),
              child("CommentBox", 0, 0, name="commentBox"),
              child("SoundOnOff", *SOUND_TOGGLE, name="sound_atChange")]
    sheet.symbol("AtChange", items)
    sheet.write()
