#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace kavela {

// settings.json as a JSON object: an empty one when the file is missing, nothing when it is
// there but cannot be read as one.
std::optional<nlohmann::json> readSettingsFile(const std::filesystem::path& dataFolder);
// Sets these members of settings.json (atomically), keeping every other member as it was. A
// file that is there but cannot be read as a JSON object is left alone and a debug line names
// `what`. Returns false when nothing was written.
bool writeSettingsMembers(const std::filesystem::path& dataFolder, const nlohmann::json& members, const std::string& what);

}  // namespace kavela
