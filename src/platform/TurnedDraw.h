#pragma once
#include <cstdint>

typedef union pixman_image pixman_image_t;
struct pixman_transform;

namespace kavela {

// Composites a premultiplied ARGB raster, turned or slanted, over `target` inside the box
// (bx, by, bw, bh) of device pixels: each device pixel's centre goes through `toRaster`
// (device pixels -> raster pixels) and is read bilinearly, with nothing outside the raster,
// then scaled by `alpha` (0-255) and laid over. The pixels equal pixman's bilinear OVER of the
// same raster, transform and uniform mask; this walk reads only the part of each row the
// raster can reach and skips where it is clear, where pixman's general path reads every pixel
// of the box and clears its scanline buffers at every call. The target's first row is device
// row `targetTop` (a band of a larger picture).
// The walk goes eight pixels at a time where the processor has AVX2 (`Best`), else one by one;
// both lay the same pixels.
enum class TurnedWalk { Best, OneByOne };
void drawTurned(pixman_image_t* target, pixman_image_t* raster, const pixman_transform& toRaster, int alpha, int bx, int by,
                int bw, int bh, int targetTop = 0, TurnedWalk walk = TurnedWalk::Best);

}  // namespace kavela
