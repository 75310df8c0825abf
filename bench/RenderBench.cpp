// Compositing a scene shaped like the dress-up screen at 640 x 960, against the cost of
// copying one frame (the floor), measured in the same run.
//
// Scene: a full-stage wallpaper, twenty doll layers (three colour-transformed), a tool bar of
// fourteen buttons, and twenty falling pieces that turn, scaled and sheared as the petals are.
// A sweep runs 20, 50, 100 and 200 pieces (each twenty fall as the game's twenty petals do)
// at scales 1 and 2. "present" rows show the frame in a window surface (SDL's dummy video
// driver unless SDL_VIDEODRIVER says otherwise).
#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "Goal.h"
#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "platform/Drawing.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "platform/host/Window.h"

using namespace kavela;

namespace {

constexpr int kReps = 7;
constexpr int kTicksPerRep = 60;
// The stage of a dress-up-like scene.
constexpr StageSetup kBenchStage{640, 960, 30, 0xFFFFF0F5};

struct Scene {
  Stage stage{kBenchStage, 7};
  ArtLibrary art{KAVELA_BENCH_FIXTURES};
  std::vector<Clip*> layers;
  std::vector<DisplayObject*> pieces;
  std::vector<double> vx;
  bool falling = true;
  Connection fall;

  explicit Scene(int pieceCount = 20) {
    Clip& screen = stage.add(std::make_unique<Clip>());
    screen.x = 320;
    screen.y = 480;
    screen.add(std::make_unique<Clip>("Wallpaper"));
    Clip& doll = screen.add(std::make_unique<Clip>());
    doll.x = -320;
    doll.y = -480;
    for (auto& [name, def] : art.symbols())
      if (name.rfind("Doll_", 0) == 0) layers.push_back(&doll.add(std::make_unique<Clip>(name)));
    // Skin, hair and a garment carry colour transforms, as the colour editor leaves them.
    layers[1]->setColorTransform(ColorTransform::rgb(0.9, 0.8, 0.75, 20, 10, 5));
    layers[8]->setColorTransform(ColorTransform::rgb(0.6, 0.6, 0.6, 60, 30, 30));
    layers[16]->setColorTransform(ColorTransform::rgb(-0.7, -0.7, -0.7, 240, 200, 180));
    Clip& bar = screen.add(std::make_unique<Clip>());
    for (int i = 0; i < 14; ++i) {
      char sym[32];
      std::snprintf(sym, sizeof sym, "ToolButton%02d", i + 1);
      Clip& b = bar.add(std::make_unique<Clip>(sym));
      b.x = 270;
      b.y = -420 + 64 * i;
    }
    Clip& effect = stage.add(std::make_unique<Clip>());
    Random& rnd = stage.random();
    for (int i = 0; i < pieceCount; ++i) {
      Clip& p = effect.add(std::make_unique<Clip>("Piece"));
      p.x = rnd.next() * 640;
      p.y = rnd.next() * (960 + 176) - 88;
      p.scaleX = p.scaleY = 1.0 / (i % 20 + 1);
      p.shearX = rnd.next() - 0.5;
      p.shearY = rnd.next() - 0.5;
      pieces.push_back(&p);
      vx.push_back(rnd.next() - 0.5);
    }
    fall = effect.onTick.connect([this] {
      if (!falling) return;
      for (size_t i = 0; i < pieces.size(); ++i) {
        DisplayObject& p = *pieces[i];
        double depth = i % 20 + 1;
        p.x += vx[i] / depth + 1;
        p.y += 6.0 / depth;
        p.rotation += 2;
        if (p.y > 960 + 88) p.y = -88;
        if (p.x > 640 + 88) p.x = -88;
      }
    });
  }
};

struct Figures {
  double min = 1e30, median = 0, max = 0, area = 0;
};

// Runs `reps` repetitions of `ticks` ticks; times only `timed` and keeps the mean per tick.
Figures measure(const std::function<void()>& untimed, const std::function<void()>& timed,
                const std::function<double()>& area = nullptr) {
  using clock = std::chrono::steady_clock;
  Figures f;
  double areaSum = 0;
  std::vector<double> means;
  for (int r = 0; r < kReps; ++r) {
    double total = 0;
    for (int t = 0; t < kTicksPerRep; ++t) {
      if (untimed) untimed();
      auto start = clock::now();
      timed();
      total += std::chrono::duration<double, std::milli>(clock::now() - start).count();
      if (area) areaSum += area();
    }
    means.push_back(total / kTicksPerRep);
  }
  std::sort(means.begin(), means.end());
  f.min = means.front();
  f.median = means[means.size() / 2];
  f.max = means.back();
  f.area = areaSum / (kReps * kTicksPerRep);
  return f;
}

// "min / median / max" as multiples of the floor's median.
std::string timesFloor(const Figures& f, const Figures& floor) {
  char text[96];
  std::snprintf(text, sizeof text, "%.2fx / %.2fx / %.2fx a frame copy", f.min / floor.median,
                f.median / floor.median, f.max / floor.median);
  return text;
}

void print(const char* what, const Figures& f, const Figures& floor, const char* goal) {
  std::printf("%-34s min %8.4f ms  median %8.4f ms  max %8.4f ms  %7.1fx floor", what, f.min, f.median, f.max,
              f.median / floor.median);
  if (f.area > 0) std::printf("  %7.0f px/tick", f.area);
  std::printf("  %s\n", goal);
}

// Caches every raster of the scene: every item of every layer and both wallpapers once.
void warm(Scene& scene, Renderer& renderer) {
  Clip* wallpaper = dynamic_cast<Clip*>(scene.stage.findPath("instance1"));
  for (int item = 1; item <= 4; ++item) {
    for (Clip* l : scene.layers) l->gotoAndStop(item);
    if (wallpaper) wallpaper->gotoAndStop(item % 2 + 1);
    renderer.render(scene.stage);
  }
  for (Clip* l : scene.layers) l->gotoAndStop(1);
  for (int i = 0; i < 3; ++i) {
    scene.stage.tick();
    renderer.render(scene.stage);
  }
}

Figures spread(std::vector<double> v) {
  Figures f;
  if (v.empty()) return f;
  std::sort(v.begin(), v.end());
  f.min = v.front();
  f.median = v[v.size() / 2];
  f.max = v.back();
  return f;
}

// Falling pieces over the still scene at a count and a scale, with what their renders took.
struct SweepRun {
  Scene scene;
  Renderer renderer;
  int pieces;
  std::vector<double> total = std::vector<double>(kReps, 0.0);  // ms per repetition
  double area = 0, work = 0;  // work: the pieces' pixels inside the frame
  std::vector<Renderer::Layer> layers;

