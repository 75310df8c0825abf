#pragma once
#include "rooms/FallingEffect.h"

namespace kavela {

// Cherry petals: they fall fast, turn, drift to the right and come back at the left.
class EffectSakura : public FallingEffect {
 public:
  static constexpr FallingStyle kStyle{
      .pieceSymbol = "Sakura",
      .fall = 6,
      .turn = 2,
      .drift = 1,
      .wrapsRight = true,
      .setUpLine = "Sakura初期化",
      .tearDownLine = "Sakuraリスナー解除",
  };
  EffectSakura() : FallingEffect(kStyle) {}
  std::string kind() const override { return "EffectSakura"; }
};

}  // namespace kavela
