#pragma once
#include <string>

namespace kavela {

// Whether the underwear shows under a top and a one-piece: only with no top ("t00") and a
// one-piece that leaves it free ("on00", "on04", "on05").
bool underwearShows(const std::string& top, const std::string& onepiece);

// Whether the panty shows under a one-piece: always but under "on08".
bool pantyShows(const std::string& onepiece);

}  // namespace kavela
