// The dress-up screen's undo and redo, and looks that come from photos dropped on the window.
// Every change of the look in a visit is noted once the screen is idle again; going back or
// forward puts a whole noted look on the doll with the screen's own set-up steps, so the
// layering, colour and hair band rules hold after every step.
#include "dressup/AtChange.h"
#include "face/ColourRules.h"
#include "face/SctMove.h"
#include "look/HairBand.h"
#include "look/LookFile.h"
#include "platform/DebugLog.h"
#include "rooms/ScreenHub.h"

namespace kavela {

bool AtChange::idle() const {
  if (_tween && _tween->running()) return false;
  if (hubOf(*this).finishAtChange) return false;
  if (faceEditer.finishSelectFaceParts) return false;
  for (const auto& child : faceEditer.children())
    if (dynamic_cast<const SctMove*>(child.get())) return false;
  return true;
}

// The first note of a visit is the look it begins with.
void AtChange::noteLookChange() {
  if (!_historyBegun) {
    _history.begin(hub());
    _historyBegun = true;
  } else if (idle()) {
    _history.note(hub());
  }
}

void AtChange::onKeyDown(const KeyPress& key) {
  const bool undo = key == KeyPress{"Z", true};
  const bool redo = key == KeyPress{"Z", true, true} || key == KeyPress{"Y", true};
  if (undo) undoStep();
  else if (redo) redoStep();
}

bool AtChange::unnotedChange() const {
  return _historyBegun && !(static_cast<const OutfitState&>(hub()) == _history.current());
}

int AtChange::undoSteps() const { return _history.undoSteps() + (unnotedChange() ? 1 : 0); }
int AtChange::redoSteps() const { return unnotedChange() ? 0 : _history.redoSteps(); }

void AtChange::undoStep() {
  if (!idle()) return;
  noteLookChange();
  undoChange();
}

void AtChange::redoStep() {
  if (!idle()) return;
  noteLookChange();
  redoChange();
}

void AtChange::undoChange() {
  if (auto look = _history.undo()) {
    debugLog("undo");
    showLook(*look);
    _history.shown(hub());
  }
}

void AtChange::redoChange() {
  if (auto look = _history.redo()) {
    debugLog("redo");
    showLook(*look);
    _history.shown(hub());
  }
}

bool AtChange::wearLook(const OutfitState& look) {
  if (!idle()) return false;
  noteLookChange();
  showLook(look);
  _history.note(hub());
  return true;
}

void AtChange::onFileDrop(const std::string& path) {
  if (!idle()) {
    debugLog("look from " + path + " refused: the dressing room is busy");
    return;
  }
  std::string error;
  auto look = readLookFile(path, error);
  if (!look) {
    debugLog("look refused: " + error);
    return;
  }
  wearLook(*look);
  debugLog("look from " + path);
}

// The hub takes the look and the doll shows it as a fresh visit would; the comment box is
// only rewritten when the comment changes, so that what the player is typing stays.
void AtChange::showLook(const OutfitState& look) {
  ScreenHub& h = hub();
  const bool newComment = look.dataText != h.dataText;
  static_cast<OutfitState&>(h) = look;
  dressDoll(h);
  _missing.hideNoted();
  showFaceStrips(h);
  for (DisplayObject* initializer : _ccInitializers) removeChild(*initializer);
  _ccInitializers.clear();
  addVariantInitializers(h);
  kavela::showSkinColour(*this, h.dataSkC);
  kavela::showHairColour(*this, h.dataHrC);
  showColourSets(h);
  applyHairBandRule(*this, h.dataHrC);
  if (newComment) putCommentText(h.dataText);
  showOpenChooser();
}

}  // namespace kavela
