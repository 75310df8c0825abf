#!/usr/bin/env python3
"""Writes the item thumbnails of the seven item menus, assets/art/Thumb*.svg and .json,
from the doll's layer sheets.

    python3 tools/art/thumbs/build.py

Symbol ThumbX has one frame per item of its menu, labelled with the item's code without
layer suffix ("t00".."t10", "h00".."h09"); each frame shows its item on a rounded card drawn
around the origin (-48..48)."""
import json
import os
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import card  # noqa: E402
from categories import CATEGORIES, PALETTES, hair_layers  # noqa: E402
from svgcopy import Sheet, copy_group, flatten, sub, tag  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
_sheets = {}


def sheet(name):
    if name not in _sheets:
        _sheets[name] = Sheet(ART, name)
    return _sheets[name]


def fit(box):
    """Transform that scales a stage box into the card window, centred."""
    x0, y0, x1, y1 = box
    s = min(2 * card.INNER / (x1 - x0), 2 * card.INNER / (y1 - y0))
    return "matrix(%.5g,0,0,%.5g,%.5g,%.5g)" % (s, s, -s * (x0 + x1) / 2, -s * (y0 + y1) / 2)


def put(parent, sheet_name, code, prefix, change=None):
    defs, body = copy_group(sheet(sheet_name), code, prefix, change)
    body.attrib.pop("id", None)
    if defs:
        d = sub(parent, "defs")
        d.extend(defs)
    parent.append(body)
    return body


def silhouette(parent, pal, prefix):
    """The doll's body as one flat pale shape, for items that read better on a figure."""
    put(parent, "DollBody", "body_skin", prefix, lambda g: flatten(g, pal["sil"]))


def item_art(parent, cat, n, gid):
    """The item's drawing inside the card window."""
    pal = PALETTES[cat["pal"]]
    g = sub(parent, "g", id=gid)
    if n == 0 and cat["nothing"]:
        card.nothing(g, pal)
        return
    view = sub(card.window(g, cat["symbol"]), "g",
               transform=fit(cat["boxes"].get(n, cat["box"])))
    if cat["prefix"] == "h":
        back, front = hair_layers(n)
        put(view, cat["sheet"], back, gid + "b_")
        silhouette(view, pal, gid + "s_")
        put(view, cat["sheet"], front, gid + "f_")
        return
    if cat["silhouette"]:
        silhouette(view, pal, gid + "s_")
    put(view, cat["sheet"], "%s%02d" % (cat["prefix"], n), gid + "_")


def build(cat):
    sym = cat["symbol"]
    sid = sym[0].lower() + sym[1:]
    pal = PALETTES[cat["pal"]]
    svg = ET.Element(tag("svg"), {"version": "1.1", "width": "96", "height": "96",
                                  "viewBox": "-48 -48 96 96"})
    card.card_defs(sub(svg, "defs"), sym, pal)
    card.card(svg, sid + "_card", sym, pal)
    labels, items = {}, [{"art": sid + "_card"}]
    for n in range(cat["count"]):
        label = "%s%02d" % (cat["prefix"], n)
        gid = "%s_%s" % (sid, label)
        item_art(svg, cat, n, gid)
        labels[label] = n + 1
        items.append({"art": gid, "frames": [n + 1]})
    base = os.path.join(ART, "Thumbs" + sym[len("Thumb"):])
    ET.ElementTree(svg).write(base + ".svg", encoding="UTF-8", xml_declaration=True)
    layout = {"symbols": {sym: {"frames": cat["count"], "labels": labels, "items": items}}}
    with open(base + ".json", "w", encoding="utf-8") as f:
        json.dump(layout, f, ensure_ascii=False, indent=2)
        f.write("\n")
    return base


def main(names):
    for cat in CATEGORIES:
        if not names or cat["symbol"] in names or cat["pal"] in names:
            print(build(cat))


if __name__ == "__main__":
    main(sys.argv[1:])
