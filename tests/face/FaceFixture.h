#pragma once
// The whole game on the dress-up screen, with the face editor and the colour editor opened
// through the tool bar and driven by taps.
#include <string>

#include "dressup/AtChange.h"
#include "face/ColorEditer.h"
#include "face/FaceEditer.h"
#include "rooms/RoomsFixture.h"

namespace kavela::testing {

class FaceFixture : public RoomsFixture {
 protected:
  // Ticks a slide takes from the arrow's tap to the arrows answering again.
  static constexpr int kSlideTicks = 3;

  void enterDressUp() {
    if (!root) startToHome();
    leaveHomeBy(AtHome::kMiddleView, "kigaeruButton", [&] { return hub().atChange != nullptr; });
    ticks(1);
  }
  AtChange& screen() { return *hub().atChange; }
  FaceEditer& faceEditer() { return screen().faceEditer; }
  ColorEditer& colorEditer() { return screen().colorEditer; }

  void openFaceEditor() { openEditor("faceButton", screen().faceEditer); }
  void openColorEditor() { openEditor("colorButton", screen().colorEditer); }
  void openEditor(const std::string& button, Clip& panel) {
    ASSERT_TRUE(tap("home.atChange.menuBs." + button));
    ASSERT_GE(tickUntil([&] { return panel.visible && closeButton() != nullptr; }, 60), 0) << button;
  }
  // The open editor's close button, added to the screen above everything placed.
  DisplayObject* closeButton() {
    for (const char* name : {"_closeFaceEditer", "_closeColorEditer"})
      if (DisplayObject* close = screen().childByName(name)) return close;
    return nullptr;
  }
  void closeEditor() {
    DisplayObject* close = closeButton();
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(tap("home.atChange." + close->name));
  }
  // Back at the idle tool bar: slid home and answering taps.
  void waitForToolBar() {
    ASSERT_GE(tickUntil([&] { return screen().menuBs.visible && screen().menuBs.x == 0 && closeButton() == nullptr; }, 60), 0);
    ticks(1);
  }

  // Taps an arrow of the face editor and lets the slide run out.
  void step(const std::string& arrow) {
    ASSERT_TRUE(tap("home.atChange.faceEditer." + arrow));
    ticks(kSlideTicks);
  }
  // The latest short sound.
  std::string lastSound() const { return sound.played.empty() ? "" : sound.played.back().asset; }
};

}  // namespace kavela::testing
