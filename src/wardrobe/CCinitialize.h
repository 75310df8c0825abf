#pragma once
#include <string>

#include "platform/Clip.h"
#include "look/VariantTables.h"

namespace kavela {

// Puts a garment's saved colour variant back on its layer when the dress-up screen is set
// up. It has no art; all its work is done when it is made, and it writes no field: the hub
// keeps the code it loaded, even one outside "cc1".."cc5" (which shows as "cc1").
class CCinitialize : public DisplayObject {
 public:
  CCinitialize(Clip& target, const std::string& ccData);
  std::string kind() const override { return "CCinitialize"; }

 protected:
  CCinitialize(VariantKind table, Clip& target, const std::string& ccData);

 private:
  Clip& _ccChangeTarget;
  std::string _ccData;
  VariantTransforms _ccc;  // "cc1" .. "cc5"
};

// The same for the shoes, with the shoes' own variants.
class CCinitialize2 : public CCinitialize {
 public:
  CCinitialize2(Clip& target, const std::string& ccData);
  std::string kind() const override { return "CCinitialize2"; }
};

}  // namespace kavela
