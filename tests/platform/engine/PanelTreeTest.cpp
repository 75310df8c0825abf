// A display tree of its own beside the stage: hit-tested in its own coordinates, taps bubbling
// to the ancestors, tap points found as a finger would, and sliders whose touched point gives
// back exactly the value it shows.
#include <gtest/gtest.h>

#include "platform/PanelPiece.h"
#include "platform/PanelTree.h"
#include "platform/Stage.h"

namespace kavela {
namespace {

struct Panel : ::testing::Test {
  Stage stage{{640, 960, 30, 0xFFFFFFFF}};  // the run's clock; the panel is not on it
  PanelTree tree{"side", 280, 1010};
  PanelPiece& add(DisplayObject& parent, PanelPiece::Form form, const std::string& name, double x, double y) {
    auto made = std::make_unique<PanelPiece>(form, name, 100, 40);
    made->x = x;
    made->y = y;
    return parent.add(std::move(made));
  }
};

TEST_F(Panel, TapsReachTheButtonAndBubbleToItsAncestors) {
  auto& group = tree.add(std::make_unique<DisplayObject>());
  group.name = "settings";
  group.x = 20;
  group.y = 500;
  PanelPiece& button = add(group, PanelPiece::Form::Button, "banner", 10, 10);
  add(tree, PanelPiece::Form::Heading, "heading", 0, 0);
  std::vector<std::string> tapped;
  Connection a = button.onTap.connect([&](const TouchEvent&) { tapped.push_back("button"); });
  Connection b = group.onTap.connect([&](const TouchEvent&) { tapped.push_back("group"); });
  EXPECT_EQ(tree.hitTest({35, 515}), &button);
  EXPECT_EQ(tree.hitTest({5, 5}), nullptr) << "a heading takes no touch";
  EXPECT_EQ(tree.hitTest({-1, 515}), nullptr) << "outside the panel";
  tree.touchBegin(0, {35, 515});
  tree.touchEnd(0, {35, 515});
  EXPECT_EQ(tapped, (std::vector<std::string>{"button", "group"}));
  tapped.clear();
  tree.touchBegin(0, {35, 515});
  tree.touchEnd(0, {200, 800});  // lifted elsewhere: no tap
  EXPECT_TRUE(tapped.empty());
  EXPECT_EQ(tree.findPath("settings.banner"), &button);
  EXPECT_EQ(stage.hitTest({35, 515}), nullptr) << "the stage knows nothing of the panel";
}

TEST_F(Panel, TapPointsAreWhereHitTestingFindsTheElement) {
  PanelPiece& below = add(tree, PanelPiece::Form::Button, "below", 0, 0);
  PanelPiece& above = add(tree, PanelPiece::Form::Button, "above", 0, 0);
  above.scaleX = 0.5;  // covers the left half of the one below
  auto p = tree.tapPointOf(below);
  ASSERT_TRUE(p);
  EXPECT_GE(p->x, 50);
  EXPECT_EQ(tree.hitTest(*p), &below);
  above.visible = false;
  EXPECT_FALSE(tree.tapPointOf(above)) << "hidden";
  below.scaleX = 0;
  EXPECT_FALSE(tree.tapPointOf(below)) << "squashed flat";
}

TEST_F(Panel, ASliderTouchedWhereAValueLiesTakesThatValue) {
  PanelPiece& slider = add(tree, PanelPiece::Form::Slider, "musicVolume", 16, 700);
  EXPECT_EQ(slider.value(), 0);
  for (int v = 0; v <= 100; ++v) ASSERT_EQ(slider.valueAt(slider.pointOf(v)), v);
  EXPECT_EQ(slider.valueAt({-50, 0}), 0);
  EXPECT_EQ(slider.valueAt({500, 0}), 100);
  slider.setValue(140);
  EXPECT_EQ(slider.value(), 100);
  EXPECT_FALSE(add(tree, PanelPiece::Form::Button, "b", 0, 0).value()) << "only sliders have values";
}

}  // namespace
}  // namespace kavela
