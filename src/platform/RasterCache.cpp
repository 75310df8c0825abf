#include "platform/RasterCache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <tuple>

#include "platform/Drawing.h"

namespace kavela {

bool RasterCache::Key::operator<(const Key& o) const {
  auto t = [](const Key& k) {
    const ColorTransform& c = k.ct;
    return std::tie(k.drawing, k.scale, c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier,
                    c.redOffset, c.greenOffset, c.blueOffset, c.alphaOffset);
  };
  return t(*this) < t(o);
}

RasterCache::RasterCache() = default;

RasterCache::~RasterCache() {
  stopWarming();
  clear();
}

// Every scale the window took keeps its own rasters: past a limit the oldest go.
void RasterCache::trimDiskCache() {
  namespace fs = std::filesystem;
  constexpr uintmax_t kLimit = 320u << 20, kKeep = 240u << 20;
  std::vector<std::pair<fs::file_time_type, fs::path>> files;
  uintmax_t total = 0;
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(diskCache_, ec)) {
    if (entry.path().extension() != ".raw") continue;
    total += entry.file_size(ec);
    files.emplace_back(entry.last_write_time(ec), entry.path());
  }
  if (total <= kLimit) return;
  std::sort(files.begin(), files.end());
  for (auto& [time, path] : files) {
    if (total <= kKeep) break;
    uintmax_t size = fs::file_size(path, ec);
    if (fs::remove(path, ec)) total -= size;
  }
}

void RasterCache::stopWarming() {
  stopWarming_ = true;
  if (warmer_.joinable()) warmer_.join();
}

void RasterCache::warmDiskCache(std::vector<const Drawing*> drawings, double scale) {
  if (diskCache_.empty()) return;
  stopWarming();
  stopWarming_ = false;
  warmer_ = std::thread([this, drawings = std::move(drawings), scale] {
    trimDiskCache();
    for (const Drawing* d : drawings) {
      if (stopWarming_) return;
      if (std::FILE* f = std::fopen(diskPath(diskKey(d, scale)).c_str(), "rb")) {
        std::fclose(f);
        continue;
      }
      Raster r = rasteriseSvg(d, scale);
      saveToDisk(d, scale, r);
      if (r.surface) cairo_surface_destroy(r.surface);
    }
  });
}

void RasterCache::clear() {
  for (auto& [key, e] : entries_)
    if (e.raster.surface) cairo_surface_destroy(e.raster.surface);
  entries_.clear();
  lru_.clear();
  used_ = 0;
}

void RasterCache::setScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  clear();
}

std::string RasterCache::diskKey(const Drawing* d, double scale) const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "|%zx|%.6f|crop3", d->sheet().fingerprint(), scale);
  return d->sheet().path() + "#" + d->id() + buf;
}

// The file of a raster: named by a hash of its key; the key itself is stored inside and checked.
std::string RasterCache::diskPath(const std::string& key) const {
  char name[32];
  std::snprintf(name, sizeof name, "/%016zx.raw", std::hash<std::string>{}(key));
  return diskCache_ + name;
}

namespace {
struct DiskHeader {
  char magic[4];
  int32_t width, height;
  double originX, originY;
  uint32_t keyLength;
};
}  // namespace

bool RasterCache::loadFromDisk(const Drawing* d, double scale, Raster& out) {
  if (diskCache_.empty()) return false;
  std::string key = diskKey(d, scale);
  FILE* f = std::fopen(diskPath(key).c_str(), "rb");
  if (!f) return false;
  DiskHeader h;
  std::string stored;
  bool ok = std::fread(&h, sizeof h, 1, f) == 1 && std::memcmp(h.magic, "KVR1", 4) == 0 && h.keyLength < 4096 &&
            h.width > 0 && h.height > 0 && h.width < 16384 && h.height < 16384;
  if (ok) {
    stored.resize(h.keyLength);
    ok = std::fread(stored.data(), 1, h.keyLength, f) == h.keyLength && stored == key;
  }
  if (ok) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, h.width, h.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; ok && y < h.height; ++y) ok = std::fread(data + y * stride, 4, h.width, f) == size_t(h.width);
    if (ok) {
      cairo_surface_mark_dirty(surface);
      out = Raster{surface, h.originX, h.originY, scale, h.width, h.height};
    } else {
      cairo_surface_destroy(surface);
    }
  }
  std::fclose(f);
  return ok;
}

