/*
 * Sets the hair band's visibility from the front hair's current frame label and the hair colour.
 * Nothing here watches either, so the rule must be applied again after one changes.
 */
#include "look/HairBand.h"

#include "look/Doll.h"

namespace kavela {

bool hairBandShown(const std::string& frontHair, const std::string& hairColour) {
  return frontHair == "h01f" && (hairColour == "black" || hairColour == "white");
}

void applyHairBandRule(const Clip& hairF, Clip& hairBand, const std::string& hairColour) {
  hairBand.visible = hairBandShown(hairF.currentLabel(), hairColour);
}

void applyHairBandRule(Doll& doll, const std::string& hairColour) {
  applyHairBandRule(doll.hairF, doll.hairBand, hairColour);
}

}  // namespace kavela
