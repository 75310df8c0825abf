// The side panel in the window: beside the stage where the spare width holds it, folded into a
// button in the banner's strip where it does not; touches belong to what they began on, so a
// tap meant for the stage never reaches the panel and one on the panel never the stage; the
// panel's frame shows where it lies, and never inside the stage's frame.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/DisplayObject.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "platform/host/Window.h"

namespace kavela {
namespace {

struct Touch {
  std::string where;
  TouchPhase phase;
  Point at;
};

// A window around the 640 x 960 stage, its 50-pixel strip and a 280-pixel side panel.
struct SideWindow {
  Window window;
  std::vector<Touch> touches;
  std::vector<SidePlace> moves;
  static WindowSetup setup(int width, int height) {
    WindowSetup s{640, 960, height, width, false, 50, ""};
    s.sideWidth = 280;
    return s;
  }
  SideWindow(int width, int height) : window(setup(width, height)) {
    window.poll();
    window.onTouch = [this](TouchPhase p, int, Point at) { touches.push_back({"stage", p, at}); };
    window.onSideTouch = [this](TouchPhase p, int, Point at) { touches.push_back({"side", p, at}); };
    window.onFoldTouch = [this](TouchPhase p, int, Point at) { touches.push_back({"fold", p, at}); };
    window.onSideMoved = [this](SidePlace place) { moves.push_back(place); };
  }
  void click(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.x = x;
      e.button.y = y;
      e.button.button = SDL_BUTTON_LEFT;
      SDL_PushEvent(&e);
    }
    window.poll();
  }
  void key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
    window.poll();
  }
  std::vector<std::string> owners() const {
    std::vector<std::string> out;
    for (const Touch& t : touches) out.push_back(t.where);
    return out;
  }
};

TEST(WindowSide, BesideTheStageWhereTheSpareWidthHoldsIt) {
  struct Case {
    int width, height;
    SidePlace place;
    double scale;
  } cases[] = {{1500, 1010, SidePlace::Beside, 1.0},  {920, 1010, SidePlace::Beside, 1.0},
               {1000, 1000, SidePlace::Beside, 0.9375}, {640, 1010, SidePlace::Folded, 1.0},
               {700, 1010, SidePlace::Folded, 1.0},   {1920, 1080, SidePlace::Beside, 1.0625}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    SideWindow w(c.width, c.height);
    EXPECT_EQ(w.window.sidePlace(), c.place);
    EXPECT_DOUBLE_EQ(w.window.pixelScale(), c.scale);
    EXPECT_EQ(w.window.sideFrameWidth(), static_cast<int>(std::lround(280 * c.scale)));
    Rect stage = w.window.toWindow({0, 0, 640, 960});
    if (c.place == SidePlace::Beside) {
      // The stage and the panel, side by side, centred together.
      double right = stage.x + stage.width + w.window.sideFrameWidth();
      EXPECT_NEAR(stage.x, c.width - right, 1);
      EXPECT_FALSE(w.window.onSide({stage.x + stage.width - 1, stage.y + 10}));
      EXPECT_TRUE(w.window.onSide({stage.x + stage.width + 1, stage.y + 10}));
    } else {
      EXPECT_FALSE(w.window.onSide({stage.x + stage.width - 1, stage.y + 10})) << "folded: no panel shows";
    }
  }
}

TEST(WindowSide, ATouchBelongsToWhatItBeganOn) {
  SideWindow w(1500, 1010);
  Rect stage = w.window.toWindow({0, 0, 640, 960});
  int panelX = static_cast<int>(stage.x + stage.width) + 100;
  w.click(panelX, 300);
  w.click(static_cast<int>(stage.x) + 600, 300);  // the stage's right edge, next to the panel
  EXPECT_EQ(w.owners(), (std::vector<std::string>{"side", "side", "stage", "stage"}));
  EXPECT_NEAR(w.touches[0].at.x, 100, 1e-9);
  EXPECT_NEAR(w.touches[0].at.y, 300 - stage.y, 1e-9);
  EXPECT_NEAR(w.touches[2].at.x, 600, 1e-9);
  // A press that began on the stage and ends on the panel stays the stage's.
  w.touches.clear();
  SDL_Event down{}, up{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, int(stage.x) + 300, 300};
  up = down;
  up.type = SDL_MOUSEBUTTONUP;
  up.button.type = SDL_MOUSEBUTTONUP;
  up.button.x = panelX;
  SDL_PushEvent(&down);
  SDL_PushEvent(&up);
  w.window.poll();
  EXPECT_EQ(w.owners(), (std::vector<std::string>{"stage", "stage"}));
}

