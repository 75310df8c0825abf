#include "platform/Memory.h"

#include <malloc.h>

#include <cmath>

#include "platform/DebugLog.h"

namespace kavela {

size_t heapInUse() {
  struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;  // small blocks and the large ones malloc maps on their own
}

std::string memoryLine() {
  return "MemoryUse : " + std::to_string(std::lround(heapInUse() / 1024.0)) + "KByte";
}

void logMemory() { debugLog(memoryLine()); }

void collectMemory() { malloc_trim(0); }

}  // namespace kavela
