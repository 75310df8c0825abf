#pragma once
#include <string>

namespace kavela {

// A short name in the game's two languages: the Japanese words it is drawn with, and English.
struct Words {
  const char* ja;
  const char* en;
};
// The words in the language the game is shown in.
std::string said(const Words& words);

// The name of every item the player can choose, by its code: a hair style by its front
// part ("h03f"), a garment ("t03", "ot00": item 00 of a category is none), a face part
// ("eb01", "es13", "mth00", "efA02", "efB17"), a wallpaper ("w04"). nullptr for a code
// without a name.
const Words* itemName(const std::string& code);
// The colour editor's colours: row "skin", "eyes" or "hair", colour "black", "yellow", "white".
const Words* colourName(const std::string& row, const std::string& colour);
// The colour a garment shows in a variant ("t03", "cc2"), as the art tools work it out from
// the garment's own colours: nullptr where none is listed.
const Words* variantName(const std::string& item, const std::string& variant);

}  // namespace kavela
