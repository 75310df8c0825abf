#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/ArtLibrary.h"
#include "platform/Drawing.h"
#include "platform/Stage.h"
#include "support/TestStage.h"

namespace kavela {
namespace {

const Drawing* drawingNamed(ArtLibrary& art, const std::string& id) {
  for (const Drawing* d : art.drawingsInOrder({}))
    if (d->id() == id) return d;
  return nullptr;
}

// A drawing far larger than any window (the wallpaper at four times the stage, its gradient
// spread over the whole box) is rendered in tiles of rows; asked for rows in bands that cut
// through the tiles, the sheet gives the whole render's pixels to the byte, and a reading of
// its own renders it whole the same. At a window's scale the only tile is the whole box.
TEST(DrawingTiles, RowsInAnyBandsAreTheWholeRender) {
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  const Drawing* wall = drawingNamed(art, "wall_w00");
  ASSERT_NE(wall, nullptr);
  ArtSheet& sheet = wall->sheet();

  for (double windowScale : {2.25, 3.0}) {
    const ArtSheet::GridBox windowBox = sheet.boxOf(wall->id(), windowScale);
    EXPECT_EQ(sheet.tileOf(windowBox, windowScale, windowBox.h / 2), std::make_pair(0, windowBox.h));
  }

  const double scale = 4;
  const ArtSheet::GridBox box = sheet.boxOf(wall->id(), scale);
  std::vector<std::pair<int, int>> tiles;
  for (int row = 0; row < box.h; row = tiles.back().second) {
    tiles.push_back(sheet.tileOf(box, scale, row));
    ASSERT_EQ(tiles.back().first, row) << "tiles follow each other";
    ASSERT_GT(tiles.back().second, row);
  }
  EXPECT_GE(tiles.size(), 3u);

  const ArtSheet::Cropped whole = sheet.renderCropped(wall->id(), scale);
  ASSERT_TRUE(whole.surface);
  const int dx = static_cast<int>(std::lround((whole.originX - box.originX) * scale));
  const int dy = static_cast<int>(std::lround((whole.originY - box.originY) * scale));
  std::vector<int> cuts{0, 1, tiles[1].first - 3, tiles[1].first + 5, tiles[2].second, box.h - 7, box.h};
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    SCOPED_TRACE("rows " + std::to_string(cuts[i]) + " to " + std::to_string(cuts[i + 1]));
    const Surface rows = sheet.renderRows(wall->id(), scale, box, cuts[i], cuts[i + 1]);
    for (int y = std::max(cuts[i], dy); y < std::min(cuts[i + 1], dy + whole.surface.height()); ++y)
      ASSERT_TRUE(std::equal(whole.surface.row(y - dy), whole.surface.row(y - dy) + whole.surface.width(),
                             rows.row(y - cuts[i]) + dx))
          << "row " << y;
  }

  ArtSheet::Reading reading(sheet);
  const ArtSheet::Cropped read = reading.render(wall->id(), scale);
  ASSERT_EQ(read.surface.width(), whole.surface.width());
  ASSERT_EQ(read.surface.height(), whole.surface.height());
  EXPECT_EQ(read.originY, whole.originY);
  for (int y = 0; y < whole.surface.height(); ++y)
    ASSERT_TRUE(std::equal(whole.surface.row(y), whole.surface.row(y) + whole.surface.width(), read.surface.row(y)))
        << "row " << y;
}

}  // namespace
}  // namespace kavela
