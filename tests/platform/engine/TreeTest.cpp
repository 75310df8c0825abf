// The display tree: added and removed events over whole subtrees, paths, measured size, and
// elements removed or destroyed in the middle of a tick.
#include <map>
#include <string>
#include <vector>

#include "EngineTest.h"

namespace kavela::test {
namespace {

// Builds subtrees, puts them on the stage, moves and destroys them, and checks what their elements
// hear and where they end up. The fixture counts added and removed events for each element of a
// subtree watched before it joins the stage, so one comparison covers the whole subtree. The tick
// cases rely on earlier siblings being ticked first: a handler on the first one removes or
// destroys a later one. They set removeChild, which keeps the element alive until the tick ends,
// against detachChild, which hands it to the caller.
class Tree : public EngineTest {
 protected:
  // Counts the added and removed events of every element under `root`, by path.
  std::map<std::string, std::pair<int, int>> counts;
  std::vector<Connection> listeners;
  void watch(DisplayObject& node, const std::string& path) {
    counts[path] = {0, 0};
    listeners.push_back(node.onAdded.connect([this, path] { ++counts[path].first; }));
    listeners.push_back(node.onRemoved.connect([this, path] { ++counts[path].second; }));
    // Only children present at the time of the call are watched, so the subtree has to be complete
    // first. These keys join names with "/", while findPath takes dots.
    for (auto& c : node.children()) watch(*c, path + "/" + c->name);
  }
  std::map<std::string, std::pair<int, int>> expectAll(int added, int removed) {
    std::map<std::string, std::pair<int, int>> want;
    for (auto& [path, n] : counts) want[path] = {added, removed};
    return want;
  }
};

TEST_F(Tree, AddedAndRemovedReachEveryElementOfTheSubtree) {
  auto nest = std::make_unique<Clip>("Nest");
  Clip& n = *nest;
  watch(n, "nest");
  // Guards the comparisons below, which would hold for an empty map too.
  ASSERT_GE(counts.size(), 6u) << "nest, inner, the plate and three squares";
  stage.addChild(std::move(nest));
  EXPECT_EQ(counts, expectAll(1, 0));
  stage.removeChild(n);
  EXPECT_EQ(counts, expectAll(1, 1));
}

TEST_F(Tree, SubtreeBuiltOffStageHearsNothingUntilItJoinsTheStage) {
  auto outer = std::make_unique<Clip>();
  auto nest = std::make_unique<Clip>("Nest");
  nest->name = "nest";
  Clip& o = *outer;
  watch(*nest, "nest");
  o.addChild(std::move(nest));
  // The parent is not on the stage itself, so joining it announces nothing.
  EXPECT_EQ(counts, expectAll(0, 0));
  stage.addChild(std::move(outer));
  EXPECT_EQ(counts, expectAll(1, 0));
  // Moving an element to another parent on the stage takes it off and puts it back.
  Clip& other = place("Square");
  DisplayObject& inner = *o.findPath("nest.inner");
  // The new parent is already on the stage, so inner hears one removal and then a second addition,
  // giving {2, 1}. Its old parent stays put and hears nothing.
  other.addChild(o.children()[0]->detachChild(inner));
  EXPECT_EQ(counts["nest/inner"], (std::pair<int, int>{2, 1}));
  EXPECT_EQ(counts["nest"], (std::pair<int, int>{1, 0}));
  EXPECT_EQ(inner.parent(), &other);
}

TEST_F(Tree, DetachedElementIsHandedBackAlive) {
  Clip& panel = place("Panel");
  auto owned = stage.detachChild(panel);
  // A removed element would die at the end of a tick; a detached one belongs to the caller and has
  // to survive these.
  ticks(2);
  ASSERT_EQ(owned.get(), &panel);
  EXPECT_FALSE(panel.onStage());
  EXPECT_EQ(panel.parent(), nullptr);
  EXPECT_NE(panel.childByName("okButton"), nullptr);
  stage.addChild(std::move(owned));
  EXPECT_TRUE(panel.findPath("okButton")->onStage());
}

TEST_F(Tree, FindPathFollowsNamesAndMeasuresSizes) {
  Clip& nest = place("Nest", 100, 100);
  nest.name = "nest";
  DisplayObject* ok = stage.findPath("nest.inner.okButton");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(stage.findPath("nest.inner.noSuchButton"), nullptr);
  EXPECT_EQ(stage.findPath("nest.inner.okButton.deeper"), nullptr);
  EXPECT_NEAR(ok->width(), 20, 1);
  // The hidden button lies inside the plate, so the panel measures the plate.
  DisplayObject* inner = nest.childByName("inner");
  EXPECT_NEAR(inner->width(), 100, 1);
  inner->scaleX = 2;
  inner->rotation = 90;
  // The size is measured after scaling and turning: 100 by 100 becomes 200 by 100, and the quarter
  // turn swaps the sides to 100 by 200.
  EXPECT_NEAR(inner->width(), 100, 1);
  EXPECT_NEAR(inner->height(), 200, 1);
  // The button's centre on the stage maps back to its origin.
  Matrix m = ok->stageMatrix();
  Point centre = m.apply({0, 0});
  Point back = ok->globalToLocal(centre);
  EXPECT_NEAR(back.x, 0, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
  // The nest's 100 plus inner's offset of 10 less the button's y of 30 gives 80. Below, the
  // button's x of 30 is doubled by the scale and turned into y, giving 160.
  EXPECT_NEAR(centre.x, 100 + 10 - 30, 1e-9) << "turned a quarter: the button's y becomes -x";
  EXPECT_NEAR(centre.y, 100 + 30 * 2, 1e-9);
}

TEST_F(Tree, ElementRemovedDuringATickIsNotTickedAndDiesAtTheTickEnd) {
  bool destroyed = false;
  // Placed before the victim so that its tick handler runs first.
  Clip& first = place("Square");
  auto* victim = &stage.add(std::make_unique<Watched>(&destroyed));
  victim->name = "victim";
  int victimTicks = 0;
  bool removedAlive = false;
  Connection vt = victim->onTick.connect([&] { ++victimTicks; });
  // Reads the name and the flag inside the removal event, which proves that the event comes before
  // destruction.
  Connection vr = victim->onRemoved.connect([&] { removedAlive = victim->name == "victim" && !destroyed; });
  Connection ft = first.onTick.connect([&] {
    if (stage.contains(*victim)) stage.removeChild(*victim);
    EXPECT_FALSE(destroyed) << "nothing is destroyed in the middle of a tick";
  });
  stage.tick();
  EXPECT_EQ(victimTicks, 0) << "removed earlier in the same tick";
  EXPECT_TRUE(removedAlive);
  EXPECT_TRUE(destroyed) << "destroyed at the end of the tick";
}

TEST_F(Tree, ElementDestroyedByItsOwnerDuringATickIsSkipped) {
  Clip& first = place("Square");
  Clip& second = place("Nest");
  int secondTicks = 0;
  Connection st = second.onTick.connect([&] { ++secondTicks; });
  bool dropped = false;
  Connection ft = first.onTick.connect([&] {
    // After the first tick, second refers to a destroyed element, so the handler must not use it
    // again.
    if (dropped) return;
    // Destruction is immediate here and not put off to the end of the tick, so the tick under way
    // must notice that the element is gone.
    stage.detachChild(second).reset();  // handed back and dropped at once
    dropped = true;
  });
  stage.tick();
  stage.tick();
  EXPECT_EQ(secondTicks, 0);
}

TEST_F(Tree, TearDownInARemovalHandlerRunsOnLiveChildren) {
  Clip& panel = place("Panel");
  std::vector<std::string> seen;
  Connection c = panel.onRemoved.connect([&] {
    // A panel's teardown forgets the elements it made.
    while (!panel.children().empty()) {
      DisplayObject& child = *panel.children().back();
      // The name is copied before the removal. The loop ends because removeChild takes the child
      // off the list at once, even inside the parent's own removal event.
      seen.push_back(child.name);
      panel.removeChild(child);
    }
  });
  stage.removeChild(panel);
  ticks(1);
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Tree, LaterChildrenDrawAbove) {
  Clip& a = place("Square", 100, 100);
  Clip& b = place("Black", 100, 100);
  a.name = "a";
  b.name = "b";
  EXPECT_EQ(stage.hitTest({100, 100}), &b);
  // Ownership passes straight from one call to the other, so the square is never destroyed and the
  // reference a stays valid.
  stage.addChild(stage.detachChild(a));  // re-adding puts it on top
  EXPECT_EQ(stage.hitTest({100, 100}), &a);
}

}  // namespace
}  // namespace kavela::test
