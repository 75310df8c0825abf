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
//   dressup_bench [--fast] [--unprepared]
//   --fast: no pacing, the worst case for art made ready ahead; --unprepared: none is.
#include <cairo.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Goal.h"
#include "app/GameConfig.h"
#include "app/Home.h"
#include "app/Main.h"
#include "dressup/AtChange.h"
#include "platform/ArtLibrary.h"
#include "platform/Drawing.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/browser/Browser.h"
#include "platform/host/Script.h"
#include "platform/photos/RecordingPhotoLibrary.h"
#include "platform/sound/SilentSoundDevice.h"
#include "platform/store/MemoryStore.h"
#include "rooms/AtHome.h"

using namespace kavela;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct Figures {
  double min = 0, median = 0, max = 0;
  size_t count = 0;
};

Figures figures(std::vector<double> v) {
  Figures f;
  if (v.empty()) return f;
  std::sort(v.begin(), v.end());
  f.min = v.front();
  f.median = v[v.size() / 2];
  f.max = v.back();
  f.count = v.size();
  return f;
}

// The floor: one 640 x 960 frame copied (the best of many).
double frameCopyMs() {
  std::vector<uint32_t> from(640 * 960, 0xFF808080), to(640 * 960);
  double best = 1e9;
  for (int i = 0; i < 400; ++i) {
    auto t = Clock::now();
    std::memcpy(to.data(), from.data(), from.size() * 4);
    asm volatile("" ::: "memory");
    best = std::min(best, msSince(t));
  }
  return best;
}

// The whole game with the test adapters, drawn by a renderer as the window would draw it.
class PlayedGame {
 public:
  PlayedGame(bool paced, bool prepare)
      : paced_(paced), stage_(gameConfig().stage, 7), art_(ArtLibrary::defaultDir()),
        renderer_(stage_.rasters(), gameConfig().stage.background) {
    char folder[] = "/tmp/kavela-bench-XXXXXX";
    cacheDir_ = mkdtemp(folder);
    SoundDevice::setCurrent(&sound_);
    Services& s = Services::get();
    s.setStore(&store_);
    s.setPhotos(&photos_);
    s.setBrowser(&browser_);
    renderer_.resize(640, 960);
    stage_.rasters().setDiskCache(cacheDir_);
    stage_.rasters().setPreparing(prepare);
    stage_.rasters().warmDiskCache(art_.drawingsInOrder(gameConfig().rasteriseAhead), 1.0);
    root_ = &stage_.add(std::make_unique<Main>());
    next_ = Clock::now();
  }
  ~PlayedGame() {
    stage_.rasters().stopWarming();
    while (!stage_.children().empty()) stage_.removeChild(*stage_.children().back());
    stage_.tick();
    SoundDevice::setCurrent(nullptr);
    std::filesystem::remove_all(cacheDir_);
  }

  // One tick and its frame; returns the time they took.
  double tick() {
    if (paced_) {
      next_ += std::chrono::microseconds(33333);
      std::this_thread::sleep_until(next_);
    }
    auto t = Clock::now();
    stage_.tick();
    lastTickMs_ = msSince(t);
    renderer_.render(stage_);
    double ms = msSince(t);
    if (timing_) ticks_.push_back(ms);
    return ms;
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tick();
  }
  template <typename F>
  bool tickUntil(F done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) tick();
    return done();
  }
  bool tap(DisplayObject* e) {
    double x, y;
    if (!e || !findTapPoint(stage_, *e, x, y) || y > 955) return false;
    stage_.touchBegin(0, {x, y});
    stage_.touchEnd(0, {x, y});
    return true;
  }
  bool tap(const std::string& path) { return tap(root_->findPath(path)); }
  // Drags a strip menu up by most of the stage's height.
  void dragUp() {
    stage_.touchBegin(0, {480, 860});
    for (int i = 1; i <= 8; ++i) {
      stage_.touchMove(0, {480, 860 - 80.0 * i});
      tick();
    }
    stage_.touchEnd(0, {480, 220});
    ticks(10);
  }

  // Waits (ticking) until the art asked for ahead is made and taken in, two seconds at most.
  void settle() {
    auto start = Clock::now();
    while (stage_.rasters().preparing() && msSince(start) < 2000) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      tick();
    }
  }
  Main& root() { return *root_; }
  Home& hub() { return *root_->home; }
  void startTiming() { timing_ = true; }
  // What the last tick did: the game's part, and the area the frame redrew.
  std::string lastTickParts() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, " (game %.3f ms, %.0f px redrawn", lastTickMs_, renderer_.lastDrawnArea());
    std::string parts = buf;
    for (int i = 0; i < renderer_.changedCount(); ++i) {
      const Rect& r = renderer_.changedRect(i);
      std::snprintf(buf, sizeof buf, " [%.0f,%.0f %.0fx%.0f]", r.x, r.y, r.width, r.height);
      parts += buf;
    }
    return parts + ")";
  }
  const std::vector<double>& timedTicks() const { return ticks_; }

 private:
  bool paced_;
  Stage stage_;
  ArtLibrary art_;
  SilentSoundDevice sound_;
  MemoryStore store_;
  RecordingPhotoLibrary photos_;
  RecordingBrowser browser_;
  Renderer renderer_;
  std::string cacheDir_;
  Main* root_ = nullptr;
  Clock::time_point next_;
  bool timing_ = false;
  double lastTickMs_ = 0;
  std::vector<double> ticks_;
};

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
  bool paced = true, prepare = true;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--fast") paced = false;
    if (std::string(argv[i]) == "--unprepared") prepare = false;
    if (std::string(argv[i]) == "--settled") settled = true;
  }
  const double floor = frameCopyMs();
  std::printf("floor: one 640 x 960 frame copied in %.4f ms\n", floor);

  PlayedGame game(paced, prepare);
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
  bench::printGoal("dress-up walk: a tick showing a new item or variant <= 30x a frame copy", figure,
                   f.max <= 30 * floor);
  std::snprintf(figure, sizeof figure, "%.2f / %.2f / %.2f ms", all.min, all.median, all.max);
  bench::printGoal("dress-up walk: no tick over 33 ms", figure, all.max <= 33);
  return 0;
}
