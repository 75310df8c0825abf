// The look kept when the window closes: the back button alone saves the look, but a look the
// dressing room shows unsaved when the window is closed (Ctrl+Q, SIGTERM and SIGINT too) is
// kept as a draft beside the save record. The next visit, once set up, puts it on as one
// change that undo takes back to the saved look, and says so; the back button ends it.
#include "dressup/AtChange.h"
#include "look/LookDraft.h"
#include "platform/DebugLog.h"
#include "platform/Services.h"
#include "platform/notice/NoticeBoard.h"
#include "platform/text/ArtWords.h"
#include "rooms/GameRoot.h"
#include "rooms/ScreenHub.h"

namespace kavela {

namespace {
OutfitState savedLook() {
  OutfitState saved;
  std::string tune;
  GameRoot::current().kaveSaveData.load(saved, tune);
  return saved;
}
}  // namespace

// The look as the player sees it, the comment being typed included.
OutfitState AtChange::lookShown() const {
  OutfitState look = hub();
  if (_closeCmtBox) look.dataText = commentBox.comment();
  return look;
}

void AtChange::keepDraftOnClose() {
  LookDraft draft(Services::current().store());
  OutfitState shown = lookShown();
  if (shown == savedLook()) draft.end();
  else draft.keep(shown);
}

void AtChange::putDraftOn() {
  _draftLooked = true;
  LookDraft draft(Services::current().store());
  std::optional<OutfitState> look = draft.look();
  if (!look) return;
  if (*look == savedLook()) {
    draft.end();
    return;
  }
  if (!wearLook(*look)) return;
  debugLog("draft put on");
  GameRoot::current().notices->show([] { return tr("まえの コーデを もどしたよ（Ctrl+Z で ほぞんした コーデに）"); });
}

}  // namespace kavela
