/*
 * Turns a colour name into transforms and visibility on the doll's layers, checking the name
 * before a layer is touched.
 */
#include "face/ColourRules.h"

#include "look/ColourTables.h"
#include "look/Doll.h"
#include "look/HairBand.h"
#include "look/ItemCodes.h"

namespace kavela {

void showSkinColour(Doll& doll, const std::string& colour) {
  if (!isColourName(colour)) return;
  doll.body.setColorTransform(colourTransform(DollLayer::Body, colour, ""));
}

void showEyeColour(Doll& doll, const std::string& colour) {
  if (!isColourName(colour)) return;
  // With "black" the loop leaves EyesB visible and hides Eyes and EyesW, so the previous colour's
  // layer needs no separate step.
  for (DollLayer eyes : {DollLayer::Eyes, DollLayer::EyesB, DollLayer::EyesW})
    doll.layer(eyes).visible = eyeLayerShows(eyes, colour);
}

void showHairColour(Doll& doll, const std::string& colour) {
  if (!isColourName(colour)) return;
  for (DollLayer hair : {DollLayer::HairF, DollLayer::HairB}) doll.layer(hair).setColorTransform(colourTransform(hair, "", colour));
  applyHairBandRule(doll, colour);
}

}  // namespace kavela
