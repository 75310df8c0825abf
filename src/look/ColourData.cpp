/*
 * Looks up colour transforms by group, table and row in JSON that is parsed on first use.
 */
#include "look/ColourData.h"

#include <nlohmann/json.hpp>

#include "platform/Verify.h"

namespace kavela {

extern const char* const kColoursJson;

namespace {
const nlohmann::json& tables() {
  static const nlohmann::json parsed = nlohmann::json::parse(kColoursJson, nullptr, false);
  KAVELA_VERIFY(parsed.is_object(), "the built-in colour tables are no JSON object");
  return parsed;
}

ColorTransform transformOf(const nlohmann::json& value) {
  // The size tests come before the indexing because operator[] on a const JSON array does no
  // bounds check of its own.
  const bool shaped = value.is_array() && value.size() == 2 && value[0].is_array() && value[0].size() == 3 &&
                      value[1].is_array() && value[1].size() == 3;
  KAVELA_VERIFY(shaped, "a colour transform of the built-in tables is not [[3 multipliers], [3 offsets]]");
  const auto& m = value[0];
  const auto& o = value[1];
  return ColorTransform::rgb(m[0].get<double>(), m[1].get<double>(), m[2].get<double>(), o[0].get<double>(),
                             o[1].get<double>(), o[2].get<double>());
}
}  // namespace

ColorTransform tableTransform(const std::string& group, const std::string& table, const std::string& row) {
  // An unknown group or table makes at() throw, whereas a missing row is accepted below and gives
  // a default-constructed transform.
  const nlohmann::json& rows = tables().at(group).at(table);
  auto found = rows.find(row);
  return found == rows.end() ? ColorTransform{} : transformOf(*found);
}

}  // namespace kavela
