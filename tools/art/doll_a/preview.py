#!/usr/bin/env python3
"""Contact sheets of the heroine's body and wardrobe, with the colour variants
applied as the dress-up screen applies them (c * m + o, clamped).

    python3 tools/art/doll_a/preview.py body OUT.png          body in the three skins
    python3 tools/art/doll_a/preview.py CATEGORY OUT.png      every item x five variants
        CATEGORY: ot on t b so sh
    python3 tools/art/doll_a/preview.py outfits OUT.png       full outfits
    python3 tools/art/doll_a/preview.py look OUT.png ot=1,t=2,... [variant]

PNGs are for looking at only; never commit them."""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
ET.register_namespace("", "http://www.w3.org/2000/svg")

GARMENT = {1: None, 2: ((0.9, -10), (1, -30), (0.4, 80)), 3: ((0.8, 0), (0.4, 110), (1, 0)),
           4: ((1, 90), (1, 0), (0.8, 0)), 5: ((-0.7, 240), (-0.7, 240), (-0.7, 230))}
SHOE = {1: None, 2: ((1.3, 0), (1, 0), (1, 0)), 3: ((1, 0), (1.5, -50), (1, 0)),
        4: ((1, 0), (1, 0), (1.5, -50)), 5: ((-0.5, 240), (-0.5, 240), (-0.5, 230))}
SKIN = {"yellow": None, "black": ((0.6, 60), (0.6, 30), (0.6, 30)), "white": ((1, 50), (1, 5), (1, 25))}
# category: sheet, group prefix, item count
CATS = {"ot": ("DollOuter", "outer_ot", 10), "on": ("DollOnepeace", "onepeace_on", 9),
        "t": ("DollTops", "tops_t", 11), "b": ("DollBottoms", "bottoms_b", 10),
        "so": ("DollSocks", "socks_so", 10), "sh": ("DollShoes", "shoes_sh", 11)}
ORDER = ["so", "sh", "b", "on", "t", "ot"]

_sheets = {}


def group(sheet, gid):
    if sheet not in _sheets:
        path = os.path.join(ART, sheet + ".svg")
        _sheets[sheet] = ET.parse(path).getroot() if os.path.exists(path) else None
    root = _sheets[sheet]
    if root is None:
        return ""
    for el in root.iter():
        if el.get("id") == gid:
            return ET.tostring(el, encoding="unicode")
    return ""


def all_defs():
    out = []
    for name in ["DollBody"] + [c[0] for c in CATS.values()] + ["DollHair", "DollFace"]:
        group(name, "-")
        root = _sheets.get(name)
        if root is not None:
            for el in root:
                if el.tag.endswith("defs"):
                    out.append("".join(ET.tostring(c, encoding="unicode") for c in el))
    return "".join(out)


def matrix(fid, rows):
    vals = []
    for i, (m, o) in enumerate(rows):
        row = ["0"] * 5
        row[i], row[4] = str(m), f"{o / 255:.4f}"
        vals += row
    vals += ["0", "0", "0", "1", "0"]
    return (f'<filter id="{fid}" filterUnits="userSpaceOnUse" x="0" y="0" width="640" height="960" '
            f'color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="{" ".join(vals)}"/></filter>')


def filters():
    out = [matrix(f"g{k}", v) for k, v in GARMENT.items() if v]
    out += [matrix(f"s{k}", v) for k, v in SHOE.items() if v]
    out += [matrix(f"k{k}", v) for k, v in SKIN.items() if v]
    return "".join(out)


def wrap(svg, fid):
    return f'<g filter="url(#{fid})">{svg}</g>' if fid and svg else svg


def doll(look, variant=None, skin="yellow", hair=True):
    """look: {cat: item number}; variant: {cat: 1..5} or one number for all."""
    var = variant if isinstance(variant, dict) else {c: (variant or 1) for c in CATS}
    t, on = look.get("t", 0), look.get("on", 0)
    parts = []
    if hair:
        parts.append(group("DollHair", "hairB_h01b"))
    parts.append(wrap(group("DollBody", "body_skin"), f"k{skin}" if SKIN[skin] else None))
    if on != 8:
        parts.append(group("DollBody", "body_panty"))
    if t == 0 and on in (0, 4, 5):
        parts.append(group("DollBody", "body_underwear"))
    for c in ORDER:
        n = look.get(c, 0)
        if n:
            sheet, prefix, _ = CATS[c]
            v = var.get(c, 1)
            fid = (f"s{v}" if c == "sh" else f"g{v}") if v != 1 else None
            parts.append(wrap(group(sheet, f"{prefix}{n:02d}"), fid))
    if hair:
        for gid in ("eyebrrows_eb01", "eyes_es01", "mouth_mth01"):
            parts.append(group("DollFace", gid))
        parts.append(group("DollHair", "hairF_h01f"))
    return "".join(parts)


