#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/ColorTransform.h"

namespace kavela {

class DisplayObject;

// Proof that change tracking misses nothing (debug builds and tests): it remembers how every
// element of a tree drew when last checked, and at the next check walks the whole tree and
// stops the game if an element draws differently without having marked the change, or if an
// ancestor of a marked element was not told. A missed mark would be a wrong frame.
class ChangeCheck {
 public:
  // Walks the tree under `root`; calls `missed` for each change that was not marked (the
  // element and what changed) and returns how many there were.
  template <typename F>
  int check(const DisplayObject& root, F&& missed) {
    int count = 0;
    walk(root, [&](const DisplayObject& e, const char* what) {
      ++count;
      missed(e, what);
    });
    since_ = nextEpoch();
    return count;
  }
  // Stops the game at the first unmarked change (the engine's own check after each tick).
  void verify(const DisplayObject& root);
  // The element is gone: what it drew is forgotten.
  void forget(const DisplayObject* e) { looks_.erase(e); }

 private:
  struct Look {
    double x, y, scaleX, scaleY, shearX, shearY, rotation, alpha;
    bool visible, presentOnFrame;
    ColorTransform ct;
    uint64_t children, ownVersion;
    bool operator==(const Look& o) const;
  };
  template <typename F>
  void walk(const DisplayObject& root, F&& missed);
  static Look lookOf(const DisplayObject& e);
  static uint64_t nextEpoch();
  std::unordered_map<const DisplayObject*, Look> looks_;
  uint64_t since_ = 0;
};

}  // namespace kavela

#include "platform/DisplayObject.h"

namespace kavela {

template <typename F>
void ChangeCheck::walk(const DisplayObject& e, F&& missed) {
  Look now = lookOf(e);
  auto [it, first] = looks_.try_emplace(&e, now);
  if (!first && !(it->second == now)) {
    if (e.changedAt() < since_) missed(e, "drew differently without marking the change");
    it->second = now;
  }
  for (auto& c : e.children()) {
    if (c->subtreeChangedAt() > e.subtreeChangedAt()) missed(*c, "holds a change its parent was not told of");
    walk(*c, missed);
  }
}

}  // namespace kavela
