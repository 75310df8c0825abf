#pragma once
#include "platform/Matrix.h"

namespace kavela {

class Stage;

// Whether the element drawn at a stage point, or one around it, answers taps or touches: the
// mouse shows a hand there.
bool takesTapsAt(Stage& stage, Point p);

}  // namespace kavela
