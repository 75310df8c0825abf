"""The heroine's body and wardrobe sheets: DollBody (skin, panty, underwear) and the six
garment layers DollTops .. DollShoes."""
from doll import body, bottoms, onepiece, outer, shoes, socks, tops
from doll.draw import Sheet
from kit import framing
from kit.figure import warp_svg


def build():
    s = Sheet("DollBody")
    s.add("body_skin", body.body_skin(s))
    framing.check_head("skin", warp_svg(s.groups[-1][1]), warp_svg("".join(s.defs)))
    s.add("body_panty", body.panty(s))
    s.add("body_underwear", body.underwear(s))
    s.write({"Body": {"items": [{"art": "body_skin"}]},
             "Panty": {"items": [{"art": "body_panty"}]},
             "Underwear": {"items": [{"art": "body_underwear"}]}})
    for layer in (tops, bottoms, onepiece, outer, socks, shoes):
        layer.build()
