"""Words every player can read: the contrast of letters against what is behind them (WCAG's
ratio of relative luminances) and the deeper tone of a colour that reaches it.

The screens keep their pastel plates; the words' ink, or the outline or plate behind white
letters, takes the least darker tone of its own hue that stands 4.5:1 off its backing. Tones
step by whole hundredths of darkening (kit.colour's exact shading), so the choice is the same
on every Python 3."""
from kit.colour import hls_shade, rgb

LEAST = 4.5    # what the game holds every word to
MARGIN = 5.0   # what the art aims at, so anti-aliased letter cores stay above LEAST
SMALL = 7.0    # small or shrunk letters: their thin strokes are mostly anti-aliased edge


def luminance(colour):
    def lin(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(c) for c in rgb(colour))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def deepen(colour, *against, least=MARGIN):
    """The least darker tone of `colour` (its hue kept) that stands `least`:1 off every colour
    of `against`; `colour` itself when it already does."""
    for step in range(0, 100):
        tone = colour if step == 0 else hls_shade(colour, -step / 100)
        if all(ratio(tone, c) >= least for c in against):
            return tone
    raise ValueError("no tone of %s stands %s:1 off %s" % (colour, least, ", ".join(against)))


def ink(colour, *papers, least=MARGIN):
    """Words in a tone of `colour` on the `papers` they sit on."""
    return deepen(colour, *papers, least=least)


def backing(colour, letters="#ffffff", least=MARGIN):
    """The outline or plate, in a tone of `colour`, that white (or `letters`) letters need."""
    return deepen(colour, letters, least=least)
