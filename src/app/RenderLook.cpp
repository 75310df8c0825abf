#include "app/RenderLook.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "app/HeadlessDressingRoom.h"
#include "app/Home.h"
#include "look/LookFile.h"
#include "look/LookJson.h"
#include "rooms/SoundOnOff.h"
#include "dressup/AtChange.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "platform/photos/PngRows.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/SmallFile.h"
#include "rooms/ScreenHub.h"

namespace kavela {

namespace {
constexpr uint32_t kOpaqueWhite = 0xffffffff;
constexpr double kFaceLeft = 75, kFaceTop = 35, kFaceSide = 220;  // as the face photo

// The dressing room as its picture shows it: the tool bar and the sound button hidden, the
// comment box by the look's toggle (never on the face), the wallpaper unless left out.
void showForPicture(AtChange& screen, bool face, bool transparent) {
  screen.menuBs.visible = false;
  screen.sound_atChange.visible = false;
  screen.commentBox.visible = !face && hubOf(screen).dataCV;
  screen.wallPaper.visible = !transparent;
}

uint32_t pictureFill(bool transparent) { return transparent ? 0 : kOpaqueWhite; }

// The part of the stage a picture shows: the whole stage, or the face square.
struct PictureFrame {
  double translateX, translateY;
  Rect clip;
};
PictureFrame pictureFrame(AtChange& screen, bool face) {
  Stage& stage = *static_cast<DisplayObject&>(screen).stage();
  if (face) return {-kFaceLeft, -kFaceTop, {0, 0, kFaceSide, kFaceSide}};
  return {0, 0, {0, 0, double(stage.stageWidth()), double(stage.stageHeight())}};
}

// Why `path` cannot take the picture, or "": only a regular file (or a link to one) is
// replaced, never a FIFO, a device, a folder or a link to nothing.
std::string refusedOutput(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return S_ISREG(info.st_mode) ? "" : kindOf(info.st_mode);
  if (errno == ENOENT && ::lstat(path.c_str(), &info) == 0) return "is a link to nothing";
  return "";
}

// A band of the picture holds about this many bytes: a picture many times the stage's size is
// drawn and encoded a band at a time. The pieces its drawings are rendered in are kept while
// the bands cross them, within the second.
constexpr size_t kBandBytes = 24u << 20;
constexpr size_t kKeptPieceBytes = 48u << 20;

// The PNG rows of a band are encoded on a thread of their own while the next band is drawn.
class EncodedAside {
 public:
  EncodedAside(PngRows& png, int width) : png_(png), width_(width) {}
  ~EncodedAside() { wait(); }
  bool put(const uint32_t* pixels, int rows) {
    if (!wait()) return false;
    band_.assign(pixels, pixels + size_t(rows) * width_);
    encoder_ = std::thread([this, rows] { ok_ = png_.write(band_.data(), rows, width_); });
    return true;
  }
  // Whether every band handed so far is encoded (waits for the last).
  bool wait() {
    if (encoder_.joinable()) encoder_.join();
    return ok_;
  }

 private:
  PngRows& png_;
  const int width_;
  std::vector<uint32_t> band_;
  std::thread encoder_;
  bool ok_ = true;
};

// The picture goes into a fresh temporary file beside its place, its PNG rows written as each
// band is drawn, renamed over it when whole, so that a failed run leaves no half picture and
// nothing at the path but the file is touched.
bool writePicture(const std::string& path, AtChange& screen, const Options::Render& render, const OutfitState& look,
                  std::string& error) {
  std::filesystem::path target = replacedFile(path, error);
  if (target.empty()) {
    error = path + ": " + error;
    return false;
  }
  const PictureFrame frame = pictureFrame(screen, render.face);
  const int width = static_cast<int>(std::lround(frame.clip.width * render.scale));
  const int height = static_cast<int>(std::lround(frame.clip.height * render.scale));
  AtomicFileWriter file(target, 0644);
  PngRows png(width, height, !render.transparent, lookAsJson(look), [&file](std::string_view bytes) { return file.write(bytes); });
  const int bandRows = static_cast<int>(std::max<size_t>(1, kBandBytes / (size_t(std::max(width, 1)) * 4)));
  EncodedAside encoder(png, width);
  bool drawn = lookPictureInBands(screen, render.face, render.transparent, render.scale, {bandRows, kKeptPieceBytes},
                                  [&encoder](const uint32_t* pixels, int, int rows) { return encoder.put(pixels, rows); });
  drawn = encoder.wait() && drawn;
  if (drawn && png.finish() && file.commit()) return true;
  error = path + ": " + (file.ok() ? png.error() : file.error());
  return false;
}
}  // namespace

Bitmap lookPicture(AtChange& screen, bool face, bool transparent, double scale) {
  Stage& stage = *static_cast<DisplayObject&>(screen).stage();
  showForPicture(screen, face, transparent);
  const PictureFrame frame = pictureFrame(screen, face);
  return Renderer::capture(stage, stage.rasters(), frame.translateX, frame.translateY, frame.clip, pictureFill(transparent),
                           scale);
}

bool lookPictureInBands(AtChange& screen, bool face, bool transparent, double scale, const Renderer::Bands& bands,
                        const Renderer::BandSink& take) {
  Stage& stage = *static_cast<DisplayObject&>(screen).stage();
  showForPicture(screen, face, transparent);
  const PictureFrame frame = pictureFrame(screen, face);
  return Renderer::captureInBands(stage, stage.rasters(), frame.translateX, frame.translateY, frame.clip,
                                  pictureFill(transparent), scale, bands, take);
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
  HeadlessDressingRoom room(*look);
  AtChange* screen = room.screen();
  if (!screen) {
    std::fprintf(stderr, "kavela render: the dressing room did not open\n");
    return 1;
  }
  if (!writePicture(render.out, *screen, render, room.look(), error)) {
    std::fprintf(stderr, "kavela render: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace kavela
