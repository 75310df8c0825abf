#include "platform/Motion.h"

#include <set>

namespace kavela {

namespace {
bool reduced = false;
}

bool reducedMotion() { return reduced; }
void setReducedMotion(bool on) { reduced = on; }

namespace {
std::set<std::string>& idleSymbols() {
  static std::set<std::string> symbols;
  return symbols;
}
}  // namespace

bool holdStillWhenCalm(std::initializer_list<const char*> symbols) {
  for (const char* s : symbols) idleSymbols().insert(s);
  return true;
}

bool holdsStillWhenCalm(const std::string& symbol) { return idleSymbols().count(symbol) > 0; }

}  // namespace kavela
