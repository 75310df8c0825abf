// The window layer alone: synthetic SDL events (SDL_PushEvent, dummy video driver) become the
// stage's touch points, the game's key names and typed text, and a stage box becomes the
// window box where the IME shows its candidates, through the same letterbox as the frame.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "platform/DisplayObject.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "platform/host/Window.h"

namespace kavela {
namespace {

struct Touch {
  TouchPhase phase;
  int id;
  Point at;
};

// A window of a given size around the 640 x 960 stage, recording what it hands the game.
struct Recorded {
  Window window;
  int width, height;
  std::vector<Touch> touches;
  std::vector<std::string> keys, texts;

  Recorded(int width, int height, int strip = 0)
      : window(WindowSetup{640, 960, height, width, false, strip, ""}), width(width), height(height) {
    window.poll();  // the events of opening
    window.onTouch = [this](TouchPhase phase, int id, Point p) { touches.push_back({phase, id, p}); };
    window.onKey = [this](const std::string& k) { keys.push_back(k); };
    window.onText = [this](const std::string& t) { texts.push_back(t); };
  }
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = button;
      e.button.which = which;
    }
    push(e);
  }
  // A finger at a window point (SDL gives fingers as fractions of the window).
  void finger(Uint32 type, SDL_FingerID finger, double x, double y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = static_cast<float>(x / width);
    e.tfinger.y = static_cast<float>(y / height);
    push(e);
  }
  void key(SDL_Keycode k, Uint16 modifiers = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = modifiers;
    push(e);
  }
  void windowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    push(e);
  }
  void pad(Uint32 type, int buttonOrAxis, int value = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_CONTROLLERAXISMOTION) {
      e.caxis.axis = static_cast<Uint8>(buttonOrAxis);
      e.caxis.value = static_cast<Sint16>(value);
    } else {
      e.cbutton.button = static_cast<Uint8>(buttonOrAxis);
    }
    push(e);
  }
};

std::unique_ptr<Recorded> open(int width, int height) { return std::make_unique<Recorded>(width, height); }

// Window sizes and the letterbox each gets: the largest scale of whole sixteenths that fits,
// the frame centred.
struct Letterbox {
  const char* what;
  int width, height;
  double scale;
  int left, top;
};

class WindowLetterbox : public ::testing::TestWithParam<Letterbox> {};

INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowLetterbox,
    ::testing::Values(Letterbox{"stage_size", 640, 960, 1.0, 0, 0},
                      Letterbox{"wider_bars_left_and_right", 800, 960, 1.0, 80, 0},
                      Letterbox{"taller_bars_above_and_below", 640, 1200, 1.0, 0, 120},
                      Letterbox{"square", 1000, 1000, 1.0, 180, 20},
                      Letterbox{"one_and_nine_sixteenths", 1300, 1500, 1.5625, 150, 0},
                      Letterbox{"scale_snapped_down_to_17_sixteenths", 700, 1100, 1.0625, 10, 40},
                      Letterbox{"smaller_than_the_stage", 400, 480, 0.5, 40, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_P(WindowLetterbox, FrameSizeFollowsTheSnappedScale) {
  const Letterbox& c = GetParam();
  auto w = open(c.width, c.height);
  EXPECT_DOUBLE_EQ(w->window.pixelScale(), c.scale);
  EXPECT_EQ(w->window.frameWidth(), static_cast<int>(std::lround(640 * c.scale)));
  EXPECT_EQ(w->window.frameHeight(), static_cast<int>(std::lround(960 * c.scale)));
}

TEST_P(WindowLetterbox, MouseAndFingersLandOnTheStagePointUnderThem) {
  const Letterbox& c = GetParam();
  auto w = open(c.width, c.height);
  // Window points inside the frame, and the stage points drawn there.
  const int wx = c.left + 50, wy = c.top + 120;
  const Point stage{50 / c.scale, 120 / c.scale};
  w->mouse(SDL_MOUSEBUTTONDOWN, wx, wy);
  w->mouse(SDL_MOUSEMOTION, wx + 10, wy);
  w->mouse(SDL_MOUSEBUTTONUP, wx + 10, wy);
  w->finger(SDL_FINGERDOWN, 7, wx, wy);
  ASSERT_TRUE(w->window.poll());
  ASSERT_EQ(w->touches.size(), 4u);
  const TouchPhase phases[] = {TouchPhase::Begin, TouchPhase::Move, TouchPhase::End, TouchPhase::Begin};
  const double dx[] = {0, 10, 10, 0};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w->touches[i].phase, phases[i]);
    EXPECT_EQ(w->touches[i].id, i < 3 ? 0 : 1) << "the mouse is touch point 0, a finger 1 and up";
    EXPECT_NEAR(w->touches[i].at.x, stage.x + dx[i] / c.scale, 0.01);
    EXPECT_NEAR(w->touches[i].at.y, stage.y, 0.01);
  }
}

