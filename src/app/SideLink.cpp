#include "app/SideLink.h"

#include "app/Home.h"
#include "look/LookFile.h"
#include "app/Main.h"
#include "dressup/AtChange.h"
#include "platform/Stage.h"
#include "platform/TapPoint.h"
#include "rooms/AtHome.h"
#include "rooms/HomeMenu.h"
#include "side/SidePanel.h"

namespace kavela {

namespace {
AtChange* dressingRoom(Main& root) { return root.home ? root.home->atChange : nullptr; }

// The home room's dressing-room button, tapped as the player would tap it.
bool tapDressingRoomButton(Main& root) {
  AtHome* home = root.home ? root.home->atHome : nullptr;
  if (!home || !home->onStage()) return false;
  Stage& stage = Stage::current();
  auto at = tapPointOf(stage, home->homeMenu.kigaeruButton);
  if (!at) return false;
  stage.touchBegin(0, *at);
  stage.touchEnd(0, *at);
  return true;
}
}  // namespace

std::unique_ptr<PanelTree> makeSidePanel(const SideHost& host, Main& root) {
  DressingRoomLink room;
  room.open = [&root] { return dressingRoom(root) != nullptr && dressingRoom(root)->onStage(); };
  room.idle = [&root] { return dressingRoom(root) && dressingRoom(root)->idle(); };
  room.undoSteps = [&root] { return dressingRoom(root)->undoSteps(); };
  room.redoSteps = [&root] { return dressingRoom(root)->redoSteps(); };
  room.undo = [&root] { dressingRoom(root)->undoStep(); };
  room.redo = [&root] { dressingRoom(root)->redoStep(); };
  room.look = [&root]() -> const OutfitState* { return root.home; };
  room.wear = [&root](const OutfitState& look) { return dressingRoom(root) && dressingRoom(root)->wearLook(look); };
  room.wearPhoto = [&root](const std::string& photo, std::string& why) {
    auto look = readLookFile(photo, why);
    if (!look) return false;
    if (!dressingRoom(root) || !dressingRoom(root)->wearLook(*look)) {
      why = "busy";
      return false;
    }
    return true;
  };
  room.goToDressingRoom = [&root] { return tapDressingRoomButton(root); };
  return std::make_unique<SidePanel>(host, std::move(room));
}

}  // namespace kavela
