#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace kavela {

// One value of a record: a text or a Boolean, and it keeps its type.
using StoreValue = std::variant<std::string, bool>;
using StoreValues = std::map<std::string, StoreValue>;

class LocalStore;

// What the device holds for a record, as read when it is opened.
struct StoredRecord {
  StoreValues values;
  // The device's copy could not be read (or was bad and could not be kept aside): it must
  // not be written over by anything but the player's own save.
  bool keepOnDevice = false;
};

// A named key-value record of the local store. Writes change it in memory; flush() writes
// it to the device. Main thread only.
class StoreRecord {
 public:
  StoreRecord(LocalStore& store, std::string name, StoredRecord stored);
  StoreRecord(const StoreRecord&) = delete;
  StoreRecord& operator=(const StoreRecord&) = delete;

  const std::string& name() const { return name_; }
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  // The value of `key` if it is there and of that type.
  std::optional<std::string> text(const std::string& key) const;
  std::optional<bool> boolean(const std::string& key) const;
  void setText(const std::string& key, std::string value) { values_[key] = std::move(value); }
  void setBoolean(const std::string& key, bool value) { values_[key] = value; }
  void clear() { values_.clear(); }
  const StoreValues& values() const { return values_; }

  // Writes the record to the device; false when that failed (the values stay in memory).
  // While the device's copy is kept (it could not be read), nothing is written.
  bool flush();
  bool keptOnDevice() const { return keepOnDevice_; }
  // The player's own save: later flushes replace the device's copy even if it could not be
  // read at the start.
  void replaceOnDevice() { keepOnDevice_ = false; }

 private:
  LocalStore& store_;
  std::string name_;
  StoreValues values_;
  bool keepOnDevice_;
};

// The local persistent store: records opened by name.
class LocalStore {
 public:
  virtual ~LocalStore() = default;
  // The record named `name`, read from the device the first time; later opens in the same
  // run give the same record. It lives as long as the store.
  StoreRecord& open(const std::string& name);

 protected:
  friend class StoreRecord;
  // What the device holds for `name` (empty for a record never written).
  virtual StoredRecord read(const std::string& name) = 0;
  virtual bool write(const std::string& name, const StoreValues& values) = 0;

 private:
  std::map<std::string, std::unique_ptr<StoreRecord>> records_;
};

}  // namespace kavela
