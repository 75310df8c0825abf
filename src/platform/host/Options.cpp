#include "platform/host/Options.h"

#include <cstdlib>
#include <string_view>

namespace kavela {

const char* usageText() {
  return "Usage: kavela [options]\n"
         "  --headless            run without a window and without sound\n"
         "  --script FILE         play the input of FILE (a headless run ends at its end)\n"
         "  --data-dir DIR        folder of the saved look and the settings\n"
         "  --photos-dir DIR      folder the photos are written to\n"
         "  --seed N              seed of the random numbers\n"
         "  --log FILE            write the debug lines to FILE\n"
         "  --fullscreen          start in fullscreen (F11 toggles)\n"
         "  --window-height PX    height of the window\n"
         "  --ticks N             headless without a script: stop after N ticks\n"
         "  --quit-after-first-frame  end once the first frame is shown (start-up benchmark)\n"
         "  --help                this text\n";
}

std::optional<std::string> parseOptions(int argc, char** argv, Options& out) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](std::string& into) -> bool {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") out.headless = true;
    else if (a == "--fullscreen") out.fullscreen = true;
    else if (a == "--quit-after-first-frame") out.quitAfterFirstFrame = true;
    else if (a == "--help" || a == "-h") out.help = true;
    else if (a == "--script") { if (!value(out.script)) return "--script needs a file"; }
    else if (a == "--data-dir") { if (!value(out.dataDir)) return "--data-dir needs a folder"; }
    else if (a == "--photos-dir") { if (!value(out.photosDir)) return "--photos-dir needs a folder"; }
    else if (a == "--log") { if (!value(out.logFile)) return "--log needs a file"; }
    else if (a == "--seed" || a == "--window-height" || a == "--ticks") {
      if (!value(v)) return std::string(a) + " needs a number";
      char* end = nullptr;
      long long n = std::strtoll(v.c_str(), &end, 10);
      if (!end || *end || n < 0) return std::string(a) + " needs a number, not " + v;
      if (a == "--seed") out.seed = static_cast<uint64_t>(n);
      else if (a == "--ticks") out.ticks = static_cast<long>(n);
      else out.windowHeight = static_cast<int>(n);
    } else {
      return "unknown option " + std::string(a);
    }
  }
  return std::nullopt;
}

}  // namespace kavela
