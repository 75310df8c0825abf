/*
 * Ties each of the five strip classes to its category row, which supplies both the art symbol and
 * the positions that SelectorStrip walks.
 */
#include "face/FaceStrips.h"

namespace kavela {

namespace {
const CategoryInfo& row(Category category) { return categoryInfo(category); }
}  // namespace

// Each strip class binds the strip symbol of its feature's row.
KAVELA_SYMBOL(SctEyeBrrows, row(Category::Eyebrows).menu);
KAVELA_SYMBOL(SctEyes, row(Category::Eyes).menu);
KAVELA_SYMBOL(SctMouth, row(Category::Mouth).menu);
KAVELA_SYMBOL(SctEffect1, row(Category::Effect1).menu);
KAVELA_SYMBOL(SctEffect2, row(Category::Effect2).menu);

// SelectorStrip keeps a reference to the row rather than a copy, which holds because the table
// lives in a function static.
SctEyeBrrows::SctEyeBrrows() : SelectorStrip(row(Category::Eyebrows)) {}
SctEyes::SctEyes() : SelectorStrip(row(Category::Eyes)) {}
SctMouth::SctMouth() : SelectorStrip(row(Category::Mouth)) {}
SctEffect1::SctEffect1() : SelectorStrip(row(Category::Effect1)) {}
SctEffect2::SctEffect2() : SelectorStrip(row(Category::Effect2)) {}

}  // namespace kavela
