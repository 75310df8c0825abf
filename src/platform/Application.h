#pragma once
#include <functional>
#include <string>

#include "platform/Signal.h"

namespace kavela {

// The application's lifecycle as the game sees it: it is told when it loses the
// foreground, and it can end itself.
class Application {
 public:
  static Application& current();  // always open
  Signal<> onDeactivate;
  // The player closed the window (or pressed Ctrl+Q), or the system asked the game to end
  // (SIGTERM, SIGINT): told just before the deactivation that ends the game.
  Signal<> onClose;
  // Closes as the window's close does: onClose, then onDeactivate.
  void close() {
    onClose.emit();
    onDeactivate.emit();
  }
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
