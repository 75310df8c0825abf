#pragma once
#include <string>

#include "app/OutfitState.h"

namespace kavela {

class AtChange;
class Clip;

// A garment's layer on the doll and the hub field of its colour variant.
struct GarmentLayer {
  Clip& (*layer)(AtChange&);
  std::string OutfitState::*variant;
};

// Outerwear, one-piece, tops, bottoms, socks, shoes: the order in which a variant chooser
// looks for the layer it colours.
extern const GarmentLayer kGarmentLayers[6];

}  // namespace kavela
