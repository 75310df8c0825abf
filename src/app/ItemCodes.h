#pragma once
#include <string>
#include <vector>

namespace kavela {

// The item-code vocabulary: the frame labels under which the doll's layer clips show their
// items. This is the one place that says which codes exist.
enum class ItemLayer { HairF, HairB, Outer, Onepeace, Tops, Bottoms, Socks, Shoes, Eyebrows, Eyes, Mouth, Effect1, Effect2 };

struct ItemLayerInfo {
  ItemLayer layer;
  const char* symbol;  // the layer clip's art symbol
  const char* prefix;
  const char* suffix;  // "f" or "b" for hair, else ""
  int count;           // codes 00 .. count-1
};

const std::vector<ItemLayerInfo>& itemLayers();
const ItemLayerInfo& layerInfo(ItemLayer layer);
// "h03f", "ot00", "es13", ...
std::string itemCode(ItemLayer layer, int number);
std::vector<std::string> itemCodes(ItemLayer layer);
bool isItemCode(ItemLayer layer, const std::string& code);
// Hair item n sets the front "hNNf" and the back "hNNb", except item 09, whose back is "h00b".
std::string hairBackFor(int hairItem);

// Face selector strips' position labels: "seb01", "ses00L", ...
std::vector<std::string> positionLabels(const std::string& facePrefix);

// Colour names of skin, eyes and hair.
const std::vector<std::string>& colourNames();
bool isColourName(const std::string& name);
// Garment colour-variant codes "cc1" .. "cc5".
const std::vector<std::string>& variantCodes();
bool isVariantCode(const std::string& code);
// Wallpaper codes are "w" and two digits; "wFh" marks the end of the wallpapers and is never stored.
inline const char* kWallpaperEnd = "wFh";
std::string wallpaperCode(int number);

}  // namespace kavela
