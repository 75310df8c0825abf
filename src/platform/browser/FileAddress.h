#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kavela {

// The file: address of an absolute path, every byte but unreserved ones and '/' written as
// %XX, so that blanks and non-ASCII letters of an install folder survive.
std::string fileAddress(const std::filesystem::path& file);

// The path a file: address names ("file:///p" or "file://localhost/p"), decoded; nothing for
// any other address, or one with a query, a fragment, a bad %XX or an encoded NUL or '/'.
std::optional<std::filesystem::path> pathOfFileAddress(std::string_view address);

}  // namespace kavela
