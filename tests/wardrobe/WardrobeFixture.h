#pragma once
// The wardrobe on the dress-up screen of the whole game: menus opened from the tool bar, items
// and the variant chooser tapped through hit-testing.
#include <string>

#include "app/Home.h"
#include "dressup/AtChange.h"
#include "dressup/DressUpFixture.h"

namespace kavela::testing {

class WardrobeFixture : public DressUpFixture {
 protected:
  // Opens a category's panel ("Tops" by "topsButton") and waits for the tool bar's wiggle to
  // end; returns the item menu.
  Clip& openMenu(const std::string& category) {
    std::string button = category;
    button[0] = static_cast<char>(std::tolower(button[0]));
    EXPECT_TRUE(tap("home.atChange.menuBs." + button + "Button"));
    EXPECT_GE(tickUntil([&] { return !atChange().menuBs.visible; }, 30), 0);
    auto* menu = dynamic_cast<Clip*>(screenPart("_m" + category));
    EXPECT_NE(menu, nullptr) << "no menu of " << category;
    return *menu;
  }
  void closeMenu(const std::string& category) {
    EXPECT_TRUE(tap("home.atChange._close" + category));
    ticks(1);
  }
  // Taps an item button of the open menu; a strip is first dragged so that the item is on
  // the screen, as the player would.
  void tapItem(const std::string& category, const std::string& button) {
    DisplayObject* item = screenPart("_m" + category + "." + button);
    ASSERT_NE(item, nullptr) << button;
    const double itemY = item->stageMatrix().apply({0, 0}).y;
    if (itemY > 900) drag(470, 850, 470, 850 - (itemY - 700));
    if (itemY < 60) drag(470, 200, 470, 200 + (200 - itemY));
    ASSERT_TRUE(tap("home.atChange._m" + category + "." + button));
    ticks(1);
  }
  void drag(double x1, double y1, double x2, double y2, int steps = 6) {
    stage.touchBegin(0, {x1, y1});
    for (int i = 1; i <= steps; ++i) stage.touchMove(0, {x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps});
    stage.touchEnd(0, {x2, y2});
    ticks(1);
  }
  // Opens the menu, taps the item and closes the menu again.
  void choose(const std::string& category, const std::string& button) {
    openMenu(category);
    tapItem(category, button);
    closeMenu(category);
  }
};

}  // namespace kavela::testing
