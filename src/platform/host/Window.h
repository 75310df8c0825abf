#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/Matrix.h"

struct SDL_Window;
union SDL_Event;

namespace kavela {

class Renderer;

enum class TouchPhase { Begin, Move, End };

// How the window opens: around a stage of this size, at this height (0: nine tenths of the
// screen's usable height) and width (0: the stage's shape), or filling the screen.
struct WindowSetup {
  int stageWidth = 0, stageHeight = 0;
  int height = 0;
  int width = 0;
  bool fullscreen = false;
};

// The game's window: keeps the stage's shape (letterboxed), draws it at the window's pixel
// scale, and alone translates between the platform and the game: mouse and fingers become the
// stage's touch points, keys become the game's key names, and a stage box becomes the window
// box where the IME shows its candidates.
class Window {
 public:
  explicit Window(const WindowSetup& setup);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles pending events; false once the window was closed.
  bool poll();
  // The device pixels per stage pixel the frame should be drawn at, and the frame's size.
  double pixelScale() const { return scale_; }
  int frameWidth() const { return viewW_; }
  int frameHeight() const { return viewH_; }
  // The usable area and the height in pixels of the screen the window is on.
  void screenInfo(int& usableWidth, int& usableHeight, int& screenHeight) const;
  // Shows the renderer's frame (after it drew something, or when the window needs it).
  void present(Renderer& renderer, bool changed);

  // A point of the window (its own coordinates, as its events give them) on the stage, and a
  // box of the stage in the window: each undoes the other.
  Point toStage(Point window) const;
  Rect toWindow(const Rect& stageBox) const;

  // The window's text input, with the IME's candidates placed by a stage box (a text field).
  void startTextInput(const Rect& stageBox);
  void stopTextInput();
  // Where the IME was last told the text field is, in window coordinates.
  const Rect& textInputBox() const { return textInputBox_; }

  // Touch point 0 is the mouse; each finger down has a number of its own from 1 up, given
  // back when it lifts.
  std::function<void(TouchPhase, int id, Point stage)> onTouch;
  std::function<void()> onDeactivate;
  std::function<void(const std::string&)> onText;
  std::function<void(const std::string&)> onEditing;
  std::function<void(const std::string&)> onKey;

 private:
  void layout();
  void place();
  void settleScale();
  void handle(const SDL_Event& e);
  void finger(const SDL_Event& e);
  void key(int keycode);
  void windowEvent(int event);
  void touch(TouchPhase phase, int id, Point stage) {
    if (onTouch) onTouch(phase, id, stage);
  }

  SDL_Window* window_ = nullptr;
  int stageW_, stageH_;
  double scale_ = 1, targetScale_ = 1;
  int surfaceW_ = 0, surfaceH_ = 0;
  unsigned lastResize_ = 0;
  int viewX_ = 0, viewY_ = 0, viewW_ = 0, viewH_ = 0;  // device pixels
  double windowToDevice_ = 1;
  bool exposed_ = true;
  bool everExposed_ = false;
  bool hideSeen_ = false;
  std::map<long long, int> fingers_;  // SDL's finger id -> touch point
  Rect textInputBox_;
};

}  // namespace kavela
