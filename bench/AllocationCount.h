#pragma once
#include <cstddef>

// Counts heap allocations made while counting is on (malloc and its kin, which operator new
// and the C libraries all go through), on the thread that turned counting on. Unavailable
// under the address sanitizer.
namespace bench {
bool allocationCountAvailable();
void countAllocations(bool on);
size_t allocationsCounted();
// Of those, the ones made inside SDL, Xlib or xcb (the window's present), by their callers.
size_t allocationsInWindowSystem();
}  // namespace bench
