"""The colour tables of the game, read from the one place the game keeps them (the wardrobe's
variant tables and the face's colour tables), so that the art is drawn and checked against
exactly the transforms the game applies.

A transform is ((red x, green x, blue x), (red +, green +, blue +))."""
import os
import re

from kit.colour import exact, level
from kit.paths import ROOT

_RGB = re.compile(r"rgb\(([^)]*)\)")
_CODE = re.compile(r'code == "(cc\d)"\)\s*return\s+\w+::rgb\(([^)]*)\)')


def _numbers(text):
    v = [float(x) for x in text.split(",")]
    if len(v) != 6:
        raise ValueError(f"a colour transform takes six numbers: rgb({text})")
    return (tuple(v[:3]), tuple(v[3:]))


def _source(*names):
    text = ""
    for name in names:
        path = os.path.join(ROOT, "src", name)
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                text += f.read()
    return text


PLAIN = ((1.0, 1.0, 1.0), (0.0, 0.0, 0.0))


def variant_tables():
    """{"garment": {"cc1": t, ...}, "shoes": {...}}: the garment table comes first in the
    source, the shoe table second."""
    text = _source("look/VariantTables.h", "look/VariantTables.cpp")
    found = _CODE.findall(text)
    codes = [c for c, _ in found]
    if codes != ["cc2", "cc3", "cc4", "cc5"] * 2:
        raise ValueError(f"unexpected variant tables in src/look: {codes}")
    garment = {"cc1": PLAIN, **{c: _numbers(v) for c, v in found[:4]}}
    shoes = {"cc1": PLAIN, **{c: _numbers(v) for c, v in found[4:]}}
    return {"garment": garment, "shoes": shoes}


def colour_tables():
    """{"skin": {colour: t}, "hairF": {...}, "hairB": {...}} for "black", "yellow", "white"."""
    text = _source("look/ColourTables.h", "look/ColourTables.cpp")
    skin = re.search(r"skinTransform\([^)]*\)\s*\{(.*?)\n\}", text, re.S).group(1)
    hair = re.search(r"hairTransform\([^)]*\)\s*\{(.*?)\n\}", text, re.S).group(1)
    out = {"skin": {"yellow": PLAIN}, "hairF": {"yellow": PLAIN}, "hairB": {"yellow": PLAIN}}
    for colour in ("black", "white"):
        m = re.search(rf'colour == "{colour}"\)\s*return\s+\w+::rgb\(([^)]*)\)', skin)
        out["skin"][colour] = _numbers(m.group(1))
        m = re.search(rf'colour == "{colour}"\)\s*return\s+front\s*\?\s*\w+::rgb\(([^)]*)\)\s*:\s*\w+::rgb\(([^)]*)\)',
                      hair, re.S)
        out["hairF"][colour] = _numbers(m.group(1))
        out["hairB"][colour] = _numbers(m.group(2))
    return out


def apply(transform, colour):
    """A colour "#RRGGBB" under a transform, as the renderer computes it (clamped)."""
    (mr, mg, mb), (ar, ag, ab) = transform
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return tuple(level(c * exact(m) + exact(a)) for c, m, a in ((r, mr, ar), (g, mg, ag), (b, mb, ab)))
