// Replaces the C allocator's entry points in this executable with counting wrappers that
// forward to glibc's own functions. Each counted allocation is put down to the first caller
// outside the C and C++ runtimes: inside SDL, Xlib or xcb (the window system's), or the game's.
#include "AllocationCount.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace {
bool counting = false;
std::thread::id counter;
size_t counted = 0, inWindowSystem = 0;
thread_local bool looking = false;

bool named(const char* file, const char* part) { return file && std::strstr(file, part); }

// Whether the allocation was asked for by SDL or the X libraries (through any runtime frames).
bool fromWindowSystem() {
  void* frames[12];
  int n = backtrace(frames, 12);
  for (int i = 2; i < n; ++i) {
    Dl_info info{};
    if (!dladdr(frames[i], &info)) return false;
    const char* file = info.dli_fname;
    if (named(file, "libc.so") || named(file, "libstdc++") || named(file, "libgcc_s")) continue;
    return named(file, "libSDL2") || named(file, "libX11") || named(file, "libxcb") || named(file, "libXext");
  }
  return false;
}

[[maybe_unused]] void note() {
  if (!counting || looking || std::this_thread::get_id() != counter) return;
  looking = true;
  ++counted;
  if (fromWindowSystem()) ++inWindowSystem;
  looking = false;
}
}  // namespace

namespace bench {
void countAllocations(bool on) {
  if (on) {
    void* warm[2];
    backtrace(warm, 2);  // loads the unwinder once, before anything is counted
    counter = std::this_thread::get_id();
  }
  counting = on;
}
size_t allocationsCounted() { return counted; }
size_t allocationsInWindowSystem() { return inWindowSystem; }
#if defined(__SANITIZE_ADDRESS__)
bool allocationCountAvailable() { return false; }
#else
bool allocationCountAvailable() { return true; }
#endif
}  // namespace bench

#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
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
