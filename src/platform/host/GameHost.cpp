#include "platform/host/GameHost.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <functional>
#include <future>
#include <cstdio>
#include <optional>
#include <string_view>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "platform/Application.h"
#include "platform/ArtLibrary.h"
#include "platform/DebugLog.h"
#include "platform/Facilities.h"
#include "platform/MainQueue.h"
#include "platform/Memory.h"
#include "platform/PanelTree.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "platform/Scrolls.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/host/FrameColour.h"
#include "platform/ads/HouseBannerService.h"
#include "platform/browser/Browser.h"
#include "platform/browser/FileAddress.h"
#include "platform/host/EndSignals.h"
#include "platform/host/Options.h"
#include "platform/host/Script.h"
#include "platform/host/TapTargets.h"
#include "platform/host/Window.h"
#include "platform/photos/FilePhotoLibrary.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/settings/WindowPlace.h"
#include "platform/text/Language.h"
#include "platform/sound/LateSoundDevice.h"
#include "platform/sound/MixerSoundDevice.h"
#include "platform/sound/SilentSoundDevice.h"
#include "platform/speech/SpeechdSpeech.h"
#include "platform/store/FileStore.h"
#include "platform/text/GameFont.h"
#include "platform/text/Keyboard.h"
#include "platform/xdg/GameDataFolder.h"
#include "platform/xdg/MakeFolders.h"
#include "platform/xdg/XdgFolders.h"

