#pragma once
#include <string>
#include <variant>
#include <vector>

#include "look/OutfitState.h"

namespace kavela {

class StoreRecord;

// The record "kavelaData" that outlives a run: the look last saved, the tune last chosen,
// and the flags telling whether a look and its colour variants have ever been saved.
class SaveRecord {
 public:
  enum class Group { A, B };
  struct Key {
    const char* name;
    Group group;
    std::variant<std::string OutfitState::*, bool OutfitState::*, std::nullptr_t> field;  // nullptr: the tune
  };
  // The 31 keys in the order their defaults are written.
  static const std::vector<Key>& keys();
  static constexpr const char* kStoreName = "kavelaData";
  static constexpr const char* kTuneKey = "dataMusicN_01";
  static constexpr const char* kDefaultTune = "Music02";

  explicit SaveRecord(StoreRecord& record) : record_(record) {}

  bool lookFlag() const;   // loadFlag is "1"
  bool colourFlag() const; // loadFlag2 is "1"

  // At every start: the defaults of each group whose flag is not set; no flag is written.
  void writeDefaults();
  // Once per run by the hub: each group whose flag is set into the look (and the tune).
  void load(OutfitState& look, std::string& musicName) const;
  // The look the hub will load, read without a debug line: the title shows it before the hub
  // has loaded it.
  OutfitState savedLook() const;
  // Leaving the dress-up screen: both flags and every key but the tune, in one flush. The
  // only write that may replace a record the device could not give back at the start.
  void saveLook(const OutfitState& look);
  // The study room's music player: the tune and loadFlag.
  void saveTune(const std::string& musicName);

  StoreRecord& record() { return record_; }

 private:
  void read(OutfitState& look, std::string& musicName, bool logged) const;
  StoreRecord& record_;
};

}  // namespace kavela
