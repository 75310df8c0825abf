#pragma once
#include <functional>
#include <string>

#include "look/OutfitState.h"

namespace kavela {

// What the side panel asks of the game's dressing room; the shell fills it in. Every member may
// be empty (no dressing room: the panel's buttons are dimmed).
struct DressingRoomLink {
  // The dressing room is the screen shown now, and no animation of it runs.
  std::function<bool()> open;
  std::function<bool()> idle;
  // Steps of this visit's history, and one step back or forward (as Ctrl+Z and Ctrl+Y).
  std::function<int()> undoSteps;
  std::function<int()> redoSteps;
  std::function<void()> undo;
  std::function<void()> redo;
  // The look worn now, and a whole new one worn as one change that undo takes back (false
  // when refused: an animation runs).
  std::function<const OutfitState*()> look;
  std::function<bool(const OutfitState&)> wear;
  // Wears the look of one of the game's photos as one change, as a photo dropped on the window
  // does; false (and why) when it is refused.
  std::function<bool(const std::string& photo, std::string& why)> wearPhoto;
  // One step from the screen shown toward the dressing room, where a look can be worn (a tap
  // as the player would make it); false when no step can be taken now (the screen changes).
  // Asked once a tick until the dressing room is shown.
  std::function<bool()> goToDressingRoom;
};

}  // namespace kavela
