#pragma once
#include <functional>
#include <vector>

#include "platform/PanelPiece.h"
#include "platform/PanelTree.h"
#include "platform/Signal.h"

namespace kavela {

class FocusOutline;
class PanelTips;
struct KeyPress;

// The keyboard in the panel beside the stage: F6 takes the keys from the stage to the panel
// (opening a folded one) and gives them back. There Tab, Down and Right move a ring over its
// controls in reading order (Shift+Tab, Up and Left back), Enter or Space taps the one ringed,
// Shift with Left or Right moves a slider by ten, and Esc gives the keys back to the stage. The
// ring shows the control's name, as the pointer's rest does, and self-voicing says it.
class PanelKeys {
 public:
  struct Window {
    std::function<bool()> shown;   // the panel is shown (may be empty: always)
    std::function<bool()> unfold;  // opens a folded panel over the stage (may be empty)
    std::function<void()> unfolded;
  };
  PanelKeys(PanelTree& panel, PanelTips& tips, Window window);
  ~PanelKeys();

  bool hasKeys() const { return focused_ != nullptr; }
  PanelPiece* focused() const { return focused_; }
  // Once a tick: a panel folded away while it had the keys (the window's Esc) gives them back
  // at once, so the next key is the stage's.
  void follow();

 private:
  void press(const KeyPress& key);
  std::vector<PanelPiece*> controls() const;
  void move(int by);
  void focus(PanelPiece* piece);
  void tapFocused();
  void slide(int by);
  void giveBack();

  PanelTree& panel_;
  PanelTips& tips_;
  Window window_;
  FocusOutline* ring_;
  PanelPiece* focused_ = nullptr;
  Connection keys_;
};

}  // namespace kavela
