// A player's walk through every screen of the game, tick by tick as the window plays it (30
// ticks a second, the art made ready ahead, the frame drawn at the window's pixel scale): the
// title, the home room's three views, the study room and each of its props, the three guide
// pages, the dressing room with every card of every menu, the colour variants, every step of
// the face editor's strips, every colour of the colour editor, the wallpapers, the comment box,
// both photos, and back home.
//
// The walk runs four times, each in a process of its own: from an empty raster cache (memory
// and disk) and from a warm one (the disk cache a previous start left, an empty memory), at
// window scales 1 and 2. Each run prints its goal line (no tick over 33 ms: min / median / max
// of every tick) and its slowest ticks with what they showed; the runs at scale 1 sample the
// process's proportional set size through the walk for the memory goal.
//
//   walk_bench [--why] [--fast] [--run SCALE cold|warm FOLDER]
//   --why: the slowest ticks name what they changed; --fast: no pacing; --run: one run only.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <optional>

#include "Goal.h"
#include "PlayedGame.h"
#include "dressup/AtChange.h"

using namespace kavela;

namespace {

// The process's proportional set size in KiB, from the kernel's summary of its mappings.
long pssKiB() {
  std::ifstream in("/proc/self/smaps_rollup");
  std::string key;
  long value;
  while (in >> key) {
    if (key == "Pss:" && in >> value) return value;
    in.ignore(1 << 12, '\n');
  }
  return -1;
}

struct Run {
  double scale;
  bool warm;
  std::string folder;
};

// The walk, step by step; every tick is timed and named after the step it belongs to.
class Walker {
 public:
  Walker(PlayedGame& game, bool sampleMemory) : g_(game) {
    game.afterEveryTick([this, sampleMemory] {
      double ms = g_.timedTicks().back();
      ticks_.push_back({ms, ms > 3 ? step_ + g_.lastTickParts() : step_});
      if (sampleMemory && ++sinceSample_ >= 10) {
        sinceSample_ = 0;
        sample();
      }
    });
  }

  void walk() {
    step("title");
    g_.ticks(45);
    tap("startPage.startButton", 2);
    g_.tickUntil([&] { return g_.root().home && g_.hub().atHome; });
    homeRoom();
    studyRoom();
    guide();
    dressingRoom();
    step("home again");
    g_.tickUntil([&] { return g_.hub().atHome != nullptr; });
    g_.ticks(45);
    sample();
  }

  struct Tick {
    double ms;
    std::string what;
  };
  const std::vector<Tick>& ticks() const { return ticks_; }
  long peakPssKiB() const { return peakPss_; }
  // The peak of each screen in the order they came, in MiB.
  std::string pssByScreen() const {
    std::string out;
    char buf[80];
    for (auto& [screen, pss, rasters] : screenPss_) {
      std::snprintf(buf, sizeof buf, "%s%s %.0f (rasters %zu)", out.empty() ? "" : ", ", screen.c_str(), pss / 1024.0,
                    rasters >> 20);
      out += buf;
    }
    return out;
  }
  // Where the peak was, and what the raster cache held then.
  std::string peakWhere() const {
    return peakStep_ + ", raster cache " + std::to_string(peakRasters_ >> 20) + " MiB";
  }
  int missed() const { return missed_; }

 private:
  void step(const std::string& what) { step_ = what; }
  void sample() {
    long pss = pssKiB();
    std::string screen = step_.substr(0, step_.find_first_of(": "));
    if (screenPss_.empty() || screenPss_.back().screen != screen) screenPss_.push_back({screen, 0, 0});
    screenPss_.back().pss = std::max(screenPss_.back().pss, pss);
    screenPss_.back().rasters = std::max(screenPss_.back().rasters, g_.stage().rasters().bytesUsed());
    if (pss <= peakPss_) return;
    peakPss_ = pss;
    peakRasters_ = g_.stage().rasters().bytesUsed();
    peakStep_ = step_;
  }
  // Taps an element and plays `after` ticks, named after the tap.
  bool tap(const std::string& path, int after, const std::string& what = "") {
    bool reached = g_.tap(path);
    if (!reached) {
      ++missed_;
      std::fprintf(stderr, "walk: no tap reaches %s\n", path.c_str());
    }
    // The ticks that follow are named after the tap too: what it starts shows in them.
    step_ = (what.empty() ? path.substr(path.rfind('.') + 1) : what);
    g_.ticks(after);
    return reached;
  }

