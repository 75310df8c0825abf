#pragma once
#include "rooms/FallingEffect.h"

namespace kavela {

// Snowflakes: they fall slowly and turn; a flake that sways out at a side stays out until it
// has left the bottom.
class EffectSnow : public FallingEffect {
 public:
  static constexpr FallingStyle kStyle{
      .pieceSymbol = "Snow",
      .fall = 4,
      .turn = 1,
      .drift = 0,
      .wrapsRight = false,
      .setUpLine = "Snow初期化",
      .tearDownLine = "Snowリスナー解除",
  };
  EffectSnow() : FallingEffect(kStyle) {}
  std::string kind() const override { return "EffectSnow"; }
};

}  // namespace kavela
