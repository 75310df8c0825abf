/*
 * Turns a seeded stream of random numbers into input for the game and checks the registered
 * invariants after its ticks. play() calls oneEvent() in a loop; that rolls a kind of event, sends
 * it through the stage, the keyboard or the application's signals, and then runs ticks through
 * tickAndCheck(). A break is put into report_.broken, which ends both the ticks and the play. The
 * break messages quote lastEvent_, so it is set before the input is sent. When the application has
 * been asked to exit, restart() begins a new game on what the store holds.
 */
#include "saves/RandomPlayer.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "look/LookJson.h"
#include "dressup/AtChange.h"
#include "platform/Application.h"
#include "platform/photos/PngFile.h"
#include "platform/text/Keyboard.h"
#include "rooms/AtHome.h"
#include "rooms/HowToPlay.h"
#include "rooms/StudyRoom.h"

namespace kavela::testing {

// The title is asked for first, so it wins over whatever the hub holds. The names are also the
// keys of ticksOnScreen, which the test looks up by the same spelling.
std::string RandomPlayer::screenName() {
  if (!root) return "none";
  if (root->startPage) return "StartPage";
  if (screen<AtHome>()) return "AtHome";
  if (screen<AtChange>()) return "AtChange";
  if (screen<StudyRoom>()) return "StudyRoom";
  if (screen<HowToPlay>()) return "HowToPlay";
  return "none";
}

// Seeding anew and clearing the report lets one fixture play several times; invariants and watches
// stay registered. A game that already runs is played on as it is and counts as the first start.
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

// The bounds are cumulative, so a kind's share is the gap to the bound before it: a roll of 665 is
// past 660 and under 680, an undo or redo, which gets 20 rolls in 1000. A new kind must take its
// share from a neighbour.
void RandomPlayer::oneEvent() {
  auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random_)); };
  auto point = [&] { return anywhere(); };
  int roll = pick(1000);
  std::string kind;
  try {
    if (roll < 330) {
      kind = "tap on an element";
      auto elements = tappable();
      double x, y;
      // pick(0) would ask for the range 0 to -1, so the empty list is ruled out first. Without a
      // tap point the event is only its ticks.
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
      // A drag has moves between its two ends and so cannot go through tap(); it must tell the
      // watches itself.
      for (auto& watch : tapWatches_) watch(from, false);
      stage.touchBegin(0, from);
      for (int s = 1; s <= steps; ++s) {
        // Multiplying before dividing keeps this in doubles: from 0 to 400 in 4 steps gives 100,
        // 200, 300 and 400, so the last move arrives at the end point.
        stage.touchMove(0, {from.x + (to.x - from.x) * s / steps, from.y + (to.y - from.y) * s / steps});
        if (pick(3) == 0) tickAndCheck();
      }
      for (auto& watch : tapWatches_) watch(to, true);
      stage.touchEnd(0, to);
    } else if (roll < 660) {
      kind = "key";
      static const char* keys[] = {"Return", "BackSpace", "Escape", "Left", "Right", "Up",   "Down",
                                   "Tab",    "Shift+Tab", "space",  "F1",   "a",     "Ctrl+Q"};
      lastEvent_ = std::string("key ") + keys[pick(13)];
      // Cuts off the four characters of "key ", so "key Return" sends "Return".
      Keyboard::current().key(lastEvent_.substr(4));
    } else if (roll < 680) {
      kind = "undo or redo";
      static const char* keys[] = {"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y"};
      lastEvent_ = std::string("key ") + keys[pick(3)];
      Keyboard::current().key(lastEvent_.substr(4));
    } else if (roll < 690) {
      const std::vector<std::string>& files = droppedFiles();
      size_t which = size_t(pick(int(files.size())));
      kind = which == 0 ? "drop of a good photo" : "drop of a bad file";
      lastEvent_ = "drop of " + files[which];
      Application::current().onFileDrop.emit(files[which]);
    } else if (roll < 750) {
      kind = "text";
      std::string typed = randomText();
      lastEvent_ = "text of " + std::to_string(typed.size()) + " bytes";
      if (pick(4) == 0) Keyboard::current().editing(typed);
      else Keyboard::current().text(typed);
    } else if (roll < 752) {
      kind = pick(2) ? "deactivation" : "window closing";  // the window's close ends the game as the phone's background does
      lastEvent_ = kind;
      Application::current().onDeactivate.emit();
    } else {
      kind = "ticks";
      lastEvent_ = "ticks";
    }
    // Counted after the input went through: an event that throws is missing here but still counted
    // by play().
    ++report_.eventsOfKind[kind];
    // The count runs down to 0 inclusive, so input is followed by 1 to 4 ticks and a plain wait
    // lasts 1 to 40. None run if a drag has already met a break.
    for (int t = pick(roll >= 752 ? 40 : 4); t >= 0 && report_.broken.empty(); --t) tickAndCheck();
  } catch (const std::exception& e) {
    // An exception becomes a break like any other, so it is reported with its event and ends the
    // play.
    report_.broken.push_back("after " + lastEvent_ + " on " + screenName() + ": an exception: " + e.what());
  }
  if (Application::current().exitRequested()) restart();
}

