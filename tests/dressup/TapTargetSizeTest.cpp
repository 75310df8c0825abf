// Every tap target of every screen is at least 44 stage pixels wide and high (its drawn box on
// the stage), but for the ones listed below. The figures of every screen are printed.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DressUpFixture.h"
#include "platform/FocusRing.h"
#include "rooms/AtHome.h"
#include "rooms/HomeMenu.h"

namespace kavela::testing {
namespace {

constexpr double kSmallest = 44;

// Targets the art draws smaller than the smallest, by their names (none today: the comment
// box's photo toggle, the smallest, is 44 high).
const std::set<std::string> kSmallInTheArt = {};

// One tap target as seen on one screen. The path is dotted, outermost name first, and the sizes
// are in stage pixels.
struct Measured {
  std::string screen, path;
  double width, height;
};

class TapTargetSize : public DressUpFixture {
 protected:
  // Appends to found and never clears it, so a target present on several screens is counted once
  // for each. Call it when the screen has settled, since it records the boxes as they are at that
  // tick.
  void measure(const std::string& screen) {
    for (const TapTarget& t : tapTargets(stage)) {
      // The bounds go through the parent's matrix, not the element's own, which would apply the
      // element's own scale and rotation a second time.
      Rect box = t.element->parent()->stageMatrix().mapRect(t.element->bounds());
      std::string path;
      // Climbs towards the root, putting each name in front; the root's own name is left out,
      // which gives paths in the form that tap() takes.
      for (DisplayObject* d = t.element; d && d != root; d = d->parent()) path = d->name + (path.empty() ? "" : "." + path);
      found.push_back({screen, path, box.width, box.height});
    }
  }
  std::vector<Measured> found;
};

TEST_F(TapTargetSize, EveryTargetOfEveryScreenIsAtLeast44StagePixels) {
  start();
  ticks(30);
  measure("title");
  startToHome();
  for (auto [view, name] : {std::pair{AtHome::kLeftView, "home, left"}, std::pair{AtHome::kMiddleView, "home, middle"},
                            std::pair{AtHome::kRightView, "home, right"}}) {
    hub().atHome->homeMenu.x = view;
    ticks(1);
    measure(name);
  }
  hub().atHome->homeMenu.x = AtHome::kRightView;
  ASSERT_TRUE(tap("home.atHome.homeMenu.onedariButton"));
  ASSERT_GE(tickUntil([&] { return hub().studyRoom != nullptr; }), 0);
  ticks(60);
  measure("study room");
  // Retries on each tick until the close button takes the tap; only then does the comma expression
  // run one more tick and check that the room is gone.
  ASSERT_GE(tickUntil([&] { return tap("home.studyRoom.closeStudy") && (ticks(1), hub().studyRoom == nullptr); }, 200), 0);
  ASSERT_GE(tickUntil([&] { return hub().atHome != nullptr; }), 0);
  ticks(30);
  hub().atHome->homeMenu.x = AtHome::kLeftView;
  ASSERT_TRUE(tap("home.atHome.homeMenu.dekakeruButton"));
  ASSERT_GE(tickUntil([&] { return hub().howToPlay != nullptr; }), 0);
  ticks(40);
  measure("guide, page 1");
  ASSERT_TRUE(tap("home.howToPlay.nextButton1"));
  ticks(40);
  measure("guide, page 2");
  ASSERT_TRUE(tap("home.howToPlay.nextButton2"));
  ticks(40);
  measure("guide, page 3");
  ASSERT_TRUE(tap("home.howToPlay.closeHTP"));
  ASSERT_GE(tickUntil([&] { return hub().atHome != nullptr; }), 0);
  ticks(30);
  enterDressUp();
  ticks(60);
  measure("dressing room");
  for (const char* panel : {"hair", "outer", "onepeace", "tops", "bottoms", "socks", "shoes", "face", "color", "cmtBox"}) {
    // The count before opening is the baseline that later tells when the panel's added elements
    // are gone.
    const size_t children = atChange().children().size();
    ASSERT_TRUE(tap(std::string("home.atChange.menuBs.") + panel + "Button")) << panel;
    ticks(40);
    measure(std::string("dressing room, ") + panel);
    DisplayObject* close = atChange().escCloseButton();
    ASSERT_NE(close, nullptr) << panel;
    ASSERT_TRUE(tapElement(stage, *close)) << panel;
    // The child count alone is not enough: an editor's close button goes at once while the bar is
    // still sliding back, and the next panel's tap needs an idle bar.
    ASSERT_GE(tickUntil([&] { return atChange().children().size() == children && atChange().idle(); }, 200), 0) << panel;
  }

  std::vector<double> sides;
  std::map<std::string, std::pair<int, double>> perScreen;
  for (const Measured& m : found) {
    double side = std::min(m.width, m.height);
    sides.push_back(side);
    // Only a screen's first target inserts the starting pair; 1e9 is larger than any real side, so
    // that target sets the minimum.
    auto& [count, smallest] = perScreen.try_emplace(m.screen, 0, 1e9).first->second;
    ++count;
    smallest = std::min(smallest, side);
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    const std::string name = m.path.substr(m.path.rfind('.') + 1);
    if (side < kSmallest) {
      std::printf("small target: %s: %s %.0f x %.0f\n", m.screen.c_str(), m.path.c_str(), m.width, m.height);
      EXPECT_TRUE(kSmallInTheArt.count(name)) << m.screen << ": " << m.path << " is " << m.width << " x " << m.height;
    }
  }
  std::sort(sides.begin(), sides.end());
  for (auto& [screen, figures] : perScreen)
    std::printf("targets: %-26s %2d, smallest side %.0f\n", screen.c_str(), figures.first, figures.second);
  // Guards front() and back() below, and fails a run that measured nothing.
  ASSERT_FALSE(sides.empty());
  // With an even count the median is the upper middle value: of four sides, index 2, the third
  // smallest.
  std::printf("targets: %zu over every screen, smaller side min %.0f median %.0f max %.0f stage px\n", sides.size(),
              sides.front(), sides[sides.size() / 2], sides.back());
}

}  // namespace
}  // namespace kavela::testing
