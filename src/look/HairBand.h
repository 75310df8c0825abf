#pragma once
#include <string>

namespace kavela {

class Clip;
struct Doll;

// The hair band goes with hairstyle 01 ("h01f") and shows only on black or white hair. The
// hair menu and the colour editor both follow this one rule.
bool hairBandShown(const std::string& frontHair, const std::string& hairColour);

// Shows or hides the band by the front hair's item and the hair colour.
void applyHairBandRule(const Clip& hairF, Clip& hairBand, const std::string& hairColour);
// The same on the doll.
void applyHairBandRule(Doll& doll, const std::string& hairColour);

}  // namespace kavela
