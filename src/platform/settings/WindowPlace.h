#pragma once
#include <filesystem>

namespace kavela {

// The window as the player left it: its size (when not fullscreen) and whether it filled the
// screen, kept as the member "window" of settings.json beside the other settings.
struct WindowPlace {
  int width = 0, height = 0;  // 0: not remembered
  bool fullscreen = false;
  bool operator==(const WindowPlace&) const = default;
};

// What settings.json remembers; nothing remembered for a missing or broken file or member.
WindowPlace loadWindowPlace(const std::filesystem::path& dataFolder);
// Writes it into settings.json (atomically), keeping every other member as it was. A file
// that is there but cannot be read as a JSON object is left alone. Returns false when
// nothing was written.
bool saveWindowPlace(const std::filesystem::path& dataFolder, const WindowPlace& place);

}  // namespace kavela