def contact(cells, out, cols, crop=(25, 30, 320, 900), scale=0.5, labels=None):
    x, y, w, h = crop
    lab = 22
    rows = (len(cells) + cols - 1) // cols
    tw, th = cols * w, rows * (h + lab)
    body = []
    for i, cell in enumerate(cells):
        cx, cy = (i % cols) * w, (i // cols) * (h + lab)
        body.append(f'<svg x="{cx}" y="{cy + lab}" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">'
                    f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#F3EEF6"/>{cell}</svg>')
        if labels:
            body.append(f'<text x="{cx + 6}" y="{cy + 17}" font-size="17" font-family="sans-serif">{labels[i]}</text>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{tw * scale:.0f}" height="{th * scale:.0f}" '
           f'viewBox="0 0 {tw} {th}"><rect width="100%" height="100%" fill="white"/>'
           f'<defs>{all_defs()}{filters()}</defs>{"".join(body)}</svg>')
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-o", out, f.name], check=True)
    os.unlink(f.name)


BASE = {"t": 0, "b": 0}
OUTFITS = [
    {"t": 1, "b": 1, "so": 1, "sh": 1},
    {"t": 2, "b": 2, "so": 2, "sh": 2, "ot": 1},
    {"on": 1, "so": 3, "sh": 3},
    {"t": 3, "b": 3, "so": 4, "sh": 4, "ot": 2},
    {"on": 4, "so": 5, "sh": 5},
    {"t": 5, "b": 5, "so": 6, "sh": 6, "ot": 3},
    {"on": 8, "sh": 7},
    {"t": 6, "b": 6, "so": 7, "sh": 8, "ot": 4},
    {"on": 6, "t": 9, "so": 8, "sh": 9},
    {"t": 7, "b": 7, "so": 9, "sh": 10, "ot": 5},
    {"t": 8, "b": 8, "ot": 6, "so": 2, "sh": 2},
    {"t": 10, "b": 9, "ot": 7, "so": 1, "sh": 4},
    {"on": 2, "ot": 8, "so": 3, "sh": 5},
    {"on": 3, "ot": 9, "so": 6, "sh": 7},
    {"on": 5, "t": 4, "so": 4, "sh": 3},
    {"on": 7, "so": 5, "sh": 6},
]


def parse_look(text):
    look = {}
    for kv in text.split(","):
        if kv:
            k, v = kv.split("=")
            look[k] = int(v)
    return look


def main():
    what, out = sys.argv[1], sys.argv[2]
    if what == "body":
        cells = [doll({}, skin=s, hair=False) for s in SKIN] + [doll({}, skin=s) for s in SKIN]
        contact(cells, out, 6, labels=[f"{s}" for s in SKIN] * 2)
    elif what in CATS:
        n = CATS[what][2]
        only = [int(a) for a in sys.argv[3:]] or list(range(1, n))
        cells, labels = [], []
        for i in only:
            for v in range(1, 6):
                look = {what: i}
                if what in ("so", "sh"):
                    look.update({"t": 1, "b": 3})
                cells.append(doll(look, v, hair=False))
                labels.append(f"{what}{i:02d} cc{v}")
        contact(cells, out, 5, labels=labels, scale=0.45)
    elif what == "zoom":
        cat, crop = sys.argv[3], tuple(int(v) for v in sys.argv[4].split(","))
        items = [int(a) for a in sys.argv[5:]]
        cells = [doll({cat: i, **({"t": 1, "b": 3} if cat in ("so", "sh") else {})}, hair=False) for i in items]
        contact(cells, out, min(4, len(cells)), crop=crop, scale=1.0, labels=[f"{cat}{i:02d}" for i in items])
    elif what == "outfits":
        contact([doll(o) for o in OUTFITS], out, 8, labels=[str(i) for i in range(len(OUTFITS))], scale=0.45)
    elif what == "look":
        look = parse_look(sys.argv[3])
        v = int(sys.argv[4]) if len(sys.argv) > 4 else 1
        contact([doll(look, v)], out, 1, crop=(20, 20, 330, 900), scale=1.0)
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
