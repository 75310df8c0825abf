#include <algorithm>
#include <vector>

#include "DressUpFixture.h"
#include "app/Home.h"
#include "look/VariantTables.h"

namespace kavela::testing {
namespace {

using DressUpSetUp = DressUpFixture;

TEST_F(DressUpSetUp, FirstVisitShowsTheFirstRunLook) {
  enterDressUp();
  AtChange& s = atChange();
  const std::pair<Clip*, const char*> layers[] = {
      {&s.hairF, "h01f"},  {&s.hairB, "h01b"}, {&s.outer, "ot00"},    {&s.onepeace, "on00"}, {&s.tops, "t01"},
      {&s.bottoms, "b01"}, {&s.socks, "so01"}, {&s.shoes, "sh01"},    {&s.wallPaper, "w00"}, {&s.eyebrrows, "eb01"},
      {&s.eyes, "es01"},   {&s.eyesB, "es01"}, {&s.eyesW, "es01"},    {&s.mouth, "mth01"},   {&s.effect1, "efA00"},
      {&s.effect2, "efB00"}};
  for (auto& [layer, code] : layers) EXPECT_EQ(layer->currentLabel(), code) << layer->name;
  EXPECT_TRUE(s.eyes.visible);
  EXPECT_FALSE(s.eyesB.visible);
  EXPECT_FALSE(s.eyesW.visible);
  EXPECT_FALSE(s.faceEditer.shown());
  EXPECT_FALSE(s.commentBox.shown());
  const std::pair<const char*, const char*> strips[] = {{"sctEyebrrows", "seb01"}, {"sctEyes", "ses01"},
                                                        {"sctMouth", "smth01"},    {"sctEffect1", "sefA00"},
                                                        {"sctEffect2", "sefB00"}};
  for (auto& [strip, position] : strips) EXPECT_EQ(label(std::string("faceEditer.") + strip), position) << strip;
  const std::pair<const char*, const char*> sets[] = {
      {"skinBset", "skcBOff"}, {"skinYset", "skcYOn"}, {"skinWset", "skcWOff"}, {"eyesBset", "eycBOff"},
      {"eyesYset", "eycYOn"},  {"eyesWset", "eycWOff"}, {"hairBset", "hrcBOff"}, {"hairYset", "hrcYOn"},
      {"hairWset", "hrcWOff"}};
  for (auto& [set, frame] : sets) EXPECT_EQ(label(std::string("colorEditer.") + set), frame) << set;
  EXPECT_DOUBLE_EQ(s.menuBs.x, 0);
  EXPECT_TRUE(s.menuBs.shown());
}

struct ColourCase {
  const char* skin;
  const char* eyes;
  const char* hair;
  const char* visibleEye;  // the one eye layer seen
  std::vector<std::pair<const char*, const char*>> sets;
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.skin << "/" << c.eyes << "/" << c.hair; }

class ColourSets : public DressUpFixture, public ::testing::WithParamInterface<ColourCase> {};

// The saved colour names put each row's chosen set on and the others off, and show exactly one
// eye layer; all three still show the saved eye code.
TEST_P(ColourSets, FollowTheSavedColours) {
  const ColourCase& c = GetParam();
  OutfitState look;
  look.dataSkC = c.skin;
  look.dataEyC = c.eyes;
  look.dataHrC = c.hair;
  look.dataEs = "es07";
  look.dataSEs = "ses07";
  useSavedLook(look);
  enterDressUp();
  AtChange& s = atChange();
  for (auto& [set, frame] : c.sets) EXPECT_EQ(label(std::string("colorEditer.") + set), frame) << set;
  for (Clip* eye : {&s.eyes, &s.eyesB, &s.eyesW}) {
    EXPECT_EQ(eye->currentLabel(), "es07") << eye->name;
    EXPECT_EQ(eye->visible, eye->name == c.visibleEye) << eye->name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    DressUpSetUp, ColourSets,
    ::testing::Values(
        ColourCase{"black", "white", "yellow", "eyesW",
                   {{"skinBset", "skcBOn"}, {"skinYset", "skcYOff"}, {"skinWset", "skcWOff"},
                    {"eyesBset", "eycBOff"}, {"eyesYset", "eycYOff"}, {"eyesWset", "eycWOn"},
                    {"hairBset", "hrcBOff"}, {"hairYset", "hrcYOn"}, {"hairWset", "hrcWOff"}}},
        ColourCase{"white", "black", "white", "eyesB",
                   {{"skinBset", "skcBOff"}, {"skinYset", "skcYOff"}, {"skinWset", "skcWOn"},
                    {"eyesBset", "eycBOn"}, {"eyesYset", "eycYOff"}, {"eyesWset", "eycWOff"},
                    {"hairBset", "hrcBOff"}, {"hairYset", "hrcYOff"}, {"hairWset", "hrcWOn"}}},
        ColourCase{"yellow", "yellow", "black", "eyes",
                   {{"skinYset", "skcYOn"}, {"eyesYset", "eycYOn"}, {"hairBset", "hrcBOn"},
                    {"hairYset", "hrcYOff"}, {"hairWset", "hrcWOff"}}}),
    [](const auto& info) {
      return std::string(info.param.skin) + "_" + info.param.eyes + "_" + info.param.hair;
    });

// A damaged record with an unknown colour leaves that row as the art places it.
TEST_F(DressUpSetUp, UnknownColourNameLeavesItsRowAsPlaced) {
  OutfitState look;
  look.dataEyC = "green";
  useSavedLook(look);
  enterDressUp();
  AtChange& s = atChange();
  Clip fresh("AtChange");
  auto& placed = *dynamic_cast<Clip*>(fresh.childByName("colorEditer"));
  for (const char* set : {"eyesBset", "eyesYset", "eyesWset"})
    EXPECT_EQ(label(std::string("colorEditer.") + set), dynamic_cast<Clip*>(placed.childByName(set))->currentLabel());
  EXPECT_EQ(s.eyes.visible, fresh.childByName("eyes")->visible);
  EXPECT_EQ(label("colorEditer.skinYset"), "skcYOn");
}

// The saved variants are back on the garments at once, each by its own table.
TEST_F(DressUpSetUp, SavedVariantsAreOnTheGarments) {
  OutfitState look;
  look.ccOtFNo = "cc2";
  look.ccTFNo = "cc4";
  look.ccSoFNo = "cc5";
  look.ccShFNo = "cc5";
  look.ccBFNo = "cc9";  // not a variant: plain
  useSavedLook(look);
  enterDressUp();
  AtChange& s = atChange();
  EXPECT_EQ(s.outer.colorTransform(), variantTransform(VariantKind::Garment, "cc2"));
  EXPECT_EQ(s.tops.colorTransform(), variantTransform(VariantKind::Garment, "cc4"));
  EXPECT_EQ(s.socks.colorTransform(), variantTransform(VariantKind::Garment, "cc5"));
  EXPECT_EQ(s.shoes.colorTransform(), variantTransform(VariantKind::Shoes, "cc5"));
  EXPECT_TRUE(s.onepeace.colorTransform().isIdentity());
  EXPECT_TRUE(s.bottoms.colorTransform().isIdentity());
  EXPECT_EQ(hub().ccBFNo, "cc9");  // the initialisers write no field
}

TEST_F(DressUpSetUp, DebugLinesInTheirOrder) {
  OutfitState look;
  look.dataEb = "eb03";
  look.dataSEb = "seb03";
  look.dataText = "またね";
  useSavedLook(look);
  startToHome();
  clearCapturedDebugLines();
  enterDressUp();
  const auto& lines = capturedDebugLines();
  auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  ptrdiff_t first = at("atChange初期化");
  ASSERT_LT(first, static_cast<ptrdiff_t>(lines.size()));
  EXPECT_EQ(lines[first + 1].rfind("MemoryUse : ", 0), 0u);
  // The ten face fields and the comment, one line each, after the dressing.
  const std::vector<std::string> fields = {"eb03", "es01", "mth01", "efA00", "efB00", "seb03",
                                           "ses01", "smth01", "sefA00", "sefB00", "またね"};
  auto it = std::search(lines.begin() + first, lines.end(), fields.begin(), fields.end());
  EXPECT_NE(it, lines.end());
}

// A record naming an item that a layer does not carry: that layer shows nothing, the miss is
// logged once, and the next choice for the layer shows it again.
TEST_F(DressUpSetUp, UnknownItemShowsNothingUntilTheNextChoice) {
  OutfitState look;
  look.wall = "w77";
  look.dataT = "t42";
  useSavedLook(look);
  enterDressUp();
  AtChange& s = atChange();
  EXPECT_FALSE(s.wallPaper.visible);
  EXPECT_FALSE(s.tops.visible);
  EXPECT_TRUE(s.bottoms.visible);
  int mentions = 0;
  for (auto& line : capturedDebugLines()) mentions += line.find("w77") != std::string::npos;
  EXPECT_EQ(mentions, 1);
  ticks(5);  // the game goes on
  EXPECT_FALSE(s.wallPaper.visible);

  ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));
  ticks(1);
  EXPECT_TRUE(s.wallPaper.visible);
  EXPECT_EQ(hub().wall, s.wallPaper.currentLabel());
  EXPECT_FALSE(s.tops.visible);  // still waiting for its own choice

  ticks(2);  // the wallpaper button's wiggle
  ASSERT_TRUE(tap("home.atChange.menuBs.topsButton"));
  ticks(4);
  ASSERT_TRUE(tap("home.atChange._mTops.mt03"));
  ticks(1);
  EXPECT_TRUE(s.tops.visible);
  EXPECT_EQ(s.tops.currentLabel(), "t03");
  EXPECT_EQ(hub().dataT, "t03");
}

// The end frame of the wallpapers is no wallpaper either.
TEST_F(DressUpSetUp, SavedEndOfWallpapersIsNotShown) {
  OutfitState look;
  look.wall = "wFh";
  useSavedLook(look);
  enterDressUp();
  EXPECT_FALSE(atChange().wallPaper.visible);
}

}  // namespace
}  // namespace kavela::testing