  void homeRoom() {
    step("home room");
    g_.ticks(30);
    tap("home.atHome.sound_atHome.soundButton", 6, "home: sound off");
    tap("home.atHome.sound_atHome.soundButton", 6, "home: sound on");
    tap("home.atHome.leftButton", 12, "home: to the left view");
    tap("home.atHome.rightButton", 12, "home: to the middle view");
    tap("home.atHome.rightButton", 12, "home: to the right view");
  }

  void studyRoom() {
    tap("home.atHome.homeMenu.onedariButton", 1, "home: to the study room");
    step("study room");
    g_.tickUntil([&] { return g_.hub().studyRoom != nullptr; });
    g_.ticks(30);
    tap("home.studyRoom.light", 6, "study: lamp on");
    tap("home.studyRoom.light", 6, "study: lamp off");
    tap("home.studyRoom.light", 6, "study: lamp on");
    tap("home.studyRoom.pc", 10, "study: the heroine's page");
    for (int i = 0; i < 4; ++i) tap("home.studyRoom.ipod", 20, "study: next tune");
    tap("home.studyRoom.landscape", 45, "study: petals");
    tap("home.studyRoom.landscape", 45, "study: snow");
    tap("home.studyRoom.landscape", 20, "study: nothing falls");
    tap("home.studyRoom.landscape", 45, "study: petals");
    tap("home.studyRoom.closeStudy", 1, "study: close");
    step("study room closing");
    g_.tickUntil([&] { return g_.hub().atHome != nullptr; });
    g_.ticks(20);
  }

  void guide() {
    tap("home.atHome.leftButton", 12, "home: to the middle view");
    tap("home.atHome.leftButton", 12, "home: to the left view");
    tap("home.atHome.homeMenu.dekakeruButton", 1, "home: to the guide");
    step("guide");
    g_.tickUntil([&] { return g_.hub().howToPlay != nullptr; });
    g_.ticks(30);
    tap("home.howToPlay.nextButton1", 10, "guide: page 2");
    tap("home.howToPlay.backButton1", 10, "guide: page 1");
    tap("home.howToPlay.nextButton1", 10, "guide: page 2");
    tap("home.howToPlay.nextButton2", 10, "guide: page 3");
    tap("home.howToPlay.backButton2", 10, "guide: page 2");
    tap("home.howToPlay.nextButton2", 10, "guide: page 3");
    tap("home.howToPlay.closeHTP", 1, "guide: close");
    step("guide closing");
    g_.tickUntil([&] { return g_.hub().atHome != nullptr; });
    g_.ticks(20);
  }

  struct Menu {
    const char* button;
    const char* category;
    const char* cardPrefix;
    const char* chooser;  // nullptr: hair has no variants
  };

