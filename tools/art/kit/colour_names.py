"""The name of the colour a garment shows in each of its five variants, as the player sees it:
every pixel of the garment, through the variant's transform, takes the nearest name of the
table below by colour difference (CIE76, in Lab), but for outlines and deep shades (much darker
than the garment's median); the name covering the most pixels is the variant's. Two variants of one garment never share a name: the later one takes its next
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
    ("モーブ", "mauve", (156, 104, 140)),
    ("ローズ", "rose", (192, 84, 112)),
    ("むらさき", "purple", (124, 60, 164)),
    ("あいいろ", "indigo", (44, 36, 120)),
    ("こん", "navy", (32, 42, 104)),
    ("あお", "blue", (52, 102, 204)),
    ("みずいろ", "sky blue", (140, 200, 236)),
    ("ティール", "teal", (20, 128, 128)),
    ("ミント", "mint", (160, 226, 200)),
    ("セージ", "sage", (146, 168, 128)),
    ("みどり", "green", (60, 150, 70)),
    ("きみどり", "lime", (164, 210, 72)),
    ("オリーブ", "olive", (120, 120, 40)),
    ("カーキ", "khaki", (168, 150, 96)),
]

OUTLINE_DARKER = 22  # Lab lightness under the garment's median that reads as outline or shade

_found = {}  # item code -> {variant code: (ja, en)}


def _lab(rgb):
    from kit.variants import lab
    return lab(rgb)


def _distance(a, b):
    return sum((p - q) ** 2 for p, q in zip(a, b)) ** 0.5


def _main_colour(colours, transform):
    """(name, Lab): the name most of the garment's pixels are nearest to under `transform`, and
    the mean colour of those pixels (the garment's main colour)."""
    from kit.tables import apply
    names = [_lab(rgb) for _, _, rgb in NAMES]
    votes, sums = [0.0] * len(NAMES), [[0.0, 0.0, 0.0] for _ in NAMES]
    seen_all = [(_lab(apply(transform, "#%02X%02X%02X" % rgb)), weight) for rgb, weight in colours.items()]
    # Outlines and the deepest shades are darker than the garment: they do not vote.
    by_light = sorted(seen_all)
    half, count, median = sum(w for _, w in seen_all) / 2, 0.0, by_light[-1][0][0]
    for lab, weight in by_light:
        count += weight
        if count >= half:
            median = lab[0]
            break
    for seen, weight in seen_all:
        if seen[0] < median - OUTLINE_DARKER:
            continue
        near = min(range(len(NAMES)), key=lambda i: _distance(seen, names[i]))
        votes[near] += weight
        sums[near] = [s + weight * c for s, c in zip(sums[near], seen)]
    top = max(range(len(NAMES)), key=lambda i: votes[i])
    return top, tuple(s / votes[top] for s in sums[top])


def name_variants(colours, table):
    """{variant code: (ja, en)} of a drawing's colours {rgb: weight} under the five transforms
    of `table`; no two variants take the same name: of two that would, the one whose main
    colour lies farther from it takes the free name nearest to its main colour."""
    names = [_lab(rgb) for _, _, rgb in NAMES]
    mains = {code: _main_colour(colours, t) for code, t in table.items()}
    picks = {code: top for code, (top, _) in mains.items()}
    while True:
        clash = next(((a, b) for a in sorted(picks) for b in sorted(picks) if a < b and picks[a] == picks[b]), None)
        if not clash:
            break
        loser = max(clash, key=lambda c: _distance(mains[c][1], names[picks[c]]))
        taken = set(picks.values())
        picks[loser] = min((i for i in range(len(NAMES)) if i not in taken),
                           key=lambda i: _distance(mains[loser][1], names[i]))
    return {code: NAMES[i][:2] for code, i in picks.items()}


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
