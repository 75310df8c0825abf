// The heroine's art carries every item code the game can ask for, where the game expects it.
#include <gtest/gtest.h>

#include "app/ItemCodes.h"
#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "app/GameConfig.h"
#include "platform/Stage.h"

namespace kavela {
namespace {

// The stage is declared first and so is made before the library and destroyed after it. The tests
// build a Clip from a symbol name alone, so both must be alive while a clip is in use.
class DollArt : public ::testing::Test {
 protected:
  Stage stage{gameConfig().stage};
  ArtLibrary art{ArtLibrary::defaultDir()};
};

TEST_F(DollArt, EveryItemCodeIsAFrameLabelOfItsLayer) {
  for (const ItemLayerInfo& info : itemLayers()) {
    const SymbolDef& def = art.symbol(info.symbol);
    for (const std::string& code : itemCodes(info.layer))
      EXPECT_TRUE(def.frameOf(code).has_value()) << info.symbol << " lacks " << code;
  }
  // EyesB and EyesW are further symbols for the eyes layer and have to answer to the same codes as
  // the symbol named in its layer info.
  for (const char* eyes : {"EyesB", "EyesW"})
    for (const std::string& code : itemCodes(ItemLayer::Eyes))
      EXPECT_TRUE(art.symbol(eyes).frameOf(code).has_value()) << eyes << " lacks " << code;
}

// Item n stands on frame n + 1, so item 0 is on frame 1. Inserting a frame in the art would shift
// each item after it and fail here.
TEST_F(DollArt, GarmentsAndHairNumberTheirFramesByItem) {
  for (ItemLayer layer : {ItemLayer::HairF, ItemLayer::HairB, ItemLayer::Outer, ItemLayer::Onepeace,
                          ItemLayer::Tops, ItemLayer::Bottoms, ItemLayer::Socks, ItemLayer::Shoes}) {
    const ItemLayerInfo& info = layerInfo(layer);
    for (int n = 0; n < info.count; ++n)
      EXPECT_EQ(art.symbol(info.symbol).frameOf(itemCode(layer, n)), n + 1) << itemCode(layer, n);
  }
}

// These layers keep frame 1 blank and unlabelled, so item n stands on frame n + 2 and item 0 on
// frame 2.
TEST_F(DollArt, FaceLayersStartWithAnEmptyEntryFrameAndKeepTheirOrder) {
  struct Case {
    const char* symbol;
    ItemLayer layer;
  };
  for (Case c : {Case{"Eyebrrows", ItemLayer::Eyebrows}, {"Eyes", ItemLayer::Eyes}, {"EyesB", ItemLayer::Eyes},
                 {"EyesW", ItemLayer::Eyes}, {"Mouth", ItemLayer::Mouth}, {"Effect1", ItemLayer::Effect1}}) {
    const SymbolDef& def = art.symbol(c.symbol);
    EXPECT_FALSE(def.labelAt.count(1)) << c.symbol << " frame 1 must be the entry frame";
    for (int n = 0; n < layerInfo(c.layer).count; ++n) EXPECT_EQ(def.frameOf(itemCode(c.layer, n)), n + 2) << c.symbol;
    // Measured just after it is made, while it still stands on its first frame.
    Clip clip(c.symbol);
    EXPECT_TRUE(clip.localBounds().empty()) << c.symbol << " entry frame draws nothing";
  }
  // Effect2 breaks the n + 2 rule: efB17 takes frame 3, right after efB00, which pushes efB01 to
  // frame 4 and efB16 to frame 19.
  const SymbolDef& e2 = art.symbol("Effect2");
  EXPECT_FALSE(e2.labelAt.count(1));
  EXPECT_EQ(e2.frameOf("efB00"), 2);
  EXPECT_EQ(e2.frameOf("efB17"), 3);
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(e2.frameOf(itemCode(ItemLayer::Effect2, n)), n + 3);
}

// Item 0 is the code for wearing nothing. Item 1 is checked as well, because a symbol without any
// art would also pass the empty test.
TEST_F(DollArt, NothingWornDrawsNothing) {
  for (ItemLayer layer : {ItemLayer::Outer, ItemLayer::Onepeace, ItemLayer::Tops, ItemLayer::Bottoms,
                          ItemLayer::Socks, ItemLayer::Shoes, ItemLayer::Effect1, ItemLayer::Effect2}) {
    Clip clip(layerInfo(layer).symbol);
    clip.gotoAndStop(itemCode(layer, 0));
    EXPECT_TRUE(clip.localBounds().empty()) << itemCode(layer, 0);
    clip.gotoAndStop(itemCode(layer, 1));
    EXPECT_FALSE(clip.localBounds().empty()) << itemCode(layer, 1);
  }
}

TEST_F(DollArt, WallpapersRunFromW00AndEndWithTheEndMark) {
  const SymbolDef& wall = art.symbol("WallPaper");
  // The last frame carries the end mark and is no wallpaper. With 9 frames, codes 0 to 7 stand on
  // frames 1 to 8 and the mark on frame 9, so a new wallpaper goes in before the mark.
  int last = wall.frames;
  ASSERT_GE(last, 9);
  EXPECT_EQ(wall.frameOf(kWallpaperEnd), last);
  for (int f = 1; f < last; ++f) EXPECT_EQ(wall.frameOf(wallpaperCode(f - 1)), f);
}

TEST_F(DollArt, TheBodyAndItsUnderwearAreSingleFrames) {
  // These clips are measured as they are made, without going to a frame, so each must have art on
  // the frame it starts on.
  for (const char* s : {"Body", "Panty", "Underwear", "HairBand"}) {
    Clip clip(s);
    EXPECT_FALSE(clip.localBounds().empty()) << s;
  }
}

}  // namespace
}  // namespace kavela
