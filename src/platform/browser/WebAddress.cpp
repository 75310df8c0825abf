/*
 * Accepts or refuses an address by its text alone: the characters first, then the scheme, then the
 * host.
 */
#include "platform/browser/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace kavela {
namespace {

// `prefix` must be given in lower case, since only the characters of `text` are lowered.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char lower, char c) { return std::tolower((unsigned char)c) == lower; });
}

}  // namespace

bool isWebAddress(std::string_view address) {
  bool plain = std::all_of(address.begin(), address.end(),
                           [](char c) { return (unsigned char)c > 0x20 && c != 0x7f; });
  if (!plain) return false;
  std::string_view rest;
  if (startsWithNoCase(address, "https://"))
    rest = address.substr(8);
  else if (startsWithNoCase(address, "http://"))
    rest = address.substr(7);
  else
    return false;
  std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  // Without an '@', find gives npos and npos + 1 wraps to 0, so the host stays whole.
  host = host.substr(host.find('@') + 1);  // past any user information
  return !host.empty() && host.front() != ':';
}

}  // namespace kavela