  void dressingRoom() {
    tap("home.atHome.rightButton", 12, "home: to the middle view");
    tap("home.atHome.homeMenu.kigaeruButton", 1, "home: to the dressing room");
    step("dressing room");
    g_.tickUntil([&] { return g_.hub().atChange != nullptr; });
    g_.ticks(30);
    static const Menu kMenus[] = {
        {"hairButton", "Hair", "mh", nullptr},          {"outerButton", "Outer", "mot", "_clothCCAll"},
        {"onepeaceButton", "Onepeace", "mon", "_clothCCAll"}, {"topsButton", "Tops", "mt", "_clothCCAll"},
        {"bottomsButton", "Bottoms", "mb", "_clothCCAll"},    {"socksButton", "Socks", "mso", "_clothCCAll"},
        {"shoesButton", "Shoes", "msh", "_clothCCSH"}};
    for (const Menu& m : kMenus) itemMenu(m);
    faceEditor();
    colourEditor();
    const std::string bar = "home.atChange.menuBs.";
    for (int i = 0; i < 8; ++i) tap(bar + "wallButton", 15, "dressing: next wallpaper");
    tap(bar + "cmtBoxButton", 15, "dressing: comment box");
    tap("home.atChange._closeCmtBox", 15, "dressing: comment box closed");
    tap(bar + "cameraButton", 25, "dressing: photo");
    tap(bar + "faceCameraButton", 25, "dressing: face photo");
    tap(bar + "back1Button", 1, "dressing: back home");
  }

  // Every card of a menu; then the colour variants of the last one worn.
  void itemMenu(const Menu& m) {
    const std::string screen = "home.atChange.";
    tap(screen + "menuBs." + m.button, 10, std::string("dressing: ") + m.category + " menu");
    const std::string menu = screen + "_m" + m.category;
    std::vector<std::string> cards;
    if (DisplayObject* shown = g_.root().findPath(menu))
      for (auto& child : shown->children())
        if (child->name.rfind(m.cardPrefix, 0) == 0) cards.push_back(child->name);
    for (const std::string& card : cards) {
      std::string path = menu + "." + card;
      if (!g_.tap(path)) {
        step(std::string("dressing: ") + m.category + " menu dragged");
        g_.dragUp();
        if (!g_.tap(path)) {
          ++missed_;
          continue;
        }
      }
      std::string was = step_;
      step_ = "dressing: " + card;
      g_.tick();
      step_ = was;
      g_.ticks(2);
    }
    if (m.chooser)
      for (int v = 2; v <= 6; ++v)
        tap(screen + m.chooser + ".ccBtn", 3, std::string("dressing: ") + m.category + " variant " + std::to_string(v));
    tap(screen + "_close" + m.category, 8, std::string("dressing: ") + m.category + " menu closed");
  }

  void faceEditor() {
    const std::string editor = "home.atChange.faceEditer.";
    tap("home.atChange.menuBs.faceButton", 15, "dressing: face editor");
    // Each strip to its right end and back to its left one, a step at a time.
    const std::pair<const char*, int> kStrips[] = {
        {"Eyebrrows", 6}, {"Eyes", 17}, {"Mouth", 11}, {"Effect1", 4}, {"Effect2", 18}};
    for (auto [feature, steps] : kStrips) {
      for (int i = 0; i < steps; ++i) tap(editor + "btnRt" + feature, 6, std::string("face: ") + feature + " right");
      for (int i = 0; i < steps; ++i) tap(editor + "btnLt" + feature, 6, std::string("face: ") + feature + " left");
    }
    tap("home.atChange._closeFaceEditer", 15, "dressing: face editor closed");
  }

  void colourEditor() {
    const std::string editor = "home.atChange.colorEditer.";
    tap("home.atChange.menuBs.colorButton", 15, "dressing: colour editor");
    for (const char* row : {"skin", "eyes", "hair"})
      for (const char* colour : {"B", "Y", "W", "Y"})
        tap(editor + row + colour + "set." + row + "Btn" + colour, 4,
            std::string("colour: ") + row + " " + colour);
    tap("home.atChange._closeColorEditer", 15, "dressing: colour editor closed");
  }

