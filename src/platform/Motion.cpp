#include "platform/Motion.h"

#include <set>

#include "platform/Stage.h"

namespace kavela {

namespace {
bool reduced = false;
}

bool reducedMotion() { return reduced; }
namespace {
// The held idle animations step again from the next tick, in their places in the tree.
void enlistAll(Stage& stage, DisplayObject& e) {
  stage.enlist(e);
  for (auto& child : e.children()) enlistAll(stage, *child);
}
}  // namespace

void setReducedMotion(bool on) {
  bool ended = reduced && !on;
  reduced = on;
  if (Stage* stage = Stage::ifOpen(); stage && ended) enlistAll(*stage, *stage);
}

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
