#include <gtest/gtest.h>

#include <filesystem>
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "platform/Drawing.h"
#include "platform/RasterCache.h"
#include "platform/RasterDiskStore.h"
#include "platform/Surface.h"
#include "platform/Stage.h"
#include "support/TestStage.h"

namespace kavela {
namespace {

namespace fs = std::filesystem;

struct TempFolder {
  fs::path path;
  explicit TempFolder(const std::string& name = "rasters")
      : path(fs::temp_directory_path() / ("kavela-" + name + "-" + std::to_string(::getpid()))) {
    fs::create_directories(path);
  }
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
    first.assign(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(r->surface.get())),
                 reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(r->surface.get())) + r->width() * r->height());
  }
  ASSERT_EQ(std::count_if(fs::directory_iterator(folder.path), fs::directory_iterator(),
                          [](const fs::directory_entry& e) { return e.path().extension() == ".raw"; }),
            1);
  RasterCache again;
  again.setDiskCache(folder.path.string());
  const Raster* r = again.get(drawing);
  ASSERT_NE(r, nullptr);
  std::vector<uint32_t> second(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(r->surface.get())),
                               reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(r->surface.get())) + r->width() * r->height());
  EXPECT_EQ(first, second);
}

// The measured box of a drawing is kept beside the rasters: a later start reads the same box,
// to the bit, and a damaged line is measured again.
TEST(RasterDiskCache, ALaterStartReadsTheMeasuredBoxes) {
  TempFolder folder;
  Stage stage{test::kTestStage};
  ArtSheet::keepMeasuresIn(folder.path.string());
  Rect first;
  {
    ArtLibrary art(ArtLibrary::defaultDir());
    const Drawing* drawing = art.symbol("SoundOnOff").items.front().drawing;
    first = drawing->sheet().inkOf(drawing->id());
    ASSERT_FALSE(first.empty());
  }
  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(folder.path)) files.push_back(e.path());
  ASSERT_EQ(files.size(), 1u) << "one file for the sheet";
  {
    std::ifstream in(files[0]);
    std::string line;
    std::getline(in, line);
    EXPECT_NE(line.find(' '), std::string::npos);
  }
  std::string id;
  {
    ArtLibrary art(ArtLibrary::defaultDir());
    const Drawing* drawing = art.symbol("SoundOnOff").items.front().drawing;
    id = drawing->id();
    Rect again = drawing->sheet().inkOf(id);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.height, first.height);
  }

  // What the file says is what a later start takes, without measuring.
  std::ofstream(files[0], std::ios::trunc) << "0x1p+0 0x1p+1 0x1p+2 0x1p+3 " << id << "\n";
  {
    ArtLibrary later(ArtLibrary::defaultDir());
    const Drawing* d = later.symbol("SoundOnOff").items.front().drawing;
    Rect told = d->sheet().inkOf(d->id());
    EXPECT_EQ(told.x, 1);
    EXPECT_EQ(told.height, 8);
  }

  // A damaged file: its lines are skipped and the box measured again, the same.
  std::ofstream(files[0], std::ios::trunc) << "0x1p+3 nonsense\n";
  ArtLibrary fresh(ArtLibrary::defaultDir());
  const Drawing* d = fresh.symbol("SoundOnOff").items.front().drawing;
  Rect measured = d->sheet().inkOf(d->id());
  EXPECT_EQ(measured.width, first.width);
  EXPECT_EQ(measured.height, first.height);
  ArtSheet::keepMeasuresIn("");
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
  EXPECT_GT(r->width(), 8);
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
    cache.stopWorkers();
  }
  uintmax_t total = 0;
  for (auto& f : fs::directory_iterator(folder.path))
    if (f.path().extension() == ".raw") total += f.file_size();
  EXPECT_LE(total, 240u << 20);
  EXPECT_FALSE(fs::exists(folder.path / "r0.raw"));
  EXPECT_TRUE(fs::exists(folder.path / "r11.raw"));
  EXPECT_TRUE(fs::exists(folder.path / "notes.txt"));
}

// A large scale (a 4K screen) may need more than the limit by itself: its files stay, even the
// oldest, and the other scales' files go first, so its next start loads every raster.
TEST(RasterDiskCache, KeepsTheCurrentScalePastTheLimit) {
  TempFolder folder;
  auto now = fs::file_time_type::clock::now();
  auto file = [&](const std::string& name, int hoursAgo) {
    fs::path p = folder.path / name;
    std::ofstream(p).put('x');
    fs::resize_file(p, 40u << 20);  // sparse: large, but takes no disk
    fs::last_write_time(p, now - std::chrono::hours(hoursAgo));
  };
  for (int i = 0; i < 10; ++i) file("02250-" + std::to_string(i) + ".raw", 20 - i);  // 400 MB at 2.25
  for (int i = 0; i < 8; ++i) file("01000-" + std::to_string(i) + ".raw", 8 - i);   // 320 MB at 1
  file("02000-0.raw", 1);
  {
    RasterCache cache;
    cache.setDiskCache(folder.path.string());
    cache.warmDiskCache({}, 2.25);
    cache.stopWorkers();
  }
  uintmax_t others = 0;
  int current = 0;
  for (auto& f : fs::directory_iterator(folder.path)) {
    if (f.path().filename().string().rfind("02250-", 0) == 0) ++current;
    else others += f.file_size();
  }
  EXPECT_EQ(current, 10) << "the current scale lost files";
  EXPECT_LE(others, 240u << 20);
  EXPECT_FALSE(fs::exists(folder.path / "01000-0.raw")) << "the oldest of another scale goes first";
  EXPECT_TRUE(fs::exists(folder.path / "02000-0.raw"));
}