namespace kavela {

namespace {
// The host's own adapters for a run (the Facilities of the run reach them).
struct HostAdapters {
  std::unique_ptr<FileStore> store;
  std::unique_ptr<FilePhotoLibrary> photos;
  std::unique_ptr<SystemBrowser> browser;
  std::unique_ptr<HouseBannerService> ads;
  std::unique_ptr<SoundDevice> sound;
  std::unique_ptr<SpeechService> speech;  // a window's game speaks through the desktop's service
  LateSoundDevice* lateSound = nullptr;  // a window's game opens its audio after the first frame
  Settings settings;
};

// A cache of the game's kept between runs: $XDG_CACHE_HOME/kavela/NAME (default ~/.cache/...).
std::string cacheFolder(const char* name) {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  std::filesystem::path base = xdg && *xdg == '/' ? std::filesystem::path(xdg) : homeFolder() / ".cache";
  std::filesystem::path folder = base / "kavela" / name;
  std::string error;
  if (!makeFolders(folder, 0700, error)) return "";
  return folder.string();
}

// Input from the window reaches the stage's touch points, the keyboard's focused field and the
// application's lifecycle; the window's text input is on only while a field has the focus.
void connectWindow(Window& window, Stage& stage, Application& app) {
  window.onTouch = [&stage](TouchPhase phase, int id, Point p) {
    if (phase == TouchPhase::Begin) stage.touchBegin(id, p);
    else if (phase == TouchPhase::Move) stage.touchMove(id, p);
    else stage.touchEnd(id, p);
  };
  // On a desktop the game goes to the background by its window being closed: it ends as the
  // deactivation ends it, the dressing room keeping an unsaved look as a draft first.
  // Minimised, it only holds its sounds.
  window.onDeactivate = [&app] { app.onDeactivate.emit(); };
  window.onClose = [&app] { app.close(); };
  window.onAway = [] { SoundDevice::current().setPaused(true); };
  window.onBack = [] { SoundDevice::current().setPaused(false); };
  window.takesTaps = [&stage](Point p) { return takesTapsAt(stage, p); };
  Keyboard& keyboard = Keyboard::current();
  keyboard.setBackend({[&window](const Rect& box) { window.startTextInput(box); }, [&window] { window.stopTextInput(); },
                       &Window::clipboardText, &Window::setClipboardText});
  window.onText = [&keyboard](const std::string& s) { keyboard.text(s); };
  window.onEditing = [&keyboard](const std::string& s) { keyboard.editing(s); };
  window.onKey = [&keyboard](const std::string& s) { keyboard.key(s); };
  window.onDrop = [&app](const std::string& path) { app.onFileDrop.emit(path); };
  window.onWheel = [&stage](Point p, double notches) { wheelAt(stage, p, notches); };
}

std::function<void(TouchPhase, int, Point)> touchesOf(PanelTree& tree) {
  return [&tree](TouchPhase phase, int id, Point p) {
    if (phase == TouchPhase::Begin) tree.touchBegin(id, p);
    else if (phase == TouchPhase::Move) tree.touchMove(id, p);
    else tree.touchEnd(id, p);
  };
}

// Touches on the panel beside the stage reach its own tree; a tap on the folded panel's button
// unfolds it over the stage, or folds it again.
Connection connectSide(Window& window, PanelTree& side) {
  window.onSideTouch = touchesOf(side);
  Connection unfold;
  if (PanelTree* fold = side.foldedButton()) {
    window.onFoldTouch = touchesOf(*fold);
    unfold = fold->onTap.connect([&window, &side](const TouchEvent&) {
      bool opens = window.sidePlace() == SidePlace::Folded;
      window.setUnfolded(opens);
      if (opens) side.unfolded();
    });
  }
  window.sideTakesTaps = [&side](Point p) {
    for (DisplayObject* d = side.hitTest(p); d; d = d->parent())
      if (!d->onTap.empty() || !d->onTouchBegin.empty()) return true;
    return false;
  };
  return unfold;
}

HostAdapters openAdapters(const Options& o, const StageSetup& stage) {
  HostAdapters f;
  std::filesystem::path data = dataFolder(o.dataDir);
  f.store = std::make_unique<FileStore>(data);
  f.photos = std::make_unique<FilePhotoLibrary>(photoFolder(o.photosDir));
  f.browser = std::make_unique<SystemBrowser>("xdg-open", gameDataFolder());
  f.browser->allowFolder(f.photos->folder());  // the photo notice opens it
  f.ads = std::make_unique<HouseBannerService>(stage.width);
  if (o.headless) {
    f.sound = std::make_unique<SilentSoundDevice>();
  } else {
    f.speech = std::make_unique<SpeechdSpeech>(shownLanguage());
    auto late = std::make_unique<LateSoundDevice>([]() -> std::unique_ptr<SoundDevice> {
      auto mixer = MixerSoundDevice::open();
      if (!mixer) return mixer;
      mixer->keepTuneCopies(cacheFolder("tunes"));
      mixer->startDecoding();
      return mixer;
    });
    f.lateSound = late.get();
    f.sound = std::move(late);
  }
  f.settings = loadSettings(data);
  if (f.settings.heroinePage.empty()) f.settings.heroinePage = fileAddress(gameDataFolder() / "page" / "kavela_zoze.html");
  return f;
}

Adapters adaptersOf(const HostAdapters& f) {
  return {f.store.get(), f.photos.get(), f.browser.get(), f.ads.get(), f.speech.get(), f.sound.get(), f.settings};
}

// Prints the time of each start-up step when KAVELA_TRACE_STARTUP is set, and the CPU time the
// main thread has spent so far (less than the time itself where it waited for others).
class StartupTrace {
 public:
  void operator()(const char* step) const {
    if (!on_) return;
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    std::fprintf(stderr, "%6.1f ms (main thread's CPU %5.1f ms) %s\n",
                 std::chrono::duration<double, std::milli>(clock::now() - start_).count(),
                 cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6, step);
  }

