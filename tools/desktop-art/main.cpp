// Draws the pictures the desktop install needs, at build time, with the game's own art and
// renderer (no downloads, no other tools):
//   kavela-desktop-art icons ICON.svg OUTPUT_DIR SIZE...   kavela-SIZE.png for each size
//   kavela-desktop-art portraits OUTPUT_DIR                the heroine in three looks
//   kavela-desktop-art ink OUTPUT_DIR LANGUAGE...          the ink box of every drawing, as
//                                                          the art's words are shown in each
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/GameConfig.h"
#include "app/HeadlessDressingRoom.h"
#include "look/Look.h"
#include "platform/ArtLibrary.h"
#include "platform/Drawing.h"
#include "platform/Stage.h"
#include "platform/text/Language.h"

using namespace kavela;
namespace fs = std::filesystem;

namespace {

// A failure is printed and returned as false, not thrown, so callers can go on to their next
// picture and fold the result into an exit code. The surface stays the caller's to destroy.
bool writePng(cairo_surface_t* surface, const fs::path& file) {
  bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
  if (!ok) std::fprintf(stderr, "desktop art: cannot write %s\n", file.c_str());
  return ok;
}

// The SVG is parsed once and rendered anew for each size, so small icons are not scaled down from
// large ones. One failed size does not stop the rest, but makes the result 1.
int icons(const std::string& svg, const fs::path& out, const std::vector<int>& sizes) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(svg.c_str(), &error);
  if (!handle) {
    std::fprintf(stderr, "desktop art: cannot read %s: %s\n", svg.c_str(), error ? error->message : "?");
    return 1;
  }
  bool ok = true;
  for (int size : sizes) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    RsvgRectangle viewport{0, 0, double(size), double(size)};
    // The call stands left of `&&` so that it still runs after an earlier failure; the other way
    // round, one bad size would skip the drawing of all later ones.
    ok = rsvg_handle_render_document(handle, cr, &viewport, nullptr) && ok;
    cairo_destroy(cr);
    ok = writePng(s, out / ("kavela-" + std::to_string(size) + ".png")) && ok;
    cairo_surface_destroy(s);
  }
  g_object_unref(handle);
  return ok ? 0 : 1;
}

// The heroine in three looks, each on the game's own doll, dressed by its rules.
struct Portrait {
  const char* file;
  // Item numbers handed to wear(). Each row of the table sets either `onepiece` or both `tops` and
  // `bottoms`, with 0 for the others.
  int hair, outer, onepiece, tops, bottoms, socks, shoes;
  const char *variant, *skin, *hairColour, *eyes;
};

const Portrait kPortraits[] = {
    {"kavela-look-1.png", 3, 0, 0, 1, 1, 1, 1, "cc1", "yellow", "yellow", "yellow"},
    {"kavela-look-2.png", 1, 0, 1, 0, 0, 3, 3, "cc4", "white", "black", "black"},
    {"kavela-look-3.png", 2, 1, 0, 2, 2, 2, 2, "cc2", "yellow", "white", "white"},
};

OutfitState lookOf(const Portrait& p) {
  OutfitState look;
  look.dataCV = false;
  // Effect1 is the one piece not taken from the table: it is 1 in each portrait.
  const std::pair<Category, int> worn[] = {{Category::Hair, p.hair},       {Category::Outer, p.outer},
                                           {Category::Onepeace, p.onepiece}, {Category::Tops, p.tops},
                                           {Category::Bottoms, p.bottoms}, {Category::Socks, p.socks},
                                           {Category::Shoes, p.shoes},     {Category::Effect1, 1}};
  for (auto [category, item] : worn) wear(look, category, item);
  // One variant serves all garment categories, so the first portrait sets "cc1" on each of them.
  for (Category garment : garmentCategories()) setVariant(look, garment, p.variant);
  look.dataSkC = p.skin, look.dataHrC = p.hairColour, look.dataEyC = p.eyes;
  return look;
}

