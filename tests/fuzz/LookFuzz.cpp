// A look from outside the game (a look file, as --look-from, a drop and `kavela render` read
// it): refused with a reason or taken, never a crash; a look taken is one the game can keep,
// its comment within the longest, and written as a photo carries it, it reads back as itself.
#include "Fuzz.h"
#include "look/CommentLength.h"
#include "look/LookFile.h"
#include "look/LookJson.h"

using namespace kavela;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto look = lookFromJson(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!look) {
    fuzz::check(!error.empty(), "a look was refused without a reason");
    return 0;
  }
  fuzz::check(look->dataText.size() <= kLongestComment, "a comment longer than the game keeps was taken");
  std::string again;
  auto back = lookFromJson(lookAsJson(*look), again);
  fuzz::check(back && *back == *look, "a look taken does not read back as itself: " + again);
  return 0;
}
