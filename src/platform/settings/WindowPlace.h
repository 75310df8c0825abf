#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace kavela {

// The window as the player left it: its size and place on the desktop (when not fullscreen),
// the display it was on and whether it filled it, kept as the member "window" of
// settings.json beside the other settings.
struct WindowPlace {
  int width = 0, height = 0;  // 0: not remembered
  bool fullscreen = false;
  bool placed = false;        // x and y remembered
  int x = 0, y = 0;           // the window's top left corner in desktop coordinates
  std::string display;        // the name of the display it was on ("" unknown)
  bool operator==(const WindowPlace&) const = default;
};

// One display of the desktop as it is now: its name and its area in desktop coordinates.
struct DisplayArea {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
};

// Where a window of `width` x `height` opens for a remembered place: the index of the display
// it goes on, and whether it keeps the remembered corner. The corner is kept when the
// window's title bar (its top 32 pixels) then lies on a current display for at least 64
// pixels of its width, so the player can still reach it (on the display that holds most of
// the title bar); otherwise the place is ignored and
// the window is centred on the display it was on, when that is still there by name, else on
// the first.
struct WindowSpot {
  int display = 0;
  bool keepsCorner = false;
};
WindowSpot windowSpot(const WindowPlace& place, int width, int height, const std::vector<DisplayArea>& displays);

// What settings.json remembers; nothing remembered for a missing or broken file or member.
WindowPlace loadWindowPlace(const std::filesystem::path& dataFolder);
// Writes it into settings.json (atomically), keeping every other member as it was. A file
// that is there but cannot be read as a JSON object is left alone. Returns false when
// nothing was written.
bool saveWindowPlace(const std::filesystem::path& dataFolder, const WindowPlace& place);

}  // namespace kavela
