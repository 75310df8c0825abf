/*
 * Copies the root's sound and effect fields into a JSON object, then adds the look by walking the
 * save record's keys, so the two share one list of names.
 */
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
  // Before Home exists the "look" key is absent, not empty.
  if (const Home* hub = root.home) {
    // The look under the names the save record gives it.
    const OutfitState& look = *hub;
    nlohmann::json out;
    for (const SaveRecord::Key& key : SaveRecord::keys()) {
      // The kind of member pointer the key holds decides whether text or a flag is read.
      if (auto* text = std::get_if<std::string OutfitState::*>(&key.field)) out[key.name] = look.*(*text);
      else if (auto* flag = std::get_if<bool OutfitState::*>(&key.field)) out[key.name] = look.*(*flag);
    }
    j["look"] = out;
  }
  return j;
}

}  // namespace kavela
