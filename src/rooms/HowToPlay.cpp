#include "rooms/HowToPlay.h"

#include "app/Home.h"
#include "app/SoundOnOff.h"
#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "rooms/PulsingButton.h"
#include "rooms/ScreenHub.h"

namespace kavela {

KAVELA_SYMBOL(HowToPlay, "HowToPlay");

HowToPlay::HowToPlay()
    : Clip("HowToPlay"),
      closeHTP(bind<Clip>("closeHTP")),
      nextButton1(bind<NextButton1>("nextButton1")),
      backButton1(bind<BackButton1>("backButton1")),
      nextButton2(bind<NextButton2>("nextButton2")),
      backButton2(bind<BackButton1>("backButton2")),
      soundOnOf_HTP(bind<SoundOnOff>("soundOnOf_HTP")) {}

void HowToPlay::addedToStage() {
  Clip::addedToStage();
  debugLog("HowToPlay初期化");
  logMemory();
  collectMemory();
  _closeTap = closeHTP.onTap.connect([this](const TouchEvent&) { closeTapped(); });
  arm(_next1Tap, nextButton1, &HowToPlay::showPage2);
}

// The buttons of every page are let go, not only those of the page shown.
void HowToPlay::removedFromStage() {
  collectMemory();
  logMemory();
  for (Connection* c : {&_closeTap, &_next1Tap, &_back1Tap, &_next2Tap, &_back2Tap}) c->reset();
  collectMemory();
}

void HowToPlay::arm(Connection& tap, Clip& button, void (HowToPlay::*turn)()) {
  if (!tap.connected()) tap = button.onTap.connect([this, turn](const TouchEvent&) { (this->*turn)(); });
}

// A page arms its own buttons; those of the page left behind stay armed but are not shown.
void HowToPlay::showPage1() {
  gotoAndStop("page1");
  arm(_next1Tap, nextButton1, &HowToPlay::showPage2);
}

void HowToPlay::showPage2() {
  gotoAndStop("page2");
  arm(_back1Tap, backButton1, &HowToPlay::showPage1);
  arm(_next2Tap, nextButton2, &HowToPlay::showPage3);
}

void HowToPlay::showPage3() {
  gotoAndStop("page3");
  arm(_back2Tap, backButton2, &HowToPlay::showPage2);
}

void HowToPlay::closeTapped() {
  collectMemory();
  logMemory();
  hubOf(*this).finishHTP = true;
}

}  // namespace kavela