 private:
  using clock = std::chrono::steady_clock;
  clock::time_point start_ = clock::now();
  bool on_ = std::getenv("KAVELA_TRACE_STARTUP") != nullptr;
};

// The art and the window, opened at once: the art's layouts are read and checked on a worker
// while the window opens. An art error is reported before a window error.
struct ArtAndWindow {
  std::unique_ptr<ArtLibrary> art;
  std::unique_ptr<Window> window;
  std::future<void> fonts;  // read on, waited for at the end
};

// The window as asked for on the command line, else as the player left it.
WindowSetup windowSetup(const Options& o, const StageSetup& stage, int sideWidth) {
  WindowSetup setup{stage.width, stage.height, o.windowHeight, 0, o.fullscreen, HouseBannerService::kStripHeight,
                    (gameDataFolder() / "icon.png").string()};
  setup.sideWidth = sideWidth;
  setup.roomForSide = o.windowHeight == 0;  // a height asked for keeps the stage's shape
  WindowPlace left = loadWindowPlace(dataFolder(o.dataDir));
  WindowSpot spot = windowSpot(left, left.width, left.height, Window::displays());
  setup.display = spot.display;
  if (o.windowHeight == 0 && left.height > 0 && left.height <= Window::usableScreenHeight(spot.display)) {
    setup.width = left.width;
    setup.height = left.height;
    setup.keepsCorner = spot.keepsCorner;
    setup.x = left.x;
    setup.y = left.y;
  }
  setup.fullscreen = o.fullscreen || left.fullscreen;
  return setup;
}

// Made ready while the window opens: the game's own font map, for its text fields (the root's
// set-up waits for it if it is not ready), then what rasterising the art needs where the disk
// cache does not hold it: librsvg, and the machine's font set-up it reads for the words drawn
// in the art. A start from the disk cache uses neither before its first frame.
void readyFontsAndLibrsvg() {
  gameFontMap();
  try {
    ArtSheet::loadLibrary();
  } catch (const std::exception&) {
    return;  // the first sheet parsed reports it
  }
  FcInit();
}

ArtAndWindow openArtAndWindow(const Options& o, const GameConfig& config, const StartupTrace& trace) {
  auto loading = std::async(std::launch::async, [] { return std::make_unique<ArtLibrary>(ArtLibrary::defaultDir()); });
  ArtAndWindow opened;
  opened.fonts = std::async(std::launch::async, readyFontsAndLibrsvg);
  std::exception_ptr windowError;
  try {
    if (!o.headless) opened.window = std::make_unique<Window>(windowSetup(o, config.stage, config.sideWidth));
  } catch (...) {
    windowError = std::current_exception();
  }
  trace("window open");
  opened.art = loading.get();
  if (windowError) std::rethrow_exception(windowError);
  return opened;
}

std::unique_ptr<ScriptPlayer> makeScriptPlayer(const Options& o, const Game& game, Stage& stage, DisplayObject& root,
                                              PanelTree* side, Window* window) {
  if (o.script.empty()) return nullptr;
  ScriptHooks hooks;
  hooks.root = [&root] { return &root; };
  hooks.side = [side] { return side; };
  if (window) {
    hooks.windowShot = [window](const std::string& file) { return window->writeShot(file); };
    hooks.resize = [window](int width, int height) { window->resize(width, height); };
  }
  if (game.state) hooks.state = [&game, &root] { return game.state(root); };
  hooks.deactivate = [] { Application::current().onDeactivate.emit(); };
  hooks.close = [] { Application::current().close(); };
  hooks.text = [](const std::string& s) { Keyboard::current().text(s); };
  hooks.key = [](const std::string& s) { Keyboard::current().key(s); };
  hooks.drop = [](const std::string& path) { Application::current().onFileDrop.emit(path); };
  return std::make_unique<ScriptPlayer>(loadScript(o.script), stage, hooks);
}

// The art's words in another language, while no worker reads the art.
void showArtWordsOnStage(Stage& stage, const std::string& language) {
  RasterCache& rasters = stage.rasters();
  rasters.stopWorkers();
  rasters.forgetSheets(ArtLibrary::current().showWordsIn(language));
  DisplayObject::markChangedEverywhere();
}

// Work on a thread of its own beside the caller's until finish(), which waits for it and
// passes on what it threw (waited for when it goes, too).
class WorkBeside {
 public:
  explicit WorkBeside(std::function<void()> work)
      : thread_([this, work = std::move(work)] {
          try {
            work();
          } catch (...) {
            error_ = std::current_exception();
          }
        }) {}
  ~WorkBeside() {
    if (thread_.joinable()) thread_.join();
  }
  WorkBeside(const WorkBeside&) = delete;
  WorkBeside& operator=(const WorkBeside&) = delete;
  void finish() {
    thread_.join();
    if (error_) std::rethrow_exception(error_);
  }

