#pragma once
#include <string>

#include "platform/ColorTransform.h"

namespace kavela {

// The colour tables of src/look/colours.json, built into the game: the transform of a row
// ("cc3", "black") of a table ("garment", "shoes"; "skin", "hairF", "hairB") of a group
// ("variants", "colours"). A row the table lacks is the plain transform.
ColorTransform tableTransform(const std::string& group, const std::string& table, const std::string& row);

}  // namespace kavela
