/*
 * Applies a colour name to the doll's clips. Skin and hair are recoloured with transforms from the
 * colour tables, while the eyes switch between three ready-drawn layers.
 */
#include "face/ColourRules.h"

#include "app/ItemCodes.h"
#include "dressup/AtChange.h"
#include "face/ColourTables.h"
#include "wardrobe/HairBand.h"

namespace kavela {

void showSkinColour(AtChange& screen, const std::string& colour) {
  // The tables give an unknown name the same empty transform as yellow, so without this test it
  // would recolour the body.
  if (!isColourName(colour)) return;
  screen.body.setColorTransform(skinTransform(colour));
}

void showEyeColour(AtChange& screen, const std::string& colour) {
  if (!isColourName(colour)) return;
  screen.eyes.visible = colour == "yellow";
  screen.eyesB.visible = colour == "black";
  screen.eyesW.visible = colour == "white";
}

void showHairColour(AtChange& screen, const std::string& colour) {
  if (!isColourName(colour)) return;
  screen.hairF.setColorTransform(hairTransform(colour, true));
  screen.hairB.setColorTransform(hairTransform(colour, false));
  applyHairBandRule(screen.hairF, screen.hairBand, colour);
}

}  // namespace kavela
