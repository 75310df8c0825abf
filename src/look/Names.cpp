/*
 * Finds the Japanese words for a code and translates them when a title is asked for. The tables
 * keep untranslated words; the title functions call tr() on each call instead of storing its
 * result. A missing name travels as nullptr from the word lookups and becomes empty text in
 * shown().
 */
#include "look/Names.h"

#include <cctype>
#include <map>

#include "look/ItemCodes.h"
#include "platform/text/ArtWords.h"

namespace kavela {

const std::map<std::string, const char*>& variantNameTable();  // VariantNames.cpp, written by the art tools

namespace {
// The place in the list is the wallpaper's number: "w02" takes the third entry. Inserting a name
// in the middle would rename those after it.
constexpr const char* kWallpapers[] = {N_("みずたま"), N_("ストライプ"), N_("ハート"), N_("ほしぞら"), N_("おはなばたけ"),
                                       N_("キャンディ"), N_("あおぞら"), N_("さくら"), N_("ギンガム"), N_("にじ")};

struct ColourWords {
  const char* row;
  const char* title;
  const char* black;
  const char* yellow;
  const char* white;
};
// As the colour editor's own labels say them.
constexpr ColourWords kColours[] = {
    {"skin", N_("はだ"), N_("こむぎ"), N_("ふつう"), N_("しろ")},
    {"eyes", N_("め"), N_("くろ"), N_("こはく"), N_("ぎん")},
    {"hair", N_("かみ"), N_("くろ"), N_("きん"), N_("しろ")},
};

// Keeps a null pointer from reaching tr().
std::string shown(const char* words) { return words ? tr(words) : std::string(); }

// The item's number, when `code` is prefix + two digits + suffix.
int numberIn(const std::string& code, const WornLayer& layer) {
  std::string prefix = layer.prefix, suffix = layer.suffix;
  // The length is checked first, which keeps the comparisons and the two digit reads inside the
  // string. For prefix "h" and suffix "f", "h03f" has the required 1 + 2 + 1 characters and gives
  // 3, while "ot03" fails for prefix "t" by its length.
  if (code.size() != prefix.size() + 2 + suffix.size() || code.compare(0, prefix.size(), prefix) != 0 ||
      code.compare(code.size() - suffix.size(), suffix.size(), suffix) != 0)
    return -1;
  char tens = code[prefix.size()], ones = code[prefix.size() + 1];
  // The casts matter because isdigit is undefined for negative values, which a byte of UTF-8 text
  // can have as a plain char.
  if (!std::isdigit(static_cast<unsigned char>(tens)) || !std::isdigit(static_cast<unsigned char>(ones))) return -1;
  int n = (tens - '0') * 10 + (ones - '0');
  // Callers use the result as an index into the category's names, so a number past the count must
  // not get through.
  return n < layer.count ? n : -1;
}
}  // namespace

const char* itemWords(const std::string& code) {
  for (const CategoryInfo& c : categories()) {
    // Only the category's own layer is tried, so a back hair code such as "h03b" finds no name.
    int n = numberIn(code, c.layer());
    if (n >= 0) return c.items[n];
  }
  for (int i = 0; i < int(std::size(kWallpapers)); ++i)
    if (code == wallpaperCode(i)) return kWallpapers[i];
  return nullptr;
}

const char* variantWords(const std::string& item, const std::string& variant) {
  // The table's keys join the two codes with a slash, as in "t03/cc2".
  auto it = variantNameTable().find(item + "/" + variant);
  return it == variantNameTable().end() ? nullptr : it->second;
}

std::string categoryTitle(Category category) { return tr(categoryInfo(category).title); }

std::string itemTitle(const std::string& code) { return shown(itemWords(code)); }

std::string variantTitle(const std::string& item, const std::string& variant) {
  return shown(variantWords(item, variant));
}

std::string colourRowTitle(const std::string& row) {
  for (const ColourWords& c : kColours)
    if (row == c.row) return tr(c.title);
  return "";
}

// An unknown colour in a known row becomes nullptr and so empty text; an unknown row falls through
// to the last return.
std::string colourTitle(const std::string& row, const std::string& colour) {
  for (const ColourWords& c : kColours)
    if (row == c.row)
      return shown(colour == "black" ? c.black : colour == "yellow" ? c.yellow : colour == "white" ? c.white : nullptr);
  return "";
}

}  // namespace kavela
