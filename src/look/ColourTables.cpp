#include "look/ColourTables.h"

#include "look/ColourData.h"

namespace kavela {

ColorTransform skinTransform(const std::string& colour) { return tableTransform("colours", "skin", colour); }

ColorTransform hairTransform(const std::string& colour, bool front) {
  return tableTransform("colours", front ? "hairF" : "hairB", colour);
}

}  // namespace kavela
