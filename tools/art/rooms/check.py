"""Checks the sheets of this folder: every drawing a layout names exists, motion tables fit
their timelines, no scale reaches 0, and every tap target is opaque where a finger lands."""
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
ART = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets", "art"))  # the committed sheets
SHEETS = ["StartPage", "SoundOnOff", "HouseBanner", "AtHome"]
# tap target -> points (in its own coordinates) that must take a touch
TAPS = {
    "SoundButton": [(0, 0), (-20, -10), (18, 18)],
    "StartButton": [(0, 0), (-130, 0), (130, 30), (0, -45)],
    "KigaeruButton": [(0, 0), (0, -236), (-130, 180), (120, -150)],
    "DekakeruButton": [(0, 0), (0, -224), (-100, 150), (100, -120)],
    "OnedariButton": [(0, 0), (0, -150), (-80, 180), (80, -180)],
    "LeftButton": [(0, 0), (-25, 20), (25, -20)],
    "RightButton": [(0, 0), (-25, 20), (25, -20)],
}


def main():
    problems = []
    symbols = {}
    for name in SHEETS:
        with open(os.path.join(ART, name + ".json"), encoding="utf-8") as f:
            doc = json.load(f)
        ids = {el.get("id") for el in ET.parse(os.path.join(ART, name + ".svg")).getroot() if el.get("id")}
        for sname, sym in doc["symbols"].items():
            symbols[sname] = (name, sym)
            frames = sym.get("frames", 1)
            for item in sym.get("items", []):
                if "art" in item and item["art"] not in ids:
                    problems.append(f"{sname}: no drawing {item['art']}")
                for key, vals in item.get("motion", {}).items():
                    if key == "from":
                        continue
                    if len(vals) > frames:
                        problems.append(f"{sname}/{item.get('name', '?')}: {key} has {len(vals)} values for {frames} frames")
                    if key.startswith("scale") and min(abs(v) for v in vals) < 0.05:
                        problems.append(f"{sname}/{item.get('name', '?')}: {key} comes near 0")
    for sname, item_sym in symbols.items():
        for item in item_sym[1].get("items", []):
            if "symbol" in item and item["symbol"] not in symbols:
                problems.append(f"{sname}: places unknown symbol {item['symbol']}")
    for sname, points in TAPS.items():
        sheet, sym = symbols[sname]
        art = sym["items"][0]["art"]
        svg = os.path.join(ART, sheet + ".svg")
        # render the drawing alone on the sheet's full viewBox so pixel = user unit - viewBox origin
        root = ET.parse(svg).getroot()
        vx, vy, _, _ = (float(v) for v in root.get("viewBox").split())
        with tempfile.TemporaryDirectory() as tmp:
            solo = os.path.join(tmp, "solo.svg")
            for el in list(root):
                if el.get("id") and el.get("id") != art:
                    root.remove(el)
            ET.ElementTree(root).write(solo)
            png = os.path.join(tmp, "solo.png")
            subprocess.run(["rsvg-convert", "-o", png, solo], check=True)
            for x, y in points:
                px, py = int(x - vx), int(y - vy)
                a = subprocess.run(["convert", png, "-alpha", "extract", "-format", f"%[fx:255*p{{{px},{py}}}]",
                                    "info:"], check=True, capture_output=True, text=True).stdout
                if float(a) < 16:
                    problems.append(f"{sname}: no touch at ({x}, {y}) (alpha {a})")
    print("\n".join(problems) if problems else "art checks passed")
    return 1 if problems else 0


if __name__ == "__main__":
    ET.register_namespace("", "http://www.w3.org/2000/svg")
    sys.exit(main())
