// The underwear under tops and one-pieces: the same look shows the same underwear however the
// player put it on, and however a saved look comes back.
#include "WardrobeFixture.h"

namespace kavela::testing {
namespace {

using Layering = WardrobeFixture;

// A top and a one-piece worn together, and whether the underwear and the panty must be visible
// under them.
struct LayerCase {
  const char* top;
  const char* onepiece;
  bool underwear, panty;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of LayerCase; a
// failing case is then printed as "t03 with on04".
void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.top << " with " << c.onepiece; }

// Either garment can hide the underwear: on04 leaves it visible with t00 but not with t03. Only
// on08 hides the panty as well.
const LayerCase kLooks[] = {
    {"t00", "on00", true, true},   {"t03", "on00", false, true},  {"t10", "on00", false, true},
    {"t00", "on01", false, true},  {"t00", "on03", false, true},  {"t00", "on04", true, true},
    {"t00", "on05", true, true},   {"t03", "on04", false, true},  {"t00", "on06", false, true},
    {"t00", "on07", false, true},  {"t00", "on08", false, false}, {"t05", "on08", false, false},
};

// Strips the letters of a code to build a button name: "t03" gives "03" for "mt03", and "on08"
// gives "08" for "mon08".
std::string number(const char* code) { return std::string(code).substr(code[0] == 't' ? 1 : 2); }

class Looks : public Layering, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(Looks, TopThenOnepiece) {
  const LayerCase& c = GetParam();
  enterDressUp();
  choose("Tops", "mt" + number(c.top));
  choose("Onepeace", "mon" + number(c.onepiece));
  EXPECT_EQ(atChange().underwear.visible, c.underwear);
  EXPECT_EQ(atChange().panty.visible, c.panty);
}

// The reverse order catches a rule that looks only at the garment just put on: after on08,
// choosing t00 must not bring the underwear back.
TEST_P(Looks, OnepieceThenTop) {
  const LayerCase& c = GetParam();
  enterDressUp();
  choose("Onepeace", "mon" + number(c.onepiece));
  choose("Tops", "mt" + number(c.top));
  EXPECT_EQ(atChange().underwear.visible, c.underwear);
  EXPECT_EQ(atChange().panty.visible, c.panty);
}

TEST_P(Looks, SavedAndPutOnAgain) {
  const LayerCase& c = GetParam();
  OutfitState look;
  look.dataT = c.top;
  look.dataOn = c.onepiece;
  // The look has to be in place before the screen is entered, since no menu is opened here and
  // set-up alone decides what shows.
  useSavedLook(look);
  enterDressUp();
  EXPECT_EQ(atChange().underwear.visible, c.underwear);
  EXPECT_EQ(atChange().panty.visible, c.panty);
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, Looks, ::testing::ValuesIn(kLooks));

TEST_F(Layering, ATopNeverChangesThePanty) {
  enterDressUp();
  choose("Onepeace", "mon08");
  ASSERT_FALSE(atChange().panty.visible);
  openMenu("Tops");
  // The doll starts in t01, so each of these taps changes the top and runs its layering rule;
  // tapping the top already worn would test nothing.
  for (const char* top : {"mt00", "mt04", "mt00"}) {
    tapItem("Tops", top);
    EXPECT_FALSE(atChange().panty.visible) << top;
  }
}

}  // namespace
}  // namespace kavela::testing
