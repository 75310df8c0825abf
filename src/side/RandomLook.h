#pragma once
#include <functional>
#include <string>
#include <vector>

#include "look/OutfitState.h"

namespace kavela {

// A new random look for randomise: every category that is not locked takes a random item the
// art has (garments a random colour variant too), the face its five features, the colours
// random skin, eye and hair colours, the wall a random wallpaper. Locks are the settings'
// names: "hair", "outer", "onepeace", "tops", "bottoms", "socks", "shoes", "face", "colours",
// "wall". A one-piece drawn dresses alone: unlocked tops and bottoms are left off. What the
// layering, hair band and eye layers then show follows from the game's own rules as the doll
// puts the look on. The comment stays. `random01` gives numbers in [0, 1).
OutfitState randomLook(const OutfitState& from, const std::vector<std::string>& locks,
                       const std::function<double()>& random01);

}  // namespace kavela
