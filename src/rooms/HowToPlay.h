#pragma once
#include "platform/Clip.h"
#include "platform/EscCloses.h"
#include "platform/TapButton.h"

namespace kavela {

class NextButton1;
class NextButton2;
class BackButton1;
class SoundOnOff;

// The three-page how-to-play guide. Each page's arrows turn to the next or the previous page;
// the close button leads back to the home room, on every page; Esc taps it.
class HowToPlay : public Clip, public EscCloses {
 public:
  HowToPlay();
  DisplayObject* escCloseButton() override { return &closeHTP; }
  Clip& closeHTP;
  NextButton1& nextButton1;  // page 1 → 2
  BackButton1& backButton1;  // page 2 → 1
  NextButton2& nextButton2;  // page 2 → 3
  BackButton1& backButton2;  // page 3 → 2
  SoundOnOff& soundOnOf_HTP;

 protected:
  void setUp() override;
  void tearDown() override;

 private:
  void showPage1();
  void showPage2();
  void showPage3();
  void closeTapped();
  TapButton _close, _next1, _back1, _next2, _back2;
};

}  // namespace kavela
