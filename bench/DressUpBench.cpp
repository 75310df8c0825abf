// The dress-up screen drawn as the window draws it, tick by tick, against the cost of copying
// one 640 x 960 frame (the floor), measured in the same run.
//
//   1. What one drawing costs: rasterising its SVG, loading it from the disk cache, tinting it.
//   2. The walk: the game from an empty raster cache (memory and disk), played at its own pace
//      of 30 ticks a second like a player: the title, the home room, then the dress-up screen,
//      where every card of every menu is tapped in every colour variant. Every tick (the
//      game's tick and the frame drawn) is timed from the dress-up screen on.
//   3. Of those, the ticks that show a new item or a new variant: the tick right after a tap
//      on a card or on a variant chooser, against the floor.
//
//   dressup_bench [--fast] [--unprepared] [--settled] [--why]
//   --fast: no pacing, the worst case for art made ready ahead; --unprepared: none is;
//   --settled: each tap waits for that art; --why: the slow ticks name what they changed.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Goal.h"
#include "PlayedGame.h"
#include "dressup/AtChange.h"

using namespace kavela;

namespace {

struct Menu {
  const char* button;
  const char* category;
  const char* cardPrefix;
  const char* chooser;  // nullptr: hair has no variants
};

const Menu kMenus[] = {
    {"hairButton", "Hair", "mh", nullptr},          {"outerButton", "Outer", "mot", "_clothCCAll"},
    {"onepeaceButton", "Onepeace", "mon", "_clothCCAll"}, {"topsButton", "Tops", "mt", "_clothCCAll"},
    {"bottomsButton", "Bottoms", "mb", "_clothCCAll"},    {"socksButton", "Socks", "mso", "_clothCCAll"},
    {"shoesButton", "Shoes", "msh", "_clothCCSH"}};

struct Walk {
  std::vector<double> itemTicks, variantTicks;
  std::vector<std::pair<double, std::string>> slowest;  // the ticks over 30 floors, and what they showed
  int cards = 0, missed = 0;
};

bool settled = false;  // --settled: each tap waits for the art made ready ahead

Walk walk(PlayedGame& g) {
  Walk w;
  g.ticks(30);  // the title
  g.tap("startPage.startButton");
  g.tickUntil([&] { return g.root().home && g.hub().atHome; });
  g.ticks(30);  // the home room
  g.tap("home.atHome.homeMenu.kigaeruButton");
  g.tickUntil([&] { return g.hub().atChange != nullptr; });
  g.startTiming();
  g.ticks(30);
  for (const Menu& m : kMenus) {
    g.tap(std::string("home.atChange.menuBs.") + m.button);
    g.ticks(8);
    const std::string menu = std::string("home.atChange._m") + m.category;
    for (int variant = 0; variant < (m.chooser ? 5 : 1); ++variant) {
      std::vector<std::string> cards;
      for (auto& child : g.root().findPath(menu)->children())
        if (child->name.rfind(m.cardPrefix, 0) == 0) cards.push_back(child->name);
      for (const std::string& card : cards) {
        std::string path = menu + "." + card;
        if (settled) g.settle();
        if (!g.tap(path)) {
          g.dragUp();
          if (!g.tap(path)) {
            ++w.missed;
            continue;
          }
        }
        ++w.cards;
        w.itemTicks.push_back(g.tick());
        w.slowest.push_back({w.itemTicks.back(), card + " in variant " + std::to_string(variant + 1) + g.lastTickParts()});
        g.ticks(2);
      }
      if (m.chooser) {
        g.tap(std::string("home.atChange.") + m.chooser + ".ccBtn");
        w.variantTicks.push_back(g.tick());
        w.slowest.push_back({w.variantTicks.back(), std::string(m.category) + " variant " + std::to_string(variant + 2) + g.lastTickParts()});
        g.ticks(2);
      }
    }
    g.tap(std::string("home.atChange._close") + m.category);
    g.ticks(4);
  }
  return w;
}

void print(const char* what, const Figures& f, double floor) {
  std::printf("%-44s %5zu ticks  min %7.3f ms  median %7.3f ms  max %7.3f ms   (%5.1fx / %5.1fx / %5.1fx floor)\n", what,
              f.count, f.min, f.median, f.max, f.min / floor, f.median / floor, f.max / floor);
}

}  // namespace

int main(int argc, char** argv) {
  PlaySetup setup;
  bool why = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--fast") setup.paced = false;
    if (std::string(argv[i]) == "--unprepared") setup.prepare = false;
    if (std::string(argv[i]) == "--settled") settled = true;
    if (std::string(argv[i]) == "--why") why = true;
  }
  const bool paced = setup.paced, prepare = setup.prepare;
  const double floor = frameCopyMs();
  std::printf("floor: one 640 x 960 frame copied in %.4f ms\n", floor);

  PlayedGame game(setup);
  game.watchChanges(why);
  Walk w = walk(game);
  std::printf("walk %s, art %s: %d cards tapped (%d out of reach), every menu in every variant\n",
              paced ? "at 30 ticks a second" : "as fast as possible", prepare ? "made ready ahead" : "not made ready",
              w.cards, w.missed);
  Figures all = figures(game.timedTicks());
  print("every tick on the dress-up screen", all, floor);
  print("ticks showing a new item", figures(w.itemTicks), floor);
  print("ticks showing a new variant", figures(w.variantTicks), floor);
  std::sort(w.slowest.rbegin(), w.slowest.rend());
  for (size_t i = 0; i < w.slowest.size() && w.slowest[i].first > 30 * floor; ++i)
    std::printf("  over 30x floor: %7.3f ms  %s\n", w.slowest[i].first, w.slowest[i].second.c_str());
  std::vector<double> shows = w.itemTicks;
  shows.insert(shows.end(), w.variantTicks.begin(), w.variantTicks.end());
  Figures f = figures(shows);
  char figure[128];
  std::snprintf(figure, sizeof figure, "%.1fx / %.1fx / %.1fx a frame copy", f.min / floor, f.median / floor,
                f.max / floor);
  bench::printGoal("dress-up walk: a tick showing a new item or variant <= 30x a frame copy (pass: max)", figure,
                   f.max <= 30 * floor);
  std::snprintf(figure, sizeof figure, "%.2f / %.2f / %.2f ms", all.min, all.median, all.max);
  bench::printGoal("dress-up walk: no tick over 33 ms (pass: max)", figure, all.max <= 33);
  return 0;
}
