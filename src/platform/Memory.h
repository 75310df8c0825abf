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

// Every block of memory from this size up is mapped on its own and given back to the system
// the moment it is freed: the rasters of a screen left do not stay behind in a thread's heap.
// (glibc otherwise raises this threshold to the largest block freed so far, and a raster of a
// screen, made on a worker thread, then lives and dies inside that thread's heap.)
void mapLargeBlocksApart();

// While one lives (once large blocks are mapped apart), large blocks come from the threads'
// heaps and stay there when freed, and zeroed blocks are written at once: a burst of
// rasterising, whose librsvg layers are fresh blocks the size of the sheet, maps each page of
// its scratch memory once instead of on every layer. Once the last one is gone, large blocks
// are mapped apart again; what the burst freed stays in the heaps until the next
// giveBackFreedMemory().
class LargeBlocksReused {
 public:
  LargeBlocksReused();
  ~LargeBlocksReused();
  LargeBlocksReused(const LargeBlocksReused&) = delete;
  LargeBlocksReused& operator=(const LargeBlocksReused&) = delete;
};

}  // namespace kavela
