/*
 * Parses the built-in JSON once into CategoryInfo rows and answers lookups from them. The first
 * call to table() builds a Table row by row with add(), which stores texts and lists in the deques
 * and then pushes a row pointing into them. categories() and categoryInfo() read those rows
 * directly, while the three filtered lists are picked out by where() on first use. A row's place
 * in the JSON is its Category number.
 */
#include "look/Categories.h"

#include <cctype>
#include <deque>
#include <nlohmann/json.hpp>

#include "platform/Verify.h"

namespace kavela {

extern const char* const kCategoriesJson;

namespace {
using O = OutfitState;

// The table as the game holds it, read once from the built-in categories.json: every text and
// list the rows point into lives here as long as the game.
struct Table {
  // Deques, because appending to one leaves earlier elements where they are. In a vector, growth
  // would move the strings and lists, and the pointers and spans already handed to rows could
  // dangle.
  std::deque<std::string> words;
  std::deque<std::vector<WornLayer>> worn;
  std::deque<std::vector<StripPosition>> places;
  std::deque<std::vector<const char*>> names;
  std::vector<CategoryInfo> rows;

  // A missing key gives nullptr, which marks a part the category does not have; a key with a
  // non-string value fails the check.
  const char* word(const nlohmann::json& row, const char* key) {
    auto found = row.find(key);
    if (found == row.end()) return nullptr;
    KAVELA_VERIFY(found->is_string(), "a text of the built-in category table is not a string");
    return words.emplace_back(found->get<std::string>()).c_str();
  }
  static std::string O::*field(const nlohmann::json& row, const char* key) {
    auto found = row.find(key);
    if (found == row.end()) return nullptr;
    for (const auto& [name, member] : kCategoryFields)
      if (name == found->get<std::string>()) return member;
    KAVELA_VERIFY(false, "the built-in category table names a field the look does not have");
    return nullptr;
  }
  static DollLayer layerOf(const std::string& symbol) {
    for (int i = 0; i < kDollLayers; ++i) {
      std::string name = layerName(static_cast<DollLayer>(i));
      // Symbols start with a capital where layer names need not: eyesB becomes EyesB before the
      // comparison.
      name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
      if (name == symbol) return static_cast<DollLayer>(i);
    }
    KAVELA_VERIFY(false, "the built-in category table names a layer the doll does not have");
    return DollLayer::WallPaper;
  }
  static VariantKind variantsOf(const std::string& kind) {
    if (kind == "garment") return VariantKind::Garment;
    if (kind == "shoes") return VariantKind::Shoes;
    KAVELA_VERIFY(kind == "none", "a variant kind of the built-in category table is not none, garment or shoes");
    return VariantKind::None;
  }

  void add(const nlohmann::json& row) {
    auto& layers = worn.emplace_back();
    for (const auto& l : row.at("layers"))
      layers.push_back({layerOf(l.at("symbol")), word(l, "symbol"), word(l, "prefix"), field(l, "item"),
                        l.contains("suffix") ? word(l, "suffix") : "", l.at("count").get<int>()});
    auto& strip = places.emplace_back();
    if (row.contains("places"))
      for (const auto& p : row.at("places")) strip.push_back({words.emplace_back(p.at(0)).c_str(), words.emplace_back(p.at(1)).c_str()});
    auto& items = names.emplace_back();
    for (const auto& name : row.at("items")) items.push_back(words.emplace_back(name.get<std::string>()).c_str());
    // The rows so far give the new row its number: the first gets 0, the next 1. categoryInfo()
    // indexes by that number, so the JSON order must match the enum.
    const int n = static_cast<int>(rows.size());
    const std::string chooser = row.at("chooser");
    KAVELA_VERIFY(chooser == "menu" || chooser == "strip", "a chooser of the built-in category table is not menu or strip");
    // The layers, places and names must be complete by this point, because a span records a
    // pointer and a length; an element added later would not be seen.
    rows.push_back({static_cast<Category>(n), word(row, "name"), chooser == "menu" ? Chooser::ItemMenu : Chooser::FaceStrip,
                    layers, variantsOf(row.at("variants")), field(row, "variant"), word(row, "menu"), word(row, "buttons"),
                    word(row, "strip"), field(row, "position"), strip, word(row, "title"), items, word(row, "button")});
    // count() reads the first layer, so a row needs at least one.
    KAVELA_VERIFY(rows.back().items.size() == static_cast<size_t>(rows.back().count()),
                  "every item of every category of the built-in table has its name");
  }
};

const Table& table() {
  static const Table built = [] {
    Table t;
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object and so fails the next check.
    const nlohmann::json doc = nlohmann::json::parse(kCategoriesJson, nullptr, false);
    KAVELA_VERIFY(doc.is_object() && doc.contains("categories"), "the built-in category table is no JSON object of categories");
    const auto& rows = doc.at("categories");
    KAVELA_VERIFY(rows.size() == kCategoryCount, "the built-in category table has a row for each category, in their order");
    for (const auto& row : rows) t.add(row);
    return t;
  }();
  return built;
}

std::vector<Category> where(bool (*keep)(const CategoryInfo&)) {
  std::vector<Category> out;
  for (const CategoryInfo& c : table().rows)
    if (keep(c)) out.push_back(c.category);
  return out;
}
}  // namespace

std::span<const CategoryInfo> categories() { return table().rows; }

// The index is not bounds-checked here; it relies on table() having checked for kCategoryCount
// rows.
const CategoryInfo& categoryInfo(Category category) { return table().rows[static_cast<int>(category)]; }

// The lists are made once: parts walk them every tick, and a tick allocates nothing.
const std::vector<Category>& wardrobeCategories() {
  static const std::vector<Category> list = where([](const CategoryInfo& c) { return c.chooser == Chooser::ItemMenu; });
  return list;
}

const std::vector<Category>& garmentCategories() {
  static const std::vector<Category> list = where([](const CategoryInfo& c) { return c.variants != VariantKind::None; });
  return list;
}

const std::vector<Category>& faceCategories() {
  static const std::vector<Category> list = where([](const CategoryInfo& c) { return c.chooser == Chooser::FaceStrip; });
  return list;
}

}  // namespace kavela
