#pragma once
#include <span>
#include <string>
#include <vector>

#include "look/CategoryList.h"
#include "look/Doll.h"
#include "look/OutfitState.h"
#include "look/VariantTables.h"

namespace kavela {

// The seven wardrobe categories and the five face features: everything the game lists per
// category reads the one table of them (categories()), which is data (src/look/categories.json,
// built in, and read by the art scripts too), so a category is added, or a layer renamed, in
// one row. The build makes the Category enum from the table's rows, in their order
// (look/CategoryList.h).

// What chooses a category's item: an item menu of the tool bar, or a strip of the face editor.
enum class Chooser { ItemMenu, FaceStrip };

// A layer of the doll that shows a category's items, under codes prefix + two digits + suffix.
struct WornLayer {
  DollLayer layer;
  const char* symbol;               // the layer clip's art symbol
  const char* prefix;               // "h", "ot", "es"
  std::string OutfitState::*item;   // the look's field of the item it shows
  const char* suffix;               // "f" and "b" for the hair, else ""
  int count;                        // codes 00 .. count-1
};

// One place on a face selector strip: the frame label it bears and the face item it puts on
// the doll. The number of the label names the place, not always the item.
struct StripPosition {
  const char* label;
  const char* item;
};

struct CategoryInfo {
  Category category;
  const char* name;   // "Hair", "Outer", ...: the screen's panel fields are named after it
  Chooser chooser;
  // The layers that show its items, the first one the category's own: the hair's front and
  // back, the three eye layers (one per eye colour, all on the same item).
  std::span<const WornLayer> worn;
  VariantKind variants;
  std::string OutfitState::*variant;  // the look's field of the colour variant, or nullptr
  const char* menu;     // the item menu's symbol ("MOuter") or the face strip's ("SctEyes")
  const char* buttons;  // an item menu's buttons ("mot": mot00, mot01, ...), or nullptr
  const char* strip;    // a face strip's name in the face editor ("sctEyes"), or nullptr
  std::string OutfitState::*position;       // a face strip's position field, or nullptr
  std::span<const StripPosition> positions;  // a face strip's places, left end to right end
  // What the player calls the category and each of its items, by the item's number (the hair
  // by its front part; item 00 of a garment or a face effect is none), in the game's Japanese
  // words: tr() gives them in the language shown.
  const char* title;
  std::span<const char* const> items;
  const char* button;  // an item menu's button on the tool bar ("hairButton"), or nullptr

  const WornLayer& layer() const { return worn.front(); }
  int count() const { return layer().count; }
};

// Every category, in the order of the tool bar and then the face editor's rows.
std::span<const CategoryInfo> categories();
const CategoryInfo& categoryInfo(Category category);
// The categories an item menu dresses, the ones with colour variants, the face features.
const std::vector<Category>& wardrobeCategories();
const std::vector<Category>& garmentCategories();
const std::vector<Category>& faceCategories();

}  // namespace kavela
