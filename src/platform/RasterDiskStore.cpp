/*
 * Turns a drawing and scale into a text key, hashes that key into a file name, and keeps the
 * raster there as a header, the key text and tightly packed pixel rows. Loading rebuilds the same
 * key and treats a missing, short or mismatched file as a miss, so the caller gets an empty result
 * rather than an error. Saving and loading must agree on this order of parts. Trimming relies on
 * the scale prefix that path() puts in front of each name.
 */
#include "platform/RasterDiskStore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/Drawing.h"

namespace kavela {

namespace {
// Written and read as raw memory, padding included, so changing a field changes the file layout
// and needs a new magic.
struct DiskHeader {
  char magic[4];
  int32_t width, height;
  double originX, originY;
  uint32_t keyLength;
};

// Closes the file however reading or writing ends.
struct File {
  std::FILE* f;
  explicit File(std::FILE* f) : f(f) {}
  ~File() {
    if (f) std::fclose(f);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
};
}  // namespace

std::string RasterDiskStore::key(const Drawing* d, double scale) const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "|%zx|%.6f|crop3", d->sheet().fingerprint(), scale);
  return d->sheet().path() + "#" + d->id() + buf;
}

namespace {
// Files start with their scale in thousandths, so trimming can tell the scales apart.
long scaleTag(double scale) { return std::lround(scale * 1000); }
}  // namespace

std::string RasterDiskStore::path(const std::string& key, double scale) const {
  char name[48];
  // A scale of 1.5 gives the prefix "01500-". Scales 1.0001 and 1.0002 share "01000-", but their
  // keys differ, and so the hash is taken over different text.
  std::snprintf(name, sizeof name, "/%05ld-%016zx.raw", scaleTag(scale), std::hash<std::string>{}(key));
  return folder_ + name;
}

// Looks only for the file's presence; load() may still reject its contents.
bool RasterDiskStore::has(const Drawing* d, double scale) const {
  if (!enabled()) return false;
  std::error_code ec;
  return std::filesystem::exists(path(key(d, scale), scale), ec);
}

std::optional<Raster> RasterDiskStore::load(const Drawing* d, double scale) const {
  if (!enabled()) return std::nullopt;
  std::string k = key(d, scale);
  File file(std::fopen(path(k, scale).c_str(), "rb"));
  if (!file.f) return std::nullopt;
  DiskHeader h;
  // The bounds are checked before the key string and the surface are allocated, so a damaged
  // header can't ask for a huge block.
  bool ok = std::fread(&h, sizeof h, 1, file.f) == 1 && std::memcmp(h.magic, "KVR1", 4) == 0 && h.keyLength < 4096 &&
            h.width > 0 && h.height > 0 && h.width < 16384 && h.height < 16384;
  if (!ok) return std::nullopt;
  std::string stored(h.keyLength, '\0');
  if (std::fread(stored.data(), 1, h.keyLength, file.f) != h.keyLength || stored != k) return std::nullopt;
  Raster r{Surface(h.width, h.height), h.originX, h.originY, scale};
  size_t row = size_t(h.width) * 4;
  if (size_t(r.surface.stride()) == row) {  // rows back to back: one read
    if (std::fread(r.surface.row(0), row, h.height, file.f) != size_t(h.height)) return std::nullopt;
  } else {
    for (int y = 0; y < h.height; ++y)
      if (std::fread(r.surface.row(y), 4, h.width, file.f) != size_t(h.width)) return std::nullopt;
  }
  r.surface.markDirty();
  return r;
}

void RasterDiskStore::save(const Drawing* d, double scale, const Raster& r) const {
  if (!enabled() || !r.surface) return;
  std::string k = key(d, scale);
  std::string target = path(k, scale), temp = target + ".tmp";
  bool ok;
  {
    File file(std::fopen(temp.c_str(), "wb"));
    if (!file.f) return;
    DiskHeader h{{'K', 'V', 'R', '1'}, r.width(), r.height(), r.originX, r.originY, uint32_t(k.size())};
    ok = std::fwrite(&h, sizeof h, 1, file.f) == 1 && std::fwrite(k.data(), 1, k.size(), file.f) == k.size();
    for (int y = 0; ok && y < r.height(); ++y) ok = std::fwrite(r.surface.row(y), 4, r.width(), file.f) == size_t(r.width());
    // Closing flushes buffered bytes and can fail, so it counts towards success. It stands before
    // `&& ok` so that it runs even after a failed write.
    ok = std::fclose(file.f) == 0 && ok;
    // Keeps the destructor from closing the file a second time.
    file.f = nullptr;
  }
  if (ok) std::rename(temp.c_str(), target.c_str());
  else std::remove(temp.c_str());
}

void RasterDiskStore::trim(double current) const {
  if (!enabled()) return;
  namespace fs = std::filesystem;
  // Trimming starts above 320 MiB and stops at 240 MiB, so the next few saves don't trigger it
  // again.
  constexpr uintmax_t kLimit = 320u << 20, kKeep = 240u << 20;
  std::vector<std::pair<fs::file_time_type, fs::path>> files;
  uintmax_t total = 0;
  std::error_code ec;
  char mine[16];
  std::snprintf(mine, sizeof mine, "%05ld-", scaleTag(current));
  for (auto& entry : fs::directory_iterator(folder_, ec)) {
    if (entry.path().extension() != ".raw") continue;
    uintmax_t size = entry.file_size(ec);
    if (entry.path().filename().string().rfind(mine, 0) == 0) continue;  // the current scale stays
    total += size;
    files.emplace_back(entry.last_write_time(ec), entry.path());
  }
  if (total <= kLimit) return;
  std::sort(files.begin(), files.end());
  for (auto& [time, file] : files) {
    if (total <= kKeep) break;
    uintmax_t size = fs::file_size(file, ec);
    // A file that can't be removed still counts, and the loop moves on to the next oldest.
    if (fs::remove(file, ec)) total -= size;
  }
}

}  // namespace kavela
