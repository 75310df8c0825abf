#pragma once
#include <cstdio>
#include <cstdlib>

// Stops the game at once when one of its invariants is broken, naming the condition and
// what it means. Unlike assert it holds in release builds too: a broken state never plays on.
#define KAVELA_VERIFY(condition, what)                                                          \
  do {                                                                                          \
    if (!(condition)) {                                                                         \
      std::fprintf(stderr, "kavela: %s (%s failed at %s:%d)\n", what, #condition, __FILE__, __LINE__); \
      std::abort();                                                                             \
    }                                                                                           \
  } while (0)
