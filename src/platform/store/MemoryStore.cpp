/*
 * Keeps records in a map instead of on a device; a write that fails leaves the earlier values
 * there, and the next read of that name gives them again.
 */
#include "platform/store/MemoryStore.h"

#include "platform/DebugLog.h"

namespace kavela {

StoredRecord MemoryStore::read(const std::string& name) {
  if (unreadable_.count(name)) return {{}, true};
  auto found = stored_.find(name);
  return {found == stored_.end() ? StoreValues{} : found->second, false};
}

bool MemoryStore::write(const std::string& name, const StoreValues& values) {
  ++flushCount_;
  if (flushFails_) {
    debugLog("MemoryStore: flush of " + name + " failed");
    return false;
  }
  stored_[name] = values;
  return true;
}

}  // namespace kavela
