/*
 * Keeps one record object for each name: the first open reads it through the store's read, and
 * later opens return the same object with its unsaved changes. flush hands the values back to the
 * store's write.
 */
#include "platform/store/LocalStore.h"

#include "platform/DebugLog.h"

namespace kavela {

StoreRecord::StoreRecord(LocalStore& store, std::string name, StoredRecord stored)
    : store_(store), name_(std::move(name)), values_(std::move(stored.values)), keepOnDevice_(stored.keepOnDevice) {}

std::optional<std::string> StoreRecord::text(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  // A value of another type counts as absent, so the caller's default applies.
  if (const auto* value = std::get_if<std::string>(&found->second)) return *value;
  return std::nullopt;
}

std::optional<bool> StoreRecord::boolean(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  if (const auto* value = std::get_if<bool>(&found->second)) return *value;
  return std::nullopt;
}

bool StoreRecord::flush() {
  // This flag comes from the read and stops the flush from replacing a file that was neither
  // understood nor copied.
  if (keepOnDevice_) {
    debugLog("LocalStore: " + name_ + " could not be read at the start; it is kept as it is and not written");
    return false;
  }
  return store_.write(name_, values_);
}

StoreRecord& LocalStore::open(const std::string& name) {
  auto& record = records_[name];
  if (!record) record = std::make_unique<StoreRecord>(*this, name, read(name));
  return *record;
}

}  // namespace kavela
