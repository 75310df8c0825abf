/*
 * Reads a look from JSON text, from a PNG's text chunk or from a file holding either, and refuses
 * it whole at the first fault, with the reason in `error`. The file reader chooses by the leading
 * bytes, and a photo's text goes through the same JSON reader. There each value is checked against
 * a vocabulary built from the save record's keys and the category table, and the result is
 * returned only once all keys have passed.
 */
#include "look/LookFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "look/CommentLength.h"
#include "look/ItemCodes.h"
#include "look/SaveRecord.h"
#include "platform/photos/PngFile.h"
#include "platform/store/SmallFile.h"

namespace kavela {

namespace {
constexpr int kWallpapers = 10;                        // "w00" .. "w09"
constexpr std::size_t kLargestFile = 32u << 20;     // far above any photo of the stage
// The array also holds a closing zero, which is no part of the signature, hence the `sizeof` minus
// 1 where it is compared.
constexpr const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

using Check = std::function<bool(const std::string&)>;

bool isWallpaper(const std::string& code) {
  for (int i = 0; i < kWallpapers; ++i)
    if (code == wallpaperCode(i)) return true;
  return false;
}

bool isOneOf(const std::vector<std::string>& codes, const std::string& code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// What a text field of the look may hold: the codes of the layer that shows it, a face
// strip's places, a variant, a colour, a wallpaper; the comment may hold any text.
Check checkOf(std::string OutfitState::*field) {
  using O = OutfitState;
  // The field is recognised by its member pointer. A category without a strip or variant has a
  // null pointer there, which equals no real field. The code lists are built here once and kept
  // inside the returned check.
  for (const CategoryInfo& c : categories()) {
    for (const WornLayer& w : c.worn)
      if (w.item == field) return [codes = itemCodes(w)](const std::string& code) { return isOneOf(codes, code); };
    if (c.position == field)
      return [labels = positionLabels(c.category)](const std::string& code) { return isOneOf(labels, code); };
    if (c.variant == field) return isVariantCode;
  }
  if (field == &O::wall) return isWallpaper;
  if (field == &O::dataSkC || field == &O::dataEyC || field == &O::dataHrC) return isColourName;
  // The comment ends up here. A new field that holds codes needs its own case above, or any text
  // will pass for it.
  return [](const std::string&) { return true; };
}

// The check of each text key of the look.
const std::map<std::string, Check>& vocabulary() {
  static const std::map<std::string, Check> checks = [] {
    std::map<std::string, Check> out;
    // Only text fields get an entry, so at() may be asked for no other key: the comment toggle and
    // the tune are not in the map.
    for (const SaveRecord::Key& k : SaveRecord::keys())
      if (auto* text = std::get_if<std::string OutfitState::*>(&k.field)) out[k.name] = checkOf(*text);
    return out;
  }();
  return checks;
}

// The record's keys that are no part of a look: a copy of the save record reads as a look.
bool isRecordKeyOutsideTheLook(const std::string& key) {
  return key == SaveRecord::kTuneKey || key == "loadFlag" || key == "loadFlag2";
}

bool isLookKey(const std::string& key) {
  // The tune is listed among the keys but has a null field, so it does not count as a look key.
  for (const SaveRecord::Key& k : SaveRecord::keys())
    if (k.name == key) return !std::holds_alternative<std::nullptr_t>(k.field);
  return false;
}

}  // namespace

std::optional<OutfitState> lookFromJson(const std::string& json, std::string& error) {
  // With exceptions turned off, bad JSON gives a discarded value, which is tested next.
  nlohmann::json in = nlohmann::json::parse(json, nullptr, false);
  if (in.is_discarded() || !in.is_object()) {
    error = "the look is no JSON object";
    return std::nullopt;
  }
  // Unknown keys are refused before any value is read; otherwise a misspelt key would silently
  // leave its field at the default.
  for (auto& [key, value] : in.items())
    if (!isLookKey(key) && !isRecordKeyOutsideTheLook(key)) {
      // Written out as JSON, the key has its line breaks and quotes escaped, so the error stays on
      // one line.
      error = "the look has an unknown key " + nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      return std::nullopt;
    }
  OutfitState look;  // a key left out keeps the first-run look's value
  for (const SaveRecord::Key& k : SaveRecord::keys()) {
    if (std::holds_alternative<std::nullptr_t>(k.field)) continue;  // the tune is no part of a look
    auto value = in.find(k.name);
    if (value == in.end()) continue;
    if (auto* flag = std::get_if<bool OutfitState::*>(&k.field)) {
      if (!value->is_boolean()) {
        error = std::string(k.name) + " is not true or false";
        return std::nullopt;
      }
      look.*(*flag) = value->get<bool>();
      continue;
    }
    auto* text = std::get_if<std::string OutfitState::*>(&k.field);
    // The type is tested first because get_ref throws on anything but a string. A comment of
    // exactly 65536 bytes passes; one byte more is refused.
    if (value->is_string() && *text == &OutfitState::dataText && value->get_ref<const std::string&>().size() > kLongestComment) {
      error = "the comment is " + std::to_string(value->get_ref<const std::string&>().size()) + " bytes long, more than the " +
              std::to_string(kLongestComment) + " the game keeps";
      return std::nullopt;
    }
    // A value of the wrong type, such as 3, is caught before get() could throw, and is reported
    // like an unknown code.
    if (!value->is_string() || !vocabulary().at(k.name)(value->get<std::string>())) {
      error = std::string(k.name) + ": unknown code " + value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      return std::nullopt;
    }
    look.*(*text) = value->get<std::string>();
  }
  return look;
}

std::optional<OutfitState> lookFromPhoto(const std::string& png, std::string& error) {
  std::optional<std::string> json = readPngText(png, kLookKeyword, error);
  if (!json) {
    error = "the picture is refused: " + error;
    return std::nullopt;
  }
  // No value meant a refused picture; an empty text means the picture was read but brought no
  // look.
  if (json->empty()) {
    error = std::string("the picture carries no \"") + kLookKeyword + "\"";
    return std::nullopt;
  }
  return lookFromJson(*json, error);
}

std::optional<OutfitState> readLookFile(const std::string& path, std::string& error) {
  SmallFile file = readSmallFile(path, kLargestFile);
  using Status = SmallFile::Status;
  struct stat link {};
  // lstat looks at the link itself, so a link whose target is gone can be told from a path that
  // does not exist. Setting the problem skips the "no such file" branch and leaves the message to
  // the general one below.
  if (file.status == Status::missing && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
    file.problem = "is a link to nothing";
  if (file.status == Status::missing && file.problem.empty()) {
    error = path + ": no such file";
    return std::nullopt;
  }
  if (file.status == Status::tooLarge) file.problem += ", too large for a look";
  if (file.status != Status::read) {
    error = path + " " + file.problem;
    return std::nullopt;
  }
  const std::string& content = file.contents;
  // A file shorter than the signature simply compares unequal and is tried as JSON.
  bool photo = content.compare(0, sizeof kPngSignature - 1, kPngSignature) == 0;
  auto look = photo ? lookFromPhoto(content, error) : lookFromJson(content, error);
  if (!look) error = path + ": " + error;
  return look;
}

}  // namespace kavela
