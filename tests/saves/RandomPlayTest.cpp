// Random play over every screen with the game's invariants checked after every tick.
// KAVELA_RANDOM_EVENTS sets the number of events (`make soak` plays a million), KAVELA_SEED
// the seed (1 by default); a failure names the seed and the event that broke the invariant.
#include <chrono>
#include <cstdio>

#include "look/SaveRecord.h"
#include "app/StartPage.h"
#include "dressup/AtChange.h"
#include "rooms/AtHome.h"
#include "rooms/HowToPlay.h"
#include "rooms/StudyRoom.h"
#include "saves/RandomPlayer.h"

namespace kavela::testing {
namespace {

long envNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atol(text) : fallback;
}

bool isScreen(const DisplayObject& d) {
  return dynamic_cast<const AtHome*>(&d) || dynamic_cast<const AtChange*>(&d) ||
         dynamic_cast<const StudyRoom*>(&d) || dynamic_cast<const HowToPlay*>(&d);
}

class RandomPlay : public RandomPlayer {
 protected:
  void SetUp() override {
    // The hub shows exactly one screen, the one its field names.
    invariant("one screen in the hub", [this]() -> std::string {
      if (!root || !root->home || !root->home->onStage()) return "";
      Home& hub = *root->home;
      int screens = 0;
      for (auto& child : hub.children()) screens += isScreen(*child);
      int fields = (hub.atHome != nullptr) + (hub.atChange != nullptr) + (hub.studyRoom != nullptr) +
                   (hub.howToPlay != nullptr);
      if (screens != 1) return std::to_string(screens) + " screens in the hub";
      if (fields != 1) return std::to_string(fields) + " screen fields set";
      DisplayObject* named = hub.atHome ? static_cast<DisplayObject*>(hub.atHome)
                             : hub.atChange ? static_cast<DisplayObject*>(hub.atChange)
                             : hub.studyRoom ? static_cast<DisplayObject*>(hub.studyRoom)
                                             : static_cast<DisplayObject*>(hub.howToPlay);
      if (named->parent() != &hub) return "the screen the hub names is not its child";
      return "";
    });
    // The root holds the title or the hub, and the falling effects; nothing else.
    invariant("the root's children", [this]() -> std::string {
      if (!root) return "";
      for (auto& child : root->children()) {
        std::string kind = child->kind();
        if (child.get() != static_cast<DisplayObject*>(root->startPage) && child.get() != static_cast<DisplayObject*>(root->home) && kind != "EffectSnow" && kind != "EffectSakura")
          return "a " + kind + " on the root";
      }
      if (!root->startPage && !(root->home && root->home->onStage())) return "neither the title nor the hub";
      return "";
    });
    addDressingRoomChecks();
    // Whatever was flushed holds every key of the record.
    invariant("the stored record is whole", [this]() -> std::string {
      auto found = store->stored().find(SaveRecord::kStoreName);
      if (found == store->stored().end()) return "";
      for (const auto& key : SaveRecord::keys())
        if (!found->second.count(key.name)) return std::string("no ") + key.name;
      return "";
    });
  }
};

TEST_F(RandomPlay, EveryScreenKeepsItsInvariantsUnderRandomInput) {
  const long events = envNumber("KAVELA_RANDOM_EVENTS", 1500);
  // A fixed seed by default, so that make test plays the same game every time; make soak
  // plays many seeds.
  const std::uint64_t seed = std::uint64_t(envNumber("KAVELA_SEED", 1));
  auto begin = std::chrono::steady_clock::now();
  Report report = play(seed, events);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

  std::printf("random play: %ld events (seed %llu) in %.1f s, %.0f events/s, %ld ticks, %ld starts\n", report.events,
              (unsigned long long)seed, seconds, report.events / seconds, report.ticks, report.starts);
  for (const auto& [kind, n] : report.eventsOfKind) std::printf("  %-18s %ld\n", kind.c_str(), n);
  for (const auto& [screen, n] : report.ticksOnScreen) std::printf("  ticks on %-10s %ld\n", screen.c_str(), n);
  std::printf("  photos taken       %zu\n", photos.added().size());
  std::printf("  broken invariants: %zu\n", report.broken.size());
  for (const auto& b : report.broken) ADD_FAILURE() << "seed " << seed << ": " << b;
  // How far the play reached: a screen never shown was not probed.
  for (const char* screen : {"StartPage", "AtHome", "AtChange", "StudyRoom", "HowToPlay"})
    if (report.ticksOnScreen[screen] == 0) std::printf("  %s never shown\n", screen);
}

}  // namespace
}  // namespace kavela::testing
