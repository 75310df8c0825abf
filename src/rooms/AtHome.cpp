#include "rooms/AtHome.h"

#include <optional>

#include "platform/ArtLibrary.h"
#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "platform/Services.h"
#include "platform/SetUpLog.h"
#include "platform/Stage.h"
#include "platform/ads/AdService.h"
#include "platform/sound/ShortSounds.h"
#include "rooms/HomeMenu.h"
#include "rooms/ScreenHub.h"
#include "rooms/SoundOnOff.h"
#include "wardrobe/HeroinePortrait.h"

namespace kavela {

KAVELA_SYMBOL(AtHome, "AtHome");

namespace {
constexpr double kViewStep = 479;  // from one view to the next
constexpr double kBumpEnd = 505;   // a pan past the last view runs out this far and comes back
}  // namespace

AtHome::AtHome()
    : Clip("AtHome"),
      homeMenu(bind<HomeMenu>("homeMenu")),
      leftButton(bind<Clip>("leftButton")),
      rightButton(bind<Clip>("rightButton")),
      sound_atHome(bind<SoundOnOff>("sound_atHome")) {}

void AtHome::makeArtAhead(const OutfitState& look, const DisplayObject& hub) {
  std::unique_ptr<DisplayObject> room = ArtLibrary::create("AtHome");  // as it will be added, never shown
  static_cast<AtHome&>(*room).homeMenu.heroine.show(look);
  RasterCache& rasters = Stage::current().rasters();
  const double s = rasters.scale();
  rasters.prepareListed([&] {
    std::vector<Renderer::Layer> layers;
    Renderer::collect(*room, Matrix{s, 0, 0, s, 0, 0} * hub.stageMatrix() * room->localMatrix(), 1, ColorTransform{},
                      rasters, s, layers);
  });
}

void AtHome::setUp() {
  logSetUp("atHome初期化", Collect::AfterMemoryLine);
  Services::current().ads().configure(Services::current().settings.homeAdUnit);
  homeMenu.heroine.show(hubOf(*this));
  _select01 = std::make_unique<Sound>("Select01");
  _select02 = std::make_unique<Sound>("Select02");
  _start01 = std::make_unique<Sound>("Start01");
  _listeners.on(leftButton.onTap, [this] { pan(+1); });
  _listeners.on(rightButton.onTap, [this] { pan(-1); });
  _menuButtons.add(homeMenu.dekakeruButton, [this] { menuTapped(&ScreenHub::asobikata); });
  _menuButtons.add(homeMenu.kigaeruButton, [this] { menuTapped(&ScreenHub::kigaeru); });
  _menuButtons.add(homeMenu.onedariButton, [this] { menuTapped(&ScreenHub::onedari); });
  _menuButtons.armAll();
}

void AtHome::tearDown() {
  logTearDown("atHomeリスナー解除");
  _listeners.clear();
  _menuButtons.clear();
  _pans.clear();
  _tween.reset();
  _leaving.reset();
  _select01.reset();
  _select02.reset();
  _start01.reset();
  collectMemory();
}

// Every tap starts its own tween from where the strip is now; when tweens overlap, the one
// started last sets the strip's position on each frame.
void AtHome::pan(int direction) {
  collectMemory();
  logMemory();
  const double p = homeMenu.x;
  _tween = Tween::start(homeMenu, Property::X, Ease::QuadOut, p, p + direction * kViewStep, 3);
  std::erase_if(_pans, [](const PanTween& t) { return !t.tween->running(); });
  _pans.push_back({_tween, _tween->onComplete.connect([this] { settle(); })});
  std::shared_ptr<SoundChannel> select = playShortSound(*_select01);
  if (direction * p >= kViewStep) {  // already on the last view that way: bump
    _tween->setFrames(2);
    _tween->setEnd(direction * kBumpEnd);
    select->stop();
    playShortSound(*_select02);
    collectMemory();
    logMemory();
  }
}

namespace {
struct Settle {
  double to;
  int frames;
};

// Where the strip goes from where a pan left it: past an end back to that end, and between
// two views to the outer one on its side, never to the middle; nowhere when it rests on a view.
std::optional<Settle> settleFrom(double x) {
  if (x < AtHome::kRightView) return Settle{AtHome::kRightView, 3};
  if (x > AtHome::kLeftView) return Settle{AtHome::kLeftView, 3};
  if (x < AtHome::kMiddleView && x > AtHome::kRightView) return Settle{AtHome::kRightView, 2};
  if (x > AtHome::kMiddleView && x < AtHome::kLeftView) return Settle{AtHome::kLeftView, 2};
  return std::nullopt;
}
}  // namespace

void AtHome::settle() {
  const double x = homeMenu.x;
  auto s = settleFrom(x);
  if (!s) return;
  collectMemory();
  logMemory();
  _tween = Tween::start(homeMenu, Property::X, Ease::QuadOut, x, s->to, s->frames);
}

// The room leaves after the start sound, however long the fade takes; the sound plays (maybe
// silently) even with the sound switched off.
void AtHome::menuTapped(bool ScreenHub::*flag) {
  _menuButtons.disarmAll();
  collectMemory();
  _leaving = playShortSound(*_start01);
  if (flag == &ScreenHub::asobikata) debugLog("ま～だだよ");
  // While the start sound plays, the next screen's art is made ready for its first frame.
  const char* next = flag == &ScreenHub::kigaeru ? "AtChange" : flag == &ScreenHub::onedari ? "StudyRoom" : "HowToPlay";
  Stage::current().rasters().prepare(ArtLibrary::current().drawingsShownBy(next));
  _tween = Tween::start(*this, Property::Alpha, Ease::QuadOut, alpha, 0, 4);
  _listeners.on(_leaving->onSoundComplete, [this, flag] {
    logMemory();
    hubOf(*this).*flag = true;
  });
}

}  // namespace kavela