 private:
  std::exception_ptr error_;
  std::thread thread_;
};

// The frame of each windowed tick: the stage drawn at the window's pixel scale, only where it
// changed, and shown.
class Screen {
 public:
  Screen(Window& window, Stage& stage, DisplayObject& strip, PanelTree* side, std::vector<const Drawing*> artInOrder)
      : window_(window),
        stage_(stage),
        strip_(strip),
        side_(side),
        renderer_(stage.rasters(), stage.setup().background),
        stripRenderer_(stage.rasters(), FrameColour::argb),
        sideRenderer_(stage.rasters(), FrameColour::argb),
        foldRenderer_(stage.rasters(), FrameColour::argb),
        artInOrder_(std::move(artInOrder)) {
    stage.rasters().setPreparing(true);  // the game's frames ask for art ahead
  }
  Window& window() { return window_; }

  // The art the stage and the strip show now, made together (on an empty cache, side by side
  // on several threads) before anything asks for one of them alone: what the frame draws, and
  // what a look at the pointer may hit-test that the frame does not draw (still transparent).
  // A drawing the frame draws is hit-tested on that raster until its own is made.
  // The first time, the frames are sized (their pages written, see Renderer::resize) on a
  // thread of their own meanwhile, and the window's pixels made ready on another
  // (Window::readyPixels): at a tall window, 27 MB of fresh memory the first frame would
  // otherwise map as it draws.
  void makeArtShown() {
    followRastersScale();
    std::optional<WorkBeside> frames;
    if (!framesMade_) {
      window_.readyPixels();
      frames.emplace([this] { resizeFrames(); });
      framesMade_ = true;
    }
    RasterCache& rasters = stage_.rasters();
    rasters.makeTogether([&] {
      std::vector<Renderer::Layer> layers;
      Matrix scale{rasters.scale(), 0, 0, rasters.scale(), 0, 0};
      Renderer::collect(stage_, scale, 1, ColorTransform{}, rasters, rasters.scale(), layers);
      Renderer::collect(strip_, scale, 1, ColorTransform{}, rasters, rasters.scale(), layers);
      askForTransparent(stage_, 1);
    });
    if (frames) frames->finish();
    resizeFrames();
  }

  // Once the first frame is out, the scratch pixels of the art made for it go back to the
  // system; the rest of the art goes to the disk cache in the background (the screens that
  // come next first), and what a look at the pointer may hit-test (every drawing shown, those
  // drawn at another scale or still transparent too) is made beside it.
  void firstFrameShown() {
    giveBackFreedMemory();
    stage_.rasters().warmDiskCache(artInOrder_, stage_.rasters().scale());  // stops the preparer first
    std::vector<const Drawing*> shown;
    drawingsShown(stage_, shown);
    stage_.rasters().prepare(shown);
  }

  // The art's words in another language: the sheets with words are read anew, their rasters
  // made again (those shown now at once, the rest in the background) and the window redrawn.
  void showArtWordsIn(const std::string& language) {
    showArtWordsOnStage(stage_, language);
    renderer_.invalidate();
    stripRenderer_.invalidate();
    makeArtShown();
    stage_.rasters().warmDiskCache(artInOrder_, stage_.rasters().scale());
  }

  void show(long tick, const StartupTrace& trace) {
    if (tick == 0) {
      makeArtShown();
      trace("first frame's art made");
    }
    followScale();
    bool drawn = renderer_.render(stage_);
    bool stripDrawn = stripRenderer_.render(strip_);
    if (tick == 0) trace("first render");
    WindowFrames frames{renderer_, drawn, &stripRenderer_, stripDrawn};
    if (side_) {
      frames.side = &sideRenderer_;
      frames.sideChanged = sideShown() && sideRenderer_.render(*side_);
      if (PanelTree* fold = side_->foldedButton()) {
        frames.fold = &foldRenderer_;
        frames.foldChanged = foldRenderer_.render(*fold);
      }
    }
    if (tick == 0) trace("side drawn");
    window_.present(frames);
    RasterCache& rasters = stage_.rasters();
    rasters.frameDrawn();
    if (traceRender_ && tick % 30 == 0)
      std::fprintf(stderr, "tick %ld: composited %.0f px, rasters %.1f MiB of a budget of %.1f MiB\n", tick,
                   renderer_.lastDrawnArea(), rasters.bytesUsed() / 1048576.0, rasters.budget() / 1048576.0);
  }

