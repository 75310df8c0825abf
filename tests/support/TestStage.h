#pragma once
#include "platform/StageSetup.h"

namespace kavela::test {

// The stage the engine's tests play on: the size and pace their fixtures are drawn for, on a
// pale pink that no fixture art uses.
inline constexpr StageSetup kTestStage{640, 960, 30, 0xFFFFF0F5};

}  // namespace kavela::test
