"""CommentBox sheet: the comment box `CommentBox`, a speech bubble over the upper right that
points at the heroine, with its writing area `inputComment`, and the toggle `CmtVchoice` that
says whether whole-screen photos show the box. The panel's close button is added at screen
(240, -400) and the toggle at (95, -411), both on the bubble's top band."""
from dressup import panels
from dressup.common import CREAM, EDGE, INK, PINK, Sheet, child
from kit.legible import SMALL, ink
from kit.shapes import FONT, circle_d, dark, light, path, rrect_d

# The writing area: its origin is its top-left corner; the text field covers it,
# INPUT_W x INPUT_H = 252 x 186 pixels, placed at screen (44, -364).
INPUT_X, INPUT_Y, INPUT_W, INPUT_H = 44, -364, 252, 186


def bubble(sheet):
    d = ("M54,-462 H284 C302,-462 314,-450 314,-432 V-182 C314,-164 302,-152 284,-152 H76 "
         "C66,-152 60,-156 54,-162 L6,-176 L36,-196 C28,-200 24,-206 24,-214 V-432 "
         "C24,-450 36,-462 54,-462z")
    hearts = "".join(path("M%g,%g c-4,-5 -11,-1 -7,5 l7,6 l7,-6 c4,-6 -3,-10 -7,-5z" % (x, y), fill=c, opacity=0.8)
                     for x, y, c in ((284, -163, light(PINK)), (299, -171, PINK)))
    body = (path(d, fill=dark(EDGE, 0.3), opacity=0.25, transform="translate(0,5)") +
            sheet.sh.shape(d, "#ffffff", outline=EDGE, off=(0, -4)) +
            path("M40,-375 H298", stroke=light(EDGE), sw=2, stroke_dasharray="1 7") + hearts)
    return sheet.art("commentBox_bubble", body)


def input_area(sheet):
    """The writing area is drawn into the bubble, behind the field: the game's text field takes
    the symbol InputComment and draws only the text."""
    lines = "".join(path("M12,%g H%g" % (y, INPUT_W - 12), stroke="#ffd3e0", sw=2, stroke_dasharray="4 5")
                    for y in (50, 96, 142))
    body = (path(rrect_d(0, 0, INPUT_W, INPUT_H, 16), fill=CREAM, stroke=light(EDGE), sw=2) + lines)
    sheet.symbol("InputComment", [])
    return sheet.art("inputComment_area", '<g transform="translate(%g,%g)">%s</g>' % (INPUT_X, INPUT_Y, body))


def toggle(sheet):
    """A pill switch: on, the knob right on pink with のせる; off, left on grey with のせない."""
    pill = rrect_d(-60, -21, 120, 42, 21)
    base = path(rrect_d(-60, -18, 120, 42, 21), fill=dark(EDGE, 0.3), opacity=0.25)

    def state(on):
        track = PINK if on else "#c9c6d6"
        knob_x = -22 if on else -44
        word = "のせる" if on else "のせない"
        return (base + path(pill, fill="#ffffff", stroke=track, sw=2.5) +
                path(rrect_d(-55, -12, 44, 24, 12), fill=track, stroke=dark(track, 0.25), sw=2) +
                path(circle_d(knob_x, 0, 10), fill="#ffffff", stroke=dark(track, 0.25), sw=2) +
                ('<text x="%g" y="6" font-family="%s" font-size="16" text-anchor="middle" fill="%s">%s</text>' %
                 (26, FONT, ink(dark(track, 0.35) if on else "#8a8699", "#ffffff", least=SMALL), word)) +
                panels.caption(0, -27, "しゃしんに", 12, INK))
    sheet.symbol("CmtVbutton", [sheet.art("cmtVbutton_hit", path(pill, fill="#ffffff", opacity=0.12))])
    sheet.symbol("CmtVchoice", [
        sheet.art("cmtV_on", state(True), frames=[1]),
        sheet.art("cmtV_off", state(False), frames=[2]),
        child("CmtVbutton", 0, 0, name="cmtVbutton"),
    ], frames=2, labels={"cmtOn": 1, "cmtOff": 2})


def build():
    sheet = Sheet("CommentBox", (-70, -480, 400, 680))
    area = input_area(sheet)
    toggle(sheet)
    sheet.symbol("CommentBox", [bubble(sheet), area, child("InputComment", INPUT_X, INPUT_Y, name="inputComment")])
    sheet.write()
