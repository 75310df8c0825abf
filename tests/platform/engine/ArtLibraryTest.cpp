// The art library: layouts checked against their sheets at load, each fault an ArtError that
// names what is wrong, and symbol classes built from the art.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "platform/Stage.h"
#include "support/TestStage.h"

namespace kavela {
namespace {

namespace fs = std::filesystem;
using Layouts = std::map<std::string, std::string>;

// Three drawings whose ids are written in different ways: plain, after a line break inside the
// tag, and in single quotes. The circle of radius 10 is 20 wide and the squares are 10 wide, which
// the size checks further down rely on.
const char* kSheet = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">
  <g id="dot"><circle r="10" fill="#336699"/></g>
  <g
id="lineBroken"><rect x="-5" y="-5" width="10" height="10"/></g>
  <g id='quoted'><rect x="-5" y="-5" width="10" height="10"/></g>
</svg>)";

// An art folder of layouts (name -> JSON), each with the sheet above.
class ArtFolder {
 public:
  // mkdtemp replaces the XXXXXX in the string it is given, so the pattern has to be a writable
  // copy. The folder then gets a .json file for each layout and, with one exception, a .svg beside
  // it.
  explicit ArtFolder(const std::map<std::string, std::string>& layouts) {
    std::string pattern = (fs::temp_directory_path() / "kavela-art-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    for (auto& [name, json] : layouts) {
      std::ofstream(path_ / (name + ".json")) << json;
      // A layout with this name is left without its sheet, which one of the bad cases needs.
      if (name != "NoSheet") std::ofstream(path_ / (name + ".svg")) << kSheet;
    }
  }
  ~ArtFolder() { fs::remove_all(path_); }
  std::string path() const { return path_.string(); }