  SweepRun(int n, double scale) : scene(n), renderer(scene.stage.rasters(), kBenchStage.background), pieces(n) {
    scene.stage.rasters().setScale(scale);
    renderer.resize(int(kBenchStage.width * scale), int(kBenchStage.height * scale));
    warm(scene, renderer);
    layers.reserve(512);
  }
  void tick(int repetition, double scale) {
    using clock = std::chrono::steady_clock;
    scene.stage.tick();
    auto start = clock::now();
    renderer.render(scene.stage);
    total[size_t(repetition)] += std::chrono::duration<double, std::milli>(clock::now() - start).count();
    area += renderer.lastDrawnArea();
    layers.clear();  // the pieces are the top layers
    Renderer::collect(scene.stage, Matrix{scale, 0, 0, scale, 0, 0}, 1, ColorTransform{}, scene.stage.rasters(), scale,
                      layers);
    const Rect frame{0, 0, double(renderer.width()), double(renderer.height())};
    for (size_t k = layers.size() - size_t(pieces); k < layers.size(); ++k) {
      Rect in = layers[k].box.intersected(frame);
      work += in.width * in.height;
    }
  }
};

struct SweepFigures : Figures {
  double work = 0;           // pixels of the pieces inside the frame, per tick
  std::vector<double> reps;  // ms per tick of each repetition
};

// The piece counts at one scale, side by side: 70 blocks of 30 ticks (1 s of play), each
// count in turn for a block, so a load on the machine weighs on every count alike; 2100 ticks
// in all (70 s), long enough for the pieces to cross the frame many times (over shorter runs
// 200 pieces do up to 11 times the drawing of 20: how many are in the frame, and how much of
// each, differs). The repetitions share out the blocks in turn (block b counts in repetition
// b mod kReps), so each sees the whole fall and the spread is the machine's, not the scene's.
std::vector<SweepFigures> sweep(const std::vector<int>& counts, double scale) {
  std::vector<std::unique_ptr<SweepRun>> runs;
  for (int n : counts) runs.push_back(std::make_unique<SweepRun>(n, scale));
  const int blocks = 70, ticksPerBlock = 30, ticks = blocks * ticksPerBlock;
  for (int b = 0; b < blocks; ++b)
    for (auto& run : runs)
      for (int t = 0; t < ticksPerBlock; ++t) run->tick(b % kReps, scale);
  std::vector<SweepFigures> out;
  for (auto& run : runs) {
    SweepFigures f;
    static_cast<Figures&>(f) = spread(run->total);
    for (double* v : {&f.min, &f.median, &f.max}) *v /= double(ticks / kReps);
    f.area = run->area / ticks;
    f.work = run->work / ticks;
    for (double t : run->total) f.reps.push_back(t / double(ticks / kReps));
    out.push_back(f);
  }
  return out;
}

// N falling pieces at a scale for a number of ticks, untimed: for a profiler.
void runPieces(int pieces, double scale, int ticks) {
  Scene scene(pieces);
  scene.stage.rasters().setScale(scale);
  Renderer renderer(scene.stage.rasters(), kBenchStage.background);
  renderer.resize(int(kBenchStage.width * scale), int(kBenchStage.height * scale));
  warm(scene, renderer);
  for (int i = 0; i < ticks; ++i) {
    scene.stage.tick();
    renderer.render(scene.stage);
  }
}

// Single ticks, not means: the first time each layer shows each of its other items, with the
// rasters in no memory cache: loaded from a warm disk cache (or rasterised from the SVG with
// none), tinted where the layer has a colour transform, and composited.
Figures firstChange(const std::string& diskFolder) {
  if (!diskFolder.empty()) {
    Scene filler;  // fills the disk cache with every item
    filler.stage.rasters().setDiskCache(diskFolder);
    Renderer r(filler.stage.rasters(), kBenchStage.background);
    r.resize(kBenchStage.width, kBenchStage.height);
    warm(filler, r);
  }
  Scene scene;
  scene.falling = false;
  scene.stage.rasters().setDiskCache(diskFolder);
  Renderer renderer(scene.stage.rasters(), kBenchStage.background);
  renderer.resize(kBenchStage.width, kBenchStage.height);
  renderer.render(scene.stage);
  std::vector<double> ticks;
  using clock = std::chrono::steady_clock;
  for (int item = 2; item <= 4; ++item)
    for (Clip* l : scene.layers) {
      auto start = clock::now();
      l->gotoAndStop(item);
      scene.stage.tick();
      renderer.render(scene.stage);
      ticks.push_back(std::chrono::duration<double, std::milli>(clock::now() - start).count());
    }
  std::sort(ticks.begin(), ticks.end());
  Figures f;
  f.min = ticks.front();
  f.median = ticks[ticks.size() / 2];
  f.max = ticks.back();
  return f;
}


// The game's own doll art (up to 80 of its drawings, spread over every layer), one drawing at
// a time as a new item shows it: rasterised from the SVG, and loaded from a warm disk cache
// and tinted as the colour editor leaves a layer.
void gameDollArt(const std::string& folder, double scale, const Figures& floor) {
  Stage stage{kBenchStage, 7};
  ArtLibrary art(ArtLibrary::defaultDir());
  std::vector<const Drawing*> all;
  for (const Drawing* d : art.drawingsInOrder({}))
    if (d->sheet().path().find("/Doll") != std::string::npos) all.push_back(d);
  std::vector<const Drawing*> doll;
  size_t step = std::max<size_t>(1, all.size() / 80);
  for (size_t i = 0; i < all.size(); i += step) doll.push_back(all[i]);
  using clock = std::chrono::steady_clock;
  auto ms = [](clock::time_point t) { return std::chrono::duration<double, std::milli>(clock::now() - t).count(); };
  std::vector<double> svg, disk;
  {
    RasterCache cache;
    cache.setDiskCache(folder);
    for (const Drawing* d : doll) {
      auto t = clock::now();
      cache.get(d, scale, ColorTransform{});
      svg.push_back(ms(t));
    }
  }
  RasterCache cache;
  cache.setDiskCache(folder);
  const ColorTransform hair = ColorTransform::rgb(0.6, 0.6, 0.6, 60, 30, 30);
  for (const Drawing* d : doll) {
    auto t = clock::now();
    cache.get(d, scale, hair);
    disk.push_back(ms(t));
  }
  std::printf("the game's doll art, %zu of its %zu drawings, one at a time at scale %.2f (single draws)\n",
              doll.size(), all.size(), scale);
  print("  rasterised from the SVG", spread(svg), floor, "");
  print("  loaded from the disk cache + tinted", spread(disk), floor, "(goal: tick <= 30x)");
}

// The piece sweep: 20, 50, 100 and 200 falling pieces at scales 1 and 2, and the goal that the
// cost follows the count.
void pieceSweep(const Figures& floor) {
  std::printf("piece sweep (the render of each tick, 2100 ticks side by side; kpx: the pieces' pixels in the frame "
              "per tick, the work; scale 2 against the scale-1 floor, its frame is 4 times larger)\n");
  const std::vector<int> counts{20, 50, 100, 200};
  for (double scale : {1.0, 2.0}) {
    std::vector<SweepFigures> figures = sweep(counts, scale);
    const SweepFigures& twenty = figures.front();
    for (size_t i = 0; i < counts.size(); ++i) {
      const SweepFigures& f = figures[i];
      char what[64];
      std::snprintf(what, sizeof what, "  %3d pieces at scale %.0f, %5.1f kpx", counts[i], scale, f.work / 1000);
      // Each repetition's cost against the 20 pieces' in the same repetition (the same stretch
      // of time on the machine).
      std::vector<double> each;
      for (int r = 0; r < kReps; ++r) each.push_back(f.reps[size_t(r)] / twenty.reps[size_t(r)]);
      Figures ratio = spread(each);
      double ratios[] = {ratio.median, ratio.min, ratio.max};
      char goal[64] = "";
      if (counts[i] == 200) std::snprintf(goal, sizeof goal, "%.1fx the 20 pieces (goal <= 10x)", ratios[0]);
      print(what, f, floor, goal);
      if (counts[i] != 200) continue;
      char figure[128];
      std::snprintf(figure, sizeof figure, "%.1fx / %.1fx / %.1fx (the work %.1fx)", ratios[1], ratios[0], ratios[2],
                    f.work / twenty.work);
      bench::printGoal("200 moving pieces cost <= 10x what 20 cost, scale " + std::to_string(int(scale)) + " (pass: max)", figure,
                       *std::max_element(std::begin(ratios), std::end(ratios)) <= 10);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // "render_bench pieces [N]" runs N ticks (3000) of the 20 falling pieces alone, for a
  // profiler ("still": the same ticks with nothing moving); "render_bench sweep" prints the
  // floor and the piece sweep only, "render_bench sweep N SCALE [TICKS]" runs N falling pieces
  // at a scale for TICKS ticks (3000), for a profiler;
  // "render_bench shot FILE" writes the scene's frame as a PNG, to look at.
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "sweep" && argc > 3) {
    runPieces(std::atoi(argv[2]), std::atof(argv[3]), argc > 4 ? std::atoi(argv[4]) : 3000);
    return 0;
  }
  Scene scene;
  Renderer renderer(scene.stage.rasters(), kBenchStage.background);
  renderer.resize(kBenchStage.width, kBenchStage.height);

  warm(scene, renderer);

  if (mode == "shot" && argc > 2) {
    for (int i = 0; i < 30; ++i) {
      scene.stage.tick();
      renderer.render(scene.stage);
    }
    return cairo_surface_write_to_png(renderer.frame(), argv[2]) == CAIRO_STATUS_SUCCESS ? 0 : 1;
  }
  if (mode == "pieces" || mode == "still") {
    // "still": nothing moves, for the cost of a tick that changes nothing.
    scene.falling = mode == "pieces";
    int ticks = argc > 2 ? std::atoi(argv[2]) : 3000;
    for (int i = 0; i < ticks; ++i) {
      scene.stage.tick();
      renderer.render(scene.stage);
    }
    return 0;
  }

  // The floor: one 640 x 960 frame copied.
  std::vector<uint32_t> from(640 * 960, 0xFF808080), to(640 * 960);
  Figures floor = measure(nullptr, [&] {
    std::memcpy(to.data(), from.data(), from.size() * 4);
    asm volatile("" ::: "memory");
  });
  if (mode == "sweep") {
    print("floor: copy one frame (memcpy)", floor, floor, "");
    pieceSweep(floor);
    return 0;
  }
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 960);
  cairo_t* cr = cairo_create(copy);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  Figures cairoCopy = measure(nullptr, [&] {
    cairo_set_source_surface(cr, renderer.frame(), 0, 0);
    cairo_paint(cr);
  });
  cairo_destroy(cr);
  cairo_surface_destroy(copy);

  auto drawn = [&] { return renderer.lastDrawnArea(); };
  auto tick = [&] { scene.stage.tick(); };
  auto render = [&] { renderer.render(scene.stage); };

  Figures full = measure([&] { renderer.invalidate(); }, render, drawn);
  scene.falling = true;
  Figures pieces = measure(tick, render, drawn);
  size_t layerTurn = 0;
  Figures changed = measure(
      [&] {
        Clip* l = scene.layers[layerTurn++ % scene.layers.size()];
        l->gotoAndStop(l->currentFrame() % 4 + 1);
        tick();
      },
      render, drawn);
  scene.falling = false;
  bool composited = false;
  Figures still = measure(tick, [&] { composited |= renderer.render(scene.stage); }, drawn);
  scene.falling = true;

  // Present: the frame into a window surface of the stage's size.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  std::unique_ptr<Window> window;
  try {
    window = std::make_unique<Window>(WindowSetup{kBenchStage.width, kBenchStage.height, kBenchStage.height,
                                                  kBenchStage.width, false, 0, ""});
  } catch (const std::exception& e) {
    std::printf("no window (%s): present rows skipped\n", e.what());
  }
  Figures presented, presentedStill;
  if (window) {
    window->poll();
    window->present(renderer, true);
    presented = measure(nullptr, [&] {
      tick();
      window->present(renderer, renderer.render(scene.stage));
    }, drawn);
    scene.falling = false;
    presentedStill = measure(nullptr, [&] {
      tick();
      window->present(renderer, renderer.render(scene.stage));
    });
    scene.falling = true;
  }

  std::printf("frame 640 x 960, %d repetitions of %d ticks, mean per tick\n", kReps, kTicksPerRep);
  print("floor: copy one frame (memcpy)", floor, floor, "");
  print("copy one frame with Cairo", cairoCopy, floor, "");
  print("full redraw of the scene", full, floor, "");
  print("tick: only the pieces move", pieces, floor, "(goal <= 2x)");
  print("tick: a layer changed its item", changed, floor, "(goal <= 30x)");
  print("tick: nothing changed", still, floor, composited ? "COMPOSITED (goal: nothing)" : "(composited nothing)");
  if (window) {
    print("tick+render+present: pieces move", presented, floor, "");
    print("tick+render+present: nothing moves", presentedStill, floor, "(goal <= 0.05x)");
    bench::printGoal("a tick where nothing changed (tick + render + present) <= 0.05x a frame copy (pass: median)",
                     timesFloor(presentedStill, floor), presentedStill.median <= 0.05 * floor.median);
  }

  if (bench::allocationCountAvailable()) {
    auto steady = [&] {
      tick();
      bool changedNow = renderer.render(scene.stage);
      if (window) window->present(renderer, changedNow);
    };
    for (int i = 0; i < 5; ++i) steady();
    bench::countAllocations(true);
    const int n = 100;
    for (int i = 0; i < n; ++i) steady();
    bench::countAllocations(false);
    std::printf("heap allocations in %d steady ticks (tick + render%s): %zu (goal: none)\n", n,
                window ? " + present" : "", bench::allocationsCounted());
    bench::printGoal("no heap allocation per steady tick, present included (pass: none in any tick)",
                     std::to_string(bench::allocationsCounted()) + " in " + std::to_string(n) + " ticks",
                     window && bench::allocationsCounted() == 0);
  } else {
    std::printf("heap allocations: not counted under the address sanitizer\n");
  }
  // Each of these makes its own stage: the scene's stage is not used after this.
  char folder[] = "/tmp/kavela-bench-rasters-XXXXXX";
  if (mkdtemp(folder)) {
    Figures fromDisk = firstChange(folder);
    std::printf("first change of an item (single ticks, %s)\n", "disk load + tint + render");
    print("  from the warm disk cache", fromDisk, floor, "(goal <= 30x)");
    print("  from no cache (librsvg)", firstChange(""), floor, "");
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    for (double scale : {1.0, 2.25}) {
      gameDollArt(folder, scale, floor);
      std::filesystem::remove_all(folder, ec);
      std::filesystem::create_directories(folder, ec);
    }
    std::filesystem::remove_all(folder, ec);
  }
  pieceSweep(floor);
  return 0;
}
