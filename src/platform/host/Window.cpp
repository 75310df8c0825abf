#include "platform/host/Window.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Renderer.h"

namespace kavela {

Window::Window(const WindowSetup& setup) : stageW_(setup.stageWidth), stageH_(setup.stageHeight) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The frame goes to the window surface as it is: no GPU texture in between (which, on a
  // machine without a GPU, means a software OpenGL costing more than the game).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  int height = setup.height;
  if (height <= 0) {
    SDL_Rect usable{0, 0, 1280, 1000};
    SDL_GetDisplayUsableBounds(0, &usable);
    height = std::max(480, static_cast<int>(usable.h * 0.9));
  }
  int width = setup.width > 0 ? setup.width : height * stageW_ / stageH_;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (setup.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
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
  double fit = std::min(double(surfaceW_) / stageW_, double(surfaceH_) / stageH_);
  targetScale_ = std::max(1.0 / 16, std::floor(fit * 16) / 16);
  place();
}

// Centres the frame drawn at the current scale in the window.
void Window::place() {
  viewW_ = static_cast<int>(std::lround(stageW_ * scale_));
  viewH_ = static_cast<int>(std::lround(stageH_ * scale_));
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

Point Window::toStage(Point window) const {
  double dx = window.x * windowToDevice_ - viewX_, dy = window.y * windowToDevice_ - viewY_;
  return {dx / scale_, dy / scale_};
}

Rect Window::toWindow(const Rect& stageBox) const {
  return {(viewX_ + stageBox.x * scale_) / windowToDevice_, (viewY_ + stageBox.y * scale_) / windowToDevice_,
          stageBox.width * scale_ / windowToDevice_, stageBox.height * scale_ / windowToDevice_};
}

void Window::startTextInput(const Rect& stageBox) {
  textInputBox_ = toWindow(stageBox);
  SDL_Rect r{static_cast<int>(std::lround(textInputBox_.x)), static_cast<int>(std::lround(textInputBox_.y)),
             static_cast<int>(std::lround(textInputBox_.width)), static_cast<int>(std::lround(textInputBox_.height))};
  SDL_SetTextInputRect(&r);
  SDL_StartTextInput();
}

void Window::stopTextInput() { SDL_StopTextInput(); }

bool Window::poll() {
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) open = false;
    else handle(e);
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

void Window::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        touch(e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Begin : TouchPhase::End, 0,
              toStage({double(e.button.x), double(e.button.y)}));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) touch(TouchPhase::Move, 0, toStage({double(e.motion.x), double(e.motion.y)}));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      finger(e);
      break;
    case SDL_KEYDOWN:
      key(e.key.keysym.sym);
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
      windowEvent(e.window.event);
      break;
    default: break;
  }
}

// A finger keeps the touch point it went down with; a new one takes the lowest number no
// finger still down holds.
void Window::finger(const SDL_Event& e) {
  auto it = fingers_.find(e.tfinger.fingerId);
  if (it == fingers_.end()) {
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    it = fingers_.emplace(e.tfinger.fingerId, id).first;
  }
  int ww, wh;
  SDL_GetWindowSize(window_, &ww, &wh);
  Point p = toStage({e.tfinger.x * ww, e.tfinger.y * wh});
  int id = it->second;
  if (e.type == SDL_FINGERUP) fingers_.erase(it);
  touch(e.type == SDL_FINGERDOWN ? TouchPhase::Begin : e.type == SDL_FINGERMOTION ? TouchPhase::Move : TouchPhase::End,
        id, p);
}

void Window::key(int keycode) {
  if (keycode == SDLK_F11) {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  const char* name = nullptr;
  switch (keycode) {
    case SDLK_RETURN: case SDLK_KP_ENTER: name = "Return"; break;
    case SDLK_BACKSPACE: name = "BackSpace"; break;
    case SDLK_ESCAPE: name = "Escape"; break;
    case SDLK_LEFT: name = "Left"; break;
    case SDLK_RIGHT: name = "Right"; break;
    default: break;
  }
  if (name && onKey) onKey(name);
}

void Window::windowEvent(int event) {
  switch (event) {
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
