/*
 * Plays the game by weighted random events: play() calls oneEvent() in a loop, which sends one
 * input to the stage, the keyboard or the application and then lets ticks pass. Each tick runs
 * through tickAndCheck(), which puts a broken invariant into report_, and that ends the play. All
 * draws come from the one generator random_, so adding, dropping or reordering a draw changes the
 * game a seed plays. lastEvent_ carries the event's description into the message of a break.
 */
#include "saves/RandomPlayer.h"

#include "dressup/AtChange.h"
#include "platform/Application.h"
#include "platform/text/Keyboard.h"
#include "rooms/AtHome.h"
#include "rooms/HowToPlay.h"
#include "rooms/StudyRoom.h"

namespace kavela::testing {

std::string RandomPlayer::screenName() {
  if (!root) return "none";
  // These names are also the keys of ticksOnScreen, which the test looks up by the same spelling.
  if (root->startPage) return "StartPage";
  if (screen<AtHome>()) return "AtHome";
  if (screen<AtChange>()) return "AtChange";
  if (screen<StudyRoom>()) return "StudyRoom";
  if (screen<HowToPlay>()) return "HowToPlay";
  return "none";
}

RandomPlayer::Report RandomPlayer::play(std::uint64_t seed, long events) {
  random_.seed(seed);
  report_ = {};
  if (!root) start();
  report_.starts = 1;
  for (long i = 0; i < events && report_.broken.empty(); ++i) {
    oneEvent();
    ++report_.events;
  }
  return report_;
}

void RandomPlayer::oneEvent() {
  auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random_)); };
  auto point = [&] { return anywhere(); };
  // The first bound above the roll picks the event: 330 of the 1000 rolls tap an element, 170 tap
  // anywhere, and just 750 and 751 deactivate.
  int roll = pick(1000);
  std::string kind;
  try {
    if (roll < 330) {
      kind = "tap on an element";
      auto elements = tappable();
      double x, y;
      // With no element to tap, or no point found on it, nothing is touched, but the event still
      // counts and its ticks still run.
      if (!elements.empty() && findTapPoint(stage, *elements[size_t(pick(int(elements.size())))], x, y)) {
        lastEvent_ = "tap at " + std::to_string(x) + ", " + std::to_string(y);
        tap({x, y});
      }
    } else if (roll < 500) {
      kind = "tap anywhere";
      Point p = point();
      lastEvent_ = "tap at " + std::to_string(p.x) + ", " + std::to_string(p.y);
      tap(p);
    } else if (roll < 620) {
      kind = "drag";
      Point from = point(), to = point();
      int steps = 1 + pick(12);
      lastEvent_ = "drag from " + std::to_string(from.x) + ", " + std::to_string(from.y);
      // Watches are told before the stage is, since handling the touch may change what lies under
      // the point.
      for (auto& watch : tapWatches_) watch(from, false);
      stage.touchBegin(0, from);
      for (int s = 1; s <= steps; ++s) {
        // From x = 100 to x = 300 in 4 steps the moves go to 150, 200, 250 and 300.
        stage.touchMove(0, {from.x + (to.x - from.x) * s / steps, from.y + (to.y - from.y) * s / steps});
        if (pick(3) == 0) tickAndCheck();
      }
      for (auto& watch : tapWatches_) watch(to, true);
      stage.touchEnd(0, to);
    } else if (roll < 680) {
      kind = "key";
      static const char* keys[] = {"Return", "BackSpace", "Escape", "Left", "Right"};
      lastEvent_ = std::string("key ") + keys[pick(5)];
      // Cuts off the four characters of "key ", leaving the bare key name.
      Keyboard::get().key(lastEvent_.substr(4));
    } else if (roll < 750) {
      kind = "text";
      std::string typed = randomText();
      lastEvent_ = "text of " + std::to_string(typed.size()) + " bytes";
      if (pick(4) == 0) Keyboard::get().editing(typed);
      else Keyboard::get().text(typed);
    } else if (roll < 752) {
      kind = "deactivation";
      lastEvent_ = "deactivation";
      Application::instance().onDeactivate.emit();
    } else {
      kind = "ticks";
      lastEvent_ = "ticks";
    }
    ++report_.eventsOfKind[kind];
    // The count runs down through 0, so at least one tick checks the event: 1 to 40 ticks for
    // "ticks", 1 to 4 for the others.
    for (int t = pick(roll >= 752 ? 40 : 4); t >= 0 && report_.broken.empty(); --t) tickAndCheck();
  } catch (const std::exception& e) {
    report_.broken.push_back("after " + lastEvent_ + " on " + screenName() + ": an exception: " + e.what());
  }
  if (Application::instance().exitRequested()) restart();
}

// Unlike in a drag, no tick passes between the touch's begin and end.
void RandomPlayer::tap(Point p) {
  for (auto& watch : tapWatches_) watch(p, false);
  stage.touchBegin(0, p);
  for (auto& watch : tapWatches_) watch(p, true);
  stage.touchEnd(0, p);
}

void RandomPlayer::tickAndCheck() {
  stage.tick();
  ++report_.ticks;
  ++report_.ticksOnScreen[screenName()];
  for (const Invariant& inv : invariants_) {
    std::string why = inv.check();
    if (!why.empty()) {
      report_.broken.push_back(inv.name + ", after " + lastEvent_ + " on " + screenName() + ": " + why);
      // Later invariants are not checked in this tick, so a tick reports one break at most.
      return;
    }
  }
}

// The game ended (deactivation): the next start, from what the store holds.
void RandomPlayer::restart() {
  while (!stage.children().empty()) stage.removeChild(*stage.children().back());
  stage.tick();
  // Left set, the exit request would restart the game again after the next event.
  Application::instance().clearExit();
  useStore(std::make_unique<MemoryStore>(store->stored()));
  root = nullptr;
  start();
  ++report_.starts;
  // Runs after start(), so that a watch takes its new baseline, such as the photo count, from the
  // new game.
  for (auto& watch : startWatches_) watch();
}

std::vector<DisplayObject*> RandomPlayer::tappable() {
  std::vector<DisplayObject*> found;
  std::function<void(DisplayObject&)> walk = [&](DisplayObject& node) {
    // A hidden or non-interactive node rules out its whole subtree.
    if (!node.shown() || !node.interactive()) return;
    if (!node.onTap.empty()) found.push_back(&node);
    for (auto& child : node.children()) walk(*child);
  };
  walk(stage);
  return found;
}

// A point on the stage, now and then just off it.
Point RandomPlayer::anywhere() {
  std::uniform_real_distribution<double> x(-20, 660), y(-20, 980);
  return {x(random_), y(random_)};
}

// Text as a keyboard or an IME may send it: letters, kana, emoji, controls and, now and then,
// bytes that are no UTF-8.
std::string RandomPlayer::randomText() {
  static const char* pieces[] = {"a", "Z", "7", " ", "ゆき", "さくら", "👗", "🌸", "\n", "\t", "\x01", "\x7f",
                                 "\xff", "\xc3", "\xe3\x81", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\"", "\\", "#"};
  std::string text;
  int n = int(std::uniform_int_distribution<int>(0, 12)(random_));
  // The upper bound 19 is the last index of the 20 pieces; change both together.
  for (int i = 0; i < n; ++i) text += pieces[std::uniform_int_distribution<int>(0, 19)(random_)];
  if (std::uniform_int_distribution<int>(0, 50)(random_) == 0) text += std::string(3000, 'w');
  return text;
}

}  // namespace kavela::testing
