#include "look/SaveRecord.h"

#include "look/CommentLength.h"
#include "platform/DebugLog.h"
#include "platform/store/LocalStore.h"
#include "platform/store/SmallFile.h"

namespace kavela {

namespace {
using O = OutfitState;
const OutfitState kDefaults;

// A record is the comment, each byte at worst escaped as \u00XX, and thirty short codes: the
// longest comment always leaves it within what the store writes and a start reads.
static_assert(6 * kLongestComment + (64 << 10) <= kSmallFileLimit);

bool flagSet(const StoreRecord& r, const char* flag) { return r.text(flag) == std::optional<std::string>("1"); }
}  // namespace

const std::vector<SaveRecord::Key>& SaveRecord::keys() {
  static const std::vector<Key> k = {
      {"dataHf_01", Group::A, &O::dataHf},       {"dataHb_01", Group::A, &O::dataHb},
      {"dataOt_01", Group::A, &O::dataOt},       {"dataOn_01", Group::A, &O::dataOn},
      {"dataT_01", Group::A, &O::dataT},         {"dataB_01", Group::A, &O::dataB},
      {"dataSo_01", Group::A, &O::dataSo},       {"dataSh_01", Group::A, &O::dataSh},
      {"dataEb_01", Group::A, &O::dataEb},       {"dataEs_01", Group::A, &O::dataEs},
      {"dataMth_01", Group::A, &O::dataMth},     {"dataEf1_01", Group::A, &O::dataEf1},
      {"dataEf2_01", Group::A, &O::dataEf2},     {"dataSEb_01", Group::A, &O::dataSEb},
      {"dataSEs_01", Group::A, &O::dataSEs},     {"dataSMth_01", Group::A, &O::dataSMth},
      {"dataSEf1_01", Group::A, &O::dataSEf1},   {"dataSEf2_01", Group::A, &O::dataSEf2},
      {"wall_01", Group::A, &O::wall},           {"dataTextl_01", Group::A, &O::dataText},
      {"dataCV_01", Group::A, &O::dataCV},       {"dataSkC_01", Group::A, &O::dataSkC},
      {"dataEyC_01", Group::A, &O::dataEyC},     {"dataHrC_01", Group::A, &O::dataHrC},
      {"dataMusicN_01", Group::A, nullptr},      {"dataCC_OtNo", Group::B, &O::ccOtFNo},
      {"dataCC_OnNo", Group::B, &O::ccOnFNo},    {"dataCC_TNo", Group::B, &O::ccTFNo},
      {"dataCC_BNo", Group::B, &O::ccBFNo},      {"dataCC_SoNo", Group::B, &O::ccSoFNo},
      {"dataCC_ShNo", Group::B, &O::ccShFNo},
  };
  return k;
}

bool SaveRecord::lookFlag() const { return flagSet(record_, "loadFlag"); }
bool SaveRecord::colourFlag() const { return flagSet(record_, "loadFlag2"); }

void SaveRecord::writeDefaults() {
  // A record that holds a group's defaults already (every start until a look is saved) is not
  // written again: the write and its syncs would hold up the first frame for nothing.
  auto writeGroup = [this](Group g) {
    bool changed = false;
    auto put = [&](const char* key, StoreValue value) {
      auto now = record_.values().find(key);
      if (now != record_.values().end() && now->second == value) return;
      changed = true;
      if (auto* text = std::get_if<std::string>(&value)) record_.setText(key, *text);
      else record_.setBoolean(key, std::get<bool>(value));
    };
    for (const Key& k : keys()) {
      if (k.group != g) continue;
      if (auto* text = std::get_if<std::string O::*>(&k.field)) put(k.name, kDefaults.*(*text));
      else if (auto* flag = std::get_if<bool O::*>(&k.field)) put(k.name, kDefaults.*(*flag));
      else put(k.name, std::string(kDefaultTune));
    }
    if (changed) record_.flush();
  };
  if (!lookFlag()) writeGroup(Group::A);
  if (!colourFlag()) writeGroup(Group::B);
}

void SaveRecord::load(OutfitState& look, std::string& musicName) const { read(look, musicName, true); }

OutfitState SaveRecord::savedLook() const {
  OutfitState look;
  std::string musicName;
  read(look, musicName, false);
  return look;
}

void SaveRecord::read(OutfitState& look, std::string& musicName, bool logged) const {
  // A key that is missing or of another type (a record this game did not write) keeps the
  // default of its field.
  auto missing = [logged](const char* key) {
    if (logged) debugLog(std::string("kavelaData: ") + key + " missing or of the wrong type; default used");
  };
  auto readGroup = [&](Group g) {
    for (const Key& k : keys()) {
      if (k.group != g) continue;
      if (auto* text = std::get_if<std::string O::*>(&k.field)) {
        auto v = record_.text(k.name);
        if (v && *text == &O::dataText && v->size() > kLongestComment) {
          if (logged)
            debugLog(std::string("kavelaData: ") + k.name + " is " + std::to_string(v->size()) +
                     " bytes long, more than the " + std::to_string(kLongestComment) + " a comment may hold; default used");
          v.reset();
        } else if (!v) {
          missing(k.name);
        }
        look.*(*text) = v ? *v : kDefaults.*(*text);
      } else if (auto* flag = std::get_if<bool O::*>(&k.field)) {
        if (auto v = record_.boolean(k.name)) look.*(*flag) = *v;
        else { look.*(*flag) = kDefaults.*(*flag); missing(k.name); }
      } else {
        if (auto v = record_.text(k.name)) musicName = *v;
        else { musicName = kDefaultTune; missing(k.name); }
      }
    }
  };
  if (lookFlag()) readGroup(Group::A);
  if (colourFlag()) readGroup(Group::B);
}

void SaveRecord::saveLook(const OutfitState& look) {
  // The player's own save replaces a record that could not be read at the start; the
  // defaults and the tune never do.
  record_.replaceOnDevice();
  record_.setText("loadFlag", "1");
  record_.setText("loadFlag2", "1");
  for (const Key& k : keys()) {
    if (auto* text = std::get_if<std::string O::*>(&k.field)) record_.setText(k.name, look.*(*text));
    else if (auto* flag = std::get_if<bool O::*>(&k.field)) record_.setBoolean(k.name, look.*(*flag));
  }
  record_.flush();
}

void SaveRecord::saveTune(const std::string& musicName) {
  record_.setText(kTuneKey, musicName);
  record_.setText("loadFlag", "1");
  record_.flush();
}

}  // namespace kavela
