#pragma once
#include <optional>
#include <string>

#include "platform/Bitmap.h"

namespace kavela {

// The keyword of the PNG text chunk that holds the look a photo shows.
inline constexpr const char* kLookKeyword = "Kavela look";

// The picture encoded as PNG, with `look` (UTF-8) in an iTXt chunk under kLookKeyword when it
// is not empty; "" with the reason in `error`.
std::string encodePng(Bitmap& picture, const std::string& look, std::string& error);

// Encodes the picture as PNG into the open file `fd`, with `look` (UTF-8) in an iTXt chunk
// under kLookKeyword when it is not empty; false with the reason in `error`.
bool writePng(int fd, Bitmap& picture, const std::string& look, std::string& error);

// The text of the iTXt chunk `keyword` of a PNG file's bytes, "" when it has none; taken only
// from a whole, undamaged picture: the signature, the header chunk and its fields, every
// chunk's CRC up to IEND and the presence of image data are checked first. Nothing, with what
// is wrong in `error`, for a damaged file.
std::optional<std::string> readPngText(const std::string& png, const std::string& keyword, std::string& error);

}  // namespace kavela