void RasterCache::saveToDisk(const Drawing* d, double scale, const Raster& r) {
  if (diskCache_.empty() || !r.surface) return;
  std::string key = diskKey(d, scale);
  std::string path = diskPath(key), temp = path + ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return;
  DiskHeader h{{'K', 'V', 'R', '1'}, r.width, r.height, r.originX, r.originY, uint32_t(key.size())};
  bool ok = std::fwrite(&h, sizeof h, 1, f) == 1 && std::fwrite(key.data(), 1, key.size(), f) == key.size();
  const unsigned char* data = cairo_image_surface_get_data(r.surface);
  int stride = cairo_image_surface_get_stride(r.surface);
  for (int y = 0; ok && y < r.height; ++y) ok = std::fwrite(data + y * stride, 4, r.width, f) == size_t(r.width);
  ok = std::fclose(f) == 0 && ok;
  if (ok) std::rename(temp.c_str(), path.c_str());
  else std::remove(temp.c_str());
}

Raster RasterCache::rasterise(const Drawing* d, double scale) {
  Raster r;
  r.scale = scale;
  if (loadFromDisk(d, scale, r)) return r;
  r = rasteriseSvg(d, scale);
  saveToDisk(d, scale, r);
  return r;
}

Raster RasterCache::rasteriseSvg(const Drawing* d, double scale) {
  ArtSheet::Cropped c = d->sheet().renderCropped(d->id(), scale);
  Raster r;
  r.scale = scale;
  if (!c.surface) return r;
  r.surface = c.surface;
  r.width = c.width;
  r.height = c.height;
  r.originX = c.originX;
  r.originY = c.originY;
  return r;
}

Raster RasterCache::tint(const Raster& plain, const ColorTransform& ct) {
  Raster r = plain;
  r.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, plain.width, plain.height);
  int srcStride = cairo_image_surface_get_stride(plain.surface);
  int dstStride = cairo_image_surface_get_stride(r.surface);
  const unsigned char* src = cairo_image_surface_get_data(plain.surface);
  unsigned char* dst = cairo_image_surface_get_data(r.surface);
  for (int y = 0; y < plain.height; ++y) {
    auto* s = reinterpret_cast<const uint32_t*>(src + y * srcStride);
    auto* o = reinterpret_cast<uint32_t*>(dst + y * dstStride);
    for (int x = 0; x < plain.width; ++x) o[x] = s[x] ? ct.apply(s[x]) : 0;
  }
  cairo_surface_mark_dirty(r.surface);
  return r;
}

const Raster* RasterCache::get(const Drawing* d, double scale, const ColorTransform& ct) {
  Key key{d, scale, ct};
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return it->second.raster.surface ? &it->second.raster : nullptr;
  }
  Raster made;
  if (ct.isIdentity()) {
    made = rasterise(d, scale);
  } else {
    const Raster* plain = get(d, scale, ColorTransform{});
    if (!plain) return nullptr;
    made = tint(*plain, ct);
  }
  lru_.push_front(key);
  auto& entry = entries_[key];
  entry = {made, lru_.begin()};
  used_ += made.bytes();
  evict();
  return made.surface ? &entries_[key].raster : nullptr;
}

void RasterCache::evict() {
  // Keep the newest few entries whatever the budget, so a frame never evicts what it draws.
  while (used_ > budget_ && lru_.size() > 64) {
    Key victim = lru_.back();
    lru_.pop_back();
    auto it = entries_.find(victim);
    used_ -= it->second.raster.bytes();
    if (it->second.raster.surface) cairo_surface_destroy(it->second.raster.surface);
    entries_.erase(it);
  }
}

bool RasterCache::opaqueAt(const Drawing* d, Point local) {
  const Raster* r = get(d);
  if (!r) return false;
  int px = static_cast<int>(std::floor((local.x - r->originX) * r->scale));
  int py = static_cast<int>(std::floor((local.y - r->originY) * r->scale));
  if (px < 0 || py < 0 || px >= r->width || py >= r->height) return false;
  const unsigned char* data = cairo_image_surface_get_data(r->surface);
  int stride = cairo_image_surface_get_stride(r->surface);
  uint32_t pixel = reinterpret_cast<const uint32_t*>(data + py * stride)[px];
  return (pixel >> 24) >= 16;
}

}  // namespace kavela
