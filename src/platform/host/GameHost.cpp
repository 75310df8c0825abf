#include "platform/host/GameHost.h"

#include <SDL.h>

#include <chrono>
#include <future>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "platform/Application.h"
#include "platform/ArtLibrary.h"
#include "platform/DebugLog.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/ads/HouseBannerService.h"
#include "platform/browser/Browser.h"
#include "platform/host/Script.h"
#include "platform/host/Window.h"
#include "platform/photos/FilePhotoLibrary.h"
#include "platform/sound/MixerSoundDevice.h"
#include "platform/sound/SilentSoundDevice.h"
#include "platform/store/FileStore.h"
#include "platform/text/Keyboard.h"
#include "platform/xdg/MakeFolders.h"
#include "platform/xdg/XdgFolders.h"

namespace kavela {

namespace {
struct Facilities {
  std::unique_ptr<FileStore> store;
  std::unique_ptr<FilePhotoLibrary> photos;
  std::unique_ptr<SystemBrowser> browser;
  std::unique_ptr<AdService> ads;
  std::unique_ptr<SoundDevice> sound;
};

// Rasterised art kept between runs: $XDG_CACHE_HOME/kavela/rasters (default ~/.cache/...).
std::string rasterCacheFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  std::filesystem::path base = xdg && *xdg == '/' ? std::filesystem::path(xdg) : homeFolder() / ".cache";
  std::filesystem::path folder = base / "kavela" / "rasters";
  std::string error;
  if (!makeFolders(folder, 0700, error)) return "";
  return folder.string();
}

// Starts the window's text input, with the IME's candidates placed by the focused field's box.
void startTextInput(const Rect& stageBox) {
  if (SDL_Window* w = SDL_GetKeyboardFocus()) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    double s = std::min(double(ww) / Stage::kWidth, double(wh) / Stage::kHeight);  // letterboxed
    double left = (ww - Stage::kWidth * s) / 2, top = (wh - Stage::kHeight * s) / 2;
    SDL_Rect r{static_cast<int>(std::lround(left + stageBox.x * s)), static_cast<int>(std::lround(top + stageBox.y * s)),
               static_cast<int>(std::lround(stageBox.width * s)), static_cast<int>(std::lround(stageBox.height * s))};
    SDL_SetTextInputRect(&r);
  }
  SDL_StartTextInput();
}

// Typed text, the IME's composition and the editing keys go to the focused text field; the
// window's text input is on only while a field has the focus.
void connectKeyboard(Window& window) {
  Keyboard& keyboard = Keyboard::get();
  keyboard.setBackend({startTextInput, [] { SDL_StopTextInput(); }});
  window.onText = [&keyboard](const std::string& s) { keyboard.text(s); };
  window.onEditing = [&keyboard](const std::string& s) { keyboard.editing(s); };
  window.onKey = [&keyboard](const std::string& s) { keyboard.key(s); };
}

Facilities openFacilities(const Options& o, Stage& stage) {
  Facilities f;
  std::filesystem::path data = dataFolder(o.dataDir);
  f.store = std::make_unique<FileStore>(data);
  f.photos = std::make_unique<FilePhotoLibrary>(photoFolder(o.photosDir));
  f.browser = std::make_unique<SystemBrowser>();
  f.ads = std::make_unique<HouseBannerService>(stage);
  if (!o.headless) f.sound = MixerSoundDevice::open();
  if (!f.sound) f.sound = std::make_unique<SilentSoundDevice>();
  Services& s = Services::get();
  s.store = f.store.get();
  s.photos = f.photos.get();
  s.browser = f.browser.get();
  s.ads = f.ads.get();
  s.settings = loadSettings(data);
  SoundDevice::setCurrent(f.sound.get());
  return f;
}
}  // namespace

