#!/usr/bin/env python3
"""Contact sheets of the doll's hair, face parts and wallpapers, with the hair
colour transforms applied, drawn over the body sheet when it exists.

    python3 tools/art/doll_b/preview.py hair|face|effects|walls|doll OUT.png

Writes a PNG (for looking at, never for committing)."""
import os
import subprocess
import sys
sys.dont_write_bytecode = True
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
SVG_NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG_NS)

# multiplier / offset per channel, as the colour editor applies them
HAIR = {
    "yellow": (None, None),
    "black": (((0, 40), (0, 40), (0, 40)), ((0, 0), (0, 0), (0, 0))),
    "white": (((0.7, 240), (0.7, 248), (0.7, 145)), ((0.5, 245), (0.5, 230), (0.5, 160))),
}
SKIN = {
    "yellow": None,
    "black": ((0.6, 60), (0.6, 30), (0.6, 30)),
    "white": ((1, 50), (1, 5), (1, 25)),
}

_sheets = {}


def sheet(name):
    if name not in _sheets:
        file = os.path.join(ART, name + ".svg")
        _sheets[name] = ET.parse(file).getroot() if os.path.exists(file) else None
    return _sheets[name]


def art(name, gid):
    root = sheet(name)
    if root is None:
        return None
    # sheet-level defs (clip paths, gradients) that the group may refer to
    shared = "".join(ET.tostring(el, encoding="unicode") for el in root if el.tag.endswith("defs"))
    for el in root.iter():
        if el.get("id") == gid:
            return shared + ET.tostring(el, encoding="unicode")
    raise SystemExit(f"{name}.svg has no group {gid}")


def body_art():
    """The body layer of the other sheet, or a stand-in head and shoulders."""
    root = sheet("DollBody")
    if root is not None:
        for gid in ("Body", "body", "body_skin", "Body_1"):
            for el in root.iter():
                if el.get("id") == gid:
                    return ET.tostring(el, encoding="unicode")
        first = next((el for el in root if el.tag.endswith("g")), None)
        if first is not None:
            return ET.tostring(first, encoding="unicode")
    skin, line = "#FFE4D2", "#E7A98C"
    return (f'<g><path d="M174,225 L196,225 L198,262 L172,262 Z" fill="{skin}" stroke="{line}" stroke-width="2.5"/>'
            f'<path d="M128,300 Q130,258 172,256 L198,256 Q240,258 242,300 L236,470 L134,470 Z" fill="{skin}" stroke="{line}" stroke-width="2.5"/>'
            f'<ellipse cx="107" cy="156" rx="9" ry="14" fill="{skin}" stroke="{line}" stroke-width="2.5"/>'
            f'<ellipse cx="263" cy="156" rx="9" ry="14" fill="{skin}" stroke="{line}" stroke-width="2.5"/>'
            f'<path d="M108,140 C108,92 140,70 185,70 C230,70 262,92 262,140 C262,196 228,232 185,232 C142,232 108,196 108,140 Z" fill="{skin}" stroke="{line}" stroke-width="2.5"/></g>')


def matrix_filter(fid, rows):
    if rows is None:
        return ""
    vals = []
    for i, (m, o) in enumerate(rows):
        row = ["0"] * 5
        row[i] = str(m)
        row[4] = f"{o / 255:.4f}"
        vals.extend(row)
    vals.extend(["0", "0", "0", "1", "0"])
    return (f'<filter id="{fid}" filterUnits="userSpaceOnUse" x="-100" y="-100" width="840" height="1160" '
            f'color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="{" ".join(vals)}"/></filter>')


def with_filter(svg, fid):
    if not svg:
        return ""
    return f'<g filter="url(#{fid})">{svg}</g>' if fid else svg


def doll_cell(front, back, colour="yellow", face=(), skin="yellow", band=False, body=True):
    """One doll picture in stage coordinates: back hair, body, face parts,
    front hair, hair band; front/back are hair codes or None."""
    ff, fb = HAIR[colour]
    tag = f"{colour}{skin}"
    defs = matrix_filter(f"hf{tag}", ff) + matrix_filter(f"hb{tag}", fb)
    defs += matrix_filter(f"sk{tag}", SKIN[skin])
    parts = []
    if back:
        parts.append(with_filter(art("DollHair", f"hairB_{back}"), f"hb{tag}" if fb else None))
    if body:
        parts.append(with_filter(body_art(), f"sk{tag}" if SKIN[skin] else None))
    for gid in face:
        if gid:
            parts.append(art("DollFace", gid))
    if front:
        parts.append(with_filter(art("DollHair", f"hairF_{front}"), f"hf{tag}" if ff else None))
    if band and colour != "yellow" and front == "h01f":
        parts.append(art("DollHair", "hairBand"))
    return defs, "".join(parts)


