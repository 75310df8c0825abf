#include "rooms/HowToPlay.h"

#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "platform/SetUpLog.h"
#include "rooms/PulsingButton.h"
#include "rooms/ScreenHub.h"
#include "rooms/SoundOnOff.h"

namespace kavela {

KAVELA_SYMBOL(HowToPlay, "HowToPlay");

HowToPlay::HowToPlay()
    : Clip("HowToPlay"),
      closeHTP(bind<Clip>("closeHTP")),
      nextButton1(bind<NextButton1>("nextButton1")),
      backButton1(bind<BackButton1>("backButton1")),
      nextButton2(bind<NextButton2>("nextButton2")),
      backButton2(bind<BackButton1>("backButton2")),
      soundOnOf_HTP(bind<SoundOnOff>("soundOnOf_HTP")),
      _close(closeHTP, [this] { closeTapped(); }),
      _next1(nextButton1, [this] { showPage2(); }),
      _back1(backButton1, [this] { showPage1(); }),
      _next2(nextButton2, [this] { showPage3(); }),
      _back2(backButton2, [this] { showPage2(); }) {}

void HowToPlay::setUp() {
  logSetUp("HowToPlay初期化", Collect::AfterMemoryLine);
  _close.arm();
  _next1.arm();
}

// The buttons of every page are let go, not only those of the page shown.
void HowToPlay::tearDown() {
  logTearDown();
  for (TapButton* b : {&_close, &_next1, &_back1, &_next2, &_back2}) b->disarm();
  collectMemory();
}

// A page arms its own buttons; those of the page left behind stay armed but are not shown.
void HowToPlay::showPage1() {
  gotoAndStop("page1");
  _next1.arm();
}

void HowToPlay::showPage2() {
  gotoAndStop("page2");
  _back1.arm();
  _next2.arm();
}

void HowToPlay::showPage3() {
  gotoAndStop("page3");
  _back2.arm();
}

void HowToPlay::closeTapped() {
  collectMemory();
  logMemory();
  hubOf(*this).finishHTP = true;
}

}  // namespace kavela
