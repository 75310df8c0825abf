#include "rooms/FallingEffect.h"

#include <memory>

#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "platform/Motion.h"
#include "platform/Stage.h"

namespace kavela {

namespace {
double random01() { return Stage::current().random().next(); }
}  // namespace

void FallingEffect::addedToStage() {
  debugLog(_style.setUpLine);
  collectMemory();
  logMemory();
  _n = reducedMotion() ? kPieces / 2 : kPieces;  // calm motion: half the pieces
  _w = Stage::current().stageWidth();
  _h = Stage::current().stageHeight();
  _tick = onTick.connect([this] { tick(); });
  createPieces();
}

void FallingEffect::removedFromStage() {
  collectMemory();
  debugLog(_style.tearDownLine);
  logMemory();
  _tick.reset();
}

// Pieces start anywhere across the field, from a margin above it to a margin below it. The
// shears are drawn once and keep the piece's own slant, unscaled, through every turn.
void FallingEffect::createPieces() {
  for (const Piece& p : _pieces) removeChild(*p.clip);  // added again: a new fall
  _pieces.clear();
  _pieces.reserve(_n);
  for (int i = 0; i < _n; ++i) {
    auto clip = std::make_unique<Clip>(_style.pieceSymbol);
    clip->x = random01() * _w;
    clip->y = random01() * (_h + 2 * kMargin) - kMargin;
    clip->scaleX = clip->scaleY = 1.0 / (i + 1);
    clip->shearX = random01() - 0.5;
    clip->shearY = random01() - 0.5;
    Clip& piece = add(std::move(clip));
    _pieces.push_back({&piece, random01() - 0.5});
  }
}

void FallingEffect::tick() {
  const double pace = reducedMotion() ? 0.5 : 1;  // calm motion: half as fast
  for (int i = 0; i < _n; ++i) {
    Clip& c = *_pieces[i].clip;
    const double depth = i + 1;
    c.x += pace * _pieces[i].vx / depth;
    c.y += pace * _style.fall / depth;
    c.rotation += pace * _style.turn;
    c.x += pace * _style.drift;
    // Only a piece past the bottom margin or the right edge can be far enough out to come
    // back; its shown size (after scale, shear and turn) is measured only then.
    const bool pastBottom = c.y > _h + kMargin, pastRight = _style.wrapsRight && c.x > _w;
    if (!pastBottom && !pastRight) continue;
    const Rect shown = c.bounds();
    if (c.y > _h + shown.height + kMargin) {
      c.x = random01() * _w;
      c.y = -shown.height - kMargin;
    }
    if (_style.wrapsRight && c.x > _w + shown.width) {
      c.y = random01() * _h - kMargin;
      c.x = -shown.width;
    }
  }
}

}  // namespace kavela
