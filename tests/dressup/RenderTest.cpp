// `kavela render` through renderLook: the first-run look drawn headless is, pixel for pixel,
// the dressing room's own photo of it (and the face photo with --face); larger scales are
// drawn from the vector art; bad input is one line on stderr and a failing exit.
#include <cairo.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DressUpFixture.h"
#include "look/LookFile.h"
#include "look/LookJson.h"
#include "rooms/SoundOnOff.h"
#include "dressup/Photos.h"
#include "app/RenderLook.h"
#include "app/HeadlessDressingRoom.h"
#include "dressup/AtChange.h"
#include "platform/photos/PngFile.h"

namespace kavela::testing {
namespace {

// The whole game on the dressing room, as a player's first run sees it, taking its photos by
// the tool bar's camera buttons.
struct FirstRunRoom : DressUpFixture {
  void TestBody() override {}
  Bitmap photo(const std::string& button) {
    enterDressUp();
    ticks(1);
    tap("home.atChange.menuBs." + button);
    tickUntil([&] { return !photos.added().empty(); }, 60);
    return photos.added().empty() ? Bitmap() : photos.added().back();
  }
  // The face square as the face photo takes it, less the corner of the sound button that
  // reaches into it: a render shows the heroine only.
  Bitmap faceSquare() {
    enterDressUp();
    ticks(1);
    atChange().menuBs.visible = false;
    atChange().commentBox.visible = false;
    atChange().sound_atChange.visible = false;
    return facePicture();
  }
};

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A PNG's pixels as premultiplied ARGB; opaque pictures come back with their alpha set.
Bitmap readPicture(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  Bitmap out;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    const bool opaque = cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24;
    out = Bitmap(cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x) {
        uint32_t p = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride)[x];
        out.pixels[size_t(y) * out.width + x] = opaque ? p | 0xff000000u : p;
      }
  }
  cairo_surface_destroy(s);
  return out;
}

size_t differing(const Bitmap& a, const Bitmap& b) {
  if (a.width != b.width || a.height != b.height) return size_t(-1);
  size_t n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
  return n;
}

class Render : public ::testing::Test {
 protected:
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kavela-render-" + std::to_string(::getpid()));
  std::string lookFile;
  void SetUp() override {
    std::filesystem::create_directories(folder);
    lookFile = (folder / "first-run.json").string();
    std::ofstream(lookFile) << lookAsJson(OutfitState{});
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string out(const std::string& name) { return (folder / name).string(); }
  int render(const std::string& look, const std::string& to, double scale = 1, bool face = false, bool transparent = false) {
    Options::Render r;
    r.on = true;
    r.look = look;
    r.out = to;
    r.scale = scale;
    r.face = face;
    r.transparent = transparent;
    return renderLook(r);
  }
};

TEST_F(Render, TheFirstRunLookIsTheDressingRoomsOwnPhotoOfIt) {
  ASSERT_EQ(render(lookFile, out("whole.png")), 0);
  ASSERT_EQ(render(lookFile, out("face.png"), 1, true), 0);
  const Bitmap whole = readPicture(out("whole.png"));
  const Bitmap face = readPicture(out("face.png"));
  Bitmap photo, facePhoto;
  {
    FirstRunRoom room;
    photo = room.photo("cameraButton");
  }
  {
    FirstRunRoom room;
    facePhoto = room.faceSquare();
  }
  ASSERT_EQ(photo.width, 640);
  ASSERT_EQ(facePhoto.width, 220);
  EXPECT_EQ(differing(whole, photo), 0u) << "the wallpaper, the doll and the comment box as the camera takes them";
  EXPECT_EQ(differing(face, facePhoto), 0u);
  std::string error;
  auto carried = lookFromPhoto(bytesOf(out("whole.png")), error);
  ASSERT_TRUE(carried) << error;
  EXPECT_TRUE(*carried == OutfitState{}) << "a render carries its look as our photos do";
}

TEST_F(Render, ScalesAreDrawnFromTheArtAndTransparentLeavesTheWallpaperOut) {
  ASSERT_EQ(render(lookFile, out("big.png"), 4, false, true), 0);
  const Bitmap big = readPicture(out("big.png"));
  ASSERT_EQ(big.width, 2560);
  ASSERT_EQ(big.height, 3840);
  EXPECT_EQ(big.at(20, 20) >> 24, 0u) << "no wallpaper behind her";
  // Crisp: the outline of the doll's face has hard edges, many opaque pixels next to clear ones.
  int opaque = 0;
  for (int x = 0; x < big.width; ++x) opaque += (big.at(x, 2000) >> 24) == 0xff;
  EXPECT_GT(opaque, 100);
  // A photo of ours is a look file too.
  ASSERT_EQ(render(out("big.png"), out("again.png"), 0.5), 0);
  EXPECT_EQ(readPicture(out("again.png")).width, 320);
}

// The largest difference of one channel (alpha included) between two pictures of one size,
// and how many pixels differ at all.
struct Difference {
  int most = 0;
  size_t pixels = 0;
};
Difference differenceOf(const Bitmap& a, const Bitmap& b) {
  Difference d;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    if (a.pixels[i] == b.pixels[i]) continue;
    ++d.pixels;
    for (int shift = 0; shift < 32; shift += 8)
      d.most = std::max(d.most, std::abs(int((a.pixels[i] >> shift) & 0xff) - int((b.pixels[i] >> shift) & 0xff)));
  }
  return d;
}