 private:
  // A new pixel scale rasterises the art anew (the screens that come next first) and redraws all.
  void followScale() {
    followRastersScale();
    resizeFrames();
  }
  void followRastersScale() {
    RasterCache& rasters = stage_.rasters();
    if (rasters.scale() != window_.pixelScale()) {
      rasters.setScale(window_.pixelScale());
      rasters.warmDiskCache(artInOrder_, window_.pixelScale());
      renderer_.invalidate();
      stripRenderer_.invalidate();
      sideRenderer_.invalidate();
      foldRenderer_.invalidate();
    }
  }
  void resizeFrames() {
    renderer_.resize(window_.frameWidth(), window_.frameHeight());
    stripRenderer_.resize(window_.stripWidth(), window_.stripHeight());
    if (sideShown()) sideRenderer_.resize(window_.sideFrameWidth(), window_.sideFrameHeight());
    foldRenderer_.resize(window_.foldFrameWidth(), window_.foldFrameHeight());
  }

  // The panel is drawn only while the window shows it: folded, only its button is.
  bool sideShown() const {
    SidePlace place = window_.sidePlace();
    return place == SidePlace::Beside || place == SidePlace::Unfolded;
  }

  void askForTransparent(DisplayObject& node, double alpha) {
    for (auto& child : node.children()) {
      if (!child->shown()) continue;
      double a = alpha * child->alpha;
      if (const Drawing* d = child->drawing(); d && a <= 0) stage_.rasters().get(d);
      askForTransparent(*child, a);
    }
  }

  static void drawingsShown(DisplayObject& node, std::vector<const Drawing*>& out) {
    for (auto& child : node.children()) {
      if (!child->shown()) continue;
      if (const Drawing* d = child->drawing()) out.push_back(d);
      drawingsShown(*child, out);
    }
  }

  Window& window_;
  Stage& stage_;
  DisplayObject& strip_;
  PanelTree* side_;
  Renderer renderer_;
  Renderer stripRenderer_;
  Renderer sideRenderer_;
  Renderer foldRenderer_;
  std::vector<const Drawing*> artInOrder_;
  bool framesMade_ = false;
  bool traceRender_ = std::getenv("KAVELA_TRACE_RENDER") != nullptr;
};

// Keeps windowed ticks at the frame rate; a run that fell far behind counts on from now
// instead of racing to catch up.
class FramePacer {
 public:
  explicit FramePacer(double frameRate)
      : frame_(std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1 / frameRate))) {}
  void wait() {
    next_ += frame_;
    auto now = clock::now();
    if (next_ > now) std::this_thread::sleep_until(next_);
    else if (now - next_ > frame_ * 5) next_ = now;
  }

  // After a tick that left the game still: sleeps until `waitForEvent` returns or the tick
  // `ticksAtMost` frames on is due, whichever comes first, and returns how many ticks were
  // slept through (those before the one due now, which the next wait() gives).
  long sleepThrough(long ticksAtMost, const std::function<void(int ms)>& waitForEvent) {
    if (ticksAtMost <= 1) return 0;
    auto last = next_;
    auto wakeAt = last + frame_ * ticksAtMost;
    auto now = clock::now();
    if (wakeAt > now)
      waitForEvent(static_cast<int>(std::min<long long>(
          std::chrono::ceil<std::chrono::milliseconds>(wakeAt - now).count(), 24LL * 3600 * 1000)));
    long passed = static_cast<long>((clock::now() - last) / frame_);
    long slept = std::clamp(passed - 1, 0L, ticksAtMost - 1);
    next_ += frame_ * slept;
    return slept;
  }

 private:
  using clock = std::chrono::steady_clock;
  clock::duration frame_;
  clock::time_point next_ = clock::now();
};

// The wall-clock moment of the first frame, for the start-up benchmark.
void printFirstFrameMoment() {
  std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch()).count()));
  std::fflush(stdout);
}

