/*
 * Renders a look to a PNG by running the real game headless for two ticks. renderLook reads the
 * look, installs the quiet facilities, builds the stage and Main, and steps the game into the
 * dressing room. lookPicture then hides what does not belong and captures the stage, and
 * writePicture stores the result with the look inside. The look is read before anything is built,
 * so a bad file ends the run early.
 */
#include "dressup/RenderLook.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/GameConfig.h"
#include "app/Home.h"
#include "app/LookFile.h"
#include "app/LookJson.h"
#include "app/Main.h"
#include "app/SoundOnOff.h"
#include "app/StartPage.h"
#include "dressup/AtChange.h"
#include "platform/ArtLibrary.h"
#include "platform/Renderer.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/browser/Browser.h"
#include "platform/photos/PngFile.h"
#include "platform/photos/RecordingPhotoLibrary.h"
#include "platform/sound/SilentSoundDevice.h"
#include "platform/store/MemoryStore.h"
#include "rooms/ScreenHub.h"

namespace kavela {

namespace {
constexpr uint32_t kOpaqueWhite = 0xffffffff;
constexpr double kFaceLeft = 75, kFaceTop = 35, kFaceSide = 220;  // as the face photo

// What a render run needs besides the art: nothing it does reaches the player's saves,
// photos, browser or speakers.
struct QuietFacilities {
  MemoryStore store;
  RecordingPhotoLibrary photos;
  RecordingBrowser browser;
  SilentSoundDevice sound;
  QuietFacilities() {
    Services& s = Services::get();
    s.setStore(&store);
    s.setPhotos(&photos);
    s.setBrowser(&browser);
    SoundDevice::setCurrent(&sound);
  }
  // Unhooks the members before they are destroyed, so the global services are not left pointing at
  // them.
  ~QuietFacilities() {
    SoundDevice::setCurrent(nullptr);
    Services& s = Services::get();
    s.setStore(nullptr);
    s.setPhotos(nullptr);
    s.setBrowser(nullptr);
  }
};

// Writes the PNG next to its place first, so that a failed run leaves no half picture.
bool writePicture(const std::string& path, Bitmap& picture, const OutfitState& look, std::string& error) {
  // For out.png the work goes to out.png.part; being in the same directory, it can be renamed over
  // the target in one step.
  const std::string temp = path + ".part";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  bool written = writePng(fd, picture, lookAsJson(look), error);
  // A close can report a late write error, but it must not replace the message of an earlier
  // failure.
  if (::close(fd) != 0 && written) {
    error = std::strerror(errno);
    written = false;
  }
  if (written && std::rename(temp.c_str(), path.c_str()) != 0) {
    error = std::strerror(errno);
    written = false;
  }
  if (!written) {
    ::unlink(temp.c_str());
    error = path + ": " + error;
  }
  return written;
}
}  // namespace

Bitmap lookPicture(AtChange& screen, bool face, bool transparent, double scale) {
  // AtChange has its own stage(tween, handler), which hides the inherited stage(), hence the cast.
  Stage& stage = *static_cast<DisplayObject&>(screen).stage();
  // These visibility settings are not put back; renderLook discards the screen after the picture.
  screen.menuBs.visible = false;
  screen.sound_atChange.visible = false;
  screen.commentBox.visible = !face && hubOf(screen).dataCV;
  screen.wallPaper.visible = !transparent;
  const uint32_t fill = transparent ? 0 : kOpaqueWhite;
  if (face) return Renderer::capture(stage, stage.rasters(), -kFaceLeft, -kFaceTop, {0, 0, kFaceSide, kFaceSide}, fill, scale);
  return Renderer::capture(stage, stage.rasters(), 0, 0, {0, 0, double(stage.stageWidth()), double(stage.stageHeight())},
                           fill, scale);
}

int renderLook(const Options::Render& render) {
  std::string error;
  auto look = readLookFile(render.look, error);
  if (!look) {
    std::fprintf(stderr, "kavela render: %s\n", error.c_str());
    return 1;
  }
  // Declared before the stage so that the game finds the facilities when it starts and they are
  // destroyed after it.
  QuietFacilities facilities;
  Stage stage(gameConfig().stage);
  ArtLibrary art(ArtLibrary::defaultDir());
  auto& root = static_cast<Main&>(stage.addChild(std::make_unique<Main>()));
  // Set before the first tick, since that is when the hub takes over with the look.
  root.lookFromPhoto = *look;
  root.startPage->finishStartPage = true;
  stage.tick();  // the hub takes over, in the look
  root.home->kigaeru = true;
  stage.tick();  // the dressing room is set up
  AtChange* screen = root.home->atChange;
  if (!screen) {
    std::fprintf(stderr, "kavela render: the dressing room did not open\n");
    return 1;
  }
  Bitmap picture = lookPicture(*screen, render.face, render.transparent, render.scale);
  // Copied now because the hub goes with the tree emptied next; taken from the hub, it is the look
  // as worn, not as read from the file.
  const OutfitState shown = *root.home;
  while (!stage.children().empty()) stage.removeChild(*stage.children().back());
  if (!writePicture(render.out, picture, shown, error)) {
    std::fprintf(stderr, "kavela render: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace kavela
