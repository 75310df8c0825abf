// Reads a window back from the X server (kept apart: Xlib's names clash with the game's).
#include "WindowReadback.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>

namespace bench {

std::optional<bool> windowShows(const char* display, const unsigned char* pixels, int stride, int width, int height) {
  if (!display || !*display) return std::nullopt;
  Display* x = XOpenDisplay(display);
  if (!x) return std::nullopt;
  std::optional<bool> same;
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
    // `same` is tested for holding a value, not for being true, so the first window that can be
    // read decides the answer, even when its pixels differ.
    for (unsigned i = 0; i < count && !same; ++i) {
      XWindowAttributes a;
      // XGetImage raises a BadMatch error on a window that is not viewable, so unmapped ones are
      // passed over before it is called.
      if (!XGetWindowAttributes(x, children[i], &a) || a.map_state != IsViewable || a.width != width || a.height != height)
        continue;
      XImage* shown = XGetImage(x, children[i], 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
      if (!shown) continue;
      bool equal = true;
      for (int y = 0; y < height && equal; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + size_t(y) * size_t(stride));
        // The top byte of an XRGB pixel carries no colour, so 0xFFFFF0F5 and 0x00FFF0F5 count as
        // equal.
        for (int px = 0; px < width && equal; ++px) equal = (XGetPixel(shown, px, y) & 0xffffff) == (row[px] & 0xffffff);
      }
      XDestroyImage(shown);
      same = equal;
    }
    if (children) XFree(children);
  }
  XCloseDisplay(x);
  return same;
}

}  // namespace bench
