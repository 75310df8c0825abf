"""The heroine's hair sheet DollHair: ten front styles, nine back styles and the hair band,
mapped onto her figure."""
from hair import styles
from kit.curves import Sheet, labelled_symbol
from kit import framing
from kit.figure import warp_svg


def build():
    sheet = Sheet(shape=lambda body, defs: (warp_svg(body, hair=True), warp_svg(defs, hair=True)))
    fronts, backs = [], []
    for i, make in enumerate(styles.FRONTS):
        code = f"h{i:02d}f"
        body, defs = make().render()
        fronts.append((code, sheet.add(f"hairF_{code}", body, defs)))
        framing.check_head(code, *sheet.shape(body, defs))
    for i, make in enumerate(styles.BACKS):
        code = f"h{i:02d}b"
        body, defs = make().render()
        backs.append((code, sheet.add(f"hairB_{code}", body, defs)))
        framing.check_head(code, *sheet.shape(body, defs))
    body, defs = styles.band_art("band")
    sheet.add("hairBand", body, defs)
    framing.check_head("hair band", *sheet.shape(body, defs))
    sheet.symbols["HairF"] = labelled_symbol(len(fronts), fronts)
    sheet.symbols["HairB"] = labelled_symbol(len(backs), backs)
    sheet.symbols["HairBand"] = {"items": [{"art": "hairBand"}]}
    sheet.write("DollHair")
