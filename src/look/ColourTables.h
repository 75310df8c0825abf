#pragma once
#include <string>

#include "platform/ColorTransform.h"

namespace kavela {

// The skin and hair colours "black", "yellow" and "white". "yellow" is the art's own colour.
ColorTransform skinTransform(const std::string& colour);

// Front hair and back hair take different transforms, so that black hair keeps its shape.
ColorTransform hairTransform(const std::string& colour, bool front);

}  // namespace kavela
