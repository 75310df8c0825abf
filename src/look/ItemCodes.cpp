/*
 * Builds and checks the codes for items, strip places, colours, variants and wallpapers. Item
 * codes are composed from a layer's prefix, a number and its suffix, and a code is checked by
 * looking it up in the generated list, so the table's counts alone decide which exist.
 */
#include "look/ItemCodes.h"

#include <algorithm>
#include <cstdio>

namespace kavela {

std::vector<const WornLayer*> itemLayers() {
  // The pointers lead to the table's own rows, not to copies.
  std::vector<const WornLayer*> layers;
  for (const CategoryInfo& c : categories())
    for (const WornLayer& w : c.worn) layers.push_back(&w);
  return layers;
}

const WornLayer* wornLayer(DollLayer layer) {
  for (const WornLayer* w : itemLayers())
    if (w->layer == layer) return w;
  return nullptr;
}

std::string itemCode(const WornLayer& layer, int number) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", number);
  return std::string(layer.prefix) + digits + layer.suffix;
}

std::vector<std::string> itemCodes(const WornLayer& layer) {
  std::vector<std::string> codes;
  for (int i = 0; i < layer.count; ++i) codes.push_back(itemCode(layer, i));
  return codes;
}

bool isItemCode(const WornLayer& layer, const std::string& code) {
  auto codes = itemCodes(layer);
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string hairBackFor(int hairItem) {
  // worn[1] is the back hair's row: item 3 gives "h03b", item 9 gives "h00b".
  return itemCode(categoryInfo(Category::Hair).worn[1], hairItem == 9 ? 0 : hairItem);
}

// The eyebrows, eyes and mouth have item 00 at both ends ("seb00L", "seb00R"), so their strips
// have one place more than items; the effects have it among the others.
std::vector<std::string> positionLabels(Category face) {
  const CategoryInfo& info = categoryInfo(face);
  const std::string prefix = info.layer().prefix;
  // One place more than items means 00 stands at both ends. With prefix "eb", 3 items and 4 places
  // the labels are "seb00L", "seb01", "seb02", "seb00R"; with 3 places the loop starts at 0 and
  // adds no ends.
  const bool hasEnds = info.positions.size() == static_cast<size_t>(info.count()) + 1;
  std::vector<std::string> labels;
  if (hasEnds) labels.push_back("s" + prefix + "00L");
  for (int i = hasEnds ? 1 : 0; i < info.count(); ++i) labels.push_back("s" + itemCode(info.layer(), i));
  if (hasEnds) labels.push_back("s" + prefix + "00R");
  return labels;
}

const std::vector<std::string>& colourNames() {
  static const std::vector<std::string> names = {"black", "yellow", "white"};
  return names;
}

bool isColourName(const std::string& name) {
  return std::find(colourNames().begin(), colourNames().end(), name) != colourNames().end();
}

const std::vector<std::string>& variantCodes() {
  static const std::vector<std::string> codes = {"cc1", "cc2", "cc3", "cc4", "cc5"};
  return codes;
}

bool isVariantCode(const std::string& code) {
  return std::find(variantCodes().begin(), variantCodes().end(), code) != variantCodes().end();
}

std::string wallpaperCode(int number) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "w%02d", number);
  return buf;
}

}  // namespace kavela
