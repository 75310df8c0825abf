"""What each item menu's thumbnails show: the layer sheet, the crop box on the doll, the card
colours and the items framed otherwise (a long gown, tights, boots, ankle socks).

Boxes are stage coordinates (x0, y0, x1, y1) from the doll's landmarks; a box is scaled to
fit the card's window and centred in it."""
from kit.tables import categories


PALETTES = {
    "hair":     {"face": "#FFE4EE", "edge": "#E895B4", "ink": "#C9668C", "sil": "#F6D3DF"},
    "outer":    {"face": "#DDF5E8", "edge": "#7FC4A0", "ink": "#4E9A74", "sil": "#C4E8D4"},
    "onepeace": {"face": "#EDE6FF", "edge": "#A994E0", "ink": "#7D67BD", "sil": "#DCD3F5"},
    "tops":     {"face": "#FFEBD9", "edge": "#EBA878", "ink": "#C67B47", "sil": "#F7DCC6"},
    "bottoms":  {"face": "#E0EEFF", "edge": "#88AEDF", "ink": "#5B83B8", "sil": "#CCDDF3"},
    "socks":    {"face": "#FFF6CF", "edge": "#DDBB55", "ink": "#AF8C2A", "sil": "#F3E5B5"},
    "shoes":    {"face": "#F7E3F8", "edge": "#CC8FCE", "ink": "#A05FA3", "sil": "#EBD0EC"},
}

# Each item menu's framing, by its category in the look's table: palette, default box, boxes of
# the items framed otherwise, body silhouette under the item, item 00 means nothing worn
FRAMING = {
    "Hair": dict(pal="hair",
                 box=(52, 18, 318, 372), boxes={}, silhouette=True, nothing=False),
    "Outer": dict(pal="outer",
                  box=(50, 236, 320, 560), boxes={n: (50, 236, 320, 700) for n in (4, 6, 9)},
                  silhouette=True, nothing=True),
    "Onepeace": dict(pal="onepeace",
                     box=(70, 240, 300, 690), boxes={7: (70, 240, 300, 870)}, silhouette=True, nothing=True),
    "Tops": dict(pal="tops",
                 box=(56, 240, 314, 545), boxes={}, silhouette=False, nothing=True),
    "Bottoms": dict(pal="bottoms",
                    box=(84, 396, 286, 660), boxes={n: (84, 396, 286, 880) for n in (2, 5, 6, 8, 9)},
                    silhouette=False, nothing=True),
    "Socks": dict(pal="socks",
                  box=(112, 560, 258, 912),
                  boxes={6: (112, 400, 258, 912), **{n: (112, 770, 258, 912) for n in (1, 5, 9)}},
                  silhouette=True, nothing=True),
    "Shoes": dict(pal="shoes",
                  box=(116, 800, 254, 916), boxes={n: (116, 706, 254, 916) for n in (2, 7)},
                  silhouette=False, nothing=True),
}

# symbol, layer sheet, frame-label prefix, item count (from the table), then the framing
CATEGORIES = [dict(symbol="Thumb" + row["name"], sheet="Doll" + row["name"], prefix=row["layers"][0]["prefix"],
                   count=row["layers"][0]["count"], **FRAMING[row["name"]]) for row in categories("menu")]


def hair_layers(n):
    """Back and front hair codes of hair item n; style 09 wears the back hair of style 00."""
    return ("h%02db" % (0 if n == 9 else n), "h%02df" % n)
