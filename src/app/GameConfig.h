#pragma once
#include "platform/host/GameHost.h"

namespace kavela {

// Kavela's stage (640 x 960 at 30 ticks a second, on pale pink) and the art it rasterises
// ahead: the screens that come after the title first.
const GameConfig& gameConfig();

}  // namespace kavela
