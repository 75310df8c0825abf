#pragma once
#include <memory>
#include <string>

#include "platform/Clip.h"
#include "platform/ListenerGroup.h"
#include "platform/sound/SoundDevice.h"
#include "look/VariantTables.h"

namespace kavela {

// The colour-variant chooser shown above a garment's item menu: one button that steps the
// garment's layer through "cc1" .. "cc5" and back, with a click. Frames 1 to 5 show the
// chooser in each variant; each arrival there recolours the layer and writes the variant
// into the look, for the garment layer of the doll it stands on; frame 6 only leads back to
// "cc1".
class ClothCC : public Clip {
 public:
  ClothCC(Clip& target, const std::string& ccNo);

  Clip& ccBtn;

 protected:
  ClothCC(VariantKind table, Clip& target, const std::string& ccNo);
  void setUp() override;
  void tearDown() override;

 private:
  void variantStep();
  void onCcBtnTap();

  Clip& _ccChangeTarget;
  std::string _ccNo;
  std::unique_ptr<Sound> _select02;
  VariantTransforms _ccc;  // "cc1" .. "cc5"
  ListenerGroup _listeners;
};

// The chooser of the shoes, with the shoes' own variants.
class ClothCC2 : public ClothCC {
 public:
  ClothCC2(Clip& target, const std::string& ccNo);
};

}  // namespace kavela
