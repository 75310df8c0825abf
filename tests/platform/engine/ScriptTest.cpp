// Scripts: parsing with errors that name the line, and playing taps by path against the stage.
#include <cairo.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "EngineTest.h"
#include "platform/host/Script.h"

namespace kavela::test {
namespace {

struct BadLine {
  const char* source;
  int line;
  const char* named;  // a word the message must hold
};
// GoogleTest finds this by the argument's type and prints the script text for a case instead of
// the struct's raw bytes.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.source; }

class BadScripts : public ::testing::TestWithParam<BadLine> {};

// A script that parses ends in FAIL, and an exception of another type escapes the handler and
// fails the test too. Only the line and one word are searched for, so the rest of the wording may
// change.
TEST_P(BadScripts, ErrorNamesTheLine) {
  const BadLine& c = GetParam();
  try {
    parseScript(c.source);
    FAIL() << "parsed: " << c.source;
  } catch (const ScriptError& e) {
    std::string msg = e.what();
    EXPECT_NE(msg.find("line " + std::to_string(c.line)), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.named), std::string::npos) << msg;
  }
}

// The numeric cases go beyond bad spelling: "nan" and "inf" are refused though they can be read as
// doubles, 1e308 is finite yet too large for a point, and waits and drag steps must be whole, not
// negative and bounded. 1e10 steps is a whole number and still fails.
const BadLine kBadLines[] = {
    {"jump 1 2", 1, "jump"},
    {"wait 3\n\n# a comment\nwait", 4, "wait"},
    {"tap 10", 1, "tap 10"},
    {"tap 10 20 30", 1, "tap"},
    {"tap 10 twenty", 1, "twenty"},
    {"wait 1\ndrag 0 0 10 10", 2, "drag"},
    {"wait x", 1, "wait x"},
    {"text hello", 1, "quotes"},
    {"wait 1\nwait 1\nkey", 3, "key"},
    {"shot", 1, "shot"},
    {"deactivate now", 1, "deactivate"},
    {"wait -5", 1, "wait -5"},
    {"wait 1\nwait 0.5", 2, "whole number"},
    {"wait 1e300", 1, "wait 1e300"},
    {"wait nan", 1, "wait nan"},
    {"drag 0 0 10 10 -7", 1, "drag"},
    {"drag 0 0 10 10 2.5", 1, "whole number"},
    {"wait 1\ndrag 0 0 10 10 1e10", 2, "steps"},
    {"tap 1e308 -1e308", 1, "tap 1e308"},
    {"down 0 inf", 1, "down"},
    {"move 1e6 0", 1, "move"},
    {"drag 0 0 1e300 0 3", 1, "drag"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BadScripts, ::testing::ValuesIn(kBadLines));

TEST(Scripts, ParsesEveryCommandWithItsArguments) {
  auto cs = parseScript(
      "# a demo\n"
      "wait 3   # settle\n"
      "tap 230 330\n"
      "tap home.atHome.kigaeButton\n"
      "drag 0 0 10 20 5\n"
      "text \"a # not a comment \\\"quoted\\\"\"\n"
      "key Return\n"
      "shot out/first.png\n"
      "\n"
      "deactivate\n"
      "text \"1\\\" # 2\"\n");
  // Eleven source lines give nine commands, as the comment line and the blank line yield none.
  // ASSERT stops the test on a wrong count because the checks below index cs directly.
  ASSERT_EQ(cs.size(), 9u);
  EXPECT_EQ(cs[0].verb, "wait");
  EXPECT_EQ(cs[0].numbers, (std::vector<double>{3}));
  EXPECT_EQ(cs[0].line, 2);
  EXPECT_EQ(cs[1].numbers, (std::vector<double>{230, 330}));
  // A path goes into text and leaves numbers empty, while a point fills numbers; this is how the
  // two forms of tap are told apart after parsing.
  EXPECT_EQ(cs[2].text, "home.atHome.kigaeButton");
  EXPECT_TRUE(cs[2].numbers.empty());
  EXPECT_EQ(cs[3].numbers, (std::vector<double>{0, 0, 10, 20, 5}));
  // The outer quotes go, each escaped quote becomes a plain one, and a # inside the quotes stays,
  // unlike the one after "wait 3".
  EXPECT_EQ(cs[4].text, "a # not a comment \"quoted\"");
  EXPECT_EQ(cs[5].text, "Return");
  EXPECT_EQ(cs[6].text, "out/first.png");
  EXPECT_EQ(cs[7].verb, "deactivate");
  EXPECT_EQ(cs[7].line, 10);
  EXPECT_EQ(cs[8].text, "1\" # 2") << "an escaped quote does not end the text";
}

class Playing : public EngineTest {
 public:
  Clip* panel;
  std::string log;
  // Members, because the listeners write to log for the whole test; declared after log, they are
  // destroyed before it.
  std::vector<Connection> cs;
  void SetUp() override {
    Clip& holder = place("Nest", 200, 300);
    holder.name = "holder";
    panel = dynamic_cast<Clip*>(holder.childByName("inner"));
    // hiddenButton gets a listener too, so a tap that wrongly reached it would show in log. Names
    // are added in the order of the taps, each followed by a space.
    for (const char* n : {"okButton", "hiddenButton", "instance1"}) {
      DisplayObject* d = panel->childByName(n);
      cs.push_back(d->onTap.connect([this, d](const TouchEvent&) { log += d->name + " "; }));
    }
  }
  // Plays the script as the game loop does: commands before each tick, until it ends.
  int play(const std::string& source, ScriptHooks hooks = {}) {
    // The whole script is parsed before the player exists, so a parse error throws before the
    // first tick.
    ScriptPlayer player(parseScript(source), stage, hooks);
    int n = 0;
    // Commands that are due run inside beforeTick, and its false answer ends the loop without
    // another tick, so n counts just the ticks that ran.
    while (player.beforeTick()) {
      stage.tick();
      ++n;
    }
    return n;
  }
};

// Every key of the game plays from a script by its name, modifiers included; others are errors.
TEST_F(Playing, KeysPlayByTheirNamesWithModifiers) {
  std::vector<std::string> keys;
  ScriptHooks hooks;
  hooks.key = [&keys](const std::string& k) { keys.push_back(k); };
  play("key Tab\nkey Shift+Tab\nkey Escape\nkey F1\nkey Return\nkey space\nkey Up\nkey Ctrl+Z\n", hooks);
  EXPECT_EQ(keys, (std::vector<std::string>{"Tab", "Shift+Tab", "Escape", "F1", "Return", "space", "Up", "Ctrl+Z"}));
  // A misspelt key, a repeated modifier, an unknown modifier and a key outside the game's set must
  // each throw: F1 plays above, F2 does not.
  for (const char* bad : {"key Tabs\n", "key Shift+Shift+Tab\n", "key Super+Tab\n", "key F2\n"})
    EXPECT_THROW(play(bad, hooks), ScriptError) << bad;
}

TEST_F(Playing, TapByPathFindsThePlaceWhereTheElementTakesTouches) {
  play("tap holder.inner.okButton\ntap holder.inner.instance1\n");
  EXPECT_EQ(log, "okButton instance1 ");
}

TEST_F(Playing, PathsStartAtTheGameRoot) {
  ScriptHooks hooks;
  // With this hook the first name of a path is looked up below holder, so "inner.okButton" is
  // enough; without it the path has to start from the stage, as "holder.inner.okButton".
  hooks.root = [this] { return stage.childByName("holder"); };
  play("tap inner.okButton\n", hooks);
  EXPECT_EQ(log, "okButton ");
}

TEST_F(Playing, TapByPathFindsAButtonPartlyCovered) {
  // Something covers the button's centre: the tap goes where the button still shows.
  place("Black", 250, 330);
  play("tap holder.inner.okButton\n");
  EXPECT_EQ(log, "okButton ");
}

struct Untappable {
  const char* script;
  int line;
  const char* named;
};
void PrintTo(const Untappable& c, std::ostream* os) { *os << c.script; }

// WithParamInterface adds just the parameter; TestWithParam would bring a second testing::Test
// base beside the one Playing already has.
class UntappableElements : public Playing, public ::testing::WithParamInterface<Untappable> {};

TEST_P(UntappableElements, ScriptStopsWithTheLineAndTheElement) {
  const Untappable& c = GetParam();
  try {
    play(c.script);
    FAIL() << c.script;
  } catch (const ScriptError& e) {
    std::string msg = e.what();
    EXPECT_NE(msg.find("line " + std::to_string(c.line)), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.named), std::string::npos) << msg;
  }
  EXPECT_EQ(log, "");
}

// "key Space" fails by its capital letter alone, since "key space" plays in the test above.
const Untappable kUntappable[] = {
    {"wait 1\ntap holder.inner.hiddenButton\n", 2, "hiddenButton"},
    {"tap holder.inner.noButton\n", 1, "noButton"},
    {"wait 2\n\ntap holder.nobody.okButton\n", 3, "nobody"},
    {"key Space\n", 1, "Space"},
};

INSTANTIATE_TEST_SUITE_P(Cases, UntappableElements, ::testing::ValuesIn(kUntappable));

TEST_F(Playing, KeysTakeModifiersAndDropsHandOverTheirPath) {
  std::vector<std::string> heard;
  ScriptHooks hooks;
  // Both hooks append to one list, so the check covers the order between keys and drops as well as
  // their values. The drop path holds a space without quotes and must arrive whole.
  hooks.key = [&](const std::string& k) { heard.push_back("key " + k); };
  hooks.drop = [&](const std::string& path) { heard.push_back("drop " + path); };
  play("key Ctrl+Z\nkey Ctrl+Shift+Z\nkey Ctrl+Y\ndrop /tmp/Kavela look.png\nkey Return\n", hooks);
  EXPECT_EQ(heard, (std::vector<std::string>{"key Ctrl+Z", "key Ctrl+Shift+Z", "key Ctrl+Y", "drop /tmp/Kavela look.png",
                                             "key Return"}));
}

TEST_F(Playing, WaitsCountTicksAndTapsAtPointsLandWhereTheyShould) {
  // No tick count is negative, so -1 left here means the tap never came.
  long tappedAt = -1;
  Connection c = panel->childByName("okButton")->onTap.connect([&](const TouchEvent&) { tappedAt = stage.tickCount(); });
  // The fourth beforeTick runs the tap and begins the second wait, so the tap sees tick count 3
  // and costs no tick of its own: 3 + 2 = 5.
  int ticksRun = play("wait 3\ntap 240 330\nwait 2\n");
  EXPECT_EQ(tappedAt, 3) << "three ticks passed before the tap";
  EXPECT_EQ(ticksRun, 5);
}

TEST_F(Playing, DragMovesTheTouchOverItsSteps) {
  std::vector<double> ys;
  DisplayObject* ok = panel->childByName("okButton");
  Connection begin = ok->onTouchBegin.connect([&](const TouchEvent&) { stage.startDrag(*ok, 0, {30, 0, 0, 100}); });
  Connection tick = stage.onTick.connect([&] { ys.push_back(ok->y); });
  // From 330 to 370 in 4 steps is 10 a step. The button starts at y 30 and the first tick only has
  // the touch down, so five ticks log 30, 40, 50, 60 and 70.
  play("drag 240 330 240 370 4\n");
  EXPECT_EQ(ys, (std::vector<double>{30, 40, 50, 60, 70})) << "the touch begins, then moves a step a tick";
}

TEST_F(Playing, ShotWritesTheStageAsAPicture) {
  std::string file = (std::filesystem::temp_directory_path() / ("kavela-engine-shot-" + std::to_string(::getpid()) + ".png")).string();
  // A picture left under this name would let the checks below pass even if the script wrote
  // nothing.
  std::filesystem::remove(file);
  play("shot " + file + "\n");
  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 640);
  EXPECT_EQ(cairo_image_surface_get_height(png), 960);
  auto* data = cairo_image_surface_get_data(png);
  int stride = cairo_image_surface_get_stride(png);
  // The stride is in bytes, so row 330 is found on the byte pointer before the cast, and the index
  // 240 then counts 32-bit pixels. (240, 330) is also the point where the tests above tap
  // okButton.
  EXPECT_EQ(reinterpret_cast<uint32_t*>(data + 330 * stride)[240], 0xFFFADCC8u) << "the button's colour";
  cairo_surface_destroy(png);
  std::filesystem::remove(file);
}

// A dump or a shot that cannot be written whole (a full disk) stops the run with the line.
TEST_F(Playing, ADumpOrAShotOnAFullDiskStopsTheScript) {
  // On Linux this device opens normally but writes to it fail for lack of space, so a check of the
  // opening alone would miss the error.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const char* verb : {"dump", "shot"}) {
    try {
      play("wait 1\n" + std::string(verb) + " /dev/full\n");
      // ADD_FAILURE records the failure and lets the loop go on, where FAIL would return before
      // shot was tried.
      ADD_FAILURE() << verb << " onto a full disk went on";
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find("line 2: cannot write /dev/full"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace kavela::test
