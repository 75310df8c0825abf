#include "wardrobe/Tops.h"

#include "look/Categories.h"
#include "look/Doll.h"
#include "wardrobe/Layering.h"

namespace kavela {

KAVELA_SYMBOL(Tops, categoryInfo(Category::Tops).layer().symbol);

Tops::Tops() : Clip(categoryInfo(Category::Tops).layer().symbol) {
  for (auto& [label, frame] : symbolDef()->labels) addFrameRule(frame, [this] { layeringRule(); });
}

// The rule reaches the underwear and the one-piece through the doll the layer is part of;
// while the screen's art is still being built there is none yet, and nothing to rule.
void Tops::layeringRule() {
  Doll* doll = dollHolding(*this);
  if (!doll) return;
  doll->underwear.visible = underwearShows(currentLabel(), doll->onepeace.currentLabel());
}

}  // namespace kavela
