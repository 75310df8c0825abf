#pragma once
#include <memory>

#include "face/FaceStrips.h"
#include "platform/Clip.h"
#include "platform/ListenerGroup.h"
#include "platform/TapButton.h"
#include "platform/sound/SoundDevice.h"

namespace kavela {

// The face editor: for each of the five face features a selector strip between a left and a
// right arrow. An arrow steps its strip one position with a fade; all ten arrows stay locked
// until the slide is over. The screen shows and hides the panel; hidden, it keeps its state
// and its tick.
class FaceEditer : public Clip {
 public:
  FaceEditer();

  Clip& btnLtEyebrrows;
  Clip& btnRtEyebrrows;
  Clip& btnLtEyes;
  Clip& btnRtEyes;
  Clip& btnLtMouth;
  Clip& btnRtMouth;
  Clip& btnLtEffect1;
  Clip& btnRtEffect1;
  Clip& btnLtEffect2;
  Clip& btnRtEffect2;
  SctEyeBrrows& sctEyebrrows;
  SctEyes& sctEyes;
  SctMouth& sctMouth;
  SctEffect1& sctEffect1;
  SctEffect2& sctEffect2;

  // Raised by a stepper when its slide is over; the next tick unlocks the arrows.
  bool finishSelectFaceParts = false;

 protected:
  void setUp() override;
  void tearDown() override;

 private:
  enum class Arrow { Left, Right };
  void addArrows(Clip& left, Clip& right, SelectorStrip& strip);
  void onArrowTap(SelectorStrip& strip, Arrow arrow);
  void tick();

  std::unique_ptr<Sound> _stepSound;  // Select01: the strip moves
  std::unique_ptr<Sound> _endSound;   // Select02: the strip is at the end it was asked past
  ButtonSet _arrows;
  ListenerGroup _listeners;
};

}  // namespace kavela
