// Timeline clips: frame rules on arrival, queued frame changes, stepping, playing, labels, and
// what the art says each frame shows.
#include <string>
#include <vector>

#include "EngineTest.h"
#include "platform/DebugLog.h"

namespace kavela::test {
namespace {

using Clips = EngineTest;

// The rule is bound to the label "middle", which is frame 3. Four requests in a row for frame 3,
// by number or label, stopping or playing, count as one arrival. The count rises only when the
// clip has been elsewhere: via frame 1 it becomes 2, and from frame 4 back to 3 it becomes 3.
TEST_F(Clips, RuleRunsOnArrivalOnlyNotWhenAskedForTheShownFrame) {
  Clip& t = place("Timeline");
  int arrivals = 0;
  t.addFrameRule("middle", [&] { ++arrivals; });
  struct Step {
    std::function<void(Clip&)> move;
    // Here arrivals is the running total after the step, not what the step itself adds.
    int frame, arrivals;
  };
  const Step steps[] = {
      {[](Clip& c) { c.gotoAndStop(3); }, 3, 1},
      {[](Clip& c) { c.gotoAndStop(3); }, 3, 1},
      {[](Clip& c) { c.gotoAndStop("middle"); }, 3, 1},
      {[](Clip& c) { c.gotoAndPlay(3); }, 3, 1},
      {[](Clip& c) { c.gotoAndStop(1); }, 1, 1},
      {[](Clip& c) { c.gotoAndStop("middle"); }, 3, 2},
      {[](Clip& c) { c.nextFrame(); }, 4, 2},
      {[](Clip& c) { c.prevFrame(); }, 3, 3},
  };
  int i = 0;
  for (const Step& s : steps) {
    s.move(t);
    EXPECT_EQ(t.currentFrame(), s.frame) << "step " << i;
    EXPECT_EQ(arrivals, s.arrivals) << "step " << i;
    ++i;
  }
}

// A move asked for inside a rule is only queued, so the clip still reports frame 2 until the rule
// returns. The queue is then worked off before the outer gotoAndPlay(2) returns, which is why the
// log already holds rule 5's line without a tick.
TEST_F(Clips, FrameChangeAskedInsideARuleRunsAfterTheRule) {
  Clip& t = place("Timeline");
  std::vector<std::string> log;
  t.addFrameRule(2, [&] {
    log.push_back("rule 2 begins");
    t.gotoAndStop("end");
    log.push_back("still on " + std::to_string(t.currentFrame()));
  });
  t.addFrameRule(5, [&] { log.push_back("rule 5 on " + std::to_string(t.currentFrame())); });
  t.gotoAndPlay(2);
  EXPECT_EQ(log, (std::vector<std::string>{"rule 2 begins", "still on 2", "rule 5 on 5"}));
  EXPECT_EQ(t.currentFrame(), 5);
  EXPECT_FALSE(t.isPlaying()) << "the queued change was a stop";
  // onTwo belongs to frames 2 and 3, so this would still be true if the children were laid out for
  // the interrupted frame 2 after the queued move had run.
  EXPECT_EQ(t.childByName("onTwo")->presentOnFrame, false) << "frame 5 is shown, not frame 2";
}

// The inner request finds frame 2 already shown, so it is no arrival and cannot set the rule off
// again endlessly. Its stop still counts, and overrides the play of the outer call.
TEST_F(Clips, RuleAskingForItsOwnFrameDoesNotRunAgain) {
  Clip& t = place("Timeline");
  int runs = 0;
  t.addFrameRule(2, [&] {
    ++runs;
    t.gotoAndStop(2);
  });
  t.gotoAndPlay(2);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(t.isPlaying());
}

TEST_F(Clips, SteppingNeverPassesTheEnds) {
  Clip& t = place("Timeline");
  int rules = 0;
  t.addFrameRule(1, [&] { ++rules; });
  t.addFrameRule(5, [&] { ++rules; });
  // Counting starts here, so the total below covers only the moves that follow.
  rules = 0;
  t.prevFrame();
  EXPECT_EQ(t.currentFrame(), 1);
  t.gotoAndStop(5);
  t.nextFrame();
  t.nextFrame();
  EXPECT_EQ(t.currentFrame(), 5);
  // prevFrame on frame 1 and both nextFrame calls on frame 5 leave the clip where it is, and
  // staying put is no arrival.
  EXPECT_EQ(rules, 1) << "only the arrival at 5 ran a rule";
  t.gotoAndPlay(5);
  t.nextFrame();
  EXPECT_FALSE(t.isPlaying()) << "stepping stops a playing clip";
  // A frame number out of range goes to the nearest end: 99 becomes 5 and -3 becomes 1. An unknown
  // label is treated differently and moves nothing.
  t.gotoAndStop(99);
  EXPECT_EQ(t.currentFrame(), 5);
  t.gotoAndStop(-3);
  EXPECT_EQ(t.currentFrame(), 1);
}

TEST_F(Clips, PlayingClipAdvancesOneFramePerTickAndWraps) {
  Clip& looper = place("Looper");
  EXPECT_TRUE(looper.isPlaying()) << "the art says it plays";
  Clip& t = place("Timeline");
  // Starting one frame before the end makes the wrap fall inside four ticks: 4 goes to 5, then 1,
  // 2, 3. Looper has three frames and wraps on its own count.
  t.gotoAndPlay(4);
  std::vector<int> frames, timeline;
  for (int i = 0; i < 4; ++i) {
    stage.tick();
    frames.push_back(looper.currentFrame());
    timeline.push_back(t.currentFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}));
  EXPECT_EQ(timeline, (std::vector<int>{5, 1, 2, 3}));
  looper.stop();
  ticks(3);
  EXPECT_EQ(looper.currentFrame(), 2);
}

// Looper plays from its art, but ticks reach only clips in the stage's tree, so it keeps frame 1
// until it is added.
TEST_F(Clips, ClipOffStageDoesNotAdvance) {
  auto looper = std::make_unique<Clip>("Looper");
  ticks(2);
  EXPECT_EQ(looper->currentFrame(), 1);
}

TEST_F(Clips, PlayingClipRunsTheRuleOfEveryFrameItPasses) {
  Clip& looper = place("Looper");
  std::vector<int> seen;
  // f is captured by value because the rules run long after the loop variable is gone. Adding a
  // rule for the frame already shown does not run it: frame 1 is logged third, when the clip wraps
  // round to it.
  for (int f = 1; f <= 3; ++f) looper.addFrameRule(f, [&, f] { seen.push_back(f); });
  ticks(4);
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
}

// currentLabel carries the last label forward, while frameLabel is empty unless the label sits on
// exactly this frame. On frame 4 they give "middle" and "".
TEST_F(Clips, LabelsNameTheShownFrameOrTheOneBefore) {
  Clip& t = place("Timeline");
  const char* current[] = {"start", "start", "middle", "middle", "end"};
  const char* exact[] = {"start", "", "middle", "", "end"};
  for (int f = 1; f <= 5; ++f) {
    t.gotoAndStop(f);
    EXPECT_EQ(t.currentLabel(), current[f - 1]) << "frame " << f;
    EXPECT_EQ(t.frameLabel(), exact[f - 1]) << "frame " << f;
  }
  EXPECT_TRUE(t.hasLabel("middle"));
  EXPECT_FALSE(t.hasLabel("nowhere"));
  setDebugLogCapture(true);
  // Lines left from earlier are dropped so that the last captured line can only come from the
  // failed move below.
  clearCapturedDebugLines();
  t.gotoAndStop("nowhere");
  EXPECT_EQ(t.currentFrame(), 5) << "an unknown label leaves the clip where it is";
  ASSERT_FALSE(capturedDebugLines().empty());
  EXPECT_NE(capturedDebugLines().back().find("nowhere"), std::string::npos);
  setDebugLogCapture(false);
}

TEST_F(Clips, ArtDecidesWhichChildrenEachFrameShows) {
  Clip& t = place("Timeline");
  DisplayObject* onTwo = t.childByName("onTwo");
  DisplayObject* frameOne = t.children()[0].get();
  DisplayObject* frameTwo = t.children()[1].get();
  const bool wantOnTwo[] = {false, true, true, false, false};
  const bool wantOne[] = {true, false, false, false, false};
  const bool wantTwo[] = {false, true, true, true, false};
  // The jumps back from 5 to 3 and to 1 check that visibility follows from the frame alone, not
  // from the path taken. Children are hidden rather than destroyed, so the pointers taken above
  // stay valid through every move.
  for (int f : {1, 2, 3, 4, 5, 3, 1}) {
    t.gotoAndStop(f);
    EXPECT_EQ(onTwo->shown(), wantOnTwo[f - 1]) << "frame " << f;
    EXPECT_EQ(frameOne->shown(), wantOne[f - 1]) << "frame " << f;
    EXPECT_EQ(frameTwo->shown(), wantTwo[f - 1]) << "frame " << f;
  }
  EXPECT_EQ(onTwo, t.childByName("onTwo")) << "one instance for the whole timeline";
}

TEST_F(Clips, MotionTablesMoveTheChildFrameByFrame) {
  Clip& t = place("Timeline");
  DisplayObject* mover = t.childByName("mover");
  // Motion from frame 2: x 10, 20, 30 then held; alpha 0.5, 1 then held. Before frame 2 the
  // child stands where the layout places it.
  struct Want {
    int frame;
    double x, y, alpha;
  };
  // The order goes backwards on purpose. Frame 2 after frame 5 must give x 10 and alpha 0.5 again,
  // not the held 30 and 1, and frame 1 must restore the layout's place. A position built up from
  // step to step would fail here.
  const Want wants[] = {{1, 5, 40, 1},  {2, 10, 40, 0.5}, {3, 20, 40, 1}, {4, 30, 40, 1},
                        {5, 30, 40, 1}, {2, 10, 40, 0.5}, {1, 5, 40, 1},  {5, 30, 40, 1}, {1, 5, 40, 1}};
  for (const Want& w : wants) {
    t.gotoAndStop(w.frame);
    EXPECT_EQ(mover->x, w.x) << "frame " << w.frame;
    EXPECT_EQ(mover->y, w.y) << "frame " << w.frame;
    EXPECT_EQ(mover->alpha, w.alpha) << "frame " << w.frame;
  }
}

TEST_F(Clips, FirstFrameRuleRunsWhenTheClipFirstAppears) {
  auto holder = std::make_unique<Clip>();
  auto t = std::make_unique<Clip>("Timeline");
  // The reference is taken before the pointer is moved away; the clip itself stays at the same
  // address whoever owns it.
  Clip& timeline = *t;
  int runs = 0;
  timeline.addFrameRule(1, [&] { ++runs; });
  // Having a parent is not enough: the first frame's rule waits until the whole branch hangs on
  // the stage, which happens when the holder is added.
  holder->addChild(std::move(t));
  EXPECT_EQ(runs, 0) << "not yet on the stage";
  DisplayObject& h = stage.addChild(std::move(holder));
  EXPECT_EQ(runs, 1);
  // detachChild hands back ownership, so the same holder and clip return to the stage and the clip
  // remembers that it has already appeared.
  stage.addChild(stage.detachChild(h));
  EXPECT_EQ(runs, 1) << "only the first appearance";
  timeline.gotoAndStop(1);
  EXPECT_EQ(runs, 1);
}

TEST_F(Clips, EntryFrameRuleGoesOnToTheStoredLabel) {
  // A face part's entry frame goes on at once to the item recorded elsewhere.
  auto t = std::make_unique<Clip>("Timeline");
  Clip& timeline = *t;
  std::vector<std::string> log;
  timeline.addFrameRule(1, [&] {
    log.push_back("entry");
    // This runs while addChild is still at work. The move is queued behind the entry rule and
    // finished before addChild returns, so the clip is never seen resting on frame 1 and no tick
    // is needed.
    timeline.gotoAndStop("middle");
  });
  timeline.addFrameRule("middle", [&] { log.push_back("item " + timeline.frameLabel()); });
  stage.addChild(std::move(t));
  EXPECT_EQ(log, (std::vector<std::string>{"entry", "item middle"}));
  EXPECT_EQ(timeline.currentFrame(), 3);
}

TEST_F(Clips, ClipMovedBeforeItAppearsDoesNotRunTheFirstFrameRule) {
  auto t = std::make_unique<Clip>("Timeline");
  Clip& timeline = *t;
  int first = 0, third = 0;
  timeline.addFrameRule(1, [&] { ++first; });
  timeline.addFrameRule(3, [&] { ++third; });
  timeline.gotoAndStop(3);
  stage.addChild(std::move(t));
  EXPECT_EQ(first, 0);
  // The count is read only after the clip has joined the stage, so the test fixes that frame 3's
  // rule runs once, not whether it does so at the move or on appearing.
  EXPECT_EQ(third, 1);
}

TEST_F(Clips, InstancesShareTheDefinitionButNotTheFrame) {
  Clip& a = place("Timeline");
  Clip& b = place("Timeline");
  a.gotoAndStop("end");
  EXPECT_EQ(b.currentFrame(), 1);
  EXPECT_EQ(a.symbolDef(), b.symbolDef());
  EXPECT_NE(a.childByName("onTwo"), b.childByName("onTwo"));
  EXPECT_EQ(a.totalFrames(), 5);
  EXPECT_EQ(a.kind(), "Timeline");
}

// A pulsing button: on its last frame the button's rule sends its playing inner clip back to
// frame 1. The inner clip must show frame 1 after that tick, not be stepped on to frame 2.
TEST_F(Clips, FrameAskedForByARuleDuringATickIsNotSteppedAgainInIt) {
  Clip& pulse = place("Pulse");
  Clip& beat = *dynamic_cast<Clip*>(pulse.childByName("beat"));
  // On tick 2 the pulse goes from 2 to 3 and this rule puts the beat on 1. The beat's own step in
  // that tick must then be skipped, or it would show 2. On tick 3 it steps normally to 2.
  pulse.addFrameRule(3, [&] { beat.gotoAndPlay(1); });
  struct Want {
    int pulse, beat;
  };
  // Both start on frame 1 and play; the tick that brings the pulse to 3 resets the beat.
  const Want wants[] = {{2, 2}, {3, 1}, {1, 2}, {2, 3}, {3, 1}};
  int tick = 1;
  for (const Want& w : wants) {
    ticks(1);
    EXPECT_EQ(pulse.currentFrame(), w.pulse) << "tick " << tick;
    EXPECT_EQ(beat.currentFrame(), w.beat) << "tick " << tick;
    ++tick;
  }
}

// Only a move made during a tick uses up that tick's step. This one comes before the tick, so the
// clip goes on from 2 to 3.
TEST_F(Clips, ClipMovedBetweenTicksStepsOnAtTheNextTick) {
  Clip& looper = place("Looper");
  looper.gotoAndPlay(2);  // as a tap handler would, between ticks
  ticks(1);
  EXPECT_EQ(looper.currentFrame(), 3);
}

TEST_F(Clips, EveryClipStepsOncePerTickWhereverItStands) {
  Clip& pulse = place("Pulse");
  Clip& holder = place("Square");
  auto& beat = *dynamic_cast<Clip*>(pulse.childByName("beat"));
  // A rule moving an element to another parent during the tick does not step it twice.
  pulse.addFrameRule(2, [&] {
    auto loose = std::make_unique<Clip>("Looper");
    // The holder stands after the pulse in the tree, so a plain walk would still reach the new
    // clip in this same tick and step it to frame 2.
    holder.addChild(std::move(loose));
  });
  ticks(1);
  EXPECT_EQ(beat.currentFrame(), 2);
  EXPECT_EQ(dynamic_cast<Clip*>(holder.children().back().get())->currentFrame(), 1)
      << "made during the tick: starts with the next one";
}

TEST_F(Clips, PlacedChildCanBeShownOnALabelledFrame) {
  Clip& card = place("Card");
  auto& shown = *dynamic_cast<Clip*>(card.childByName("shown"));
  // No move is made here: the frame and the stopped state come from how the card's art places the
  // child.
  EXPECT_EQ(shown.currentFrame(), 3);
  EXPECT_EQ(shown.frameLabel(), "middle");
  EXPECT_FALSE(shown.isPlaying());
}

// A screen bound to a symbol: its set-up runs after the clip's own work (the first frame's
// rule), and its teardown when it leaves, without calling anything of the clip's.
class Screen : public Clip {
 public:
  // The base class must build the symbol's children before bind can find okButton. The rule only
  // touches log once the screen is on the stage, when construction is complete.
  Screen() : Clip("Panel"), okButton(bind<Clip>("okButton")) { addFrameRule(1, [this] { log.push_back("frame 1"); }); }
  // A reference cannot be reseated or emptied, so this child has to live as long as the screen
  // does.
  Clip& okButton;
  std::vector<std::string> log;

