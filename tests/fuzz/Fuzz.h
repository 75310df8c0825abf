#pragma once
// A fuzz target of a loader of outside input: built against clang's libFuzzer by `make fuzz`,
// and with GCC as a replayer of its corpus in `make test` (ReplayMain.cpp).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace kavela::fuzz {

// A broken invariant: reported the way a sanitizer reports, so that both drivers stop on it.
[[noreturn]] inline void broken(const std::string& what) {
  std::fprintf(stderr, "fuzz invariant broken: %s\n", what.c_str());
  std::abort();
}

inline void check(bool holds, const std::string& what) {
  if (!holds) broken(what);
}

}  // namespace kavela::fuzz
