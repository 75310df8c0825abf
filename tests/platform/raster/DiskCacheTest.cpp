#include <gtest/gtest.h>

#include <filesystem>
#include <cairo.h>
#include <unistd.h>

#include <fstream>

#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "platform/RasterCache.h"
#include "platform/Stage.h"
#include "support/TestStage.h"

namespace kavela {
namespace {

namespace fs = std::filesystem;

struct TempFolder {
  fs::path path = fs::temp_directory_path() / ("kavela-rasters-" + std::to_string(::getpid()));
  TempFolder() { fs::create_directories(path); }
  ~TempFolder() { fs::remove_all(path); }
};

// A later start loads what an earlier one rasterised, pixel for pixel, and a changed raster
// format or sheet never loads a stale file.
TEST(RasterDiskCache, ALaterStartLoadsTheSamePixels) {
  TempFolder folder;
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  const Drawing* drawing = art.symbol("SoundOnOff").items.front().drawing;
  ASSERT_NE(drawing, nullptr);
  std::vector<uint32_t> first;
  {
    RasterCache cache;
    cache.setDiskCache(folder.path.string());
    const Raster* r = cache.get(drawing);
    ASSERT_NE(r, nullptr);
    first.assign(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(r->surface)),
                 reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(r->surface)) + r->width * r->height);
  }
  ASSERT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);
  RasterCache again;
  again.setDiskCache(folder.path.string());
  const Raster* r = again.get(drawing);
  ASSERT_NE(r, nullptr);
  std::vector<uint32_t> second(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(r->surface)),
                               reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(r->surface)) + r->width * r->height);
  EXPECT_EQ(first, second);
}

TEST(RasterDiskCache, ABrokenFileIsRasterisedAgain) {
  TempFolder folder;
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  const Drawing* drawing = art.symbol("SoundOnOff").items.front().drawing;
  {
    RasterCache cache;
    cache.setDiskCache(folder.path.string());
    cache.get(drawing);
  }
  for (auto& f : fs::directory_iterator(folder.path)) fs::resize_file(f.path(), 40);  // cut short
  RasterCache again;
  again.setDiskCache(folder.path.string());
  const Raster* r = again.get(drawing);
  ASSERT_NE(r, nullptr);
  EXPECT_GT(r->width, 8);
}

// Past its limit the folder loses its oldest rasters first; other files stay.
TEST(RasterDiskCache, TrimsTheOldestPastItsLimit) {
  TempFolder folder;
  auto now = fs::file_time_type::clock::now();
  for (int i = 0; i < 12; ++i) {
    fs::path p = folder.path / ("r" + std::to_string(i) + ".raw");
    std::ofstream(p).put('x');
    fs::resize_file(p, 30u << 20);  // sparse: large, but takes no disk
    fs::last_write_time(p, now - std::chrono::hours(12 - i));
  }
  std::ofstream(folder.path / "notes.txt") << "kept";
  {
    RasterCache cache;
    cache.setDiskCache(folder.path.string());
    cache.warmDiskCache({}, 1.0);
    cache.stopWarming();
  }
  uintmax_t total = 0;
  for (auto& f : fs::directory_iterator(folder.path))
    if (f.path().extension() == ".raw") total += f.file_size();
  EXPECT_LE(total, 240u << 20);
  EXPECT_FALSE(fs::exists(folder.path / "r0.raw"));
  EXPECT_TRUE(fs::exists(folder.path / "r11.raw"));
  EXPECT_TRUE(fs::exists(folder.path / "notes.txt"));
}

}  // namespace
}  // namespace kavela
