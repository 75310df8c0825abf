#pragma once
#include <string>
#include <vector>

#include "app/ItemNames.h"
#include "look/OutfitState.h"

namespace kavela {

class AtChange;
class Clip;

// The wardrobe as the player meets it: each category's menu buttons, its items' codes, its
// name, the look's fields of its item and colour variant, and the screen's field of its panel.
struct Shelf {
  const char* buttons;  // "mt": the cards mt00, mt01, ...
  const char* prefix;   // "t": card mt03 is item "t03"
  const char* suffix;
  int count;
  Words name;
  bool worn;  // said "wearing": a garment, not the hair
  std::string OutfitState::*item;
  std::string OutfitState::*variant;
  Clip* AtChange::*panel;
};
const std::vector<Shelf>& shelves();
// The category whose menu is open on the dressing room, or nullptr.
const Shelf* openShelf(AtChange& screen);

// The face editor's rows: the arrows' and strip's names, the look's field of the item.
struct FaceRow {
  const char* field;  // "Eyes": arrows btnLtEyes, btnRtEyes, strip sctEyes
  Words name;
  std::string OutfitState::*item;
};
const std::vector<FaceRow>& faceRows();

// The colour editor's rows.
struct ColourShelf {
  const char* row;  // "skin": buttons skinBtnB, skinBtnY, skinBtnW
  Words name;
  std::string OutfitState::*colour;
};
const std::vector<ColourShelf>& colourRows();

bool japanese();
// "4 of 11" in the game's language.
std::string ofCount(int at, int count);
// The words' name, or the code where the item has none.
std::string nameOr(const Words* words, const std::string& code);
// The colour a garment shows in a variant ("navy"), or the variant's code.
std::string variantWords(const std::string& item, const std::string& variant);
// 1 for "cc1" .. 5 for "cc5".
int variantNumber(const std::string& code);

}  // namespace kavela
