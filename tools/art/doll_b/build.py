#!/usr/bin/env python3
"""Writes assets/art/DollHair, DollFace and WallPaper (.svg + .json).

    python3 tools/art/doll_b/build.py [hair] [face] [walls]"""
import os
import sys
sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import Sheet, labelled_symbol  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "kit"))
from figure import warp_svg  # noqa: E402

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "art")


def build_hair():
    import hair
    sheet = Sheet(shape=lambda body, defs: (warp_svg(body), warp_svg(defs)))
    fronts, backs = [], []
    for i, make in enumerate(hair.FRONTS):
        code = f"h{i:02d}f"
        body, defs = make().render()
        fronts.append((code, sheet.add(f"hairF_{code}", body, defs)))
    for i, make in enumerate(hair.BACKS):
        code = f"h{i:02d}b"
        body, defs = make().render()
        backs.append((code, sheet.add(f"hairB_{code}", body, defs)))
    body, defs = hair.band_art("band")
    sheet.add("hairBand", body, defs)
    sheet.symbols["HairF"] = labelled_symbol(len(fronts), fronts)
    sheet.symbols["HairB"] = labelled_symbol(len(backs), backs)
    sheet.symbols["HairBand"] = {"items": [{"art": "hairBand"}]}
    sheet.write(os.path.join(ART, "DollHair"))


def main():
    what = sys.argv[1:] or ["hair", "face", "walls"]
    if "hair" in what:
        build_hair()
    if "face" in what:
        import face
        face.build(ART)
    if "walls" in what:
        import wallpaper
        wallpaper.build(ART)


if __name__ == "__main__":
    main()
