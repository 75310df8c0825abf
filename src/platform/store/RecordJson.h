#pragma once
#include <string>
#include <vector>

#include "platform/store/LocalStore.h"

namespace kavela {

// A record's file: one JSON object whose members are the keys with their text or Boolean
// values, in UTF-8.
struct DecodedRecord {
  StoreValues values;
  std::vector<std::string> problems;  // why some or all of the file was not taken
};

DecodedRecord decodeRecord(const std::string& json);
// Never throws on bad UTF-8: invalid bytes are written as U+FFFD.
std::string encodeRecord(const StoreValues& values);

}  // namespace kavela
