#include "platform/host/ShmPresent.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>

#include "platform/RunTimeLibrary.h"

namespace kavela {

namespace {
// The X libraries, opened where the window is on X (SDL has loaded them by then): the game
// itself does not depend on them, so it runs where there is no X at all.
struct XCalls {
  decltype(&XOpenDisplay) openDisplay;
  decltype(&XCloseDisplay) closeDisplay;
  decltype(&XDisplayString) displayString;
  decltype(&XGetWindowAttributes) windowAttributes;
  decltype(&XCreateGC) createGC;
  decltype(&XFreeGC) freeGC;
  decltype(&XSync) sync;
  decltype(&XFlush) flush;
  decltype(&XNextEvent) nextEvent;
  decltype(&XEventsQueued) eventsQueued;
  decltype(&XSetErrorHandler) setErrorHandler;
  decltype(&XShmQueryExtension) shmQuery;
  decltype(&XShmGetEventBase) shmEventBase;
  decltype(&XShmCreateImage) shmCreateImage;
  decltype(&XShmAttach) shmAttach;
  decltype(&XShmDetach) shmDetach;
  decltype(&XShmPutImage) shmPutImage;
};

const XCalls* xCalls() {
  static const XCalls* loaded = []() -> const XCalls* {
    RunTimeLibrary x11("libX11.so.6"), ext("libXext.so.6");
    if (!x11.opened() || !ext.opened()) return nullptr;
    static XCalls c;
    auto take = [](RunTimeLibrary& lib, auto& fn, const char* name) { lib.take(fn, name); };
    take(x11, c.openDisplay, "XOpenDisplay");
    take(x11, c.closeDisplay, "XCloseDisplay");
    take(x11, c.displayString, "XDisplayString");
    take(x11, c.windowAttributes, "XGetWindowAttributes");
    take(x11, c.createGC, "XCreateGC");
    take(x11, c.freeGC, "XFreeGC");
    take(x11, c.sync, "XSync");
    take(x11, c.flush, "XFlush");
    take(x11, c.nextEvent, "XNextEvent");
    take(x11, c.eventsQueued, "XEventsQueued");
    take(x11, c.setErrorHandler, "XSetErrorHandler");
    take(ext, c.shmQuery, "XShmQueryExtension");
    take(ext, c.shmEventBase, "XShmGetEventBase");
    take(ext, c.shmCreateImage, "XShmCreateImage");
    take(ext, c.shmAttach, "XShmAttach");
    take(ext, c.shmDetach, "XShmDetach");
    take(ext, c.shmPutImage, "XShmPutImage");
    return x11.hasAll() && ext.hasAll() ? &c : nullptr;
  }();
  return loaded;
}

bool attachFailed = false;
int noteAttachError(Display*, XErrorEvent*) {
  attachFailed = true;
  return 0;
}
}  // namespace

// One buffer of shared memory the window's size, and whether the server still reads it.
struct ShmBuffer {
  XImage* image = nullptr;
  XShmSegmentInfo segment{};
  bool sent = false;  // its last rectangles are not answered yet
};

struct ShmPresent::X {
  using Part = ShmPresent::Part;
  const XCalls& x;
  Display* display = nullptr;
  Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  int completion = 0;  // the event type of the server's answer
  // The first buffer serves every frame the server has read the one before by; the second is
  // made only when it has not (frames faster than the server answers) and let go once the
  // first has served kSecondKeptFor frames in a row alone.
  static constexpr int kSecondKeptFor = 900;  // thirty seconds of play
  ShmBuffer buffers[2];
  int lastSent = 1;  // the buffer of the last frame sent
  int aloneFor = 0;

  explicit X(const XCalls& calls) : x(calls) {}
  ~X() {
    for (ShmBuffer& b : buffers) free(b);
    if (gc) x.freeGC(display, gc);
    if (display) x.closeDisplay(display);
  }

  void free(ShmBuffer& b) {
    if (!b.image) return;
    x.shmDetach(display, &b.segment);
    x.sync(display, False);
    b.image->data = nullptr;
    XDestroyImage(b.image);
    shmdt(b.segment.shmaddr);
    b = ShmBuffer{};
  }

  // A buffer of this size with the window surface's pixel layout (32-bit XRGB), or false.
  bool make(ShmBuffer& b, int w, int h) {
    free(b);
    b.image = x.shmCreateImage(display, visual, depth, ZPixmap, nullptr, &b.segment, w, h);
    if (!b.image) return false;
    if (b.image->bits_per_pixel != 32 || b.image->byte_order != LSBFirst || b.image->red_mask != 0xff0000 ||
        b.image->green_mask != 0xff00 || b.image->blue_mask != 0xff) {
      XDestroyImage(b.image);
      b = ShmBuffer{};
      return false;
    }
    b.segment.shmid = shmget(IPC_PRIVATE, size_t(b.image->bytes_per_line) * h, IPC_CREAT | 0600);
    if (b.segment.shmid < 0) {
      XDestroyImage(b.image);
      b = ShmBuffer{};
      return false;
    }
    b.segment.shmaddr = b.image->data = static_cast<char*>(shmat(b.segment.shmid, nullptr, 0));
    b.segment.readOnly = False;
    attachFailed = false;
    auto before = x.setErrorHandler(noteAttachError);
    bool attached = b.segment.shmaddr != reinterpret_cast<char*>(-1) && x.shmAttach(display, &b.segment);
    x.sync(display, False);
    x.setErrorHandler(before);
    shmctl(b.segment.shmid, IPC_RMID, nullptr);  // gone once both sides let it go
    if (!attached || attachFailed) {
      if (b.segment.shmaddr != reinterpret_cast<char*>(-1)) shmdt(b.segment.shmaddr);
      b.image->data = nullptr;
      XDestroyImage(b.image);
      b = ShmBuffer{};
      return false;
    }
    return true;
  }

