#include "wardrobe/Onepeace.h"

#include "dressup/AtChange.h"
#include "wardrobe/Layering.h"

namespace kavela {

KAVELA_SYMBOL(Onepeace, "Onepeace");

Onepeace::Onepeace() : Clip("Onepeace") {
  for (auto& [label, frame] : symbolDef()->labels) addFrameRule(frame, [this] { layeringRule(); });
}

// Reaches the underwear, the panty and the top through the screen the layer stands in (none
// while the screen's art is still being built).
void Onepeace::layeringRule() {
  auto* screen = dynamic_cast<AtChange*>(parent());
  if (!screen) return;
  const std::string onepiece = currentLabel();
  screen->underwear.visible = underwearShows(screen->tops.currentLabel(), onepiece);
  screen->panty.visible = pantyShows(onepiece);
}

}  // namespace kavela
