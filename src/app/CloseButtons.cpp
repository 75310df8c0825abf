/*
 * Walks Home's children in order and lets the first screen of a known type decide the answer. Two
 * of those types hand out a member button, while the dressing room is searched by child name.
 */
#include "app/CloseButtons.h"

#include "app/Home.h"
#include "app/Main.h"
#include "dressup/AtChange.h"
#include "rooms/HowToPlay.h"
#include "rooms/StudyRoom.h"

namespace kavela {

namespace {
// The dressing room's panels each bring their close button while open (one at a time).
constexpr const char* kPanelCloseButtons[] = {"_closeHair",    "_closeOuter",       "_closeOnepeace",    "_closeTops",
                                              "_closeBottoms", "_closeSocks",       "_closeShoes",       "_closeFaceEditer",
                                              "_closeColorEditer", "_closeCmtBox"};

DisplayObject* openPanelClose(AtChange& room) {
  // If several were present, the earliest name in the table would win.
  for (const char* name : kPanelCloseButtons)
    if (DisplayObject* close = room.childByName(name)) return close;
  return nullptr;
}
}  // namespace

DisplayObject* closeButtonOfWhatIsOpen(Main& root) {
  if (!root.home || !root.home->onStage()) return nullptr;
  for (auto& screen : root.home->children()) {
    if (auto* room = dynamic_cast<StudyRoom*>(screen.get())) return &room->closeStudy;
    if (auto* guide = dynamic_cast<HowToPlay*>(screen.get())) return &guide->closeHTP;
    // This returns even when no panel is open, so a null from the dressing room ends the search.
    if (auto* dressing = dynamic_cast<AtChange*>(screen.get())) return openPanelClose(*dressing);
  }
  return nullptr;
}

}  // namespace kavela
