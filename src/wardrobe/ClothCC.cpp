#include "wardrobe/ClothCC.h"

#include "look/Look.h"
#include "platform/DebugLog.h"
#include "platform/sound/ShortSounds.h"
#include "wardrobe/Variants.h"

namespace kavela {

namespace {
constexpr int kVariants = 5;
constexpr int kBackToFirst = 6;
}  // namespace

ClothCC::ClothCC(Clip& target, const std::string& ccNo)
    : ClothCC(VariantKind::Garment, target, ccNo) {}

ClothCC::ClothCC(VariantKind table, Clip& target, const std::string& ccNo)
    : Clip(variantChooserSymbol(table)),
      ccBtn(bind("ccBtn")),
      _ccChangeTarget(target),
      _ccNo(ccNo),
      _select02(std::make_unique<Sound>("Select02")),
      _ccc(variantTransforms(table)) {
  for (int frame = 1; frame <= kVariants; ++frame) addFrameRule(frame, [this] { variantStep(); });
  addFrameRule(kBackToFirst, [this] { gotoAndPlay("cc1"); });
  _listeners.on(ccBtn.onTap, [this] { onCcBtnTap(); });
}

// The chooser shows the variant it was opened on and applies it again, which changes nothing
// to see. It stands on "cc1" from the start, whose step has run (and stopped it) as it
// appeared; a code that none of its frames carries leaves it there, plain and writing "cc1".
void ClothCC::setUp() {
  if (hasLabel(_ccNo) && frameLabel() != _ccNo) gotoAndPlay(_ccNo);
  debugLog("[object " + _ccChangeTarget.kind() + "] " + _ccNo);
}

void ClothCC::tearDown() { _listeners.clear(); }

void ClothCC::variantStep() {
  stop();
  const std::string code = frameLabel();
  _ccChangeTarget.setColorTransform(transformOf(_ccc, code));
  Doll* doll = dollOf(*this);
  OutfitState* look = lookOf(*this);
  if (!doll || !look) return;
  // Whichever garment layer it was given, the first that is the target keeps the code.
  for (Category garment : garmentCategories()) {
    const CategoryInfo& info = categoryInfo(garment);
    if (&doll->layer(info.layer().layer) == &_ccChangeTarget) {
      look->*info.variant = code;
      return;
    }
  }
}

void ClothCC::onCcBtnTap() {
  playShortSound(*_select02);
  nextFrame();
}

ClothCC2::ClothCC2(Clip& target, const std::string& ccNo)
    : ClothCC(VariantKind::Shoes, target, ccNo) {}

}  // namespace kavela
