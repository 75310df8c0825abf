#pragma once
#include <cstddef>

// Counts heap allocations made while counting is on (malloc and its kin, which operator new
// and the C libraries all go through). Unavailable under the address sanitizer.
namespace bench {
bool allocationCountAvailable();
void countAllocations(bool on);
size_t allocationsCounted();
}  // namespace bench
