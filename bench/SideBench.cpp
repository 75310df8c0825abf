// The panel beside the stage: what it adds to a still tick of the dressing room, what a tick of
// randomise costs, and the album of a thousand photos (its first thumbnails, and its ticks
// while they come). Every tick here is the game's tick and its frame, with the panel's update
// and its own frame where it shows.
//
//   side_bench [--reps N] [--photos N]
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "Goal.h"
#include "PlayedGame.h"
#include "app/SideLink.h"
#include "dressup/AtChange.h"
#include "platform/PanelPiece.h"
#include "platform/photos/PngFile.h"
#include "rooms/AtHome.h"
#include "side/SidePanel.h"

using namespace kavela;

namespace {

int reps = 7;
int photoCount = 1000;

std::string spread(const Figures& f) {
  char s[96];
  std::snprintf(s, sizeof s, "%.3f / %.3f / %.3f ms", f.min, f.median, f.max);
  return s;
}

// The panel of the game, on its own renderer at the game's scale, as the window draws it.
struct Beside {
  std::unique_ptr<SidePanel> panel;
  std::unique_ptr<Renderer> renderer;
  Beside(PlayedGame& game, const std::filesystem::path& photos, const std::filesystem::path& cache, bool worker) {
    SideHost host;
    host.dataFolder = cache / "data";
    host.photosFolder = photos;
    host.thumbnailsFolder = cache / "thumbnails";
    host.headless = !worker;
    auto made = makeSidePanel(host, game.root());
    panel.reset(static_cast<SidePanel*>(made.release()));
    renderer = std::make_unique<Renderer>(game.stage().rasters(), 0xff6b4a5e);
    renderer->resize(280, 1010);
  }
  // The game's tick and frame (a paced game's wait for the next tick left out), then the panel's.
  double tick(PlayedGame& game) {
    double ms = game.tick();
    auto t = Clock::now();
    panel->update();
    renderer->render(*panel);
    return ms + msSince(t);
  }
  void tap(const std::string& path) {
    auto at = panel->tapPointOf(*panel->findPath(path));
    panel->touchBegin(0, *at);
    panel->touchEnd(0, *at);
  }
};

void enterDressingRoom(PlayedGame& game) {
  game.tickUntil([&] { return game.has("startPage.startButton"); });
  game.tap("startPage.startButton");
  game.tickUntil([&] { return game.root().home && game.hub().atHome; });
  game.ticks(10);
  game.hub().atHome->homeMenu.x = AtHome::kMiddleView;
  game.tap("home.atHome.homeMenu.kigaeruButton");
  game.tickUntil([&] { return game.hub().atChange && game.hub().atChange->idle(); });
  game.settle();
  game.ticks(60);
}

// A still dressing room, its ticks timed without the panel and with it, side by side.
void stillTicks(const std::filesystem::path& folder) {
  PlaySetup setup;
  setup.paced = false;
  PlayedGame game(setup);
  enterDressingRoom(game);
  std::vector<double> without, with;
  for (int r = 0; r < reps; ++r)
    for (int i = 0; i < 300; ++i) without.push_back(game.tick());
  Beside side(game, folder / "none", folder, true);
  for (int i = 0; i < 30; ++i) side.tick(game);
  for (int r = 0; r < reps; ++r)
    for (int i = 0; i < 300; ++i) with.push_back(side.tick(game));
  Figures a = figures(without), b = figures(with);
  std::printf("still dressing-room tick without the panel: %s\n", spread(a).c_str());
  std::printf("still dressing-room tick with the panel:    %s\n", spread(b).c_str());
  bench::printGoal("a still tick with the panel costs what it did without it (median within 0.02 ms)",
                   spread(a) + " without, " + spread(b) + " with", b.median <= a.median + 0.02);
}

// Randomise as a player presses it, a second apart, at 30 ticks a second: the tick that puts
// on the new look and draws it, and every tick after it.
void randomise(const std::filesystem::path& folder) {
  PlaySetup setup;
  setup.paced = true;
  PlayedGame game(setup);
  enterDressingRoom(game);
  Beside side(game, folder / "none", folder, true);
  for (int i = 0; i < 30; ++i) side.tick(game);
  std::vector<double> pressed, after;
  for (int r = 0; r < reps * 6; ++r) {
    side.tap("randomButton");
    pressed.push_back(side.tick(game));
    for (int i = 0; i < 29; ++i) after.push_back(side.tick(game));
  }
  Figures p = figures(pressed), q = figures(after);
  std::printf("randomise tick (the new look put on, drawn): %s; the ticks after it: %s\n", spread(p).c_str(),
              spread(q).c_str());
  bench::printGoal("a randomise tick stays within 33 ms", spread(p), p.max <= 33);
  bench::printGoal("the ticks after a randomise stay within 33 ms", spread(q), q.max <= 33);
}

void writePhotos(const std::filesystem::path& folder, int count) {
  std::filesystem::create_directories(folder);
  Bitmap picture(640, 960, 0xfffff0f5);
  for (int y = 100; y < 900; ++y)
    for (int x = 40; x < 340; ++x) picture.pixels[size_t(y) * 640 + x] = 0xffe08cb0;
  std::string look = R"({"dataHf_01":"h03f","dataHb_01":"h03b"})";
  for (int i = 0; i < count; ++i) {
    std::filesystem::path file = folder / ("photo-" + std::to_string(100000 + i) + ".png");
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string error;
    writePng(fd, picture, i % 7 == 0 ? "" : look, error);
    ::close(fd);
  }
}

// The album opening on a folder of photos: the time until the first page shows its
// thumbnails, and every tick meanwhile; from an empty thumbnail cache, then a kept one.
void album(const std::filesystem::path& folder) {
  std::filesystem::path photos = folder / "photos";
  writePhotos(photos, photoCount);
  PlaySetup setup;
  setup.paced = true;
  PlayedGame game(setup);
  enterDressingRoom(game);
  for (bool warm : {false, true}) {
    std::vector<double> firsts, ticks;
    for (int r = 0; r < reps; ++r) {
      if (!warm) std::filesystem::remove_all(folder / "thumbnails");
      auto start = Clock::now();
      Beside side(game, photos, folder, true);
      double shown = -1;
      for (int i = 0; i < 300 && shown < 0; ++i) {
        ticks.push_back(side.tick(game));
        bool all = true;
        for (int n = 1; n <= 6; ++n)
          all = all && static_cast<PanelPiece*>(side.panel->findPath("album.photo" + std::to_string(n)))->hasPicture();
        if (all) shown = msSince(start);
      }
      firsts.push_back(shown);
      for (int i = 0; i < 30; ++i) ticks.push_back(side.tick(game));
    }
    Figures f = figures(firsts), t = figures(ticks);
    const char* cache = warm ? "kept" : "empty";
    std::printf("album of %d photos, %s thumbnail cache: first page shown after %s; its ticks %s\n", photoCount, cache,
                spread(f).c_str(), spread(t).c_str());
    bench::printGoal(std::string("album of ") + std::to_string(photoCount) + " photos (" + cache +
                         " cache): first thumbnails within 200 ms",
                     spread(f), f.min >= 0 && f.max <= 200);
    bench::printGoal(std::string("album of ") + std::to_string(photoCount) + " photos (" + cache + " cache): no tick over 33 ms",
                     spread(t), t.max <= 33);
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--reps")) reps = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--photos")) photoCount = std::atoi(argv[i + 1]);
  }
  char pattern[] = "/tmp/kavela-side-bench-XXXXXX";
  std::filesystem::path folder = mkdtemp(pattern);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  stillTicks(folder);
  randomise(folder);
  album(folder);
  std::filesystem::remove_all(folder);
}
