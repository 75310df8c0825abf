#include "platform/Memory.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>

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

namespace {
constexpr int kApartFrom = 256 << 10;  // large blocks mapped apart from this size up
constexpr int kTrimAbove = 128 << 10;  // glibc's own threshold for trimming a heap's top
std::atomic<bool> largeBlocksApart{false};
std::atomic<int> reusers{0};
}  // namespace

void mapLargeBlocksApart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kApartFrom);
  largeBlocksApart = true;
#endif
}

LargeBlocksReused::LargeBlocksReused() {
#ifdef __GLIBC__
  if (!largeBlocksApart || reusers++ > 0) return;
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
}

LargeBlocksReused::~LargeBlocksReused() {
#ifdef __GLIBC__
  if (!largeBlocksApart || --reusers > 0) return;
  mallopt(M_TRIM_THRESHOLD, kTrimAbove);
  mallopt(M_MMAP_THRESHOLD, kApartFrom);
#endif
}

}  // namespace kavela

// A sanitizer's own calloc stays (it keeps the books of every block).
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define KAVELA_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KAVELA_SANITIZED_HEAP 1
#endif

#if defined(__GLIBC__) && !defined(KAVELA_SANITIZED_HEAP)
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_malloc(size_t size);  // not `malloc`: a compiler makes malloc + memset a calloc

// While large blocks are reused, a zeroed block is written with zeros at once. glibc leaves
// the fresh part of a block untouched (the system's pages read as zeros), and cairo reads a
// layer's pixels before it writes them: each page is then mapped twice, first to the shared
// page of zeros and then to a page of its own, and the second mapping stops every thread of
// the game to forget the first. Written first, a page is mapped once. Always zeros, whichever
// moment another thread asks. Weak: a benchmark's allocation counter stands in for it.
extern "C" __attribute__((weak)) void* calloc(size_t count, size_t size) noexcept {
  if (kavela::reusers.load(std::memory_order_relaxed) == 0) return __libc_calloc(count, size);
  size_t bytes;
  if (__builtin_mul_overflow(count, size, &bytes)) {
    errno = ENOMEM;
    return nullptr;
  }
  void* block = __libc_malloc(bytes);
  if (block) std::memset(block, 0, bytes);
  return block;
}
#endif