  // The part `i` of `partAt` (a Part) within a window of this size: where it goes, and its
  // frame's first pixel there. False when none of it shows.
  template <typename PartAt>
  static bool placed(const PartAt& partAt, int i, const SDL_Rect& whole, SDL_Rect& to, const char*& from) {
    const Part p = partAt(i);
    const SDL_Rect wanted{p.toX, p.toY, p.w, p.h};
    if (!SDL_IntersectRect(&wanted, &whole, &to)) return false;
    from = static_cast<const char*>(p.pixels) + size_t(p.y + to.y - p.toY) * p.pitch + size_t(p.x + to.x - p.toX) * 4;
    return true;
  }

  // Copies each part into the next buffer and hands them to the server, which answers after
  // the last. False when no buffer of the window's size can be made.
  template <typename PartAt>
  bool send(int w, int h, int n, const PartAt& partAt) {
    const int at = bufferFor(w, h);
    ShmBuffer& b = buffers[at];
    if (!b.image || b.image->width != w || b.image->height != h) {
      if (!make(b, w, h)) return false;
    }
    const SDL_Rect whole{0, 0, w, h};
    SDL_Rect to;
    const char* from;
    int last = -1;
    for (int i = 0; i < n; ++i)
      if (placed(partAt, i, whole, to, from)) last = i;
    for (int i = 0; i <= last; ++i) {
      if (!placed(partAt, i, whole, to, from)) continue;
      const int pitch = partAt(i).pitch;
      char* into = b.image->data + size_t(to.y) * b.image->bytes_per_line + size_t(to.x) * 4;
      for (int y = 0; y < to.h; ++y)
        std::memcpy(into + size_t(y) * b.image->bytes_per_line, from + size_t(y) * pitch, size_t(to.w) * 4);
      x.shmPutImage(display, window, gc, b.image, to.x, to.y, to.x, to.y, to.w, to.h, i == last);
    }
    if (last < 0) return true;
    b.sent = true;
    lastSent = at;
    x.flush(display);
    return true;
  }

  void take(const XEvent& e) {
    if (e.type != completion) return;
    auto& done = reinterpret_cast<const XShmCompletionEvent&>(e);
    for (ShmBuffer& s : buffers)
      if (s.image && s.segment.shmseg == done.shmseg) s.sent = false;
  }
  // The server's answers that have come, without waiting for any.
  void takeAnswers() {
    while (x.eventsQueued(display, QueuedAfterReading) > 0) {
      XEvent e;
      x.nextEvent(display, &e);
      take(e);
    }
  }
  // Until the server has answered for this buffer's last rectangles.
  void waitFor(ShmBuffer& b) {
    while (b.sent) {
      XEvent e;
      x.nextEvent(display, &e);
      take(e);
    }
  }
  // The buffer this frame goes through: the first when the server has read it, else the
  // second (made now if need be), else the one sent the longest ago once it is read.
  int bufferFor(int w, int h) {
    takeAnswers();
    if (!buffers[0].sent) {
      if (buffers[1].image && !buffers[1].sent && ++aloneFor >= kSecondKeptFor) free(buffers[1]);
      return 0;
    }
    aloneFor = 0;
    if (!buffers[1].sent && (buffers[1].image || make(buffers[1], w, h))) return 1;
    const int older = 1 - lastSent;
    waitFor(buffers[older]);
    return older;
  }
};

std::unique_ptr<ShmPresent> ShmPresent::open(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  const XCalls* calls = xCalls();
  if (!calls) return nullptr;
  auto x = std::make_unique<X>(*calls);
  // The window made on SDL's connection is known to the server before ours names it.
  calls->sync(info.info.x11.display, False);
  x->display = calls->openDisplay(calls->displayString(info.info.x11.display));
  if (!x->display || !calls->shmQuery(x->display)) return nullptr;
  x->window = info.info.x11.window;
  XWindowAttributes attributes;
  if (!calls->windowAttributes(x->display, x->window, &attributes)) return nullptr;
  x->visual = attributes.visual;
  x->depth = attributes.depth;
  x->gc = calls->createGC(x->display, x->window, 0, nullptr);
  x->completion = calls->shmEventBase(x->display) + ShmCompletion;
  if (!x->gc || !x->make(x->buffers[0], attributes.width, attributes.height)) return nullptr;
  return std::unique_ptr<ShmPresent>(new ShmPresent(std::move(x)));
}

ShmPresent::ShmPresent(std::unique_ptr<X> x) : x_(std::move(x)) {}
ShmPresent::~ShmPresent() = default;

bool ShmPresent::show(SDL_Surface* shown, const SDL_Rect* rects, int n) {
  return x_->send(shown->w, shown->h, n, [&](int i) {
    const SDL_Rect& r = rects[i];
    return Part{shown->pixels, shown->pitch, r.x, r.y, r.w, r.h, r.x, r.y};
  });
}

bool ShmPresent::show(int windowW, int windowH, const Part* parts, int n) {
  return x_->send(windowW, windowH, n, [&](int i) { return parts[i]; });
}

}  // namespace kavela
