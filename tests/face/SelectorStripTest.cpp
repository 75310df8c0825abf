// The five selector strips walked end to end through the face editor's arrows: each position
// puts its item on the doll and into the look; the ends hold.
#include <utility>
#include <vector>

#include "face/FaceFixture.h"

namespace kavela::testing {
namespace {

using Row = std::vector<std::pair<const char*, const char*>>;  // position label, item code

// The two member pointers let one test body read and write a different pair of look fields for
// each feature. The row is the expected order of the strip's frames, so its index serves as the
// position throughout the tests.
struct StripCase {
  const char* what;
  const char* strip;
  const char* left;
  const char* right;
  std::string OutfitState::*position;
  std::string OutfitState::*item;
  std::vector<const char*> layers;  // the doll's layers of the feature
  Row row;                          // left end to right end
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << c.what; }

// A position's number need not be its item's number: in the eyes row ses03 puts on es02 and ses02
// puts on es03. Where a row has both an L and an R end, the two labels share one item, as seb00L
// and seb00R share eb00, so the item alone cannot tell which end is meant.
const StripCase kStrips[] = {
    {"Eyebrows", "sctEyebrrows", "btnLtEyebrrows", "btnRtEyebrrows", &OutfitState::dataSEb, &OutfitState::dataEb,
     {"eyebrrows"},
     {{"seb00L", "eb00"}, {"seb02", "eb02"}, {"seb01", "eb01"}, {"seb03", "eb03"}, {"seb04", "eb04"}, {"seb00R", "eb00"}}},
    {"Eyes", "sctEyes", "btnLtEyes", "btnRtEyes", &OutfitState::dataSEs, &OutfitState::dataEs,
     {"eyes", "eyesB", "eyesW"},
     {{"ses00L", "es00"}, {"ses13", "es13"}, {"ses12", "es12"}, {"ses11", "es11"}, {"ses10", "es10"},
      {"ses03", "es02"}, {"ses01", "es01"}, {"ses02", "es03"}, {"ses04", "es04"}, {"ses05", "es06"},
      {"ses06", "es05"}, {"ses07", "es07"}, {"ses08", "es09"}, {"ses09", "es08"}, {"ses15", "es15"},
      {"ses14", "es14"}, {"ses00R", "es00"}}},
    {"Mouth", "sctMouth", "btnLtMouth", "btnRtMouth", &OutfitState::dataSMth, &OutfitState::dataMth,
     {"mouth"},
     {{"smth00L", "mth00"}, {"smth08", "mth08"}, {"smth07", "mth07"}, {"smth03", "mth03"}, {"smth02", "mth02"},
      {"smth01", "mth01"}, {"smth04", "mth04"}, {"smth05", "mth05"}, {"smth06", "mth06"}, {"smth09", "mth09"},
      {"smth00R", "mth00"}}},
    {"Effect1", "sctEffect1", "btnLtEffect1", "btnRtEffect1", &OutfitState::dataSEf1, &OutfitState::dataEf1,
     {"effect1"},
     {{"sefA01", "efA01"}, {"sefA00", "efA00"}, {"sefA02", "efA02"}, {"sefA03", "efA03"}}},
    {"Effect2", "sctEffect2", "btnLtEffect2", "btnRtEffect2", &OutfitState::dataSEf2, &OutfitState::dataEf2,
     {"effect2"},
     {{"sefB17", "efB17"}, {"sefB03", "efB03"}, {"sefB02", "efB02"}, {"sefB01", "efB01"}, {"sefB04", "efB04"},
      {"sefB00", "efB00"}, {"sefB05", "efB05"}, {"sefB06", "efB06"}, {"sefB07", "efB07"}, {"sefB08", "efB08"},
      {"sefB09", "efB09"}, {"sefB10", "efB10"}, {"sefB11", "efB11"}, {"sefB12", "efB12"}, {"sefB13", "efB13"},
      {"sefB14", "efB14"}, {"sefB15", "efB15"}, {"sefB16", "efB16"}}},
};

class Strip : public FaceFixture, public ::testing::WithParamInterface<StripCase> {
 protected:
  // Looked up anew on each call, because the path runs through home.atChange and the tests leave
  // and re-enter that screen. It needs the dress-up screen to be open.
  Clip& strip() { return static_cast<Clip&>(*find("home.atChange.faceEditer." + std::string(GetParam().strip))); }

  // The strip, the look and every layer of the feature agree on the position.
  void expectAt(size_t place, const std::string& after) {
    const StripCase& c = GetParam();
    const auto& [label, item] = c.row[place];
    EXPECT_EQ(strip().frameLabel(), label) << after;
    EXPECT_EQ(hub().*c.position, label) << after;
    EXPECT_EQ(hub().*c.item, item) << after;
    // The eyes are drawn by three layers, and a step has to move them all to the same item.
    for (const char* layer : c.layers)
      EXPECT_EQ(static_cast<Clip&>(*find(std::string("home.atChange.") + layer)).frameLabel(), item) << layer << " " << after;
    EXPECT_EQ(strip().alpha, 1) << after;
  }
  // The sound tells a step that moved from one that was held: Select01 for a move, Select02 at an
  // end. Checking the place as well shows that a held step left strip, look and doll as they were.
  void stepAndExpect(const char* arrow, size_t place, const char* heard, const std::string& after) {
    step(arrow);
    EXPECT_EQ(lastSound(), heard) << after;
    expectAt(place, after);
  }
};

TEST_P(Strip, WalksItsRowBothWaysAndHoldsAtTheEnds) {
  const StripCase& c = GetParam();
  const size_t last = c.row.size() - 1;
  startToHome();
  // The position is set before entering because the screen takes it over on entry. The item is
  // left alone, so the first expectAt also shows that it follows from the position.
  hub().*c.position = c.row[0].first;
  enterDressUp();
  expectAt(0, "on entering");
  openFaceEditor();
  stepAndExpect(c.left, 0, "Select02", "left at the left end");
  for (size_t i = 1; i <= last; ++i) stepAndExpect(c.right, i, "Select01", std::string("right to ") + c.row[i].first);
  stepAndExpect(c.right, last, "Select02", "right at the right end");
  // The test comes before the decrement, so an unsigned index stops at 0 without wrapping. With
  // the six eyebrow positions last is 5 and the body sees 4, 3, 2, 1, 0.
  for (size_t i = last; i-- > 0;) stepAndExpect(c.left, i, "Select01", std::string("left to ") + c.row[i].first);
  stepAndExpect(c.left, 0, "Select02", "left at the left end again");
}

// A stored position anywhere in the row comes back on entering, with its item on the doll.
TEST_P(Strip, EveryStoredPositionComesBackOnEntering) {
  const StripCase& c = GetParam();
  startToHome();
  for (size_t i = 0; i < c.row.size(); ++i) {
    hub().*c.position = c.row[i].first;
    // Emptying the item means that a code found after entering was worked out from the position
    // and is not left from the round before.
    hub().*c.item = "";
    enterDressUp();
    expectAt(i, std::string("entering at ") + c.row[i].first);
    ASSERT_TRUE(tap("home.atChange.menuBs.back1Button"));
    // The next round may enter again only when the dress-up screen is gone and home is back. A
    // negative result means the wait failed, and ASSERT then ends the test here instead of letting
    // later rounds run on the wrong screen.
    ASSERT_GE(tickUntil([&] { return hub().atChange == nullptr && hub().atHome != nullptr; }), 0);
    ticks(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Face, Strip, ::testing::ValuesIn(kStrips), [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace kavela::testing