  PlayedGame& g_;
  std::string step_;
  std::vector<Tick> ticks_;
  int sinceSample_ = 0, missed_ = 0;
  long peakPss_ = 0;
  size_t peakRasters_ = 0;
  struct ScreenPeak {
    std::string screen;
    long pss;
    size_t rasters;
  };
  std::vector<ScreenPeak> screenPss_;
  std::string peakStep_;
};

// One run in this process: its goal line, its slowest ticks, and its peak memory at scale 1.
int runOnce(const Run& run, bool paced, bool why) {
  PlaySetup setup;
  setup.paced = paced;
  setup.scale = run.scale;
  setup.cacheFolder = run.folder;
  setup.warm = run.warm;
  PlayedGame game(setup);
  game.watchChanges(why);
  game.startTiming();
  Walker walker(game, run.scale == 1);
  walker.walk();

  // The first frame belongs to start-up (startup.sh has its goal): the walk's ticks follow it.
  std::vector<std::pair<double, std::string>> named;
  std::vector<double> ms;
  for (size_t i = 1; i < walker.ticks().size(); ++i) {
    named.push_back({walker.ticks()[i].ms, walker.ticks()[i].what});
    ms.push_back(walker.ticks()[i].ms);
  }
  Figures f = figures(ms);
  const char* cache = run.warm ? "warm" : "empty";
  std::printf("walk through every screen, %s raster cache, window scale %.0f: %zu ticks after the first frame (%.1f ms), "
              "%d taps out of reach\n", cache, run.scale, f.count, walker.ticks().front().ms, walker.missed());
  std::sort(named.rbegin(), named.rend());
  for (size_t i = 0; i < named.size() && i < 6; ++i)
    std::printf("  slowest: %7.3f ms  %s\n", named[i].first, named[i].second.c_str());
  char figure[96];
  std::snprintf(figure, sizeof figure, "%.2f / %.2f / %.2f ms", f.min, f.median, f.max);
  bench::printGoal(std::string("walk through every screen: no tick over 33 ms, ") + cache + " raster cache, scale " +
                       std::to_string(int(run.scale)) + " (pass: max)",
                   figure, f.max <= 33);
  if (run.scale == 1)
    std::printf("memory: peak proportional set size %.1f MiB (%s)\n", walker.peakPssKiB() / 1024.0,
                walker.peakWhere().c_str());
  if (run.scale == 1) std::printf("  by screen (MiB): %s\n", walker.pssByScreen().c_str());
  std::fflush(stdout);
  return int(walker.peakPssKiB());
}

}  // namespace

int main(int argc, char** argv) {
  bool paced = true, why = false;
  std::optional<Run> only;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--fast") paced = false;
    if (a == "--why") why = true;
    if (a == "--run" && i + 3 < argc) {
      only = Run{std::atof(argv[i + 1]), std::string(argv[i + 2]) == "warm", argv[i + 3]};
      i += 3;
    }
  }
  if (only) {
    std::filesystem::create_directories(only->folder);
    runOnce(*only, paced, why);
    return 0;
  }
  // Each run in a fresh process: an empty memory cache, and a memory figure of its own.
  long peakPss = 0;
  for (double scale : {1.0, 2.0}) {
    char folder[] = "/tmp/kavela-walk-XXXXXX";
    std::string cache = mkdtemp(folder);
    for (bool warm : {false, true}) {
      int pipeFd[2];
      if (pipe(pipeFd) != 0) return 1;
      std::fflush(stdout);
      pid_t child = fork();
      if (child == 0) {
        close(pipeFd[0]);
        long pss = runOnce({scale, warm, cache}, paced, why);
        if (write(pipeFd[1], &pss, sizeof pss) != sizeof pss) _exit(1);
        _exit(0);
      }
      close(pipeFd[1]);
      long pss = 0;
      if (read(pipeFd[0], &pss, sizeof pss) == sizeof pss && scale == 1) peakPss = std::max(peakPss, pss);
      close(pipeFd[0]);
      int status = 0;
      waitpid(child, &status, 0);
    }
    std::filesystem::remove_all(cache);
  }
  char figure[64];
  std::snprintf(figure, sizeof figure, "%.1f MiB", peakPss / 1024.0);
  // The memory goals are measured on the real game, with its window and sound (real-memory.sh);
  // this walk runs with the test adapters, so its figure is for comparison only.
  std::printf("peak proportional set size through the walk at scale 1, test adapters (no window, no sound): %s\n", figure);
  return 0;
}
