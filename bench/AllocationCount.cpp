// Replaces the C allocator's entry points in this executable with counting wrappers that
// forward to glibc's own functions.
#include "AllocationCount.h"

#include <cerrno>

namespace {
bool counting = false;
size_t counted = 0;
// Runs before the forwarded call, so a request that then fails is counted too.
void note() {
  if (counting) ++counted;
}
}  // namespace

namespace bench {
// Switching on doesn't reset the total: 3 allocations in one counted stretch and 2 in the next
// read as 5.
void countAllocations(bool on) { counting = on; }
size_t allocationsCounted() { return counted; }
#if defined(__SANITIZE_ADDRESS__)
// The wrappers are compiled out in this build, so the total would stay 0 whatever was allocated.
bool allocationCountAvailable() { return false; }
#else
bool allocationCountAvailable() { return true; }
#endif
}  // namespace bench

#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
// Calling malloc itself from the wrapper would recurse without end; these names reach glibc's
// allocator directly.
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);

void* malloc(size_t n) {
  note();
  return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
  note();
  return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
  note();
  return __libc_realloc(p, n);
}
void* memalign(size_t align, size_t n) {
  note();
  return __libc_memalign(align, n);
}
void* aligned_alloc(size_t align, size_t n) {
  note();
  return __libc_memalign(align, n);
}
int posix_memalign(void** out, size_t align, size_t n) {
  note();
  void* p = __libc_memalign(align, n);
  // The error is the return value, and *out keeps its old value.
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
void free(void* p) { __libc_free(p); }
}
#endif