// The IME's candidates go under the text field as the frame shows it: the snapped scale and
// the centred frame, not the window's own fit.
TEST_P(WindowLetterbox, TheImeBoxCoversTheFieldAsDrawn) {
  const Letterbox& c = GetParam();
  auto w = open(c.width, c.height);
  const Rect field{100, 200, 300, 40};
  w->window.startTextInput(field);
  const Rect& box = w->window.textInputBox();
  EXPECT_NEAR(box.x, c.left + 100 * c.scale, 0.01);
  EXPECT_NEAR(box.y, c.top + 200 * c.scale, 0.01);
  EXPECT_NEAR(box.width, 300 * c.scale, 0.01);
  EXPECT_NEAR(box.height, 40 * c.scale, 0.01);
  Point corner = w->window.toStage({box.right(), box.bottom()});
  EXPECT_NEAR(corner.x, field.right(), 0.01);
  EXPECT_NEAR(corner.y, field.bottom(), 0.01);
  w->window.stopTextInput();
}

// The IME's box follows the field when the frame moves while the field has the focus: here the
// fullscreen toggle, which moves and scales the frame.
TEST(WindowIme, TheImeBoxFollowsTheFieldThroughAFullscreenToggle) {
  auto w = open(640, 960);
  const Rect field{100, 200, 300, 40};
  w->window.startTextInput(field);
  w->key(SDLK_F11);
  ASSERT_TRUE(w->window.poll());
  for (int i = 0; i < 40; ++i) {  // the scale settles a moment after the last change
    SDL_Delay(10);
    w->window.poll();
  }
  const Rect box = w->window.textInputBox();
  EXPECT_EQ(box, w->window.toWindow(field));
  w->window.stopTextInput();
}

// Each finger down keeps a touch point no other finger down holds; a lifted finger's number is
// free for the next one.
TEST(WindowFingers, TouchPointsStayUniqueWhileFingersAreDown) {
  auto w = open(640, 960);
  w->finger(SDL_FINGERDOWN, 101, 10, 10);    // -> 1
  w->finger(SDL_FINGERDOWN, 202, 20, 20);    // -> 2
  w->finger(SDL_FINGERUP, 101, 10, 10);      // 1 lifts
  w->finger(SDL_FINGERDOWN, 303, 30, 30);    // -> 1 again, not 2
  w->finger(SDL_FINGERMOTION, 202, 25, 25);  // still 2
  w->finger(SDL_FINGERDOWN, 404, 40, 40);    // -> 3
  w->finger(SDL_FINGERUP, 202, 25, 25);
  w->finger(SDL_FINGERUP, 303, 30, 30);
  w->finger(SDL_FINGERUP, 404, 40, 40);
  w->finger(SDL_FINGERDOWN, 505, 50, 50);    // all lifted: 1
  ASSERT_TRUE(w->window.poll());
  std::vector<std::pair<TouchPhase, int>> got;
  for (const Touch& t : w->touches) got.push_back({t.phase, t.id});
  using P = TouchPhase;
  std::vector<std::pair<TouchPhase, int>> want = {{P::Begin, 1}, {P::Begin, 2}, {P::End, 1}, {P::Begin, 1}, {P::Move, 2},
                                                 {P::Begin, 3}, {P::End, 2},   {P::End, 1}, {P::End, 3},   {P::Begin, 1}};
  EXPECT_EQ(got, want);
  EXPECT_NEAR(w->touches[4].at.x, 25, 0.01);
}

