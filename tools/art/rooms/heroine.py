"""The heroine in the rooms' art: in her first-run look, copied out of the doll's layer sheets
into a sheet as plain art (the guide's pictures), and the place where the game draws her in the
saved look (the title and the home room).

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


def heroine(feet, scale):
    """The layout item of the heroine drawn by the game in a look (symbol HeroinePortrait, an
    empty frame the game fills): her feet on the point `feet`, scaled by `scale`."""
    return {"name": "heroine", "symbol": "HeroinePortrait", "x": feet[0], "y": feet[1], "scale": scale}


# Her outline on the doll's sheets: the top of the hair, the shoulders, the soles.
HAIR_TOP, SHOULDERS, SOLES = 38, 300, 901


def picture(prefix, cx, top, height, bust=False):
    """The heroine in her first-run look for a small picture: `height` tall from her hair's top
    at (cx, top) down to her soles, or with bust=True her head and shoulders alone."""
    bottom = SHOULDERS if bust else SOLES
    scale = height / (bottom - HAIR_TOP)
    art = first_look(prefix, scale, (cx, top + (900 - HAIR_TOP) * scale))
    if not bust:
        return art
    cut = f"{prefix}bust"
    return (f'<defs><clipPath id="{cut}"><rect x="{cx - height:g}" y="{top - 10:g}" width="{2 * height:g}" '
            f'height="{height + 10:g}"/></clipPath></defs><g clip-path="url(#{cut})">{art}</g>')
