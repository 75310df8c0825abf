#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ArtLibrary.h"
#include "platform/Drawing.h"
#include "platform/Stage.h"
#include "support/TestStage.h"

namespace kavela {
namespace {

int apart(uint32_t a, uint32_t b, int fromShift = 0) {
  int worst = 0;
  for (int shift = fromShift; shift < 32; shift += 8)
    worst = std::max(worst, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
  return worst;
}

// How a drawing rendered over its ink box compares with the same drawing rendered over the
// whole sheet, both laid on the whole sheet's pixel grid (a pixel one of them lacks counts as
// clear, so a box that cuts ink away shows).
struct Comparison {
  int worstAlpha = 0;   // coverage: a cut edge or a shifted shape
  int worstColour = 0;
  int swapped = 0;      // pixels more than a level apart within their neighbours' colours
  int unexplained = 0;  // pixels more than a level apart that do not
  int pixels = 0;
};

Comparison compare(const ArtSheet::Cropped& box, const ArtSheet::Cropped& whole, double scale) {
  ArtSheet::Cropped empty;
  const ArtSheet::Cropped& b = box.surface ? box : empty;
  const ArtSheet::Cropped& w = whole.surface ? whole : empty;
  const ArtSheet::Cropped& some = whole.surface ? whole : box;
  auto place = [&](const ArtSheet::Cropped& c, int& dx, int& dy) {
    dx = int(std::lround((c.originX - some.originX) * scale));
    dy = int(std::lround((c.originY - some.originY) * scale));
  };
  int bx = 0, by = 0, wx = 0, wy = 0;
  place(b, bx, by);
  place(w, wx, wy);
  auto at = [](const ArtSheet::Cropped& c, int dx, int dy, int x, int y) -> uint32_t {
    x -= dx, y -= dy;
    return c.surface && x >= 0 && y >= 0 && x < c.surface.width() && y < c.surface.height() ? c.surface.row(y)[x] : 0;
  };
  auto extent = [](const ArtSheet::Cropped& c, int d, bool across) {
    return d + (c.surface ? (across ? c.surface.width() : c.surface.height()) : 0);
  };
  int x0 = std::min(bx, wx) - 1, y0 = std::min(by, wy) - 1;  // a pixel past both counts too
  int x1 = std::max(extent(b, bx, true), extent(w, wx, true)) + 1;
  int y1 = std::max(extent(b, by, false), extent(w, wy, false)) + 1;
  Comparison out;
  // A pixel whose colour lies within the colours of the pixels within two of it in the other
  // render (per channel, to a level): a hard stop of a gradient (or a glyph's edge) passing
  // within rounding of the pixel's centre, which moves with the surface's origin (the whole
  // sheet moved by a few pixels does the same), perhaps blended with an outline's edge.
  auto nearby = [&](uint32_t p, const ArtSheet::Cropped& other, int dx, int dy, int x, int y) {
    for (int shift = 0; shift < 32; shift += 8) {
      int v = int((p >> shift) & 255), low = 255, high = 0;
      for (int ny = y - 2; ny <= y + 2; ++ny)
        for (int nx = x - 2; nx <= x + 2; ++nx) {
          int n = int((at(other, dx, dy, nx, ny) >> shift) & 255);
          low = std::min(low, n), high = std::max(high, n);
        }
      if (v < low - 1 || v > high + 1) return false;
    }
    return true;
  };
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      uint32_t a = at(b, bx, by, x, y), c = at(w, wx, wy, x, y);
      if (c) ++out.pixels;
      if (a == c) continue;
      out.worstAlpha = std::max(out.worstAlpha, apart(a, c, 24));
      int colour = apart(a, c);
      out.worstColour = std::max(out.worstColour, colour);
      if (colour <= 1) continue;
      if (nearby(a, w, wx, wy, x, y) && nearby(c, b, bx, by, x, y))
        ++out.swapped;
      else
        ++out.unexplained;
    }
  return out;
}

// Every drawing of the game's art rendered over its measured ink box covers the pixels it
// covers when the whole sheet is rendered, to one level of coverage, at the scales a window
// takes: the stage's own size, 1.5, twice it (a common desktop window) and a 4K screen's 2.25;
// so no antialiased edge, thin stroke, text or faint part is cut from a box measured at a
// small scale. Colours agree to one level too, except on the few pixels where a hard stop of a
// gradient (the title's banded letters) or a glyph's edge passes within rounding of a pixel's
// centre: which side such a pixel takes follows the surface's origin, and the whole sheet
// rendered a few pixels further on differs from itself the same way. Those pixels keep to the
// colours of their neighbours and stay a handful.
TEST(InkBox, EveryDrawingRendersTheSamePixelsAsTheWholeSheet) {
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  std::vector<const Drawing*> all = art.drawingsInOrder({});
  ASSERT_GT(all.size(), 400u);
  for (double scale : {1.0, 1.5, 2.0, 2.25}) {
    int swapped = 0, worst = 0;
    for (const Drawing* d : all) {
      SCOPED_TRACE(d->sheet().path() + "#" + d->id() + " at " + std::to_string(scale));
      ArtSheet::Cropped box = d->sheet().renderCropped(d->id(), scale);
      ArtSheet::Cropped whole = d->sheet().renderCropped(d->id(), scale, true);
      Comparison c = compare(box, whole, scale);
      EXPECT_LE(c.worstAlpha, 1) << "the box cuts ink away";
      EXPECT_EQ(c.unexplained, 0) << "colours apart by " << c.worstColour << " levels";
      EXPECT_LE(c.swapped, std::max(8, c.pixels / 2000)) << "too many pixels on a colour's edge";
      swapped += c.swapped;
      worst = std::max(worst, c.worstColour);
    }
    std::printf("scale %.2f: %d pixels on a hard colour edge took the other side (up to %d levels)\n", scale,
                swapped, worst);
  }
}

}  // namespace
}  // namespace kavela
