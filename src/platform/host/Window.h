#pragma once
#include <cmath>
#include <functional>
#include <thread>
#include <map>
#include <memory>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "platform/Matrix.h"
#include "platform/host/Gamepad.h"
#include "platform/host/ShmPresent.h"
#include "platform/settings/WindowPlace.h"

struct SDL_Window;
struct SDL_Cursor;
struct SDL_Surface;
struct SDL_Rect;
union SDL_Event;

namespace kavela {

class Renderer;

enum class TouchPhase { Begin, Move, End };

// How the window opens: around a stage of this size, at this height (0: nine tenths of the
// screen's usable height) and width (0: the stage's shape), or filling the screen. Below the
// stage lies a strip of its own, `stripHeight` stage pixels high, for the banner: the window
// keeps the shape of the stage and the strip together.
struct WindowSetup {
  int stageWidth = 0, stageHeight = 0;
  int height = 0;
  int width = 0;
  bool fullscreen = false;
  int stripHeight = 0;
  std::string icon;  // a PNG file for the window's icon ("" for none)
  // Where it opens: on this display (an index of displays()), centred unless `keepsCorner`,
  // then with its top left corner at x, y of the desktop.
  int display = 0;
  bool keepsCorner = false;
  int x = 0, y = 0;
  // The panel beside the stage, this many stage pixels wide and as high as the stage and its
  // strip (0: none). Where the window's spare width cannot hold it, it folds into a button at
  // the strip's left that opens it over the stage.
  int sideWidth = 0;
  // With no width asked for: wide enough to show the panel beside the stage where the display
  // holds that width (the height as ever), else the stage's shape.
  bool roomForSide = false;
};

// The width of a window `height` pixels high that opens without a width asked for: the stage's
// and its strip's shape, or (`roomForSide`) as wide as the stage and a panel `sideWidth` stage
// pixels wide beside it where that fits in `usableWidth`.
int defaultWindowWidth(const WindowSetup& setup, int height, int usableWidth);

// Where the side panel is: none, beside the stage, folded into its button, or unfolded over
// the stage.
enum class SidePlace { None, Beside, Folded, Unfolded };

// The frames a present shows: the stage's, the strip's below it, the side panel's and the
// folded panel's button (each may be missing), and whether each changed since the last one.
struct WindowFrames {
  Renderer& stage;
  bool stageChanged;
  Renderer* strip = nullptr;
  bool stripChanged = false;
  Renderer* side = nullptr;
  bool sideChanged = false;
  Renderer* fold = nullptr;
  bool foldChanged = false;
};

// The display could not be opened, or only SDL's invisible drivers were left.
struct NoDisplay : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The game's window: keeps the stage's shape (letterboxed), draws it at the window's pixel
// scale, and alone translates between the platform and the game: mouse and fingers become the
// stage's touch points, keys and game controllers become the game's key names, and a stage
// box becomes the window box where the IME shows its candidates.
class Window {
 public:
  // Starts SDL's video before anything else of the game starts a thread (SDL may fork a
  // session bus then). Refuses the offscreen and dummy drivers, on which a window is never
  // seen, unless SDL_VIDEODRIVER names them: throws NoDisplay.
  static void startVideo();
  // The usable height of a screen (the first by default), in window coordinates (after
  // startVideo).
  static int usableScreenHeight(int display = 0);
  // The displays of the desktop as they are now (after startVideo).
  static std::vector<DisplayArea> displays();
  explicit Window(const WindowSetup& setup);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles pending events; false once the window was closed.
  bool poll();
  // Whether the last poll found nothing to handle and no change of scale is waiting to settle.
  bool quiet() const;
  // Sleeps until an event arrives or `ms` have passed; the event stays queued for the next poll.
  void waitForEvent(int ms);
  // Makes a waitForEvent return now; any thread.
  static void wake();
  // The device pixels per stage pixel the frame should be drawn at, and the frame's size.
  double pixelScale() const { return scale_; }
  int frameWidth() const { return viewW_; }
  int frameHeight() const { return viewH_; }
  // The window's size in its own coordinates when not fullscreen, and whether it is.
  void windowedSize(int& width, int& height) const;
  bool fullscreen() const;
  // The place to remember: the size and top left corner when not fullscreen, the display.
  WindowPlace placeToKeep() const;
  // The strip's frame size and where it lies, in device pixels.
  int stripWidth() const { return viewW_; }
  int stripHeight() const { return stripPixels_; }
  // The usable area and the height in pixels of the screen the window is on.
  void screenInfo(int& usableWidth, int& usableHeight, int& screenHeight) const;
  // Makes the window's own pixels now and writes their pages once on a thread of its own,
  // beside the caller's work until the window next uses them: the first present then copies
  // into memory already mapped (at a tall window, 9 MB the present would otherwise map).
  void readyPixels();
  // Shows the renderer's frame (after it drew something, or when the window needs it), and
  // the strip's below it.
  void present(Renderer& renderer, bool changed, Renderer* strip = nullptr, bool stripChanged = false);
  void present(const WindowFrames& frames);

