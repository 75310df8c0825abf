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

// Runs this program again, with the same arguments, with the C library's large blocks in huge
// pages (glibc's malloc.hugetlb tunable, read only as a program starts), unless it runs so
// already or cannot be run again (then it returns). For a run that draws art far larger than
// the screen: librsvg's layer for each part drawn with opacity is a fresh block the size of the
// sheet, and reading its untouched pages costs a page fault per 4 KiB where a huge page costs
// one per 2 MiB.
void runAgainWithHugePages(char** argv);

}  // namespace kavela
