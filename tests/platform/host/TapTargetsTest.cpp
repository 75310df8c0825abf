#include <gtest/gtest.h>

#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "platform/Stage.h"
#include "platform/host/TapTargets.h"
#include "support/TestStage.h"

namespace kavela {
namespace {

// The hand shows over what answers a tap or a touch, itself or through an element around it,
// and not over art that only sits there, nor over a button that stopped listening.
TEST(TapTargets, TheHandShowsOverWhatTakesTaps) {
  Stage stage{test::kTestStage};
  ArtLibrary art{KAVELA_ENGINE_FIXTURES};
  auto place = [&](DisplayObject& parent, double x, double y) -> Clip& {
    auto c = std::make_unique<Clip>("Square");
    c->x = x;
    c->y = y;
    return parent.add(std::move(c));
  };
  Clip& plain = place(stage, 100, 100);
  Clip& button = place(stage, 200, 100);
  Clip& group = place(stage, 300, 100);
  place(group, 0, 100);  // a child drawn at (300, 200), inside the listening group
  Clip& dragged = place(stage, 400, 100);
  Connection tap = button.onTap.connect([](const TouchEvent&) {});
  Connection groupTap = group.onTap.connect([](const TouchEvent&) {});
  Connection begin = dragged.onTouchBegin.connect([](const TouchEvent&) {});
  (void)plain;
  EXPECT_FALSE(takesTapsAt(stage, {100, 100}));
  EXPECT_TRUE(takesTapsAt(stage, {200, 100}));
  EXPECT_TRUE(takesTapsAt(stage, {300, 200}));
  EXPECT_TRUE(takesTapsAt(stage, {400, 100}));
  EXPECT_FALSE(takesTapsAt(stage, {500, 500}));  // nothing there
  tap.reset();
  EXPECT_FALSE(takesTapsAt(stage, {200, 100}));
  button.visible = false;
  EXPECT_FALSE(takesTapsAt(stage, {200, 100}));
}

}  // namespace
}  // namespace kavela
