// A picture dropped on the window or named by --look-from: its "Kavela look" text is taken only
// from a whole, undamaged PNG and never read past the file's end; a damaged one is refused
// with a reason. A text taken, put into a photo of ours, reads back the same.
#include "Fuzz.h"
#include "look/LookFile.h"
#include "platform/photos/PngFile.h"

using namespace kavela;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string png(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto text = readPngText(png, kLookKeyword, error);
  fuzz::check(text.has_value() == error.empty(), "a picture was refused without a reason, or taken with one");
  if (text && !text->empty()) {
    Bitmap pixel(1, 1, 0xffffffff);
    std::string again;
    const std::string photo = encodePng(pixel, *text, again);
    auto back = readPngText(photo, kLookKeyword, again);
    fuzz::check(back && *back == *text, "a text taken does not come back from a photo of ours: " + again);
  }
  std::string refused;
  auto look = lookFromPhoto(png, refused);
  fuzz::check(look.has_value() == refused.empty(), "a look was refused without a reason, or taken with one");
  return 0;
}