// The measures shipped with the game stand in for measuring where the kept ones lack a box:
// a sheet takes the file named for its text as it is (its lines, as the kept files hold them),
// never one named for another text; what it measures itself goes to the kept file only.
TEST(RasterDiskCache, AnEmptyCacheTakesTheShippedMeasures) {
  TempFolder kept, shipped("shipped-ink");
  Stage stage{test::kTestStage};
  ArtSheet::keepMeasuresIn(kept.path.string());
  ArtSheet::readShippedMeasuresIn(shipped.path.string());
  std::string name, id, lines;
  {
    ArtLibrary art(ArtLibrary::defaultDir());
    const Drawing* d = art.symbol("SoundOnOff").items.front().drawing;
    name = d->sheet().measuresName();
    id = d->id();
    ASSERT_FALSE(d->sheet().inkOf(id).empty());  // measured: no file shipped yet
    lines = d->sheet().measureLines();
  }
  EXPECT_NE(lines.find(" " + id + "\n"), std::string::npos);
  fs::remove_all(kept.path);
  fs::create_directories(kept.path);
  std::ofstream(shipped.path / name) << "0x1p+0 0x1p+1 0x1p+2 0x1p+3 " << id << "\n";
  std::ofstream(shipped.path / ("X" + name)) << "0x1p+4 0x1p+4 0x1p+4 0x1p+4 " << id << "\n";
  {
    ArtLibrary art(ArtLibrary::defaultDir());
    const Drawing* d = art.symbol("SoundOnOff").items.front().drawing;
    Rect told = d->sheet().inkOf(id);
    EXPECT_EQ(told.x, 1);
    EXPECT_EQ(told.y, 2);
    EXPECT_EQ(told.height, 8);
  }
  EXPECT_TRUE(fs::is_empty(kept.path)) << "a shipped box was written to the kept measures";
  ArtSheet::readShippedMeasuresIn("");
  ArtSheet::keepMeasuresIn("");
}

// The store alone: a raster comes back with its origin, and a file holding another drawing's
// raster under this one's name (a hash collision, a copied folder) is never taken for it.
TEST(RasterDiskStore, KeepsTheOriginAndRefusesAnotherDrawingsFile) {
  TempFolder folder;
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  const Drawing* one = art.symbol("SoundOnOff").items.front().drawing;
  const Drawing* other = art.symbol("StartPage").items.front().drawing;
  ASSERT_NE(one, other);
  RasterDiskStore store(folder.path.string());
  Raster r{Surface(3, 2), -1.5, 2.25, 2.0};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) r.surface.row(y)[x] = 0xFF000000u | (y * 3 + x);
  store.save(one, 2.0, r);
  ASSERT_TRUE(store.has(one, 2.0));
  EXPECT_FALSE(store.has(one, 1.0)) << "each scale has its own file";
  std::optional<Raster> back = store.load(one, 2.0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->height(), 2);
  EXPECT_EQ(back->originX, -1.5);
  EXPECT_EQ(back->originY, 2.25);
  EXPECT_EQ(back->surface.row(1)[2], 0xFF000005u);

  fs::path oneFile = fs::directory_iterator(folder.path)->path();
  store.save(other, 2.0, r);
  fs::path otherFile;
  for (auto& f : fs::directory_iterator(folder.path))
    if (f.path() != oneFile) otherFile = f.path();
  ASSERT_FALSE(otherFile.empty());
  fs::rename(otherFile, oneFile);
  EXPECT_FALSE(store.load(one, 2.0));
}

// A loaded raster is the game's own: it keeps its pixels when its file is written anew or
// removed, and pixels written over in it never reach the file.
TEST(RasterDiskStore, ALoadedRasterOutlivesItsFileAndKeepsItsChangesToItself) {
  TempFolder folder;
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  const Drawing* one = art.symbol("SoundOnOff").items.front().drawing;
  RasterDiskStore store(folder.path.string());
  Raster r{Surface(5, 3), 0, 0, 1.0};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) r.surface.row(y)[x] = 0xFF000000u | (y * 5 + x);
  store.save(one, 1.0, r);
  std::optional<Raster> loaded = store.load(one, 1.0);
  ASSERT_TRUE(loaded);
  loaded->surface.row(2)[4] = 0x12345678u;
  std::optional<Raster> again = store.load(one, 1.0);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->surface.row(2)[4], 0xFF00000Eu) << "a change to a loaded raster reached its file";
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) r.surface.row(y)[x] = 0xFF00FF00u;
  store.save(one, 1.0, r);  // written anew, under another name first
  EXPECT_EQ(again->surface.row(0)[1], 0xFF000001u);
  fs::remove_all(folder.path);
  EXPECT_EQ(again->surface.row(1)[3], 0xFF000008u);
  EXPECT_EQ(loaded->surface.row(2)[4], 0x12345678u);
}

TEST(RasterDiskStore, WithoutAFolderKeepsNothing) {
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  const Drawing* one = art.symbol("SoundOnOff").items.front().drawing;
  RasterDiskStore store;
  store.save(one, 1.0, Raster{Surface(1, 1)});
  EXPECT_FALSE(store.has(one, 1.0));
  EXPECT_FALSE(store.load(one, 1.0));
}

// Pixels have one owner: a moved surface leaves nothing behind to free twice.
TEST(Surface, MovingHandsThePixelsOver) {
  Surface a(4, 4);
  cairo_surface_t* pixels = a.get();
  Surface b = std::move(a);
  EXPECT_FALSE(a);
  EXPECT_EQ(b.get(), pixels);
  a = std::move(b);
  EXPECT_EQ(a.get(), pixels);
  EXPECT_EQ(a.bytes(), 64u);
}

}  // namespace
}  // namespace kavela