TEST(WindowMouse, OnlyTheLeftButtonOfARealMouseTouches) {
  auto w = open(640, 960);
  w->mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
  w->mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // a finger SDL also sends as a mouse
  w->mouse(SDL_MOUSEMOTION, 10, 10, 0, SDL_TOUCH_MOUSEID);
  ASSERT_TRUE(w->window.poll());
  EXPECT_TRUE(w->touches.empty());
}

TEST(WindowKeys, EditingKeysBecomeTheGameKeyNamesAndTextPassesThrough) {
  auto w = open(640, 960);
  for (SDL_Keycode k : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_BACKSPACE, SDLK_ESCAPE, SDLK_LEFT, SDLK_RIGHT, SDLK_a, SDLK_UP})
    w->key(k);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "ね");
  w->push(text);
  ASSERT_TRUE(w->window.poll());
  EXPECT_EQ(w->keys, (std::vector<std::string>{"Return", "Return", "BackSpace", "Escape", "Left", "Right", "Up"}));
  EXPECT_EQ(w->texts, std::vector<std::string>{"ね"});
}

TEST(WindowKeys, CtrlLettersAreTheGameKeysWithTheirModifiersAndDroppedFilesTellTheirPath) {
  auto w = open(640, 960);
  std::vector<std::string> dropped;
  w->window.onDrop = [&](const std::string& path) { dropped.push_back(path); };
  w->key(SDLK_z, KMOD_LCTRL);
  w->key(SDLK_z, KMOD_RCTRL | KMOD_LSHIFT);
  w->key(SDLK_y, KMOD_LCTRL);
  w->key(SDLK_z);                // typing
  w->key(SDLK_z, KMOD_LSHIFT);   // typing
  SDL_Event drop{};
  drop.type = SDL_DROPFILE;
  const char path[] = "/home/someone/Pictures/Kavela 2026-12-24 00-00-00.png";
  drop.drop.file = static_cast<char*>(SDL_malloc(sizeof path));
  std::memcpy(drop.drop.file, path, sizeof path);
  w->push(drop);
  ASSERT_TRUE(w->window.poll());
  EXPECT_EQ(w->keys, (std::vector<std::string>{"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y"}));
  EXPECT_EQ(dropped, std::vector<std::string>{path});
}

// The keys of playing from the keyboard, with the modifiers held; a letter is a key only with
// Ctrl (else it is typing) but for Shift+V, self-voicing's key, and keys the game has no use for say nothing.
TEST(WindowKeys, PlayingKeysCarryTheirModifiers) {
  struct Case {
    SDL_Keycode key;
    Uint16 modifiers;
    const char* name;  // "" for none
  };
  const Case cases[] = {{SDLK_TAB, KMOD_NONE, "Tab"},       {SDLK_TAB, KMOD_LSHIFT, "Shift+Tab"},
                        {SDLK_TAB, KMOD_RSHIFT, "Shift+Tab"}, {SDLK_SPACE, KMOD_NONE, "space"},
                        {SDLK_F1, KMOD_NONE, "F1"},         {SDLK_DOWN, KMOD_NONE, "Down"},
                        {SDLK_z, KMOD_LCTRL, "Ctrl+Z"},     {SDLK_z, KMOD_CTRL | KMOD_SHIFT, "Ctrl+Shift+Z"},
                        {SDLK_z, KMOD_SHIFT, ""},           {SDLK_v, KMOD_LSHIFT, "Shift+V"},
                        {SDLK_v, KMOD_NONE, ""},            {SDLK_F2, KMOD_NONE, ""}};
  auto w = open(640, 960);
  for (const Case& c : cases) {
    w->keys.clear();
    w->key(c.key, c.modifiers);
    ASSERT_TRUE(w->window.poll());
    EXPECT_EQ(w->keys, *c.name ? std::vector<std::string>{c.name} : std::vector<std::string>{}) << c.name;
  }
}

