/*
 * Asks the game's namer what an element is called, or the nearest named one around it.
 */
#include "platform/speech/ElementNames.h"

#include "platform/DisplayObject.h"

namespace kavela {

namespace {
ElementNamer& namer() {
  static ElementNamer n;
  return n;
}
}  // namespace

void setElementNamer(ElementNamer n) { namer() = std::move(n); }

std::optional<ElementName> nameOf(DisplayObject& element) {
  // Calling an empty std::function would throw, so elements are nameless until a namer is set.
  if (!namer()) return std::nullopt;
  return namer()(element);
}

std::optional<NamedElement> namedAround(DisplayObject* element) {
  for (DisplayObject* d = element; d; d = d->parent())
    if (auto name = nameOf(*d)) return NamedElement{d, *name};
  return std::nullopt;
}

}  // namespace kavela
