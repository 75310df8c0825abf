#include "platform/settings/Settings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "platform/DebugLog.h"
#include "platform/browser/WebAddress.h"

namespace kavela {
namespace {

const char kFileName[] = "settings.json";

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
  for (const auto& [key, value] : document.items()) {
    bool known = std::any_of(std::begin(kMembers), std::end(kMembers),
                             [&, &key = key](const Member& m) { return key == m.key; });
    if (!known) complain("member \"" + key + "\" is unknown; ignored");
  }
}

}  // namespace

bool isAdUnit(const std::string& text) {
  static const std::regex form("ca-app-pub-[0-9]{16}/[0-9]{10}");
  return std::regex_match(text, form);
}

bool isHeroinePage(const std::string& address) {
  if (!isWebAddress(address)) return false;
  std::string_view rest = address;
  rest = rest.substr(rest.find("://") + 3);
  rest = rest.substr(0, rest.find_first_of("?#"));
  std::size_t path = rest.find('/');
  return path != std::string_view::npos && rest.substr(path).ends_with("/kavela_zoze.html");
}

Settings loadSettings(const std::filesystem::path& dataFolder) {
  Settings settings;
  std::ifstream file(dataFolder / kFileName, std::ios::binary);
  if (!file) {
    std::error_code missing;
    if (std::filesystem::exists(dataFolder / kFileName, missing)) complain("cannot be read; using the defaults");
    return settings;
  }
  std::stringstream contents;
  contents << file.rdbuf();
  auto document = nlohmann::json::parse(contents.str(), nullptr, false);
  if (document.is_discarded() || !document.is_object())
    complain("is not a JSON object; using the defaults");
  else
    take(document, settings);
  return settings;
}

}  // namespace kavela