 protected:
  void setUp() override { log.push_back("set-up"); }
  void tearDown() override { log.push_back("teardown"); }
};

TEST_F(Clips, SetUpRunsAfterTheFirstFrameRuleAndTearDownOnRemoval) {
  auto made = std::make_unique<Screen>();
  Screen& screen = *made;
  // Adding logs "frame 1" and "set-up", detaching logs "teardown". Holding the returned pointer
  // keeps the screen alive, so its log can still be read.
  auto owned = stage.detachChild(stage.add(std::move(made)));
  EXPECT_EQ(screen.log, (std::vector<std::string>{"frame 1", "set-up", "teardown"}));
  stage.addChild(std::move(owned));
  EXPECT_EQ(screen.log.back(), "set-up") << "every appearance sets up again";
}

using ClipsDeathTest = Clips;
TEST_F(ClipsDeathTest, ABoundChildNeverLeavesItsParent) {
  auto made = std::make_unique<Screen>();
  Screen& screen = stage.add(std::move(made));
  // The fatal call runs in a child process, so in this one the button is still attached and the
  // test can go on with the same screen.
  EXPECT_DEATH(screen.removeChild(screen.okButton), "bound to a field");
  // Children the class does not hold may come and go.
  screen.removeChild(*screen.childByName("hiddenButton"));
  EXPECT_EQ(screen.childByName("hiddenButton"), nullptr);
}

}  // namespace
}  // namespace kavela::test
