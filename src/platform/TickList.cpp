#include "platform/TickList.h"

#include <algorithm>

#include "platform/DisplayObject.h"

namespace kavela {

namespace {
int depthOf(const DisplayObject* e) {
  int d = 0;
  for (; e->parent(); e = e->parent()) ++d;
  return d;
}
}  // namespace

bool treeBefore(const DisplayObject& a, const DisplayObject& b) {
  const DisplayObject *x = &a, *y = &b;
  int dx = depthOf(x), dy = depthOf(y);
  for (; dx > dy; --dx) x = x->parent();
  for (; dy > dx; --dy) y = y->parent();
  if (x == y) return x == &a && &a != &b;  // one holds the other: the holder comes first
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  const DisplayObject* parent = x->parent();
  if (!parent) return x < y;  // two trees: any fixed order
  for (auto& c : parent->children()) {
    if (c.get() == x) return true;
    if (c.get() == y) return false;
  }
  return false;
}

TickList::TickList(bool DisplayObject::*flag) : flag_(flag) { items_.reserve(256); }

void TickList::add(DisplayObject& element) {
  if (element.*flag_) return;
  element.*flag_ = true;
  // New elements mostly come last in the tree: look for the place from the end.
  size_t at = items_.size();
  while (at > 0 && (!items_[at - 1] || treeBefore(element, *items_[at - 1]))) --at;
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), &element);
  if (cursor_ != kNone && at <= cursor_) ++cursor_;  // already passed in this visit
}

void TickList::remove(DisplayObject& element) {
  if (!(element.*flag_)) return;
  element.*flag_ = false;
  auto it = std::find(items_.begin(), items_.end(), &element);
  if (it == items_.end()) return;
  if (cursor_ != kNone) *it = nullptr;  // the visit under way keeps its places
  else items_.erase(it);
}

void TickList::forget(DisplayObject& e) { e.*flag_ = false; }

}  // namespace kavela
