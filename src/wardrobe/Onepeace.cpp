#include "wardrobe/Onepeace.h"

#include "look/Categories.h"
#include "look/Doll.h"
#include "wardrobe/Layering.h"

namespace kavela {

KAVELA_SYMBOL(Onepeace, categoryInfo(Category::Onepeace).layer().symbol);

Onepeace::Onepeace() : Clip(categoryInfo(Category::Onepeace).layer().symbol) {
  for (auto& [label, frame] : symbolDef()->labels) addFrameRule(frame, [this] { layeringRule(); });
}

// Reaches the underwear, the panty and the top through the doll the layer is part of (none
// while the screen's art is still being built).
void Onepeace::layeringRule() {
  Doll* doll = dollHolding(*this);
  if (!doll) return;
  const std::string onepiece = currentLabel();
  doll->underwear.visible = underwearShows(doll->tops.currentLabel(), onepiece);
  doll->panty.visible = pantyShows(onepiece);
}

}  // namespace kavela
