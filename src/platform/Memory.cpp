#include "platform/Memory.h"

#include <malloc.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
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

void mapLargeBlocksApart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

void runAgainWithHugePages(char** argv) {
#ifdef __GLIBC__
  constexpr const char* kTunable = "glibc.malloc.hugetlb=1";
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  if (tunables && std::strstr(tunables, "glibc.malloc.hugetlb")) return;  // as asked, or already so
  std::string value = tunables && *tunables ? std::string(tunables) + ":" + kTunable : kTunable;
  if (::setenv("GLIBC_TUNABLES", value.c_str(), 1) != 0) return;
  ::execv("/proc/self/exe", argv);
  // Not run again: the same work, with small pages.
  if (tunables) ::setenv("GLIBC_TUNABLES", tunables, 1);
  else ::unsetenv("GLIBC_TUNABLES");
#else
  (void)argv;
#endif
}

}  // namespace kavela
