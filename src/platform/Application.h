#pragma once
#include <functional>
#include <string>

#include "platform/Signal.h"

namespace kavela {

// The application's lifecycle as the game sees it: it is told when it loses the
// foreground, and it can end itself.
class Application {
 public:
  static Application& instance();
  Signal<> onDeactivate;
  // A file dropped onto the window, by its path.
  Signal<const std::string&> onFileDrop;
  void exit() { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }
  void clearExit() { exitRequested_ = false; }
  // The visible area and resolution of the main screen, for the start-up debug lines.
  int visibleWidth = 640, visibleHeight = 960, screenHeight = 960;

 private:
  bool exitRequested_ = false;
};

}  // namespace kavela
