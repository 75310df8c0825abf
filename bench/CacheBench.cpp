// The raster disk cache at a 4K fullscreen scale: every drawing of the game's art is
// rasterised once into a fresh cache folder at the scale a 3840 x 2160 screen gives the
// 640 x 960 stage (2.25), and the start's trim then runs as at every later start. The goal:
// nothing of the current scale is evicted, so no later start rasterises again, while the
// folder stays bounded (the other scales' limit plus one file per drawing at the current one).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Goal.h"
#include "platform/ArtLibrary.h"
#include "platform/Drawing.h"
#include "platform/RasterCache.h"
#include "platform/RasterDiskStore.h"
#include "platform/Stage.h"

using namespace kavela;
namespace fs = std::filesystem;

namespace {

constexpr StageSetup kBenchStage{640, 960, 30, 0xFFFFF0F5};

struct FolderSize {
  size_t files = 0;
  uintmax_t bytes = 0;
};

FolderSize sizeOf(const std::string& folder) {
  FolderSize s;
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".raw") {
      ++s.files;
      s.bytes += entry.file_size(ec);
    }
  return s;
}

// Rasterises every drawing at `scale` into the folder, as a walk through every screen would.
void fill(const std::string& folder, const std::vector<const Drawing*>& art, double scale) {
  RasterCache cache;
  cache.setDiskCache(folder);
  for (const Drawing* d : art) cache.get(d, scale, ColorTransform{});
}

double mib(uintmax_t bytes) { return double(bytes) / (1 << 20); }

}  // namespace

int main() {
  Stage stage{kBenchStage, 7};
  ArtLibrary library(ArtLibrary::defaultDir());
  std::vector<const Drawing*> art = library.drawingsInOrder({});
  char folder[] = "/tmp/kavela-cache-bench-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  const double fourK = 2160.0 / kBenchStage.height;

  auto start = std::chrono::steady_clock::now();
  fill(folder, art, fourK);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  FolderSize filled = sizeOf(folder);
  RasterDiskStore(folder).trim(fourK);
  FolderSize kept = sizeOf(folder);
  std::printf("raster disk cache at the 4K scale %.2f: %zu drawings, %zu files, %.0f MiB, filled in %.1f s\n",
              fourK, art.size(), filled.files, mib(filled.bytes), seconds);
  std::printf("  after the start's trim: %zu files, %.0f MiB\n", kept.files, mib(kept.bytes));

  // Earlier windows left other scales behind: the folder stays bounded by the trim.
  for (double other : {1.0, 1.5, 2.0, 3.0}) fill(folder, art, other);
  FolderSize before = sizeOf(folder);
  RasterDiskStore(folder).trim(fourK);
  FolderSize bounded = sizeOf(folder);
  std::printf("  with scales 1, 1.5, 2 and 3 left behind: %.0f MiB before the trim, %.0f MiB after\n",
              mib(before.bytes), mib(bounded.bytes));

  char figure[160];
  std::snprintf(figure, sizeof figure, "%zu of %zu files kept (%.0f MiB); with 4 other scales %.0f MiB -> %.0f MiB",
                kept.files, filled.files, mib(kept.bytes), mib(before.bytes), mib(bounded.bytes));
  bool boundedOk = bounded.bytes <= (320u << 20) + filled.bytes;
  bench::printGoal("the raster cache holds a 4K fullscreen scale without evicting at each start, and stays bounded (pass: every file kept, the folder within its bound)",
                   figure, kept.files == filled.files && boundedOk);
  std::error_code ec;
  fs::remove_all(folder, ec);
  return 0;
}
