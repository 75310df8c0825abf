#pragma once
#include <string>

namespace kavela {

// Length in milliseconds of an Ogg Vorbis file, or 0 if it cannot be read.
double oggLengthMs(const std::string& path);

}  // namespace kavela
