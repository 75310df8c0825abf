"""What the editor panels share: the panel plate over the right half and its title."""
from dressup.common import CREAM, EDGE, INK, LAV
from kit.shapes import FONT, dark, light, path, rrect_d
from kit.legible import SMALL, backing, ink

# Editor panels cover screen x 20..315; their close button sits at (260, -296), top right.
LEFT, RIGHT = 20, 315
TITLE_W = 104  # the title tab holds a short Japanese word or its English


def plate(sheet, top, bottom, title, colour=LAV):
    w, h = RIGHT - LEFT, bottom - top
    return (path(rrect_d(LEFT, top + 6, w, h, 30), fill=dark(EDGE, 0.3), opacity=0.28) +
            sheet.sh.rrect(LEFT, top, w, h, 30, CREAM, hl=False, outline=EDGE) +
            path(rrect_d(LEFT + 10, top + 10, w - 20, h - 20, 22), stroke=light(colour), sw=2.5,
                 stroke_dasharray="2 7") +
            path(rrect_d(LEFT + 22, top + 18, TITLE_W, 40, 20), fill=colour, stroke=dark(colour, 0.3), sw=2.5) +
            text_halo(LEFT + 22 + TITLE_W / 2, top + 46, title, 24, "#ffffff", backing(dark(colour, 0.35), least=6.5)))


def text_halo(x, y, s, size, fill, halo, anchor="middle", bold=False):
    t = '<text x="%g" y="%g" font-family="%s" font-size="%g" text-anchor="%s" ' % (x, y, FONT, size, anchor)
    weight = ' stroke="%s" stroke-width="0.6" stroke-linejoin="round"' % fill if bold else ""
    return (t + 'fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round">%s</text>' % (halo, halo, s) +
            t + 'fill="%s"%s>%s</text>' % (fill, weight, s))


def caption(x, y, s, size=18, fill=INK):
    """Small words on a white halo: a little bold, in a tone of `fill` that small letters read in."""
    return text_halo(x, y, s, size, ink(fill, "#ffffff", least=SMALL), "#ffffff", bold=True)