// A picture drawn band by band (as `kavela render` writes it) is the one drawn whole, to the
// byte, with seams through the heroine's hair, face and clothes and the wallpaper's gradients,
// whether the pieces of its drawings are kept across the bands or rendered again for each band
// that cuts them; at scale 3.25 the wallpaper and the heroine are rendered in tiles.
TEST_F(Render, APictureDrawnInBandsIsThePictureDrawnWhole) {
  OutfitState look;
  look.dataHf = "h03f";
  look.dataHb = "h03b";
  look.wall = "w01";
  HeadlessDressingRoom room(look);
  AtChange* screen = room.screen();
  ASSERT_NE(screen, nullptr);
  struct Case {
    bool face, transparent;
    double scale;
    int bandRows;
  };
  for (const Case& c : {Case{false, false, 1, 97}, Case{false, true, 1.5, 113}, Case{true, false, 2, 61},
                        Case{false, false, 0.75, 720}, Case{false, false, 3.25, 1000}}) {
    const Bitmap whole = lookPicture(*screen, c.face, c.transparent, c.scale);
    for (size_t kept : {size_t(64) << 20, size_t(0)}) {
      Bitmap banded(whole.width, whole.height);
      int next = 0, bands = 0;
      EXPECT_TRUE(lookPictureInBands(*screen, c.face, c.transparent, c.scale, {c.bandRows, kept},
                                     [&](const uint32_t* pixels, int firstRow, int rows) {
                                       EXPECT_EQ(firstRow, next);
                                       EXPECT_LE(rows, c.bandRows);
                                       std::copy(pixels, pixels + size_t(rows) * whole.width,
                                                 banded.pixels.begin() + ptrdiff_t(firstRow) * whole.width);
                                       next = firstRow + rows;
                                       ++bands;
                                       return true;
                                     }));
      EXPECT_EQ(next, whole.height);
      EXPECT_EQ(bands, (whole.height + c.bandRows - 1) / c.bandRows);
      const Difference d = differenceOf(banded, whole);
      const std::string what = "face " + std::to_string(c.face) + ", transparent " + std::to_string(c.transparent) +
                               ", scale " + std::to_string(c.scale) + ", " + std::to_string(bands) + " bands, " +
                               (kept ? "drawings kept whole" : "drawings cut at the seams");
      EXPECT_EQ(d.pixels, 0u) << what << ": " << d.pixels << " pixels up to " << d.most << " levels apart";
    }
  }
  // A band refused stops the drawing.
  int handed = 0;
  EXPECT_FALSE(lookPictureInBands(*screen, false, false, 1, {100, 0}, [&](const uint32_t*, int, int) { return ++handed < 2; }));
  EXPECT_EQ(handed, 2);
}

