"""Colour maths for every sheet of the game: hex colours, blending, and the house's shading
rules (each shape gets a light and a shadow tone and a soft outline in a darker tone of its
own fill).

Every colour is worked out in exact fractions and turned into a 0..255 level in one place
(`level`, halves rounded up), so every Python 3 writes the same sheets byte for byte."""
from fractions import Fraction
from math import floor


def rgb(colour):
    """"#RRGGBB" as three 0..255 integers."""
    h = colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def exact(v):
    """A number as an exact fraction; a float is read as the decimal it prints as."""
    return v if isinstance(v, (int, Fraction)) else Fraction(repr(v))


def level(v):
    """A 0..255 channel value as a whole level: clamped, halves rounded up."""
    return max(0, min(255, floor(exact(v) + Fraction(1, 2))))


def hexc(values, upper=True):
    """Three 0..255 values as "#RRGGBB" (clamped, rounded by `level`)."""
    form = "%02X" if upper else "%02x"
    return "#" + "".join(form % level(v) for v in values)


def mix(a, b, t, upper=True):
    """Colour a blended toward b by t (0..1)."""
    t = exact(t)
    return hexc([x + (y - x) * t for x, y in zip(rgb(a), rgb(b))], upper)


def scale(a, f, upper=True):
    """Every channel of a colour multiplied by f (darker below 1)."""
    f = exact(f)
    return hexc([v * f for v in rgb(a)], upper)


def _rgb_to_hls(r, g, b):
    """Hue, lightness and saturation (0..1 fractions) of 0..1 fractions, by the usual HLS
    formulas, exactly."""
    hi, lo = max(r, g, b), min(r, g, b)
    light = (hi + lo) / 2
    if hi == lo:
        return Fraction(0), light, Fraction(0)
    span = hi - lo
    sat = span / (hi + lo) if light <= Fraction(1, 2) else span / (2 - hi - lo)
    rc, gc, bc = ((hi - c) / span for c in (r, g, b))
    if r == hi:
        hue = bc - gc
    elif g == hi:
        hue = 2 + rc - bc
    else:
        hue = 4 + gc - rc
    return (hue / 6) % 1, light, sat


def _hue_value(m1, m2, hue):
    hue %= 1
    if hue < Fraction(1, 6):
        return m1 + (m2 - m1) * hue * 6
    if hue < Fraction(1, 2):
        return m2
    if hue < Fraction(2, 3):
        return m1 + (m2 - m1) * (Fraction(2, 3) - hue) * 6
    return m1


def _hls_to_rgb(hue, light, sat):
    if sat == 0:
        return light, light, light
    m2 = light * (1 + sat) if light <= Fraction(1, 2) else light + sat - light * sat
    m1 = 2 * light - m2
    third = Fraction(1, 3)
    return tuple(_hue_value(m1, m2, hue + d) for d in (third, 0, -third))


def hls_shade(colour, amount):
    """amount < 0 darkens (keeps the hue, adds a little saturation), > 0 lightens toward white."""
    amount = exact(amount)
    hue, light, sat = _rgb_to_hls(*(Fraction(v, 255) for v in rgb(colour)))
    if amount < 0:
        light = light * (1 + amount)
        sat = min(Fraction(1), sat * (1 - amount / 4))
    else:
        light = light + (1 - light) * amount
    return hexc([c * 255 for c in _hls_to_rgb(hue, light, sat)], upper=False)


class Tone:
    """The heroine's garments: a fill with its light and shadow tones and a darker soft
    outline, all from one mid-tone base so that the five colour variants keep the shading."""

    def __init__(self, base, light=None, shade=None, line=None):
        self.base = base
        self.light = light or mix(base, "#FFFFFF", 0.38)
        self.shade = shade or scale(base, 0.82)
        self.line = line or scale(base, 0.58)


# The rooms' and panels' tones: the outline and shadow lean toward a deep plum, so that every
# piece of furniture sits in the same soft light.
def plum_line(c, t=0.32):
    return mix(c, "#3a1f3d", t, upper=False)


def plum_shadow(c):
    return mix(c, "#5b3a6e", 0.16, upper=False)


def plum_light(c):
    return mix(c, "#ffffff", 0.5, upper=False)


# The title and home room's tones, kept in hue: the outline darker, the shadow a little darker,
# the light tone toward white.
def hls_line(c):
    return hls_shade(c, -0.38)


def hls_shadow(c):
    return hls_shade(c, -0.12)


def hls_light(c):
    return hls_shade(c, 0.55)
