/*
 * Walks a list of pointers to the look's strings, so the list's order is the order in the log.
 */
#include "dressup/FaceFields.h"

#include "app/OutfitState.h"
#include "platform/DebugLog.h"

namespace kavela {

void logFaceFields(const OutfitState& look) {
  for (const std::string* field : {&look.dataEb, &look.dataEs, &look.dataMth, &look.dataEf1, &look.dataEf2,
                                   &look.dataSEb, &look.dataSEs, &look.dataSMth, &look.dataSEf1, &look.dataSEf2})
    debugLog(*field);
}

}  // namespace kavela
