#pragma once
// The look: the game's data below every screen.
//
// How to use it:
// - The categories: `categories()` lists every row of the one table (look/Categories.h), the
//   seven wardrobe categories first ("Hair" .. "Shoes"), then the five face features;
//   `wardrobeCategories()`, `garmentCategories()` (those with colour variants) and
//   `faceCategories()` pick some; `categoryInfo(Category::Tops)` is one row: its layers on the
//   doll (`worn`, each with its item field, codes and count), its variant kind and field, its
//   item menu or face strip.
// - A category in a look: `itemOf(look, c)` and `itemNumber(look, c)` read the item;
//   `wear(look, c, n)` writes item n with everything that goes with it (the hair's back, a face
//   strip's position); `variantOf` / `setVariant` read and write a garment's colour variant.
//   `changedCategories(a, b)` says where two looks differ; `a == b` compares them whole.
// - The doll: `Doll` (look/Doll.h) holds the layer clips; the dress-up screen is one. A part
//   placed in the screen finds it with `dollOf(*this)` and the look it writes with
//   `lookOf(*this)` (the hub, its nearest ancestor holding an OutfitState).
// - Codes and colours: look/ItemCodes.h (item codes, strip positions, colour names, variant
//   codes, wallpapers), look/VariantTables.h and look/ColourTables.h (the colour transforms).
#include <string>
#include <vector>

#include "look/Categories.h"
#include "look/ColourTables.h"
#include "look/Doll.h"
#include "look/ItemCodes.h"
#include "look/OutfitState.h"
#include "look/VariantTables.h"

namespace kavela {

// The item code the category's own layer shows (the hair: the front's).
const std::string& itemOf(const OutfitState& look, Category category);
// Its number ("ot03": 3), or -1 for a code that is not one of the category's.
int itemNumber(const OutfitState& look, Category category);
// Puts item `number` (0 .. count-1) of the category in the look: the hair's back with its
// front, a face feature's strip on the first place that shows the item.
void wear(OutfitState& look, Category category, int number);

// A garment's colour variant ("cc1".."cc5"); a category without variants has none (nullptr).
const std::string* variantOf(const OutfitState& look, Category category);
// Writes a garment's variant; false (nothing written) for a category without variants or a
// code that is not a variant.
bool setVariant(OutfitState& look, Category category, const std::string& code);

// The categories whose item, variant or strip position differ between the two looks.
std::vector<Category> changedCategories(const OutfitState& a, const OutfitState& b);

// The look a part placed in the dress-up screen writes: its nearest ancestor holding an
// OutfitState, the hub (nullptr outside one, as on a contact sheet).
OutfitState* lookOf(const DisplayObject& element);

}  // namespace kavela
