#pragma once
#include <memory>

#include "platform/PanelTree.h"
#include "platform/host/GameHost.h"

namespace kavela {

class Main;

// The panel beside the stage, joined to the game's dressing room through the document root.
std::unique_ptr<PanelTree> makeSidePanel(const SideHost& host, Main& root);

}  // namespace kavela
