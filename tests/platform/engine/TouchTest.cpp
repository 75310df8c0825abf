// Touches through hit-testing: which element a stage point reaches, bubbling to the ancestors,
// touch-over and touch-out, and listeners or elements that go away during delivery.
#include <functional>
#include <string>
#include <vector>

#include "EngineTest.h"

namespace kavela::test {
namespace {

// The scene every case starts from (stage coordinates):
//   panel at (200, 300): plate 150..250 x 250..350; okButton 220..240 x 320..340;
//     hiddenButton (hidden) 160..180 x 260..280; an unnamed half-size square 165..175 x 325..335
//   under: a square 390..410 x 290..310, and above it ring: radii 16..24 around (400, 300)
//   timeline at (300, 600): frameOne 295..305 x 595..605 on frame 1; onTwo 290..310 x 590..610 on
//     frames 2 and 3; mover 295..315 x 630..650 until its motion moves it
struct Scene {
  // Plain pointers into the stage's tree, filled in by SetUp. Once a test has the panel destroyed,
  // panel and ok must not be followed any more.
  Clip* panel;
  Clip* ok;
  Clip* under;
  Clip* ring;
  Clip* timeline;
  std::vector<Connection> listeners;
  std::string log;

  void listen(DisplayObject& d) {
    // The listener keeps the address of this Scene and of the element, so the Scene must stay
    // where it is; the fixture holds it as a member.
    listeners.push_back(d.onTap.connect([this, &d](const TouchEvent& e) {
      // The comma goes in before every name but the first, so the log reads in the order of
      // delivery, such as "okButton,panel".
      if (!log.empty()) log += ",";
      log += d.name;
    }));
  }
};

class Touch : public EngineTest {
 protected:
  Scene s;
  void SetUp() override {
    s.panel = &place("Panel", 200, 300);
    s.panel->name = "panel";
    s.ok = dynamic_cast<Clip*>(s.panel->childByName("okButton"));
    s.under = &place("Square", 400, 300);
    s.under->name = "under";
    // Placed after the square at the same point, so the ring lies above it and is asked first.
    s.ring = &place("Ring", 400, 300);
    s.ring->name = "ring";
    s.timeline = &place("Timeline", 300, 600);
    s.timeline->name = "timeline";
    for (DisplayObject* d : {(DisplayObject*)s.panel, (DisplayObject*)s.under, (DisplayObject*)s.ring,
                             (DisplayObject*)s.timeline})
      s.listen(*d);
    // The children get listeners besides their parents, so one tap logs the touched child and then
    // the clip it bubbles to.
    for (auto& c : s.panel->children()) s.listen(*c);
    for (auto& c : s.timeline->children()) s.listen(*c);
  }
};

struct HitCase {
  const char* what;
  std::function<void(Scene&)> change;
  Point at;
  const char* taps;  // names of the elements tapped, from the touched one up
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.what; }

class HitTesting : public Touch, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTesting, TapReachesTheElementDrawnThereAndItsAncestors) {
  const HitCase& c = GetParam();
  // A row without a change holds an empty std::function, and calling that would throw.
  if (c.change) c.change(s);
  tap(c.at.x, c.at.y);
  EXPECT_EQ(s.log, c.taps) << c.what;
}

// Points are stage coordinates: moving the panel from x 200 to 20 takes the button's centre from
// 230 to 50. The point (420, 300) is 20 from the ring's centre, within its radii of 16 and 24,
// while (400, 300) falls through the hole. The point (292, 592) lies in onTwo but outside
// frameOne, so it shows which frame is up.
const HitCase kHitCases[] = {
    {"a button and then its panel", nullptr, {230, 330}, "okButton,panel"},
    {"the panel's own drawing", nullptr, {200, 300}, "panel"},
    {"an unnamed placed child is an element too", nullptr, {170, 330}, "instance1,panel"},
    {"a hidden child lets the touch through to what lies below", nullptr, {170, 270}, "panel"},
    {"nothing drawn there", nullptr, {20, 20}, ""},
    {"a hidden button", [](Scene& s) { s.ok->visible = false; }, {230, 330}, "panel"},
    {"a hidden panel hides its children's touches too", [](Scene& s) { s.panel->visible = false; }, {230, 330}, ""},
    {"the transparent centre of a ring belongs to what is below", nullptr, {400, 300}, "under"},
    {"the ring's own pixels", nullptr, {420, 300}, "ring"},
    {"a zero-scaled element takes no touch anywhere", [](Scene& s) { s.panel->scaleX = 0; }, {20, 20}, ""},
    {"a zero-scaled element takes no touch on its spot", [](Scene& s) { s.panel->scaleY = 0; }, {200, 300}, ""},
    {"a moved element takes touches at its new place", [](Scene& s) { s.panel->x = 20; }, {50, 330}, "okButton,panel"},
    {"a child outside its frames takes no touch", nullptr, {292, 592}, ""},
    {"a child on one of its frames", [](Scene& s) { s.timeline->gotoAndStop(2); }, {292, 592}, "onTwo,timeline"},
    {"a child after its frames", [](Scene& s) { s.timeline->gotoAndStop(4); }, {292, 592}, ""},
    {"a drawing of the shown frame goes to its clip", nullptr, {300, 600}, "timeline"},
    {"a drawing of another frame takes nothing", [](Scene& s) { s.timeline->gotoAndStop(5); }, {300, 600}, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, HitTesting, ::testing::ValuesIn(kHitCases));

TEST_F(Touch, EventNamesTheTouchedElementAndThePoint) {
  std::vector<std::string> seen;
  Connection c = s.panel->onTap.connect([&](const TouchEvent& e) {
    // The listener sits on the panel, yet target still names the button, as bubbling does not
    // change it. The casts keep to_string from printing decimals.
    seen.push_back(e.target->name + "@" + std::to_string(int(e.stage.x)) + "," + std::to_string(int(e.stage.y)));
  });
  tap(230, 330);
  EXPECT_EQ(seen, (std::vector<std::string>{"okButton@230,330"}));
}

TEST_F(Touch, TapNeedsTheTouchToBeginAndEndOnTheSameElement) {
  stage.touchBegin(0, {230, 330});
  stage.touchEnd(0, {200, 300});
  // The panel is the end element and also an ancestor of the begin element, so it is the nearest
  // one that saw both halves of the touch.
  EXPECT_EQ(s.log, "panel") << "begun on the button, ended on its panel: only the panel is tapped";
  s.log.clear();
  stage.touchBegin(0, {230, 330});
  stage.touchEnd(0, {20, 20});
  EXPECT_EQ(s.log, "");
  stage.touchBegin(0, {20, 20});
  stage.touchEnd(0, {230, 330});
  EXPECT_EQ(s.log, "");
}

TEST_F(Touch, OverAndOutFollowTheMouseAndBubble) {
  std::string log;
  std::vector<Connection> cs;
  for (DisplayObject* d : {(DisplayObject*)s.ok, (DisplayObject*)s.panel}) {
    // The element pointer is captured by value because the loop variable is gone when the event
    // comes.
    cs.push_back(d->onTouchOver.connect([&log, d](const TouchEvent& e) { log += "over:" + d->name + " "; }));
    cs.push_back(d->onTouchOut.connect([&log, d](const TouchEvent& e) { log += "out:" + d->name + " "; }));
  }
  // Starting over bare stage makes the next move a real entry. No touch has begun, so these moves
  // are a mouse hovering.
  stage.touchMove(0, {20, 20});
  stage.touchMove(0, {230, 330});
  log += "| ";
  stage.touchMove(0, {232, 332});
  log += "| ";
  stage.touchMove(0, {200, 300});
  log += "| ";
  stage.touchMove(0, {20, 20});
  // Entering the button bubbles to the panel, and moving within the button sends nothing. Going on
  // to the panel sends the button's out, which the panel hears as well, and then an over of the
  // panel itself. Leaving for bare stage sends the last out.
  EXPECT_EQ(log, "over:okButton over:panel | | out:okButton out:panel over:panel | out:panel ");
}

TEST_F(Touch, FingerTouchSendsBeginEndTapAndOutInOrder) {
  std::string log;
  std::vector<Connection> cs;
  auto on = [&](Signal<const TouchEvent&>& sig, const char* what) {
    cs.push_back(sig.connect([&log, what](const TouchEvent& e) { log += std::string(what) + ":" + e.target->name + " "; }));
  };
  on(s.ok->onTouchOver, "over");
  on(s.ok->onTouchBegin, "begin");
  on(s.ok->onTouchEnd, "end");
  on(s.ok->onTap, "tap");
  on(s.ok->onTouchOut, "out");
  // This touch has not hovered over the button before, so its begin has to bring the over first.
  // Once the finger lifts nothing rests on the button, so the out follows the tap.
  stage.touchBegin(1, {230, 330});
  stage.touchEnd(1, {230, 330});
  EXPECT_EQ(log, "over:okButton begin:okButton end:okButton tap:okButton out:okButton ");
}

TEST_F(Touch, HandlerDroppingAnotherListenerStopsItAtOnce) {
  Connection panelTap = s.panel->onTap.connect([&](const TouchEvent&) { s.log += ",panel2"; });
  // The button's listeners run before the event bubbles up, so the panel's second listener is gone
  // by the time the panel is reached.
  Connection killer = s.ok->onTap.connect([&](const TouchEvent&) { panelTap.reset(); });
  tap(230, 330);
  EXPECT_EQ(s.log, "okButton,panel") << "the dropped listener of the ancestor is not called";
}

TEST_F(Touch, HandlerDroppingItsOwnListenerIsCalledOnce) {
  int calls = 0;
  Connection self;
  // The handle is declared first so that the handler can capture it and drop the very listener
  // that is running.
  self = s.ok->onTap.connect([&](const TouchEvent&) {
    ++calls;
    self.reset();
  });
  tap(230, 330);
  tap(230, 330);
  EXPECT_EQ(calls, 1);
  // The fixture's own listeners on the button and the panel are untouched and hear both taps.
  EXPECT_EQ(s.log, "okButton,panel,okButton,panel");
}

TEST_F(Touch, ListenerAddedDuringATapHearsOnlyTheNextTap) {
  int late = 0;
  Connection added;
  Connection adder = s.ok->onTap.connect([&](const TouchEvent&) {
    // Without the test for a live handle, the second tap would replace the listener before it was
    // ever heard.
    if (!added.connected()) added = s.ok->onTap.connect([&](const TouchEvent&) { ++late; });
  });
  tap(230, 330);
  EXPECT_EQ(late, 0);
  tap(230, 330);
  EXPECT_EQ(late, 1);
}

TEST_F(Touch, ElementRemovedByATapHandlerIsNeverCalledAgain) {
  bool removedSeen = false;
  Connection r = s.panel->onRemoved.connect([&] {
    removedSeen = true;
    EXPECT_EQ(s.panel->name, "panel");  // still a live object
    // The removal event comes while the subtree is still whole, so a handler may still look up
    // children.
    EXPECT_NE(s.panel->childByName("okButton"), nullptr);
  });
  // The fixture's listener was connected earlier and logs "okButton" first; then the panel leaves
  // the stage before the tap has bubbled up to it.
  Connection remover = s.ok->onTap.connect([&](const TouchEvent&) { stage.removeChild(*s.panel); });
  int ticksHeard = 0;
  Connection t = s.ok->onTick.connect([&] { ++ticksHeard; });
  tap(230, 330);
  EXPECT_TRUE(removedSeen);
  EXPECT_EQ(s.log, "okButton") << "the removed panel hears nothing of the tap that removed it";
  // The spot is bare now, and the ticks give the removed button every chance to be heard by
  // mistake.
  tap(230, 330);
  ticks(2);
  EXPECT_EQ(s.log, "okButton");
  EXPECT_EQ(ticksHeard, 0);
}

TEST_F(Touch, ElementDestroyedWhileTouchedLeavesNoDanglingTouch) {
  stage.touchBegin(0, {230, 330});
  // The game takes the panel back and drops it while the finger is down.
  auto owned = stage.detachChild(*s.panel);
  // Detaching handed over ownership, so this destroys the panel and the pressed button at once,
  // while touch 0 is still down.
  owned.reset();
  stage.touchMove(0, {400, 300});
  stage.touchEnd(0, {400, 300});
  EXPECT_EQ(s.log, "") << "the touch began on a destroyed element: no tap";
  // A fresh tap with the same spot under it shows that the lost touch left nothing behind to block
  // later ones.
  tap(400, 300);
  EXPECT_EQ(s.log, "under");
}

TEST_F(Touch, EveryTouchEndIsAnnouncedWhereverItEnds) {
  std::vector<int> ended;
  Connection c = stage.onAnyTouchEnd.connect([&](int id) { ended.push_back(id); });
  stage.touchBegin(0, {230, 330});
  stage.touchEnd(0, {230, 330});  // on the ok button
  stage.touchBegin(2, {230, 330});
  stage.touchEnd(2, {600, 900});  // over nothing
  stage.touchBegin(0, {230, 330});
  stage.touchEnd(0, {-40, 2000});  // outside the stage
  // The list holds touch ids, one for each end, whether or not anything was tapped.
  EXPECT_EQ(ended, (std::vector<int>{0, 2, 0}));
}

TEST_F(Touch, DraggedElementFollowsTheTouchInsideItsBounds) {
  struct DragCase {
    const char* what;
    Rect bounds;
  };
  // Both rectangles span y from 0 to 200, once measured downwards from 0 and once upwards from
  // 200. Their width of 0 pins x at 100.
  const DragCase cases[] = {{"bounds from 0 down to 200", {100, 0, 0, 200}},
                            {"the same bounds given with a negative height", {100, 200, 0, -200}}};
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The round before leaves the square at y 0, so each round puts it back first.
    s.under->x = 100;
    s.under->y = 100;
    stage.touchBegin(0, {105, 100});
    stage.startDrag(*s.under, 0, c.bounds);
    // The finger went down 5 to the right of the square's origin and level with it. At (140, 150)
    // the square would go to (135, 150), and the bounds bring x back to 100.
    stage.touchMove(0, {140, 150});
    EXPECT_EQ(s.under->x, 100);
    EXPECT_EQ(s.under->y, 150) << "keeps the distance to the finger";
    stage.touchMove(0, {105, 400});
    // The finger is far below the bounds, so y stops at their edge of 200; at -50 it stops at 0.
    EXPECT_EQ(s.under->y, 200);
    stage.touchMove(0, {105, -50});
    EXPECT_EQ(s.under->y, 0);
    stage.touchEnd(0, {105, -50});
    stage.stopDrag(*s.under);
    stage.touchMove(0, {105, 120});
    EXPECT_EQ(s.under->y, 0) << "no longer dragged";
  }
}

}  // namespace
}  // namespace kavela::test
