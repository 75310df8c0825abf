#pragma once
#include <cstdio>
#include <string>

namespace bench {

// One line per speed goal, in the form `make bench` gathers into its closing table:
//   goal | <the goal> | <the figure measured> | met
// The figure says min / median / max where the goal is about a spread of ticks.
inline void printGoal(const std::string& goal, const std::string& figure, bool met) {
  std::printf("goal | %s | %s | %s\n", goal.c_str(), figure.c_str(), met ? "met" : "NOT met");
  std::fflush(stdout);
}

}  // namespace kavela::bench
