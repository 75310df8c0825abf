// The colour-variant chooser above a garment's menu: five taps step through the variants and
// back, each with a click, each recolouring the layer and writing the look at once.
#include "WardrobeFixture.h"
#include "app/Main.h"
#include "look/VariantTables.h"

namespace kavela::testing {
namespace {

using Chooser = WardrobeFixture;

// One row per garment menu. The first test sets the field to startsOn through the member pointer,
// then compares the layer's tint with the row's own table, so shoes are checked against a
// different table from the other garments.
struct ChooserCase {
  const char* category;
  const char* chooser;
  const char* layer;
  std::string OutfitState::*field;
  VariantKind table;
  const char* startsOn;  // the variant in the look when the menu opens
};

// The starting variants differ from row to row and between them cover all five; only cc4 appears
// twice.
const ChooserCase kChoosers[] = {
    {"Outer", "_clothCCAll", "outer", &OutfitState::ccOtFNo, VariantKind::Garment, "cc1"},
    {"Onepeace", "_clothCCAll", "onepeace", &OutfitState::ccOnFNo, VariantKind::Garment, "cc2"},
    {"Tops", "_clothCCAll", "tops", &OutfitState::ccTFNo, VariantKind::Garment, "cc5"},
    {"Bottoms", "_clothCCAll", "bottoms", &OutfitState::ccBFNo, VariantKind::Garment, "cc3"},
    {"Socks", "_clothCCAll", "socks", &OutfitState::ccSoFNo, VariantKind::Garment, "cc4"},
    {"Shoes", "_clothCCSH", "shoes", &OutfitState::ccShFNo, VariantKind::Shoes, "cc4"},
};

// Reads the third character only, so the code must be one of cc1 to cc5. From "cc4", three taps
// give (3 + 3) % 5 + 1 = 2, which is "cc2".
std::string after(const std::string& code, int taps) { return "cc" + std::to_string((code[2] - '1' + taps) % 5 + 1); }

TEST_F(Chooser, FiveTapsStepThroughEveryVariantAndBack) {
  OutfitState look;
  // All six fields are set before the screen opens, so each layer's restored tint can be checked
  // before its menu has touched it.
  for (const ChooserCase& c : kChoosers) look.*c.field = c.startsOn;
  useSavedLook(look);
  enterDressUp();
  for (const ChooserCase& c : kChoosers) {
    SCOPED_TRACE(c.category);
    auto& layer = *dynamic_cast<Clip*>(screenPart(c.layer));
    EXPECT_EQ(layer.colorTransform(), variantTransform(c.table, c.startsOn)) << "restored at set-up";
    // Drops the lines logged by set-up and by earlier menus, so the label line expected below must
    // come from this opening.
    clearCapturedDebugLines();
    openMenu(c.category);
    EXPECT_EQ(label(c.chooser), c.startsOn) << "the chooser opens on the variant worn";
    EXPECT_TRUE(logged("[object " + std::string(layer.kind()) + "] " + c.startsOn));
    for (int taps = 1; taps <= 5; ++taps) {
      // The device's record runs through the whole test, so the click is measured as a difference
      // from this count.
      const int clicks = plays("Select02");
      ASSERT_TRUE(tap("home.atChange." + std::string(c.chooser) + ".ccBtn"));
      const std::string now = after(c.startsOn, taps);
      EXPECT_EQ(label(c.chooser), now);
      EXPECT_EQ(hub().*c.field, now);
      EXPECT_EQ(layer.colorTransform(), variantTransform(c.table, now));
      EXPECT_EQ(plays("Select02"), clicks + 1);
      EXPECT_EQ(root->soundChannel02, sound.played.back().channel.lock()) << "the click is the latest short sound";
    }
    // Compares with the starting code itself, so the return after five taps does not rest on the
    // arithmetic in after().
    EXPECT_EQ(hub().*c.field, c.startsOn);
    closeMenu(c.category);
  }
}

TEST_F(Chooser, AVariantChosenComesBackOnTheNextVisit) {
  enterDressUp();
  openMenu("Shoes");
  for (int taps = 0; taps < 2; ++taps) ASSERT_TRUE(tap("home.atChange._clothCCSH.ccBtn"));
  closeMenu("Shoes");
  leaveDressUp();
  enterDressUp();
  // Checked before the menu opens again, so the tint must come from the screen's set-up and not
  // from the chooser. Two taps reach cc3 because the shoes begin on cc1.
  EXPECT_EQ(atChange().shoes.colorTransform(), variantTransform(VariantKind::Shoes, "cc3"));
  openMenu("Shoes");
  EXPECT_EQ(label("_clothCCSH"), "cc3");
  EXPECT_EQ(hub().ccShFNo, "cc3");
}

TEST_F(Chooser, OpeningAndClosingWithoutATapChangesNothing) {
  OutfitState look;
  // Any variant but the plain one serves here: a chooser that reset the look to cc1 on opening
  // would then be noticed.
  look.ccSoFNo = "cc3";
  useSavedLook(look);
  enterDressUp();
  const ColorTransform before = atChange().socks.colorTransform();
  openMenu("Socks");
  closeMenu("Socks");
  EXPECT_EQ(hub().ccSoFNo, "cc3");
  EXPECT_EQ(atChange().socks.colorTransform(), before);
}

TEST_F(Chooser, AVariantOutsideTheFiveOpensOnThePlainOne) {
  enterDressUp();
  hub().ccOtFNo = "cc9";
  // The layer gets a real tint first, so the identity transform at the end shows that opening the
  // menu repainted it.
  atChange().outer.setColorTransform(variantTransform(VariantKind::Garment, "cc4"));
  openMenu("Outer");
  EXPECT_EQ(label("_clothCCAll"), "cc1");
  EXPECT_EQ(hub().ccOtFNo, "cc1");
  EXPECT_TRUE(atChange().outer.colorTransform().isIdentity());
}

TEST_F(Chooser, TheClickFollowsTheSoundSwitch) {
  enterDressUp();
  ASSERT_TRUE(tap("home.atChange.sound_atChange.soundButton"));
  openMenu("Tops");
  ASSERT_TRUE(tap("home.atChange._clothCCAll.ccBtn"));
  EXPECT_EQ(sound.played.back().asset, "Select02");
  // A click with the sound off is still played and recorded, only at volume 0, so plays() goes on
  // counting it.
  EXPECT_EQ(sound.played.back().volume, 0);
}

}  // namespace
}  // namespace kavela::testing
