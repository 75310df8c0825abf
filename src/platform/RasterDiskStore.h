#pragma once
#include <optional>
#include <string>

#include "platform/Raster.h"

namespace kavela {

class Drawing;

// Rasterised drawings kept on disk as raw pixels, so a later start loads them instead of
// rasterising the SVG again. One file per drawing and scale, named by a hash of a key that
// names the sheet, its fingerprint, the drawing, the scale and the file format; the key is
// stored inside and checked, so a stale or foreign file never loads. Without a folder it keeps
// nothing. Reading and writing are safe from two threads at once (each file is written under
// a temporary name and renamed).
class RasterDiskStore {
 public:
  RasterDiskStore() = default;
  explicit RasterDiskStore(std::string folder) : folder_(std::move(folder)) {}

  bool enabled() const { return !folder_.empty(); }
  // The raster of a drawing at a scale, if a good file holds it.
  std::optional<Raster> load(const Drawing* d, double scale) const;
  void save(const Drawing* d, double scale, const Raster& r) const;
  // The name a drawing's raster at a scale is kept under (its sheet's text as it is now), and
  // a raster saved under a name taken earlier (the sheet's text may have changed since).
  std::string key(const Drawing* d, double scale) const;
  void save(const std::string& key, double scale, const Raster& r) const;
  bool has(const Drawing* d, double scale) const;
  // Every scale the window took keeps its own files. Past a limit the oldest files of the
  // other scales go; the files of `current` always stay, so a large scale (a 4K screen) is not
  // rasterised again at every start. The folder stays bounded: the limit for the other scales,
  // plus one file per drawing of the art at the current scale.
  void trim(double current) const;

 private:
  std::string path(const std::string& key, double scale) const;

  std::string folder_;
};

}  // namespace kavela
