#pragma once
// What the doll shows, layer by layer, and the same doll built afresh: a dressing room set up
// from the hub's look next to the one on the screen, taken down again at once.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Home.h"
#include "dressup/AtChange.h"
#include "platform/ArtLibrary.h"

namespace kavela::testing {

struct LayerState {
  std::string name, label;
  bool visible;
  double x, y, scaleX, scaleY, rotation, alpha;
  ColorTransform colour;
  bool operator==(const LayerState&) const = default;
};

inline std::vector<LayerState> dollState(AtChange& s) {
  Clip* layers[] = {&s.wallPaper, &s.board,     &s.hairB,   &s.body,  &s.panty,    &s.underwear, &s.socks,
                    &s.shoes,     &s.bottoms,   &s.onepeace, &s.tops, &s.outer,    &s.eyebrrows, &s.eyes,
                    &s.eyesB,     &s.eyesW,     &s.mouth,   &s.effect1, &s.effect2, &s.hairF,    &s.hairBand};
  std::vector<LayerState> out;
  for (Clip* c : layers)
    out.push_back({c->name, c->currentLabel(), c->visible, c->x, c->y, c->scaleX, c->scaleY, c->rotation, c->alpha,
                   c->colorTransform()});
  return out;
}

inline std::string describe(const std::vector<LayerState>& a, const std::vector<LayerState>& b) {
  std::ostringstream out;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (!(a[i] == b[i]))
      out << a[i].name << ": " << a[i].label << (a[i].visible ? " shown" : " hidden") << " vs fresh " << b[i].label
          << (b[i].visible ? " shown" : " hidden") << (a[i].colour == b[i].colour ? "" : " (colour differs)") << "\n";
  return out.str();
}

// A second dressing room set up from the hub's look as it is now; the hub points at it while
// it sets up (its panels reach their screen through the hub) and the hub's look must not move.
inline std::vector<LayerState> freshDollState(Home& hub) {
  AtChange* shown = hub.atChange;
  auto made = ArtLibrary::create("AtChange");
  auto* fresh = dynamic_cast<AtChange*>(made.get());
  fresh->visible = false;
  hub.atChange = fresh;
  hub.addChild(std::move(made));
  std::vector<LayerState> state = dollState(*fresh);
  hub.removeChild(*fresh);
  hub.atChange = shown;
  return state;
}

}  // namespace kavela::testing