  // The side panel: where it is, the size of its frame and of the folded button's, in device
  // pixels. Unfolding shows it over the stage until it is folded again (Esc, or its button).
  SidePlace sidePlace() const;
  void setUnfolded(bool unfolded);
  int sideFrameWidth() const { return static_cast<int>(std::lround(sideW_ * scale_)); }
  int sideFrameHeight() const { return viewH_ + stripPixels_; }
  int foldFrameWidth() const { return static_cast<int>(std::lround(kFoldW * scale_)); }
  int foldFrameHeight() const { return static_cast<int>(std::lround(kFoldH * scale_)); }
  static constexpr int kFoldW = 140, kFoldH = 40;  // the folded panel's button, stage pixels
  // Where a window point is on the side panel (its own coordinates), and whether the panel
  // shows there.
  Point toSide(Point window) const;
  bool onSide(Point window) const;
  bool onFold(Point window) const;
  void setFullscreen(bool fullscreen);
  // Writes what the window shows, whole (stage, strip, side panel, letterbox), as a PNG.
  bool writeShot(const std::string& file);
  // Asks for a new size of the window (as the player's dragging does).
  void resize(int width, int height);

  // A point of the window (its own coordinates, as its events give them) on the stage, and a
  // box of the stage in the window: each undoes the other.
  Point toStage(Point window) const;
  Rect toWindow(const Rect& stageBox) const;

  // The window's text input, with the IME's candidates placed by a stage box (a text field).
  void startTextInput(const Rect& stageBox);
  void stopTextInput();
  // The system's clipboard, as text.
  static std::string clipboardText();
  static void setClipboardText(const std::string& text);
  // Where the IME was last told the text field is, in window coordinates.
  const Rect& textInputBox() const { return textInputBox_; }

  // Touch point 0 is the mouse; each finger down has a number of its own from 1 up, given
  // back when it lifts.
  std::function<void(TouchPhase, int id, Point stage)> onTouch;
  std::function<void()> onDeactivate;
  // The player closed the window (or pressed Ctrl+Q): the game ends.
  std::function<void()> onClose;
  // Minimised or hidden, and shown again.
  std::function<void()> onAway;
  std::function<void()> onBack;
  // Whether the element under a stage point takes taps: the mouse shows a hand there.
  std::function<bool(Point stage)> takesTaps;
  std::function<void(const std::string&)> onText;
  std::function<void(const std::string&)> onEditing;
  std::function<void(const std::string&)> onKey;
  std::function<void(const std::string& path)> onDrop;  // a file dropped onto the window
  // The wheel or a touchpad's two-finger scroll over a stage point: notches turned away from
  // the player (up) are positive, as on a phone a finger pulls the list down.
  std::function<void(Point stage, double notches)> onWheel;
  // Touches on the side panel, in its coordinates; whether a point of it takes taps.
  std::function<void(TouchPhase, int id, Point side)> onSideTouch;
  // Touches on the folded panel's button, in its coordinates.
  std::function<void(TouchPhase, int id, Point fold)> onFoldTouch;
  std::function<bool(Point side)> sideTakesTaps;
  // The side panel moved: beside the stage, folded or unfolded (it draws anew).
  std::function<void(SidePlace)> onSideMoved;

 private:
  SDL_Surface* frameSurface(Renderer& renderer);
  void layout();
  void place();
  void placeTextInput();
  void settleScale();
  void handle(const SDL_Event& e);
  void finger(const SDL_Event& e);
  void key(int keycode, int modifiers);
  void wheel(const SDL_Event& e);
  void toggleFullscreen();
  void pointAt(Point window);
  void windowEvent(int event);
  void noteCorner();
  void touch(TouchPhase phase, int id, Point window);
  SDL_Rect sideRect() const;
  SDL_Rect foldRect() const;
  SDL_Rect blitFrame(Renderer& frame, SDL_Surface* target, int x, int y);
  void update(SDL_Surface* shown, const SDL_Rect* rects, int n);
  struct ChangedParts;  // the changed rectangles of the frames, each with its place in the window
  ChangedParts changedParts(const WindowFrames& f);
  bool showChangedParts(const WindowFrames& f, SDL_Surface* target);
  void openSharedPresent();
  void drawWhole(const WindowFrames& f, SDL_Surface* target);
  void pixelsReady();  // waits for readyPixels' thread, before the window's pixels are used or made anew
  std::thread pixelsReady_;
  void sideMoved();

  Gamepad gamepad_;  // its presses come in as keys
  SDL_Window* window_ = nullptr;
  int stageW_, stageH_;
  double scale_ = 1, targetScale_ = 1;
  int surfaceW_ = 0, surfaceH_ = 0;
  SDL_Surface* frameView_ = nullptr;
  // The X server's own way to the window, opened after the first frame (SDL's where none opens).
  std::unique_ptr<ShmPresent> shm_;
  bool shmTried_ = false, presented_ = false;
  bool surfaceBehind_ = false;  // changes went to the screen past the window surface
  std::optional<WindowFrames> lastFrames_;  // what the window shows, for a shot of it
  unsigned lastResize_ = 0;
  int handled_ = 0;  // events the last poll handled
  int viewX_ = 0, viewY_ = 0, viewW_ = 0, viewH_ = 0;  // device pixels
  double windowToDevice_ = 1;
  int stripH_ = 0, stripPixels_ = 0;
  bool exposed_ = true;
  bool away_ = false;
  bool closed_ = false;
  int windowedW_ = 0, windowedH_ = 0;
  int windowedX_ = 0, windowedY_ = 0;
  bool cornerKnown_ = false;
  SDL_Cursor* hand_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  bool handShown_ = false;
  std::map<long long, int> fingers_;  // SDL's finger id -> touch point
  Rect textInputBox_;
  std::optional<Rect> textInputField_;  // the field's box on the stage while it takes text
  int sideW_ = 0;
  bool beside_ = false, unfolded_ = false;
  SidePlace lastPlace_ = SidePlace::None;
  std::map<int, int> onSideTouches_;  // touch point -> what it began on (stage, side, fold)
};

}  // namespace kavela
