#include "wardrobe/Tops.h"

#include "dressup/AtChange.h"
#include "wardrobe/Layering.h"

namespace kavela {

KAVELA_SYMBOL(Tops, "Tops");

Tops::Tops() : Clip("Tops") {
  for (auto& [label, frame] : symbolDef()->labels) addFrameRule(frame, [this] { layeringRule(); });
}

// The rule reaches the underwear and the one-piece through the screen the layer stands in;
// while the screen's art is still being built there is none yet, and nothing to rule.
void Tops::layeringRule() {
  auto* screen = dynamic_cast<AtChange*>(parent());
  if (!screen) return;
  screen->underwear.visible = underwearShows(currentLabel(), screen->onepeace.currentLabel());
}

}  // namespace kavela
