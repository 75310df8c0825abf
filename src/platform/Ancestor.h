#pragma once
#include "platform/DisplayObject.h"
#include "platform/Verify.h"

namespace kavela {

// The nearest ancestor of an element that is a T, or nullptr.
template <typename T>
T* ancestorOf(const DisplayObject& element) {
  for (DisplayObject* p = element.parent(); p; p = p->parent())
    if (auto* typed = dynamic_cast<T*>(p)) return typed;
  return nullptr;
}

// The nearest ancestor that is a T; an element placed where it has none is a broken tree.
template <typename T>
T& ancestor(const DisplayObject& element) {
  T* found = ancestorOf<T>(element);
  KAVELA_VERIFY(found, "an element stands outside the screen it belongs to");
  return *found;
}

}  // namespace kavela
