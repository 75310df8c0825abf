/*
 * Logs a panel's set-up and tear-down; the line comes before the collection at set-up and after it
 * at tear-down.
 */
#include "face/PanelLog.h"

#include "platform/DebugLog.h"
#include "platform/Memory.h"

namespace kavela {

void logPanelSetUp(const std::string& line) {
  debugLog(line);
  collectMemory();
  logMemory();
}

void logPanelTearDown(const std::string& line) {
  collectMemory();
  debugLog(line);
  logMemory();
}

}  // namespace kavela
