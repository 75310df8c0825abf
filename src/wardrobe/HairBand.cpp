/*
 * Works out the hair band's visibility from the front hair's label and the hair colour; both
 * setters end in the same test.
 */
#include "wardrobe/HairBand.h"

#include "app/Home.h"
#include "dressup/AtChange.h"
#include "platform/Clip.h"
#include "rooms/ScreenHub.h"

namespace kavela {

bool hairBandShown(const std::string& frontHair, const std::string& hairColour) {
  return frontHair == "h01f" && (hairColour == "black" || hairColour == "white");
}

// Reads the label the front hair shows now, so the layer must be moved to its new style before
// this call.
void applyHairBandRule(const Clip& hairF, Clip& hairBand, const std::string& hairColour) {
  hairBand.visible = hairBandShown(hairF.currentLabel(), hairColour);
}

void applyHairBandRule(AtChange& screen) {
  applyHairBandRule(screen.hairF, screen.hairBand, hubOf(screen).dataHrC);
}

}  // namespace kavela