// A game controller plays as the keys: the d-pad is the arrows, A is Return, B is Escape, X
// and Y undo and redo, the shoulders go through the reading order, Back shows the keys, and
// the left stick steps once for each push past its middle, not once for each event.
TEST(WindowGamepad, ButtonsAndTheLeftStickBecomeKeys) {
  auto w = open(640, 960);
  for (int b : {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X})
    w->pad(SDL_CONTROLLERBUTTONDOWN, b);
  w->pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
  for (int v : {5000, 20000, 30000, 25000, 4000, 20000, 0, -32768})  // down, back, down again, up
    w->pad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTY, v);
  w->pad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  w->pad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_RIGHTX, 32767);  // the other stick is no key
  ASSERT_TRUE(w->window.poll());
  for (int b : {SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_GUIDE})
    w->pad(SDL_CONTROLLERBUTTONDOWN, b);
  ASSERT_TRUE(w->window.poll());
  EXPECT_EQ(w->keys, (std::vector<std::string>{"Down", "Up", "Left", "Right", "Return", "Escape", "Ctrl+Z", "Down", "Down",
                                                "Up", "Right", "Ctrl+Shift+Z", "Shift+Tab", "Tab", "F1"}));
}

// Start toggles fullscreen, as F11 does (the window's own key: no game key comes of it).
TEST(WindowGamepad, StartTogglesFullscreen) {
  auto w = open(640, 960);
  bool was = w->window.fullscreen();
  w->pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(w->window.poll());
  EXPECT_NE(w->window.fullscreen(), was);
  EXPECT_TRUE(w->keys.empty());
}

// The wheel turns in notches (a touchpad's two fingers in fractions of one), positive away
// from the player, whichever way the system flips it; the one a finger makes is no wheel.
TEST(WindowMouse, TheWheelTellsItsNotchesOverThePointer) {
  auto w = open(640, 960);
  std::vector<double> notches;
  w->window.onWheel = [&](Point, double n) { notches.push_back(n); };
  auto wheel = [&](float y, Uint32 direction, Uint32 which) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    e.wheel.which = which;
    w->push(e);
  };
  wheel(1, SDL_MOUSEWHEEL_NORMAL, 0);
  wheel(-0.25f, SDL_MOUSEWHEEL_NORMAL, 0);
  wheel(2, SDL_MOUSEWHEEL_FLIPPED, 0);
  wheel(1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID);
  ASSERT_TRUE(w->window.poll());
  EXPECT_EQ(notches, (std::vector<double>{1, -0.25, -2}));
}

// A controller plugged in is opened (none exists under the dummy driver: nothing breaks).
TEST(WindowGamepad, AControllerAnnouncedThatCannotOpenIsLeftAlone) {
  auto w = open(640, 960);
  SDL_Event added{};
  added.type = SDL_CONTROLLERDEVICEADDED;
  added.cdevice.which = 7;
  w->push(added);
  ASSERT_TRUE(w->window.poll());
  EXPECT_TRUE(w->keys.empty());
}

// A tick that drew nothing presents nothing: the window keeps what it shows, even where the
// frame's pixels were touched behind the renderer's back.
TEST(WindowPresent, NothingDrawnIsNothingPresented) {
  Recorded w(640, 960);
  RasterCache rasters;
  Renderer renderer(rasters, 0xFFFFF0F5);
  renderer.resize(w.window.frameWidth(), w.window.frameHeight());
  DisplayObject root;
  w.window.present(renderer, renderer.render(root));
  SDL_Window* sdl = nullptr;
  for (Uint32 id = 64; id > 0 && !sdl; --id) sdl = SDL_GetWindowFromID(id);  // the newest window
  ASSERT_NE(sdl, nullptr);
  SDL_Surface* shown = SDL_GetWindowSurface(sdl);
  ASSERT_NE(shown, nullptr);
  auto pixel = [&] { return static_cast<const Uint32*>(shown->pixels)[100 * shown->pitch / 4 + 100]; };
  const Uint32 before = pixel();
  Uint8 r = 0, g = 0, b = 0;  // the colour shown (the surface's unused byte is not part of it)
  SDL_GetRGB(before, shown->format, &r, &g, &b);
  EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{0xFF, 0xF0, 0xF5}));
  cairo_surface_flush(renderer.frame());
  reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(renderer.frame()) +
                              100 * cairo_image_surface_get_stride(renderer.frame()))[100] = 0xFF000000;
  cairo_surface_mark_dirty(renderer.frame());
  bool drawn = renderer.render(root);
  EXPECT_FALSE(drawn);
  w.window.present(renderer, drawn);
  EXPECT_EQ(pixel(), before);
}

