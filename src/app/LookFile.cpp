/*
 * Turns bytes from outside into an OutfitState, accepting all of a look or none of it. A path is
 * checked for kind and size, read whole, then sent by its first bytes through the PNG text or
 * straight to the JSON reader, so both kinds meet the same test. That test walks the save record's
 * keys and asks a table of predicates about each text value. The first failure leaves its reason
 * in the caller's error string and gives an empty result.
 */
#include "app/LookFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/ItemCodes.h"
#include "app/SaveRecord.h"
#include "platform/photos/PngFile.h"

namespace kavela {

namespace {
constexpr int kWallpapers = 10;                        // "w00" .. "w09"
constexpr std::uintmax_t kLargestFile = 32u << 20;     // far above any photo of the stage
// The literal holds eight bytes and a closing NUL, so its sizeof is 9; comparisons must use sizeof
// minus one.
constexpr const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

using Check = std::function<bool(const std::string&)>;

Check itemOf(ItemLayer layer) {
  return [layer](const std::string& code) { return isItemCode(layer, code); };
}

// The labels are worked out once, when the predicate is made, and kept inside it; each later check
// is only a search.
Check positionOf(const std::string& facePrefix) {
  return [labels = positionLabels(facePrefix)](const std::string& code) {
    return std::find(labels.begin(), labels.end(), code) != labels.end();
  };
}

// Only the exact spelling counts: "w09" passes, "w9" and "w10" do not.
bool isWallpaper(const std::string& code) {
  for (int i = 0; i < kWallpapers; ++i)
    if (code == wallpaperCode(i)) return true;
  return false;
}

// What each text key of the look may hold; the comment may hold any text.
const std::map<std::string, Check>& vocabulary() {
  // Every text key of SaveRecord::keys() needs an entry, because lookFromJson uses at(), which
  // throws on an unknown key. dataCV_01 is absent since a boolean is checked by its type alone.
  static const std::map<std::string, Check> checks = {
      {"dataHf_01", itemOf(ItemLayer::HairF)},    {"dataHb_01", itemOf(ItemLayer::HairB)},
      {"dataOt_01", itemOf(ItemLayer::Outer)},    {"dataOn_01", itemOf(ItemLayer::Onepeace)},
      {"dataT_01", itemOf(ItemLayer::Tops)},      {"dataB_01", itemOf(ItemLayer::Bottoms)},
      {"dataSo_01", itemOf(ItemLayer::Socks)},    {"dataSh_01", itemOf(ItemLayer::Shoes)},
      {"dataEb_01", itemOf(ItemLayer::Eyebrows)}, {"dataEs_01", itemOf(ItemLayer::Eyes)},
      {"dataMth_01", itemOf(ItemLayer::Mouth)},   {"dataEf1_01", itemOf(ItemLayer::Effect1)},
      {"dataEf2_01", itemOf(ItemLayer::Effect2)}, {"dataSEb_01", positionOf("eb")},
      {"dataSEs_01", positionOf("es")},           {"dataSMth_01", positionOf("mth")},
      {"dataSEf1_01", positionOf("efA")},         {"dataSEf2_01", positionOf("efB")},
      {"wall_01", isWallpaper},                   {"dataTextl_01", [](const std::string&) { return true; }},
      {"dataSkC_01", isColourName},               {"dataEyC_01", isColourName},
      {"dataHrC_01", isColourName},               {"dataCC_OtNo", isVariantCode},
      {"dataCC_OnNo", isVariantCode},             {"dataCC_TNo", isVariantCode},
      {"dataCC_BNo", isVariantCode},              {"dataCC_SoNo", isVariantCode},
      {"dataCC_ShNo", isVariantCode},
  };
  return checks;
}
}  // namespace

std::optional<OutfitState> lookFromJson(const std::string& json, std::string& error) {
  // With exceptions switched off, malformed text comes back as a discarded value, which the next
  // test turns into an error.
  nlohmann::json in = nlohmann::json::parse(json, nullptr, false);
  if (in.is_discarded() || !in.is_object()) {
    error = "the look is no JSON object";
    return std::nullopt;
  }
  // Starts with the defaults, but none of them can slip into a result: the keys cover every field,
  // and a missing key ends the loop.
  OutfitState look;
  for (const SaveRecord::Key& k : SaveRecord::keys()) {
    if (std::holds_alternative<std::nullptr_t>(k.field)) continue;  // the tune is no part of a look
    auto value = in.find(k.name);
    if (value == in.end()) {
      error = std::string("the look has no ") + k.name;
      return std::nullopt;
    }
    if (auto* flag = std::get_if<bool OutfitState::*>(&k.field)) {
      if (!value->is_boolean()) {
        error = std::string(k.name) + " is not true or false";
        return std::nullopt;
      }
      look.*(*flag) = value->get<bool>();
      continue;
    }
    // The tune and the boolean are dealt with above, so the variant can only hold a text member
    // here and the pointer is not null.
    auto* text = std::get_if<std::string OutfitState::*>(&k.field);
    // The type test must come first: get<std::string>() throws on a number, an array or null.
    if (!value->is_string() || !vocabulary().at(k.name)(value->get<std::string>())) {
      error = std::string(k.name) + ": unknown code " + value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      return std::nullopt;
    }
    look.*(*text) = value->get<std::string>();
  }
  return look;
}

std::optional<OutfitState> lookFromPhoto(const std::string& png, std::string& error) {
  std::string json = readPngText(png, kLookKeyword);
  if (json.empty()) {
    error = std::string("the picture carries no \"") + kLookKeyword + "\"";
    return std::nullopt;
  }
  return lookFromJson(json, error);
}

std::optional<OutfitState> readLookFile(const std::string& path, std::string& error) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  // status() follows symbolic links, so a link to a regular file passes, while a directory or a
  // device is refused before it is opened.
  if (ec || !std::filesystem::is_regular_file(status)) {
    error = path + ": no such file";
    return std::nullopt;
  }
  // The size call runs before ec is looked at, so a failed query is refused too. A file of exactly
  // 33554432 bytes still passes.
  if (std::filesystem::file_size(path, ec) > kLargestFile || ec) {
    error = path + ": too large for a look";
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  // This catches a failed open. An empty file sets the failure on `bytes` instead, goes on as
  // empty content and is refused by the JSON reader.
  if (!file) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  const std::string content = bytes.str();
  // compare() cuts the count to the content's length, so a file shorter than the signature is
  // simply unequal and is tried as JSON.
  bool photo = content.compare(0, sizeof kPngSignature - 1, kPngSignature) == 0;
  auto look = photo ? lookFromPhoto(content, error) : lookFromJson(content, error);
  if (!look) error = path + ": " + error;
  return look;
}

}  // namespace kavela