 private:
  fs::path path_;
};

// One faulty art folder, as layout name -> JSON, with the words its error message has to contain.
struct BadArt {
  const char* what;
  std::map<std::string, std::string> layouts;
  std::vector<std::string> named;  // what the message must name
};
// Lets GoogleTest show the description in place of a dump of the struct.
void PrintTo(const BadArt& c, std::ostream* os) { *os << c.what; }

class BadLayouts : public ::testing::TestWithParam<BadArt> {};

TEST_P(BadLayouts, LoadFailsWithAnArtErrorNamingTheFault) {
  const BadArt& c = GetParam();
  Stage stage{test::kTestStage};
  ArtFolder folder(c.layouts);
  try {
    ArtLibrary art(folder.path());
    // FAIL records the failure and returns from the test, so it does not end up in the handlers
    // below.
    FAIL() << c.what << ": loaded without complaint";
  } catch (const ArtError& e) {
    // Each word is searched for on its own, so the message may be reworded as long as it names the
    // file, symbol, child or member at fault.
    for (const std::string& word : c.named)
      EXPECT_NE(std::string(e.what()).find(word), std::string::npos) << c.what << ": \"" << e.what() << "\" lacks " << word;
  } catch (const std::exception& e) {
    // An exception of another type, such as one straight from a parser, is a failure too: whoever
    // loads the art should have to catch only ArtError.
    FAIL() << c.what << ": not an ArtError: " << e.what();
  }
}

// Frames count from 1, so with "frames": 2 a label on 3 lies past the end, and a label on 0 is
// wrong in any symbol. The 1e110 values are valid JSON numbers, but no int can hold them, and
// converting such a double is undefined in C++, so the range has to be checked first. The ring
// runs from Ring1 on sheet A to Ring2 and Ring3 on sheet B and back, so it shows only once the
// layouts are looked at together.
const BadArt kBadArt[] = {
    {"a drawing missing from the sheet",
     {{"Buttons", R"({"symbols": {"OkButton": {"items": [{"art": "dot"}, {"art": "okPlate"}]}}})"}},
     {"okPlate", "OkButton"}},
    {"a placed child of a symbol that is not in the art",
     {{"Screen", R"({"symbols": {"AtHome": {"items": [{"name": "closeButton", "symbol": "CloseButton"}]}}})"}},
     {"CloseButton", "closeButton", "AtHome"}},
    {"a child symbol missing from another sheet",
     {{"A", R"({"symbols": {"Outer": {"items": [{"name": "inner", "symbol": "Inner"}]}}})"},
      {"B", R"({"symbols": {"Innr": {"items": [{"art": "dot"}]}}})"}},
     {"Inner", "Outer"}},
    {"a label on a frame after the last",
     {{"Toggle", R"({"symbols": {"SoundOnOff": {"frames": 2, "labels": {"soundOn": 1, "soundOff": 3}}}})"}},
     {"soundOff", "SoundOnOff"}},
    {"a label on frame 0", {{"Toggle", R"({"symbols": {"Sw": {"labels": {"zero": 0}}}})"}}, {"zero", "Sw"}},
    {"a symbol defined on two sheets",
     {{"A", R"({"symbols": {"Twice": {}}})"}, {"B", R"({"symbols": {"Twice": {}}})"}},
     {"Twice"}},
    {"item frames that are not [a] or [a, b]",
     {{"A", R"({"symbols": {"Strip": {"frames": 3, "items": [{"art": "dot", "frames": [1, 2, 3]}]}}})"}},
     {"Strip", "frames"}},
    {"a layout that is not JSON", {{"Broken", R"({"symbols": {)"}}, {"Broken.json"}},
    {"a layout without its sheet", {{"NoSheet", R"({"symbols": {}})"}}, {"NoSheet.svg"}},
    {"an item that is neither a drawing nor a child",
     {{"A", R"({"symbols": {"Menu": {"items": [{"name": "closeButton"}]}}})"}},
     {"Menu"}},
    {"a placed child shown on a frame its symbol does not label",
     {{"A", R"({"symbols": {"Menu": {"items": [{"name": "mt03", "symbol": "Card", "frame": "t03"}]},
                            "Card": {"frames": 2, "labels": {"t00": 1, "t01": 2}}}})"}},
     {"mt03", "t03", "Card"}},
    {"a value of the wrong kind",
     {{"A", R"({"symbols": {"Menu": {"items": [{"name": "b", "symbol": "Menu2", "x": "left"}]}, "Menu2": {}}})"}},
     {"Menu"}},
    {"an item frame too large for any clip",
     {{"A", R"({"symbols": {"Strip": {"frames": 3, "items": [{"art": "dot", "frames": [1e110]}]}}})"}},
     {"Strip", "frames"}},
    {"an item frame that is no whole number",
     {{"A", R"({"symbols": {"Strip": {"frames": 3, "items": [{"art": "dot", "frames": [1, 2.5]}]}}})"}},
     {"Strip", "frames"}},
    {"a label on a frame too large for any clip",
     {{"A", R"({"symbols": {"Sw": {"frames": 2, "labels": {"far": 1e110}}}})"}}, {"Sw", "far"}},
    {"a frame count too large", {{"A", R"({"symbols": {"Sw": {"frames": 1e110}}})"}}, {"Sw", "frames"}},
    {"a negative frame count", {{"A", R"({"symbols": {"Sw": {"frames": -3}}})"}}, {"Sw", "frames"}},
    {"a motion starting on a frame too large",
     {{"A", R"({"symbols": {"Outer": {"items": [{"name": "i", "symbol": "Inner", "motion": {"from": 1e110, "x": [1]}}]},
                            "Inner": {}}})"}},
     {"Outer", "from"}},
    {"a symbol that places itself",
     {{"A", R"({"symbols": {"Loop": {"items": [{"name": "again", "symbol": "Loop"}]}}})"}}, {"Loop", "itself"}},
    {"symbols that place each other in a ring",
     {{"A", R"({"symbols": {"Ring1": {"items": [{"name": "b", "symbol": "Ring2"}]}}})"},
      {"B", R"({"symbols": {"Ring2": {"items": [{"name": "c", "symbol": "Ring3"}]},
                            "Ring3": {"items": [{"art": "dot"}, {"name": "a", "symbol": "Ring1"}]}}})"}},
     {"Ring1", "Ring2", "Ring3", "itself"}},
};

// The cases get numbers as names, Cases/BadLayouts and so on ending in /0, /1, while PrintTo
// supplies the readable part.
INSTANTIATE_TEST_SUITE_P(Cases, BadLayouts, ::testing::ValuesIn(kBadArt));

TEST(ArtLibrary, FindsDrawingsWhateverTheAttributeLayout) {
  Stage stage{test::kTestStage};
  // The order of the items is the order they are checked in below: items[0] is a square and
  // items[2] the circle.
  ArtFolder folder(Layouts{{"A", R"({"symbols": {"S": {"items": [{"art": "lineBroken"}, {"art": "quoted"}, {"art": "dot"}]}}})"}});
  ArtLibrary art(folder.path());
  const SymbolDef& s = art.symbol("S");
  // An ASSERT, since the lines below would read past the end of a shorter list.
  ASSERT_EQ(s.items.size(), 3u);
  EXPECT_NEAR(s.items[0].drawing->inkRect().width, 10, 2.5);  // measured to two stage pixels
  EXPECT_NEAR(s.items[2].drawing->inkRect().width, 20, 2.5);
}

