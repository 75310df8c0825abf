#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "platform/Drawing.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "support/TestStage.h"

namespace kavela {
namespace {

namespace fs = std::filesystem;

// The largest difference of one colour channel between two pictures of one size.
int worstDifference(const Bitmap& a, const Bitmap& b) {
  int worst = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      worst = std::max(worst, std::abs(int((a.pixels[i] >> shift) & 255) - int((b.pixels[i] >> shift) & 255)));
  return worst;
}

// The title screen as a window shows it at `scale`, with its rasters from `cache`.
Bitmap picture(Stage& stage, RasterCache& cache, double scale) {
  return Renderer::capture(stage, cache, 0, 0, {0, 0, 640, 960}, 0xFFFFF0F5, scale);
}

// What the frame draws, listed for the cache to make at once (as the host does before the
// first frame).
void makeTogether(Stage& stage, RasterCache& cache) {
  cache.makeTogether([&] {
    std::vector<Renderer::Layer> layers;
    Renderer::collect(stage, Matrix{cache.scale(), 0, 0, cache.scale(), 0, 0}, 1, ColorTransform{}, cache,
                      cache.scale(), layers);
  });
}

struct TitleStage : ::testing::Test {
  TitleStage() : stage(test::kTestStage), art(ArtLibrary::defaultDir()) {
    DisplayObject& title = stage.addChild(std::make_unique<Clip>("StartPage"));
    title.x = 320;
    title.y = 480;
    for (int i = 0; i < 16; ++i) stage.tick();  // the title has come in, its sparkles too
    fs::create_directories(folder);
  }
  ~TitleStage() override { fs::remove_all(folder); }
  Stage stage;
  ArtLibrary art;
  fs::path folder = fs::temp_directory_path() / ("kavela-together-" + std::to_string(::getpid()));
};

// The first frame made from rasters made together, side by side, is the picture made one
// drawing after the other (within the one level a gradient may round), at the scales of the
// usual screens and of a tall one (its background made in bands); nothing is left for the
// frame to rasterise itself.
TEST_F(TitleStage, ArtMadeTogetherDrawsTheSamePicture) {
  for (double scale : {1.0, 0.875, 0.75, 1890.0 / 1010}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    RasterCache alone, together;
    alone.setScale(scale);
    together.setScale(scale);
    Bitmap expected = picture(stage, alone, scale);
    makeTogether(stage, together);
    size_t made = together.bytesUsed();
    EXPECT_GT(made, 0u);
    Bitmap shown = picture(stage, together, scale);
    EXPECT_EQ(together.bytesUsed(), made) << "the frame rasterised art of its own";
    ASSERT_EQ(shown.width, expected.width);
    ASSERT_EQ(shown.height, expected.height);
    EXPECT_LE(worstDifference(shown, expected), 1);
  }
}

// Made together, the rasters go to the disk cache too: the next start makes the same picture
// from the files, and a burst that finds everything held makes nothing.
TEST_F(TitleStage, ArtMadeTogetherIsKeptOnDisk) {
  Bitmap first;
  {
    RasterCache cache;
    cache.setDiskCache(folder.string());
    cache.setScale(0.875);
    makeTogether(stage, cache);
    first = picture(stage, cache, 0.875);
    size_t made = cache.bytesUsed();
    makeTogether(stage, cache);
    EXPECT_EQ(cache.bytesUsed(), made);
  }
  ASSERT_GT(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
  RasterCache later;
  later.setDiskCache(folder.string());
  later.setScale(0.875);
  makeTogether(stage, later);
  EXPECT_EQ(picture(stage, later, 0.875).pixels, first.pixels) << "the files hold other pixels";
}

// While the cache lists, it makes nothing: the frame's walk only names what it needs.
TEST_F(TitleStage, ListingMakesNothing) {
  RasterCache cache;
  const Drawing* background = art.symbol("StartPage").items.front().drawing;
  ASSERT_NE(background, nullptr);
  bool seen = false;
  cache.makeTogether([&] {
    EXPECT_EQ(cache.get(background), nullptr);
    seen = true;
    EXPECT_EQ(cache.bytesUsed(), 0u);
  });
  EXPECT_TRUE(seen);
  const Raster* made = cache.get(background);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(cache.bytesUsed(), made->bytes()) << "the listed drawing is held, once";
}

// A reading of a drawing's own text renders it as the sheet renders it within the measured
// ink box, pixel for pixel (measuring the ink itself on an empty measure), and with the size
// and origin of a render over the whole sheet: the title's drawings, and doll layers of sheets
// with many drawings (definitions shared by the sheet, gradients and clips of their own).
TEST(SheetReading, RendersWhatTheSheetRenders) {
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  std::vector<const Drawing*> all = art.drawingsInOrder({"StartPage", "SoundOnOff", "HouseBanner"});
  ASSERT_GT(all.size(), 12u);
  std::vector<const Drawing*> drawings(all.begin(), all.begin() + 12);
  for (const Drawing* d : all)
    for (const char* id : {"hairB_h01b", "hairF_h05f", "eyes_es01", "tops_t01", "body_skin"})
      if (d->id() == id && std::find(drawings.begin(), drawings.end(), d) == drawings.end()) drawings.push_back(d);
  ASSERT_EQ(drawings.size(), 17u);
  for (const Drawing* d : drawings) {
    ArtSheet::Reading reading(d->sheet(), d->id());
    for (double scale : {0.875, 2.25}) {
      SCOPED_TRACE(d->id() + " at " + std::to_string(scale));
      size_t scratch = reading.scratchBytes(d->id(), scale);
      ArtSheet::Cropped own = reading.render(d->id(), scale);
      ArtSheet::Cropped shared = d->sheet().renderCropped(d->id(), scale, true);
      ArtSheet::Cropped box = d->sheet().renderCropped(d->id(), scale);
      ASSERT_EQ(bool(own.surface), bool(shared.surface));
      ASSERT_EQ(bool(own.surface), bool(box.surface));
      if (!own.surface) continue;
      EXPECT_GE(scratch, own.surface.bytes());
      ASSERT_EQ(own.surface.width(), shared.surface.width());
      ASSERT_EQ(own.surface.height(), shared.surface.height());
      EXPECT_DOUBLE_EQ(own.originX, shared.originX);
      EXPECT_DOUBLE_EQ(own.originY, shared.originY);
      ASSERT_EQ(own.surface.width(), box.surface.width());
      ASSERT_EQ(own.surface.height(), box.surface.height());
      EXPECT_DOUBLE_EQ(own.originX, box.originX);
      EXPECT_DOUBLE_EQ(own.originY, box.originY);
      for (int y = 0; y < own.surface.height(); ++y)
        ASSERT_TRUE(std::equal(own.surface.row(y), own.surface.row(y) + own.surface.width(), box.surface.row(y)))
            << "row " << y;
    }
  }
}

// The title's background (opacity groups, clipped parts) and title rendered in bands of rows,
// each by a reading cut to its band, into one surface: byte for byte the drawing rendered
// whole, size and origin too, at a 960 px and a 1890 px window's scale.
TEST(SheetReading, BandsRenderWhatTheWholeRenders) {
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  for (std::string id : {"sp_bg", "sp_title"}) {
    const Drawing* d = nullptr;
    for (const Drawing* each : art.drawingsInOrder({"StartPage"}))
      if (each->id() == id) d = each;
    ASSERT_NE(d, nullptr) << id;
    ArtSheet::Reading whole(d->sheet());
    for (double scale : {960.0 / 1010, 1890.0 / 1010}) {
      SCOPED_TRACE(id + " at " + std::to_string(scale));
      ArtSheet::GridBox box = whole.boxOf(id, scale);
      ASSERT_FALSE(box.empty());
      ArtSheet::Cropped expected = whole.render(id, scale);
      Surface rows(box.w, box.h);
      std::vector<int> cuts{0, 1, box.h / 3, box.h / 3 + 97, box.h - 5, box.h};
      for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        ArtSheet::Reading band(d->sheet(), box, scale, cuts[i], cuts[i + 1]);
        band.renderRows(id, scale, box, cuts[i], cuts[i + 1], rows);
      }
      ArtSheet::Cropped banded = whole.crop(rows, scale, box);
      ASSERT_TRUE(expected.surface);
      ASSERT_EQ(banded.surface.width(), expected.surface.width());
      ASSERT_EQ(banded.surface.height(), expected.surface.height());
      EXPECT_EQ(banded.originX, expected.originX);
      EXPECT_EQ(banded.originY, expected.originY);
      for (int y = 0; y < expected.surface.height(); ++y)
        ASSERT_TRUE(std::equal(banded.surface.row(y), banded.surface.row(y) + banded.surface.width(),
                               expected.surface.row(y)))
            << "row " << y;
    }
  }
}

}  // namespace
}  // namespace kavela
