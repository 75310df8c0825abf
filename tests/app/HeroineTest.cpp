// The heroine on the title and in the home room wears the saved look, drawn from the look as
// plain art: each layer shows the look's item in its colour, the rules of the underwear, the
// eye layers and the hair band hold, and nothing is written into the look or the record.
#include <map>
#include <set>

#include "look/SaveRecord.h"
#include "app/HeadlessDressingRoom.h"
#include "app/StartPage.h"
#include "dressup/AtChange.h"
#include "look/ColourTables.h"
#include "look/VariantTables.h"
#include "rooms/AtHome.h"
#include "support/GameFixture.h"
#include "wardrobe/HeroinePortrait.h"

namespace kavela::testing {
namespace {

using Heroine = GameFixture;

// What each layer of a portrait draws: its drawings' ids and its colour transform.
struct Layer {
  std::set<std::string> drawings;
  ColorTransform colour;
};

std::map<std::string, Layer> layersOf(const HeroinePortrait& portrait) {
  std::map<std::string, Layer> out;
  for (const auto& group : portrait.children()) {
    Layer& layer = out[group->name];
    layer.colour = group->colorTransform();
    for (const auto& shape : group->children())
      if (const Drawing* d = shape->drawing()) layer.drawings.insert(d->id());
  }
  return out;
}

OutfitState savedLook() {
  OutfitState look;
  look.dataHf = "h03f";
  look.dataHb = "h03b";
  look.dataHrC = "black";
  look.dataEyC = "white";
  look.dataSkC = "white";
  look.dataT = "t05";
  look.ccTFNo = "cc3";
  look.dataOn = "on08";
  look.dataSh = "sh02";
  look.ccShFNo = "cc4";
  return look;
}

void expectWears(const HeroinePortrait& portrait, const char* where) {
  SCOPED_TRACE(where);
  auto layers = layersOf(portrait);
  EXPECT_EQ(layers["tops"].drawings, std::set<std::string>{"tops_t05"});
  EXPECT_EQ(layers["tops"].colour, variantTransform(VariantKind::Garment, "cc3"));
  EXPECT_EQ(layers["shoes"].drawings, std::set<std::string>{"shoes_sh02"});
  EXPECT_EQ(layers["shoes"].colour, variantTransform(VariantKind::Shoes, "cc4"));
  EXPECT_EQ(layers["hairF"].drawings, std::set<std::string>{"hairF_h03f"});
  EXPECT_EQ(layers["hairF"].colour, hairTransform("black", true));
  EXPECT_EQ(layers["hairB"].colour, hairTransform("black", false));
  EXPECT_EQ(layers["body"].colour, skinTransform("white"));
  EXPECT_EQ(layers.count("eyesW"), 1u);
  EXPECT_EQ(layers.count("eyes") + layers.count("eyesB"), 0u) << "one eye layer, by the eye colour";
  EXPECT_EQ(layers.count("panty") + layers.count("underwear"), 0u) << "on08 and a top hide both";
  EXPECT_EQ(layers.count("hairBand"), 0u) << "the band goes with h01 only";
  EXPECT_TRUE(layers["outer"].drawings.empty()) << "ot00 draws nothing";
}

TEST_F(Heroine, TitleAndHomeRoomShowTheSavedLookAndWriteNothing) {
  MemoryStore::Records before;
  {
    MemoryStore earlier;
    SaveRecord rec(earlier.open("kavelaData"));
    rec.writeDefaults();
    rec.saveLook(savedLook());
    before = earlier.stored();
  }
  useStore(std::make_unique<MemoryStore>(before));
  setDebugLogCapture(true);
  start();
  ticks(1);
  expectWears(root->startPage->heroine, "title");
  for (const std::string& line : capturedDebugLines())
    EXPECT_NE(line.rfind("kavelaData:", 0), 0u) << "the title reads the look quietly: " << line;
  startToHome();
  expectWears(hub().atHome->homeMenu.heroine, "home room");
  EXPECT_EQ(static_cast<OutfitState&>(hub()), savedLook());
  EXPECT_EQ(store->stored(), before) << "showing the look writes nothing";
}

TEST_F(Heroine, AFirstGameShowsTheFirstRunLook) {
  start();
  ticks(1);
  auto layers = layersOf(root->startPage->heroine);
  EXPECT_EQ(layers["hairF"].drawings, std::set<std::string>{"hairF_h01f"});
  EXPECT_EQ(layers["tops"].drawings, std::set<std::string>{"tops_t01"});
  EXPECT_EQ(layers["hairF"].colour, ColorTransform{});
  EXPECT_EQ(layers.count("eyes"), 1u);
  EXPECT_EQ(layers.count("panty"), 1u);
}

// The portrait and the dressing room's doll follow the same rules: in every eye, skin and hair
// colour, each layer the doll shows is in the portrait, in the doll's colour, and no other.
TEST(HeroineAndDoll, ThePortraitShowsWhatTheDollShows) {
  for (const char* colour : {"yellow", "black", "white"}) {
    SCOPED_TRACE(colour);
    OutfitState look = savedLook();
    look.dataEyC = look.dataSkC = look.dataHrC = colour;
    look.dataHf = "h01f";  // the hair band's style
    look.dataHb = "h01b";
    HeadlessDressingRoom room(look);
    ASSERT_NE(room.screen(), nullptr);
    const Doll& doll = *room.screen();
    HeroinePortrait portrait;
    portrait.show(look);
    auto layers = layersOf(portrait);
    for (int i = static_cast<int>(DollLayer::HairB); i < kDollLayers; ++i) {
      auto layer = static_cast<DollLayer>(i);
      const Clip& clip = doll.layer(layer);
      SCOPED_TRACE(layerName(layer));
      ASSERT_EQ(layers.count(layerName(layer)), clip.visible ? 1u : 0u);
      if (clip.visible) EXPECT_EQ(layers[layerName(layer)].colour, clip.colorTransform());
    }
  }
}

}  // namespace
}  // namespace kavela::testing
