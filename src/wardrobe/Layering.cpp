#include "wardrobe/Layering.h"

namespace kavela {

// The one-pieces "on04" and "on05" leave the underwear free whichever layer changed last:
// with no top it shows, both when the one-piece is put on over no top and when the top is
// taken off over the one-piece. So the doll looks the same however she was dressed, and the
// saved look comes back the same whatever order the screen shows it in.
bool underwearShows(const std::string& top, const std::string& onepiece) {
  return top == "t00" && (onepiece == "on00" || onepiece == "on04" || onepiece == "on05");
}

bool pantyShows(const std::string& onepiece) { return onepiece != "on08"; }

}  // namespace kavela
