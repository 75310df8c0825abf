// The PNG written row by row is, byte for byte, the one Cairo writes of the whole picture
// (with the look's text chunk after the header, as our photos carry it), opaque or not; a
// file that refuses bytes and a picture left short are failures.
#include <arpa/inet.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/Bitmap.h"
#include "platform/photos/PngFile.h"
#include "platform/photos/PngRows.h"

namespace kavela {
namespace {

// Cairo's PNG of the picture, and the look's iTXt chunk put in after the header by hand.
std::string cairosPng(Bitmap& picture, const std::string& look) {
  cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels.data()),
                                                           CAIRO_FORMAT_ARGB32, picture.width, picture.height,
                                                           picture.width * 4);
  std::string png;
  cairo_surface_write_to_png_stream(
      s,
      [](void* to, const unsigned char* data, unsigned int n) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(data), n);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  cairo_surface_destroy(s);
  std::string body = "iTXt" + std::string(kLookKeyword) + std::string("\0\0\0\0\0", 5) + look;
  auto bigEndian = [](uint32_t v) {
    uint32_t be = htonl(v);
    return std::string(reinterpret_cast<const char*>(&be), 4);
  };
  std::string chunk = bigEndian(uint32_t(body.size() - 4)) + body +
                      bigEndian(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
  png.insert(8 + 25, chunk);
  return png;
}

// A picture with smooth runs and noise (every filter of libpng gets its turn); `alpha` 255
// makes it opaque, else its alpha varies and some pixels are clear.
Bitmap testPicture(int w, int h, bool opaque) {
  Bitmap b(w, h);
  uint32_t noise = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      noise = noise * 1103515245u + 12345u;
      uint32_t a = opaque ? 255 : (x * 7 + y * 3) % 256;
      auto channel = [&](uint32_t v) { return (v % 256) * a / 255; };
      uint32_t r = channel(x * 2), g = channel(y * 3), bl = channel(y > h / 2 ? noise >> 16 : x + y);
      b.pixels[size_t(y) * w + x] = a << 24 | r << 16 | g << 8 | bl;
    }
  return b;
}

std::string rowByRow(const Bitmap& b, bool opaque, const std::string& look, int rowsAtOnce) {
  std::string png;
  PngRows rows(b.width, b.height, opaque, look, [&png](std::string_view bytes) {
    png.append(bytes);
    return true;
  });
  for (int y = 0; y < b.height; y += rowsAtOnce)
    EXPECT_TRUE(rows.write(b.pixels.data() + size_t(y) * b.width, std::min(rowsAtOnce, b.height - y), b.width));
  EXPECT_TRUE(rows.finish()) << rows.error();
  return png;
}

TEST(PngRows, RowByRowIsCairosPngOfTheWholePictureOpaqueOrNot) {
  const std::string look = R"({"dataT_01":"t03"})";
  for (bool opaque : {true, false}) {
    Bitmap picture = testPicture(97, 61, opaque);
    const std::string expected = cairosPng(picture, look);
    for (int rowsAtOnce : {1, 7, 61}) EXPECT_EQ(rowByRow(picture, opaque, look, rowsAtOnce), expected) << opaque << rowsAtOnce;
    std::string error;
    EXPECT_EQ(encodePng(picture, look, error), expected) << "a photo's PNG, whole";
  }
}

TEST(PngRows, ARefusingFileOrMissingRowsFail) {
  Bitmap picture = testPicture(40, 30, true);
  size_t taken = 0;
  PngRows refused(40, 30, true, "", [&taken](std::string_view bytes) {
    taken += bytes.size();
    return taken < 200;
  });
  bool ok = true;
  for (int y = 0; y < 30 && ok; ++y) ok = refused.write(picture.pixels.data() + y * 40, 1, 40);
  ok = ok && refused.finish();
  EXPECT_FALSE(ok);
  EXPECT_NE(refused.error().find("refused"), std::string::npos) << refused.error();

  PngRows shortOne(40, 30, true, "", [](std::string_view) { return true; });
  EXPECT_TRUE(shortOne.write(picture.pixels.data(), 29, 40));
  EXPECT_FALSE(shortOne.finish());
  EXPECT_FALSE(shortOne.write(picture.pixels.data(), 2, 40)) << "more rows than it has";
}

}  // namespace
}  // namespace kavela
