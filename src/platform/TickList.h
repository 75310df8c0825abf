#pragma once
#include <cstddef>
#include <vector>

namespace kavela {

class DisplayObject;

// Elements of the stage that take part in each tick (playing timelines, tick listeners), kept
// in tree order so that a tick visits them as a walk of the whole tree would, without the walk.
// An element is in the list at most once; the element carries the flag that says so.
class TickList {
 public:
  explicit TickList(bool DisplayObject::*flag);

  // Puts the element in its place in tree order (nothing if it is in already). Added while
  // the list is visited, it is visited in this visit only if it comes after the element being
  // visited, as in a walk of the tree.
  void add(DisplayObject& element);
  void remove(DisplayObject& element);
  size_t size() const { return items_.size(); }

  // Visits the elements in tree order.
  template <typename F>
  void visit(F&& f) {
    for (cursor_ = 0; cursor_ < items_.size(); ++cursor_)
      if (DisplayObject* e = items_[cursor_]) f(*e);
    cursor_ = kNone;
  }
  // Drops the elements that `keep` says no longer take part.
  template <typename F>
  void prune(F&& keep) {
    size_t out = 0;
    for (DisplayObject* e : items_) {
      if (!e) continue;
      if (keep(*e)) items_[out++] = e;
      else forget(*e);
    }
    items_.resize(out);
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  void forget(DisplayObject& e);
  std::vector<DisplayObject*> items_;
  size_t cursor_ = kNone;
  bool DisplayObject::*flag_;
};

// Whether `a` comes before `b` in a walk of the tree (parents before their children, earlier
// children before later ones).
bool treeBefore(const DisplayObject& a, const DisplayObject& b);

}  // namespace kavela
