/*
 * Translates between settings.json members and PlayerSettings. Each take function writes to its
 * field only after the value has passed its checks, so a missing or refused member leaves the
 * default standing and does not affect the others. Reading and writing the file itself goes
 * through SettingsFile.
 */
#include "platform/settings/PlayerSettings.h"

#include <algorithm>

#include "platform/DebugLog.h"
#include "platform/settings/SettingsFile.h"

namespace kavela {
namespace {

// At most 32 locks, each of at most 32 bytes (not characters) of UTF-8.
constexpr size_t kMostLocks = 32, kLongestLock = 32;

void complain(const std::string& key, const std::string& why) {
  debugLog("Settings: settings.json member \"" + key + "\" " + why + "; using the default");
}

void takeVolume(const nlohmann::json& d, const char* key, int& into) {
  auto found = d.find(key);
  if (found == d.end()) return;
  // The type is checked first because get would throw on text; 50.0 is refused too, being a float.
  // The range is checked as long long, since 4294967396 cut to a 32-bit int would pass as 100.
  if (!found->is_number_integer() || found->get<long long>() < 0 || found->get<long long>() > 100)
    return complain(key, "is not a whole number from 0 to 100");
  into = found->get<int>();
}

void takeSwitch(const nlohmann::json& d, const char* key, bool& into) {
  auto found = d.find(key);
  if (found == d.end()) return;
  if (!found->is_boolean()) return complain(key, "is not true or false");
  into = found->get<bool>();
}

void takeLanguage(const nlohmann::json& d, std::string& into) {
  auto found = d.find("language");
  if (found == d.end()) return;
  static const char* kKnown[] = {"system", "en", "ja"};
  if (!found->is_string() || std::none_of(std::begin(kKnown), std::end(kKnown),
                                          [&](const char* k) { return found->get<std::string>() == k; }))
    return complain("language", "is not \"system\", \"en\" or \"ja\"");
  into = found->get<std::string>();
}

void takeLocks(const nlohmann::json& d, std::vector<std::string>& into) {
  auto found = d.find("locks");
  if (found == d.end()) return;
  // One bad entry refuses the whole list, while an empty list is fine. The array check comes
  // first, so the later ones see only arrays.
  bool fine = found->is_array() && found->size() <= kMostLocks &&
              std::all_of(found->begin(), found->end(),
                          [](const nlohmann::json& v) { return v.is_string() && v.get<std::string>().size() <= kLongestLock; });
  if (!fine) return complain("locks", "is not a short list of names");
  into = found->get<std::vector<std::string>>();
}

}  // namespace

// Settings.cpp asks this before it reports a member as unknown, so a new member has to be added
// here as well as in playerSettingsOf and savePlayerSettings.
bool isPlayerSettingsMember(const std::string& key) {
  static const char* kKeys[] = {"musicVolume", "effectsVolume", "language", "banner", "reduceMotion", "selfVoicing", "locks"};
  return std::any_of(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return key == k; });
}

PlayerSettings playerSettingsOf(const nlohmann::json& d) {
  PlayerSettings s;
  // Defaults without a debug line, unlike a single bad member.
  if (!d.is_object()) return s;
  takeVolume(d, "musicVolume", s.musicVolume);
  takeVolume(d, "effectsVolume", s.effectsVolume);
  takeLanguage(d, s.language);
  takeSwitch(d, "banner", s.banner);
  takeSwitch(d, "reduceMotion", s.reduceMotion);
  takeSwitch(d, "selfVoicing", s.selfVoicing);
  takeLocks(d, s.locks);
  return s;
}

PlayerSettings loadPlayerSettings(const std::filesystem::path& dataFolder) {
  auto document = readSettingsFile(dataFolder);
  if (!document) return {};  // the settings' own reading names what is wrong with the file
  return playerSettingsOf(*document);
}

bool savePlayerSettings(const std::filesystem::path& dataFolder, const PlayerSettings& s) {
  // All members are written, including those still at their defaults.
  nlohmann::json members = {{"musicVolume", s.musicVolume}, {"effectsVolume", s.effectsVolume},
                            {"language", s.language},       {"banner", s.banner},
                            {"reduceMotion", s.reduceMotion}, {"selfVoicing", s.selfVoicing},
                            {"locks", s.locks}};
  return writeSettingsMembers(dataFolder, members, "the panel's settings");
}

}  // namespace kavela