TEST(WindowSide, TheFoldedButtonOpensThePanelOverTheStageAndEscClosesIt) {
  SideWindow w(640, 1010);
  ASSERT_EQ(w.window.sidePlace(), SidePlace::Folded);
  // The button sits at the strip's left; its taps go to its own tree, which unfolds the panel.
  w.click(20, 960 + 25);
  EXPECT_EQ(w.owners(), (std::vector<std::string>{"fold", "fold"}));
  w.window.setUnfolded(true);
  EXPECT_EQ(w.window.sidePlace(), SidePlace::Unfolded);
  w.touches.clear();
  w.click(600, 400);  // on the panel, over the stage's right side
  w.click(100, 400);  // on the stage, left of the panel
  EXPECT_EQ(w.owners(), (std::vector<std::string>{"side", "side", "stage", "stage"}));
  EXPECT_NEAR(w.touches[0].at.x, 600 - (640 - 280), 1e-9);
  w.key(SDLK_ESCAPE);
  EXPECT_EQ(w.window.sidePlace(), SidePlace::Folded);
  EXPECT_EQ(w.moves, (std::vector<SidePlace>{SidePlace::Unfolded, SidePlace::Folded}));
  w.touches.clear();
  w.click(600, 400);
  EXPECT_EQ(w.owners(), (std::vector<std::string>{"stage", "stage"})) << "folded again, the stage takes it";
}

// The panel's frame shows in the window beside the stage's, and the stage's frame (what photos
// are made of) holds none of it.
TEST(WindowSide, ThePanelsFrameShowsBesideTheStagesOwn) {
  SideWindow w(1500, 1010);
  RasterCache rasters;
  Renderer stage(rasters, 0xFFFFF0F5), side(rasters, 0xFF3366CC);
  stage.resize(w.window.frameWidth(), w.window.frameHeight());
  side.resize(w.window.sideFrameWidth(), w.window.sideFrameHeight());
  DisplayObject stageRoot, sideRoot;
  WindowFrames frames{stage, stage.render(stageRoot)};
  frames.side = &side;
  frames.sideChanged = side.render(sideRoot);
  w.window.present(frames);
  SDL_Window* sdl = nullptr;
  for (Uint32 id = 64; id > 0 && !sdl; --id) sdl = SDL_GetWindowFromID(id);
  ASSERT_NE(sdl, nullptr);
  SDL_Surface* shown = SDL_GetWindowSurface(sdl);
  auto rgb = [&](int x, int y) {
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<const Uint32*>(shown->pixels)[y * shown->pitch / 4 + x], shown->format, &r, &g, &b);
    return (r << 16) | (g << 8) | b;
  };
  Rect s = w.window.toWindow({0, 0, 640, 960});
  EXPECT_EQ(rgb(int(s.x + s.width) + 5, 500), 0x3366CC);
  EXPECT_EQ(rgb(int(s.x + s.width) - 5, 500), 0xFFF0F5);
  cairo_surface_flush(stage.frame());
  const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(stage.frame()));
  for (int i = 0; i < stage.width() * stage.height(); i += 97) ASSERT_EQ(pixels[i], 0xFFFFF0F5u);
}

// A window opened without a size: the panel beside the stage where the display is wide enough
// (the stage as high as ever), else the stage's shape; a height asked for keeps that shape.
TEST(WindowSide, TheFirstWindowShowsThePanelBesideTheStageWhereTheDisplayHoldsIt) {
  struct Case {
    int height, usableWidth;
    bool roomForSide;
    int width;
  } cases[] = {{909, 1920, true, 828}, {909, 800, true, 576}, {1010, 920, true, 920},
               {1010, 919, true, 640}, {909, 1920, false, 576}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.height) + " high on " + std::to_string(c.usableWidth));
    WindowSetup s = SideWindow::setup(0, c.height);
    s.roomForSide = c.roomForSide;
    EXPECT_EQ(defaultWindowWidth(s, c.height, c.usableWidth), c.width);
  }
  // SDL's dummy display (1024 x 768) holds it: the window opens with the panel beside the stage,
  // at the scale the stage alone would have.
  WindowSetup wide = SideWindow::setup(0, 0);
  wide.roomForSide = true;
  int besideHeight, shapedHeight;
  {
    Window beside(wide);
    beside.poll();
    EXPECT_EQ(beside.sidePlace(), SidePlace::Beside);
    besideHeight = beside.frameHeight();
  }
  {
    Window shaped(SideWindow::setup(0, 0));
    shaped.poll();
    EXPECT_EQ(shaped.sidePlace(), SidePlace::Folded);
    shapedHeight = shaped.frameHeight();
  }
  EXPECT_EQ(besideHeight, shapedHeight) << "the stage as high as ever";
}

}  // namespace
}  // namespace kavela
