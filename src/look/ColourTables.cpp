#include "look/ColourTables.h"

namespace kavela {

ColorTransform skinTransform(const std::string& colour) {
  if (colour == "black") return ColorTransform::rgb(0.6, 0.6, 0.6, 60, 30, 30);
  if (colour == "white") return ColorTransform::rgb(1, 1, 1, 50, 5, 25);
  return {};
}

ColorTransform hairTransform(const std::string& colour, bool front) {
  if (colour == "black") return front ? ColorTransform::rgb(0, 0, 0, 40, 40, 40) : ColorTransform::rgb(0, 0, 0, 0, 0, 0);
  if (colour == "white")
    return front ? ColorTransform::rgb(0.7, 0.7, 0.7, 240, 248, 145) : ColorTransform::rgb(0.5, 0.5, 0.5, 245, 230, 160);
  return {};
}

}  // namespace kavela
