#pragma once
#include <vector>

#include "platform/Clip.h"
#include "platform/DisplayObject.h"

namespace kavela {

// What sets snow and petals apart; the fall is the same algorithm.
struct FallingStyle {
  const char* pieceSymbol;
  double fall;      // pixels per tick of piece 0; piece i falls fall / (i + 1)
  double turn;      // degrees per tick
  double drift;     // pixels per tick to the right
  bool wrapsRight;  // a piece that leaves the right edge comes back at the left
  const char* setUpLine;
  const char* tearDownLine;
};

// Twenty pieces of art falling across the whole stage, each at its own depth: piece 0 the
// largest and fastest, each further one smaller and slower. Pieces sway and turn, and come
// back above the top once they have left the bottom. Stands at the root's origin, so the
// pieces use stage coordinates. Nothing is created or destroyed after set-up.
class FallingEffect : public DisplayObject {
 public:
  static constexpr int kPieces = 20;
  // How far outside the field a piece may be before it comes back.
  static constexpr double kMargin = 88;

  struct Piece {
    Clip* clip;
    double vx;  // its own sideways speed
  };
  const std::vector<Piece>& pieces() const { return _pieces; }
  const FallingStyle& style() const { return _style; }

 protected:
  explicit FallingEffect(const FallingStyle& style) : _style(style) {}
  void addedToStage() override;
  void removedFromStage() override;

 private:
  void createPieces();
  void tick();

  const FallingStyle& _style;
  int _n = kPieces;
  double _w = 0, _h = 0;  // the field: the stage in whole pixels
  std::vector<Piece> _pieces;
  Connection _tick;
};

}  // namespace kavela
