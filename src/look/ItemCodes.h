#pragma once
#include <string>
#include <vector>

#include "look/Categories.h"

namespace kavela {

// The item-code vocabulary: the frame labels under which the doll's layer clips show their
// items, as the category table (look/Categories.h) gives them.

// Every layer that shows items: the hair's front and back, the garments, the face's layers.
std::vector<const WornLayer*> itemLayers();
// The layer's row, or nullptr for a layer that shows no items (the body, the wallpaper).
const WornLayer* wornLayer(DollLayer layer);
// "h03f", "ot00", "es13", ...
std::string itemCode(const WornLayer& layer, int number);
std::vector<std::string> itemCodes(const WornLayer& layer);
bool isItemCode(const WornLayer& layer, const std::string& code);
// Hair item n sets the front "hNNf" and the back "hNNb", except item 09, whose back is "h00b".
std::string hairBackFor(int hairItem);

// A face selector strip's position labels: "seb01", "ses00L", ...
std::vector<std::string> positionLabels(Category face);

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