def contact(cells, crop, cols, out, scale=1.0, bg="#F4EEF8", labels=None):
    """cells: list of (defs, body) in stage coordinates; crop (x, y, w, h)."""
    x, y, w, h = crop
    rows = (len(cells) + cols - 1) // cols
    lab = 18
    total_w, total_h = cols * w, rows * (h + lab)
    parts, defs = [], []
    for i, (d, body) in enumerate(cells):
        cx, cy = (i % cols) * w, (i // cols) * (h + lab)
        defs.append(d)
        clip = f"clip{i}"
        defs.append(f'<clipPath id="{clip}"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath>')
        parts.append(f'<g transform="translate({cx - x},{cy - y + lab})"><g clip-path="url(#{clip})">'
                     f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{bg}"/>{body}</g></g>')
        if labels:
            parts.append(f'<text x="{cx + 4}" y="{cy + 14}" font-size="14" font-family="sans-serif">{labels[i]}</text>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{total_w * scale:.0f}" height="{total_h * scale:.0f}" '
           f'viewBox="0 0 {total_w} {total_h}"><rect width="100%" height="100%" fill="white"/>'
           f'<defs>{"".join(defs)}</defs>{"".join(parts)}</svg>')
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as tmp:
        tmp.write(svg)
    subprocess.run(["rsvg-convert", "-o", out, tmp.name], check=True)
    os.unlink(tmp.name)


PAIRS = [(f"h{i:02d}f", f"h{i:02d}b") for i in range(9)] + [("h09f", "h00b")]
DEFAULT_FACE = ("eyebrrows_eb01", "eyes_es01", "mouth_mth01")


def face_ids():
    root = sheet("DollFace")
    return set(el.get("id") for el in root if el.get("id")) if root is not None else set()


def main():
    what, out = sys.argv[1], sys.argv[2]
    have = face_ids()
    face = tuple(g for g in DEFAULT_FACE if g in have)
    if what == "hair":
        cells, labels = [], []
        for f, b in PAIRS:
            for colour in ("yellow", "black", "white"):
                cells.append(doll_cell(f, b, colour, face, band=True))
                labels.append(f"{f}+{b} {colour}")
        contact(cells, (30, 20, 310, 460), 6, out, 0.7, labels=labels)
    elif what == "hairsolo":
        f, b = sys.argv[3], sys.argv[4]
        cells = [doll_cell(f, b, c, face, band=True) for c in ("yellow", "black", "white")]
        contact(cells, (20, 10, 330, 520), 3, out, 1.0, labels=[f"{f}+{b} {c}" for c in ("yellow", "black", "white")])
    elif what == "face":
        prefix = sys.argv[3]  # e.g. eyes, eyesB, eyebrrows, mouth, effect1, effect2
        gids = sorted(g for g in have if g.startswith(prefix + "_"))
        cells, labels = [], []
        for gid in gids:
            layer = list(face)
            kind = prefix.rstrip("BW")
            layer = [g for g in layer if not g.startswith(kind + "_")]
            cells.append(doll_cell(sys.argv[4] if len(sys.argv) > 4 else "h01f",
                                   sys.argv[5] if len(sys.argv) > 5 else "h01b",
                                   "yellow", tuple(layer) + (gid,)))
            labels.append(gid)
        crop = (75, 35, 220, 220)
        if len(sys.argv) > 6:
            crop = tuple(int(v) for v in sys.argv[6].split(","))
        contact(cells, crop, 4 if crop[2] > 150 else 4, out, float(sys.argv[7]) if len(sys.argv) > 7 else 1.0,
                labels=labels)
    elif what == "walls":
        root = sheet("WallPaper")
        gids = [el.get("id") for el in root if el.get("id")]
        cells = [("", art("WallPaper", g) + doll_cell("h01f", "h01b", "yellow", face)[1]) for g in gids]
        contact(cells, (0, 0, 640, 960), 5, out, 0.3, labels=gids)
    elif what == "doll":
        cells, labels = [], []
        for look in LOOKS:
            cells.append(dressed(look))
            labels.append(" ".join(look[k] for k in ("hair", "colour", "skin", "wall")))
        contact(cells, (0, 0, 640, 960), 4, out, 0.45, labels=labels)
    else:
        raise SystemExit(__doc__)


# whole looks: wallpaper, back hair, body, garments, face, front hair, band
LOOKS = [
    dict(hair="01", colour="yellow", skin="yellow", wall="w00", wear=("socks_so01", "shoes_sh01", "bottoms_b01", "tops_t01"),
         face=("eyebrrows_eb01", "eyes_es01", "mouth_mth01")),
    dict(hair="05", colour="black", skin="white", wall="w07", wear=("onepeace_on02",),
         face=("eyebrrows_eb02", "eyesB_es06", "mouth_mth09", "effect1_efA01")),
    dict(hair="02", colour="white", skin="yellow", wall="w03", wear=("tops_t03", "bottoms_b02", "outer_ot02"),
         face=("eyebrrows_eb00", "eyesW_es07", "mouth_mth08", "effect2_efB03")),
    dict(hair="06", colour="yellow", skin="black", wall="w06", wear=("tops_t05", "bottoms_b04", "shoes_sh03"),
         face=("eyebrrows_eb03", "eyes_es09", "mouth_mth02", "effect2_efB05")),
]


def dressed(look):
    sheets = {"socks": "DollSocks", "shoes": "DollShoes", "bottoms": "DollBottoms", "tops": "DollTops",
              "onepeace": "DollOnepeace", "outer": "DollOuter"}
    code = look["hair"]
    front, back = f"h{code}f", ("h00b" if code == "09" else f"h{code}b")
    defs = doll_cell(front, back, look["colour"], (), look["skin"], band=True)[0]
    wear = "".join(art(sheets[g.split("_")[0]], g) or "" for g in look["wear"])
    face = "".join(art("DollFace", g) for g in look["face"])
    # split the doll cell around the body: back hair + body first, then garments and face
    parts = doll_cell(None, back, look["colour"], (), look["skin"], band=False)[1]
    top = doll_cell(front, None, look["colour"], (), look["skin"], band=True, body=False)[1]
    return defs, art("WallPaper", "wall_" + look["wall"]) + parts + wear + face + top


if __name__ == "__main__":
    main()
