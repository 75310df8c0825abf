/*
 * Turns premultiplied pixels into a PNG stream through libpng. The constructor already sends the
 * sink everything that comes before the pixels, write() converts rows one at a time in the shared
 * row_ buffer, and finish() closes the stream once written_ has reached the height. A failure in
 * any of the three, from libpng or from the sink, ends up in error_, and after that write() and
 * finish() return false without calling libpng.
 */
#include "platform/photos/PngRows.h"

#include <png.h>

#include <csetjmp>

#include "platform/photos/PngFile.h"

namespace kavela {

// libpng reports a failure by a long jump: every call into it is made from a frame that holds
// nothing to destroy.
struct PngRows::Png {
  png_structp png = nullptr;
  png_infop info = nullptr;
  PngRows* owner = nullptr;
  std::string message;
  // Kept here rather than in a local, because a long jump past a local string would skip its
  // destructor.
  std::string text;  // the look's chunk: keyword, NUL, no compression, no language tag
};

namespace {
// The message is copied before the jump, so the setjmp branch that it lands in can hand it to
// failed(). libpng requires that an error handler does not return.
void onError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  std::longjmp(png_jmpbuf(png), 1);
}
void onWarning(png_structp, png_const_charp) {}

// Cairo's un-premultiplying of a pixel, rounded as it rounds.
inline unsigned char unpremultiplied(uint32_t channel, uint32_t alpha) { return (channel * 255 + alpha / 2) / alpha; }
}  // namespace

// Alpha is the top byte, so a value below 0xff000000 has an alpha under 255. An empty picture
// counts as opaque.
bool isOpaque(const uint32_t* pixels, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (pixels[i] < 0xff000000u) return false;
  return true;
}

PngRows::PngRows(int width, int height, bool opaque, const std::string& look, Sink sink)
    : png_(new Png), width_(width), height_(height), opaque_(opaque), sink_(std::move(sink)) {
  png_->owner = this;
  // Room for one packed row: a width of 100 takes 300 bytes as RGB and 400 as RGBA.
  row_.resize(size_t(width) * (opaque ? 3 : 4));
  if (width <= 0 || height <= 0) {
    failed("the picture is empty");
    return;
  }
  Png* p = png_;
  p->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &p->message, onError, onWarning);
  if (p->png) p->info = png_create_info_struct(p->png);
  if (!p->info) {
    failed("out of memory");
    return;
  }
  // The length 5 is given because a plain C string would end at its first NUL.
  if (!look.empty()) p->text = kLookKeyword + std::string("\0\0\0\0\0", 5) + look;
  if (setjmp(png_jmpbuf(p->png))) {
    failed(p->message);
    return;
  }
  // A refusal by the sink becomes a libpng error, which jumps to the setjmp of whichever method is
  // running.
  png_set_write_fn(p->png, p, [](png_structp png, png_bytep data, png_size_t length) {
    auto* self = static_cast<Png*>(png_get_io_ptr(png));
    if (!self->owner->sink_(std::string_view(reinterpret_cast<const char*>(data), length)))
      png_error(png, "the file refused the picture's bytes");
  }, nullptr);
  png_set_IHDR(p->png, p->info, png_uint_32(width), png_uint_32(height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color_16 white{};
  white.gray = white.red = white.green = white.blue = 255;
  png_set_bKGD(p->png, p->info, &white);
  // Writing the header separately leaves room for the look's chunk behind it; the later
  // png_write_info does not repeat the header but adds the rest, such as the background.
  png_write_info_before_PLTE(p->png, p->info);
  // The look goes right after the header chunk, where every reader looks for it: uncompressed,
  // no language tag, no translated keyword.
  if (!look.empty())
    png_write_chunk(p->png, reinterpret_cast<png_const_bytep>("iTXt"), reinterpret_cast<png_const_bytep>(p->text.data()),
                    p->text.size());
  png_write_info(p->png, p->info);
}

PngRows::~PngRows() {
  if (png_->png) png_destroy_write_struct(&png_->png, png_->info ? &png_->info : nullptr);
  delete png_;
}

// Keeps the first reason only, and returns false so that callers can return its result directly.
bool PngRows::failed(const std::string& why) {
  if (error_.empty()) error_ = "cannot encode the PNG: " + why;
  return false;
}

bool PngRows::write(const uint32_t* pixels, int count, int stride) {
  // This also protects the setjmp below, since png may be null after a failed constructor.
  if (!error_.empty()) return false;
  if (count < 0 || written_ + count > height_) return failed("more rows than the picture has");
  Png* p = png_;
  // Each method sets its own jump target: the one set by an earlier call belongs to a frame that
  // has returned.
  if (setjmp(png_jmpbuf(p->png))) return failed(p->message);
  for (int y = 0; y < count; ++y, pixels += stride) {
    auto* out = reinterpret_cast<unsigned char*>(row_.data());
    for (int x = 0; x < width_; ++x) {
      const uint32_t v = pixels[x];
      // For 0x80400000, a is 128 and r is 64, and the red written is (64 * 255 + 64) / 128 = 128.
      const uint32_t a = v >> 24, r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
      if (opaque_) {
        *out++ = static_cast<unsigned char>(r);
        *out++ = static_cast<unsigned char>(g);
        *out++ = static_cast<unsigned char>(b);
      } else if (a == 0) {
        // With zero alpha, un-premultiplying would divide by zero.
        out[0] = out[1] = out[2] = out[3] = 0;
        out += 4;
      } else {
        *out++ = unpremultiplied(r, a);
        *out++ = unpremultiplied(g, a);
        *out++ = unpremultiplied(b, a);
        *out++ = static_cast<unsigned char>(a);
      }
    }
    png_write_row(p->png, reinterpret_cast<png_const_bytep>(row_.data()));
    ++written_;
  }
  return true;
}

bool PngRows::finish() {
  if (!error_.empty()) return false;
  if (written_ != height_) return failed("rows are missing");
  Png* p = png_;
  if (setjmp(png_jmpbuf(p->png))) return failed(p->message);
  png_write_end(p->png, p->info);
  return true;
}

}  // namespace kavela
