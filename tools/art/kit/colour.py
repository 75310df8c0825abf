"""Colour maths for every sheet of the game: hex colours, blending, and the house's shading
rules (each shape gets a light and a shadow tone and a soft outline in a darker tone of its
own fill)."""
import colorsys


def rgb(colour):
    """"#RRGGBB" as three 0..255 integers."""
    h = colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(values, upper=True):
    """Three 0..255 values as "#RRGGBB" (clamped, rounded)."""
    form = "%02X" if upper else "%02x"
    return "#" + "".join(form % max(0, min(255, round(v))) for v in values)


def mix(a, b, t, upper=True):
    """Colour a blended toward b by t (0..1)."""
    return hexc([x + (y - x) * t for x, y in zip(rgb(a), rgb(b))], upper)


def scale(a, f, upper=True):
    """Every channel of a colour multiplied by f (darker below 1)."""
    return hexc([v * f for v in rgb(a)], upper)


def hls_shade(colour, amount):
    """amount < 0 darkens (keeps the hue, adds a little saturation), > 0 lightens toward white."""
    r, g, b = (v / 255 for v in rgb(colour))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    if amount < 0:
        l = l * (1 + amount)
        s = min(1, s * (1 - amount * 0.25))
    else:
        l = l + (1 - l) * amount
    return "#" + "".join(f"{max(0, min(255, round(c * 255))):02x}" for c in colorsys.hls_to_rgb(h, l, s))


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
