#pragma once
#include <optional>

namespace bench {

// Whether the window of this size on the X display shows these pixels (XRGB, `stride` bytes a
// row), each one, as the server holds them now. Empty where there is no display or no window of
// that size.
std::optional<bool> windowShows(const char* display, const unsigned char* pixels, int stride, int width, int height);

}  // namespace bench
