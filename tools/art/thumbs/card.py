"""The rounded card every item thumbnail sits on, and the card of "nothing worn".

Cards are drawn around their centre, from -48 to 48; the card's own face spans -46..46 and
its soft shadow reaches down to 48."""
from kit.copy import sub
from kit.legible import SMALL, ink

HALF = 46      # half size of the card face
INNER = 43     # half size of the window the item is drawn in
RADIUS = 16


def card_defs(defs, sid, pal):
    """Gradient of the card face and the clip of its window, once per sheet."""
    grad = sub(defs, "linearGradient", id=sid + "_face", x1=0, y1=0, x2=0, y2=1)
    sub(grad, "stop", offset=0, stop_color="#FFFFFF")
    sub(grad, "stop", offset=1, stop_color=pal["face"])
    clip = sub(defs, "clipPath", id=sid + "_window")
    sub(clip, "rect", x=-INNER, y=-INNER, width=2 * INNER, height=2 * INNER, rx=RADIUS - 3)


def card(parent, gid, sid, pal):
    """The card drawing: shadow, face with a gloss along its top, and a darker outline."""
    g = sub(parent, "g", id=gid)
    sub(g, "rect", x=-HALF, y=-HALF + 2, width=2 * HALF, height=2 * HALF, rx=RADIUS,
        fill=pal["edge"], opacity=0.35)
    sub(g, "rect", x=-HALF, y=-HALF, width=2 * HALF, height=2 * HALF, rx=RADIUS,
        fill="url(#%s_face)" % sid, stroke=pal["edge"], stroke_width=2.5)
    sub(g, "path", d="M%d,%d h%d" % (-HALF + RADIUS, -HALF + 5, 2 * (HALF - RADIUS)),
        stroke="#FFFFFF", stroke_width=3, stroke_linecap="round", opacity=0.8, fill="none")
    return g


def window(parent, sid):
    """A group clipped to the card's window, for the item drawing."""
    return sub(parent, "g", clip_path="url(#%s_window)" % sid)


def nothing(parent, pal):
    """An empty hanger over the word なし: the card of the item that means nothing worn."""
    g = sub(parent, "g", fill="none", stroke=pal["ink"], stroke_width=3,
            stroke_linecap="round", stroke_linejoin="round")
    sub(g, "path", d="M0,-15 v-3 a6,6 0 1 1 6,-6")
    sub(g, "path", d="M0,-16 L-26,1 Q-28,4 -24,4 H24 Q28,4 26,1 Z", fill=pal["face"])
    word = ink(pal["ink"], pal["face"], "#FFFFFF", least=SMALL)
    text = sub(parent, "text", x=0, y=30, font_family="MotoyaLMaru", font_size=19,
               text_anchor="middle", fill=word, stroke=word, stroke_width=0.6, stroke_linejoin="round")
    text.text = "なし"
