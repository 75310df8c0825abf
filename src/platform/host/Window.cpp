#include "platform/host/Window.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <cstdlib>
#include <string>
#include <stdexcept>

#include "platform/KeyHelp.h"
#include "platform/Renderer.h"
#include "platform/host/FrameColour.h"
#include "platform/host/KeyNames.h"

namespace kavela {

namespace {

// Whether SDL_VIDEODRIVER (a comma-separated list) names `driver`.
bool asked(const std::string& driver) {
  const char* list = std::getenv("SDL_VIDEODRIVER");
  std::string names = list ? list : "";
  for (size_t start = 0; start <= names.size();) {
    size_t end = std::min(names.find(',', start), names.size());
    if (SDL_strcasecmp(names.substr(start, end - start).c_str(), driver.c_str()) == 0) return true;
    start = end + 1;
  }
  return false;
}

// The window's icon from a PNG (Cairo's premultiplied pixels, given to SDL straight).
void setIcon(SDL_Window* window, const std::string& file) {
  if (file.empty()) return;
  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (icon) {
      const unsigned char* from = cairo_image_surface_get_data(png);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          uint32_t p = reinterpret_cast<const uint32_t*>(from + y * cairo_image_surface_get_stride(png))[x];
          uint32_t a = p >> 24;
          auto straight = [a](uint32_t c) { return a ? std::min<uint32_t>(255, c * 255 / a) : 0; };
          reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(icon->pixels) + y * icon->pitch)[x] =
              a << 24 | straight(p >> 16 & 255) << 16 | straight(p >> 8 & 255) << 8 | straight(p & 255);
        }
      SDL_SetWindowIcon(window, icon);
      SDL_FreeSurface(icon);
    }
  }
  cairo_surface_destroy(png);
}

}  // namespace

void Window::startVideo() {
  // SIGINT and SIGTERM end the game the host's way, not as SDL's quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw NoDisplay(std::string("cannot open a window: ") + SDL_GetError());
  const char* current = SDL_GetCurrentVideoDriver();
  std::string driver = current ? current : "";
  if ((driver == "offscreen" || driver == "dummy") && !asked(driver)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw NoDisplay("no display to open a window on (check DISPLAY or WAYLAND_DISPLAY); run with --headless, or set SDL_VIDEODRIVER=" +
                    driver + " for a window nobody sees");
  }
}

int defaultWindowWidth(const WindowSetup& s, int height, int usableWidth) {
  const int storey = s.stageHeight + s.stripHeight;
  int shaped = height * s.stageWidth / storey;
  if (!s.roomForSide || s.sideWidth <= 0) return shaped;
  int wide = (height * (s.stageWidth + s.sideWidth) + storey - 1) / storey;  // the stage's scale, not less
  return wide <= usableWidth ? wide : shaped;
}

int Window::usableScreenHeight(int display) {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.h <= 0) return 1 << 15;
  return usable.h;
}

std::vector<DisplayArea> Window::displays() {
  std::vector<DisplayArea> areas;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(i, &bounds) != 0) bounds = {0, 0, 0, 0};
    const char* name = SDL_GetDisplayName(i);
    areas.push_back({name ? name : "", bounds.x, bounds.y, bounds.w, bounds.h});
  }
  return areas;
}

