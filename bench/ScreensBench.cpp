// The steady tick of every real screen, as the window shows it: the game's tick, the frame
// drawn and presented into a window surface, against the cost of copying one 640 x 960 frame
// measured in the same run. The window is a real X window where a display is there (under
// Xvfb in `make bench`), whose server's CPU time is counted beside the game's, else SDL's
// dummy video driver (SDL_VIDEODRIVER chooses otherwise); the bench says which. The heap
// allocations of each screen's ticks are counted too, SDL's and the X libraries' apart. In a
// real X window, the window is read back from the server after each screen's ticks: it must show
// the frame drawn, pixel for pixel (the presents of changed rectangles left nothing behind).
//
// The whole game starts with the test adapters and the game's own art and is walked by taps
// through its screens: the title, the study room (lamp off, lamp on, the window's petals),
// the home room with its sparkles and the petals, the guide's three pages, the dressing room
// idle and with an item menu, the face editor or the colour editor open, and the study room
// once more with the snow. Each screen first settles (its art made and in memory, its
// entrance over), then many of its ticks are timed, at window scales 1 and 2.
//
//   screens_bench [--reps N] [--ticks N] [--scale S] [--only NAME] [--shots FOLDER] [--rects N] [--moving N] [--layers 1]
//   --rects N: what N more ticks of each screen redrew, box by box.
//   --moving N: what moved (every element but the falling pieces) in N more ticks of each screen.
//   --layers 1: what each part of the tree gives the renderer to walk.
//   Under valgrind --tool=callgrind --instr-atstart=no only the timed ticks are counted, one
//   dump per screen (callgrind.out.PID.N, named by the screen).
//   --shots: the stage of each screen as a PNG (NN-name.png) once it has settled, at scale 1.
#include <SDL.h>
#include <cairo.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>  // under callgrind, only the timed ticks are counted
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "AllocationCount.h"
#include "Goal.h"
#include "WindowReadback.h"
#include "app/GameConfig.h"
#include "app/Home.h"
#include "app/Main.h"
#include "dressup/AtChange.h"
#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "platform/RasterCache.h"
#include "platform/RasterDiskStore.h"
#include "platform/Renderer.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/browser/Browser.h"
#include "platform/host/Script.h"
#include "platform/host/Window.h"
#include "platform/photos/RecordingPhotoLibrary.h"
#include "platform/sound/SilentSoundDevice.h"
#include "platform/store/MemoryStore.h"
#include "rooms/AtHome.h"

using namespace kavela;
using Clock = std::chrono::steady_clock;

namespace {

int reps = 15;          // timed runs per screen
int ticksPerRep = 60;   // ticks per run: two seconds of play
std::string only;       // one screen by name ("" for all)
std::string shots;      // a folder for a shot of each screen ("" for none)
int rectTicks = 0;      // --rects N: print what N ticks of each screen redrew
int movingTicks = 0;    // --moving N: print what moved in N ticks of each screen
bool layerCounts = false;  // --layers: print what each part of the tree gives the renderer

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct Figures {
  double min = 0, median = 0, max = 0;
};

Figures spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

// Heap allocations counted over some ticks, with those SDL and the X libraries made.
struct Allocations {
  size_t all = 0, window = 0;
  int ticks = 1;
  double perTick() const { return double(all) / ticks; }
  double windowPerTick() const { return double(window) / ticks; }
};

// The CPU time a process's threads have used, in milliseconds (the scheduler's nanosecond
// count); 0 for no process.
double cpuMs(int pid) {
  if (pid <= 0) return 0;
  double ns = 0;
  std::error_code ec;
  for (auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::FILE* f = std::fopen((task.path() / "schedstat").c_str(), "r");
    if (!f) continue;
    unsigned long long onCpu = 0;
    if (std::fscanf(f, "%llu", &onCpu) == 1) ns += double(onCpu);
    std::fclose(f);
  }
  return ns / 1e6;
}

// The X server of `display` (":N"): the Xvfb or Xorg process with that display among its
// arguments; 0 when none is found.
int xServerPid(const char* display) {
  std::string want = display ? display : "";
  want = want.substr(0, want.find('.'));
  if (want.empty() || want[0] != ':') return 0;
  for (auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::string pid = entry.path().filename();
    if (!std::all_of(pid.begin(), pid.end(), ::isdigit)) continue;
    std::FILE* f = std::fopen((entry.path() / "cmdline").c_str(), "r");
    if (!f) continue;
    std::vector<std::string> args;
    for (std::string arg; ;) {
      int c = std::fgetc(f);
      if (c == EOF) break;
      if (c == 0) {
        args.push_back(arg);
        arg.clear();
      } else {
        arg += static_cast<char>(c);
      }
    }
    std::fclose(f);
    bool server = !args.empty() && (args[0].find("Xvfb") != std::string::npos || args[0].find("Xorg") != std::string::npos);
    if (server && std::find(args.begin() + 1, args.end(), want) != args.end()) return std::stoi(pid);
  }
  return 0;
}

// The floor: copying one frame of this size (the mean of a few copies), measured beside each
// run of ticks so that both see the same load on the machine.
class FrameCopy {
 public:
  FrameCopy(int width, int height) : from_(size_t(width) * height, 0xFF808080), to_(from_.size()) {}
  // The copy with both frames in the caches, as the ticks around it have their own data.
  double ms() {
    copy(3);
    auto t = Clock::now();
    copy(20);
    return msSince(t) / 20;
  }

