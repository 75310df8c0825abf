// The heroine's art carries every item code the game can ask for, where the game expects it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "look/ItemCodes.h"
#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "app/GameConfig.h"
#include "platform/Stage.h"

namespace kavela {
namespace {

// Ties the item numbers of the category table to the frames of the heroine's symbols. Each layer's
// WornLayer comes from itemLayers() or row(), itemCode() turns an item number into a label, and
// the symbol's frameOf() tells where that label sits. Where a frame must be blank or drawn, a Clip
// is built by symbol name and its local bounds are read.
class DollArt : public ::testing::Test {
 protected:
  // Declared before the library, so it is built first and destroyed last.
  Stage stage{gameConfig().stage};
  ArtLibrary art{ArtLibrary::defaultDir()};
};

// The row of the category table for a layer of the doll.
const WornLayer& row(DollLayer layer) {
  const WornLayer* worn = wornLayer(layer);
  // A layer without a row stops the test with the layer's name rather than a null dereference.
  if (!worn) throw std::logic_error(std::string(layerName(layer)) + " shows no items");
  return *worn;
}

TEST_F(DollArt, EveryItemCodeIsAFrameLabelOfItsLayer) {
  for (const WornLayer* info : itemLayers()) {
    const SymbolDef& def = art.symbol(info->symbol);
    for (const std::string& code : itemCodes(*info))
      EXPECT_TRUE(def.frameOf(code).has_value()) << info->symbol << " lacks " << code;
  }
}

TEST_F(DollArt, GarmentsAndHairNumberTheirFramesByItem) {
  for (DollLayer layer : {DollLayer::HairF, DollLayer::HairB, DollLayer::Outer, DollLayer::Onepeace,
                          DollLayer::Tops, DollLayer::Bottoms, DollLayer::Socks, DollLayer::Shoes}) {
    // Items count from 0 and frames from 1, with no entry frame between: item 3 sits on frame 4.
    const WornLayer& info = row(layer);
    for (int n = 0; n < info.count; ++n)
      EXPECT_EQ(art.symbol(info.symbol).frameOf(itemCode(info, n)), n + 1) << itemCode(info, n);
  }
}

TEST_F(DollArt, FaceLayersStartWithAnEmptyEntryFrameAndKeepTheirOrder) {
  for (DollLayer layer : {DollLayer::Eyebrrows, DollLayer::Eyes, DollLayer::EyesB, DollLayer::EyesW, DollLayer::Mouth,
                          DollLayer::Effect1}) {
    const WornLayer& info = row(layer);
    const SymbolDef& def = art.symbol(info.symbol);
    EXPECT_FALSE(def.labelAt.count(1)) << info.symbol << " frame 1 must be the entry frame";
    for (int n = 0; n < info.count; ++n) EXPECT_EQ(def.frameOf(itemCode(info, n)), n + 2) << info.symbol;
    Clip clip(info.symbol);
    EXPECT_TRUE(clip.localBounds().empty()) << info.symbol << " entry frame draws nothing";
  }
  // Here efB17 follows efB00 directly, so items 1 to 16 shift by one more: item 1 is on frame 4,
  // item 16 on frame 19.
  const SymbolDef& e2 = art.symbol("Effect2");
  EXPECT_FALSE(e2.labelAt.count(1));
  EXPECT_EQ(e2.frameOf("efB00"), 2);
  EXPECT_EQ(e2.frameOf("efB17"), 3);
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(e2.frameOf(itemCode(row(DollLayer::Effect2), n)), n + 3);
}

TEST_F(DollArt, NothingWornDrawsNothing) {
  for (DollLayer layer : {DollLayer::Outer, DollLayer::Onepeace, DollLayer::Tops, DollLayer::Bottoms,
                          DollLayer::Socks, DollLayer::Shoes, DollLayer::Effect1, DollLayer::Effect2}) {
    const WornLayer& info = row(layer);
    Clip clip(info.symbol);
    clip.gotoAndStop(itemCode(info, 0));
    EXPECT_TRUE(clip.localBounds().empty()) << itemCode(info, 0);
    // Item 1 must draw, or the empty bounds of item 0 could come from a symbol without art.
    clip.gotoAndStop(itemCode(info, 1));
    EXPECT_FALSE(clip.localBounds().empty()) << itemCode(info, 1);
  }
}

TEST_F(DollArt, WallpapersRunFromW00AndEndWithTheEndMark) {
  const SymbolDef& wall = art.symbol("WallPaper");
  int last = wall.frames;
  ASSERT_GE(last, 9);
  EXPECT_EQ(wall.frameOf(kWallpaperEnd), last);
  // With 9 frames, codes 0 to 7 sit on frames 1 to 8 and the end mark on 9.
  for (int f = 1; f < last; ++f) EXPECT_EQ(wall.frameOf(wallpaperCode(f - 1)), f);
}

TEST_F(DollArt, TheBodyAndItsUnderwearAreSingleFrames) {
  for (const char* s : {"Body", "Panty", "Underwear", "HairBand"}) {
    Clip clip(s);
    EXPECT_FALSE(clip.localBounds().empty()) << s;
  }
}

}  // namespace
}  // namespace kavela
