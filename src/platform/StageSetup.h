#pragma once
#include <cstdint>

namespace kavela {

// What the game chooses about its stage: the size in stage pixels, the pace in ticks a
// second, and the opaque colour (ARGB) that shows wherever nothing is drawn.
struct StageSetup {
  int width;
  int height;
  double frameRate;
  uint32_t background;
};

}  // namespace kavela
