#pragma once
#include <optional>

#include "look/OutfitState.h"

namespace kavela {

class LocalStore;
class StoreRecord;

// The look a closed window left in the dressing room, unsaved: kept as a record of its own
// beside the save record ("kavelaDraft", the save record's keys), written whole or not at
// all as the record is, and never over it. A bad one is set aside as a bad record is, and
// there is then no draft. An empty record is no draft.
class LookDraft {
 public:
  static constexpr const char* kStoreName = "kavelaDraft";
  explicit LookDraft(LocalStore& store);

  std::optional<OutfitState> look() const;
  void keep(const OutfitState& look);
  void end();

 private:
  StoreRecord& record_;
};

}  // namespace kavela