 private:
  void copy(int times) {
    for (int i = 0; i < times; ++i) {
      std::memcpy(to_.data(), from_.data(), from_.size() * 4);
      asm volatile("" ::: "memory");
    }
  }

  std::vector<uint32_t> from_, to_;
};

// A screen's steady ticks: milliseconds per tick of each run, and the same as multiples of
// the 640 x 960 frame copy and of the copy of the frame drawn (larger at scale 2), each
// against the floor measured just before that run.
struct Steady {
  std::vector<double> ms, small, own, floors;
};

// The whole game with the test adapters, its frames drawn at the window's scale and presented.
class ShownGame {
 public:
  explicit ShownGame(int scale)
      : stage_(gameConfig().stage, 7), art_(ArtLibrary::defaultDir()),
        renderer_(stage_.rasters(), gameConfig().stage.background) {
    const StageSetup& s = gameConfig().stage;
    window_ = std::make_unique<Window>(WindowSetup{s.width, s.height, s.height * scale, s.width * scale, false, 0, ""});
    char folder[] = "/tmp/kavela-screens-bench-XXXXXX";
    cacheDir_ = mkdtemp(folder);
    SoundDevice::setCurrent(&sound_);
    Services& services = Services::current();
    services.setStore(&store_);
    services.setPhotos(&photos_);
    services.setBrowser(&browser_);
    RasterCache& rasters = stage_.rasters();
    rasters.setScale(window_->pixelScale());
    rasters.setDiskCache(cacheDir_);
    rasters.setPreparing(true);
    waitForWarmCache(art_.drawingsInOrder(gameConfig().rasteriseAhead), window_->pixelScale());
    renderer_.resize(window_->frameWidth(), window_->frameHeight());
    root_ = &stage_.add(std::make_unique<Main>());
    window_->poll();
  }
  ~ShownGame() {
    stage_.rasters().stopWorkers();
    while (!stage_.children().empty()) stage_.removeChild(*stage_.children().back());
    stage_.tick();
    SoundDevice::setCurrent(nullptr);
    std::filesystem::remove_all(cacheDir_);
  }

  // The disk cache holds all the game's art at this scale before the game starts, as on any
  // start after the first: the background rasteriser is done and competes with no tick.
  void waitForWarmCache(const std::vector<const Drawing*>& drawings, double scale) {
    stage_.rasters().warmDiskCache(drawings, scale);
    RasterDiskStore disk(cacheDir_);
    auto start = Clock::now();
    while (msSince(start) < 120000 &&
           !std::all_of(drawings.begin(), drawings.end(), [&](const Drawing* d) { return disk.has(d, scale); }))
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the last file's worker returns
  }

  // The heap allocations of `n` ticks (none without the counter).
  Allocations countAllocations(int n) {
    if (!bench::allocationCountAvailable()) return {};
    size_t all = bench::allocationsCounted(), window = bench::allocationsInWindowSystem();
    bench::countAllocations(true);
    ticks(n);
    bench::countAllocations(false);
    return {bench::allocationsCounted() - all, bench::allocationsInWindowSystem() - window, n};
  }

