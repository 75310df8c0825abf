#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ArtLibrary.h"
#include "platform/Drawing.h"
#include "platform/Stage.h"
#include "support/TestStage.h"

namespace kavela {
namespace {

// A drawing rendered over its measured ink box has the size, origin and pixels it has when the
// whole sheet is rendered (within one level of rounding where a gradient is computed from
// another surface origin): thin strokes, faint gradients and edges are not cut away, at the
// scales a window takes (a 4K screen is 2.25).
TEST(InkBox, RendersTheSamePixelsAsTheWholeSheet) {
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  std::vector<const Drawing*> all = art.drawingsInOrder({});
  ASSERT_GT(all.size(), 40u);
  int compared = 0;
  for (size_t i = 0; i < all.size(); i += all.size() / 40) {
    const Drawing* d = all[i];
    for (double scale : {1.0, 2.25}) {
      SCOPED_TRACE(d->sheet().path() + "#" + d->id() + " at " + std::to_string(scale));
      ArtSheet::Cropped box = d->sheet().renderCropped(d->id(), scale);
      ArtSheet::Cropped whole = d->sheet().renderCropped(d->id(), scale, true);
      ASSERT_EQ(bool(box.surface), bool(whole.surface));
      if (!whole.surface) continue;
      ASSERT_EQ(box.surface.width(), whole.surface.width());
      ASSERT_EQ(box.surface.height(), whole.surface.height());
      EXPECT_DOUBLE_EQ(box.originX, whole.originX);
      EXPECT_DOUBLE_EQ(box.originY, whole.originY);
      int worst = 0;
      for (int y = 0; y < whole.surface.height(); ++y)
        for (int x = 0; x < whole.surface.width(); ++x)
          for (int shift = 0; shift < 32; shift += 8) {
            int a = (box.surface.row(y)[x] >> shift) & 255, b = (whole.surface.row(y)[x] >> shift) & 255;
            worst = std::max(worst, std::abs(a - b));
          }
      EXPECT_LE(worst, 1) << "more than the rounding of a gradient";
      ++compared;
    }
  }
  EXPECT_GT(compared, 40);
}

}  // namespace
}  // namespace kavela
