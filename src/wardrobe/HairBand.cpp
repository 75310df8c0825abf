#include "wardrobe/HairBand.h"

#include "platform/Clip.h"

namespace kavela {

bool hairBandShown(const std::string& frontHair, const std::string& hairColour) {
  return frontHair == "h01f" && (hairColour == "black" || hairColour == "white");
}

void applyHairBandRule(const Clip& hairF, Clip& hairBand, const std::string& hairColour) {
  hairBand.visible = hairBandShown(hairF.currentLabel(), hairColour);
}

}  // namespace kavela
