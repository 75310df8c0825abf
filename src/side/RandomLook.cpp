/*
 * Builds a random outfit by drawing an item for each unlocked category, then clearing what a drawn
 * one-piece replaces, then drawing the colours and the wall. Items come from lists of what the art
 * library holds, kept in function statics once found. randomLook repeats the draw from the same
 * starting look until the outcome differs or the tries run out.
 */
#include "side/RandomLook.h"

#include <algorithm>

#include "look/Look.h"
#include "platform/ArtLibrary.h"

namespace kavela {

namespace {
// The lock that keeps a category.
const char* lockOf(Category c) {
  switch (c) {
    case Category::Hair: return "hair";
    case Category::Outer: return "outer";
    case Category::Onepeace: return "onepeace";
    case Category::Tops: return "tops";
    case Category::Bottoms: return "bottoms";
    case Category::Socks: return "socks";
    case Category::Shoes: return "shoes";
    // A category without a case of its own falls under the face's lock.
    default: return "face";
  }
}

// Whether every layer of the category shows item n: the art has it.
bool artHas(const CategoryInfo& info, int n) {
  OutfitState look;
  // wear turns n into the labels of the layers' fields; one label missing from its symbol rules
  // the item out.
  wear(look, info.category, n);
  const ArtLibrary& art = ArtLibrary::current();
  return std::all_of(info.worn.begin(), info.worn.end(), [&](const WornLayer& layer) {
    return art.symbol(layer.symbol).frameOf(look.*layer.item).has_value();
  });
}

// Rounds down: 0.99 of 5 gives 4. The count must be above 0, as 0 would give index -1.
int pick(int count, const std::function<double()>& random01) {
  return std::min(count - 1, static_cast<int>(random01() * count));
}

// Items the art has, by category (the same for the whole run).
const std::vector<int>& itemsOf(const CategoryInfo& info) {
  static std::vector<std::vector<int>> known(categories().size());
  // The category's enum value is the index, so it must stay below categories().size().
  auto& items = known[static_cast<size_t>(info.category)];
  if (items.empty())
    for (int n = 0; n < info.count(); ++n)
      if (artHas(info, n)) items.push_back(n);
  return items;
}

int wallpapers() {
  static const int count = [] {
    const SymbolDef& wall = ArtLibrary::current().symbol("WallPaper");
    // Counts codes from 0 to the first one missing, so a gap would hide the wallpapers after it.
    int n = 0;
    while (wall.frameOf(wallpaperCode(n))) ++n;
    return n;
  }();
  return count;
}

OutfitState drawLook(OutfitState look, const std::vector<std::string>& locks, const std::function<double()>& random01) {
  auto locked = [&](const char* name) { return std::find(locks.begin(), locks.end(), name) != locks.end(); };
  for (const CategoryInfo& info : categories()) {
    if (locked(lockOf(info.category))) continue;
    const auto& items = itemsOf(info);
    if (!items.empty()) wear(look, info.category, items[pick(static_cast<int>(items.size()), random01)]);
    if (info.variant) look.*info.variant = variantCodes()[pick(static_cast<int>(variantCodes().size()), random01)];
  }
  // Comes after the loop, since it overrides the tops and bottoms drawn there.
  if (look.dataOn != "on00" && !locked("onepeace")) {  // a one-piece dresses alone
    if (!locked("tops")) wear(look, Category::Tops, 0);
    if (!locked("bottoms")) wear(look, Category::Bottoms, 0);
  }
  if (!locked("colours")) {
    const auto& colours = colourNames();
    for (std::string* field : {&look.dataSkC, &look.dataEyC, &look.dataHrC})
      *field = colours[pick(static_cast<int>(colours.size()), random01)];
  }
  if (!locked("wall") && wallpapers() > 0) look.wall = wallpaperCode(pick(wallpapers(), random01));
  return look;
}
}  // namespace

// Drawn again (a few times at most) until something changes, so each press shows a new look.
OutfitState randomLook(const OutfitState& from, const std::vector<std::string>& locks,
                       const std::function<double()>& random01) {
  OutfitState look = from;
  // Each try starts from `from`, so locked parts stay as they were. With everything locked no draw
  // can differ, and the limit ends the loop.
  for (int tries = 0; tries < 8 && look == from; ++tries) look = drawLook(from, locks, random01);
  return look;
}

}  // namespace kavela
