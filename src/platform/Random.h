#pragma once
#include <cstdint>
#include <random>

namespace kavela {

// Uniform random numbers in [0, 1) from a seedable source.
class Random {
 public:
  explicit Random(uint64_t seed = std::random_device{}()) : engine_(seed) {}
  void seed(uint64_t s) { engine_.seed(s); }
  double next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace kavela
