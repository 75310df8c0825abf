#pragma once
#include <map>
#include <set>

#include "platform/store/LocalStore.h"

namespace kavela {

// The local store in memory, for tests of the game. stored() is what the device holds;
// a new MemoryStore made from it is the next start of the game.
class MemoryStore : public LocalStore {
 public:
  using Records = std::map<std::string, StoreValues>;
  explicit MemoryStore(Records stored = {}) : stored_(std::move(stored)) {}

  // While on, every flush fails and leaves stored() as it was.
  void setFlushFails(bool fails) { flushFails_ = fails; }
  // The record named `name` cannot be read at its next opening, as a file without read rights.
  void setUnreadable(const std::string& name) { unreadable_.insert(name); }
  // Flushes asked for, failed ones included.
  int flushCount() const { return flushCount_; }
  const Records& stored() const { return stored_; }

 protected:
  StoredRecord read(const std::string& name) override;
  bool write(const std::string& name, const StoreValues& values) override;

 private:
  Records stored_;
  std::set<std::string> unreadable_;
  bool flushFails_ = false;
  int flushCount_ = 0;
};

}  // namespace kavela
