"""The name of the colour a garment shows in each of its five variants, as the player sees it:
every pixel of the garment, through the variant's transform, takes the nearest name of the
table below by colour difference (CIE76, in Lab); the name covering the most pixels is the
variant's. Two variants of one garment never share a name: the later one takes its next
best. The Japanese names are written into the game's source (src/look/VariantNames.cpp) by a
regeneration, the English are the catalogue's (po/en.po); look at the contact sheets when the
names change."""
import os

# (Japanese, English, sRGB): a small table of colour names a player would use. The English
# stands here for choosing by eye; the game's English is po/en.po's.
NAMES = [
    ("しろ", "white", (246, 246, 246)),
    ("クリーム", "cream", (250, 238, 196)),
    ("ベージュ", "beige", (222, 196, 160)),
    ("はいいろ", "grey", (150, 150, 156)),
    ("すみいろ", "charcoal", (70, 70, 78)),
    ("くろ", "black", (25, 25, 30)),
    ("きいろ", "yellow", (246, 214, 60)),
    ("からしいろ", "mustard", (196, 160, 40)),
    ("オレンジ", "orange", (240, 140, 40)),
    ("コーラル", "coral", (246, 128, 112)),
    ("あか", "red", (206, 40, 50)),
    ("ワインレッド", "wine", (120, 28, 52)),
    ("ちゃいろ", "brown", (128, 78, 44)),
    ("ピンク", "pink", (240, 130, 176)),
    ("うすピンク", "pale pink", (250, 204, 218)),
    ("ラベンダー", "lavender", (192, 170, 228)),
    ("むらさき", "purple", (124, 60, 164)),
    ("こん", "navy", (32, 42, 104)),
    ("あお", "blue", (52, 102, 204)),
    ("みずいろ", "sky blue", (140, 200, 236)),
    ("ティール", "teal", (20, 128, 128)),
    ("ミント", "mint", (160, 226, 200)),
    ("みどり", "green", (60, 150, 70)),
    ("きみどり", "lime", (164, 210, 72)),
    ("オリーブ", "olive", (120, 120, 40)),
]

_found = {}  # item code -> {variant code: (ja, en)}


def _lab(rgb):
    from kit.variants import lab
    return lab(rgb)


def _ranked(colours, transform):
    """The names by the weight of the garment's pixels nearest to them, under `transform`."""
    from kit.tables import apply
    names = [_lab(rgb) for _, _, rgb in NAMES]
    votes = [0.0] * len(NAMES)
    for rgb, weight in colours.items():
        seen = _lab(apply(transform, "#%02X%02X%02X" % rgb))
        near = min(range(len(NAMES)), key=lambda i: sum((p - q) ** 2 for p, q in zip(seen, names[i])))
        votes[near] += weight
    return sorted(range(len(NAMES)), key=lambda i: -votes[i])


def name_variants(colours, table):
    """{variant code: (ja, en)} of a drawing's colours {rgb: weight} under the five transforms
    of `table`, "cc1" first; no two variants take the same name."""
    taken, out = set(), {}
    for code in sorted(table):
        pick = next(i for i in _ranked(colours, table[code]) if i not in taken)
        taken.add(pick)
        out[code] = NAMES[pick][:2]
    return out


def record(item, colours, table):
    _found[item] = name_variants(colours, table)


def found():
    return _found


def write(src_folder):
    """Writes the game's table of the garments' colour names from what this regeneration
    measured; a regeneration into another folder (KAVELA_ART_OUT, the art check) only
    compares. Returns False where the committed table is not what the art gives."""
    if not _found:
        return True
    lines = []
    for item in sorted(_found):
        for code, (ja, en) in sorted(_found[item].items()):
            lines.append(f'      {{"{item}/{code}", N_("{ja}")}},  // {en}')
    text = ("// Written by tools/art/build.py (the garments' colour names, kit/colour_names.py): do not edit.\n"
            "#include <map>\n#include <string>\n\n#include \"platform/text/ArtWords.h\"\n\nnamespace kavela {\n\n"
            "// The colour each garment shows in each variant: the nearest name to most of its pixels.\n"
            "const std::map<std::string, const char*>& variantNameTable() {\n"
            "  static const std::map<std::string, const char*> names{\n" + "\n".join(lines) + "\n  };\n  return names;\n}\n\n"
            "}  // namespace kavela\n")
    path = os.path.join(src_folder, "look", "VariantNames.cpp")
    if os.environ.get("KAVELA_ART_OUT"):
        with open(path, encoding="utf-8") as f:
            return f.read() == text
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return True
