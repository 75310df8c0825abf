"""The dressing room's sheet builder: one Sheet collects the drawings, defs and symbols of one
SVG + JSON pair; colour helpers compute what the game's colour transforms make of a tone."""
from kit.colour import hexc, rgb
from kit.shapes import Ids, Shader, group, write_sheet
from kit.tables import variant_tables

# The palette of the rooms: cream panels, lavender edges, candy pink, mint.
CREAM = "#fffbf5"
PANEL = "#fff6fa"
EDGE = "#a8adc7"
LAV = "#b7aeea"
LAV_L = "#e6dcf3"
PINK = "#ff8fb1"
PINK_L = "#ffd3e0"
MINT = "#8fd8c0"
MINT_L = "#d4f2e8"
LEMON = "#ffe08c"
SKY = "#a9d4f5"
PEACH = "#ffc9a8"
INK = "#6b4a5e"


class Sheet:
    """One art sheet: add drawings with art(), symbols with symbol(), then write()."""

    def __init__(self, name, viewbox):
        self.name, self.viewbox = name, viewbox
        self.ids = Ids(name)
        self.sh = Shader(self.ids)
        self.defs, self.groups, self.layout = [], [], {}

    def art(self, gid, body, frames=None):
        """A drawing group; returns the layout item that shows it."""
        self.groups.append(group(gid, body))
        item = {"art": gid}
        if frames:
            item["frames"] = frames
        return item

    def symbol(self, name, items, frames=None, labels=None, play=False):
        sym = {}
        if frames:
            sym["frames"] = frames
        if labels:
            sym["labels"] = labels
        if play:
            sym["play"] = True
        sym["items"] = items
        assert name not in self.layout, name
        self.layout[name] = sym
        return sym

    def write(self):
        write_sheet(self.name, self.viewbox, self.defs + self.sh.defs, self.groups, self.layout)


def child(symbol, x=0, y=0, name=None, **kw):
    """A placed child; kw may carry scale, alpha, frames, motion, frame (the label it shows)."""
    item = {}
    if name:
        item["name"] = name
    item.update({"symbol": symbol, "x": round(x, 3), "y": round(y, 3)})
    item.update(kw)
    return item


def transformed(colour, mult, off):
    """The colour a colour transform (c * mult + off per channel, clamped) makes of `colour`."""
    return hexc([c * m + o for c, m, o in zip(rgb(colour), mult, off)], upper=False)


# Garment and shoe variants "cc1".."cc5", read from the wardrobe's own tables.
_TABLES = variant_tables()
GARMENT_VARIANTS = [_TABLES["garment"]["cc%d" % k] for k in range(1, 6)]
SHOE_VARIANTS = [_TABLES["shoes"]["cc%d" % k] for k in range(1, 6)]
