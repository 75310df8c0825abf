/*
 * Reads the look through the category table's member pointers, in two passes so that items precede
 * positions.
 */
#include "dressup/FaceFields.h"

#include "look/Categories.h"
#include "platform/DebugLog.h"

namespace kavela {

void logFaceFields(const OutfitState& look) {
  for (Category face : faceCategories()) debugLog(look.*categoryInfo(face).layer().item);
  for (Category face : faceCategories()) debugLog(look.*categoryInfo(face).position);
}

}  // namespace kavela
