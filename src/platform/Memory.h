#pragma once
#include <string>

namespace kavela {

// The heap in use by the process, in bytes.
size_t heapInUse();
// "MemoryUse : <heap / 1024, rounded>KByte", written to the debug log.
std::string memoryLine();
void logMemory();
// Returns freed heap to the system (the game's "collect memory" request).
void collectMemory();

}  // namespace kavela
