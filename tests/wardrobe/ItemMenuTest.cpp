// The seven item menus on the dress-up screen: each item dresses the doll and writes the look;
// the hair menu's style 09 and hair band; the appearance, set-up and teardown of a menu.
#include "WardrobeFixture.h"
#include "look/VariantTables.h"

namespace kavela::testing {
namespace {

using ItemMenus = WardrobeFixture;

// One tap and its result: the button tapped in the category's menu, and the code that must then
// appear both as the layer's label and in the look's field.
struct ItemCase {
  const char* category;
  const char* button;
  const char* layer;
  std::string OutfitState::*field;
  const char* code;
};

// The first, a middle and the last item of every garment menu (the strips' last items lie
// below the screen until the strip is dragged).
const ItemCase kItems[] = {
    {"Outer", "mot00", "outer", &OutfitState::dataOt, "ot00"},
    {"Outer", "mot04", "outer", &OutfitState::dataOt, "ot04"},
    {"Outer", "mot09", "outer", &OutfitState::dataOt, "ot09"},
    {"Onepeace", "mon01", "onepeace", &OutfitState::dataOn, "on01"},
    {"Onepeace", "mon08", "onepeace", &OutfitState::dataOn, "on08"},
    {"Tops", "mt00", "tops", &OutfitState::dataT, "t00"},
    {"Tops", "mt06", "tops", &OutfitState::dataT, "t06"},
    {"Tops", "mt10", "tops", &OutfitState::dataT, "t10"},
    {"Bottoms", "mb00", "bottoms", &OutfitState::dataB, "b00"},
    {"Bottoms", "mb09", "bottoms", &OutfitState::dataB, "b09"},
    {"Socks", "mso05", "socks", &OutfitState::dataSo, "so05"},
    {"Socks", "mso09", "socks", &OutfitState::dataSo, "so09"},
    {"Shoes", "msh00", "shoes", &OutfitState::dataSh, "sh00"},
    {"Shoes", "msh07", "shoes", &OutfitState::dataSh, "sh07"},
    {"Shoes", "msh10", "shoes", &OutfitState::dataSh, "sh10"},
};

TEST_F(ItemMenus, EachItemDressesTheDollAndWritesTheLook) {
  enterDressUp();
  std::string open;
  for (const ItemCase& c : kItems) {
    SCOPED_TRACE(c.button);
    // Rows of one category stand together, so its menu stays open from item to item. A new
    // category closes the old menu first; the empty string means that none is open yet.
    if (open != c.category) {
      if (!open.empty()) closeMenu(open);
      openMenu(c.category);
      open = c.category;
    }
    tapItem(c.category, c.button);
    EXPECT_EQ(label(c.layer), c.code);
    EXPECT_EQ(hub().*c.field, c.code);
  }
  closeMenu(open);
  // The last Outer row chose ot09, and five other menus have been opened and closed since, so this
  // also shows that their items left the outer layer alone.
  EXPECT_EQ(label("outer"), "ot09") << "closing a menu keeps what was chosen";
}

// Style mh09 is the exception in the table: its front is h09f but its back is h00b, where the
// other styles use their own number for both. The order of rows matters for the band: black mh01
// shows it and the next row, black mh02, expects it gone, so a style has to hide the band as well
// as show it.
TEST_F(ItemMenus, EveryHairStyleSetsBothHairLayersAndTheBand) {
  struct HairCase {
    const char* colour;
    const char* button;
    const char* back;
    const char* front;
    bool band;
  } cases[] = {
      {"yellow", "mh01", "h01b", "h01f", false}, {"yellow", "mh03", "h03b", "h03f", false},
      {"yellow", "mh09", "h00b", "h09f", false}, {"black", "mh01", "h01b", "h01f", true},
      {"black", "mh02", "h02b", "h02f", false},  {"black", "mh09", "h00b", "h09f", false},
      {"white", "mh00", "h00b", "h00f", false},  {"white", "mh01", "h01b", "h01f", true},
      {"white", "mh08", "h08b", "h08f", false},
  };
  enterDressUp();
  openMenu("Hair");
  for (const HairCase& c : cases) {
    SCOPED_TRACE(std::string(c.colour) + " " + c.button);
    // Writes only the colour's name in the look, which the band's rule goes by when a style is
    // chosen. The tint is read after this and before the tap, so a difference later could only
    // come from the style.
    hub().dataHrC = c.colour;
    const ColorTransform hairColour = atChange().hairF.colorTransform();
    tapItem("Hair", c.button);
    EXPECT_EQ(label("hairB"), c.back);
    EXPECT_EQ(label("hairF"), c.front);
    EXPECT_EQ(hub().dataHb, c.back);
    EXPECT_EQ(hub().dataHf, c.front);
    EXPECT_EQ(atChange().hairBand.visible, c.band);
    EXPECT_EQ(atChange().hairF.colorTransform(), hairColour) << "the style keeps the hair colour";
  }
}

TEST_F(ItemMenus, AMenuPlaysItsAppearanceOnceAndLogsItsSetUpAndTeardown) {
  const char* menus[] = {"Hair", "Outer", "Onepeace", "Tops", "Bottoms", "Socks", "Shoes"};
  enterDressUp();
  for (const char* category : menus) {
    SCOPED_TRACE(category);
    // Each menu starts with an empty log, so its set-up, teardown and memory lines cannot be left
    // over from the menu before.
    clearCapturedDebugLines();
    Clip& menu = openMenu(category);
    const std::string name = std::string("M") + category;
    EXPECT_TRUE(logged(name + "初期化"));
    // Ten ticks are more than four frames need, so finding frame 4 afterwards means that the clip
    // stopped there and did not run on or loop.
    ticks(10);
    EXPECT_EQ(menu.currentFrame(), 4);
    EXPECT_FALSE(menu.isPlaying()) << "the menu holds on its fourth frame";
    closeMenu(category);
    EXPECT_TRUE(logged(name + "リスナー解除"));
    int memoryLines = 0;
    // rfind with position 0 matches only at the start of the line, so whatever follows the prefix
    // may vary. The count covers opening and closing together.
    for (auto& l : capturedDebugLines()) memoryLines += l.rfind("MemoryUse : ", 0) == 0;
    EXPECT_GE(memoryLines, 2);
  }
}

TEST_F(ItemMenus, TheItemAlreadyWornChangesNothingAndFiresNoRule) {
  enterDressUp();
  // The test needs the doll to wear t01 already, as mt01 then asks for the label the layer is on.
  ASSERT_EQ(label("tops"), "t01");
  atChange().underwear.visible = true;  // a mark the layering rule of "t01" would clear
  openMenu("Tops");
  tapItem("Tops", "mt01");
  EXPECT_EQ(label("tops"), "t01");
  EXPECT_EQ(hub().dataT, "t01");
  EXPECT_TRUE(atChange().underwear.visible) << "the tops layer did not move, so its rule did not run";
}

TEST_F(ItemMenus, ANewItemKeepsTheLayersColourVariant) {
  enterDressUp();
  openMenu("Bottoms");
  EXPECT_TRUE(tap("home.atChange._clothCCAll.ccBtn"));
  EXPECT_TRUE(tap("home.atChange._clothCCAll.ccBtn"));
  // Two taps have moved the bottoms from cc1 to cc3. The new item changes the layer's label, and
  // the tint must stay as it was.
  tapItem("Bottoms", "mb05");
  EXPECT_EQ(label("bottoms"), "b05");
  EXPECT_EQ(atChange().bottoms.colorTransform(), variantTransform(VariantKind::Garment, "cc3"));
}

TEST_F(ItemMenus, AMenuOpenedAgainIsNewAndTheDollKeepsItsItems) {
  enterDressUp();
  openMenu("Shoes");
  // Drags the strip up by 500 to bring the lower cards into reach. It also leaves the strip away
  // from its top, without which the check for y == 0 after reopening would prove nothing.
  drag(470, 800, 470, 300);
  tapItem("Shoes", "msh09");
  closeMenu("Shoes");
  Clip& again = openMenu("Shoes");
  EXPECT_EQ(again.y, 0) << "a new strip opens at its top end";
  EXPECT_EQ(label("shoes"), "sh09");
}

}  // namespace
}  // namespace kavela::testing
