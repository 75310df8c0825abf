// The saved record as the disk may hold it: decoded without a crash; what it gives encodes
// and decodes back to itself; the hub's load and the start's defaults take it whatever it
// holds.
#include "Fuzz.h"
#include "look/SaveRecord.h"
#include "platform/DebugLog.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/RecordJson.h"

using namespace kavela;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] { setDebugLogCapture(true); return true; }();
  (void)quiet;
  clearCapturedDebugLines();
  DecodedRecord decoded = decodeRecord(std::string(reinterpret_cast<const char*>(data), size));
  DecodedRecord again = decodeRecord(encodeRecord(decoded.values));
  fuzz::check(again.values == decoded.values, "a record does not come back as it was written");
  fuzz::check(again.problems.empty(), "a record the store wrote does not read back cleanly");
  MemoryStore store({{SaveRecord::kStoreName, decoded.values}});
  SaveRecord record(store.open(SaveRecord::kStoreName));
  OutfitState look;
  std::string tune = SaveRecord::kDefaultTune;
  record.load(look, tune);
  record.writeDefaults();
  record.load(look, tune);
  for (const auto& key : SaveRecord::keys()) {
    bool flagged = key.group == SaveRecord::Group::A ? record.lookFlag() : record.colourFlag();
    fuzz::check(flagged || record.record().has(key.name), std::string("the defaults left out ") + key.name);
  }
  return 0;
}
