/*
 * Builds the nine colour sets from one table. While the program starts, each row is bound to its
 * symbol; from then on ArtLibrary makes a ColourSet with that row's button and frame names
 * whenever it creates the symbol.
 */
#include "face/ColourSet.h"

namespace kavela {

ColourSet::ColourSet(const std::string& symbol, const std::string& buttonName, std::string onFrame,
                     std::string offFrame)
    : Clip(symbol), button(bind(buttonName)), onFrame_(std::move(onFrame)), offFrame_(std::move(offFrame)) {}

namespace {

struct ColourSetArt {
  const char* symbol;
  const char* button;
  const char* onFrame;
  const char* offFrame;
};

// The nine colour sets: skin, eyes and hair, each in black, yellow and white.
const ColourSetArt kColourSets[] = {
    {"SkinBset", "skinBtnB", "skcBOn", "skcBOff"}, {"SkinYset", "skinBtnY", "skcYOn", "skcYOff"},
    {"SkinWset", "skinBtnW", "skcWOn", "skcWOff"}, {"EyesBset", "eyesBtnB", "eycBOn", "eycBOff"},
    {"EyesYset", "eyesBtnY", "eycYOn", "eycYOff"}, {"EyesWset", "eyesBtnW", "eycWOn", "eycWOff"},
    {"HairBset", "hairBtnB", "hrcBOn", "hrcBOff"}, {"HairYset", "hairBtnY", "hrcYOn", "hrcYOff"},
    {"HairWset", "hairBtnW", "hrcWOn", "hrcWOff"},
};

// One class serves nine symbols, so the binding is a loop run by this constant's initialiser. Each
// factory keeps its own copy of its row.
const bool kBound = [] {
  for (const ColourSetArt& art : kColourSets)
    ArtLibrary::bindClass(art.symbol, [art] {
      return std::make_unique<ColourSet>(art.symbol, art.button, art.onFrame, art.offFrame);
    });
  return true;
}();

}  // namespace

}  // namespace kavela
