/*
 * Reads the operator's settings from the text of settings.json. A table ties each key to its field
 * and its check, and take() walks it, so one bad member costs only its own default. A second pass
 * over the document reports keys that no reader of the file knows, which shows up misspelt names.
 */
#include "platform/settings/Settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>

#include "platform/DebugLog.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/browser/WebAddress.h"
#include "platform/store/SmallFile.h"

namespace kavela {
namespace {

const char kFileName[] = "settings.json";

// One text setting: its key, the Settings field it fills, and the check its value must pass. A new
// text setting needs only a row in kMembers.
struct Member {
  const char* key;
  std::string Settings::*field;
  bool (*valid)(const std::string&);
};

const Member kMembers[] = {
    {"bannerAdUnit", &Settings::bannerAdUnit, isAdUnit},
    {"homeAdUnit", &Settings::homeAdUnit, isAdUnit},
    {"heroinePage", &Settings::heroinePage, isHeroinePage},
};

void complain(const std::string& what) { debugLog(std::string("Settings: ") + kFileName + " " + what); }

void take(const nlohmann::json& document, Settings& settings) {
  for (const auto& member : kMembers) {
    auto found = document.find(member.key);
    if (found == document.end()) continue;
    if (!found->is_string()) {
      complain(std::string("member \"") + member.key + "\" is of type " + found->type_name() +
               ", not text; using the default");
    } else if (!member.valid(found->get<std::string>())) {
      complain(std::string("member \"") + member.key + "\" has the wrong form; using the default");
    } else {
      settings.*member.field = found->get<std::string>();
    }
  }
  // This pass only logs; it changes no setting.
  for (const auto& [key, value] : document.items()) {
    bool known = key == "window" ||              // the window's place (WindowPlace.cpp)
                 isPlayerSettingsMember(key) ||  // the side panel's (PlayerSettings.cpp)
                 std::any_of(std::begin(kMembers), std::end(kMembers),
                             [&, &key = key](const Member& m) { return key == m.key; });
    if (!known) complain("member \"" + key + "\" is unknown; ignored");
  }
}

}  // namespace

bool isAdUnit(const std::string& text) {
  // Built once, on first use, as compiling a regex is slow. regex_match needs the whole text to
  // fit, so stray spaces are refused.
  static const std::regex form("ca-app-pub-[0-9]{16}/[0-9]{10}");
  return std::regex_match(text, form);
}

bool isHeroinePage(const std::string& address) {
  if (!isWebAddress(address)) return false;
  std::string_view rest = address;
  rest = rest.substr(rest.find("://") + 3);
  // The query and fragment go first, so a page name that appears only in them does not count.
  rest = rest.substr(0, rest.find_first_of("?#"));
  std::size_t path = rest.find('/');
  // "host/a/kavela_zoze.html?x" leaves the path "/a/kavela_zoze.html" and passes. The leading
  // slash in the ending refuses "/my_kavela_zoze.html", and a bare host has no path at all.
  return path != std::string_view::npos && rest.substr(path).ends_with("/kavela_zoze.html");
}

Settings parseSettings(const std::string& text) {
  Settings settings;
  // With exceptions turned off, broken JSON comes back as a discarded value.
  auto document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object())
    complain("is not a JSON object; using the defaults");
  else
    take(document, settings);
  return settings;
}

Settings loadSettings(const std::filesystem::path& dataFolder) {
  SmallFile file = readSmallFile(dataFolder / kFileName);
  if (file.status == SmallFile::Status::missing) return Settings{};
  if (file.status != SmallFile::Status::read) {
    complain(file.problem + "; using the defaults");
    return Settings{};
  }
  return parseSettings(file.contents);
}

}  // namespace kavela
