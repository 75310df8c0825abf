#pragma once
// Starts the whole game with the test adapters: a silent sound device that records what it
// played (each sound lasting its real length on the engine clock), a memory store, and
// recording banner, browser and photo library. Taps go through hit-testing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameConfig.h"
#include "app/Home.h"
#include "app/Main.h"
#include "platform/ArtLibrary.h"
#include "platform/DebugLog.h"
#include "platform/Facilities.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/ads/AdService.h"
#include "platform/browser/Browser.h"
#include "platform/host/Script.h"
#include "platform/photos/RecordingPhotoLibrary.h"
#include "platform/sound/SilentSoundDevice.h"
#include "platform/store/MemoryStore.h"

namespace kavela::testing {

class GameFixture : public ::testing::Test {
 protected:
  // Everything but the game: call start() to add the document root.
  GameFixture() {
    setDebugLogCapture(true);
    clearCapturedDebugLines();
  }
  ~GameFixture() override {
    while (!stage.children().empty()) stage.removeChild(*stage.children().back());
    stage.tick();
    setDebugLogCapture(false);
  }

  // A store holding what an earlier run left (before start()).
  void useStore(std::unique_ptr<MemoryStore> s) {
    store = std::move(s);
    Services::current().setStore(store.get());
  }

  Main& start() {
    root = &stage.add(std::make_unique<Main>());
    return *root;
  }
  Home& hub() { return *root->home; }

  void ticks(int n) {
    for (int i = 0; i < n; ++i) stage.tick();
  }
  // Ticks until `done` holds (at most `limit` ticks); returns the ticks taken, or -1.
  template <typename F>
  int tickUntil(F done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return i;
      stage.tick();
    }
    return done() ? limit : -1;
  }

  // The element at a dot-separated path from the root ("startPage.startButton").
  DisplayObject* find(const std::string& path) { return root->findPath(path); }

  // Taps the element at `path` at a point that hit-testing gives to it; fails the test if it
  // cannot be tapped (hidden or covered).
  bool tap(const std::string& path) {
    DisplayObject* e = find(path);
    if (!e) {
      ADD_FAILURE() << "no element " << path;
      return false;
    }
    double x, y;
    if (!findTapPoint(stage, *e, x, y)) {
      ADD_FAILURE() << "element " << path << " cannot be tapped";
      return false;
    }
    tapAt(x, y);
    return true;
  }
  void tapAt(double x, double y) {
    stage.touchBegin(0, {x, y});
    stage.touchEnd(0, {x, y});
  }

  // From start to the hub showing the home room.
  void startToHome() {
    if (!root) start();
    tap("startPage.startButton");
    ASSERT_GE(tickUntil([&] { return root->startPage == nullptr; }), 0);
    ticks(1);
  }

  bool logged(const std::string& line) const {
    for (auto& l : capturedDebugLines())
      if (l == line) return true;
    return false;
  }
  int plays(const std::string& asset) const {
    int n = 0;
    for (auto& p : sound.played) n += p.asset == asset;
    return n;
  }

  // The adapters, then the run opened with them (closed before they go).
  SilentSoundDevice sound;
  std::unique_ptr<MemoryStore> store = std::make_unique<MemoryStore>();
  RecordingPhotoLibrary photos;
  RecordingBrowser browser;
  RecordingAdService ads;
  Facilities run{std::make_unique<Stage>(gameConfig().stage, 1), std::make_unique<ArtLibrary>(ArtLibrary::defaultDir()),
                 {store.get(), &photos, &browser, &ads, nullptr, &sound, Settings{}}};
  Stage& stage = run.stage();
  ArtLibrary& art = run.art();
  Main* root = nullptr;
};

}  // namespace kavela::testing