int portraits(const fs::path& out) {
  HeadlessDressingRoom room{OutfitState{}};
  bool ok = true;
  for (const Portrait& p : kPortraits) {
    Bitmap b = room.dress(lookOf(p), {0, 20, 370, 920}, false, 0x00000000);
    // The surface borrows the bitmap's pixels without copying, so `b` must outlive `s`. Rows are
    // taken as tightly packed, four bytes a pixel.
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(b.pixels.data()),
                                                             CAIRO_FORMAT_ARGB32, b.width, b.height, b.width * 4);
    ok = writePng(s, out / p.file) && ok;
    cairo_surface_destroy(s);
  }
  return ok ? 0 : 1;
}

// Every drawing's ink measured as a start from an empty cache measures it (a reading of the
// drawing's own text), for each language: one file per sheet and text, which the game reads
// instead of measuring (ArtSheet::readShippedMeasuresIn).
int ink(const fs::path& out, const std::vector<std::string>& languages) {
  // Deletes the whole output directory first, so no measures of an earlier run remain; it must
  // hold nothing else worth keeping.
  fs::remove_all(out);
  fs::create_directories(out);
  Stage stage{gameConfig().stage};
  for (const std::string& language : languages) {
    // The language is set before the library is built, and each language gets a library of its
    // own.
    setShownLanguage(language);
    ArtLibrary art(ArtLibrary::defaultDir());
    std::map<ArtSheet*, std::vector<std::string>> ids;
    for (const Drawing* d : art.drawingsInOrder({})) ids[&d->sheet()].push_back(d->id());
    // Gives the map's entries an index for the threads to share. The pointers hold because the map
    // is not changed after this.
    std::vector<std::pair<ArtSheet* const, std::vector<std::string>>*> sheets;
    for (auto& each : ids) sheets.push_back(&each);
    std::atomic<size_t> next{0};
    auto measure = [&] {
      // `next++` hands each index to one thread only, so no sheet is measured by two at once. With
      // 3 sheets and 2 threads, 0, 1 and 2 are work, and 3 and 4 end the loops.
      for (size_t i; (i = next++) < sheets.size();)
        for (const std::string& id : sheets[i]->second) ArtSheet::Reading(*sheets[i]->first, id).boxOf(id, 1.0);
    };
    std::vector<std::thread> threads;
    // Counting starts at 1 because this thread measures too. 16 cores give 7 extra threads; an
    // unknown count, reported as 0, gives none.
    for (unsigned t = 1; t < std::clamp(std::thread::hardware_concurrency(), 1u, 8u); ++t) threads.emplace_back(measure);
    measure();
    // All threads must be done before the sheets' measures are written below, and before the
    // locals they refer to go away.
    for (std::thread& t : threads) t.join();
    for (auto& [sheet, unused] : ids) {
      std::ofstream file(out / sheet->measuresName());
      if (!(file << sheet->measureLines())) {
        std::fprintf(stderr, "desktop art: cannot write %s\n", (out / sheet->measuresName()).c_str());
        return 1;
      }
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() >= 4 && args[0] == "icons") {
      fs::create_directories(args[2]);
      std::vector<int> sizes;
      // All sizes are parsed before anything is drawn, so a word such as "abc" throws and ends in
      // exit code 1 with no icon written.
      for (size_t i = 3; i < args.size(); ++i) sizes.push_back(std::stoi(args[i]));
      return icons(args[1], args[2], sizes);
    }
    if (args.size() >= 3 && args[0] == "ink") return ink(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    if (args.size() == 2 && args[0] == "portraits") {
      fs::create_directories(args[1]);
      return portraits(args[1]);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "desktop art: %s\n", e.what());
    return 1;
  }
  // Reached by an unknown mode or a wrong number of arguments; 2 tells this apart from failed
  // work, which returns 1.
  std::fprintf(stderr, "usage: kavela-desktop-art icons ICON.svg OUTPUT_DIR SIZE... | portraits OUTPUT_DIR | ink OUTPUT_DIR LANGUAGE...\n");
  return 2;
}
