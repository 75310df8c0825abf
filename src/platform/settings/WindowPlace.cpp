/*
 * Remembers the window's place in the "window" member and decides where it opens next time.
 * Loading checks each value by itself and drops what does not fit, and windowSpot then weighs the
 * remembered corner against the displays present now.
 */
#include "platform/settings/WindowPlace.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "platform/settings/SettingsFile.h"

namespace kavela {
namespace {

constexpr int kLargest = 1 << 15;
constexpr size_t kLongestName = 256;
// A window counts as reachable when this much of its title bar lies on a display.
constexpr int kTitleBar = 32, kReachable = 64;

}  // namespace

WindowPlace loadWindowPlace(const std::filesystem::path& dataFolder) {
  WindowPlace place;
  auto document = readSettingsFile(dataFolder);
  if (!document || !document->contains("window")) return place;
  const auto& w = (*document)["window"];
  // 0 stands for a size that is missing, of the wrong type or outside 1 to 32768.
  auto size = [&w](const char* key) {
    auto found = w.is_object() ? w.find(key) : w.end();
    if (found == w.end() || !found->is_number_integer()) return 0;
    int v = found->get<int>();
    return v > 0 && v <= kLargest ? v : 0;
  };
  place.width = size("width");
  place.height = size("height");
  // A width without a height is no use, so both are forgotten together.
  if (!place.width || !place.height) place.width = place.height = 0;
  if (w.is_object() && w.contains("fullscreen") && w["fullscreen"].is_boolean()) place.fullscreen = w["fullscreen"].get<bool>();
  // An optional, because 0 and negative values are real coordinates, as on a display left of the
  // main one.
  auto coordinate = [&w](const char* key) -> std::optional<int> {
    auto found = w.is_object() ? w.find(key) : w.end();
    if (found == w.end() || !found->is_number_integer()) return std::nullopt;
    long long v = found->get<long long>();
    if (v < -kLargest || v > kLargest) return std::nullopt;
    return int(v);
  };
  auto x = coordinate("x"), y = coordinate("y");
  // The corner counts only together with a remembered size.
  if (x && y && place.width) {
    place.placed = true;
    place.x = *x;
    place.y = *y;
  }
  if (w.is_object() && w.contains("display") && w["display"].is_string()) {
    std::string name = w["display"].get<std::string>();
    if (name.size() <= kLongestName) place.display = name;
  }
  return place;
}

WindowSpot windowSpot(const WindowPlace& place, int width, int height, const std::vector<DisplayArea>& displays) {
  WindowSpot spot;
  // The fallback is settled first: the display of the remembered name, else index 0. The loop
  // below replaces it only if the corner can be kept.
  for (size_t i = 0; i < displays.size(); ++i)
    if (!place.display.empty() && displays[i].name == place.display) {
      spot.display = int(i);
      break;
    }
  if (!place.placed) return spot;
  const int titleBar = std::min(height, kTitleBar);
  long long most = 0;
  for (size_t i = 0; i < displays.size(); ++i) {
    const DisplayArea& d = displays[i];
    // A window 800 wide at x 1900 overlaps a display spanning 0 to 1920 by 20 pixels, too few, but
    // its neighbour spanning 1920 to 3840 by min(2700, 3840) - 1920 = 780, so the neighbour is
    // chosen if the title bar is within its height.
    long long across = std::min<long long>(place.x + width, d.x + d.width) - std::max(place.x, d.x);
    long long down = std::min<long long>(place.y + titleBar, d.y + d.height) - std::max(place.y, d.y);
    // A window narrower than 64 pixels must lie on the display with its full width. On equal areas
    // the earlier display wins.
    if (across >= std::min(width, kReachable) && down > 0 && across * down > most) {
      most = across * down;
      spot = {int(i), true};
    }
  }
  return spot;
}

bool saveWindowPlace(const std::filesystem::path& dataFolder, const WindowPlace& place) {
  nlohmann::json window = {{"fullscreen", place.fullscreen}};
  if (place.width > 0 && place.height > 0) {
    window["width"] = place.width;
    window["height"] = place.height;
    if (place.placed) {
      window["x"] = place.x;
      window["y"] = place.y;
    }
  }
  if (!place.display.empty()) window["display"] = place.display;
  return writeSettingsMembers(dataFolder, {{"window", window}}, "the window's place");
}

}  // namespace kavela
