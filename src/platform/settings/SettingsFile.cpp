/*
 * The shared way in and out of settings.json for the player's settings and the window's place. A
 * write reads the file afresh, replaces the given members and puts the whole document back, so
 * each user leaves the others' members alone.
 */
#include "platform/settings/SettingsFile.h"

#include "platform/DebugLog.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/SmallFile.h"
#include "platform/xdg/MakeFolders.h"

namespace kavela {

std::optional<nlohmann::json> readSettingsFile(const std::filesystem::path& dataFolder) {
  SmallFile f = readSmallFile(dataFolder / "settings.json");
  // An empty object, not nullopt, lets the first save create the file.
  if (f.status == SmallFile::Status::missing) return nlohmann::json::object();
  if (f.status != SmallFile::Status::read) return std::nullopt;
  auto document = nlohmann::json::parse(f.contents, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  return document;
}

bool writeSettingsMembers(const std::filesystem::path& dataFolder, const nlohmann::json& members, const std::string& what) {
  auto document = readSettingsFile(dataFolder);
  if (!document) {
    debugLog("Settings: settings.json cannot be read as a JSON object; " + what + " is not kept");
    return false;
  }
  nlohmann::json updated = *document;
  // A member is replaced whole, not merged: a "window" saved without "x" loses its old "x".
  for (const auto& [key, value] : members.items()) updated[key] = value;
  // Nothing changed, so the disk is not touched and the save counts as done.
  if (updated == *document) return true;
  std::string error;
  if (!makeFolders(dataFolder, 0700, error) ||
      !writeFileAtomically(dataFolder / "settings.json", updated.dump(2) + "\n", 0600, error)) {
    debugLog("Settings: " + what + " is not kept: " + error);
    return false;
  }
  return true;
}

}  // namespace kavela
