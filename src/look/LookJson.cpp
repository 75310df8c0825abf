#include "look/LookJson.h"

#include <nlohmann/json.hpp>

#include "look/SaveRecord.h"

namespace kavela {

std::string lookAsJson(const OutfitState& look) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const SaveRecord::Key& k : SaveRecord::keys()) {
    if (auto* text = std::get_if<std::string OutfitState::*>(&k.field)) out[k.name] = look.*(*text);
    else if (auto* flag = std::get_if<bool OutfitState::*>(&k.field)) out[k.name] = look.*(*flag);
  }
  // The comment is the player's text: invalid bytes are replaced rather than refused.
  return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace kavela
