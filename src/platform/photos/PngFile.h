#pragma once
#include <string>

#include "platform/Bitmap.h"

namespace kavela {

// Encodes the picture as PNG into the open file `fd`; false with the reason in `error`.
bool writePng(int fd, Bitmap& picture, std::string& error);

}  // namespace kavela
