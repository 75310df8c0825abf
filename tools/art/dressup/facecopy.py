"""Copies face items out of the doll's face sheet, for the face editor's strips.

The strips show each face item as plain art of their own: an instance of the doll's face layers
there would be a face layer of the look, recording its item into it. A copied group carries the
definitions it uses (gradients, clip paths), with every id prefixed so that one sheet can hold
many copies. Run the build again after the face sheet changes."""
import copy
import json
import os
import re
import xml.etree.ElementTree as ET

from svgkit import ART_DIR

NS = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
ET.register_namespace("", NS)
ET.register_namespace("xlink", XLINK)
HREFS = ("href", "{%s}href" % XLINK)
URL = re.compile(r"url\(#([^)]+)\)")


class FaceSheet:
    """DollFace.svg and, per face layer symbol, its item code -> drawing group id."""

    def __init__(self, name="DollFace"):
        self.root = ET.parse(os.path.join(ART_DIR, name + ".svg")).getroot()
        self.ids = {el.get("id"): el for el in self.root.iter() if el.get("id")}
        layout = json.load(open(os.path.join(ART_DIR, name + ".json"), encoding="utf-8"))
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
            d, b = self._copy_group(self.ids[gid], prefix)
            defs += d
            bodies.append(b)
        text = lambda els: "".join(ET.tostring(e, encoding="unicode").replace(' xmlns="%s"' % NS, "")
                                   for e in els)
        return text(defs), text(bodies)

    def _copy_group(self, group, prefix):
        body = copy.deepcopy(group)
        body.attrib.pop("id", None)
        inside = {el.get("id") for el in body.iter() if el.get("id")}
        defs, seen, todo = [], set(), [r for el in body.iter() for r in _refs(el)]
        while todo:
            ref = todo.pop()
            if ref in inside or ref in seen or ref not in self.ids:
                continue
            seen.add(ref)
            d = copy.deepcopy(self.ids[ref])
            defs.append(d)
            todo += [r for el in d.iter() for r in _refs(el)]
        renamed = inside | seen | {el.get("id") for d in defs for el in d.iter() if el.get("id")}
        for root in defs + [body]:
            _rename(root, renamed, prefix)
        return defs, body


def _refs(el):
    out = []
    for key, val in el.attrib.items():
        if key in HREFS and val.startswith("#"):
            out.append(val[1:])
        else:
            out += URL.findall(val)
    return out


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
