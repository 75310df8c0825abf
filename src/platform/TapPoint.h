#pragma once
#include <optional>

#include "platform/Matrix.h"

namespace kavela {

class DisplayObject;
class Stage;

// As a finger would find it: a stage point where hit-testing gives the element (or something
// inside it), the middle of its box first, then a finer and finer grid over the box. With
// `within`, only the part of the box inside that area is searched. None when the element is
// off the stage, hidden or covered everywhere.
std::optional<Point> tapPointOf(Stage& stage, DisplayObject& element, std::optional<Rect> within = std::nullopt);

}  // namespace kavela
