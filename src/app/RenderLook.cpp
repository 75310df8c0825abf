#include "app/RenderLook.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/HeadlessDressingRoom.h"
#include "app/Home.h"
#include "look/LookFile.h"
#include "look/LookJson.h"
#include "rooms/SoundOnOff.h"
#include "dressup/AtChange.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "platform/photos/PngFile.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/SmallFile.h"
#include "rooms/ScreenHub.h"

namespace kavela {

namespace {
constexpr uint32_t kOpaqueWhite = 0xffffffff;
constexpr double kFaceLeft = 75, kFaceTop = 35, kFaceSide = 220;  // as the face photo

// Why `path` cannot take the picture, or "": only a regular file (or a link to one) is
// replaced, never a FIFO, a device, a folder or a link to nothing.
std::string refusedOutput(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return S_ISREG(info.st_mode) ? "" : kindOf(info.st_mode);
  if (errno == ENOENT && ::lstat(path.c_str(), &info) == 0) return "is a link to nothing";
  return "";
}

// The picture goes into a fresh temporary file beside its place, renamed over it when whole,
// so that a failed run leaves no half picture and nothing at the path but the file is touched.
bool writePicture(const std::string& path, Bitmap& picture, const OutfitState& look, std::string& error) {
  std::filesystem::path target = replacedFile(path, error);
  if (target.empty()) {
    error = path + ": " + error;
    return false;
  }
  std::string png = encodePng(picture, lookAsJson(look), error);
  if (png.empty()) {
    error = path + ": " + error;
    return false;
  }
  AtomicFileWriter file(target, 0644);
  if (file.write(png) && file.commit()) return true;
  error = path + ": " + file.error();
  return false;
}
}  // namespace

Bitmap lookPicture(AtChange& screen, bool face, bool transparent, double scale) {
  Stage& stage = *static_cast<DisplayObject&>(screen).stage();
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
  if (std::string refused = refusedOutput(render.out); !refused.empty()) {
    std::fprintf(stderr, "kavela render: %s %s, not a file to write a picture into\n", render.out.c_str(), refused.c_str());
    return 1;
  }
  Bitmap picture;
  OutfitState shown;
  {
    HeadlessDressingRoom room(*look);
    AtChange* screen = room.screen();
    if (!screen) {
      std::fprintf(stderr, "kavela render: the dressing room did not open\n");
      return 1;
    }
    picture = lookPicture(*screen, render.face, render.transparent, render.scale);
    shown = room.look();
  }
  if (!writePicture(render.out, picture, shown, error)) {
    std::fprintf(stderr, "kavela render: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace kavela
