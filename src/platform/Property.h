#pragma once

namespace kavela {

// The numeric properties of an element that tweens and the art's keyframed motion animate.
enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha };

// The field a property names, in an element or in anything with the same fields (a layout
// entry).
template <typename T>
constexpr auto fieldOf(Property p) -> decltype(&T::x) {
  switch (p) {
    case Property::X: return &T::x;
    case Property::Y: return &T::y;
    case Property::ScaleX: return &T::scaleX;
    case Property::ScaleY: return &T::scaleY;
    case Property::Rotation: return &T::rotation;
    case Property::Alpha: return &T::alpha;
  }
  return &T::x;
}

}  // namespace kavela
