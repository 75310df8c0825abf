"""Draw a symbol of assets/art as the engine places it, into a PNG (for looking at, not for committing).

usage: preview.py SYMBOL FRAME OUT.png [--screen] [--size W H] [--scale S]
--screen puts the symbol's origin at the stage centre (320, 480) of a 640 x 960 picture; otherwise
the origin is the picture's centre. Children are drawn at their own frame 1, or at the parent's
frame for playing clips; motion tables are applied at the given frame. A symbol missing from the
art is drawn as a grey placeholder disc.
"""
import copy
import glob
import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

from svgkit import ART_DIR

NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", NS)


def load():
    symbols, groups, defs = {}, {}, []
    for js in sorted(glob.glob(os.path.join(ART_DIR, "*.json"))):
        with open(js, encoding="utf-8") as f:
            symbols.update(json.load(f)["symbols"])
        svg = js[:-5] + ".svg"
        if not os.path.exists(svg):
            continue
        root = ET.parse(svg).getroot()
        for d in root.iter("{%s}defs" % NS):
            defs.extend(list(d))
        for g in root.iter("{%s}g" % NS):
            if g.get("id"):
                groups[g.get("id")] = g
    return symbols, groups, defs


def motion_value(item, key, frame, lo):
    m = item.get("motion", {})
    if key not in m:
        return None
    i = frame - m.get("from", lo)
    vals = m[key]
    return vals[max(0, min(i, len(vals) - 1))]


def render(name, frame, symbols, groups, depth=0):
    sym = symbols.get(name)
    if sym is None:
        return ('<circle r="32" fill="#cccccc" stroke="#888" stroke-width="2"/>'
                '<text y="8" font-size="22" text-anchor="middle" fill="#666">%s</text>' % name[:3])
    out = []
    for item in sym.get("items", []):
        fr = item.get("frames")
        lo = fr[0] if fr else 1
        if fr and not (fr[0] <= frame <= (fr[1] if len(fr) > 1 else fr[0])):
            continue
        if "art" in item:
            g = copy.deepcopy(groups[item["art"]])
            g.attrib.pop("id", None)
            out.append(ET.tostring(g, encoding="unicode"))
            continue
        if item.get("visible") is False:
            continue
        val = {k: item.get(k) for k in ("x", "y", "scaleX", "scaleY", "rotation", "alpha")}
        if "scale" in item:
            val["scaleX"] = val["scaleY"] = item["scale"]
        for k in val:
            mv = motion_value(item, k, frame, lo)
            if mv is not None:
                val[k] = mv
        child = symbols.get(item["symbol"], {})
        cframe = ((frame - 1) % child.get("frames", 1)) + 1 if child.get("play") else 1
        tr = "translate(%g,%g) rotate(%g) scale(%g,%g)" % (
            val["x"] or 0, val["y"] or 0, val["rotation"] or 0,
            1 if val["scaleX"] is None else val["scaleX"], 1 if val["scaleY"] is None else val["scaleY"])
        alpha = 1 if val["alpha"] is None else val["alpha"]
        out.append('<g transform="%s" opacity="%g">%s</g>' % (
            tr, alpha, render(item["symbol"], cframe, symbols, groups, depth + 1)))
    return "".join(out)


def main(argv):
    name, frame, out = argv[0], int(argv[1]), argv[2]
    screen = "--screen" in argv
    w, h = (640, 960)
    if "--size" in argv:
        i = argv.index("--size")
        w, h = int(argv[i + 1]), int(argv[i + 2])
    scale = float(argv[argv.index("--scale") + 1]) if "--scale" in argv else 1
    symbols, groups, defs = load()
    ox, oy = (320, 480) if screen else (w / 2, h / 2)
    body = render(name, frame, symbols, groups)
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           '<defs>%s</defs><rect width="100%%" height="100%%" fill="#e8e8e8"/>'
           '<g transform="translate(%g,%g) scale(%g)">%s</g></svg>') % (
        w * scale if not screen else w, h * scale if not screen else h, w, h,
        "".join(ET.tostring(d, encoding="unicode") for d in defs), ox, oy, 1, body)
    tmp = out + ".svg"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-o", out, tmp], check=True)
    os.remove(tmp)


if __name__ == "__main__":
    main(sys.argv[1:])
