/*
 * Recolours a layer once, during construction; the garment and shoes constructors both go through
 * the protected one and differ only in the table they pass.
 */
#include "wardrobe/CCinitialize.h"

namespace kavela {

CCinitialize::CCinitialize(Clip& target, const std::string& ccData)
    : CCinitialize(VariantKind::Garment, target, ccData) {}

CCinitialize::CCinitialize(VariantKind table, Clip& target, const std::string& ccData)
    : _ccChangeTarget(target), _ccData(ccData), _ccc(variantTransforms(table)) {
  _ccChangeTarget.setColorTransform(transformOf(_ccc, _ccData));
}

CCinitialize2::CCinitialize2(Clip& target, const std::string& ccData)
    : CCinitialize(VariantKind::Shoes, target, ccData) {}

}  // namespace kavela
