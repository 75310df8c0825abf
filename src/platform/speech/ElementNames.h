#pragma once
#include <functional>
#include <optional>
#include <string>

namespace kavela {

class DisplayObject;

// What the player is told an element is: the short name its tooltip shows ("Denim shirt"),
// and the line self-voicing says when the focus or the pointer reaches it ("Tops, denim
// shirt, 4 of 11").
struct ElementName {
  std::string shown;
  std::string spoken;
  int mark = 0;  // a colour variant's mark shown before the name (1..5), 0 for none
};

// The game names its elements; the engine's tooltips and voice ask it. An element without
// a name of its own may lie inside one that has one (a card's picture in its card).
using ElementNamer = std::function<std::optional<ElementName>(DisplayObject&)>;
void setElementNamer(ElementNamer namer);
std::optional<ElementName> nameOf(DisplayObject& element);
// The element's name, or that of the nearest element around it that has one, with that
// element.
struct NamedElement {
  DisplayObject* element;
  ElementName name;
};
std::optional<NamedElement> namedAround(DisplayObject* element);

}  // namespace kavela
