#include "app/SideLink.h"

#include <memory>

#include "app/Home.h"
#include "look/LookFile.h"
#include "app/Main.h"
#include "app/StartPage.h"
#include "dressup/AtChange.h"
#include "platform/Stage.h"
#include "platform/TapPoint.h"
#include "rooms/AtHome.h"
#include "rooms/HomeMenu.h"
#include "side/SidePanel.h"

namespace kavela {

namespace {
AtChange* dressingRoom(Main& root) { return root.home ? root.home->atChange : nullptr; }

// The button the player would tap next on the way to the dressing room from the screen shown:
// the title's start, the home room's dressing-room button (from a side view, the arrow back to
// the middle), the close button of the study room or the guide. None while the screen changes.
DisplayObject* nextTapTowardDressingRoom(Main& root) {
  if (root.startPage && root.startPage->onStage()) return &root.startPage->startButton;
  if (!root.home) return nullptr;
  if (AtHome* home = root.home->atHome; home && home->onStage()) {
    double view = home->homeMenu.x;
    if (view == AtHome::kMiddleView) return &home->homeMenu.kigaeruButton;
    if (view == AtHome::kLeftView) return &home->rightButton;
    if (view == AtHome::kRightView) return &home->leftButton;
    return nullptr;  // panning
  }
  return root.home->closeButtonOfWhatIsOpen();
}

// One tap toward the dressing room, through the stage's hit-testing as the player's would go.
// A button tapped is given two seconds to answer before it is tapped again.
struct WayToDressingRoom {
  static constexpr long kAnswerTicks = 60;
  const DisplayObject* tapped = nullptr;
  long tappedAt = 0;

  bool step(Main& root) {
    DisplayObject* next = nextTapTowardDressingRoom(root);
    if (!next) return false;
    Stage& stage = Stage::current();
    if (next == tapped && stage.tickCount() - tappedAt < kAnswerTicks) return true;
    auto at = tapPointOf(stage, *next);
    if (!at) return false;
    stage.touchBegin(0, *at);
    stage.touchEnd(0, *at);
    tapped = next;
    tappedAt = stage.tickCount();
    return true;
  }
};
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
  room.goToDressingRoom = [&root, way = std::make_shared<WayToDressingRoom>()] { return way->step(root); };
  return std::make_unique<SidePanel>(host, std::move(room));
}

}  // namespace kavela