int runGame(int argc, char** argv, const Game& game) {
  Options o;
  if (auto error = parseOptions(argc, argv, o)) {
    std::fprintf(stderr, "kavela: %s\n%s", error->c_str(), usageText());
    return 2;
  }
  if (o.help) {
    std::fputs(usageText(), stdout);
    return 0;
  }
  setDebugLogFile(o.logFile);
  auto t0 = std::chrono::steady_clock::now();
  auto trace = [&](const char* what) {
    if (std::getenv("KAVELA_TRACE_STARTUP"))
      std::fprintf(stderr, "%6.1f ms %s\n", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(), what);
  };
  try {
    std::unique_ptr<ScriptPlayer> script;
    Stage stage(o.seed.value_or(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    // The art's layouts are read and checked while the window opens.
    auto loading = std::async(std::launch::async, [] { return std::make_unique<ArtLibrary>(ArtLibrary::defaultDir()); });
    std::unique_ptr<Window> window;
    std::exception_ptr windowError;
    try {
      if (!o.headless) window = std::make_unique<Window>(o.windowHeight, o.fullscreen);
    } catch (...) {
      windowError = std::current_exception();
    }
    std::unique_ptr<ArtLibrary> artOwner = loading.get();  // an art error is reported first
    if (windowError) std::rethrow_exception(windowError);
    ArtLibrary& art = *artOwner;
    struct StopWarming {  // the background rasteriser reads the art: stop it first
      Stage& stage;
      ~StopWarming() { stage.rasters().stopWarming(); }
    } stopWarming{stage};
    trace("art loaded, window open");
    art.checkBoundClasses();
    trace("classes checked");
    Facilities facilities = openFacilities(o, stage);
    trace("facilities");
    Application& app = Application::instance();
    if (window) window->screenInfo(app.visibleWidth, app.visibleHeight, app.screenHeight);
    stage.rasters().setScale(window ? window->pixelScale() : 1.0);
    stage.rasters().setDiskCache(rasterCacheFolder());
    Renderer renderer(stage.rasters());

    DisplayObject& root = stage.addChild(game.makeRoot());
    trace("root set up");
    // While the title shows, rasterise the rest of the art in the background, the screens
    // that come next first.
    const auto artInOrder = art.drawingsInOrder({"StartPage", "HouseBanner", "AtHome", "StudyRoom", "HowToPlay",
                                                 "Sakura", "Snow", "WallPaper", "Body", "HairB", "HairF"});
    if (window) stage.rasters().warmDiskCache(artInOrder, stage.rasters().scale());
    if (!o.script.empty()) {
      ScriptHooks hooks;
      hooks.root = [&root] { return &root; };
      if (game.state) hooks.state = [&] { return game.state(root); };
      hooks.deactivate = [&app] { app.onDeactivate.emit(); };
      hooks.text = [](const std::string& s) { Keyboard::get().text(s); };
      hooks.key = [](const std::string& s) { Keyboard::get().key(s); };
      script = std::make_unique<ScriptPlayer>(loadScript(o.script), stage, hooks);
    }
    if (window) window->onDeactivate = [&app] { app.onDeactivate.emit(); };
    if (window) connectKeyboard(*window);

    const bool traceRender = std::getenv("KAVELA_TRACE_RENDER") != nullptr;
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    const auto frame = std::chrono::microseconds(1000000 / 30);
    for (long tick = 0; !app.exitRequested(); ++tick) {
      if (window && !window->poll(stage)) break;
      if (script && !script->beforeTick() && o.headless) break;
      if (!script && o.headless && o.ticks >= 0 && tick >= o.ticks) break;
      stage.tick();
      if (tick == 0) trace("first tick");
      if (window) {
        if (stage.rasters().scale() != window->pixelScale()) {
          stage.rasters().setScale(window->pixelScale());
          stage.rasters().warmDiskCache(artInOrder, window->pixelScale());
          renderer.invalidate();
        }
        double s = window->pixelScale();
        renderer.resize(static_cast<int>(std::lround(Stage::kWidth * s)), static_cast<int>(std::lround(Stage::kHeight * s)));
        bool drawn = renderer.render(stage);
        if (tick == 0) trace("first render");
        window->present(renderer, drawn);
        if (traceRender && tick % 30 == 0)
          std::fprintf(stderr, "tick %ld: composited %.0f px\n", tick, renderer.lastDrawnArea());
        if (o.quitAfterFirstFrame) {
          trace("first frame");
          // The wall-clock moment of the first frame, for the start-up benchmark.
          std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::system_clock::now().time_since_epoch()).count()));
          std::fflush(stdout);
          break;
        }
        next += frame;
        auto now = clock::now();
        if (next > now) std::this_thread::sleep_until(next);
        else if (now - next > frame * 5) next = now;  // fell behind: do not race to catch up
      }
    }
    return 0;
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
