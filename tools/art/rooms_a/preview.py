"""Compose a symbol of the art the way the engine places it and render it to a PNG.

    python3 preview.py SYMBOL OUT.png [--frame N] [--child NAME=FRAME ...] [--place NAME=X,Y ...]
                              [--stage] [--x X --y Y] [--view "X Y W H"]

Reads every layout in assets/art, places children at their x/y (with motion values of the
chosen frame), and renders with rsvg-convert. --stage draws a 640 x 960 stage with the symbol
at the stage centre (screens) or at --x/--y.
"""
import argparse
import copy
import glob
import json
import os
import subprocess
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG_NS)
ART = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets", "art"))


def load():
    symbols, groups, defs = {}, {}, []
    for lay in sorted(glob.glob(os.path.join(ART, "*.json"))):
        with open(lay, encoding="utf-8") as f:
            doc = json.load(f)
        symbols.update(doc["symbols"])
        root = ET.parse(lay[:-5] + ".svg").getroot()
        for el in root:
            if el.tag == f"{{{SVG_NS}}}defs":
                defs.extend(list(el))
            elif el.get("id"):
                groups[el.get("id")] = el
    return symbols, groups, defs


def shown(item, frame):
    fr = item.get("frames")
    if not fr:
        return True
    lo, hi = fr[0], fr[-1]
    return lo <= frame <= hi


def placement(item, frame):
    s = item.get("scale", 1.0)
    v = {"x": item.get("x", 0.0), "y": item.get("y", 0.0), "scaleX": item.get("scaleX", s),
         "scaleY": item.get("scaleY", s), "rotation": item.get("rotation", 0.0), "alpha": item.get("alpha", 1.0)}
    m = item.get("motion")
    if m:
        first = item.get("frames", [1])[0]
        idx = frame - m.get("from", first)
        if idx >= 0:
            for k in v:
                if k in m and m[k]:
                    v[k] = m[k][min(idx, len(m[k]) - 1)]
    return v


PLACE = {}


def build(symbols, groups, name, frame, child_frames, path=""):
    sym = symbols[name]
    out = ET.Element(f"{{{SVG_NS}}}g")
    for item in sym.get("items", []):
        if not shown(item, frame):
            continue
        if "art" in item:
            out.append(copy.deepcopy(groups[item["art"]]))
            continue
        v = placement(item, frame)
        if not item.get("visible", True) or v["alpha"] <= 0:
            continue
        cname = item.get("name", "")
        if cname in PLACE:
            v["x"], v["y"] = PLACE[cname]
        cf = child_frames.get(cname, 1)
        child = build(symbols, groups, item["symbol"], cf, child_frames, path + "/" + cname)
        child.set("transform", f"translate({v['x']},{v['y']}) rotate({v['rotation']}) scale({v['scaleX']},{v['scaleY']})")
        if v["alpha"] < 1:
            child.set("opacity", str(v["alpha"]))
        out.append(child)
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("symbol")
    ap.add_argument("out")
    ap.add_argument("--frame", type=int, default=1)
    ap.add_argument("--child", action="append", default=[], help="NAME=FRAME for a child's frame")
    ap.add_argument("--place", action="append", default=[], help="NAME=X,Y to move a child, as code would")
    ap.add_argument("--stage", action="store_true")
    ap.add_argument("--x", type=float, default=320)
    ap.add_argument("--y", type=float, default=480)
    ap.add_argument("--view", help="viewBox when not on the stage, 'x y w h'")
    a = ap.parse_args()
    symbols, groups, defs = load()
    for p in a.place:
        k, xy = p.split("=")
        PLACE[k] = tuple(float(t) for t in xy.split(","))
    child_frames = {k: int(v) for k, v in (c.split("=") for c in a.child)}
    body = build(symbols, groups, a.symbol, a.frame, child_frames)
    svg = ET.Element(f"{{{SVG_NS}}}svg", version="1.1")
    if a.stage:
        svg.set("width", "640"); svg.set("height", "960"); svg.set("viewBox", "0 0 640 960")
        ET.SubElement(svg, f"{{{SVG_NS}}}rect", width="640", height="960", fill="#808080")
        body.set("transform", f"translate({a.x},{a.y})")
    else:
        x, y, w, h = (float(t) for t in a.view.split())
        svg.set("width", str(w)); svg.set("height", str(h)); svg.set("viewBox", a.view)
    d = ET.SubElement(svg, f"{{{SVG_NS}}}defs")
    d.extend(copy.deepcopy(defs))
    svg.append(body)
    tmp = a.out[:-4] + ".svg"
    ET.ElementTree(svg).write(tmp, encoding="utf-8", xml_declaration=True)
    subprocess.run(["rsvg-convert", "-o", a.out, tmp], check=True)


if __name__ == "__main__":
    main()
