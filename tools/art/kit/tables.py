"""The colour tables of the game, read from the one data file that the game builds in
(src/look/colours.json), so that the art is drawn and checked against exactly the transforms
the game applies.

A transform is ((red x, green x, blue x), (red +, green +, blue +))."""
import json
import os

from kit.colour import exact, level
from kit.paths import ROOT

_FILE = os.path.join(ROOT, "src", "look", "colours.json")


def _transform(value, where):
    if len(value) != 2 or any(len(part) != 3 for part in value):
        raise ValueError(f"{where}: a colour transform is [[3 multipliers], [3 offsets]]: {value}")
    return (tuple(float(v) for v in value[0]), tuple(float(v) for v in value[1]))


def _read(group, tables, keys):
    with open(_FILE, encoding="utf-8") as f:
        data = json.load(f)[group]
    out = {}
    for table in tables:
        rows = data[table]
        if sorted(rows) != sorted(keys):
            raise ValueError(f"{_FILE}: {group}.{table} has {sorted(rows)}, not {sorted(keys)}")
        out[table] = {k: _transform(rows[k], f"{group}.{table}.{k}") for k in keys}
    return out


PLAIN = ((1.0, 1.0, 1.0), (0.0, 0.0, 0.0))


def variant_tables():
    """{"garment": {"cc1": t, ...}, "shoes": {...}}."""
    return _read("variants", ("garment", "shoes"), ["cc%d" % k for k in range(1, 6)])


def colour_tables():
    """{"skin": {colour: t}, "hairF": {...}, "hairB": {...}} for "yellow", "black", "white"."""
    return _read("colours", ("skin", "hairF", "hairB"), ["yellow", "black", "white"])


def apply(transform, colour):
    """A colour "#RRGGBB" under a transform, as the renderer computes it (clamped)."""
    (mr, mg, mb), (ar, ag, ab) = transform
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return tuple(level(c * exact(m) + exact(a)) for c, m, a in ((r, mr, ar), (g, mg, ag), (b, mb, ab)))


_CATEGORIES = os.path.join(ROOT, "src", "look", "categories.json")


def _look():
    with open(_CATEGORIES, encoding="utf-8") as f:
        return json.load(f)


def categories(chooser):
    """The rows of the look's category table (src/look/categories.json, which the game builds in),
    in its order: chooser "menu" gives the seven item menus, "strip" the five face strips. A row
    has its name, layers (symbol, item field, prefix, count), menu symbol, title, and a menu's
    buttons' prefix or a strip's name and places ([frame label, item shown], left end to right)."""
    return [row for row in _look()["categories"] if row["chooser"] == chooser]


def item_codes(row):
    """The codes of a category's items, as its menu's cards and frames name them ("ot00" ...)."""
    layer = row["layers"][0]
    return ["%s%02d" % (layer["prefix"], n) for n in range(layer["count"])]


def doll_layers():
    """The doll's layer clips back to front by their names ("hairB"), from the same table; each
    one's art symbol is its name with a capital letter."""
    return list(_look()["doll"])
