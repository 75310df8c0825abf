#include "platform/RasterDiskStore.h"

#include <cairo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string_view>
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

namespace {
// The pixels start this far into a file at least, on a multiple of it: a file's mapping serves
// as the raster's surface as it stands.
constexpr size_t kPixelsAlign = 64;
size_t pixelsOffset(uint32_t keyLength) { return (sizeof(DiskHeader) + keyLength + kPixelsAlign - 1) / kPixelsAlign * kPixelsAlign; }

// A file's mapping, let go with the surface over it.
cairo_user_data_key_t mappingKey;
struct Mapping {
  void* at;
  size_t bytes;
};
}  // namespace

// The file is mapped, not read: its pixels are the page cache's own until something writes
// over one of them (each page then becomes the game's own copy), so a start copies nothing and
// maps a raster's pages several at a time.
std::optional<Raster> RasterDiskStore::load(const Drawing* d, double scale) const {
  if (!enabled()) return std::nullopt;
  std::string k = key(d, scale);
  int fd = ::open(path(k, scale).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  void* at = ::fstat(fd, &st) == 0 && st.st_size >= off_t(sizeof(DiskHeader))
                 ? ::mmap(nullptr, size_t(st.st_size), PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0)
                 : MAP_FAILED;
  ::close(fd);
  if (at == MAP_FAILED) return std::nullopt;
  Mapping* mapping = new Mapping{at, size_t(st.st_size)};
  auto unmap = [](void* m) {
    auto* mapping = static_cast<Mapping*>(m);
    ::munmap(mapping->at, mapping->bytes);
    delete mapping;
  };
  DiskHeader h;
  std::memcpy(&h, at, sizeof h);
  const char* bytes = static_cast<const char*>(at);
  bool ok = std::memcmp(h.magic, "KVR2", 4) == 0 && h.keyLength < 4096 && h.width > 0 && h.height > 0 &&
            h.width < 16384 && h.height < 16384 &&
            mapping->bytes == pixelsOffset(h.keyLength) + size_t(h.width) * size_t(h.height) * 4 &&
            std::string_view(bytes + sizeof h, h.keyLength) == k;
  if (!ok) {
    unmap(mapping);
    return std::nullopt;
  }
  unsigned char* pixels = static_cast<unsigned char*>(at) + pixelsOffset(h.keyLength);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, h.width, h.height, h.width * 4);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(surface, &mappingKey, mapping, unmap) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    unmap(mapping);
    return std::nullopt;
  }
  // Its pages mapped here, on the thread that loads it, rather than by the first frame.
  volatile unsigned char touched = 0;
  for (size_t at = 0; at < size_t(h.width) * h.height * 4; at += 4096) touched = touched + pixels[at];
  return Raster{Surface::adopt(surface), h.originX, h.originY, scale};
}

void RasterDiskStore::save(const Drawing* d, double scale, const Raster& r) const {
  if (enabled() && r.surface) save(key(d, scale), scale, r);
}

void RasterDiskStore::save(const std::string& k, double scale, const Raster& r) const {
  if (!enabled() || !r.surface) return;
  std::string target = path(k, scale), temp = target + ".tmp";
  bool ok;
  {
    File file(std::fopen(temp.c_str(), "wb"));
    if (!file.f) return;
    DiskHeader h{{'K', 'V', 'R', '2'}, r.width(), r.height(), r.originX, r.originY, uint32_t(k.size())};
    const char padding[kPixelsAlign] = {};
    ok = std::fwrite(&h, sizeof h, 1, file.f) == 1 && std::fwrite(k.data(), 1, k.size(), file.f) == k.size() &&
         std::fwrite(padding, 1, pixelsOffset(h.keyLength) - sizeof h - k.size(), file.f) ==
             pixelsOffset(h.keyLength) - sizeof h - k.size();
    for (int y = 0; ok && y < r.height(); ++y) ok = std::fwrite(r.surface.row(y), 4, r.width(), file.f) == size_t(r.width());
    ok = std::fclose(file.f) == 0 && ok;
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
