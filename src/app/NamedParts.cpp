#include "app/NamedParts.h"

#include "dressup/AtChange.h"
#include "platform/text/Language.h"

namespace kavela {

using O = OutfitState;

const std::vector<Shelf>& shelves() {
  static const std::vector<Shelf> s{
      {"mh", "h", "f", 10, {"ヘア", "Hair"}, false, &O::dataHf, nullptr, &AtChange::changeHair},
      {"mot", "ot", "", 10, {"アウター", "Outer"}, true, &O::dataOt, &O::ccOtFNo, &AtChange::changeOuter},
      {"mon", "on", "", 9, {"ワンピース", "Dress"}, true, &O::dataOn, &O::ccOnFNo, &AtChange::changeOnepeace},
      {"mt", "t", "", 11, {"トップス", "Tops"}, true, &O::dataT, &O::ccTFNo, &AtChange::changeTops},
      {"mb", "b", "", 10, {"ボトムス", "Bottoms"}, true, &O::dataB, &O::ccBFNo, &AtChange::changeBottoms},
      {"mso", "so", "", 10, {"くつした", "Socks"}, true, &O::dataSo, &O::ccSoFNo, &AtChange::changeSocks},
      {"msh", "sh", "", 11, {"くつ", "Shoes"}, true, &O::dataSh, &O::ccShFNo, &AtChange::changeShoes},
  };
  return s;
}

const std::vector<FaceRow>& faceRows() {
  static const std::vector<FaceRow> r{
      {"Eyebrrows", {"まゆげ", "Brows"}, &O::dataEb},  {"Eyes", {"め", "Eyes"}, &O::dataEs},
      {"Mouth", {"くち", "Mouth"}, &O::dataMth},       {"Effect1", {"ほっぺ", "Cheeks"}, &O::dataEf1},
      {"Effect2", {"エフェクト", "Effects"}, &O::dataEf2},
  };
  return r;
}

const std::vector<ColourShelf>& colourRows() {
  static const std::vector<ColourShelf> r{
      {"skin", {"はだ", "Skin"}, &O::dataSkC},
      {"eyes", {"め", "Eyes"}, &O::dataEyC},
      {"hair", {"かみ", "Hair"}, &O::dataHrC},
  };
  return r;
}

const Shelf* openShelf(AtChange& screen) {
  for (const Shelf& s : shelves())
    if (screen.*s.panel) return &s;
  return nullptr;
}

bool japanese() { return shownLanguage() == kSourceLanguage; }

std::string ofCount(int at, int count) {
  return japanese() ? std::to_string(count) + "こ ちゅう " + std::to_string(at)
                    : std::to_string(at) + " of " + std::to_string(count);
}

std::string nameOr(const Words* w, const std::string& code) { return w ? said(*w) : code; }

std::string variantWords(const std::string& item, const std::string& variant) {
  if (const Words* w = variantName(item, variant)) return said(*w);
  return variant;
}

int variantNumber(const std::string& code) { return code.size() == 3 ? code[2] - '0' : 1; }

}  // namespace kavela
