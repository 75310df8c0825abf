/*
 * A two-frame switch whose state is kept in the hub's dataCV: setUp reads it to choose the
 * starting frame, and a tap writes the new value back.
 */
#include "dressup/CmtVchoice.h"

#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "platform/SetUpLog.h"
#include "platform/sound/ShortSounds.h"
#include "rooms/ScreenHub.h"

namespace kavela {

KAVELA_SYMBOL(CmtVchoice, "CmtVchoice");

CmtVchoice::CmtVchoice() : Clip("CmtVchoice"), cmtVbutton(bind<Clip>("cmtVbutton")) {}

void CmtVchoice::setUp() {
  logSetUp("CmtVchoice初期化", Collect::BeforeMemoryLine);
  _select02 = std::make_unique<Sound>("Select02");
  // Only the off state moves the frame; the on state relies on the clip starting at "cmtOn".
  if (!hubOf(*this).dataCV) gotoAndStop("cmtOff");
  _listeners.on(cmtVbutton.onTap, [this] { onCmtVbuttonTap(); });
}

void CmtVchoice::tearDown() {
  logTearDown("CmtVchoiceリスナー解除");
  _listeners.clear();
  _select02.reset();
}

void CmtVchoice::onCmtVbuttonTap() {
  logMemory();
  ScreenHub& hub = hubOf(*this);
  playShortSound(*_select02);
  // Read before the jump, which changes the label: from "cmtOn" the frame becomes "cmtOff" and
  // dataCV false.
  const bool showing = currentLabel() == "cmtOn";
  gotoAndStop(showing ? "cmtOff" : "cmtOn");
  hub.dataCV = !showing;
}

}  // namespace kavela
