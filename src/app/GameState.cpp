#include "app/GameState.h"

#include "app/Home.h"
#include "app/Main.h"

namespace kavela {

nlohmann::json gameState(const Main& root) {
  nlohmann::json j;
  j["musicName"] = root.musicName;
  j["musicPlaying"] = root.musicPlaying;
  j["soundPlaying"] = root.soundPlaying;
  j["finishFadeOut"] = root.finishFadeOut;
  j["effectName"] = root.effectName;
  j["effectFallingOnOff"] = root.effectFallingOnOff;
  j["volume"] = root.trans.volume;
  if (const Home* h = root.home) {
    nlohmann::json look;
    look["dataHf"] = h->dataHf; look["dataHb"] = h->dataHb; look["dataOt"] = h->dataOt;
    look["dataOn"] = h->dataOn; look["dataT"] = h->dataT; look["dataB"] = h->dataB;
    look["dataSo"] = h->dataSo; look["dataSh"] = h->dataSh; look["dataEb"] = h->dataEb;
    look["dataEs"] = h->dataEs; look["dataMth"] = h->dataMth; look["dataEf1"] = h->dataEf1;
    look["dataEf2"] = h->dataEf2; look["dataSEb"] = h->dataSEb; look["dataSEs"] = h->dataSEs;
    look["dataSMth"] = h->dataSMth; look["dataSEf1"] = h->dataSEf1; look["dataSEf2"] = h->dataSEf2;
    look["wall"] = h->wall; look["dataText"] = h->dataText; look["dataCV"] = h->dataCV;
    look["dataSkC"] = h->dataSkC; look["dataEyC"] = h->dataEyC; look["dataHrC"] = h->dataHrC;
    look["ccOtFNo"] = h->ccOtFNo; look["ccOnFNo"] = h->ccOnFNo; look["ccTFNo"] = h->ccTFNo;
    look["ccBFNo"] = h->ccBFNo; look["ccSoFNo"] = h->ccSoFNo; look["ccShFNo"] = h->ccShFNo;
    j["look"] = look;
  }
  return j;
}

}  // namespace kavela