TEST(WindowClose, AQuitEventEndsThePoll) {
  auto w = open(640, 960);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  w->push(quit);
  EXPECT_FALSE(w->window.poll());
}

// The banner's strip lies below the stage, inside the window's shape: the stage and the strip
// together are letterboxed, and the stage's points stay where they are drawn.
TEST(WindowStrip, TheStripLiesBelowTheStageInTheLetterbox) {
  struct Case {
    int width, height;
    double scale;
    int top;
  } cases[] = {{640, 1010, 1.0, 0}, {640, 1100, 1.0, 45}, {1300, 1010, 1.0, 0}, {320, 505, 0.5, 0}};
  for (const Case& c : cases) {
    auto w = std::make_unique<Recorded>(c.width, c.height, 50);
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    EXPECT_DOUBLE_EQ(w->window.pixelScale(), c.scale);
    EXPECT_EQ(w->window.stripWidth(), w->window.frameWidth());
    EXPECT_EQ(w->window.stripHeight(), static_cast<int>(std::lround(50 * c.scale)));
    Rect stage = w->window.toWindow({0, 0, 640, 960});
    EXPECT_DOUBLE_EQ(stage.y, c.top);
    EXPECT_LE(stage.y + stage.height + w->window.stripHeight(), c.height);
  }
}

// Closing the window, or Ctrl+Q, tells the game before the poll ends.
TEST(WindowClose, ClosingAndCtrlQTellTheGame) {
  for (bool byKey : {false, true}) {
    auto w = open(640, 960);
    int closed = 0;
    w->window.onClose = [&closed] { ++closed; };
    if (byKey) {
      w->key(SDLK_q, KMOD_LCTRL);
    } else {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      w->push(quit);
    }
    EXPECT_FALSE(w->window.poll()) << byKey;
    EXPECT_EQ(closed, 1) << byKey;
    EXPECT_TRUE(w->keys.empty());
  }
  auto w = open(640, 960);
  w->key(SDLK_q);  // a plain q is no quit
  EXPECT_TRUE(w->window.poll());
}

// Minimised or hidden, the window is away until it is shown again; it never deactivates the game.
TEST(WindowAway, MinimisingOnlyTellsAwayAndBack) {
  auto w = open(640, 960);
  std::vector<std::string> told;
  w->window.onAway = [&told] { told.push_back("away"); };
  w->window.onBack = [&told] { told.push_back("back"); };
  w->window.onDeactivate = [&told] { told.push_back("deactivate"); };
  for (Uint8 e : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_EXPOSED,
                  SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN})
    w->windowEvent(e);
  EXPECT_TRUE(w->window.poll());
  EXPECT_EQ(told, (std::vector<std::string>{"away", "back", "away", "back"}));
}

// F11 and Alt+Enter toggle fullscreen and Esc leaves it; outside fullscreen Esc and Enter are
// the game's keys.
TEST(WindowKeys, FullscreenKeys) {
  auto w = open(640, 960);
  w->key(SDLK_RETURN, KMOD_LALT);
  ASSERT_TRUE(w->window.poll());
  EXPECT_TRUE(w->window.fullscreen());
  w->key(SDLK_ESCAPE);
  ASSERT_TRUE(w->window.poll());
  EXPECT_FALSE(w->window.fullscreen());
  w->key(SDLK_F11);
  ASSERT_TRUE(w->window.poll());
  EXPECT_TRUE(w->window.fullscreen());
  w->key(SDLK_F11);
  w->key(SDLK_ESCAPE);
  w->key(SDLK_RETURN);
  ASSERT_TRUE(w->window.poll());
  EXPECT_FALSE(w->window.fullscreen());
  EXPECT_EQ(w->keys, (std::vector<std::string>{"Escape", "Return"}));
}

}  // namespace
}  // namespace kavela
