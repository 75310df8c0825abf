#!/usr/bin/env python3
"""Regenerates every art sheet of the game (SVG + JSON layout) from these scripts:

    python3 tools/art/build.py [--out DIR] [SUBJECT ...]

SUBJECT is one of the folders below (doll, hair, face, walls, thumbs, dressup, rooms); without
one, all of them, in the order that sheets copying other sheets need (the thumbnails, the
face editor's strips and the heroine on the title and home screens copy the doll). The
sheets go to assets/art, or to DIR. The variant and colour tables come from the game's own
data file (src/look/colours.json). Review the result with kavela-contact-sheet and the scripts
(scripts/*.script)."""
import argparse
import importlib
import os
import sys

sys.dont_write_bytecode = True
SUBJECTS = ["doll", "hair", "face", "walls", "thumbs", "dressup", "rooms"]


def main():
    ap = argparse.ArgumentParser(description="Regenerates the game's art sheets.")
    ap.add_argument("--out", help="folder to write the sheets into (default assets/art)")
    ap.add_argument("subjects", nargs="*", choices=SUBJECTS + [[]], metavar="SUBJECT")
    args = ap.parse_args()
    if args.out:
        os.environ["KAVELA_ART_OUT"] = os.path.abspath(args.out)
        os.makedirs(args.out, exist_ok=True)
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    for subject in args.subjects or SUBJECTS:
        importlib.import_module(subject + ".build").build()
    from kit import colour_names, framing, variants
    if not colour_names.write(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")):
        sys.exit("src/look/VariantNames.cpp is not what the garments' colours give: run tools/art/build.py")
    for line in variants.report() + framing.report():
        print(line)
    if variants.failures():
        sys.exit("garments whose variants come too close or turn grey: " + ", ".join(variants.failures()))
    if framing.failures():
        sys.exit("face drawings past the face photo's square: " + ", ".join(framing.failures()))


if __name__ == "__main__":
    main()