Window::Window(const WindowSetup& setup)
    : stageW_(setup.stageWidth), stageH_(setup.stageHeight), stripH_(setup.stripHeight), sideW_(setup.sideWidth) {
  startVideo();
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The frame goes to the window surface as it is: no GPU texture in between (which, on a
  // machine without a GPU, means a software OpenGL costing more than the game).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  int height = setup.height;
  const int display = std::clamp(setup.display, 0, std::max(0, SDL_GetNumVideoDisplays() - 1));
  SDL_Rect usable{0, 0, 1280, 1000};
  SDL_GetDisplayUsableBounds(display, &usable);
  if (height <= 0) height = std::max(480, static_cast<int>(usable.h * 0.9));
  int width = setup.width > 0 ? setup.width : defaultWindowWidth(setup, height, usable.w);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (setup.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int x = setup.keepsCorner ? setup.x : int(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  const int y = setup.keepsCorner ? setup.y : int(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  window_ = SDL_CreateWindow("Kavela", x, y, width, height, flags);
  if (!window_) throw NoDisplay(std::string("cannot open a window: ") + SDL_GetError());
  // No smaller than half the stage and its strip; the icon is the game's.
  SDL_SetWindowMinimumSize(window_, stageW_ / 2, (stageH_ + stripH_) / 2);
  setIcon(window_, setup.icon);
  windowedW_ = width;
  windowedH_ = height;
  if (!setup.fullscreen) noteCorner();
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  SDL_DisableScreenSaver();  // keep awake while the game runs
  SDL_StopTextInput();       // a text field starts it when it takes focus
  layout();
  scale_ = targetScale_;
  place();
}

Window::~Window() {
  pixelsReady();
  shm_.reset();  // its connection draws into the window: it goes first
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (frameView_) SDL_FreeSurface(frameView_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::windowedSize(int& width, int& height) const {
  width = windowedW_;
  height = windowedH_;
}

bool Window::fullscreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

// The corner of the window as the desktop placed it, while it is not fullscreen.
void Window::noteCorner() {
  SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
  cornerKnown_ = true;
}

WindowPlace Window::placeToKeep() const {
  WindowPlace place;
  place.fullscreen = fullscreen();
  place.width = windowedW_;
  place.height = windowedH_;
  place.placed = cornerKnown_;
  place.x = windowedX_;
  place.y = windowedY_;
  const char* name = SDL_GetDisplayName(std::max(0, SDL_GetWindowDisplayIndex(window_)));
  place.display = name ? name : "";
  return place;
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
  pixelsReady();
  // The frame is copied into the window's own surface, so only the rectangles that changed
  // travel to the screen; it has the window's size in pixels.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  int ww, wh;
  SDL_GetWindowSize(window_, &ww, &wh);
  surfaceW_ = surface ? surface->w : ww;
  surfaceH_ = surface ? surface->h : wh;
  windowToDevice_ = ww > 0 ? double(surfaceW_) / ww : 1;
  auto snapped = [](double fit) { return std::max(1.0 / 16, std::floor(fit * 16) / 16); };
  double alone = snapped(std::min(double(surfaceW_) / stageW_, double(surfaceH_) / (stageH_ + stripH_)));
  double withSide = snapped(std::min(double(surfaceW_) / (stageW_ + sideW_), double(surfaceH_) / (stageH_ + stripH_)));
  // The panel stands beside the stage where the spare width holds it with the stage drawn at
  // most an eighth smaller; a narrower window folds it into its button.
  beside_ = sideW_ > 0 && withSide >= alone * 0.875;
  targetScale_ = beside_ ? withSide : alone;
  place();
}

// Centres the frame drawn at the current scale, with the strip below it, in the window.
void Window::place() {
  viewW_ = static_cast<int>(std::lround(stageW_ * scale_));
  viewH_ = static_cast<int>(std::lround(stageH_ * scale_));
  stripPixels_ = static_cast<int>(std::lround(stripH_ * scale_));
  viewX_ = (surfaceW_ - viewW_ - (beside_ ? sideFrameWidth() : 0)) / 2;
  viewY_ = (surfaceH_ - viewH_ - stripPixels_) / 2;
  exposed_ = true;
  placeTextInput();
  sideMoved();
}

SidePlace Window::sidePlace() const {
  if (sideW_ <= 0) return SidePlace::None;
  if (beside_) return SidePlace::Beside;
  return unfolded_ ? SidePlace::Unfolded : SidePlace::Folded;
}

void Window::setUnfolded(bool unfolded) {
  unfolded_ = unfolded;
  exposed_ = true;
  sideMoved();
}

void Window::sideMoved() {
  SidePlace now = sidePlace();
  if (now == lastPlace_) return;
  lastPlace_ = now;
  if (onSideMoved) onSideMoved(now);
}

// Beside the stage on its right, or unfolded over the stage's right side; in device pixels.
SDL_Rect Window::sideRect() const {
  SidePlace place = sidePlace();
  if (place != SidePlace::Beside && place != SidePlace::Unfolded) return {0, 0, 0, 0};
  int x = place == SidePlace::Beside ? viewX_ + viewW_ : viewX_ + viewW_ - sideFrameWidth();
  return {x, viewY_, sideFrameWidth(), sideFrameHeight()};
}

// The folded panel's button, at the left of the banner's strip.
SDL_Rect Window::foldRect() const {
  SidePlace place = sidePlace();
  if (place != SidePlace::Folded && place != SidePlace::Unfolded) return {0, 0, 0, 0};
  int margin = static_cast<int>(std::lround(10 * scale_));
  int top = static_cast<int>(std::lround((stripH_ - kFoldH) / 2.0 * scale_));
  return {viewX_ + margin, viewY_ + viewH_ + std::max(0, top), foldFrameWidth(), foldFrameHeight()};
}

namespace {
bool inside(const SDL_Rect& r, double x, double y) { return r.w > 0 && x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }
}  // namespace

Point Window::toSide(Point window) const {
  SDL_Rect r = sideRect();
  return {(window.x * windowToDevice_ - r.x) / scale_, (window.y * windowToDevice_ - r.y) / scale_};
}

bool Window::onSide(Point window) const { return inside(sideRect(), window.x * windowToDevice_, window.y * windowToDevice_); }
bool Window::onFold(Point window) const { return inside(foldRect(), window.x * windowToDevice_, window.y * windowToDevice_); }

bool Window::writeShot(const std::string& file) {
  pixelsReady();
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  if (!shown) return false;
  if (surfaceBehind_ && lastFrames_) drawWhole(*lastFrames_, shown);  // what the screen shows
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!copy) return false;
  cairo_surface_t* png = cairo_image_surface_create_for_data(static_cast<unsigned char*>(copy->pixels), CAIRO_FORMAT_RGB24,
                                                             copy->w, copy->h, copy->pitch);
  bool written = cairo_surface_write_to_png(png, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(png);
  SDL_FreeSurface(copy);
  return written;
}

void Window::resize(int width, int height) {
  pixelsReady();
  SDL_SetWindowSize(window_, width, height);
  layout();
  lastResize_ = 0;
  if (!fullscreen()) SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
}

void Window::setFullscreen(bool fullscreen) {
  if (fullscreen != this->fullscreen()) toggleFullscreen();
}

// A touch belongs to what it began on: the side panel, the folded panel's button or the stage.
// The mouse moving with no button down is over the panel or the stage, whichever it is on.
void Window::touch(TouchPhase phase, int id, Point window) {
  enum Owner { Stage = 0, Side = 1, Fold = 2 };
  auto owned = onSideTouches_.find(id);
  int owner;
  if (phase == TouchPhase::Begin) {
    owner = onSide(window) ? Side : onFold(window) ? Fold : Stage;
    onSideTouches_[id] = owner;
  } else if (owned != onSideTouches_.end()) {
    owner = owned->second;
  } else {
    owner = onSide(window) ? Side : onFold(window) ? Fold : Stage;
  }
  if (phase == TouchPhase::End) onSideTouches_.erase(id);
  if (owner == Side) {
    if (onSideTouch) onSideTouch(phase, id, toSide(window));
  } else if (owner == Fold) {
    SDL_Rect r = foldRect();
    if (onFoldTouch)
      onFoldTouch(phase, id, {(window.x * windowToDevice_ - r.x) / scale_, (window.y * windowToDevice_ - r.y) / scale_});
  } else if (onTouch) {
    onTouch(phase, id, toStage(window));
  }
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
  textInputField_ = stageBox;
  placeTextInput();
  SDL_StartTextInput();
}

// The IME's box follows the field wherever the frame goes: a resize, a fullscreen toggle.
void Window::placeTextInput() {
  if (!textInputField_) return;
  textInputBox_ = toWindow(*textInputField_);
  SDL_Rect r{static_cast<int>(std::lround(textInputBox_.x)), static_cast<int>(std::lround(textInputBox_.y)),
             static_cast<int>(std::lround(textInputBox_.width)), static_cast<int>(std::lround(textInputBox_.height))};
  SDL_SetTextInputRect(&r);
}

void Window::stopTextInput() {
  textInputField_.reset();
  SDL_StopTextInput();
}

std::string Window::clipboardText() {
  char* text = SDL_GetClipboardText();  // "" when empty or unreadable, never nullptr but on no memory
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

void Window::setClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

bool Window::poll() {
  SDL_Event e;
  bool open = true;
  handled_ = 0;
  while (SDL_PollEvent(&e)) {
    ++handled_;
    if (e.type == SDL_QUIT) {  // the window was closed (or the session ends)
      if (onClose) onClose();
      open = false;
    } else {
      handle(e);
    }
  }
  settleScale();
  return open && !closed_;
}

bool Window::quiet() const { return handled_ == 0 && targetScale_ == scale_; }

void Window::waitForEvent(int ms) { SDL_WaitEventTimeout(nullptr, std::max(ms, 0)); }

void Window::wake() {
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  SDL_PushEvent(&e);
}

void Window::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        touch(e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Begin : TouchPhase::End, 0,
              {double(e.button.x), double(e.button.y)});
      if (e.type == SDL_MOUSEBUTTONUP) pointAt({double(e.button.x), double(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        touch(TouchPhase::Move, 0, {double(e.motion.x), double(e.motion.y)});
        pointAt({double(e.motion.x), double(e.motion.y)});
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      finger(e);
      break;
    case SDL_KEYDOWN:
      key(e.key.keysym.sym, e.key.keysym.mod);
      break;
    case SDL_MOUSEWHEEL:
      wheel(e);
      break;
    case SDL_TEXTINPUT:
      if (onText) onText(e.text.text);
      break;
    case SDL_TEXTEDITING:
      if (onEditing) onEditing(e.edit.text);
      break;
    case SDL_DROPFILE:
      if (e.drop.file) {
        std::string path = e.drop.file;
        SDL_free(e.drop.file);
        if (onDrop) onDrop(path);
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (onDeactivate) onDeactivate();
      break;
    case SDL_WINDOWEVENT:
      windowEvent(e.window.event);
      break;
    default:
      if (gamepad_.handle(e, [this](int keycode, int modifiers) { key(keycode, modifiers); }))
        KeyHelp::setPadConnected(gamepad_.anyConnected());
      break;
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
  Point p{e.tfinger.x * ww, e.tfinger.y * wh};
  int id = it->second;
  if (e.type == SDL_FINGERUP) fingers_.erase(it);
  touch(e.type == SDL_FINGERDOWN ? TouchPhase::Begin : e.type == SDL_FINGERMOTION ? TouchPhase::Move : TouchPhase::End,
        id, p);
}

// Over the pointer, in notches (a touchpad's fractions of one), the way the player turned it.
void Window::wheel(const SDL_Event& e) {
  if (e.wheel.which == SDL_TOUCH_MOUSEID || !onWheel) return;
  double notches = e.wheel.preciseY;
  if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  onWheel(toStage({double(x), double(y)}), notches);
}

// The mouse shows a hand over whatever takes taps.
void Window::pointAt(Point window) {
  bool hand = onSide(window) ? sideTakesTaps && sideTakesTaps(toSide(window))
              : onFold(window) || (takesTaps && takesTaps(toStage(window)));
  if (hand == handShown_) return;
  handShown_ = hand;
  SDL_SetCursor(hand ? hand_ : arrow_);
}

void Window::toggleFullscreen() {
  pixelsReady();
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The window's own keys: F11 and Alt+Enter toggle fullscreen, Esc leaves it, Ctrl+Q closes
// the window. The others that the game knows go to it by name.
void Window::key(int keycode, int modifiers) {
  bool enter = keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER;
  if (keycode == SDLK_F11 || (enter && (modifiers & KMOD_ALT))) return toggleFullscreen();
  if (keycode == SDLK_ESCAPE && unfolded_ && sidePlace() == SidePlace::Unfolded) return setUnfolded(false);
  if (keycode == SDLK_ESCAPE && fullscreen()) return toggleFullscreen();
  if (keycode == SDLK_q && (modifiers & KMOD_CTRL)) {
    closed_ = true;
    if (onClose) onClose();
    return;
  }
  std::string name = gameKeyName(keycode, modifiers);
  if (!name.empty() && onKey) onKey(name);
}

void Window::windowEvent(int event) {
  switch (event) {
    // Minimised or hidden (another workspace, for some window managers) until shown again.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      if (!away_ && onAway) onAway();
      away_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (away_ && onBack) onBack();
      away_ = false;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      layout();
      lastResize_ = SDL_GetTicks();
      if (!fullscreen()) SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
      break;
    case SDL_WINDOWEVENT_MOVED:
      if (!fullscreen()) noteCorner();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      exposed_ = true;
      if (away_ && onBack) onBack();
      away_ = false;
      break;
    default: break;
  }
}

namespace {
constexpr int kMaxChanged = Renderer::kMaxDirty;  // the renderer never changes more
constexpr Uint32 kOpaqueFrameFormat = SDL_PIXELFORMAT_RGB888;  // XRGB8888: the alpha byte is ignored
}

struct Window::ChangedParts {
  struct Part {
    Renderer* frame;
    SDL_Rect from;
    int toX, toY;
  };
  Part at[kMaxChanged + 4];
  int n = 0;
};

// The SDL view of the renderer's frame, made again only when the frame is a new one, so a
// steady present allocates nothing of its own. The frame is always opaque, so it is viewed as
// XRGB, the window surface's own format: a present copies rows instead of converting pixels.
SDL_Surface* Window::frameSurface(Renderer& renderer) {
  cairo_surface_t* frame = renderer.frame();
  void* pixels = cairo_image_surface_get_data(frame);
  if (frameView_ && frameView_->pixels == pixels && frameView_->w == renderer.width() &&
      frameView_->h == renderer.height())
    return frameView_;
  if (frameView_) SDL_FreeSurface(frameView_);
  frameView_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, renderer.width(), renderer.height(), 32,
                                                  cairo_image_surface_get_stride(frame), kOpaqueFrameFormat);
  if (frameView_) SDL_SetSurfaceBlendMode(frameView_, SDL_BLENDMODE_NONE);
  return frameView_;
}

// A frame, whole, at a place of the window (device pixels).
SDL_Rect Window::blitFrame(Renderer& frame, SDL_Surface* target, int x, int y) {
  SDL_Rect to{x, y, frame.width(), frame.height()};
  cairo_surface_t* pixels = frame.frame();
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(pixels), frame.width(),
                                                           frame.height(), 32, cairo_image_surface_get_stride(pixels),
                                                           kOpaqueFrameFormat);
  if (!source) return {0, 0, 0, 0};
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(source, nullptr, target, &to);
  SDL_FreeSurface(source);
  return to;
}

void Window::readyPixels() {
  pixelsReady();
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return;
  pixelsReady_ = std::thread([pixels = target->pixels, bytes = size_t(target->pitch) * target->h] {
    std::memset(pixels, 0, bytes);
  });
}

void Window::pixelsReady() {
  if (pixelsReady_.joinable()) pixelsReady_.join();
}

void Window::present(Renderer& renderer, bool changed, Renderer* strip, bool stripChanged) {
  present(WindowFrames{renderer, changed, strip, stripChanged});
}

// What changed of the frames to the window (all of them after an exposure).
void Window::present(const WindowFrames& f) {
  SDL_Rect side = sideRect(), fold = foldRect();
  Renderer* sideFrame = side.w > 0 ? f.side : nullptr;
  Renderer* foldFrame = fold.w > 0 ? f.fold : nullptr;
  bool anything = f.stageChanged || f.stripChanged || (sideFrame && f.sideChanged) || (foldFrame && f.foldChanged);
  lastFrames_.emplace(f);
  if (!anything && !exposed_) return;
  pixelsReady();
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return;
  SDL_Surface* source = frameSurface(f.stage);
  if (!source) return;
  if (!exposed_ && showChangedParts(f, target)) return;
  if (surfaceBehind_) exposed_ = true;  // the shared memory stopped working: all again, through SDL
  if (exposed_) {
    drawWhole(f, target);
    SDL_Rect all{0, 0, target->w, target->h};
    update(target, &all, 1);
  } else {
    SDL_Rect rects[kMaxChanged + 4];
    ChangedParts parts = changedParts(f);
    for (int i = 0; i < parts.n; ++i) {
      const ChangedParts::Part& p = parts.at[i];
      if (p.frame == &f.stage) {
        SDL_Rect to{p.toX, p.toY, p.from.w, p.from.h};
        SDL_BlitSurface(source, &p.from, target, &to);
        rects[i] = to;
      } else {
        rects[i] = blitFrame(*p.frame, target, p.toX, p.toY);
      }
    }
    if (parts.n > 0) update(target, rects, parts.n);
  }
  exposed_ = false;
}

// Every frame into the window surface, the frame colour around them.
void Window::drawWhole(const WindowFrames& f, SDL_Surface* target) {
  SDL_Rect side = sideRect(), fold = foldRect();
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, FrameColour::r, FrameColour::g, FrameColour::b));
  if (SDL_Surface* source = frameSurface(f.stage)) {
    SDL_Rect dst{viewX_, viewY_, f.stage.width(), f.stage.height()};
    SDL_BlitSurface(source, nullptr, target, &dst);
  }
  if (f.strip) blitFrame(*f.strip, target, viewX_, viewY_ + viewH_);
  if (fold.w > 0 && f.fold) blitFrame(*f.fold, target, fold.x, fold.y);
  if (side.w > 0 && f.side) blitFrame(*f.side, target, side.x, side.y);
  surfaceBehind_ = false;
}

// What changed of the window: the strip below the stage, the side panel and its folded button
// where they show, and the stage's changed rectangles; the panel unfolded over the stage is laid
// over again whenever the stage below it changed.
Window::ChangedParts Window::changedParts(const WindowFrames& f) {
  SDL_Rect side = sideRect(), fold = foldRect();
  Renderer* sideFrame = side.w > 0 ? f.side : nullptr;
  Renderer* foldFrame = fold.w > 0 ? f.fold : nullptr;
  ChangedParts parts;
  auto whole = [&](Renderer& frame, int x, int y) { parts.at[parts.n++] = {&frame, {0, 0, frame.width(), frame.height()}, x, y}; };
  if (f.strip && f.stripChanged) whole(*f.strip, viewX_, viewY_ + viewH_);
  if (foldFrame && (f.foldChanged || (f.strip && f.stripChanged))) whole(*foldFrame, fold.x, fold.y);
  for (int i = 0; f.stageChanged && i < f.stage.changedCount(); ++i) {  // at most kMaxChanged
    const Rect& r = f.stage.changedRect(i);
    SDL_Rect from{int(r.x), int(r.y), int(r.width), int(r.height)};
    parts.at[parts.n++] = {&f.stage, from, viewX_ + from.x, viewY_ + from.y};
  }
  bool under = sidePlace() == SidePlace::Unfolded && (f.stageChanged || f.stripChanged);
  if (sideFrame && (f.sideChanged || under)) whole(*sideFrame, side.x, side.y);
  return parts;
}

// The changed parts straight from the frames into the X server's shared memory, where it has
// that: one copy of what changed, none into the window surface, which is left behind until the
// next exposure (or this stops working) draws it whole. False where it has not.
bool Window::showChangedParts(const WindowFrames& f, SDL_Surface* target) {
  openSharedPresent();
  if (!shm_) return false;
  ChangedParts changed = changedParts(f);
  ShmPresent::Part parts[kMaxChanged + 4];
  for (int i = 0; i < changed.n; ++i) {
    const ChangedParts::Part& c = changed.at[i];
    cairo_surface_t* frame = c.frame->frame();
    parts[i] = {cairo_image_surface_get_data(frame), cairo_image_surface_get_stride(frame), c.from.x, c.from.y, c.from.w,
                c.from.h, c.toX, c.toY};
  }
  if (changed.n == 0 || shm_->show(target->w, target->h, parts, changed.n)) {
    surfaceBehind_ = surfaceBehind_ || changed.n > 0;
    return true;
  }
  shm_.reset();
  return false;
}

void Window::openSharedPresent() {
  if (presented_ && !shmTried_) {
    shmTried_ = true;
    shm_ = ShmPresent::open(window_);
  }
}

// The window surface's changed rectangles to the screen: through the X server's shared memory
// without waiting for it where it has that (from the second frame on: the first is out
// sooner through SDL), else through SDL.
void Window::update(SDL_Surface* shown, const SDL_Rect* rects, int n) {
  openSharedPresent();
  presented_ = true;
  if (shm_) {
    if (shm_->show(shown, rects, n)) return;
    shm_.reset();  // it could not: SDL from now on
  }
  SDL_UpdateWindowSurfaceRects(window_, rects, n);
}

}  // namespace kavela
