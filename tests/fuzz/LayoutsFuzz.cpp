// An art layout as an artist's tool may write it: loaded against a small sheet without a
// crash, or refused with an ArtError; what loads builds an instance of every symbol and
// steps it through its frames.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Fuzz.h"
#include "platform/ArtLibrary.h"
#include "platform/Clip.h"

using namespace kavela;

namespace {
const char* kSheet = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">
  <g id="dot"><circle r="10" fill="#336699"/></g>
  <g id="box"><rect x="-5" y="-5" width="10" height="10"/></g>
</svg>)";

const std::filesystem::path& folder() {
  static const std::filesystem::path made = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "kavela-fuzz-art-XXXXXX").string();
    std::filesystem::path p = ::mkdtemp(pattern.data());
    std::ofstream(p / "Fuzz.svg") << kSheet;
    return p;
  }();
  return made;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(folder() / "Fuzz.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  try {
    ArtLibrary art(folder().string());
    for (const auto& [name, def] : art.symbols()) {
      auto made = ArtLibrary::create(name);
      if (auto* clip = dynamic_cast<Clip*>(made.get()))
        for (int step = 0; step < std::min(def.frames, 40); ++step) clip->nextFrame();
    }
  } catch (const ArtError&) {
  }
  return 0;
}
