#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/PanelTree.h"
#include "platform/Timer.h"
#include "platform/speech/ElementNames.h"

namespace kavela {

class Tooltip;

// Names beside the panel's controls, as the stage's tooltips do on the stage: when the pointer
// rests half a second on a control, its name shows beside it and self-voicing says it, until
// the pointer moves on or a touch begins.
class PanelTips {
 public:
  static constexpr double kRestMs = 500;
  // `nameOf` names a control of the panel (nothing for what has no name).
  using Namer = std::function<std::optional<ElementName>(DisplayObject&)>;
  PanelTips(PanelTree& panel, Namer nameOf);
  ~PanelTips();

  DisplayObject* named() const { return named_; }
  // The name of the control under a point of the panel (its own or its nearest named ancestor's).
  std::optional<std::pair<DisplayObject*, ElementName>> nameAt(Point p) const;
  // Shows the name of a control at once (a name already shown follows its change).
  void show(DisplayObject* control);
  // A name shown takes its control's words as they are now (a language switched), unsaid.
  void showWords();

 private:
  void pointerMoved(Point at);
  void hide();
  void place();

  PanelTree& panel_;
  Namer nameOf_;
  Tooltip* label_;
  DisplayObject* named_ = nullptr;
  Point pointer_{-1, -1};
  Timer rest_{kRestMs};
  Connection moves_, touches_, rested_;
};

}  // namespace kavela
