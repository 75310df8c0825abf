#include "face/FaceLayer.h"
#include "look/Categories.h"

namespace kavela {

namespace {
// Every layer of a face feature's row (the eyebrows, the three eye layers, the mouth, the two
// effects) is a face layer that follows and records the row's item field.
const bool kBound = [] {
  for (Category feature : faceCategories())
    for (const WornLayer& worn : categoryInfo(feature).worn)
      ArtLibrary::bindClass(worn.symbol, [&worn] { return std::make_unique<FaceLayer>(worn); });
  return true;
}();
}  // namespace

}  // namespace kavela
