/*
 * Turns a record into JSON text and back. Decoding does not stop at a bad member: it takes the
 * texts and Booleans and notes a problem for the rest.
 */
#include "platform/store/RecordJson.h"

#include <nlohmann/json.hpp>

namespace kavela {

DecodedRecord decodeRecord(const std::string& json) {
  DecodedRecord decoded;
  // With exceptions off, bad JSON comes back as a discarded value.
  auto document = nlohmann::json::parse(json, nullptr, false);
  if (document.is_discarded()) {
    decoded.problems.push_back("is not JSON");
  } else if (!document.is_object()) {
    decoded.problems.push_back(std::string("holds JSON of type ") + document.type_name() + ", not an object");
  } else {
    for (const auto& [key, value] : document.items()) {
      if (value.is_string())
        decoded.values[key] = value.get<std::string>();
      else if (value.is_boolean())
        decoded.values[key] = value.get<bool>();
      else
        decoded.problems.push_back("its member \"" + key + "\" is of type " +
                                   value.type_name() + ", not text or Boolean");
    }
  }
  return decoded;
}

std::string encodeRecord(const StoreValues& values) {
  // Made an object at once, so a record with no values is written as {} and not as null, which
  // decodeRecord() would refuse.
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : values)
    std::visit([&, &key = key](const auto& v) { document[key] = v; }, value);
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace kavela
