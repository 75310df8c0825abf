#pragma once
// A seeded random player: it drives the whole game through its real input path (taps that
// go through hit-testing, anywhere or on an element that takes taps; drags; keys; typed text
// with invalid UTF-8; undo and redo; drops of good and damaged photos; deactivation and the
// window's closing, after which the game starts again from what it saved)
// and checks the game's invariants after every tick.
//
// Invariants are a list: add one with `invariant(name, check)`, where check returns "" while
// it holds and says what is wrong otherwise. Screen-specific ones test `screen<T>()`.
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace kavela::testing {

class RandomPlayer : public GameFixture {
 protected:
  struct Invariant {
    std::string name;
    std::function<std::string()> check;
  };
  struct Report {
    long events = 0, ticks = 0, starts = 0;
    std::map<std::string, long> eventsOfKind;
    std::map<std::string, long> ticksOnScreen;
    std::vector<std::string> broken;  // the first breaks, with the event that led to them
  };

  void invariant(std::string name, std::function<std::string()> check) {
    invariants_.push_back({std::move(name), std::move(check)});
  }
  // Told of every touch as it begins (ending false) and just before it ends (ending true),
  // with its point then; and of every new start.
  void watchTaps(std::function<void(Point, bool ending)> watch) { tapWatches_.push_back(std::move(watch)); }
  void watchStarts(std::function<void()> watch) { startWatches_.push_back(std::move(watch)); }

  // The dressing room's invariants (DressingRoomChecks.cpp).
  void addDressingRoomChecks();

  // Plays `events` random events from `seed`; stops at the first broken invariant.
  Report play(std::uint64_t seed, long events);

  // The screen the hub shows if it is of type T.
  template <typename T>
  T* screen() {
    if (!root || !root->home || !root->home->onStage()) return nullptr;
    for (auto& child : root->home->children())
      if (auto* s = dynamic_cast<T*>(child.get())) return s;
    return nullptr;
  }
  std::string screenName();

 private:
  void oneEvent();
  void tap(Point p);
  void tickAndCheck();
  void restart();
  std::vector<DisplayObject*> tappable();
  Point anywhere();
  std::string randomText();
  static const std::vector<std::string>& droppedFiles();

  std::mt19937_64 random_;
  std::vector<Invariant> invariants_;
  std::vector<std::function<void(Point, bool)>> tapWatches_;
  std::vector<std::function<void()>> startWatches_;
  Report report_;
  std::string lastEvent_;
};

}  // namespace kavela::testing
