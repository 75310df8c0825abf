#pragma once
#include <string_view>

namespace kavela {

// True for an http or https address with a host and no blank or control character: the
// only kind of address the game hands to a browser.
bool isWebAddress(std::string_view address);

}  // namespace kavela
