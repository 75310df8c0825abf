/*
 * Turns a colour name into what the doll's layers need: a table row for the body and each hair
 * layer, the plain transform for other layers, and a yes or no for each eye layer.
 */
#include "look/ColourTables.h"

#include "look/ColourData.h"

namespace kavela {

ColorTransform skinTransform(const std::string& colour) { return tableTransform("colours", "skin", colour); }

ColorTransform hairTransform(const std::string& colour, bool front) {
  return tableTransform("colours", front ? "hairF" : "hairB", colour);
}

ColorTransform colourTransform(DollLayer layer, const std::string& skin, const std::string& hair) {
  switch (layer) {
    case DollLayer::Body: return skinTransform(skin);
    case DollLayer::HairF: return hairTransform(hair, true);
    case DollLayer::HairB: return hairTransform(hair, false);
    default: return {};
  }
}

bool eyeLayerShows(DollLayer layer, const std::string& eyeColour) {
  switch (layer) {
    // Covers whatever the two cases below don't, so exactly one eye layer shows for a name, even
    // an unknown one.
    case DollLayer::Eyes: return eyeColour != "black" && eyeColour != "white";
    case DollLayer::EyesB: return eyeColour == "black";
    case DollLayer::EyesW: return eyeColour == "white";
    default: return false;
  }
}

}  // namespace kavela
