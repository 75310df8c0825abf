// The drag-scrolled strip: its bounds, following the finger, the arrows and finger hints for
// each place of the strip, and taps on its items.
#include "StripFixture.h"

namespace kavela::testing {
namespace {

// The strip's stage x of its cards' column, and a point on its plate below the cards.
constexpr double kColumn = 470;

TEST_F(StripTest, DraggingStopsExactlyAtBothEnds) {
  struct Case {
    const char* strip;
    int lowest;
  } cases[] = {
      {"Strip1400", -440},  // can go up by 440 and no further
      {"Strip960", 0},      // cannot move
      {"Strip600", 360},    // shorter than the stage: can go down by 360 and not up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strip);
    CardStrip& s = open(c.strip);
    EXPECT_EQ(s.offsetLimit(), c.lowest);
    drag({kColumn, 500}, {kColumn, -1500});
    EXPECT_EQ(s.y, std::min(c.lowest, 0));
    drag({kColumn, 300}, {kColumn, 2300});
    EXPECT_EQ(s.y, std::max(c.lowest, 0));
    EXPECT_EQ(s.x, 0);
    screen->removeChild(s);
    stage.tick();
  }
}

TEST_F(StripTest, FollowsTheFingerWithoutJumping) {
  CardStrip& s = open("Strip1400");
  stage.touchBegin(0, {kColumn, 700});
  stage.touchMove(0, {kColumn, 650});
  EXPECT_EQ(s.y, -50) << "the strip keeps its distance to the finger";
  stage.touchMove(0, {380, 600.5});
  EXPECT_EQ(s.y, -99.5);
  EXPECT_EQ(s.x, 0) << "the strip only moves up and down";
  stage.touchEnd(0, {380, 600.5});
  stage.touchMove(0, {380, 100});
  EXPECT_EQ(s.y, -99.5) << "after the touch the strip stays";
  EXPECT_TRUE(logged("ドラッグオン"));
  EXPECT_TRUE(logged("ドラッグオフ-99.5"));
}

TEST_F(StripTest, ArrowsStayStillAndShowWhereTheStripCanGo) {
  struct Case {
    const char* strip;
    double dragBy;  // from its opening place
    bool up, down, uFinger, cFinger, dFinger;
  } cases[] = {
      {"Strip1400", 0, false, true, false, false, true},       // top end
      {"Strip1400", -200, true, true, false, true, false},     // in between
      {"Strip1400", -900, true, false, true, false, false},    // pushed past the bottom end
      {"Strip1400", -439.5, true, true, false, true, false},   // only exactly at the end is the end
      {"Strip960", 0, true, false, true, false, false},        // cannot move: the bottom end wins
      {"Strip600", 200, true, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.strip) + " dragged by " + std::to_string(c.dragBy));
    CardStrip& s = open(c.strip);
    if (c.dragBy != 0) drag({kColumn, 300}, {kColumn, 300 + c.dragBy});
    EXPECT_EQ(s.upArrow().visible, c.up);
    EXPECT_EQ(s.downArrow().visible, c.down);
    EXPECT_EQ(s.finger().uFinger.visible, c.uFinger);
    EXPECT_EQ(s.finger().cFinger.visible, c.cFinger);
    EXPECT_EQ(s.finger().dFinger.visible, c.dFinger);
    EXPECT_TRUE(s.finger().visible);
    // The arrows stand at the right edge of the screen, at its top and its bottom.
    const Clip& up = s.upArrow();
    const Clip& down = s.downArrow();
    EXPECT_EQ(onStage(up).x, 640 - up.width() / 2);
    EXPECT_EQ(onStage(up).y, up.height() / 2);
    EXPECT_EQ(onStage(down).x, 640 - down.width() / 2);
    EXPECT_EQ(onStage(down).y, 960 - down.height() / 2);
    // The hint moves with the strip.
    EXPECT_EQ(onStage(s.finger()).x, 360);
    EXPECT_EQ(onStage(s.finger()).y, 480 + s.y);
    screen->removeChild(s);
    stage.tick();
  }
}

TEST_F(StripTest, OpensWithBothArrowsHiddenUntilItsFirstTick) {
  auto made = std::make_unique<CardStrip>("Strip1400");
  CardStrip& s = screen->add(std::move(made));
  EXPECT_FALSE(s.upArrow().visible);
  EXPECT_FALSE(s.downArrow().visible);
  EXPECT_TRUE(s.finger().visible);
  stage.tick();
  EXPECT_FALSE(s.upArrow().visible);
  EXPECT_TRUE(s.downArrow().visible);
  EXPECT_TRUE(s.finger().dFinger.visible);
}

TEST_F(StripTest, ATapOnAnItemStartsAndEndsADragWithoutMoving) {
  CardStrip& s = open("Strip1400");
  drag({kColumn, 600}, {kColumn, 500});
  clearCapturedDebugLines();
  const Point it01{kColumn, 480 - 100 - 100};  // the card at (150, -100) of the strip, moved up by 100
  stage.touchBegin(0, it01);
  EXPECT_FALSE(s.finger().visible) << "the hint hides while the finger is down";
  stage.touchEnd(0, it01);
  EXPECT_TRUE(s.finger().visible);
  EXPECT_EQ(s.y, -100);
  EXPECT_EQ(s.worn, std::vector<std::string>{"01"});
  EXPECT_EQ(capturedDebugLines(), (std::vector<std::string>{"ドラッグオン", "ドラッグオフ-100"}));
}

TEST_F(StripTest, ADragThatStartsOnAnItemScrollsWithoutChoosingIt) {
  CardStrip& s = open("Strip1400");
  drag({kColumn, 80}, {kColumn, -120});  // from the card it00
  EXPECT_EQ(s.y, -200);
  EXPECT_TRUE(s.worn.empty());
  drag({kColumn, 180}, {kColumn, 184});  // a finger that wavers a little still taps
  EXPECT_EQ(s.worn, std::vector<std::string>{"01"});
}

TEST_F(StripTest, AFingerLiftedOffTheStripEndsTheDrag) {
  CardStrip& s = open("Strip1400");
  stage.touchBegin(0, {kColumn, 700});
  stage.touchMove(0, {100, 600});  // over the floor, left of the strip
  stage.touchEnd(0, {100, 600});
  EXPECT_EQ(s.y, -100);
  EXPECT_TRUE(s.finger().visible);
  EXPECT_TRUE(logged("ドラッグオフ-100"));
  stage.touchMove(0, {100, 200});  // the pointer moves on with no button down
  EXPECT_EQ(s.y, -100);

  stage.touchBegin(0, {kColumn, 700});
  stage.touchEnd(0, {kColumn, -300});  // above the stage, over nothing
  EXPECT_EQ(s.y, -440);
  EXPECT_TRUE(s.finger().visible);
  stage.touchMove(0, {kColumn, 900});
  EXPECT_EQ(s.y, -440);
}

TEST_F(StripTest, TheFingerHintLoopsEveryThirtyFrames) {
  CardStrip& s = open("Strip1400");
  Finger& f = s.finger();
  const int start = f.currentFrame();
  std::vector<int> seen;
  for (int i = 0; i < 60; ++i) {
    stage.tick();
    seen.push_back(f.currentFrame());
  }
  EXPECT_EQ(seen[29], start) << "30 ticks later the hint is where it was";
  EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 30);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 2);
}

}  // namespace
}  // namespace kavela::testing
