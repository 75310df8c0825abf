#include <vector>

#include "DressUpFixture.h"
#include "app/Home.h"
#include "platform/Application.h"
#include "platform/host/Script.h"
#include "rooms/AtHome.h"

namespace kavela::testing {
namespace {

class Leaving : public DressUpFixture {
 protected:
  // The next start of the game on what the device holds now.
  void restart() {
    MemoryStore::Records device = store->stored();
    stage.removeChild(*root);
    stage.tick();
    root = nullptr;
    useStore(std::make_unique<MemoryStore>(device));
    startToHome();
  }

  struct LayerLook {
    std::string name, label;
    bool visible;
    ColorTransform tint;
    bool operator==(const LayerLook&) const = default;
  };
  friend void PrintTo(const LayerLook& l, std::ostream* os) { *os << l.name << " " << l.label << (l.visible ? "" : " hidden"); }

  // What the doll shows: every placed layer's frame, visibility and colour transform.
  std::vector<LayerLook> doll() {
    std::vector<LayerLook> out;
    AtChange& s = atChange();
    for (Clip* c : {&s.wallPaper, &s.hairB, &s.body, &s.panty, &s.underwear, &s.socks, &s.shoes, &s.bottoms,
                    &s.onepeace, &s.tops, &s.outer, &s.eyebrrows, &s.eyes, &s.eyesB, &s.eyesW, &s.mouth,
                    &s.effect1, &s.effect2, &s.hairF, &s.hairBand})
      out.push_back({c->name, c->currentLabel(), c->visible, c->colorTransform()});
    return out;
  }
};

// The back button writes the whole look with both flags in one flush at the tap, plays its
// little animation under the flash, and the hub shows the home room after it; a second tap
// does nothing.
TEST_F(Leaving, SavesTheWholeLookOnceAndGoesHome) {
  enterDressUp();
  ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));
  ticks(3);
  hub().dataText = "";  // an empty comment is saved as it is
  hub().dataCV = false;
  const int flushes = store->flushCount();
  const int starts = plays("Start01");
  AtChange& s = atChange();
  Clip& back = s.menuBs.back1Button;
  double bx, by;
  ASSERT_TRUE(findTapPoint(stage, back, bx, by));
  tapAt(bx, by);
  EXPECT_EQ(store->flushCount(), flushes + 1);
  EXPECT_EQ(plays("Start01"), starts + 1);

  const StoreValues& saved = savedRecord();
  EXPECT_EQ(saved.size(), 33u);  // 31 keys and the two flags
  EXPECT_EQ(std::get<std::string>(saved.at("loadFlag")), "1");
  EXPECT_EQ(std::get<std::string>(saved.at("loadFlag2")), "1");
  const OutfitState& look = hub();
  for (const SaveRecord::Key& key : SaveRecord::keys()) {
    if (auto* text = std::get_if<std::string OutfitState::*>(&key.field)) {
      EXPECT_EQ(std::get<std::string>(saved.at(key.name)), look.*(*text)) << key.name;
    } else if (auto* flag = std::get_if<bool OutfitState::*>(&key.field)) {
      EXPECT_EQ(std::get<bool>(saved.at(key.name)), look.*(*flag)) << key.name;
    }
  }
  EXPECT_EQ(std::get<std::string>(saved.at("wall_01")), "w01");
  EXPECT_EQ(std::get<std::string>(saved.at("dataMusicN_01")), "Music02");

  // The flash is on top from the tap, clear at first.
  Clip* flash = dynamic_cast<Clip*>(s.children().back().get());
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->kind(), "CameraFl");
  EXPECT_DOUBLE_EQ(flash->alpha, 0);

  // Shrink and turn, spring back, settle: the button turns from where the pointer left it.
  const double rotations[] = {2, 8, -2.5, -6, 0};
  for (double r : rotations) {
    tapAt(bx, by);  // under the flash, and locked for good
    ticks(1);
    ASSERT_NE(hub().atChange, nullptr);
    EXPECT_NEAR(back.rotation, r, 1e-9);
  }
  EXPECT_DOUBLE_EQ(back.scaleX, 1);
  EXPECT_DOUBLE_EQ(back.scaleY, 1);
  EXPECT_DOUBLE_EQ(flash->alpha, 1);
  EXPECT_TRUE(hub().finishAtChange);
  ASSERT_GE(tickUntil([&] { return hub().atChange == nullptr; }, 2), 0);
  ASSERT_NE(hub().atHome, nullptr);
  EXPECT_DOUBLE_EQ(hub().atHome->homeMenu.x, AtHome::kMiddleView);
  ticks(5);
  EXPECT_EQ(store->flushCount(), flushes + 1);
  EXPECT_EQ(plays("Start01"), starts + 1);
  int teardowns = 0;
  for (auto& line : capturedDebugLines()) teardowns += line == "atChangeリスナー解除";
  EXPECT_EQ(teardowns, 1);
}

// Leaving the game from inside the dress-up screen saves nothing of the visit.
TEST_F(Leaving, NoOtherExitSaves) {
  enterDressUp();
  const int flushes = store->flushCount();
  ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));
  ticks(3);
  Application::current().clearExit();
  Application::current().onDeactivate.emit();
  EXPECT_TRUE(Application::current().exitRequested());
  Application::current().clearExit();
  EXPECT_EQ(store->flushCount(), flushes);
  EXPECT_EQ(savedRecord().count("loadFlag"), 0u);
  EXPECT_EQ(std::get<std::string>(savedRecord().at("wall_01")), "w00");
}

// Once the screen has torn down, neither its tool bar nor the end of its animation reaches it.
TEST_F(Leaving, NothingReachesTheScreenAfterItsTeardown) {
  enterDressUp();
  ASSERT_TRUE(tap("home.atChange.menuBs.back1Button"));
  ticks(1);  // the first stage runs
  AtChange& s = atChange();
  std::unique_ptr<DisplayObject> old = hub().detachChild(s);
  hub().atChange = nullptr;
  EXPECT_TRUE(logged("atChangeリスナー解除"));
  ticks(10);
  EXPECT_FALSE(hub().finishAtChange);
  const std::string wall = hub().wall;
  TouchEvent touch;
  s.menuBs.wallButton.onTouchOver.emit(touch);
  s.menuBs.wallButton.onTap.emit(touch);
  s.menuBs.hairButton.onTap.emit(touch);
  EXPECT_DOUBLE_EQ(s.menuBs.wallButton.rotation, 0);
  EXPECT_EQ(hub().wall, wall);
  EXPECT_EQ(s.changeHair, nullptr);
  ticks(1);
}

// A new visit, and the next start after leaving, show the doll as the last visit left it,
// colour variants included.
TEST_F(Leaving, TheNextVisitAndTheNextStartShowTheSameDoll) {
  OutfitState look;
  look.dataHf = "h09f";
  look.dataHb = "h00b";
  look.dataT = "t05";
  look.dataEs = "es12";
  look.dataSEs = "ses12";
  look.dataEyC = "white";
  look.ccTFNo = "cc3";
  look.ccShFNo = "cc4";
  useSavedLook(look);
  enterDressUp();
  ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));
  ticks(3);
  const std::vector<LayerLook> left = doll();
  EXPECT_EQ(left[0].label, "w01");
  leaveDressUp();
  enterDressUp();
  EXPECT_EQ(doll(), left);
  leaveDressUp();
  restart();
  enterDressUp();
  EXPECT_EQ(doll(), left);
}

}  // namespace
}  // namespace kavela::testing
