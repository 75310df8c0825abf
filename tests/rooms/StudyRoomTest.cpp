#include <vector>

#include "app/FadeOut.h"
#include "rooms/EffectSakura.h"
#include "rooms/EffectSnow.h"
#include "rooms/RoomsFixture.h"

namespace kavela::testing {
namespace {

using StudyRoomTest = RoomsFixture;

bool isTune(const std::string& asset) { return asset == "Music02" || asset == "MusicE" || asset == "Music03"; }

// Music channels still playing, whichever started them.
int tunesPlaying(const SilentSoundDevice& sound) {
  int n = 0;
  for (auto& p : sound.played)
    if (auto ch = p.channel.lock(); ch && isTune(p.asset) && ch->playing()) ++n;
  return n;
}

struct CloseCase {
  const char* what;
  bool laterVisit;
  bool soundOff;
  int deadTicks;  // at least this many ticks without answer
  int answersBy;  // answers by this tick at the latest
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.what; }

class CloseArming : public RoomsFixture, public ::testing::WithParamInterface<CloseCase> {};

// The first visit answers at once, while the music still fades; later visits with the sound on
// wait for the entry fade-out (ten ticks); with the sound off the music stops at once.
TEST_P(CloseArming, CloseAnswersOnceTheEntryFadeHasEnded) {
  const CloseCase& c = GetParam();
  startToHome();
  if (c.soundOff) { ASSERT_TRUE(tap("home.atHome.sound_atHome.soundButton")); }
  if (c.laterVisit) {
    enterStudyRoom();
    ticks(20);  // the entry fade has ended and the room has taken notice
    closeStudyRoom();
    ticks(5);
  }
  enterStudyRoom();
  int k = ticksUntilCloseAnswers();
  EXPECT_GE(k, c.deadTicks);
  EXPECT_LE(k, c.answersBy);
  EXPECT_DOUBLE_EQ(atHome().homeMenu.x, AtHome::kRightView);
}

INSTANTIATE_TEST_SUITE_P(StudyRoom, CloseArming,
                         ::testing::Values(CloseCase{"FirstVisit", false, false, 0, 0},
                                           CloseCase{"FirstVisitSoundOff", false, true, 0, 0},
                                           CloseCase{"LaterVisit", true, false, 10, 11},
                                           CloseCase{"LaterVisitSoundOff", true, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(StudyRoomTest, CloseStaysDeadForTheMusicPlayersFadeOut) {
  startToHome();
  enterStudyRoom();
  ticks(15);
  ASSERT_TRUE(tap("home.studyRoom.ipod"));  // the next tune
  ASSERT_TRUE(tap("home.studyRoom.ipod"));  // off: the fade starts on the hub's next tick
  int k = ticksUntilCloseAnswers();
  EXPECT_GE(k, 10);
  EXPECT_LE(k, 12);
}

// Each start advances the tune and saves it; each other tap fades the music out.
TEST_F(StudyRoomTest, MusicPlayerStepsThroughTheTunesAndSavesEach) {
  const std::vector<std::string> steps = {"MusicE", "", "Music03", "", "Music02", ""};  // "": off
  startToHome();
  enterStudyRoom();
  ticks(15);
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("tap " + std::to_string(i + 1));
    size_t played = sound.played.size();
    ASSERT_TRUE(tap("home.studyRoom.ipod"));
    ticks(15);
    const std::string& tune = steps[i];
    if (!tune.empty()) {
      ASSERT_EQ(sound.played.size(), played + 1);
      EXPECT_EQ(sound.played[played].asset, tune);
      EXPECT_EQ(sound.played[played].playThroughs, 3);
      EXPECT_EQ(root->musicName, tune);
      EXPECT_TRUE(root->musicPlaying);
      EXPECT_TRUE(root->soundChannel01->playing());
      const StoreValues& saved = store->stored().at("kavelaData");
      EXPECT_EQ(saved.at("dataMusicN_01"), StoreValue(tune));
      EXPECT_EQ(saved.at("loadFlag"), StoreValue(std::string("1")));
      EXPECT_TRUE(logged("music: " + tune + " " + tune));
    } else {
      EXPECT_EQ(sound.played.size(), played);
      EXPECT_FALSE(root->musicPlaying);
      EXPECT_FALSE(root->soundChannel01->playing());
    }
  }
}

TEST_F(StudyRoomTest, TuneChosenLastPlaysAfterARestart) {
  startToHome();
  enterStudyRoom();
  ticks(15);
  ASSERT_TRUE(tap("home.studyRoom.ipod"));
  ASSERT_EQ(root->musicName, "MusicE");
  MemoryStore::Records device = store->stored();
  root = nullptr;
  while (!stage.children().empty()) stage.removeChild(*stage.children().back());
  stage.tick();
  sound.played.clear();
  useStore(std::make_unique<MemoryStore>(device));
  startToHome();
  ASSERT_FALSE(sound.played.empty());
  EXPECT_EQ(sound.played.back().asset, "MusicE");
}

TEST_F(StudyRoomTest, WithTheSoundOffTheMusicPlayerDoesNothing) {
  startToHome();
  ASSERT_TRUE(tap("home.atHome.sound_atHome.soundButton"));
  enterStudyRoom();
  size_t played = sound.played.size();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(tap("home.studyRoom.ipod"));
    ticks(12);
  }
  EXPECT_EQ(sound.played.size(), played);
  EXPECT_EQ(root->musicName, "Music02");
  EXPECT_EQ(tunesPlaying(sound), 0);
  EXPECT_EQ(hub().fadeOut, nullptr);
  EXPECT_EQ(store->stored().at("kavelaData").count("loadFlag"), 0u);
}

// A tune started while the entry fade still runs is the one that plays on, also after the
// return to the home room.
TEST_F(StudyRoomTest, TuneStartedDuringTheEntryFadeStaysTheOnlyTune) {
  startToHome();
  enterStudyRoom();
  ticks(2);
  ASSERT_TRUE(tap("home.studyRoom.ipod"));
  ticks(15);
  EXPECT_TRUE(root->musicPlaying);
  EXPECT_EQ(tunesPlaying(sound), 1);
  closeStudyRoom();
  ticks(5);
  EXPECT_EQ(tunesPlaying(sound), 1);
  EXPECT_EQ(root->soundChannel01->asset(), "MusicE");
}

TEST_F(StudyRoomTest, MusicOffAndOnInOneFrameFadesTheOldTuneAndKeepsTheNew) {
  startToHome();
  enterStudyRoom();
  ticks(12);  // the entry fade is over
  ASSERT_TRUE(tap("home.studyRoom.ipod"));  // "MusicE"
  ticks(1);
  ASSERT_TRUE(tap("home.studyRoom.ipod"));  // off ...
  ASSERT_TRUE(tap("home.studyRoom.ipod"));  // ... and at once "Music03"
  ticks(15);
  EXPECT_EQ(tunesPlaying(sound), 1);
  EXPECT_EQ(root->soundChannel01->asset(), "Music03");
  EXPECT_TRUE(root->soundChannel01->playing());
  EXPECT_TRUE(root->musicPlaying);
  closeStudyRoom();
  ticks(5);
  EXPECT_EQ(tunesPlaying(sound), 1);
}

TEST_F(StudyRoomTest, LeavingDuringTheEntryFadeKeepsTheTunePlaying) {
  startToHome();
  enterStudyRoom();  // first visit: the close button answers at once
  ticks(2);
  auto tune = root->soundChannel01;
  closeStudyRoom();
  ticks(20);
  EXPECT_TRUE(tune->playing());
  EXPECT_DOUBLE_EQ(tune->transform().volume, 1);
  EXPECT_TRUE(root->musicPlaying);
  EXPECT_EQ(tunesPlaying(sound), 1);
  // The next visit is a later visit like any other: the close button waits for the fade.
  enterStudyRoom();
  int k = ticksUntilCloseAnswers();
  EXPECT_GE(k, 10);
  EXPECT_LE(k, 11);
}

TEST_F(StudyRoomTest, LampSwitchesWithItsSound) {
  startToHome();
  enterStudyRoom();
  EXPECT_EQ(studyRoom().currentLabel(), "loff");
  for (const char* label : {"lon", "loff", "lon"}) {
    ASSERT_TRUE(tap("home.studyRoom.light"));
    EXPECT_EQ(studyRoom().currentLabel(), label);
    EXPECT_EQ(root->soundChannel02->asset(), "Switch01");
  }
}

TEST_F(StudyRoomTest, ComputerOpensTheHeroinesPageAndTheGameGoesOn) {
  Services::current().settings.heroinePage = "https://example.org/kavela_zoze.html";
  startToHome();
  enterStudyRoom();
  ASSERT_TRUE(tap("home.studyRoom.pc"));
  EXPECT_TRUE(logged("まだだよー"));
  EXPECT_EQ(browser.opened(), (std::vector<std::string>{"https://example.org/kavela_zoze.html"}));
  ticks(30);
  EXPECT_NE(hub().studyRoom, nullptr);
}

// The window turns on the other effect than last time, petals first, and off again; the
// effect stands on the root above the hub.
TEST_F(StudyRoomTest, WindowTurnsPetalsAndSnowOnAndOffInTurn) {
  struct Step {
    bool on;
    const char* name;
    const char* line;
  } steps[] = {{true, "sakura", "オン！"}, {false, "sakura", "オフ！"}, {true, "snow", "オン！"},
               {false, "snow", "オフ！"}, {true, "sakura", "オン！"}};
  startToHome();
  enterStudyRoom();
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.on ? "on " : "off ") + s.name);
    clearCapturedDebugLines();
    ASSERT_TRUE(tap("home.studyRoom.landscape"));
    ticks(1);
    EXPECT_TRUE(logged(s.line));
    EXPECT_EQ(root->effectFallingOnOff, s.on);
    EXPECT_EQ(root->effectName, s.name);
    int sakura = 0, snow = 0;
    for (auto& c : root->children()) {
      sakura += dynamic_cast<EffectSakura*>(c.get()) != nullptr;
      snow += dynamic_cast<EffectSnow*>(c.get()) != nullptr;
    }
    bool petals = s.on && std::string(s.name) == "sakura";
    bool flakes = s.on && std::string(s.name) == "snow";
    EXPECT_EQ(sakura, petals ? 1 : 0);
    EXPECT_EQ(snow, flakes ? 1 : 0);
    EXPECT_EQ(root->effectSakura != nullptr, petals);
    EXPECT_EQ(root->effectSnow != nullptr, flakes);
    DisplayObject* effect = petals ? root->effectSakura : root->effectSnow;
    if (effect) { EXPECT_EQ(root->children().back().get(), effect); }
  }
}

// The petals stay on the root and go on falling over the home room and the guide.
TEST_F(StudyRoomTest, EffectFallsOnAfterTheRoomIsLeft) {
  startToHome();
  enterStudyRoom();
  ASSERT_TRUE(tap("home.studyRoom.landscape"));
  auto* petals = dynamic_cast<EffectSakura*>(root->effectSakura);
  ASSERT_NE(petals, nullptr);
  Clip& piece = *petals->pieces()[0].clip;
  closeStudyRoom();
  for (int visit = 0; visit < 2; ++visit) {
    double y = piece.y;
    ticks(1);
    EXPECT_TRUE(petals->onStage());
    EXPECT_NE(piece.y, y);
    if (visit == 0) enterGuide();
  }
}

}  // namespace
}  // namespace kavela::testing
