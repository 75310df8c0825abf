/*
 * Builds and checks item codes from one table, whose rows give each layer's prefix, suffix and
 * count. itemCode formats one code, itemCodes lists a layer's valid ones with it, and isItemCode
 * searches that list, so a changed count reaches the checks and the position labels together.
 * Colour names and variant codes are fixed lists with their own checks.
 */
#include "app/ItemCodes.h"

#include <algorithm>
#include <cstdio>

namespace kavela {

const std::vector<ItemLayerInfo>& itemLayers() {
  static const std::vector<ItemLayerInfo> layers = {
      {ItemLayer::HairF, "HairF", "h", "f", 10},         {ItemLayer::HairB, "HairB", "h", "b", 9},
      {ItemLayer::Outer, "Outer", "ot", "", 10},         {ItemLayer::Onepeace, "Onepeace", "on", "", 9},
      {ItemLayer::Tops, "Tops", "t", "", 11},            {ItemLayer::Bottoms, "Bottoms", "b", "", 10},
      {ItemLayer::Socks, "Socks", "so", "", 10},         {ItemLayer::Shoes, "Shoes", "sh", "", 11},
      {ItemLayer::Eyebrows, "Eyebrrows", "eb", "", 5},   {ItemLayer::Eyes, "Eyes", "es", "", 16},
      {ItemLayer::Mouth, "Mouth", "mth", "", 10},        {ItemLayer::Effect1, "Effect1", "efA", "", 4},
      {ItemLayer::Effect2, "Effect2", "efB", "", 18},
  };
  return layers;
}

const ItemLayerInfo& layerInfo(ItemLayer layer) {
  for (auto& info : itemLayers())
    if (info.layer == layer) return info;
  // A layer without a row falls back to the first one, HairF, so a new enum value needs its own
  // row.
  return itemLayers().front();
}

// The number is not held to the layer's count: HairF with 12 gives "h12f", which isItemCode
// refuses because its codes end at 09.
std::string itemCode(ItemLayer layer, int number) {
  const ItemLayerInfo& info = layerInfo(layer);
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", number);
  return std::string(info.prefix) + digits + info.suffix;
}

std::vector<std::string> itemCodes(ItemLayer layer) {
  std::vector<std::string> codes;
  for (int i = 0; i < layerInfo(layer).count; ++i) codes.push_back(itemCode(layer, i));
  return codes;
}

// The whole text must match, so "h3f" without its zero is refused too.
bool isItemCode(ItemLayer layer, const std::string& code) {
  auto codes = itemCodes(layer);
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// HairB has nine codes, 00 to 08, one fewer than HairF, so front item 9 borrows back 0.
std::string hairBackFor(int hairItem) { return itemCode(ItemLayer::HairB, hairItem == 9 ? 0 : hairItem); }

std::vector<std::string> positionLabels(const std::string& facePrefix) {
  // A prefix that matches none of the four named here is taken as Effect2.
  ItemLayer layer = facePrefix == "eb" ? ItemLayer::Eyebrows
                    : facePrefix == "es" ? ItemLayer::Eyes
                    : facePrefix == "mth" ? ItemLayer::Mouth
                    : facePrefix == "efA" ? ItemLayer::Effect1
                                          : ItemLayer::Effect2;
  bool hasEnds = layer == ItemLayer::Eyebrows || layer == ItemLayer::Eyes || layer == ItemLayer::Mouth;
  std::vector<std::string> labels;
  // On the strips with ends, item 00 appears twice, as the first and last label, and the loop
  // starts at 1: "eb" gives seb00L, seb01 to seb04, seb00R. The effects list it once: "efA" gives
  // sefA00 to sefA03.
  if (hasEnds) labels.push_back("s" + facePrefix + "00L");
  for (int i = hasEnds ? 1 : 0; i < layerInfo(layer).count; ++i) labels.push_back("s" + itemCode(layer, i));
  if (hasEnds) labels.push_back("s" + facePrefix + "00R");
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

// Number 7 gives "w07"; only digits follow the "w", so the end mark can't come out of here.
std::string wallpaperCode(int number) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "w%02d", number);
  return buf;
}

}  // namespace kavela
