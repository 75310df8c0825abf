#pragma once
#include <cstdint>

namespace kavela {

// The colour of the window around the stage (the letterbox and the banner's strip): the art's
// ink, the soft plum of the game's palette, so that the frame belongs to the game's pictures.
struct FrameColour {
  static constexpr uint8_t r = 0x6b, g = 0x4a, b = 0x5e;
  static constexpr uint32_t argb = 0xff000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
};

}  // namespace kavela