TEST(ArtLibrary, ReadsSymbolsWithTheirDefaults) {
  Stage stage{test::kTestStage};
  // Plain gives only a drawing, so what it reports are the defaults. Full and its child set nearly
  // every member to something other than the default, so a member that is not read shows up.
  ArtFolder folder(Layouts{{"A", R"({"symbols": {
      "Plain": {"items": [{"art": "dot"}]},
      "Full": {"frames": 4, "play": true, "labels": {"a": 1, "b": 3},
               "items": [{"name": "kid", "symbol": "Plain", "x": 3, "y": 4, "scale": 2, "scaleY": 0.5,
                          "rotation": 45, "alpha": 0.25, "visible": false, "frames": [2, 3],
                          "motion": {"y": [1, 2]}}]}}})"}});
  ArtLibrary art(folder.path());
  const SymbolDef& plain = art.symbol("Plain");
  EXPECT_EQ(plain.frames, 1);
  EXPECT_FALSE(plain.play);
  // An item without "frames" starts on frame 1.
  EXPECT_EQ(plain.items[0].firstFrame, 1);
  const SymbolDef& full = art.symbol("Full");
  EXPECT_EQ(full.frames, 4);
  EXPECT_TRUE(full.play);
  EXPECT_EQ(full.frameOf("b"), 3);
  // An unknown label gives no value and does not throw, unlike an unknown symbol at the end of
  // this test.
  EXPECT_EQ(full.frameOf("c"), std::nullopt);
  const ItemDef& kid = full.items[0];
  // "scale": 2 sets both directions and "scaleY": 0.5 then overrides one of them, whence 2 and
  // 0.5.
  EXPECT_EQ(kid.scaleX, 2);
  EXPECT_EQ(kid.scaleY, 0.5);
  EXPECT_EQ(kid.rotation, 45);
  EXPECT_EQ(kid.alpha, 0.25);
  EXPECT_FALSE(kid.visible);
  // "frames": [2, 3] is a first and a last frame, both included, not a list of frames.
  EXPECT_EQ(kid.firstFrame, 2);
  EXPECT_EQ(kid.lastFrame, 3);
  EXPECT_EQ(kid.motionFrom, 2) << "motion starts at the item's first frame by default";
  EXPECT_THROW(art.symbol("Nothing"), ArtError);
}

// A class bound to a symbol reaches its placed children as fields.
class PanelView : public Clip {
 public:
  // The Clip base is built first, from the symbol's name, and only then does bind look up the
  // child. A reference has to be set right here, so a missing child cannot be left for later.
  PanelView() : Clip("BoundPanel"), closeButton(bind("closeButton")) {}
  Clip& closeButton;
};

TEST(ArtLibrary, BoundClassesAreBuiltFromTheArtAndCheckedAtStart) {
  // The binding belongs to no single library: it is made before either of the two below exists and
  // holds for both.
  ArtLibrary::bindClass("BoundPanel", [] { return std::make_unique<PanelView>(); });
  Stage stage{test::kTestStage};
  {
    // The child's name is misspelled as "closeButon" on purpose. The layout is sound in itself, so
    // loading succeeds, and only the check against the bound class can find the fault.
    ArtFolder lacking(Layouts{{"A", R"({"symbols": {"BoundPanel": {"items": [{"name": "closeButon", "symbol": "Dot"}]},
                                             "Dot": {"items": [{"art": "dot"}]}}})"}});
    ArtLibrary art(lacking.path());
    try {
      art.checkBoundClasses();
      FAIL() << "a bound class lacking its child passed the check";
    } catch (const ArtError& e) {
      // The message must name the child the class asks for, not the misspelled one in the art.
      EXPECT_NE(std::string(e.what()).find("closeButton"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("BoundPanel"), std::string::npos) << e.what();
    }
  }
  ArtFolder good(Layouts{{"A", R"({"symbols": {"BoundPanel": {"items": [{"name": "closeButton", "symbol": "Dot", "x": 7}]},
                                        "Holder": {"items": [{"name": "panel", "symbol": "BoundPanel"}]},
                                        "Dot": {"items": [{"art": "dot"}]}}})"}});
  ArtLibrary art(good.path());
  EXPECT_NO_THROW(art.checkBoundClasses());
  // A placed child of a bound symbol is an instance of the class, wherever it is placed.
  Clip holder("Holder");
  // The cast gives null if the child was built as a plain Clip instead of through the bound class.
  auto* panel = dynamic_cast<PanelView*>(holder.childByName("panel"));
  ASSERT_NE(panel, nullptr);
  // The 7 comes from the layout, so the child built inside the class was placed by the art.
  EXPECT_EQ(panel->closeButton.x, 7);
  // The field must refer to the very child on display; with a copy, changes made through the field
  // would not be seen.
  EXPECT_EQ(&panel->closeButton, panel->childByName("closeButton"));

  // Bound last, because from here on the check fails, and the one above has to pass. The library
  // is already loaded, so the check must look at the bindings when it is called, not when the art
  // was read.
  ArtLibrary::bindClass("Ghost", [] { return std::make_unique<Clip>(); });
  try {
    art.checkBoundClasses();
    FAIL() << "a class without art passed the check";
  } catch (const ArtError& e) {
    EXPECT_NE(std::string(e.what()).find("Ghost"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace kavela
