#pragma once
#include <string>

namespace kavela {

struct Doll;

// What the colour names "black", "yellow" and "white" do to the doll. "yellow" is the art's
// own colour. A name other than the three changes nothing.

// The body takes the skin's transform.
void showSkinColour(Doll& doll, const std::string& colour);
// Exactly one of the three eye layers is visible: eyesB for black, eyes for yellow, eyesW for
// white. All three keep following the eye item.
void showEyeColour(Doll& doll, const std::string& colour);
// Front and back hair take their transforms, and the hair band follows the hair band rule.
void showHairColour(Doll& doll, const std::string& colour);

}  // namespace kavela
