// The whole game with the test adapters, played tick by tick and drawn by a renderer as the
// window draws it (at the window's pixel scale, with the art made ready ahead), for the
// benchmarks that walk through its screens.
#pragma once
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/GameConfig.h"
#include "app/Home.h"
#include "app/Main.h"
#include "platform/ArtLibrary.h"
#include "platform/Drawing.h"
#include "platform/RasterCache.h"
#include "platform/RasterDiskStore.h"
#include "platform/Renderer.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/browser/Browser.h"
#include "platform/host/Script.h"
#include "platform/photos/RecordingPhotoLibrary.h"
#include "platform/sound/SilentSoundDevice.h"
#include "platform/store/MemoryStore.h"

namespace kavela {

using Clock = std::chrono::steady_clock;

// CPU time of the calling thread, in ms: what a tick cost itself, whatever else ran meanwhile.
inline double threadCpuMs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

struct Figures {
  double min = 0, median = 0, max = 0;
  size_t count = 0;
};

inline Figures figures(std::vector<double> v) {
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
inline double frameCopyMs() {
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

struct PlaySetup {
  bool paced = true;         // 30 ticks a second, as the window plays
  bool prepare = true;       // the art asked for ahead is made on the worker
  double scale = 1;          // device pixels per stage pixel
  std::string cacheFolder;   // the raster disk cache; "" = a new empty one, removed at the end
  bool warm = false;         // the disk cache holds all the art at this scale before the start
};

class PlayedGame {
 public:
  explicit PlayedGame(const PlaySetup& setup)
      : setup_(setup), stage_(gameConfig().stage, 7), art_(ArtLibrary::defaultDir()),
        renderer_(stage_.rasters(), gameConfig().stage.background) {
    cacheDir_ = setup.cacheFolder;
    if (cacheDir_.empty()) {
      char folder[] = "/tmp/kavela-bench-XXXXXX";
      cacheDir_ = mkdtemp(folder);
      ownFolder_ = true;
    }
    SoundDevice::setCurrent(&sound_);
    Services& s = Services::current();
    s.setStore(&store_);
    s.setPhotos(&photos_);
    s.setBrowser(&browser_);
    // As the window sets up its screen: the scale first, then the disk cache and its warmer.
    stage_.rasters().setScale(setup.scale);
    renderer_.resize(int(640 * setup.scale), int(960 * setup.scale));
    stage_.rasters().setDiskCache(cacheDir_);
    if (setup.warm) fillDiskCache();
    stage_.rasters().setPreparing(setup.prepare);
    root_ = &stage_.add(std::make_unique<Main>());
    next_ = Clock::now();
  }
  ~PlayedGame() {
    stage_.rasters().stopWorkers();
    while (!stage_.children().empty()) stage_.removeChild(*stage_.children().back());
    stage_.tick();
    SoundDevice::setCurrent(nullptr);
    if (ownFolder_) std::filesystem::remove_all(cacheDir_);
  }

  // One tick and its frame; returns the time they took.
  double tick() {
    if (setup_.paced) {
      next_ += std::chrono::microseconds(33333);
      std::this_thread::sleep_until(next_);
    }
    if (watching_) before_ = shownDrawings();
    auto t = Clock::now();
    double cpu = threadCpuMs();
    stage_.tick();
    lastTickMs_ = msSince(t);
    renderer_.render(stage_);
    stage_.rasters().frameDrawn();  // as the window does: the cache's budget follows what frames draw
    double ms = msSince(t);
    lastCpuMs_ = threadCpuMs() - cpu;
    if (!warming_) {  // as the window does: once the first frame is out, the rest of the art
      warming_ = true;
      stage_.rasters().warmDiskCache(art_.drawingsInOrder(gameConfig().rasteriseAhead), setup_.scale);
    }
    if (timing_) ticks_.push_back(ms);
    if (afterTick_) afterTick_();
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
  bool has(const std::string& path) { return root_->findPath(path) != nullptr; }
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

  // Waits (ticking) until the art asked for ahead is made and taken in, `limitMs` at most.
  void settle(double limitMs = 2000) {
    auto start = Clock::now();
    while (stage_.rasters().preparing() && msSince(start) < limitMs) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      tick();
    }
  }
  Main& root() { return *root_; }
  Home& hub() { return *root_->home; }
  Stage& stage() { return stage_; }
  void startTiming() { timing_ = true; }
  void afterEveryTick(std::function<void()> f) { afterTick_ = std::move(f); }

  // What the last tick did: the game's part, the area the frame redrew, and (when watching)
  // the biggest drawings that moved, changed or came or went.
  std::string lastTickParts() const {
    char buf[160];
    std::snprintf(buf, sizeof buf, " (game %.3f ms, cpu %.3f ms, %.0f px redrawn", lastTickMs_, lastCpuMs_,
                  renderer_.lastDrawnArea());
    std::string parts = buf;
    for (int i = 0; i < renderer_.changedCount() && i < 4; ++i) {
      const Rect& r = renderer_.changedRect(i);
      std::snprintf(buf, sizeof buf, " [%.0f,%.0f %.0fx%.0f]", r.x, r.y, r.width, r.height);
      parts += buf;
    }
    if (renderer_.changedCount() > 4) parts += " ...";
    if (watching_) parts += changes();
    return parts + ")";
  }
  // Keep track of what each tick changed, for lastTickParts (costs a walk of the tree).
  void watchChanges(bool on) { watching_ = on; }
  const std::vector<double>& timedTicks() const { return ticks_; }

 private:
  // What a previous start leaves on disk: every drawing of the art at this scale.
  void fillDiskCache() {
    RasterDiskStore disk(cacheDir_);
    for (const Drawing* d : art_.drawingsInOrder(gameConfig().rasteriseAhead)) {
      if (disk.has(d, setup_.scale)) continue;
      ArtSheet::Cropped c = d->sheet().renderCropped(d->id(), setup_.scale);
      disk.save(d, setup_.scale, Raster{std::move(c.surface), c.originX, c.originY, setup_.scale});
    }
  }

  struct Shown {
    std::string path;
    Rect box;
    ColorTransform ct;
    double alpha;
    const Drawing* drawing;
  };
  using ShownMap = std::map<const DisplayObject*, Shown>;

  void collectShown(DisplayObject& node, const std::string& path, const Matrix& m, double alpha,
                    const ColorTransform& ct, ShownMap& out) const {
    for (auto& child : node.children()) {
      DisplayObject& c = *child;
      if (!c.shown() || c.alpha <= 0) continue;
      Matrix cm = m * c.localMatrix();
      double a = alpha * c.alpha;
      ColorTransform t = c.colorTransform().isIdentity() ? ct : c.colorTransform().then(ct);
      std::string p = path.empty() ? c.name : path + "." + (c.name.empty() ? c.kind() : c.name);
      if (const Drawing* d = c.drawing()) out[&c] = {p, cm.mapRect(d->inkRect()), t, a, d};
      collectShown(c, p, cm, a, t, out);
    }
  }
  ShownMap shownDrawings() {
    ShownMap out;
    collectShown(stage_, "", Matrix{}, 1, ColorTransform{}, out);
    return out;
  }
  std::string changes() const {
    ShownMap after;
    const_cast<PlayedGame*>(this)->collectShown(const_cast<Stage&>(stage_), "", Matrix{}, 1, ColorTransform{}, after);
    std::vector<std::pair<double, std::string>> found;
    auto note = [&](const Shown& s, const char* what) {
      found.push_back({s.box.width * s.box.height, std::string(what) + " " + s.path});
    };
    for (auto& [node, s] : after) {
      auto it = before_.find(node);
      if (it == before_.end()) note(s, "new");
      else if (!(it->second.ct == s.ct)) note(s, "tinted");
      else if (it->second.alpha != s.alpha) note(s, "faded");
      else if (it->second.drawing != s.drawing) note(s, "redrawn");
      else if (it->second.box.x != s.box.x || it->second.box.y != s.box.y || it->second.box.width != s.box.width ||
               it->second.box.height != s.box.height)
        note(s, "moved");
    }
    for (auto& [node, s] : before_)
      if (!after.count(node)) note(s, "gone");
    std::sort(found.rbegin(), found.rend());
    std::string out;
    char buf[64];
    for (size_t i = 0; i < found.size() && i < 3; ++i) {
      std::snprintf(buf, sizeof buf, "; %.0f kpx ", found[i].first * setup_.scale * setup_.scale / 1000);
      out += buf + found[i].second;
    }
    return out;
  }

  PlaySetup setup_;
  Stage stage_;
  ArtLibrary art_;
  SilentSoundDevice sound_;
  MemoryStore store_;
  RecordingPhotoLibrary photos_;
  RecordingBrowser browser_;
  Renderer renderer_;
  std::string cacheDir_;
  bool ownFolder_ = false;
  Main* root_ = nullptr;
  Clock::time_point next_;
  bool timing_ = false, watching_ = false, warming_ = false;
  double lastTickMs_ = 0, lastCpuMs_ = 0;
  std::vector<double> ticks_;
  ShownMap before_;
  std::function<void()> afterTick_;
};

}  // namespace kavela
