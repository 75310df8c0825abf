/*
 * Places the collection before or after the memory line, which decides whether the figures logged
 * can already reflect it.
 */
#include "platform/SetUpLog.h"

#include "platform/DebugLog.h"
#include "platform/Memory.h"

namespace kavela {

void logSetUp(const std::string& line, Collect collect) {
  debugLog(line);
  if (collect == Collect::BeforeMemoryLine) collectMemory();
  logMemory();
  if (collect == Collect::AfterMemoryLine) collectMemory();
}

void logTearDown(const std::string& line) {
  collectMemory();
  if (!line.empty()) debugLog(line);
  logMemory();
}

}  // namespace kavela
