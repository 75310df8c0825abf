#pragma once
#include <string>

namespace kavela {

// The heroine's current look: what each layer of the doll shows, the face editor's strip
// positions, the wallpaper, the comment and the colours. Held by the hub for the whole run.
struct OutfitState {
  std::string dataHf = "h01f";
  std::string dataHb = "h01b";
  std::string dataOt = "ot00";
  std::string dataOn = "on00";
  std::string dataT = "t01";
  std::string dataB = "b01";
  std::string dataSo = "so01";
  std::string dataSh = "sh01";
  std::string dataEb = "eb01";
  std::string dataEs = "es01";
  std::string dataMth = "mth01";
  std::string dataEf1 = "efA00";
  std::string dataEf2 = "efB00";
  std::string dataSEb = "seb01";
  std::string dataSEs = "ses01";
  std::string dataSMth = "smth01";
  std::string dataSEf1 = "sefA00";
  std::string dataSEf2 = "sefB00";
  std::string wall = "w00";
  std::string dataText = "タップして文字を入力してね！";
  bool dataCV = true;
  std::string dataSkC = "yellow";
  std::string dataEyC = "yellow";
  std::string dataHrC = "yellow";
  std::string ccOtFNo = "cc1";
  std::string ccOnFNo = "cc1";
  std::string ccTFNo = "cc1";
  std::string ccBFNo = "cc1";
  std::string ccSoFNo = "cc1";
  std::string ccShFNo = "cc1";

  bool operator==(const OutfitState&) const = default;
};

}  // namespace kavela
