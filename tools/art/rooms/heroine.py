"""The heroine in her first-run look, copied out of the doll's layer sheets into a room's
sheet as plain art (a drawing, not the doll's layer clips, which would act on the look).

The rooms are built after the doll's sheets."""
import xml.etree.ElementTree as ET

from kit import paths
from kit.copy import Sheet, copy_group

# The look of a first game, back to front as the dressing room stacks the layers: hair
# "h01", top "t01", bottoms "b01", socks "so01", shoes "sh01", eyebrows "eb01", eyes "es01"
# (yellow), mouth "mth01", no outerwear, one-piece or face effects; the top hides the
# underwear. The hair band only shows with black or white hair.
FIRST_LOOK = [("DollHair", "hairB_h01b"), ("DollBody", "body_skin"), ("DollBody", "body_panty"),
              ("DollSocks", "socks_so01"), ("DollShoes", "shoes_sh01"), ("DollBottoms", "bottoms_b01"),
              ("DollTops", "tops_t01"), ("DollFace", "eyebrrows_eb01"), ("DollFace", "eyes_es01"),
              ("DollFace", "mouth_mth01"), ("DollHair", "hairF_h01f")]

_sheets = {}


def _sheet(name):
    if name not in _sheets:
        _sheets[name] = Sheet(paths.ART, name)
    return _sheets[name]


def first_look(prefix, scale, feet):
    """The heroine scaled by `scale` about her feet, the feet (stage point (185, 900) of the
    doll's sheets) placed on the room point `feet`."""
    parts, defs_all = [], []
    for k, (name, gid) in enumerate(FIRST_LOOK):
        sheet = _sheet(name)
        sheet.art.setdefault(gid, gid)
        defs, body = copy_group(sheet, gid, f"{prefix}{k}_")
        body.attrib.pop("id", None)
        defs_all += [ET.tostring(d, encoding="unicode") for d in defs]
        parts.append(ET.tostring(body, encoding="unicode"))
    tx, ty = feet[0] - scale * 185, feet[1] - scale * 900
    inner = ("<defs>" + "".join(defs_all) + "</defs>" + "".join(parts)).replace(' xmlns="http://www.w3.org/2000/svg"', "")
    return f'<g transform="matrix({scale:g},0,0,{scale:g},{tx:g},{ty:g})">{inner}</g>'
