// Colour transform arithmetic on real pixels, directly and through the renderer.
#include <cairo.h>

#include "EngineTest.h"
#include "platform/ColorTransform.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"

namespace kavela::test {
namespace {

// Alpha is widened to unsigned first because 255 shifted by 24 does not fit a signed int. Channels
// are not masked, so each must be within 0 to 255 or it spills into its neighbour.
uint32_t argb(int a, int r, int g, int b) { return uint32_t(a) << 24 | r << 16 | g << 8 | b; }
int chan(uint32_t p, int shift) { return (p >> shift) & 0xff; }

struct PixelCase {
  const char* what;
  ColorTransform ct;
  uint32_t in, out;  // opaque pixels
};
// The test framework finds this overload by the argument's type and shows the description instead
// of raw bytes.
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.what; }

class OpaquePixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(OpaquePixels, EachChannelBecomesValueTimesMultiplierPlusOffsetClamped) {
  const PixelCase& c = GetParam();
  EXPECT_EQ(c.ct.apply(c.in), c.out) << c.what;
}

// In the first case 250 * 0.6 + 60 = 210. With a negative multiplier, 200 * -0.7 + 240 = 100.
// Clamping takes 200 * 2 = 400 down to 255 and 200 - 300 = -100 up to 0. Alpha stays 255
// throughout.
const PixelCase kPixels[] = {
    {"multipliers 0.6, offsets 60/30/30", ColorTransform::rgb(0.6, 0.6, 0.6, 60, 30, 30), argb(255, 250, 220, 200),
     argb(255, 210, 162, 150)},
    {"a negative multiplier turns black into the offset", ColorTransform::rgb(-0.7, -0.7, -0.7, 240, 240, 240),
     argb(255, 0, 0, 0), argb(255, 240, 240, 240)},
    {"a negative multiplier on a light red", ColorTransform::rgb(-0.7, 1, 1, 240, 0, 0), argb(255, 200, 255, 255),
     argb(255, 100, 255, 255)},
    {"clamped above", ColorTransform::rgb(2, 1, 1, 0, 100, 0), argb(255, 200, 200, 10), argb(255, 255, 255, 10)},
    {"clamped below", ColorTransform::rgb(1, 1, 1, -300, 0, -20), argb(255, 200, 200, 10), argb(255, 0, 200, 0)},
    {"the plain transform", ColorTransform{}, argb(255, 12, 34, 56), argb(255, 12, 34, 56)},
};

INSTANTIATE_TEST_SUITE_P(Cases, OpaquePixels, ::testing::ValuesIn(kPixels));

TEST(ColorTransform, SemiTransparentPixelsAreTransformedUnpremultiplied) {
  // (250, 220, 200) at alpha 128 is stored premultiplied as (125, 110, 100).
  uint32_t in = argb(128, 125, 110, 100);
  // The offset must be added to the full colour, not the stored one. Red 125 is first restored to
  // 249, becomes 209 and is stored as about 105; working on 125 directly would give 135. The
  // tolerance of 1 covers the roundings on the way.
  uint32_t out = ColorTransform::rgb(0.6, 0.6, 0.6, 60, 30, 30).apply(in);
  EXPECT_EQ(chan(out, 24), 128);
  // Unpremultiplied (249, 219, 199) -> (209, 161, 149) -> premultiplied at 128.
  EXPECT_NEAR(chan(out, 16), 209 * 128 / 255.0, 1);
  EXPECT_NEAR(chan(out, 8), 161 * 128 / 255.0, 1);
  EXPECT_NEAR(chan(out, 0), 149 * 128 / 255.0, 1);
}

TEST(ColorTransform, AlphaChannelScalesCoverage) {
  ColorTransform half;
  half.alphaMultiplier = 0.5;
  uint32_t out = half.apply(argb(255, 250, 220, 200));
  EXPECT_NEAR(chan(out, 24), 128, 1);
  // Stored colour is premultiplied, so halving the alpha halves red too, from 250 to 125. At alpha
  // 0 the whole pixel must be 0, with no colour left behind.
  EXPECT_NEAR(chan(out, 16), 125, 1);
  ColorTransform gone;
  gone.alphaMultiplier = 0;
  EXPECT_EQ(gone.apply(argb(255, 250, 220, 200)), 0u);
}

// a.then(b) applies a first. Red 100 gives 100 * 0.5 + 100 = 150 one way and (100 + 100) * 0.5 =
// 100 the other, so swapping the two changes the picture.
TEST(ColorTransform, InnerTransformAppliesBeforeTheOuterOne) {
  ColorTransform inner = ColorTransform::rgb(0.5, 0.5, 0.5, 0, 0, 0);
  ColorTransform outer = ColorTransform::rgb(1, 1, 1, 100, 100, 100);
  EXPECT_EQ(inner.then(outer).apply(argb(255, 100, 50, 0)), argb(255, 150, 125, 100));
  EXPECT_EQ(outer.then(inner).apply(argb(255, 100, 50, 0)), argb(255, 100, 75, 50));
}

// The stride is in bytes, so the row is found on the byte pointer before the cast, and x then
// counts whole pixels. There is no bounds check: x and y must lie inside the frame.
uint32_t framePixel(Renderer& r, int x, int y) {
  auto* data = cairo_image_surface_get_data(r.frame());
  int stride = cairo_image_surface_get_stride(r.frame());
  return reinterpret_cast<const uint32_t*>(data + y * stride)[x];
}

using Tinting = EngineTest;

TEST_F(Tinting, RendererShowsTheTintOfTheElementAndItsParents) {
  Renderer renderer(stage.rasters(), stage.setup().background);
  renderer.resize(stage.stageWidth(), stage.stageHeight());
  Clip& lone = place("Square", 100, 100);
  Clip& box = place("Nest", 300, 300);  // its inner panel's okButton stands at (340, 330)
  Clip& dark = place("Black", 500, 100);
  lone.setColorTransform(ColorTransform::rgb(0.6, 0.6, 0.6, 60, 30, 30));
  box.setColorTransform(ColorTransform::rgb(1, 1, 1, 100, 100, 100));
  // The button's own tint comes first, then its ancestor's: red 250 * 0.5 + 100 = 225. The other
  // order would give 175.
  box.findPath("inner.okButton")->setColorTransform(ColorTransform::rgb(0.5, 0.5, 0.5, 0, 0, 0));
  dark.setColorTransform(ColorTransform::rgb(-0.7, 1, 1, 240, 0, 0));
  renderer.render(stage);
  EXPECT_EQ(framePixel(renderer, 100, 100), argb(255, 210, 162, 150));
  EXPECT_EQ(framePixel(renderer, 340, 330), argb(255, 225, 210, 200)) << "half, then +100";
  EXPECT_EQ(framePixel(renderer, 500, 100), argb(255, 240, 0, 0));

  // Assigning a transform replaces the previous one; it holds whatever frame is shown.
  lone.setColorTransform(ColorTransform::rgb(1, 1, 1, -250, 0, 0));
  renderer.render(stage);
  // Green tells replacing from stacking: it is the untinted 220, where a transform added to the
  // old one would start from 162.
  EXPECT_EQ(framePixel(renderer, 100, 100), argb(255, 0, 220, 200));
  // A default transform brings back the original colour, so tinting must not alter the pixels the
  // element is drawn from.
  lone.setColorTransform(ColorTransform{});
  renderer.render(stage);
  EXPECT_EQ(framePixel(renderer, 100, 100), argb(255, 250, 220, 200));
}

TEST_F(Tinting, CaptureShowsTheTintedColourAndHalfCoveredPixels) {
  Clip& veil = place("Veil", 50, 50);
  Clip& lone = place("Square", 100, 50);
  veil.setColorTransform(ColorTransform::rgb(0.6, 0.6, 0.6, 60, 30, 30));
  lone.setColorTransform(ColorTransform::rgb(0.6, 0.6, 0.6, 60, 30, 30));
  // The area starts at 0, 0, so positions in the shot match those on the stage. The opaque black
  // behind adds nothing to the half-covered pixel: 210, 162 and 150 become about 105, 81 and 75.
  Bitmap shot = Renderer::capture(stage, stage.rasters(), 0, 0, {0, 0, 200, 100}, argb(255, 0, 0, 0));
  EXPECT_EQ(shot.at(100, 50), argb(255, 210, 162, 150));
  // The veil is the same colour at half cover, over black: about half of (210, 162, 150).
  uint32_t p = shot.at(50, 50);
  EXPECT_NEAR(chan(p, 16), 105, 2);
  EXPECT_NEAR(chan(p, 8), 81, 2);
  EXPECT_NEAR(chan(p, 0), 75, 2);
}

}  // namespace
}  // namespace kavela::test
