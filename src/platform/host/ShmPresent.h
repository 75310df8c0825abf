#pragma once
#include <memory>

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;

namespace kavela {

// Shows a window's changed rectangles on an X display without waiting for the server at each
// frame: they are copied from the window's surface into shared memory and handed to the
// server on a connection of the game's own, which answers when it has read them. One such
// buffer serves while the server reads each frame before the next (the game's pace); a
// second is kept only while frames come faster, so a present waits only when the server has
// not yet read the one before last. Where the window is not on X, or the server shares no
// memory with the game (a remote display) or has another pixel layout, none opens and the
// window shows its frames through SDL, which waits for the server at every one.
class ShmPresent {
 public:
  static std::unique_ptr<ShmPresent> open(SDL_Window* window);
  ~ShmPresent();
  ShmPresent(const ShmPresent&) = delete;
  ShmPresent& operator=(const ShmPresent&) = delete;

  // Sends these rectangles of `shown` (the window's surface, whole) to the window. False
  // when it cannot (then SDL shows them).
  bool show(SDL_Surface* shown, const SDL_Rect* rects, int n);
  // A rectangle of a frame (XRGB pixels, `pitch` bytes a row) and where it goes in the window.
  struct Part {
    const void* pixels;
    int pitch;
    int x, y, w, h;  // in the frame
    int toX, toY;    // its top left in the window
  };
  // Sends these parts straight from their frames to a window of this size (the window's
  // surface is not read). False when it cannot.
  bool show(int windowW, int windowH, const Part* parts, int n);

 private:
  struct X;
  explicit ShmPresent(std::unique_ptr<X> x);
  std::unique_ptr<X> x_;
};

}  // namespace kavela
