// The art the dress-up screen makes ready ahead: what one tap can show, not the whole wardrobe.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DressUpFixture.h"
#include "platform/ArtLibrary.h"
#include "platform/Renderer.h"

namespace kavela::testing {
namespace {

class ArtAheadTest : public DressUpFixture {
 protected:
  void SetUp() override {
    stage.rasters().setPreparing(true);
    enterDressUp();
    settle();
  }
  // Ticks until the worker has made all it was asked for.
  void settle() {
    for (int i = 0; i < 12000; ++i) {  // a minute at most, for a loaded machine
      stage.tick();
      if (!stage.rasters().preparing()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(stage.rasters().preparing());
  }
  // The drawings a layer shows on one of its labelled frames (one level of placed clips deep).
  static std::vector<const Drawing*> drawingsOn(const Clip& layer, const std::string& label) {
    std::vector<const Drawing*> out;
    const SymbolDef& def = *layer.symbolDef();
    int frame = def.frameOf(label).value();
    for (const ItemDef& item : def.items) {
      if (frame < item.firstFrame || frame > item.lastFrame) continue;
      if (item.drawing) out.push_back(item.drawing);
      else if (ArtLibrary::current().hasSymbol(item.symbol))
        for (const ItemDef& inner : ArtLibrary::current().symbol(item.symbol).items)
          if (inner.drawing) out.push_back(inner.drawing);
    }
    return out;
  }
  bool ready(const Clip& layer, const std::string& label) {
    std::vector<const Drawing*> drawings = drawingsOn(layer, label);
    EXPECT_FALSE(drawings.empty()) << label;
    for (const Drawing* d : drawings)
      if (!stage.rasters().holds(d, layer.colorTransform())) return false;
    return true;
  }
};

TEST_F(ArtAheadTest, AMenusItemsAreMadeReadyWhenItOpens) {
  Clip& tops = atChange().tops;
  const std::string other = tops.currentLabel() == "t03" ? "t04" : "t03";
  EXPECT_FALSE(ready(tops, other)) << "a closed menu's items wait";
  ASSERT_TRUE(tap("home.atChange.menuBs.topsButton"));
  settle();
  EXPECT_TRUE(ready(tops, other)) << "the open menu's items are ready in the colour the layer shows";
  EXPECT_FALSE(ready(atChange().bottoms, "b03")) << "other menus' items still wait";
}

TEST_F(ArtAheadTest, TheNextWallpaperIsReadyNotAllOfThem) {
  Clip& wall = atChange().wallPaper;
  const int frame = wall.currentFrame();
  auto labelOf = [&](int f) {
    for (auto& [label, at] : wall.symbolDef()->labels)
      if (at == f) return label;
    return std::string();
  };
  ASSERT_LT(frame + 2, 11) << "the first visit's wallpaper is an early one";
  EXPECT_TRUE(ready(wall, labelOf(frame + 1)));
  EXPECT_FALSE(ready(wall, labelOf(frame + 2)));
  ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));
  settle();
  EXPECT_TRUE(ready(wall, labelOf(frame + 2))) << "one step on, the one after is made ready";
}

}  // namespace
}  // namespace kavela::testing

namespace kavela::testing {
namespace {

// The way back home after a change of look: while the back button springs, the heroine is made
// as the home room shows her (smaller, in her colours), so the room's first frame rasterises
// nothing.
TEST_F(ArtAheadTest, TheWayHomeFindsTheHeroineInHerNewLookReady) {
  Renderer frame(stage.rasters(), gameConfig().stage.background);
  frame.resize(stage.stageWidth(), stage.stageHeight());
  ASSERT_TRUE(tap("home.atChange.menuBs.hairButton"));
  settle();
  const std::string worn = atChange().hairF.currentLabel();
  ASSERT_TRUE(tap(worn == "h04f" ? "home.atChange._mHair.mh05" : "home.atChange._mHair.mh04"));
  ASSERT_TRUE(tap("home.atChange._closeHair"));
  settle();
  frame.render(stage);
  ASSERT_NE(atChange().hairF.currentLabel(), worn);

  ASSERT_TRUE(tap("home.atChange.menuBs.back1Button"));
  for (int i = 0; i < 6000 && stage.rasters().preparing(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_GE(tickUntil([&] { return hub().atHome != nullptr; }), 0);
  const size_t made = stage.rasters().madeWhenAsked();
  frame.render(stage);
  EXPECT_EQ(stage.rasters().madeWhenAsked(), made) << "the home room's first frame waited for its art";
}

}  // namespace
}  // namespace kavela::testing
