/*
 * Converts between file paths and file: addresses, escaping and decoding byte by byte.
 */
#include "platform/browser/FileAddress.h"

#include <cctype>

namespace kavela {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::tolower((unsigned char)c));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string fileAddress(const std::filesystem::path& file) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out = "file://";
  // Read as unsigned, so bytes above 0x7f give valid isalnum() arguments and table indexes. A
  // blank, 0x20, becomes %20 from its high digit 2 and low digit 0.
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::optional<std::filesystem::path> pathOfFileAddress(std::string_view address) {
  std::string_view rest;
  if (address.starts_with("file:///")) rest = address.substr(7);
  else if (address.starts_with("file://localhost/")) rest = address.substr(16);
  else return std::nullopt;
  std::string path;
  for (size_t i = 0; i < rest.size(); ++i) {
    unsigned char c = rest[i];
    if (c <= 0x20 || c == 0x7f || c == '?' || c == '#') return std::nullopt;
    if (c != '%') {
      path += char(c);
      continue;
    }
    int high = i + 2 < rest.size() ? hexValue(rest[i + 1]) : -1, low = i + 2 < rest.size() ? hexValue(rest[i + 2]) : -1;
    if (high < 0 || low < 0) return std::nullopt;
    char decoded = char(high * 16 + low);
    // An encoded slash would add a separator that the address does not show as one, and a NUL
    // would end the path early in C calls.
    if (decoded == '\0' || decoded == '/') return std::nullopt;
    path += decoded;
    i += 2;
  }
  return std::filesystem::path(path);
}

}  // namespace kavela
