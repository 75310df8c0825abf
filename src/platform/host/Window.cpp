#include "platform/host/Window.h"

#include <SDL.h>
#include <cairo.h>

#include <cmath>
#include <stdexcept>

#include "platform/Renderer.h"
#include "platform/Stage.h"

namespace kavela {

Window::Window(int height, bool fullscreen) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The frame goes to the window surface as it is: no GPU texture in between (which, on a
  // machine without a GPU, means a software OpenGL costing more than the game).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (height <= 0) {
    SDL_Rect usable{0, 0, 1280, 1000};
    SDL_GetDisplayUsableBounds(0, &usable);
    height = std::max(480, static_cast<int>(usable.h * 0.9));
  }
  int width = height * Stage::kWidth / Stage::kHeight;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Kavela", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_DisableScreenSaver();  // keep awake while the game runs
  SDL_StopTextInput();       // a text field starts it when it takes focus
  layout();
  scale_ = targetScale_;
  place();
}

Window::~Window() {
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::screenInfo(int& usableWidth, int& usableHeight, int& screenHeight) const {
  int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  SDL_Rect usable{0, 0, 0, 0};
  SDL_GetDisplayUsableBounds(display, &usable);
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(display, &mode);
  usableWidth = usable.w;
  usableHeight = usable.h;
  screenHeight = mode.h;
}

// The stage is drawn at a scale of whole sixteenths, the largest that fits the window, so a
// small change of the window's size does not rasterise the art anew.
void Window::layout() {
  // The frame is copied into the window's own surface, so only the rectangles that changed
  // travel to the screen; it has the window's size in pixels.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  int ww, wh;
  SDL_GetWindowSize(window_, &ww, &wh);
  surfaceW_ = surface ? surface->w : ww;
  surfaceH_ = surface ? surface->h : wh;
  windowToDevice_ = ww > 0 ? double(surfaceW_) / ww : 1;
  double fit = std::min(double(surfaceW_) / Stage::kWidth, double(surfaceH_) / Stage::kHeight);
  targetScale_ = std::max(1.0 / 16, std::floor(fit * 16) / 16);
  place();
}

// Centres the frame drawn at the current scale in the window.
void Window::place() {
  viewW_ = static_cast<int>(std::lround(Stage::kWidth * scale_));
  viewH_ = static_cast<int>(std::lround(Stage::kHeight * scale_));
  viewX_ = (surfaceW_ - viewW_) / 2;
  viewY_ = (surfaceH_ - viewH_) / 2;
  exposed_ = true;
}

// While the player drags the window's size the frame keeps its scale; a moment after the
// last change the stage takes the new one.
void Window::settleScale() {
  if (targetScale_ == scale_ || SDL_GetTicks() - lastResize_ < 300) return;
  scale_ = targetScale_;
  place();
}

Point Window::toStage(double windowX, double windowY) const {
  double dx = windowX * windowToDevice_ - viewX_, dy = windowY * windowToDevice_ - viewY_;
  return {dx / scale_, dy / scale_};
}

bool Window::poll(Stage& stage) {
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) open = false;
    else handle(e, stage);
  }
  settleScale();
  // Sent to the background: minimised or hidden. A window manager (or none) may hide and show
  // a new window once while mapping it, so only a window that was on screen and still is
  // hidden after the events counts.
  if (hideSeen_) {
    hideSeen_ = false;
    bool away = SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
    if (away && everExposed_ && onDeactivate) onDeactivate();
  }
  return open;
}

void Window::handle(const SDL_Event& e, Stage& stage) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        stage.touchBegin(0, toStage(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        stage.touchEnd(0, toStage(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) stage.touchMove(0, toStage(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int ww, wh;
      SDL_GetWindowSize(window_, &ww, &wh);
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it == fingers_.end()) it = fingers_.emplace(e.tfinger.fingerId, int(fingers_.size()) + 1).first;
      Point p = toStage(e.tfinger.x * ww, e.tfinger.y * wh);
      if (e.type == SDL_FINGERDOWN) stage.touchBegin(it->second, p);
      else if (e.type == SDL_FINGERMOTION) stage.touchMove(it->second, p);
      else {
        stage.touchEnd(it->second, p);
        fingers_.erase(it);
      }
      break;
    }
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_F11) {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      } else if (onKey) {
        switch (e.key.keysym.sym) {
          case SDLK_RETURN: case SDLK_KP_ENTER: onKey("Return"); break;
          case SDLK_BACKSPACE: onKey("BackSpace"); break;
          case SDLK_ESCAPE: onKey("Escape"); break;
          case SDLK_LEFT: onKey("Left"); break;
          case SDLK_RIGHT: onKey("Right"); break;
          default: break;
        }
      }
      break;
    case SDL_TEXTINPUT:
      if (onText) onText(e.text.text);
      break;
    case SDL_TEXTEDITING:
      if (onEditing) onEditing(e.edit.text);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (onDeactivate) onDeactivate();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          hideSeen_ = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          layout();
          lastResize_ = SDL_GetTicks();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          exposed_ = true;
          everExposed_ = true;
          break;
        default: break;
      }
      break;
    default: break;
  }
}

namespace {
constexpr int kMaxChanged = 64;
}

void Window::present(Renderer& renderer, bool changed) {
  if (!changed && !exposed_) return;
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return;
  cairo_surface_t* frame = renderer.frame();
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(frame), renderer.width(), renderer.height(), 32,
      cairo_image_surface_get_stride(frame), SDL_PIXELFORMAT_ARGB8888);
  if (!source) return;
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  if (exposed_) {
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 24, 18, 28));
    SDL_Rect dst{viewX_, viewY_, renderer.width(), renderer.height()};
    SDL_BlitSurface(source, nullptr, target, &dst);
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_Rect rects[kMaxChanged];
    int n = 0;
    for (int i = 0; i < renderer.changedCount() && n < kMaxChanged; ++i) {
      const Rect& r = renderer.changedRect(i);
      SDL_Rect from{int(r.x), int(r.y), int(r.width), int(r.height)};
      SDL_Rect to{viewX_ + from.x, viewY_ + from.y, from.w, from.h};
      SDL_BlitSurface(source, &from, target, &to);
      rects[n++] = to;
    }
    if (n > 0) SDL_UpdateWindowSurfaceRects(window_, rects, n);
  }
  SDL_FreeSurface(source);
  exposed_ = false;
}

}  // namespace kavela
