#pragma once

namespace kavela {

class DisplayObject;

// A screen that can have something open that Esc closes (a panel, an editor, the screen
// itself): it names the close button of what it has open now, which Esc taps.
class EscCloses {
 public:
  // nullptr while nothing is open.
  virtual DisplayObject* escCloseButton() = 0;

 protected:
  ~EscCloses() = default;
};

}  // namespace kavela
