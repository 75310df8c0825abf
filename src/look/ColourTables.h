#pragma once
#include <string>

#include "look/Doll.h"
#include "platform/ColorTransform.h"

namespace kavela {

// The skin and hair colours "black", "yellow" and "white". "yellow" is the art's own colour.
ColorTransform skinTransform(const std::string& colour);

// Front hair and back hair take different transforms, so that black hair keeps its shape.
ColorTransform hairTransform(const std::string& colour, bool front);

// The doll's colour rules, which the dress-up screen applies to its layer clips and a portrait
// to the drawings it shows:
// the transform a skin or hair colour gives a layer it colours (the skin's to the body, the
// hair's to the front and back hair; the art's own colours to every other layer),
ColorTransform colourTransform(DollLayer layer, const std::string& skin, const std::string& hair);
// and which of the three eye layers shows for an eye colour: eyesB for "black", eyesW for
// "white", eyes for "yellow" (and for any other name). Every other layer is not an eye layer.
bool eyeLayerShows(DollLayer layer, const std::string& eyeColour);

}  // namespace kavela
