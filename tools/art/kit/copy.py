"""Copies drawing groups out of the doll's layer sheets, for the item menus' thumbnails, the
face editor's strips and the heroine on the title and home screens.

A copied group carries the definitions it uses (gradients, clip paths) and every id in it
gets a prefix, so that one sheet can hold many copies of the same drawing. Sheets that copy
art are built after the sheets they copy from."""
import copy
import json
import os
import re
import xml.etree.ElementTree as ET

NS = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
ET.register_namespace("", NS)
ET.register_namespace("xlink", XLINK)
HREFS = ("href", "{%s}href" % XLINK)
URL = re.compile(r"url\(#([^)]+)\)")
SHAPES = {"path", "circle", "ellipse", "rect", "polygon", "polyline", "line"}


def tag(name):
    return "{%s}%s" % (NS, name)


def sub(parent, name, **attrs):
    """A new child element; attribute names take "_" for "-" (stroke_width)."""
    return ET.SubElement(parent, tag(name), {k.replace("_", "-"): str(v) for k, v in attrs.items()})


def local(el):
    return el.tag.rsplit("}", 1)[-1]


class Sheet:
    """One doll layer sheet: its SVG tree and the frame label -> group id map of its layout."""

    def __init__(self, art_dir, name):
        self.root = ET.parse(os.path.join(art_dir, name + ".svg")).getroot()
        self.ids = {el.get("id"): el for el in self.root.iter() if el.get("id")}
        layout = json.load(open(os.path.join(art_dir, name + ".json"), encoding="utf-8"))
        self.art = {}  # item code -> group id
        for sym in layout["symbols"].values():
            frame_label = {n: lab for lab, n in sym.get("labels", {}).items()}
            for item in sym.get("items", []):
                frames = item.get("frames")
                if "art" in item and frames and frames[0] in frame_label:
                    self.art[frame_label[frames[0]]] = item["art"]
                elif "art" in item and not frames:
                    self.art[item["art"]] = item["art"]

    def group(self, code):
        """The drawing group of an item code (or a group id of an unanimated symbol)."""
        return self.ids[self.art[code]]


def _refs(el):
    out = []
    for key, val in el.attrib.items():
        if key in HREFS and val.startswith("#"):
            out.append(val[1:])
        else:
            out += URL.findall(val)
    return out


def copy_group(sheet, code, prefix, change=None):
    """Returns (defs, body): a copy of the item's group, first passed through `change` if
    given, and the outside definitions it uses, all ids prefixed with `prefix`."""
    body = copy.deepcopy(sheet.group(code))
    if change:
        change(body)
    inside = {el.get("id") for el in body.iter() if el.get("id")}
    defs, seen, todo = [], set(), [r for el in body.iter() for r in _refs(el)]
    while todo:
        ref = todo.pop()
        if ref in inside or ref in seen or ref not in sheet.ids:
            continue
        seen.add(ref)
        d = copy.deepcopy(sheet.ids[ref])
        defs.append(d)
        todo += [r for el in d.iter() for r in _refs(el)]
    renamed = inside | seen | {el.get("id") for d in defs for el in d.iter() if el.get("id")}
    for root in defs + [body]:
        _rename(root, renamed, prefix)
    return defs, body


def _rename(root, ids, prefix):
    for el in root.iter():
        for key, val in list(el.attrib.items()):
            if key == "id" and val in ids:
                el.set(key, prefix + val)
            elif key in HREFS and val[1:] in ids:
                el.set(key, "#" + prefix + val[1:])
            elif "url(#" in val:
                el.set(key, URL.sub(lambda m: "url(#%s)" % (prefix + m.group(1))
                                    if m.group(1) in ids else m.group(0), val))


def flatten(el, fill):
    """Turns a drawing into a flat one-colour silhouette (in place). Only its outlined shapes
    stay (the doll draws each body part as an outlined underlay with the inner shading on
    top), so shading, lines and clipped highlights go."""
    for child in list(el):
        name = local(child)
        if name in SHAPES and child.get("fill", "none") != "none" and child.get("stroke"):
            for key in ("fill-opacity", "stroke-opacity", "opacity"):
                child.attrib.pop(key, None)
            child.set("fill", fill)
            child.set("stroke", fill)
        elif name == "g":
            flatten(child, fill)
            if not len(child):
                el.remove(child)
        elif name != "defs":
            el.remove(child)
    return el


class FaceSheet:
    """DollFace and, per face layer symbol, its item code -> drawing group ids: the face
    editor's strips show each face item as plain art of their own (an instance of the doll's
    face layers there would be a face layer of the look, recording its item into it)."""

    def __init__(self, name="DollFace"):
        from kit import paths
        self.sheet = Sheet(paths.ART, name)
        layout = json.load(open(os.path.join(paths.ART, name + ".json"), encoding="utf-8"))
        self.art = {}
        for symbol, sym in layout["symbols"].items():
            label_at = {n: label for label, n in sym.get("labels", {}).items()}
            codes = {}
            for item in sym.get("items", []):
                frames = item.get("frames")
                if "art" in item and frames and frames[0] in label_at:
                    codes.setdefault(label_at[frames[0]], []).append(item["art"])
            self.art[symbol] = codes

    def copy(self, symbol, code, prefix):
        """(defs, body) of the item's drawings as SVG text, ids prefixed; ("", "") for none."""
        defs, bodies = [], []
        for gid in self.art[symbol].get(code, []):
            self.sheet.art.setdefault(gid, gid)
            d, b = copy_group(self.sheet, gid, prefix)
            b.attrib.pop("id", None)
            defs += d
            bodies.append(b)
        text = lambda els: "".join(ET.tostring(e, encoding="unicode").replace(' xmlns="%s"' % NS, "")
                                   for e in els)
        return text(defs), text(bodies)