void RandomPlayer::tap(Point p) {
  for (auto& watch : tapWatches_) watch(p, false);
  stage.touchBegin(0, p);
  for (auto& watch : tapWatches_) watch(p, true);
  stage.touchEnd(0, p);
}

// Returns at the first invariant that fails, so one tick adds at most one break; those registered
// earlier are asked first.
void RandomPlayer::tickAndCheck() {
  stage.tick();
  ++report_.ticks;
  ++report_.ticksOnScreen[screenName()];
  for (const Invariant& inv : invariants_) {
    std::string why = inv.check();
    if (!why.empty()) {
      report_.broken.push_back(inv.name + ", after " + lastEvent_ + " on " + screenName() + ": " + why);
      return;
    }
  }
}

// The game ended (deactivation): the next start, from what the store holds.
void RandomPlayer::restart() {
  while (!stage.children().empty()) stage.removeChild(*stage.children().back());
  // Goes past tickAndCheck(), so the emptied stage is neither checked nor counted.
  stage.tick();
  Application::current().clearExit();
  useStore(std::make_unique<MemoryStore>(store->stored()));
  root = nullptr;
  start();
  ++report_.starts;
  for (auto& watch : startWatches_) watch();
}

// A hidden or non-interactive node takes its whole subtree out of the list. The pointers are good
// only while the tree stands, so they are used before the next input.
std::vector<DisplayObject*> RandomPlayer::tappable() {
  std::vector<DisplayObject*> found;
  std::function<void(DisplayObject&)> walk = [&](DisplayObject& node) {
    if (!node.shown() || !node.interactive()) return;
    if (!node.onTap.empty()) found.push_back(&node);
    for (auto& child : node.children()) walk(*child);
  };
  walk(stage);
  return found;
}

// Files a player may drop on the window: one of our photos, then photos that are damaged (a
// wrong CRC, cut short, no image data), one without a look, a look file, no file and a folder.
const std::vector<std::string>& RandomPlayer::droppedFiles() {
  // Written once per process, on the first drop; the process id keeps runs side by side out of
  // each other's files.
  static const std::vector<std::string> files = [] {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kavela-random-drops-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    OutfitState look;
    look.dataHf = "h03f";
    look.dataT = "t00";
    look.dataText = "ドロップ";
    Bitmap picture(8, 12, 0xffcc99aa);
    std::string error;
    const std::string photo = encodePng(picture, lookAsJson(look), error);
    std::string wrongCrc = photo, noData = photo;
    // Flips one bit and renews no checksum.
    wrongCrc[60] ^= 0x20;
    size_t idat = noData.find("IDAT");
    // A lower-case first letter marks a PNG chunk as ancillary, so the pixels no longer stand
    // under the name a reader needs.
    noData.replace(idat, 4, "iDAT");
    auto put = [&](const char* name, const std::string& bytes) {
      std::ofstream(folder / name, std::ios::binary) << bytes;
      return (folder / name).string();
    };
    // The good photo must stay first: oneEvent() takes index 0 for the good one.
    return std::vector<std::string>{put("good.png", photo), put("wrong-crc.png", wrongCrc),
                                    put("cut-short.png", photo.substr(0, photo.size() / 2)),
                                    put("renamed-image-data.png", noData), put("no-look.png", encodePng(picture, "", error)),
                                    put("look.json", lookAsJson(look)), (folder / "missing.png").string(), folder.string()};
  }();
  return files;
}

// A point on the stage, now and then just off it.
Point RandomPlayer::anywhere() {
  std::uniform_real_distribution<double> x(-20, 660), y(-20, 980);
  // Braces evaluate from left to right, so x is always drawn before y and a seed keeps its points.
  return {x(random_), y(random_)};
}

// Text as a keyboard or an IME may send it: letters, kana, emoji, controls and, now and then,
// bytes that are no UTF-8.
std::string RandomPlayer::randomText() {
  static const char* pieces[] = {"a", "Z", "7", " ", "ゆき", "さくら", "👗", "🌸", "\n", "\t", "\x01", "\x7f",
                                 "\xff", "\xc3", "\xe3\x81", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\"", "\\", "#"};
  std::string text;
  int n = int(std::uniform_int_distribution<int>(0, 12)(random_));
  // The bound 19 is the last index of the 20 pieces; it must change with the table.
  for (int i = 0; i < n; ++i) text += pieces[std::uniform_int_distribution<int>(0, 19)(random_)];
  if (std::uniform_int_distribution<int>(0, 50)(random_) == 0) text += std::string(3000, 'w');
  return text;
}

}  // namespace kavela::testing
