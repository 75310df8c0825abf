#include "app/StartPage.h"

#include "app/Main.h"
#include "rooms/SoundOnOff.h"
#include "platform/ArtLibrary.h"
#include "platform/Memory.h"
#include "platform/Motion.h"
#include "platform/RasterCache.h"
#include "platform/Stage.h"
#include "wardrobe/HeroinePortrait.h"

namespace kavela {

KAVELA_SYMBOL(StartPage, "StartPage");
// The sparkles of the title, and of the home room: calm motion holds them still.
static const bool kCalmSparkles = holdStillWhenCalm({"TitleTwinkle", "TitleTwinkleLate"});

StartPage::StartPage()
    : Clip("StartPage"),
      titleLogo(bind("titleLogo")),
      makerLogo(bind("makerLogo")),
      startButton(bind("startButton")),
      sound_startPage(bind<SoundOnOff>("sound_startPage")),
      heroine(bind<HeroinePortrait>("heroine")) {
  // The intro runs from frame 1 and rests on its last frame.
  addFrameRule(totalFrames(), [this] { stop(); });
}

void StartPage::setUp() {
  start_ = std::make_unique<Sound>("Start01");
  finishStartPage = false;
  Main& root = Main::current();
  heroine.show(root.lookFromPhoto ? *root.lookFromPhoto : root.kaveSaveData.savedLook());
  tap_ = startButton.onTap.connect([this](const TouchEvent&) { startTapped(); });
  gotoAndPlay(1);
}

void StartPage::startTapped() {
  tap_.reset();  // the start button answers once
  playShortSound(*start_);
  // While the button springs and the title fades, the home room's art is made ready.
  Stage::current().rasters().prepare(ArtLibrary::current().drawingsShownBy("AtHome"));
  tweenX_ = Tween::start(startButton, Property::ScaleX, Ease::ElasticOut, startButton.scaleX, 0.8, 3);
  tween_ = Tween::start(startButton, Property::ScaleY, Ease::ElasticOut, startButton.scaleY, 1.2, 3);
  tweenEnd_ = tween_->onComplete.connect([this] { settle(); });
}

void StartPage::settle() {
  tweenX_ = Tween::start(startButton, Property::ScaleX, Ease::ElasticOut, startButton.scaleX, 1, 7);
  tween_ = Tween::start(startButton, Property::ScaleY, Ease::ElasticOut, startButton.scaleY, 1, 7);
  tweenEnd_ = tween_->onComplete.connect([this] { fade(); });
}

void StartPage::fade() {
  StartPage& self = *Main::current().startPage;
  tween_ = Tween::start(self, Property::Alpha, Ease::QuadOut, self.alpha, 0, 8);
  tweenEnd_ = tween_->onComplete.connect([this] {
    collectMemory();
    finishStartPage = true;
  });
}

void StartPage::tearDown() {
  tap_.reset();
  // Without this, a tween still running could call back into a page that has been taken down.
  tweenEnd_.reset();
  start_.reset();
}

}  // namespace kavela