  // One tick as the game's window plays it: tick, render, present.
  void tick() {
    stage_.tick();
    window_->present(renderer_, renderer_.render(stage_));
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tick();
  }
  template <typename F>
  bool tickUntil(F done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) tick();
    return done();
  }
  bool tap(const std::string& path) {
    DisplayObject* e = root_->findPath(path);
    double x, y;
    if (!e || !findTapPoint(stage_, *e, x, y)) {
      std::printf("  (no tap reaches %s)\n", path.c_str());
      return false;
    }
    stage_.touchBegin(0, {x, y});
    stage_.touchEnd(0, {x, y});
    return true;
  }
  // Lets the screen come to rest: its entrance played, the art it asked for made and taken in,
  // and a few seconds of its own motion drawn once so every frame it shows is in memory.
  void settle() {
    ticks(45);
    waitForPreparedArt();
    ticks(150);
    waitForPreparedArt();
    ticks(15);
  }
  // Waits (without ticking, so every run plays the same ticks) for the art asked for ahead.
  void waitForPreparedArt() {
    auto start = Clock::now();
    while (stage_.rasters().preparing() && msSince(start) < 10000)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Mean milliseconds per tick of each timed run.
  Steady timeSteady(const std::string& screen, FrameCopy& small, FrameCopy& own) {
    Steady steady;
    CALLGRIND_ZERO_STATS;
    std::vector<double> ticked, rendered, presented;
    area_ = 0;
    for (int r = 0; r < reps; ++r) {
      const double smallFloor = small.ms(), ownFloor = &own == &small ? smallFloor : own.ms();
      CALLGRIND_START_INSTRUMENTATION;
      double parts[3] = {0, 0, 0};
      auto start = Clock::now();
      for (int i = 0; i < ticksPerRep; ++i) {
        auto t0 = Clock::now();
        stage_.tick();
        auto t1 = Clock::now();
        bool drawn = renderer_.render(stage_);
        auto t2 = Clock::now();
        window_->present(renderer_, drawn);
        auto t3 = Clock::now();
        parts[0] += std::chrono::duration<double, std::milli>(t1 - t0).count();
        parts[1] += std::chrono::duration<double, std::milli>(t2 - t1).count();
        parts[2] += std::chrono::duration<double, std::milli>(t3 - t2).count();
        area_ += renderer_.lastDrawnArea();
      }
      const double ms = msSince(start) / ticksPerRep;
      CALLGRIND_STOP_INSTRUMENTATION;
      steady.ms.push_back(ms);
      steady.small.push_back(ms / smallFloor);
      steady.own.push_back(ms / ownFloor);
      steady.floors.push_back(smallFloor);
      ticked.push_back(parts[0] / ticksPerRep);
      rendered.push_back(parts[1] / ticksPerRep);
      presented.push_back(parts[2] / ticksPerRep);
    }
    CALLGRIND_DUMP_STATS_AT(screen.c_str());
    area_ /= reps * ticksPerRep;
    parts_ = {spread(ticked).median, spread(rendered).median, spread(presented).median};
    return steady;
  }
  // The median run's milliseconds per tick of the game's tick, the render and the present.
  std::array<double, 3> parts() const { return parts_; }
  double meanArea() const { return area_; }
  // What moved in the next ticks (every element but the falling pieces), and in how many.
  void printMoving(int n) {
    std::map<std::string, int> moved;
    std::map<std::string, std::vector<double>> before = poses();
    for (int t = 0; t < n; ++t) {
      tick();
      std::map<std::string, std::vector<double>> now = poses();
      for (auto& [path, pose] : now)
        if (before[path] != pose) ++moved[path];
      before = std::move(now);
    }
    for (auto& [path, count] : moved) std::printf("    moved in %3d of %d ticks: %s\n", count, n, path.c_str());
  }
  std::map<std::string, std::vector<double>> poses() {
    std::map<std::string, std::vector<double>> out;
    std::function<void(DisplayObject&, const std::string&)> walk = [&](DisplayObject& node, const std::string& path) {
      int i = 0;
      for (auto& child : node.children()) {
        DisplayObject& c = *child;
        std::string p = path + ".";
        p += c.name.empty() ? std::string("#") + std::to_string(i) : c.name;
        ++i;
        if (c.name == "effectSakura" || c.name == "effectSnow") continue;
        std::vector<double> pose{c.x, c.y, c.scaleX, c.scaleY, c.rotation, c.alpha, double(c.shown())};
        if (auto* clip = dynamic_cast<Clip*>(&c)) pose.push_back(clip->currentFrame());
        out[p] = pose;
        walk(c, p);
      }
    };
    walk(stage_, "stage");
    return out;
  }
  // The elements the renderer walks, by part of the tree: shown ones, those that draw, and of
  // those the ones wholly outside the stage.
  void printLayers() {
    struct Count {
      int shown = 0, drawing = 0, outside = 0;
    };
    std::map<std::string, Count> counts;
    const Rect field{0, 0, double(stage_.stageWidth()), double(stage_.stageHeight())};
    std::function<void(DisplayObject&, const std::string&, int)> walk = [&](DisplayObject& node, const std::string& part,
                                                                            int depth) {
      for (auto& child : node.children()) {
        DisplayObject& c = *child;
        if (!c.shown() || c.alpha <= 0) continue;
        std::string p = depth < 4 ? part + "." + c.name : part;
        Count& n = counts[p];
        ++n.shown;
        if (c.drawing()) {
          ++n.drawing;
          if (!c.stageMatrix().mapRect(c.localBounds()).intersects(field)) ++n.outside;
        }
        walk(c, p, depth + 1);
      }
    };
    walk(stage_, "stage", 0);
    for (auto& [part, n] : counts)
      if (n.shown > 2) std::printf("    %-50s %4d shown %4d drawing %4d outside the stage\n", part.c_str(), n.shown, n.drawing, n.outside);
  }
  // What the next ticks redraw, box by box.
  void printRedrawn(int n) {
    for (int t = 0; t < n; ++t) {
      tick();
      std::printf("    %6.0f px:", renderer_.lastDrawnArea());
      for (int i = 0; i < renderer_.changedCount(); ++i) {
        const Rect& r = renderer_.changedRect(i);
        std::printf(" [%.0f,%.0f %.0fx%.0f]", r.x, r.y, r.width, r.height);
      }
      std::printf("\n");
    }
  }
  cairo_surface_t* frame() { return renderer_.frame(); }
  Main& root() { return *root_; }
  Home& hub() { return *root_->home; }
  Stage& stage() { return stage_; }

 private:
  Stage stage_;
  ArtLibrary art_;
  SilentSoundDevice sound_;
  MemoryStore store_;
  RecordingPhotoLibrary photos_;
  RecordingBrowser browser_;
  Renderer renderer_;
  std::unique_ptr<Window> window_;
  std::string cacheDir_;
  Main* root_ = nullptr;
  double area_ = 0;
  std::array<double, 3> parts_{};
};

// One screen of the walk: how to reach it from the one before, by taps.
struct Screen {
  const char* name;
  std::function<void(ShownGame&)> reach;
};

const std::vector<Screen>& walk() {
  static const std::vector<Screen> screens = {
      {"title", [](ShownGame&) {}},
      {"study room, lamp off",
       [](ShownGame& g) {
         g.tap("startPage.startButton");
         g.tickUntil([&] { return g.root().home && g.hub().atHome; });
         g.ticks(30);
         g.tap("home.atHome.rightButton");
         g.ticks(10);
         g.tap("home.atHome.homeMenu.onedariButton");
         g.tickUntil([&] { return g.hub().studyRoom != nullptr; });
       }},
      {"study room, lamp on", [](ShownGame& g) { g.tap("home.studyRoom.light"); }},
      {"study room, lamp on, petals", [](ShownGame& g) { g.tap("home.studyRoom.landscape"); }},
      {"home room, sparkles + petals",
       [](ShownGame& g) {
         g.tap("home.studyRoom.closeStudy");
         g.tickUntil([&] { return g.hub().atHome != nullptr; });
         g.ticks(10);
         g.tap("home.atHome.leftButton");  // back to the middle view
       }},
      {"guide page 1, petals",
       [](ShownGame& g) {
         g.tap("home.atHome.leftButton");
         g.ticks(10);
         g.tap("home.atHome.homeMenu.dekakeruButton");
         g.tickUntil([&] { return g.hub().howToPlay != nullptr; });
       }},
      {"guide page 2, petals", [](ShownGame& g) { g.tap("home.howToPlay.nextButton1"); }},
      {"guide page 3, petals", [](ShownGame& g) { g.tap("home.howToPlay.nextButton2"); }},
      {"dressing room, petals",
       [](ShownGame& g) {
         g.tap("home.howToPlay.closeHTP");
         g.tickUntil([&] { return g.hub().atHome != nullptr; });
         g.ticks(10);
         g.tap("home.atHome.rightButton");  // the middle view
         g.ticks(10);
         g.tap("home.atHome.homeMenu.kigaeruButton");
         g.tickUntil([&] { return g.hub().atChange != nullptr; });
       }},
      {"dressing room, tops menu, petals", [](ShownGame& g) { g.tap("home.atChange.menuBs.topsButton"); }},
      {"dressing room, face editor, petals",
       [](ShownGame& g) {
         g.tap("home.atChange._closeTops");
         g.ticks(10);
         g.tap("home.atChange.menuBs.faceButton");
       }},
      {"dressing room, colour editor, petals",
       [](ShownGame& g) {
         g.tap("home.atChange._closeFaceEditer");
         g.ticks(20);
         g.tap("home.atChange.menuBs.colorButton");
       }},
      {"study room, lamp off, snow",
       [](ShownGame& g) {
         g.tap("home.atChange._closeColorEditer");
         g.ticks(20);
         g.tap("home.atChange.menuBs.back1Button");
         g.tickUntil([&] { return g.hub().atHome != nullptr; }, 900);
         g.ticks(10);
         g.tap("home.atHome.rightButton");
         g.ticks(10);
         g.tap("home.atHome.homeMenu.onedariButton");
         g.tickUntil([&] { return g.hub().studyRoom != nullptr; });
         g.ticks(45);
         g.tap("home.studyRoom.landscape");  // the petals off
         g.ticks(2);
         g.tap("home.studyRoom.landscape");  // the snow on
       }},
  };
  return screens;
}

struct Row {
  std::string screen;
  Figures own[3];  // by scale: multiples of a copy of the frame drawn
  std::vector<Allocations> allocations;  // by scale
};

std::string times(const Figures& f) {
  char text[96];
  std::snprintf(text, sizeof text, "%.2fx / %.2fx / %.2fx", f.min, f.median, f.max);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> scales = {1, 2};
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--reps") reps = std::atoi(argv[i + 1]);
    if (a == "--ticks") ticksPerRep = std::atoi(argv[i + 1]);
    if (a == "--scale") scales = {std::atoi(argv[i + 1])};
    if (a == "--only") only = argv[i + 1];
    if (a == "--shots") shots = argv[i + 1];
    if (a == "--rects") rectTicks = std::atoi(argv[i + 1]);
    if (a == "--moving") movingTicks = std::atoi(argv[i + 1]);
    if (a == "--layers") layerCounts = std::atoi(argv[i + 1]) != 0;
  }
  const char* display = std::getenv("DISPLAY");
  setenv("SDL_VIDEODRIVER", display && *display ? "x11" : "dummy", 0);
  const std::string driver = std::getenv("SDL_VIDEODRIVER");
  const int xServer = driver == "x11" ? xServerPid(display) : 0;
  std::printf("presented into: %s\n", driver == "x11" ? ("a real X window on display " + std::string(display) +
                                                        (xServer ? " (its server's CPU counted)" : " (its server not found)")).c_str()
                                                     : ("SDL's " + driver + " video driver").c_str());
  FrameCopy small(640, 960), large(1280, 1920);
  std::printf("steady ticks (tick + render + present into the window surface), %d runs of %d ticks, mean per tick;\n"
              "each run against the floor copied just before it (one 640 x 960 frame; at scale 2 also 1280 x 1920)\n",
              reps, ticksPerRep);

