#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kavela {

// What the player sets in the side panel, kept in settings.json beside the other settings.
struct PlayerSettings {
  int musicVolume = 100;    // 0 to 100
  int effectsVolume = 100;  // 0 to 100
  std::string language = "system";  // "system", "en" or "ja"
  bool banner = true;                // the house banner is drawn
  bool reduceMotion = false;         // fewer, slower falling pieces; no idle wiggles
  bool selfVoicing = false;          // the game says what is reached and what a tap did
  std::vector<std::string> locks;    // the randomiser's locked categories, by name
  bool operator==(const PlayerSettings&) const = default;
};

// The members settings.json keeps them under.
bool isPlayerSettingsMember(const std::string& key);
// From settings.json's members: a member of the wrong type or out of range gives its default
// and a debug line; a broken or missing file gives the defaults.
PlayerSettings playerSettingsOf(const nlohmann::json& document);
PlayerSettings loadPlayerSettings(const std::filesystem::path& dataFolder);
// Writes them into settings.json (atomically), keeping its other members.
bool savePlayerSettings(const std::filesystem::path& dataFolder, const PlayerSettings& settings);

}  // namespace kavela
