#include "look/LookDraft.h"

#include "look/SaveRecord.h"
#include "platform/DebugLog.h"
#include "platform/store/LocalStore.h"

namespace kavela {

LookDraft::LookDraft(LocalStore& store) : record_(store.open(kStoreName)) {}

std::optional<OutfitState> LookDraft::look() const {
  SaveRecord draft(record_);
  if (!draft.lookFlag() || !draft.colourFlag()) return std::nullopt;
  OutfitState look;
  std::string tune;
  draft.load(look, tune);
  return look;
}

void LookDraft::keep(const OutfitState& look) {
  SaveRecord(record_).saveLook(look);
  debugLog("draft kept");
}

// Nothing to write when there is no draft (a bad one set aside stays, as a bad record does,
// until a draft is kept over it).
void LookDraft::end() {
  if (record_.values().empty()) return;
  record_.clear();
  record_.flush();
}

}  // namespace kavela
