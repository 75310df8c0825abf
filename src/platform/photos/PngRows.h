#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kavela {

// A PNG encoded row by row, its bytes handed to `sink` as they come, so that a picture larger
// than memory is never held whole. The bytes are those Cairo writes for the same pixels
// (premultiplied ARGB in, RGB out when `opaque`, else un-premultiplied RGBA; libpng's default
// compression and filters; a white background chunk), with `look` (UTF-8), when not empty, in
// an iTXt chunk under kLookKeyword right after the header.
class PngRows {
 public:
  using Sink = std::function<bool(std::string_view bytes)>;
  PngRows(int width, int height, bool opaque, const std::string& look, Sink sink);
  ~PngRows();
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  // The next `count` rows, `stride` pixels apart; false once anything failed (the sink
  // refused bytes, or more rows than the picture has).
  bool write(const uint32_t* pixels, int count, int stride);
  // Ends the picture once every row is in; false when rows are missing or anything failed.
  bool finish();
  const std::string& error() const { return error_; }

 private:
  struct Png;
  bool failed(const std::string& why);
  Png* png_;
  int width_, height_, written_ = 0;
  bool opaque_;
  Sink sink_;
  std::string row_, error_;
};

// Whether every pixel of a premultiplied ARGB picture is opaque (written as RGB, as Cairo does).
bool isOpaque(const uint32_t* pixels, size_t count);

}  // namespace kavela
