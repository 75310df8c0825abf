#include "face/ColourRules.h"

#include "look/ColourTables.h"
#include "look/Doll.h"
#include "look/HairBand.h"
#include "look/ItemCodes.h"

namespace kavela {

void showSkinColour(Doll& doll, const std::string& colour) {
  if (!isColourName(colour)) return;
  doll.body.setColorTransform(skinTransform(colour));
}

void showEyeColour(Doll& doll, const std::string& colour) {
  if (!isColourName(colour)) return;
  doll.eyes.visible = colour == "yellow";
  doll.eyesB.visible = colour == "black";
  doll.eyesW.visible = colour == "white";
}

void showHairColour(Doll& doll, const std::string& colour) {
  if (!isColourName(colour)) return;
  doll.hairF.setColorTransform(hairTransform(colour, true));
  doll.hairB.setColorTransform(hairTransform(colour, false));
  applyHairBandRule(doll, colour);
}

}  // namespace kavela