TEST_F(Render, BadInputIsOneLineOnStderrAndAFailingExit) {
  std::ofstream(out("bad.json")) << "{\"dataHf_01\": ";
  std::string unknown = lookAsJson(OutfitState{});
  unknown.replace(unknown.find("\"t01\""), 5, "\"t77\"");
  std::ofstream(out("unknown.json")) << unknown;
  const std::pair<std::string, std::string> cases[] = {
      {out("missing.json"), out("a.png")},
      {out("bad.json"), out("b.png")},
      {out("unknown.json"), out("c.png")},
      {lookFile, out("no folder/d.png")},
  };
  for (const auto& [look, to] : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_NE(render(look, to), 0) << look << " -> " << to;
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("kavela render: ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_FALSE(std::filesystem::exists(to)) << to;
  }
}

// A look written by hand names only what it changes; a key or a code the game does not know
// is refused, named in the one line.
TEST_F(Render, AHandWrittenLookOfTwoKeysRendersAndAnUnknownKeyOrCodeIsNamed) {
  std::ofstream(out("two.json")) << R"({"dataT_01": "t00", "wall_01": "w09"})";
  ASSERT_EQ(render(out("two.json"), out("two.png")), 0);
  std::string error;
  auto carried = lookFromPhoto(bytesOf(out("two.png")), error);
  ASSERT_TRUE(carried) << error;
  OutfitState expected;
  expected.dataT = "t00";
  expected.wall = "w09";
  EXPECT_TRUE(*carried == expected);
  const std::pair<const char*, const char*> refused[] = {
      {R"({"dataT_01": "t00", "shoes": "sh02"})", "shoes"},
      {R"({"dataSh_01": "sh99"})", "dataSh_01"},
      {R"({"dataCV_01": "no"})", "dataCV_01"},
  };
  for (const auto& [look, named] : refused) {
    std::ofstream(out("refused.json")) << look;
    ::testing::internal::CaptureStderr();
    EXPECT_NE(render(out("refused.json"), out("refused.png")), 0) << look;
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(named), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_FALSE(std::filesystem::exists(out("refused.png")));
  }
}

// What stands at the output path before a render, and what must stand there after it.
struct PlacedOutput {
  const char* name;
  enum class Kind { nothing, file, fifo, device, folder, linkToDevice, linkToNothing, linkToFile } kind;
  bool written;  // a picture is there afterwards (at the link's target for a link)
};

bool isPng(const std::string& path) { return bytesOf(path).rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

class RenderOutput : public Render, public ::testing::WithParamInterface<PlacedOutput> {
 protected:
  std::string outside() { return out("outside.txt"); }
  void place(const std::string& path, PlacedOutput::Kind kind) {
    using Kind = PlacedOutput::Kind;
    switch (kind) {
      case Kind::nothing: break;
      case Kind::file: std::ofstream(path) << "an old picture"; break;
      case Kind::fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
      case Kind::device:
        // A node like /dev/null's, in our own folder; without root a link to /dev/null stands in.
        if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
          std::filesystem::create_symlink("/dev/null", path);
        break;
      case Kind::folder: std::filesystem::create_directory(path); break;
      case Kind::linkToDevice: std::filesystem::create_symlink("/dev/null", path); break;
      case Kind::linkToNothing: std::filesystem::create_symlink(out("nowhere.png"), path); break;
      case Kind::linkToFile:
        std::ofstream(out("target.png")) << "an old picture";
        std::filesystem::create_symlink("target.png", path);
        break;
    }
  }
  // Nothing but the named files: no temporary file of the render is left behind.
  std::vector<std::string> leftovers() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
      std::string n = e.path().filename().string();
      if (n != "first-run.json" && n != "outside.txt" && n != "out.png" && n != "out.png.part" && n != "target.png")
        names.push_back(n);
    }
    return names;
  }
};

TEST_P(RenderOutput, OnlyARegularFileOrALinkToOneIsReplacedAndNothingPlantedBesideItIsFollowed) {
  const PlacedOutput& c = GetParam();
  std::ofstream(outside()) << "not the render's";
  const std::string to = out("out.png");
  place(to, c.kind);
  // Links planted where a writer might put its temporary file lead out of the folder.
  std::filesystem::create_symlink(outside(), to + ".part");
  struct stat before {};
  ::lstat(to.c_str(), &before);

  ::testing::internal::CaptureStderr();
  const int status = render(lookFile, to);
  const std::string said = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(bytesOf(outside()), "not the render's") << "a planted link was written through";
  EXPECT_TRUE(leftovers().empty()) << leftovers().front();
  if (c.written) {
    EXPECT_EQ(status, 0) << said;
    EXPECT_TRUE(said.empty()) << said;
    if (c.kind == PlacedOutput::Kind::linkToFile) {
      EXPECT_TRUE(std::filesystem::is_symlink(to)) << "the link stays, its target takes the picture";
      EXPECT_TRUE(isPng(out("target.png")));
    } else {
      EXPECT_TRUE(isPng(to));
    }
    return;
  }
  EXPECT_NE(status, 0);
  EXPECT_EQ(said.rfind("kavela render: " + to + " is ", 0), 0u) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  struct stat after {};
  ASSERT_EQ(::lstat(to.c_str(), &after), 0) << "what stood at the path is gone";
  EXPECT_EQ(after.st_mode, before.st_mode) << "what stood at the path was replaced";
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_FALSE(std::filesystem::exists(out("nowhere.png"))) << "a link to nothing was written through";
}

using Kind = PlacedOutput::Kind;
const PlacedOutput kOutputs[] = {
    {"Nothing", Kind::nothing, true},          {"RegularFile", Kind::file, true},
    {"LinkToAFile", Kind::linkToFile, true},   {"Fifo", Kind::fifo, false},
    {"DeviceNode", Kind::device, false},       {"Folder", Kind::folder, false},
    {"LinkToADevice", Kind::linkToDevice, false}, {"LinkToNothing", Kind::linkToNothing, false},
};
INSTANTIATE_TEST_SUITE_P(Outputs, RenderOutput, ::testing::ValuesIn(kOutputs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavela::testing
