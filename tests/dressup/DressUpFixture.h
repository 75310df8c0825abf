#pragma once
// The whole game on the dress-up screen, entered from the home room through its button.
#include <string>

#include "look/SaveRecord.h"
#include "dressup/AtChange.h"
#include "rooms/AtHome.h"
#include "support/GameFixture.h"

namespace kavela::testing {

class DressUpFixture : public GameFixture {
 protected:
  DressUpFixture() { sound.setLength("Start01", 100); }

  AtChange& atChange() { return *hub().atChange; }

  // A store holding the look an earlier run saved by leaving the dress-up screen.
  void useSavedLook(const OutfitState& look) {
    MemoryStore earlier;
    SaveRecord record(earlier.open(SaveRecord::kStoreName));
    record.writeDefaults();
    record.saveLook(look);
    useStore(std::make_unique<MemoryStore>(earlier.stored()));
  }

  // From wherever the game is (not started, title, home room) to the dress-up screen.
  void enterDressUp() {
    if (!root || root->startPage) startToHome();
    ASSERT_NE(hub().atHome, nullptr);
    hub().atHome->homeMenu.x = AtHome::kMiddleView;
    ASSERT_TRUE(tap("home.atHome.homeMenu.kigaeruButton"));
    ASSERT_GE(tickUntil([&] { return hub().atChange != nullptr; }), 0);
  }

  // Leaves by the back button and waits for the home room.
  void leaveDressUp() {
    ASSERT_TRUE(tap("home.atChange.menuBs.back1Button"));
    ASSERT_GE(tickUntil([&] { return hub().atChange == nullptr && hub().atHome != nullptr; }), 0);
  }

  DisplayObject* screenPart(const std::string& name) { return find("home.atChange." + name); }
  std::string label(const std::string& path) {
    auto* clip = dynamic_cast<Clip*>(find("home.atChange." + path));
    return clip ? clip->currentLabel() : "(none)";
  }

  // Whether the tool bar answers: a tap on the wallpaper button steps the wallpaper (and the
  // wallpaper is put back afterwards, once the bar is unlocked again).
  bool toolBarAnswers() {
    std::string before = atChange().wallPaper.currentLabel();
    if (!tap("home.atChange.menuBs.wallButton")) return false;
    bool stepped = atChange().wallPaper.currentLabel() != before;
    ticks(4);
    if (stepped) {
      atChange().wallPaper.gotoAndStop(before);
      hub().wall = before;
    }
    return stepped;
  }

  // The stored record after the game flushed it.
  const StoreValues& savedRecord() { return store->stored().at(SaveRecord::kStoreName); }
};

}  // namespace kavela::testing
