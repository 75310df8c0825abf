#pragma once
#include <array>
#include <memory>
#include <string>

#include "look/OutfitState.h"
#include "face/ColourSet.h"
#include "platform/Clip.h"
#include "platform/ListenerGroup.h"
#include "platform/sound/SoundDevice.h"

namespace kavela {

struct Doll;

enum class ColourRow { Skin, Eyes, Hair };

// The skin, eye and hair colour editor: three rows of three colour sets, black, yellow and
// white. In each row the look's colour name, the set on its on frame and what the doll shows
// agree. It stands on the doll (in the dress-up screen) for the whole visit, opened or not, and
// its set-up colours the doll's body and hair from the saved colours.
class ColorEditer : public Clip {
 public:
  ColorEditer();

  ColourSet& skinBset;
  ColourSet& skinYset;
  ColourSet& skinWset;
  ColourSet& eyesBset;
  ColourSet& eyesYset;
  ColourSet& eyesWset;
  ColourSet& hairBset;
  ColourSet& hairYset;
  ColourSet& hairWset;

  // Puts the row's set of the colour on its on frame and the other two on their off frames.
  // A name other than the three leaves the row as it is.
  void showColourSets(ColourRow row, const std::string& colour);

 protected:
  void setUp() override;
  void tearDown() override;

 private:
  std::array<ColourSet*, 3> sets(ColourRow row);
  void onColourTap(ColourRow row, size_t colour);
  Doll& doll() const;
  OutfitState& look() const;

  std::unique_ptr<Sound> _select02;
  ListenerGroup _listeners;
};

}  // namespace kavela