// Plays ticks until the game exits, the window closes, a headless script ends or a headless
// run without one has played its --ticks. What waits for the first frame starts after it.
void playTicks(const Options& o, Stage& stage, PanelTree* side, ScriptPlayer* script, Screen* screen,
               const StartupTrace& trace, const std::function<void()>& firstFrameShown) {
  Application& app = Application::current();
  FramePacer pacer(stage.setup().frameRate);
  for (long tick = 0; !app.exitRequested(); ++tick) {
    if (screen && !screen->window().poll()) break;
    if (endSignalled()) {
      endSignalAnswered();
      app.close();
      break;
    }
    if (script && !script->beforeTick() && o.headless) break;
    if (!script && o.headless && o.ticks >= 0 && tick >= o.ticks) break;
    stage.tick();
    if (side) side->update();
    if (tick == 0) trace("first tick");
    if (!screen) continue;
    screen->show(tick, trace);
    if (tick == 0) {
      if (o.quitAfterFirstFrame) {
        trace("first frame");
        printFirstFrameMoment();
      }
      firstFrameShown();
      if (o.quitAfterFirstFrame) break;
    } else if ((!script || script->finished()) && screen->window().quiet() && stage.still()) {
      // The end signals are only seen between waits: a still game looks at least twice a second.
      long slept = pacer.sleepThrough(std::min(stage.ticksUntilTimerDue(), 15L),
                                      [&](int ms) { screen->window().waitForEvent(ms); });
      stage.skipStillTicks(slept);
      tick += slept;
    }
    pacer.wait();
  }
}

// The panel beside the stage, with the player's folders and the window.
std::unique_ptr<PanelTree> makeSide(const Options& o, const Game& game, DisplayObject& root, Window* window,
                                    HouseBannerService& ads, const std::unique_ptr<Screen>& screen) {
  if (!game.makeSide) return nullptr;
  SideHost host;
  host.dataFolder = dataFolder(o.dataDir);
  host.photosFolder = photoFolder(o.photosDir);
  host.thumbnailsFolder = cacheFolder("thumbnails");
  host.headless = window == nullptr;
  host.fullscreen = [window] { return window && window->fullscreen(); };
  host.setFullscreen = [window](bool on) {
    if (window) window->setFullscreen(on);
  };
  host.drawBanner = [&ads](bool drawn) { ads.strip().visible = drawn; };
  host.sideShown = [window] { return !window || window->sidePlace() == SidePlace::Beside || window->sidePlace() == SidePlace::Unfolded; };
  host.unfoldSide = [window] {
    if (!window || window->sidePlace() != SidePlace::Folded) return false;
    window->setUnfolded(true);
    return true;
  };
  host.showArtWordsIn = [&screen, &root](const std::string& language) {
    if (screen) screen->showArtWordsIn(language);
    else if (Stage* stage = root.stage()) showArtWordsOnStage(*stage, language);
  };
  return game.makeSide(host, root);
}

// The language the player chose in the side panel, for the art's words from the start.
void applyKeptLanguage(const Options& o) {
  std::string language = loadPlayerSettings(dataFolder(o.dataDir)).language;
  if (language != "system") setShownLanguage(language);
}

// A --window-height taller than the screen is a bad command line.
std::optional<std::string> windowFitsScreen(const Options& o) {
  int room = Window::usableScreenHeight();
  if (o.windowHeight <= room) return std::nullopt;
  return "option --window-height: " + std::to_string(o.windowHeight) + " is taller than the screen's " +
         std::to_string(room) + " usable pixels";
}

