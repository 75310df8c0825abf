// Turned and slanted rasters are drawn by their own walk: its pixels equal pixman's bilinear
// OVER of the same raster, transform and alpha, wherever the raster lands, whether it goes
// eight pixels at a time or one by one.
#include <gtest/gtest.h>
#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Random.h"
#include "platform/TurnedDraw.h"

namespace kavela::test {
namespace {

// A small piece of art: a soft, premultiplied blob with clear corners, hard edges and
// opaque parts, as falling pieces have.
std::vector<uint32_t> pieceArt(int w, int h) {
  std::vector<uint32_t> px(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5, d = std::sqrt(dx * dx + dy * dy) * 2;
      uint32_t a = d >= 1 ? 0 : d < 0.5 ? 255 : uint32_t(255 * (1 - d) * 2);
      if (x == w / 3) a = 255;  // a hard line
      uint32_t r = a * (x * 7 % 256) / 255, g = a * (y * 11 % 256) / 255, b = a * ((x + y) * 5 % 256) / 255;
      px[size_t(y) * w + x] = a << 24 | r << 16 | g << 8 | b;
    }
  return px;
}

struct Turn {
  const char* what;
  double degrees, scale, shearX, x, y;  // the raster's top-left lands at (x, y)
  double alpha;
};

const Turn kTurns[] = {
    {"a quarter turn", 90, 1, 0, 40.0, 3.0, 1},
    {"a small turn at a fraction of a pixel", 7.3, 1, 0, 20.37, 11.81, 1},
    {"turned and shrunk, half faded", 131, 0.42, 0, 33.5, 30.25, 0.5},
    {"slanted and turned, faint", -48, 0.9, 0.37, 30.1, 2.9, 0.13},
    {"enlarged and turned, nearly opaque", 200, 1.7, -0.2, 60.6, 58.2, 0.98},
    {"partly off the target", 33, 1.2, 0.1, -17.4, 50.7, 1},
};

class TurnedDrawing : public ::testing::TestWithParam<Turn> {};

TEST_P(TurnedDrawing, EqualsPixmansBilinearOver) {
  const Turn& c = GetParam();
  const int w = 37, h = 29, tw = 96, th = 80;
  std::vector<uint32_t> art = pieceArt(w, h);
  pixman_image_t* raster = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, art.data(), w * 4);
  pixman_image_set_filter(raster, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  Random random(5);
  std::vector<uint32_t> frame(size_t(tw) * th);
  for (uint32_t& p : frame) p = 0xff000000u | uint32_t(random.next() * 0xffffff);
  std::vector<uint32_t> expected = frame, drawn = frame;

  double rad = c.degrees * M_PI / 180, co = std::cos(rad) * c.scale, si = std::sin(rad) * c.scale;
  // Turn and scale after the slant: [cos -sin; sin cos] * [1 shear; 0 1].
  pixman_f_transform toDevice{{{co, co * c.shearX - si, c.x}, {si, si * c.shearX + co, c.y}, {0, 0, 1}}};
  pixman_f_transform toRasterF;
  ASSERT_TRUE(pixman_f_transform_invert(&toRasterF, &toDevice));
  pixman_transform toRaster;
  ASSERT_TRUE(pixman_transform_from_pixman_f_transform(&toRaster, &toRasterF));
  const int level = static_cast<int>(std::lround(c.alpha * 255));

  pixman_image_t* want = pixman_image_create_bits(PIXMAN_a8r8g8b8, tw, th, expected.data(), tw * 4);
  pixman_image_set_transform(raster, &toRaster);
  uint16_t a16 = uint16_t(level * 257);
  pixman_color_t maskColor{a16, a16, a16, a16};
  pixman_image_t* mask = level < 255 ? pixman_image_create_solid_fill(&maskColor) : nullptr;
  pixman_image_composite32(PIXMAN_OP_OVER, raster, mask, want, 0, 0, 0, 0, 0, 0, tw, th);
  pixman_image_set_transform(raster, nullptr);

  for (TurnedWalk walk : {TurnedWalk::Best, TurnedWalk::OneByOne}) {
    const char* how = walk == TurnedWalk::Best ? " (eight at a time where it can)" : " (one by one)";
    drawn = frame;
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_a8r8g8b8, tw, th, drawn.data(), tw * 4);
    drawTurned(target, raster, toRaster, level, 0, 0, tw, th, 0, walk);
    int differing = 0;
    for (size_t i = 0; i < frame.size(); ++i) differing += drawn[i] != expected[i];
    EXPECT_EQ(differing, 0) << c.what << how;
    EXPECT_NE(drawn, frame) << c.what << how << ": something is drawn";

    // Inside a box only: nothing outside it changes, inside it the same pixels.
    std::vector<uint32_t> boxed = frame;
    pixman_image_t* boxTarget = pixman_image_create_bits(PIXMAN_a8r8g8b8, tw, th, boxed.data(), tw * 4);
    drawTurned(boxTarget, raster, toRaster, level, 30, 20, 37, 35, 0, walk);
    for (int y = 0; y < th; ++y)
      for (int x = 0; x < tw; ++x) {
        bool inside = x >= 30 && x < 67 && y >= 20 && y < 55;
        size_t i = size_t(y) * tw + x;
        ASSERT_EQ(boxed[i], inside ? expected[i] : frame[i]) << c.what << how << " at " << x << "," << y;
      }
    pixman_image_unref(target);
    pixman_image_unref(boxTarget);
  }
  for (pixman_image_t* image : {raster, want}) pixman_image_unref(image);
  if (mask) pixman_image_unref(mask);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnedDrawing, ::testing::ValuesIn(kTurns));

}  // namespace
}  // namespace kavela::test
