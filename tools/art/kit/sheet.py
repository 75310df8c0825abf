"""The one writer of the game's art files: NAME.svg (the drawing groups of a sheet) and
NAME.json (the layout of its symbols), in assets/art or the folder the kit writes into."""
import json
import os
import re

from kit import paths


def svg_text(viewbox, groups, defs=""):
    """A sheet: `groups` are (id, body) pairs drawn as <g id="..."> groups (or groups already
    written out), `defs` the shared definitions (gradients, clip paths)."""
    x, y, w, h = viewbox
    n = lambda v: ("%g" % v)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{n(w)}" height="{n(h)}" '
           f'viewBox="{n(x)} {n(y)} {n(w)} {n(h)}">']
    if defs:
        out.append(f"<defs>{defs}</defs>")
    out += [g if isinstance(g, str) else f'<g id="{g[0]}">{g[1]}</g>' for g in groups]
    out.append("</svg>")
    return "\n".join(out) + "\n"


def layout_text(symbols):
    out = json.dumps({"symbols": symbols}, ensure_ascii=False, indent=1)
    # lists of numbers (frames, motion tables) on one line
    return re.sub(r"\[([-0-9.,\s]*)\]", lambda m: "[" + re.sub(r"\s+", " ", m.group(1)).strip() + "]", out) + "\n"


def write(name, viewbox, groups, layout=None, defs=""):
    """Writes NAME.svg and, when a layout is given, NAME.json."""
    os.makedirs(paths.ART, exist_ok=True)
    with open(os.path.join(paths.ART, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg_text(viewbox, groups, defs))
    if layout is not None:
        with open(os.path.join(paths.ART, name + ".json"), "w", encoding="utf-8") as f:
            f.write(layout_text(layout))