int play(const Options& o, const Game& game) {
  StartupTrace trace;
  catchEndSignals();
  // The window's system first, before any thread of the game runs: SDL may fork a session
  // bus, and a fork while other threads hold locks can hang the child.
  if (!o.headless) {
    Window::startVideo();
    trace("video started");
    if (auto error = windowFitsScreen(o)) {
      std::fprintf(stderr, "kavela: %s (see kavela --help)\n", error->c_str());
      return 2;
    }
  }
  applyKeptLanguage(o);
  auto madeStage = std::make_unique<Stage>(
      game.config.stage, o.seed.value_or(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
  ArtAndWindow opened = openArtAndWindow(o, game.config, trace);
  trace("art loaded, window open");
#ifndef NDEBUG
  // Every screen class finds its children in the art. The shipped art is checked by the test
  // suite; a release start skips the 100-odd ms of building one of each.
  opened.art->checkBoundClasses();
  trace("classes checked");
#endif
  HostAdapters adapters = openAdapters(o, game.config.stage);
  Facilities run(std::move(madeStage), std::move(opened.art), adaptersOf(adapters));
  Stage& stage = run.stage();
  trace("facilities");
  Window* window = opened.window.get();
  Application& app = Application::current();
  if (window) window->screenInfo(app.visibleWidth, app.visibleHeight, app.screenHeight);
  stage.rasters().setScale(window ? window->pixelScale() : 1.0);
  stage.rasters().setDiskCache(cacheFolder("rasters"));
  ArtSheet::readShippedMeasuresIn((gameDataFolder() / "ink").string());

  DisplayObject& root = stage.addChild(game.makeRoot());
  trace("root set up");
  std::unique_ptr<Screen> screen;  // the panel's language setting redraws it: made before, gone after
  std::unique_ptr<PanelTree> side = makeSide(o, game, root, window, *adapters.ads, screen);
  Connection unfold;
  if (window) {
    // While the title shows, the rest of the art is rasterised in the background.
    screen = std::make_unique<Screen>(*window, stage, adapters.ads->strip(), side.get(),
                                      run.art().drawingsInOrder(game.config.rasteriseAhead));
    connectWindow(*window, stage, app);
    MainQueue::current().setWaker(&Window::wake);  // answers from workers end a still wait
    if (side) unfold = connectSide(*window, *side);
  }
  std::unique_ptr<ScriptPlayer> script = makeScriptPlayer(o, game, stage, root, side.get(), window);
  if (screen) {
    screen->makeArtShown();  // before the first tick asks for any of it alone
    trace("first screen's art made");
  }
  playTicks(o, stage, side.get(), script.get(), screen.get(), trace, [&] {
    // The audio before the background rasteriser starts (its driver may start a sound server).
    if (adapters.lateSound) adapters.lateSound->open();
    screen->firstFrameShown();
    trace("sound open, art warming");
  });
  // The photos handed over in the last ticks are written and their answers logged before the
  // game ends (a headless script often ends right after its last photo).
  FilePhotoLibrary::waitUntilWritten();
  MainQueue::current().drain();
  if (window) saveWindowPlace(dataFolder(o.dataDir), window->placeToKeep());
  return 0;
}

// The command line: a bad one is named in one line (exit code 2); --help and --version print (0).
std::optional<int> readCommandLine(int argc, char** argv, Options& o) {
  if (auto error = parseOptions(argc, argv, o)) {
    bool render = std::find(argv + 1, argv + argc, std::string_view("render")) != argv + argc;
    std::fprintf(stderr, "kavela: %s (see kavela%s --help)\n", error->c_str(), render ? " render" : "");
    return 2;
  }
  if (o.help || o.version || o.render.help) {
    std::fputs((o.render.help ? renderUsageText() : o.help ? usageText() : versionText()).c_str(), stdout);
    return 0;
  }
  return std::nullopt;
}
}  // namespace

int runGame(int argc, char** argv, const Game& game) {
  Options o;
  if (auto exitCode = readCommandLine(argc, argv, o)) return *exitCode;
  if (std::string error; !setDebugLogFile(o.logFile, &error)) {
    std::fprintf(stderr, "kavela: option --log: %s\n", error.c_str());
    return 2;
  }
  setDebugLogToStderr(o.verbose);
  try {
    if (o.render.on) {
      if (!game.render) throw std::runtime_error("this program cannot render looks");
      return game.render(o);
    }
    if (game.readOptions) game.readOptions(o);
    mapLargeBlocksApart();
    return play(o, game);
  } catch (const ArtError& e) {
    std::fprintf(stderr, "kavela: art error: %s\n", e.what());
    return 1;
  } catch (const ScriptError& e) {
    std::fprintf(stderr, "kavela: script error: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kavela: %s\n", e.what());
    return 1;
  }
}

}  // namespace kavela
