/*
 * Set-up logs memory before asking for a collection, teardown after it, so the two figures differ
 * in kind.
 */
#include "rooms/RoomLog.h"

#include "platform/DebugLog.h"
#include "platform/Memory.h"

namespace kavela {

void logRoomSetUp(const std::string& line) {
  debugLog(line);
  logMemory();
  collectMemory();
}

void logRoomTearDown(const std::string& line) {
  collectMemory();
  if (!line.empty()) debugLog(line);
  logMemory();
}

}  // namespace kavela
