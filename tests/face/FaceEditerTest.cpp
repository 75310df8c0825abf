// The face editor's ten arrows: one slide at a time, the step and end sounds, the panel's
// state while it is closed and across visits.
#include <variant>

#include "look/SaveRecord.h"
#include "face/FaceFixture.h"

namespace kavela::testing {
namespace {

using FaceEditor = FaceFixture;

const char* kArrows[] = {"btnLtEyebrrows", "btnRtEyebrrows", "btnLtEyes",    "btnRtEyes",    "btnLtMouth",
                         "btnRtMouth",     "btnLtEffect1",   "btnRtEffect1", "btnLtEffect2", "btnRtEffect2"};

TEST_F(FaceEditor, SetsUpWithTheScreenAndTearsDownWithIt) {
  enterDressUp();
  EXPECT_TRUE(logged("FaceEditer初期化"));
  EXPECT_FALSE(screen().faceEditer.visible);
  EXPECT_FALSE(faceEditer().finishSelectFaceParts);
  ASSERT_TRUE(tap("home.atChange.menuBs.back1Button"));
  ASSERT_GE(tickUntil([&] { return hub().atChange == nullptr; }), 0);
  EXPECT_TRUE(logged("FaceEditerリスナー解除"));
}

// From the tap until the tick after the stepper's flag, no arrow of any feature answers.
TEST_F(FaceEditor, ASlideLocksAllTenArrowsUntilTheTickAfterTheFlag) {
  enterDressUp();
  openFaceEditor();
  FaceEditer& panel = faceEditer();
  ASSERT_TRUE(tap("home.atChange.faceEditer.btnRtEyes"));
  const OutfitState during = hub();
  const size_t heard = sound.played.size();
  auto tapAll = [&] {
    for (const char* arrow : kArrows) ASSERT_TRUE(tap(std::string("home.atChange.faceEditer.") + arrow));
  };
  tapAll();
  ticks(1);  // faded out, stepped
  EXPECT_EQ(hub().dataSEs, "ses02");
  EXPECT_EQ(panel.sctEyes.alpha, 0);
  tapAll();
  ticks(1);  // faded in: the stepper raises the flag
  EXPECT_TRUE(panel.finishSelectFaceParts);
  EXPECT_EQ(panel.sctEyes.alpha, 1);
  tapAll();
  EXPECT_EQ(sound.played.size(), heard) << "a locked arrow played a sound";
  EXPECT_EQ(hub().dataSEb, during.dataSEb);
  EXPECT_EQ(hub().dataSMth, during.dataSMth);
  EXPECT_EQ(hub().dataSEf1, during.dataSEf1);
  EXPECT_EQ(hub().dataSEf2, during.dataSEf2);
  ticks(1);  // the panel's tick re-arms
  EXPECT_FALSE(panel.finishSelectFaceParts);
  ASSERT_TRUE(tap("home.atChange.faceEditer.btnRtMouth"));
  EXPECT_EQ(lastSound(), "Select01");
  ticks(FaceFixture::kSlideTicks);
  EXPECT_EQ(hub().dataSMth, "smth04");
  EXPECT_EQ(hub().dataSEs, "ses02");
  EXPECT_EQ(hub().dataEs, "es03");
}

// Each tap leaves a stepper only for the length of its slide.
TEST_F(FaceEditor, SteppersLeaveThePanelWhenTheirSlideIsOver) {
  enterDressUp();
  openFaceEditor();
  const size_t children = faceEditer().children().size();
  for (int i = 0; i < 5; ++i) step("btnLtEffect2");
  EXPECT_EQ(faceEditer().children().size(), children);
}

TEST_F(FaceEditor, EndSoundFollowsEachStripsEndLabels) {
  struct Case {
    std::string OutfitState::*position;
    const char* at;
    const char* arrow;
    const char* heard;
    const char* after;
  };
  const Case cases[] = {
      {&OutfitState::dataSEb, "seb00L", "btnLtEyebrrows", "Select02", "seb00L"},
      {&OutfitState::dataSEb, "seb00L", "btnRtEyebrrows", "Select01", "seb02"},
      {&OutfitState::dataSEs, "ses00R", "btnRtEyes", "Select02", "ses00R"},
      {&OutfitState::dataSMth, "smth00L", "btnLtMouth", "Select02", "smth00L"},
      {&OutfitState::dataSEf1, "sefA03", "btnRtEffect1", "Select02", "sefA03"},
      {&OutfitState::dataSEf1, "sefA02", "btnRtEffect1", "Select01", "sefA03"},
      {&OutfitState::dataSEf1, "sefA01", "btnLtEffect1", "Select02", "sefA01"},
      {&OutfitState::dataSEf2, "sefB16", "btnLtEffect2", "Select01", "sefB15"},
      {&OutfitState::dataSEf2, "sefB16", "btnRtEffect2", "Select02", "sefB16"},
      {&OutfitState::dataSEf2, "sefB17", "btnLtEffect2", "Select02", "sefB17"},
      {&OutfitState::dataSEf2, "sefB00", "btnLtEffect2", "Select01", "sefB04"},
  };
  startToHome();
  for (const Case& c : cases) {
    hub().*c.position = c.at;
    enterDressUp();
    openFaceEditor();
    step(c.arrow);
    EXPECT_EQ(lastSound(), c.heard) << c.arrow << " at " << c.at;
    EXPECT_EQ(hub().*c.position, c.after) << c.arrow << " at " << c.at;
    closeEditor();
    waitForToolBar();
    ASSERT_TRUE(tap("home.atChange.menuBs.back1Button"));
    ASSERT_GE(tickUntil([&] { return hub().atChange == nullptr && hub().atHome != nullptr; }), 0);
    ticks(1);
  }
}

// Closed in the middle of a slide, the panel finishes it out of sight and opens again on the
// new position with its arrows answering.
TEST_F(FaceEditor, ClosingDuringASlideKeepsTheNewPositionAndRearms) {
  enterDressUp();
  openFaceEditor();
  ASSERT_TRUE(tap("home.atChange.faceEditer.btnLtMouth"));
  closeEditor();
  EXPECT_FALSE(screen().faceEditer.visible);
  waitForToolBar();
  EXPECT_EQ(hub().dataSMth, "smth02");
  EXPECT_EQ(hub().dataMth, "mth02");
  EXPECT_FALSE(faceEditer().finishSelectFaceParts);
  openFaceEditor();
  EXPECT_EQ(faceEditer().sctMouth.frameLabel(), "smth02");
  EXPECT_EQ(faceEditer().sctMouth.alpha, 1);
  step("btnLtMouth");
  EXPECT_EQ(lastSound(), "Select01");
  EXPECT_EQ(hub().dataSMth, "smth03");
}

// The look the editor makes is saved on the way out; a new visit shows it and answers at once.
TEST_F(FaceEditor, ANewVisitShowsTheLastFaceWithArmedArrows) {
  enterDressUp();
  openFaceEditor();
  step("btnRtEyes");
  step("btnLtEffect2");
  closeEditor();
  waitForToolBar();
  ASSERT_TRUE(tap("home.atChange.menuBs.back1Button"));
  ASSERT_GE(tickUntil([&] { return hub().atChange == nullptr && hub().atHome != nullptr; }), 0);
  ticks(1);
  const StoreValues& saved = store->stored().at(SaveRecord::kStoreName);
  EXPECT_EQ(std::get<std::string>(saved.at("dataSEs_01")), "ses02");
  EXPECT_EQ(std::get<std::string>(saved.at("dataEs_01")), "es03");
  EXPECT_EQ(std::get<std::string>(saved.at("dataSEf2_01")), "sefB04");
  EXPECT_EQ(std::get<std::string>(saved.at("dataEf2_01")), "efB04");
  enterDressUp();
  EXPECT_EQ(screen().eyes.frameLabel(), "es03");
  EXPECT_EQ(screen().effect2.frameLabel(), "efB04");
  EXPECT_FALSE(faceEditer().finishSelectFaceParts);
  openFaceEditor();
  EXPECT_EQ(faceEditer().sctEyes.frameLabel(), "ses02");
  step("btnRtEyes");
  EXPECT_EQ(hub().dataEs, "es04");
}

}  // namespace
}  // namespace kavela::testing
