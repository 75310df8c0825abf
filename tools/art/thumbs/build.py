"""The item thumbnails of the seven item menus, Thumbs*.svg and .json, copied from the doll's
layer sheets (so they follow the doll: build them after it).

Symbol ThumbX has one frame per item of its menu, labelled with the item's code without
layer suffix ("t00".."t10", "h00".."h09"); each frame shows its item on a rounded card drawn
around the origin (-48..48)."""
import re
import xml.etree.ElementTree as ET

from kit import paths, sheet as writer
from kit.colour import scale
from kit.copy import NS, FaceSheet, Sheet, copy_group, flatten, sub, tag
from thumbs import card
from thumbs.categories import CATEGORIES, PALETTES, hair_layers

_sheets = {}


def sheet(name):
    if name not in _sheets:
        _sheets[name] = Sheet(paths.ART, name)
    return _sheets[name]


def fit(box):
    """Transform that scales a stage box into the card window, centred."""
    x0, y0, x1, y1 = box
    s = min(2 * card.INNER / (x1 - x0), 2 * card.INNER / (y1 - y0))
    return "matrix(%.5g,0,0,%.5g,%.5g,%.5g)" % (s, s, -s * (x0 + x1) / 2, -s * (y0 + y1) / 2)


def put(parent, sheet_name, code, prefix, change=None, tint=None):
    """A copy of an item's drawing; `tint` recolours every colour of it (its gradients too)."""
    defs, body = copy_group(sheet(sheet_name), code, prefix, change)
    body.attrib.pop("id", None)
    if tint:
        for el in [e for d in defs for e in d.iter()] + list(body.iter()):
            for key in ("fill", "stroke", "stop-color"):
                if re.fullmatch(r"#[0-9A-Fa-f]{6}", el.get(key, "")):
                    el.set(key, tint(el.get(key)))
    if defs:
        d = sub(parent, "defs")
        d.extend(defs)
    parent.append(body)
    return body


# A hair card: the hairdo a shade darker than the doll's honey blonde, so that its outline
# reads against the pale card, over a plain face with the first game's brows, eyes and mouth.
HAIR_TINT = lambda c: scale(c, 0.78)
CARD_FACE = [("Eyebrrows", "eb01"), ("Eyes", "es01"), ("Mouth", "mth01")]
CARD_SKIN = "#FBE3D4"
_faces = []


def face_sheet():
    if not _faces:
        _faces.append(FaceSheet())
    return _faces[0]


def plain_face(parent, prefix):
    """The doll's head and shoulders in one soft skin tone, with a plain face on it."""
    put(parent, "DollBody", "body_skin", prefix + "k_", lambda g: flatten(g, CARD_SKIN))
    for k, (symbol, code) in enumerate(CARD_FACE):
        defs, body = face_sheet().copy(symbol, code, "%s%d_" % (prefix, k))
        parent.append(ET.fromstring('<g xmlns="%s">%s%s</g>' % (NS, defs and "<defs>%s</defs>" % defs, body)))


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
        put(view, cat["sheet"], back, gid + "b_", tint=HAIR_TINT)
        plain_face(view, gid + "s_")
        put(view, cat["sheet"], front, gid + "f_", tint=HAIR_TINT)
        return
    if cat["silhouette"]:
        silhouette(view, pal, gid + "s_")
    put(view, cat["sheet"], "%s%02d" % (cat["prefix"], n), gid + "_")


def build_menu(cat):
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
    text = lambda el: ET.tostring(el, encoding="unicode").replace(' xmlns="%s"' % NS, "")
    defs = "".join(text(d) for el in svg if el.tag == tag("defs") for d in el)
    groups = [(el.get("id"), "".join(text(c) for c in el)) for el in svg if el.tag == tag("g")]
    writer.write("Thumbs" + sym[len("Thumb"):], (-48, -48, 96, 96), groups,
                 {sym: {"frames": cat["count"], "labels": labels, "items": items}}, defs)


def build():
    _sheets.clear()  # the doll's sheets as they are now
    _faces.clear()
    for cat in CATEGORIES:
        build_menu(cat)
