/*
 * Reads and writes a look through the category table, whose rows hold member pointers to the
 * fields for item, variant and strip position. The same code thus serves each category, with the
 * hair as the one special case in wear().
 */
#include "look/Look.h"

#include "platform/Ancestor.h"

namespace kavela {

const std::string& itemOf(const OutfitState& look, Category category) {
  return look.*categoryInfo(category).layer().item;
}

int itemNumber(const OutfitState& look, Category category) {
  const WornLayer& layer = categoryInfo(category).layer();
  const std::string& code = look.*layer.item;
  // Compares whole codes, so a well-formed code whose number is not below the count also gives -1.
  for (int i = 0; i < layer.count; ++i)
    if (code == itemCode(layer, i)) return i;
  return -1;
}

void wear(OutfitState& look, Category category, int number) {
  const CategoryInfo& info = categoryInfo(category);
  // A number out of range leaves the look untouched.
  if (number < 0 || number >= info.count()) return;
  const std::string code = itemCode(info.layer(), number);
  // The hair's two layers take different codes, so the shared loop below would put the front's
  // code on the back.
  if (category == Category::Hair) {
    look.*info.layer().item = code;
    look.*info.worn[1].item = hairBackFor(number);
    return;
  }
  for (const WornLayer& w : info.worn) look.*w.item = code;
  if (!info.position) return;
  // The first match wins, which matters for item 00 when it stands at both ends of a strip. If no
  // place shows the item, the old position stays.
  for (const StripPosition& place : info.positions) {
    if (code == place.item) {
      look.*info.position = place.label;
      return;
    }
  }
}

const std::string* variantOf(const OutfitState& look, Category category) {
  const CategoryInfo& info = categoryInfo(category);
  return info.variant ? &(look.*info.variant) : nullptr;
}

bool setVariant(OutfitState& look, Category category, const std::string& code) {
  const CategoryInfo& info = categoryInfo(category);
  if (!info.variant || !isVariantCode(code)) return false;
  look.*info.variant = code;
  return true;
}

std::vector<Category> changedCategories(const OutfitState& a, const OutfitState& b) {
  std::vector<Category> changed;
  for (const CategoryInfo& c : categories()) {
    // A category without a variant or position has a null member pointer, which must be tested
    // before it is applied to a look.
    bool differs = (c.variant && a.*c.variant != b.*c.variant) || (c.position && a.*c.position != b.*c.position);
    for (const WornLayer& w : c.worn) differs = differs || a.*w.item != b.*w.item;
    if (differs) changed.push_back(c.category);
  }
  return changed;
}

OutfitState* lookOf(const DisplayObject& element) { return ancestorOf<OutfitState>(element); }

}  // namespace kavela
