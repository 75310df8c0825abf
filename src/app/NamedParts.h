#pragma once
#include <string>
#include <vector>

#include "look/Categories.h"
#include "look/OutfitState.h"

namespace kavela {

class AtChange;

// The dressing room's parts as the tooltips and self-voicing name them, from the category
// table and its names.

// The category whose item menu is open on the dressing room, or nullptr.
const CategoryInfo* openCategory(AtChange& screen);
// Garments are worn ("Wearing the blouse"); the hair is not.
bool isGarment(const CategoryInfo& category);
// The face editor row of a face category: its arrows btnLt<ROW> and btnRt<ROW>.
std::string faceRow(const CategoryInfo& category);

// The colour editor's rows.
struct ColourShelf {
  const char* row;  // "skin": buttons skinBtnB, skinBtnY, skinBtnW
  std::string OutfitState::*colour;
};
const std::vector<ColourShelf>& colourRows();

bool japanese();
// "4 of 11" in the game's language.
std::string ofCount(int at, int count);
// The item's name, or its code where it has none.
std::string itemOrCode(const std::string& code);
// The colour a garment shows in a variant ("navy"), or the variant's code.
std::string variantOrCode(const std::string& item, const std::string& variant);
// 1 for "cc1" .. 5 for "cc5".
int variantNumber(const std::string& code);
// Lines said together, as the language joins them.
std::string joined(const std::vector<std::string>& lines);

}  // namespace kavela
