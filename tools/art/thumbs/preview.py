#!/usr/bin/env python3
"""Contact sheet of every card of the thumbnail sheets, each frame as its symbol shows it.

    python3 tools/art/thumbs/preview.py OUT.png [ZOOM] [ThumbTops ...]

One row per symbol. PNGs are for looking at only; never commit them."""
import copy
import glob
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgcopy import NS

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
ART = os.path.join(ROOT, "assets", "art")


def frames(base):
    """Yields (label, svg root) for each frame of the sheet's symbol: the items shown on it."""
    root = ET.parse(base + ".svg").getroot()
    (sym,) = json.load(open(base + ".json", encoding="utf-8"))["symbols"].values()
    for label, n in sorted(sym["labels"].items(), key=lambda kv: kv[1]):
        shown = {it["art"] for it in sym["items"] if n in it.get("frames", [n])}
        frame = copy.deepcopy(root)
        for g in frame.findall("{%s}g" % NS):
            if g.get("id") not in shown:
                frame.remove(g)
        yield label, frame


def main(out, zoom="3", names=()):
    tmp = tempfile.mkdtemp(prefix="thumbs_")
    rows = []
    for base in sorted(p[:-5] for p in glob.glob(os.path.join(ART, "Thumbs*.json"))):
        if names and not any(base.endswith("Thumbs" + n[len("Thumb"):]) for n in names):
            continue
        pngs = []
        for label, frame in frames(base):
            svg = os.path.join(tmp, label + ".svg")
            ET.ElementTree(frame).write(svg)
            subprocess.run(["rsvg-convert", "-z", zoom, "-b", "white", "-o", svg[:-4] + ".png",
                            svg], check=True)
            pngs.append(svg[:-4] + ".png")
        row = os.path.join(tmp, os.path.basename(base) + ".png")
        subprocess.run(["convert", "-background", "white", "-splice", "6x6"] + pngs
                       + ["+append", row], check=True)
        rows.append(row)
    subprocess.run(["convert", "-background", "white"] + rows + ["-gravity", "West",
                    "-append", out], check=True)


if __name__ == "__main__":
    main(sys.argv[1], *(sys.argv[2:3] or ["3"]), names=sys.argv[3:])
