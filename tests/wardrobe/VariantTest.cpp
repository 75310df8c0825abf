// The colour variants as the player sees them: what a variant does to a black pixel and to a
// green one of a garment, put on by the initialiser that restores a saved look.
#include "StripFixture.h"
#include "platform/Renderer.h"
#include "wardrobe/CCinitialize.h"

namespace kavela::testing {
namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

class BlackPixel : public StripTest {
 protected:
  // The colour of a patch's middle under a variant of a table, on a white stage.
  Rgb under(bool shoes, const std::string& code, const char* patchSymbol = "BlackPatch") {
    Clip& patch = screen->add(std::make_unique<Clip>(patchSymbol));
    if (shoes)
      patch.add(std::make_unique<CCinitialize2>(patch, code));
    else
      patch.add(std::make_unique<CCinitialize>(patch, code));
    Bitmap shot = Renderer::capture(stage, stage.rasters(), 0, 0, {310, 470, 20, 20}, 0xFFFFFFFF);
    screen->removeChild(patch);
    uint32_t p = shot.at(10, 10);
    return {int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)};
  }
};

TEST_F(BlackPixel, TakesTheColourOfItsVariant) {
  struct Case {
    bool shoes;
    const char* code;
    Rgb seen;
  } cases[] = {
      {false, "cc1", {0, 0, 0}},       {true, "cc1", {0, 0, 0}},
      {false, "cc2", {0, 0, 80}},      {true, "cc2", {0, 0, 0}},
      {false, "cc3", {0, 110, 0}},     {true, "cc3", {0, 0, 0}},
      {false, "cc4", {90, 0, 0}},      {true, "cc4", {0, 0, 0}},
      {false, "cc5", {240, 240, 230}}, {true, "cc5", {240, 240, 230}},
      {false, "cc7", {0, 0, 0}},       {true, "", {0, 0, 0}},  // outside the five: as drawn
  };
  for (const Case& c : cases) EXPECT_EQ(under(c.shoes, c.code), c.seen) << (c.shoes ? "shoes " : "garment ") << c.code;
}

// Black only shows the offsets; a green of (100, 150, 50), which no variant clamps, shows every
// multiplier too: each channel of every variant is the one the garment must take.
TEST_F(BlackPixel, AGreenPixelTakesEveryMultiplierOfItsVariant) {
  struct Case {
    bool shoes;
    const char* code;
    Rgb seen;
  } cases[] = {
      {false, "cc1", {100, 150, 50}},  {true, "cc1", {100, 150, 50}},
      {false, "cc2", {80, 120, 100}},  {true, "cc2", {130, 150, 50}},
      {false, "cc3", {80, 170, 50}},   {true, "cc3", {100, 175, 50}},
      {false, "cc4", {190, 150, 40}},  {true, "cc4", {100, 150, 25}},
      {false, "cc5", {170, 135, 195}}, {true, "cc5", {190, 165, 205}},
  };
  for (const Case& c : cases) {
    Rgb seen = under(c.shoes, c.code, "GreenPatch");
    const char* what = c.shoes ? "shoes " : "garment ";
    EXPECT_NEAR(seen.r, c.seen.r, 1) << what << c.code << " red";
    EXPECT_NEAR(seen.g, c.seen.g, 1) << what << c.code << " green";
    EXPECT_NEAR(seen.b, c.seen.b, 1) << what << c.code << " blue";
  }
}

}  // namespace
}  // namespace kavela::testing
