#include "platform/settings/WindowPlace.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "platform/DebugLog.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/SmallFile.h"
#include "platform/xdg/MakeFolders.h"

namespace kavela {
namespace {

constexpr int kLargest = 1 << 15;
constexpr size_t kLongestName = 256;
// A window counts as reachable when this much of its title bar lies on a display.
constexpr int kTitleBar = 32, kReachable = 64;

// The settings as a JSON object; nothing when the file is there but is not one.
std::optional<nlohmann::json> readSettings(const std::filesystem::path& file) {
  SmallFile f = readSmallFile(file);
  if (f.status == SmallFile::Status::missing) return nlohmann::json::object();
  if (f.status != SmallFile::Status::read) return std::nullopt;
  auto document = nlohmann::json::parse(f.contents, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  return document;
}

}  // namespace

WindowPlace loadWindowPlace(const std::filesystem::path& dataFolder) {
  WindowPlace place;
  auto document = readSettings(dataFolder / "settings.json");
  if (!document || !document->contains("window")) return place;
  const auto& w = (*document)["window"];
  auto size = [&w](const char* key) {
    auto found = w.is_object() ? w.find(key) : w.end();
    if (found == w.end() || !found->is_number_integer()) return 0;
    int v = found->get<int>();
    return v > 0 && v <= kLargest ? v : 0;
  };
  place.width = size("width");
  place.height = size("height");
  if (!place.width || !place.height) place.width = place.height = 0;
  if (w.is_object() && w.contains("fullscreen") && w["fullscreen"].is_boolean()) place.fullscreen = w["fullscreen"].get<bool>();
  auto coordinate = [&w](const char* key) -> std::optional<int> {
    auto found = w.is_object() ? w.find(key) : w.end();
    if (found == w.end() || !found->is_number_integer()) return std::nullopt;
    long long v = found->get<long long>();
    if (v < -kLargest || v > kLargest) return std::nullopt;
    return int(v);
  };
  auto x = coordinate("x"), y = coordinate("y");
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
    long long across = std::min<long long>(place.x + width, d.x + d.width) - std::max(place.x, d.x);
    long long down = std::min<long long>(place.y + titleBar, d.y + d.height) - std::max(place.y, d.y);
    if (across >= std::min(width, kReachable) && down > 0 && across * down > most) {
      most = across * down;
      spot = {int(i), true};
    }
  }
  return spot;
}

bool saveWindowPlace(const std::filesystem::path& dataFolder, const WindowPlace& place) {
  std::filesystem::path file = dataFolder / "settings.json";
  auto document = readSettings(file);
  if (!document) {
    debugLog("Settings: settings.json cannot be read as a JSON object; the window's place is not kept");
    return false;
  }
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
  if (document->contains("window") && (*document)["window"] == window) return true;
  (*document)["window"] = window;
  std::string error;
  if (!makeFolders(dataFolder, 0700, error) || !writeFileAtomically(file, document->dump(2) + "\n", 0600, error)) {
    debugLog("Settings: the window's place is not kept: " + error);
    return false;
  }
  return true;
}

}  // namespace kavela
