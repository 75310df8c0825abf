// The dress-up screen's wardrobe panels: a backdrop, a close button, the category's item menu
// and, for a garment, its colour-variant chooser. Every opening makes them anew; closing
// removes them all.
#include "dressup/AtChange.h"

#include <algorithm>
#include <iterator>

#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "platform/Verify.h"
#include "platform/sound/ShortSounds.h"
#include "rooms/ScreenHub.h"
#include "wardrobe/Variants.h"

namespace kavela {

// One chooser is open at a time: the garments' or the shoes'.
Clip*& AtChange::chooserField(VariantKind variants) {
  // Every kind but Shoes, None included, maps to _clothCCAll, so opening and closing test for None
  // before they call this. The reference lets them set the field and, through removeElement, null
  // it.
  return variants == VariantKind::Shoes ? _clothCCSH : _clothCCAll;
}

namespace {
// Where the screen keeps a menu category's open panel.
const ItemPanelFieldsOf& panelFields(Category category) {
  const auto* found = std::find_if(std::begin(kItemPanelFields), std::end(kItemPanelFields),
                                   [category](const ItemPanelFieldsOf& fields) { return fields.category == category; });
  KAVELA_VERIFY(found != std::end(kItemPanelFields), "only a category chosen from a menu has an item panel");
  return *found;
}
}  // namespace

// The backdrop stands for the whole panel, since it is set and cleared together with the other
// parts. This is already true during the wiggle, before the close button answers.
bool AtChange::itemPanelOpen(Category category) const { return this->*panelFields(category).backdrop != nullptr; }

// One panel or editor is open at a time.
DisplayObject* AtChange::escCloseButton() {
  // The first close field that is set wins, with the item panels tried before the editors. During
  // an opening wiggle this returns a button whose tap is not connected yet.
  for (const ItemPanelFieldsOf& fields : kItemPanelFields)
    if (Clip* close = this->*fields.close) return close;
  for (Clip* close : {_closeFaceEditer, _closeColorEditer, _closeCmtBox})
    if (close) return close;
  return nullptr;
}

namespace {
constexpr double kCloseY = 425;     // the panel's close button, at the bottom
constexpr double kChooserY = -425;  // the variant chooser, at the top

std::unique_ptr<DisplayObject> made(std::unique_ptr<DisplayObject> element, const std::string& name, double y) {
  element->name = name;
  element->y = y;
  return element;
}
}  // namespace

// The panel shows above the tool bar at once; the bar hides when the button's wiggle ends.
// The close button answers from then on, so that a close can never come before the wiggle's
// end, which would hide the bar with no panel left above it.
void AtChange::openItemPanel(Category category, Clip& button, Handler wiggled) {
  const CategoryInfo& info = categoryInfo(category);
  // The lock holds from here until closeItemPanel, so no second tap on the bar can open another
  // panel over this one or restart the wiggle.
  lock();
  logMemory();
  debugLog("ま～だだよ");
  playShortSound(*_select02);

  const std::string name = info.name;
  // With the name Hair, the three elements would be called changeHair, _closeHair and _mHair.
  auto backdrop = made(ArtLibrary::create("ItemMenu"), "change" + name, 0);
  auto close = made(ArtLibrary::create("CloseButton"), "_close" + name, kCloseY);
  auto menu = made(ArtLibrary::create(info.menu), "_m" + name, 0);
  std::unique_ptr<DisplayObject> chooser;
  if (info.variants != VariantKind::None) {
    const char* chooserName = info.variants == VariantKind::Shoes ? "_clothCCSH" : "_clothCCAll";
    chooser = made(makeVariantChooser(info.variants, layer(info.layer().layer), hub().*info.variant), chooserName,
                   kChooserY);
  }
  const ItemPanelFieldsOf& fields = panelFields(category);
  // The tree owns each element once clipAdded has taken it; the fields are plain pointers and must
  // be nulled when it goes, as removeElement does.
  this->*fields.backdrop = &clipAdded(std::move(backdrop));
  this->*fields.close = &clipAdded(std::move(close));
  this->*fields.itemMenu = &clipAdded(std::move(menu));
  if (chooser) chooserField(info.variants) = &clipAdded(std::move(chooser));
  // The rotation runs to 4 here; the category's handlers then take it to -3 and to 0 before the
  // last one calls itemPanelShown.
  wiggle(button, wiggled);
}

// The end of the wiggle: the panel is open.
void AtChange::itemPanelShown(Category category, Clip& button, Handler onClose) {
  KAVELA_VERIFY(itemPanelOpen(category), "a wardrobe panel is shown only after its button opened it");
  wiggleOver(button);
  menuBs.visible = false;
  // onClose is called with no argument, so each category passes a handler of its own that names
  // it. The connection is kept in _closeTap until closeItemPanel resets it.
  _closeTap = (this->*panelFields(category).close)->onTap.connect([this, onClose](const TouchEvent&) { (this->*onClose)(); });
  collectMemory();
  logMemory();
}

// Takes back what the two methods above did. removeElement skips a null field and nulls the ones
// it clears, after which itemPanelOpen is false for the category.
void AtChange::closeItemPanel(Category category) {
  const VariantKind variants = categoryInfo(category).variants;
  const ItemPanelFieldsOf& fields = panelFields(category);
  removeElement(this->*fields.backdrop);
  removeElement(this->*fields.close);
  removeElement(this->*fields.itemMenu);
  if (variants != VariantKind::None) removeElement(chooserField(variants));
  _closeTap.reset();
  menuBs.visible = true;
  // Pairs with the lock in openItemPanel; without it the bar would be visible but its buttons
  // would not answer.
  unlock();
  collectMemory();
  logMemory();
}

// An open garment panel's chooser stands on the garment's variant.
void AtChange::showOpenChooser() {
  for (Category category : garmentCategories()) {
    const CategoryInfo& info = categoryInfo(category);
    Clip* chooser = chooserField(info.variants);
    // Garments can share one chooser field, so a set field does not tell whose chooser it is;
    // itemPanelOpen does. It also verifies the category, so each garment needs an entry in
    // kItemPanelFields.
    if (!itemPanelOpen(category) || !chooser) continue;
    const std::string& code = hub().*info.variant;
    // A code with no frame of that name leaves the chooser where it is, and one already shown is
    // not played again.
    if (chooser->hasLabel(code) && chooser->frameLabel() != code) chooser->gotoAndPlay(code);
  }
}

// Each category has the same chain: the tap opens, two steps swing the button back and settle it,
// the third shows the panel and connects the close. A Handler carries no arguments, so the
// category and button are written out in the links.
void AtChange::onHairButtonTap() { openItemPanel(Category::Hair, menuBs.hairButton, &AtChange::onMotionFinish01); }
void AtChange::onMotionFinish01() { wiggleBack(menuBs.hairButton, &AtChange::onMotionFinish02); }
void AtChange::onMotionFinish02() { wiggleSettle(menuBs.hairButton, &AtChange::onMotionFinish03); }
void AtChange::onMotionFinish03() { itemPanelShown(Category::Hair, menuBs.hairButton, &AtChange::onCloseHair); }
void AtChange::onCloseHair() { closeItemPanel(Category::Hair); }

// The tap, the last step and the close must name one category. If the last step named another, its
// verify would fail; if the close did, the open panel's elements would stay while the bar came
// back.
void AtChange::onOuterButtonTap() { openItemPanel(Category::Outer, menuBs.outerButton, &AtChange::onMotionFinish11); }
void AtChange::onMotionFinish11() { wiggleBack(menuBs.outerButton, &AtChange::onMotionFinish12); }
void AtChange::onMotionFinish12() { wiggleSettle(menuBs.outerButton, &AtChange::onMotionFinish13); }
void AtChange::onMotionFinish13() { itemPanelShown(Category::Outer, menuBs.outerButton, &AtChange::onCloseOuter); }
void AtChange::onCloseOuter() { closeItemPanel(Category::Outer); }

void AtChange::onOnepeaceButtonTap() { openItemPanel(Category::Onepeace, menuBs.onepeaceButton, &AtChange::onMotionFinish21); }
void AtChange::onMotionFinish21() { wiggleBack(menuBs.onepeaceButton, &AtChange::onMotionFinish22); }
void AtChange::onMotionFinish22() { wiggleSettle(menuBs.onepeaceButton, &AtChange::onMotionFinish23); }
void AtChange::onMotionFinish23() { itemPanelShown(Category::Onepeace, menuBs.onepeaceButton, &AtChange::onCloseOnepeace); }
void AtChange::onCloseOnepeace() { closeItemPanel(Category::Onepeace); }

void AtChange::onTopsButtonTap() { openItemPanel(Category::Tops, menuBs.topsButton, &AtChange::onMotionFinish31); }
void AtChange::onMotionFinish31() { wiggleBack(menuBs.topsButton, &AtChange::onMotionFinish32); }
void AtChange::onMotionFinish32() { wiggleSettle(menuBs.topsButton, &AtChange::onMotionFinish33); }
void AtChange::onMotionFinish33() { itemPanelShown(Category::Tops, menuBs.topsButton, &AtChange::onCloseTops); }
void AtChange::onCloseTops() { closeItemPanel(Category::Tops); }

void AtChange::onBottomsButtonTap() { openItemPanel(Category::Bottoms, menuBs.bottomsButton, &AtChange::onMotionFinish41); }
void AtChange::onMotionFinish41() { wiggleBack(menuBs.bottomsButton, &AtChange::onMotionFinish42); }
void AtChange::onMotionFinish42() { wiggleSettle(menuBs.bottomsButton, &AtChange::onMotionFinish43); }
void AtChange::onMotionFinish43() { itemPanelShown(Category::Bottoms, menuBs.bottomsButton, &AtChange::onCloseBottoms); }
void AtChange::onCloseBottoms() { closeItemPanel(Category::Bottoms); }

// In the handler numbers the first digit is the category's place in this list, from 0, and the
// second is the step: onMotionFinish52 is the second step for the socks.
void AtChange::onSocksButtonTap() { openItemPanel(Category::Socks, menuBs.socksButton, &AtChange::onMotionFinish51); }
void AtChange::onMotionFinish51() { wiggleBack(menuBs.socksButton, &AtChange::onMotionFinish52); }
void AtChange::onMotionFinish52() { wiggleSettle(menuBs.socksButton, &AtChange::onMotionFinish53); }
void AtChange::onMotionFinish53() { itemPanelShown(Category::Socks, menuBs.socksButton, &AtChange::onCloseSocks); }
void AtChange::onCloseSocks() { closeItemPanel(Category::Socks); }

void AtChange::onShoesButtonTap() { openItemPanel(Category::Shoes, menuBs.shoesButton, &AtChange::onMotionFinish61); }
void AtChange::onMotionFinish61() { wiggleBack(menuBs.shoesButton, &AtChange::onMotionFinish62); }
void AtChange::onMotionFinish62() { wiggleSettle(menuBs.shoesButton, &AtChange::onMotionFinish63); }
void AtChange::onMotionFinish63() { itemPanelShown(Category::Shoes, menuBs.shoesButton, &AtChange::onCloseShoes); }
void AtChange::onCloseShoes() { closeItemPanel(Category::Shoes); }

}  // namespace kavela
