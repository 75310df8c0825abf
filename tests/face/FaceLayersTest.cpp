// The doll's face layers record the item they show into the look, whoever moves them.
#include <memory>

#include "app/GameConfig.h"
#include "app/GameConfig.h"
#include "look/ItemCodes.h"
#include "face/FaceLayer.h"
#include "support/GameFixture.h"

namespace kavela::testing {
namespace {

struct LayerCase {
  const char* symbol;
  DollLayer layer;
  std::string OutfitState::*field;
};

void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.symbol; }

const LayerCase kLayers[] = {
    {"Eyebrrows", DollLayer::Eyebrrows, &OutfitState::dataEb}, {"Eyes", DollLayer::Eyes, &OutfitState::dataEs},
    {"EyesB", DollLayer::EyesB, &OutfitState::dataEs},         {"EyesW", DollLayer::EyesW, &OutfitState::dataEs},
    {"Mouth", DollLayer::Mouth, &OutfitState::dataMth},        {"Effect1", DollLayer::Effect1, &OutfitState::dataEf1},
    {"Effect2", DollLayer::Effect2, &OutfitState::dataEf2},
};

class FaceLayerOnHub : public GameFixture, public ::testing::WithParamInterface<LayerCase> {
 protected:
  void SetUp() override { startToHome(); }
  // A fresh layer clip of the symbol, placed in the hub as on a dress-up screen.
  Clip& addLayer(const char* symbol) {
    auto made = ArtLibrary::create(symbol);
    EXPECT_NE(dynamic_cast<FaceLayer*>(made.get()), nullptr) << symbol << " is not a face layer";
    return static_cast<Clip&>(hub().addChild(std::move(made)));
  }
};

TEST_P(FaceLayerOnHub, EveryItemFrameRecordsItsCode) {
  const LayerCase& c = GetParam();
  Clip& layer = addLayer(c.symbol);
  for (const std::string& code : itemCodes(*wornLayer(c.layer))) {
    layer.gotoAndStop(code);
    EXPECT_EQ(hub().*c.field, code);
  }
}

// The step that reaches a frame need not be a request by label: the rule is the frame's.
TEST_P(FaceLayerOnHub, SteppingOntoAFrameRecordsItToo) {
  const LayerCase& c = GetParam();
  Clip& layer = addLayer(c.symbol);
  layer.gotoAndStop(itemCode(*wornLayer(c.layer), 0));
  layer.nextFrame();
  EXPECT_EQ(hub().*c.field, layer.frameLabel());
  EXPECT_FALSE(layer.isPlaying());
}

TEST_P(FaceLayerOnHub, EntryFrameGoesOnToTheStoredCode) {
  const LayerCase& c = GetParam();
  const std::string stored = itemCode(*wornLayer(c.layer), wornLayer(c.layer)->count - 1);
  hub().*c.field = stored;
  Clip& layer = addLayer(c.symbol);
  EXPECT_EQ(layer.frameLabel(), stored);
  // Back to the entry frame later: on again to what the look holds now.
  layer.gotoAndStop(itemCode(*wornLayer(c.layer), 0));
  hub().*c.field = stored;
  layer.gotoAndStop(1);
  EXPECT_EQ(layer.frameLabel(), stored);
  EXPECT_EQ(hub().*c.field, stored);
}

INSTANTIATE_TEST_SUITE_P(Face, FaceLayerOnHub, ::testing::ValuesIn(kLayers),
                         [](const auto& info) { return std::string(info.param.symbol); });

using FaceLayers = FaceLayerOnHub;

TEST_F(FaceLayers, AHiddenEyeLayerStillFollowsAndRecords) {
  Clip& eyesW = addLayer("EyesW");
  eyesW.visible = false;
  eyesW.gotoAndStop("es09");
  EXPECT_EQ(hub().dataEs, "es09");
  EXPECT_EQ(eyesW.frameLabel(), "es09");
}

// Effect 2's item 17 stands between items 00 and 01 in the art; it is named, not counted.
TEST_F(FaceLayers, Effect2RecordsItem17ByItsLabel) {
  Clip& effect2 = addLayer("Effect2");
  effect2.gotoAndStop("efB00");
  effect2.nextFrame();
  EXPECT_EQ(hub().dataEf2, "efB17");
  effect2.nextFrame();
  EXPECT_EQ(hub().dataEf2, "efB01");
}

// Drawn outside a hub (a contact sheet), a layer shows its frames and records nothing.
TEST(FaceLayerAlone, ShowsItemsWithoutAHub) {
  Stage stage{gameConfig().stage};
  ArtLibrary art(ArtLibrary::defaultDir());
  auto eyes = ArtLibrary::create("Eyes");
  auto& clip = static_cast<Clip&>(*eyes);
  clip.gotoAndStop("es04");
  EXPECT_EQ(clip.frameLabel(), "es04");
  stage.addChild(std::move(eyes));
  EXPECT_EQ(clip.frameLabel(), "es04");
}

}  // namespace
}  // namespace kavela::testing
