// The hair band shows only with hairstyle 01 on black or white hair.
#include <gtest/gtest.h>

#include "app/GameConfig.h"
#include "app/GameConfig.h"
#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "platform/Stage.h"
#include "look/HairBand.h"

namespace kavela {
namespace {

struct BandCase {
  const char* hairF;
  const char* colour;
  bool shown;
};

// The test body creates both clips as locals, so they are destroyed before these members: the
// stage and the art library outlive every clip made from them.
class HairBandRule : public ::testing::TestWithParam<BandCase> {
 protected:
  Stage stage{gameConfig().stage};
  ArtLibrary art{ArtLibrary::defaultDir()};
};

TEST_P(HairBandRule, FollowsHairstyleAndColour) {
  const BandCase& c = GetParam();
  auto hairF = ArtLibrary::create("HairF");
  auto band = ArtLibrary::create("HairBand");
  auto& front = static_cast<Clip&>(*hairF);
  auto& hairBand = static_cast<Clip&>(*band);
  front.gotoAndStop(c.hairF);
  // Each row starts once from a shown and once from a hidden band, so a rule that could only hide,
  // or only show, would fail.
  for (bool before : {true, false}) {
    hairBand.visible = before;
    applyHairBandRule(front, hairBand, c.colour);
    EXPECT_EQ(hairBand.visible, c.shown) << "band " << (before ? "shown" : "hidden") << " before";
  }
}

// Neither condition is enough alone: "h01f" with "yellow" or "green" hides the band, and so does
// "black" with "h02f" or "h00f".
INSTANTIATE_TEST_SUITE_P(Wardrobe, HairBandRule,
                         ::testing::Values(BandCase{"h01f", "black", true}, BandCase{"h01f", "white", true},
                                           BandCase{"h01f", "yellow", false}, BandCase{"h02f", "black", false},
                                           BandCase{"h02f", "white", false}, BandCase{"h00f", "black", false},
                                           BandCase{"h09f", "white", false}, BandCase{"h01f", "green", false}));

}  // namespace
}  // namespace kavela
