#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/Matrix.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace kavela {

class Stage;
class Renderer;

// The game's window: keeps the stage's 2:3 shape (letterboxed), draws it at the window's
// pixel scale, and turns mouse and finger input into the stage's touch points.
class Window {
 public:
  Window(int height, bool fullscreen);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles pending events; false once the window was closed.
  bool poll(Stage& stage);
  // The device pixels per stage pixel the frame should be drawn at.
  double pixelScale() const { return scale_; }
  // The usable area and the height in pixels of the screen the window is on.
  void screenInfo(int& usableWidth, int& usableHeight, int& screenHeight) const;
  // Shows the renderer's frame (after it drew something, or when the window needs it).
  void present(Renderer& renderer, bool changed);

  std::function<void()> onDeactivate;
  std::function<void(const std::string&)> onText;
  std::function<void(const std::string&)> onEditing;
  std::function<void(const std::string&)> onKey;

 private:
  void layout();
  void place();
  void settleScale();
  Point toStage(double windowX, double windowY) const;
  void handle(const SDL_Event& e, Stage& stage);

  SDL_Window* window_ = nullptr;
  double scale_ = 1, targetScale_ = 1;
  int surfaceW_ = 640, surfaceH_ = 960;
  unsigned lastResize_ = 0;
  int viewX_ = 0, viewY_ = 0, viewW_ = 640, viewH_ = 960;  // device pixels
  double windowToDevice_ = 1;
  bool exposed_ = true;
  bool everExposed_ = false;
  bool hideSeen_ = false;
  std::map<long long, int> fingers_;
};

}  // namespace kavela
