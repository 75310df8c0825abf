#include "app/Main.h"

#include "app/GameNames.h"
#include "app/Home.h"
#include "app/StartPage.h"
#include "platform/Application.h"
#include "platform/DebugLog.h"
#include "platform/KeyPlay.h"
#include "platform/notice/NoticeBoard.h"
#include "platform/Memory.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/store/LocalStore.h"

namespace kavela {

Main::Main() { name = "main"; }

Main::~Main() = default;

ScreenHub& Main::shownHub() { return *home; }

void Main::addedToStage() {
  Application& app = Application::current();
  debugLog("縦:" + std::to_string(app.visibleHeight));
  debugLog("visible area: " + std::to_string(app.visibleWidth) + " x " + std::to_string(app.visibleHeight));
  debugLog("resolution: " + std::to_string(app.screenHeight));

  ownStartPage_ = std::make_unique<StartPage>();
  ownStartPage_->name = "startPage";
  ownHome_ = std::make_unique<Home>();
  ownHome_->name = "home";
  startPage = ownStartPage_.get();
  home = ownHome_.get();

  kaveSaveData.writeDefaults();
  musicPlaying = false;
  finishFadeOut = true;

  startPage->x = stage()->stageWidth() / 2.0;
  startPage->y = stage()->stageHeight() / 2.0;
  addChild(std::move(ownStartPage_));
  tick_ = onTick.connect([this] { handOver(); });
  tickListenersAnswerOnly();  // it waits for the title's end
  deactivate_ = app.onDeactivate.connect([&app] { app.exit(); });  // writes nothing
  banner.start(Services::current().ads(), Services::current().settings.bannerAdUnit);
  // Esc taps the close button of what the screen shown now has open; on the title, nothing.
  keys = std::make_unique<KeyPlay>(*stage(), *stage(), [this]() -> DisplayObject* {
    return home && home->onStage() ? home->closeButtonOfWhatIsOpen() : nullptr;
  });
  names = std::make_unique<GameNames>(*this, keys->ring());
  notices = std::make_unique<NoticeBoard>(*stage(), *stage());
  // The stage is flat: the root's perspective projection (55 degrees, centred on the stage
  // centre) has nothing to project, since no element is shown with depth.
}

void Main::handOver() {
  // Returns on every tick until the title screen's fade has ended. The steps below can run only
  // once, as ownHome_ is empty after its move.
  if (!startPage || !startPage->finishStartPage) return;
  home->x = stage()->stageWidth() / 2.0;
  home->y = stage()->stageHeight() / 2.0;
  addChild(std::move(ownHome_));
  tick_.reset();
  removeChild(*startPage);
  startPage = nullptr;
  collectMemory();
}

}  // namespace kavela
