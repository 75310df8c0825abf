// The dress-up screen's wardrobe panels: a backdrop, a close button, the category's item menu
// and, for a garment, its colour-variant chooser. Every opening makes them anew; closing
// removes them all.
#include "app/Home.h"
#include "app/Main.h"
#include "dressup/AtChange.h"
#include "dressup/Variants.h"
#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "platform/Verify.h"

namespace kavela {

// One wardrobe category: its item menu, where the screen keeps the open panel's elements
// (named after the category: changeHair, _closeHair, _mHair), its close handler, the end of
// the first wiggle stage of its button, and the garment layer its chooser colours.
struct AtChange::Wardrobe {
  const char* category;
  const char* menu;
  // Pointers to members let one routine serve all the categories: `this->*w.backdrop` is
  // changeTops for the Tops row and changeShoes for the Shoes row.
  Clip* AtChange::*backdrop;
  Clip* AtChange::*close;
  Clip* AtChange::*itemMenu;
  Handler onClose;
  // Only this first stage is in the table; the handler it names starts the second stage, and that
  // one the third.
  Handler wiggled;
  // Guards the five fields below. Hair's row leaves the pointers among them null, and a null
  // member pointer must not be applied to the screen, so test this before using them.
  bool hasChooser;
  VariantKind variants;
  Clip* AtChange::*chooser;
  const char* chooserName;
  const char* layer;
  // The hub's field with the saved variant code; the chooser is made from it and later brought
  // back into line with it.
  std::string OutfitState::*variant;
};

// The table is built on the first call and lasts as long as the program, so a reference to a row
// stays valid between a panel's opening and its closing.
const AtChange::Wardrobe& AtChange::wardrobe(Category category) {
  using A = AtChange;
  using O = OutfitState;
  // Rows stand in the order of Category, because the enum's value is the index: Hair is 0 and
  // Shoes is 6, the seventh row. A category added or moved in one place must be added or moved in
  // the other, or a button opens the wrong panel.
  static const Wardrobe table[] = {
      {"Hair", "MHair", &A::changeHair, &A::_closeHair, &A::_mHair, &A::onCloseHair, &A::onMotionFinish01,
       false, VariantKind::Garment, nullptr, nullptr, nullptr, nullptr},
      {"Outer", "MOuter", &A::changeOuter, &A::_closeOuter, &A::_mOuter, &A::onCloseOuter, &A::onMotionFinish11,
       true, VariantKind::Garment, &A::_clothCCAll, "_clothCCAll", "outer", &O::ccOtFNo},
      {"Onepeace", "MOnepeace", &A::changeOnepeace, &A::_closeOnepeace, &A::_mOnepeace, &A::onCloseOnepeace,
       &A::onMotionFinish21, true, VariantKind::Garment, &A::_clothCCAll, "_clothCCAll", "onepeace", &O::ccOnFNo},
      {"Tops", "MTops", &A::changeTops, &A::_closeTops, &A::_mTops, &A::onCloseTops, &A::onMotionFinish31,
       true, VariantKind::Garment, &A::_clothCCAll, "_clothCCAll", "tops", &O::ccTFNo},
      {"Bottoms", "MBottoms", &A::changeBottoms, &A::_closeBottoms, &A::_mBottoms, &A::onCloseBottoms,
       &A::onMotionFinish41, true, VariantKind::Garment, &A::_clothCCAll, "_clothCCAll", "bottoms", &O::ccBFNo},
      {"Socks", "MSocks", &A::changeSocks, &A::_closeSocks, &A::_mSocks, &A::onCloseSocks, &A::onMotionFinish51,
       true, VariantKind::Garment, &A::_clothCCAll, "_clothCCAll", "socks", &O::ccSoFNo},
      {"Shoes", "MShoes", &A::changeShoes, &A::_closeShoes, &A::_mShoes, &A::onCloseShoes, &A::onMotionFinish61,
       true, VariantKind::Shoes, &A::_clothCCSH, "_clothCCSH", "shoes", &O::ccShFNo},
  };
  return table[static_cast<int>(category)];
}

namespace {
constexpr double kCloseY = 425;     // the panel's close button, at the bottom
constexpr double kChooserY = -425;  // the variant chooser, at the top

// Takes the element over and hands it back named and placed, before it joins the screen. Its x
// stays as created.
std::unique_ptr<DisplayObject> made(std::unique_ptr<DisplayObject> element, const std::string& name, double y) {
  element->name = name;
  element->y = y;
  return element;
}
}  // namespace

// The panel shows above the tool bar at once; the bar hides when the button's wiggle ends.
// The close button answers from then on, so that a close can never come before the wiggle's
// end, which would hide the bar with no panel left above it.
void AtChange::openItemPanel(Category category, Clip& button) {
  const Wardrobe& w = wardrobe(category);
  // Lasts beyond the wiggle, for as long as the panel is open; closeItemPanel unlocks.
  lock();
  logMemory();
  debugLog("ま～だだよ");
  playShortSound(*_select02);

  const std::string name = w.category;
  // All the elements are made before the first is added, so an exception while making one leaves
  // no half-built panel on the screen.
  auto backdrop = made(ArtLibrary::create("ItemMenu"), "change" + name, 0);
  auto close = made(ArtLibrary::create("CloseButton"), "_close" + name, kCloseY);
  auto menu = made(ArtLibrary::create(w.menu), "_m" + name, 0);
  std::unique_ptr<DisplayObject> chooser;
  if (w.hasChooser) {
    // The cast gives null both for a missing child and for one that is not a Clip, so the check
    // below covers the two cases.
    auto* layer = dynamic_cast<Clip*>(childByName(w.layer));
    KAVELA_VERIFY(layer, "a garment's chooser has no layer to colour");
    chooser = made(makeVariantChooser(w.variants, *layer, hub().*w.variant), w.chooserName, kChooserY);
  }
  // Added from the back forward: the backdrop goes first so that it lies behind the button, the
  // menu and the chooser.
  this->*w.backdrop = &clipAdded(std::move(backdrop));
  this->*w.close = &clipAdded(std::move(close));
  this->*w.itemMenu = &clipAdded(std::move(menu));
  if (chooser) this->*w.chooser = &clipAdded(std::move(chooser));
  wiggle(button, w.wiggled);
}

// The end of the wiggle: the panel is open.
void AtChange::itemPanelShown(Category category, Clip& button) {
  const Wardrobe& w = wardrobe(category);
  wiggleOver(button);
  menuBs.visible = false;
  // The handler is captured by value, as the connection outlives this call. One connection is
  // enough for all categories, because the locked tool bar keeps a second panel from opening.
  _closeTap = (this->*w.close)->onTap.connect([this, onClose = w.onClose](const TouchEvent&) { (this->*onClose)(); });
  collectMemory();
  logMemory();
}

void AtChange::closeItemPanel(Category category) {
  const Wardrobe& w = wardrobe(category);
  // The fields are passed by reference so that they are emptied too: showOpenChooser takes a
  // filled backdrop field to mean an open panel.
  removeElement(this->*w.backdrop);
  removeElement(this->*w.close);
  removeElement(this->*w.itemMenu);
  if (w.hasChooser) removeElement(this->*w.chooser);
  _closeTap.reset();
  // The bar returns without a slide, so it can be unlocked at once; the editor panels unlock only
  // when their slide back has ended.
  menuBs.visible = true;
  unlock();
  collectMemory();
  logMemory();
}

// An open garment panel's chooser stands on the garment's variant.
void AtChange::showOpenChooser() {
  // Hair is left out because its row has no chooser or variant field to read.
  for (Category category : {Category::Outer, Category::Onepeace, Category::Tops, Category::Bottoms, Category::Socks,
                            Category::Shoes}) {
    const Wardrobe& w = wardrobe(category);
    Clip* chooser = this->*w.chooser;
    // The backdrop tells which category is open; the chooser field cannot, since five categories
    // share _clothCCAll. With the Tops panel open that field is filled for Outer as well, but
    // changeOuter is empty, so Outer is skipped.
    if (!(this->*w.backdrop) || !chooser) continue;
    const std::string& code = hub().*w.variant;
    // A chooser already on the code is left alone rather than started again, and a code it has no
    // label for leaves it where it stands.
    if (chooser->hasLabel(code) && chooser->frameLabel() != code) chooser->gotoAndPlay(code);
  }
}

// A Handler takes no arguments, so each category spells out its own chain. For hair, the tap
// starts the wiggle, 01 turns the button back, 02 settles it and 03 opens the panel to taps.
void AtChange::onHairButtonTap() { openItemPanel(Category::Hair, menuBs.hairButton); }
void AtChange::onMotionFinish01() { wiggleBack(menuBs.hairButton, &AtChange::onMotionFinish02); }
void AtChange::onMotionFinish02() { wiggleSettle(menuBs.hairButton, &AtChange::onMotionFinish03); }
void AtChange::onMotionFinish03() { itemPanelShown(Category::Hair, menuBs.hairButton); }
void AtChange::onCloseHair() { closeItemPanel(Category::Hair); }

void AtChange::onOuterButtonTap() { openItemPanel(Category::Outer, menuBs.outerButton); }
void AtChange::onMotionFinish11() { wiggleBack(menuBs.outerButton, &AtChange::onMotionFinish12); }
void AtChange::onMotionFinish12() { wiggleSettle(menuBs.outerButton, &AtChange::onMotionFinish13); }
void AtChange::onMotionFinish13() { itemPanelShown(Category::Outer, menuBs.outerButton); }
void AtChange::onCloseOuter() { closeItemPanel(Category::Outer); }

void AtChange::onOnepeaceButtonTap() { openItemPanel(Category::Onepeace, menuBs.onepeaceButton); }
void AtChange::onMotionFinish21() { wiggleBack(menuBs.onepeaceButton, &AtChange::onMotionFinish22); }
void AtChange::onMotionFinish22() { wiggleSettle(menuBs.onepeaceButton, &AtChange::onMotionFinish23); }
void AtChange::onMotionFinish23() { itemPanelShown(Category::Onepeace, menuBs.onepeaceButton); }
void AtChange::onCloseOnepeace() { closeItemPanel(Category::Onepeace); }

// The button must be the same in all the stages of a chain, as each one turns the button it is
// given.
void AtChange::onTopsButtonTap() { openItemPanel(Category::Tops, menuBs.topsButton); }
void AtChange::onMotionFinish31() { wiggleBack(menuBs.topsButton, &AtChange::onMotionFinish32); }
void AtChange::onMotionFinish32() { wiggleSettle(menuBs.topsButton, &AtChange::onMotionFinish33); }
void AtChange::onMotionFinish33() { itemPanelShown(Category::Tops, menuBs.topsButton); }
void AtChange::onCloseTops() { closeItemPanel(Category::Tops); }

void AtChange::onBottomsButtonTap() { openItemPanel(Category::Bottoms, menuBs.bottomsButton); }
void AtChange::onMotionFinish41() { wiggleBack(menuBs.bottomsButton, &AtChange::onMotionFinish42); }
void AtChange::onMotionFinish42() { wiggleSettle(menuBs.bottomsButton, &AtChange::onMotionFinish43); }
void AtChange::onMotionFinish43() { itemPanelShown(Category::Bottoms, menuBs.bottomsButton); }
void AtChange::onCloseBottoms() { closeItemPanel(Category::Bottoms); }

void AtChange::onSocksButtonTap() { openItemPanel(Category::Socks, menuBs.socksButton); }
void AtChange::onMotionFinish51() { wiggleBack(menuBs.socksButton, &AtChange::onMotionFinish52); }
void AtChange::onMotionFinish52() { wiggleSettle(menuBs.socksButton, &AtChange::onMotionFinish53); }
void AtChange::onMotionFinish53() { itemPanelShown(Category::Socks, menuBs.socksButton); }
void AtChange::onCloseSocks() { closeItemPanel(Category::Socks); }

// Shoes differ from the other garments only in their row: their own variant kind and their own
// chooser field, _clothCCSH.
void AtChange::onShoesButtonTap() { openItemPanel(Category::Shoes, menuBs.shoesButton); }
void AtChange::onMotionFinish61() { wiggleBack(menuBs.shoesButton, &AtChange::onMotionFinish62); }
void AtChange::onMotionFinish62() { wiggleSettle(menuBs.shoesButton, &AtChange::onMotionFinish63); }
void AtChange::onMotionFinish63() { itemPanelShown(Category::Shoes, menuBs.shoesButton); }
void AtChange::onCloseShoes() { closeItemPanel(Category::Shoes); }

}  // namespace kavela