  std::vector<Row> rows;
  int shown = 0, checked = 0;  // screens whose window showed the frame drawn, of those read back
  for (const Screen& s : walk()) rows.push_back({s.name, {}, {}});
  for (int scale : scales) {
    std::unique_ptr<ShownGame> game;
    try {
      game = std::make_unique<ShownGame>(scale);
    } catch (const std::exception& e) {
      std::printf("the game did not start at scale %d (%s): screens skipped\n", scale, e.what());
      continue;
    }
    for (size_t i = 0; i < walk().size(); ++i) {
      walk()[i].reach(*game);
      game->settle();
      if (!shots.empty() && scale == scales.front()) {
        std::string file = rows[i].screen;
        for (char& c : file)
          if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
        char number[24];
        std::snprintf(number, sizeof number, "%02zu-", i + 1);
        std::filesystem::create_directories(shots);
        writeStageShot(game->stage(), shots + "/" + number + file + ".png");
      }
      if (!only.empty() && rows[i].screen.find(only) == std::string::npos) continue;
      long ticksBefore = game->stage().tickCount();
      double xBefore = cpuMs(xServer);
      Steady steady = game->timeSteady(rows[i].screen, small, scale == 1 ? small : large);
      double xPerTick = (cpuMs(xServer) - xBefore) / std::max(1L, game->stage().tickCount() - ticksBefore);
      Allocations allocations = game->countAllocations(100);
      if (driver == "x11") {
        cairo_surface_t* frame = game->frame();
        cairo_surface_flush(frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the game's presents read through
        std::optional<bool> same =
            bench::windowShows(display, cairo_image_surface_get_data(frame), cairo_image_surface_get_stride(frame),
                               cairo_image_surface_get_width(frame), cairo_image_surface_get_height(frame));
        checked += same.has_value();
        shown += same.value_or(false);
        if (same && !*same) std::printf("  scale %d  %s: the window does NOT show the frame drawn\n", scale, rows[i].screen.c_str());
      }
      rows[i].allocations.push_back(allocations);
      if (rectTicks) game->printRedrawn(rectTicks);
      if (movingTicks) game->printMoving(movingTicks);
      if (layerCounts) game->printLayers();
      Figures f = spread(steady.ms);
      rows[i].own[scale] = spread(steady.own);
      auto [ticked, rendered, presented] = game->parts();
      std::printf("  scale %d  %-38s min %7.4f  median %7.4f  max %7.4f ms  %s a 640x960 copy (%.4f ms)  %7.0f px a tick"
                  "  (tick %.4f, render %.4f, present %.4f ms)%s  allocations a tick %.2f (SDL/X %.2f)\n",
                  scale, rows[i].screen.c_str(), f.min, f.median, f.max, times(spread(steady.small)).c_str(),
                  spread(steady.floors).median, game->meanArea(), ticked, rendered, presented,
                  xServer ? ("  X server " + std::to_string(xPerTick).substr(0, 6) + " ms a tick").c_str() : "",
                  allocations.perTick(), allocations.windowPerTick());
      std::fflush(stdout);
    }
  }

  if (checked) std::printf("the window showed the frame drawn, pixel for pixel, after each screen's ticks: %d of %d screens\n", shown, checked);

  // One goal per screen, met when the median run is within it: at scale 1 against the
  // 640 x 960 copy, at scale 2 against the copy of its own 1280 x 1920 frame.
  for (const Row& r : rows) {
    if (!only.empty() && r.screen.find(only) == std::string::npos) continue;
    std::string figure;
    bool met = true;
    for (int scale : scales) {
      const Figures& x = r.own[scale];
      figure += figure.empty() ? times(x) : " (scale " + std::to_string(scale) + ": " + times(x) + ")";
      met = met && x.max > 0 && x.median <= 2;
    }
    bench::printGoal("steady tick (tick + render + present) <= 2x a frame copy (pass: median): " + r.screen, figure, met);
  }
  if (bench::allocationCountAvailable()) {
    std::vector<double> own, window;
    for (const Row& r : rows)
      for (const Allocations& a : r.allocations) {
        own.push_back(a.perTick() - a.windowPerTick());
        window.push_back(a.windowPerTick());
      }
    if (!own.empty()) {
      Figures o = spread(own), w = spread(window);
      char figure[200];
      std::snprintf(figure, sizeof figure, "%.2f / %.2f / %.2f a tick over %zu screens (SDL/X apart: %.2f / %.2f / %.2f)",
                    o.min, o.median, o.max, own.size(), w.min, w.median, w.max);
      bench::printGoal("no heap allocation per tick in the game's own code, presented into " +
                           (driver == "x11" ? std::string("a real X window") : "SDL's " + driver + " driver") + " (pass: max)",
                       figure, o.max == 0);
    }
  }
  return 0;
}
