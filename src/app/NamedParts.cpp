/*
 * Turns item codes, variant codes and positions into words a player can hear or read, for callers
 * that describe the dressing room. Names come from the look's name lookups, and an empty answer
 * falls back to the raw code.
 */
#include "app/NamedParts.h"

#include "dressup/AtChange.h"
#include "look/Names.h"
#include "platform/text/Language.h"

namespace kavela {

const CategoryInfo* openCategory(AtChange& screen) {
  for (Category c : wardrobeCategories())
    if (screen.itemPanelOpen(c)) return &categoryInfo(c);
  return nullptr;
}

bool isGarment(const CategoryInfo& category) { return category.variants != VariantKind::None; }

// Drops the strip name's first three characters; a category without a strip gives "".
std::string faceRow(const CategoryInfo& category) { return category.strip ? std::string(category.strip).substr(3) : ""; }

const std::vector<ColourShelf>& colourRows() {
  static const std::vector<ColourShelf> r{
      {"skin", &OutfitState::dataSkC}, {"eyes", &OutfitState::dataEyC}, {"hair", &OutfitState::dataHrC}};
  return r;
}

bool japanese() { return shownLanguage() == kSourceLanguage; }

std::string ofCount(int at, int count) {
  return japanese() ? std::to_string(count) + "こ ちゅう " + std::to_string(at)
                    : std::to_string(at) + " of " + std::to_string(count);
}

std::string itemOrCode(const std::string& code) {
  std::string name = itemTitle(code);
  return name.empty() ? code : name;
}

std::string variantOrCode(const std::string& item, const std::string& variant) {
  std::string name = variantTitle(item, variant);
  return name.empty() ? variant : name;
}

// "cc4" gives '4' - '0' = 4; a code of another length, or with a third character outside 1 to 5,
// counts as 1.
int variantNumber(const std::string& code) { return code.size() == 3 && code[2] >= '1' && code[2] <= '5' ? code[2] - '0' : 1; }

// The separator depends on the text so far, so leading empty lines add none.
std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += (out.empty() ? "" : japanese() ? "、" : ", ") + l;
  return out;
}

}  // namespace kavela
