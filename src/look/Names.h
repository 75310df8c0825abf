#pragma once
#include <string>

#include "look/Categories.h"

namespace kavela {

// The names the player meets, in the language shown: the game keeps them in its Japanese
// words (with the category table, and here) and tr() translates them through the catalogues.

// "Tops", "Eyes".
std::string categoryTitle(Category category);
// An item by its code: a hair style by its front part ("h03f"), a garment ("t03"; item 00 is
// none), a face part ("eb01", "es13", "mth00", "efA02", "efB17"), a wallpaper ("w04"). Empty
// for a code without a name.
std::string itemTitle(const std::string& code);
// The colour editor's colours: row "skin", "eyes" or "hair", colour "black", "yellow", "white".
std::string colourTitle(const std::string& row, const std::string& colour);
std::string colourRowTitle(const std::string& row);
// The colour a garment shows in a variant ("t03", "cc2"), as the art tools name it from the
// garment's own colours; empty where none is listed.
std::string variantTitle(const std::string& item, const std::string& variant);

// The same names in Japanese, untranslated (nullptr for none): what the catalogues translate.
const char* itemWords(const std::string& code);
const char* variantWords(const std::string& item, const std::string& variant);

}  // namespace kavela
