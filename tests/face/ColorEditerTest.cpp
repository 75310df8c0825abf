// The colour editor: the three rows of colours, what each does to the doll, the hair band,
// and the colours a visit starts from.
#include <array>

#include <variant>

#include "look/SaveRecord.h"
#include "look/ColourTables.h"
#include "face/FaceFixture.h"

namespace kavela::testing {
namespace {

using ColourEditor = FaceFixture;

// Taps in the colour editor are checked in three places that must agree: the frames of the colour
// sets, the colour names in the hub's look, and the layers of the doll. Skin and hair show their
// colour as a transform on their layers, while the eyes have a layer for each colour, with one
// visible. Helpers take a row and a colour index, and the index means black, yellow, white in that
// order, as in the letters "BYW". Other tests write the look before the dressing room is entered,
// to check that setting up the screen applies it without a tap.
constexpr std::array<const char*, 3> kColours = {"black", "yellow", "white"};

// The strings are put together with a colour letter: row "skin" and B give the path
// "skinBset.skinBtnB", and frame "skc" gives the labels "skcBOn" and "skcBOff".
struct RowCase {
  const char* row;  // "skin", "eyes", "hair"
  const char* frame;  // "skc", "eyc", "hrc"
  std::string OutfitState::*field;
};
// The order matters, because tests pick rows by number: 0 is skin, 1 eyes, 2 hair.
const RowCase kRows[] = {{"skin", "skc", &OutfitState::dataSkC},
                         {"eyes", "eyc", &OutfitState::dataEyC},
                         {"hair", "hrc", &OutfitState::dataHrC}};

// A pixel of the art drawn through an element's colour transform: (r, g, b), opaque.
std::array<int, 3> through(const DisplayObject& e, int r, int g, int b) {
  // The shifts bind tighter than the ors, so 250, 220, 200 become 0xFFFADCC8 before the transform.
  uint32_t out = e.colorTransform().apply(0xFF000000u | r << 16 | g << 8 | b);
  return {int(out >> 16 & 0xff), int(out >> 8 & 0xff), int(out & 0xff)};
}

class ColourRows : public FaceFixture {
 protected:
  // The result of find is used without a check and cast to Clip, so the path must exist, and the
  // colour must be 0 to 2.
  Clip& set(const RowCase& row, size_t colour) {
    static const char* letters = "BYW";
    return static_cast<Clip&>(*find(std::string("home.atChange.colorEditer.") + row.row + letters[colour] + "set"));
  }
  void tapColour(const RowCase& row, size_t colour) {
    static const char* letters = "BYW";
    ASSERT_TRUE(tap(std::string("home.atChange.colorEditer.") + row.row + letters[colour] + "set." + row.row + "Btn" +
                    letters[colour]));
  }
  // The chosen set shows its on frame, the other two their off frames.
  void expectRow(const RowCase& row, size_t chosen) {
    static const char* letters = "BYW";
    // All three sets are checked, so a set left on by an earlier tap fails as well. With skin and
    // 1 chosen the labels must be "skcBOff", "skcYOn" and "skcWOff".
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(set(row, i).frameLabel(), std::string(row.frame) + letters[i] + (i == chosen ? "On" : "Off"))
          << row.row << " " << kColours[i];
  }
  // At most one layer may be visible, and a name that is none of the three expects all of them
  // hidden.
  void expectEyes(const std::string& colour) {
    EXPECT_EQ(screen().eyes.visible, colour == "yellow");
    EXPECT_EQ(screen().eyesB.visible, colour == "black");
    EXPECT_EQ(screen().eyesW.visible, colour == "white");
  }
  // The flag of hairTransform picks the front hair with true and the back hair with false, as the
  // two are coloured differently.
  void expectDoll(const std::string& skin, const std::string& eyes, const std::string& hair) {
    EXPECT_EQ(screen().body.colorTransform(), skinTransform(skin)) << skin;
    EXPECT_EQ(screen().hairF.colorTransform(), hairTransform(hair, true)) << hair;
    EXPECT_EQ(screen().hairB.colorTransform(), hairTransform(hair, false)) << hair;
    expectEyes(eyes);
  }
};

TEST_F(ColourRows, AFirstGameIsYellowThroughout) {
  enterDressUp();
  for (const RowCase& row : kRows) expectRow(row, 1);
  expectDoll("yellow", "yellow", "yellow");
  // Yellow is the colour the body is drawn in, so it needs no transform.
  EXPECT_TRUE(screen().body.colorTransform().isIdentity());
  EXPECT_FALSE(screen().hairBand.visible);
  EXPECT_TRUE(logged("ColorEditer初期化"));
}

// Every colour of every row, tapped from every other: the sets, the look and the doll agree.
TEST_F(ColourRows, EachTapPutsRowLookAndDollInStep) {
  enterDressUp();
  openColorEditor();
  // These are the expected colours of all three rows, so a tap in one row that disturbs another is
  // caught too.
  std::array<std::string, 3> chosen = {"yellow", "yellow", "yellow"};
  for (size_t r = 0; r < 3; ++r) {
    // Six ordered pairs for each row. The last is white to yellow, so each row is left as it began
    // and the next one starts from an all-yellow doll.
    for (size_t from : {0, 1, 2}) {
      for (size_t to : {0, 1, 2}) {
        if (from == to) continue;
        tapColour(kRows[r], from);
        tapColour(kRows[r], to);
        chosen[r] = kColours[to];
        EXPECT_EQ(lastSound(), "Select02");
        EXPECT_EQ(hub().*kRows[r].field, kColours[to]);
        expectRow(kRows[r], to);
        expectDoll(chosen[0], chosen[1], chosen[2]);
      }
    }
  }
}

// The expected colours are written out as numbers here, where other tests compare with
// skinTransform and hairTransform and would not notice a wrong value in them.
TEST_F(ColourRows, TransformsGiveTheColoursOfTheirRule) {
  enterDressUp();
  openColorEditor();
  tapColour(kRows[0], 0);
  EXPECT_EQ(through(screen().body, 250, 220, 200), (std::array<int, 3>{210, 162, 150}));
  tapColour(kRows[0], 2);
  EXPECT_EQ(through(screen().body, 250, 220, 200), (std::array<int, 3>{255, 225, 225}));
  tapColour(kRows[2], 2);
  EXPECT_EQ(through(screen().hairF, 200, 150, 50), (std::array<int, 3>{255, 255, 180}));
  // The same pixel comes out with blue 185 here and 180 in front, which tells the two hair
  // transforms apart.
  EXPECT_EQ(through(screen().hairB, 200, 150, 50), (std::array<int, 3>{255, 255, 185}));
  tapColour(kRows[2], 0);
  EXPECT_EQ(through(screen().hairF, 200, 150, 50), (std::array<int, 3>{40, 40, 40}));
  EXPECT_EQ(through(screen().hairB, 200, 150, 50), (std::array<int, 3>{0, 0, 0}));
}

// A tap on the colour already chosen sounds and says so, and nothing else changes.
TEST_F(ColourRows, TheChosenColourAgainOnlySoundsAndLogs) {
  // The log lines differ by row: skin and hair write the name with a capital, eyes in small
  // letters.
  struct Case {
    size_t row;
    size_t colour;
    const char* line;
  };
  for (const Case& c : {Case{0, 0, "Black"}, Case{0, 1, "Yellow"}, Case{0, 2, "White"}, Case{1, 0, "black"},
                        Case{1, 1, "yellow"}, Case{1, 2, "white"}, Case{2, 0, "Black"}, Case{2, 1, "Yellow"},
                        Case{2, 2, "White"}}) {
    // Only the first case enters the dressing room. The others reuse the screen, so each case must
    // end on yellow with the editor closed.
    if (!root) enterDressUp();
    openColorEditor();
    // Yellow is already chosen when a case starts. Another colour needs this first tap, so that
    // the tap under test is a repeat.
    if (c.colour != 1) tapColour(kRows[c.row], c.colour);
    const OutfitState before = hub();
    const ColorTransform body = screen().body.colorTransform(), front = screen().hairF.colorTransform();
    const bool band = screen().hairBand.visible;
    // The lines are cleared after the first tap, which may have logged the same word and would let
    // the check below pass by itself.
    clearCapturedDebugLines();
    const size_t heard = sound.played.size();
    tapColour(kRows[c.row], c.colour);
    EXPECT_EQ(sound.played.size(), heard + 1);
    EXPECT_EQ(lastSound(), "Select02");
    EXPECT_TRUE(logged(c.line)) << c.line;
    EXPECT_TRUE(static_cast<const OutfitState&>(hub()) == before);
    expectRow(kRows[c.row], c.colour);
    EXPECT_EQ(screen().body.colorTransform(), body);
    EXPECT_EQ(screen().hairF.colorTransform(), front);
    EXPECT_EQ(screen().hairBand.visible, band);
    tapColour(kRows[c.row], 1);  // back to yellow for the next case
    closeEditor();
    waitForToolBar();
  }
}

// The hairstyle is left as a first game has it, and only the colour varies. Other hairstyles are
// among the ColourStart cases.
TEST_F(ColourRows, HairBandShowsOnlyWithHairstyle01OnBlackOrWhiteHair) {
  enterDressUp();
  openColorEditor();
  tapColour(kRows[2], 0);
  EXPECT_TRUE(screen().hairBand.visible);
  tapColour(kRows[2], 1);
  EXPECT_FALSE(screen().hairBand.visible);
  tapColour(kRows[2], 2);
  EXPECT_TRUE(screen().hairBand.visible);
}

struct StartCase {
  const char* what;
  const char* hairF;
  const char* hairB;
  const char* skin;
  const char* eyes;
  const char* hair;
  bool band;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StartCase. Without it a failure would print the bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.what; }

class ColourStart : public FaceFixture, public ::testing::WithParamInterface<StartCase> {};

// The saved colours are on the doll from the moment the screen is set up, opened or not.
TEST_P(ColourStart, SavedColoursDressTheDollAtSetUp) {
  // The colours are written between startToHome and enterDressUp: the hub must exist by then, and
  // the screen reads the look as it is set up.
  const StartCase& c = GetParam();
  startToHome();
  hub().dataHf = c.hairF;
  hub().dataHb = c.hairB;
  hub().dataSkC = c.skin;
  hub().dataEyC = c.eyes;
  hub().dataHrC = c.hair;
  enterDressUp();
  EXPECT_FALSE(screen().colorEditer.visible);
  EXPECT_EQ(screen().body.colorTransform(), skinTransform(c.skin));
  EXPECT_EQ(screen().hairF.colorTransform(), hairTransform(c.hair, true));
  EXPECT_EQ(screen().hairB.colorTransform(), hairTransform(c.hair, false));
  EXPECT_EQ(screen().hairBand.visible, c.band);
  EXPECT_EQ(screen().eyes.visible, std::string(c.eyes) == "yellow");
  EXPECT_EQ(screen().eyesB.visible, std::string(c.eyes) == "black");
  EXPECT_EQ(screen().eyesW.visible, std::string(c.eyes) == "white");
}

// The band is expected for h01f with h01b on black or white hair, and not for another style or
// yellow hair. The lambda makes each case's text part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Face, ColourStart,
    ::testing::Values(StartCase{"BlackHairWithBand", "h01f", "h01b", "black", "black", "black", true},
                      StartCase{"WhiteHairWithBand", "h01f", "h01b", "white", "white", "white", true},
                      StartCase{"BlackHairOtherStyle", "h02f", "h02b", "yellow", "yellow", "black", false},
                      StartCase{"WhiteHairOtherStyle", "h09f", "h00b", "black", "white", "white", false},
                      StartCase{"YellowHair", "h01f", "h01b", "white", "black", "yellow", false}),
    [](const auto& info) { return std::string(info.param.what); });

// A damaged colour name leaves that row's layers as drawn; a tap sets the row right.
TEST_F(ColourRows, AnUnknownColourChangesNothingUntilATap) {
  startToHome();
  hub().dataSkC = "green";
  hub().dataHrC = "green";
  enterDressUp();
  EXPECT_TRUE(screen().body.colorTransform().isIdentity());
  EXPECT_TRUE(screen().hairF.colorTransform().isIdentity());
  openColorEditor();
  // Only skin and hair were damaged, so only those two rows are tapped and checked.
  tapColour(kRows[0], 0);
  tapColour(kRows[2], 2);
  expectRow(kRows[0], 0);
  expectRow(kRows[2], 2);
  EXPECT_EQ(hub().dataSkC, "black");
  EXPECT_EQ(hub().dataHrC, "white");
  EXPECT_EQ(screen().body.colorTransform(), skinTransform("black"));
  // The style was never changed, so the band appears as soon as the hair has a colour it goes
  // with.
  EXPECT_TRUE(screen().hairBand.visible);
}

// The eye colour picks a layer; the eyes strip still moves all three.
TEST_F(ColourRows, WhiteEyesStillFollowTheEyesStrip) {
  enterDressUp();
  openColorEditor();
  tapColour(kRows[1], 2);
  closeEditor();
  waitForToolBar();
  openFaceEditor();
  step("btnRtEyes");
  expectEyes("white");
  // The two hidden layers must move as well, or choosing another eye colour later would bring up
  // the old eyes.
  for (Clip* layer : {&screen().eyes, &screen().eyesB, &screen().eyesW}) EXPECT_EQ(layer->frameLabel(), "es03");
  EXPECT_EQ(hub().dataEs, "es03");
}

// Back at the home room and in again: the new screen's colour editor colours the doll before
// it is ever opened.
TEST_F(ColourRows, AColourOutlivesTheVisit) {
  enterDressUp();
  openColorEditor();
  tapColour(kRows[0], 0);
  tapColour(kRows[2], 0);
  closeEditor();
  waitForToolBar();
  ASSERT_TRUE(tap("home.atChange.menuBs.back1Button"));
  // Waiting for both conditions makes sure the old screen is gone and the home room is there
  // before the store is read and the dressing room entered again.
  ASSERT_GE(tickUntil([&] { return hub().atChange == nullptr && hub().atHome != nullptr; }), 0);
  ticks(1);
  const StoreValues& saved = store->stored().at(SaveRecord::kStoreName);
  EXPECT_EQ(std::get<std::string>(saved.at("dataSkC_01")), "black");
  EXPECT_EQ(std::get<std::string>(saved.at("dataHrC_01")), "black");
  enterDressUp();
  // The eyes were not tapped in this visit and must still be yellow, so the loop below expects
  // index 1 for their row and 0, black, for the others.
  expectDoll("black", "yellow", "black");
  EXPECT_TRUE(screen().hairBand.visible);
  for (const RowCase& row : kRows) expectRow(row, row.field == &OutfitState::dataEyC ? 1 : 0);
  EXPECT_TRUE(logged("ColorEditerリスナー解除"));
}

}  // namespace
}  // namespace kavela::testing
