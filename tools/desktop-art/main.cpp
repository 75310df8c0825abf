// Draws the pictures the desktop install needs, at build time, with the game's own art and
// renderer (no downloads, no other tools):
//   kavela-desktop-art icons ICON.svg OUTPUT_DIR SIZE...   kavela-SIZE.png for each size
//   kavela-desktop-art portraits OUTPUT_DIR                the heroine in three looks
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameConfig.h"
#include "look/ColourTables.h"
#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "look/VariantTables.h"

using namespace kavela;
namespace fs = std::filesystem;

namespace {

bool writePng(cairo_surface_t* surface, const fs::path& file) {
  bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
  if (!ok) std::fprintf(stderr, "desktop art: cannot write %s\n", file.c_str());
  return ok;
}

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
    ok = rsvg_handle_render_document(handle, cr, &viewport, nullptr) && ok;
    cairo_destroy(cr);
    ok = writePng(s, out / ("kavela-" + std::to_string(size) + ".png")) && ok;
    cairo_surface_destroy(s);
  }
  g_object_unref(handle);
  return ok ? 0 : 1;
}

// One look of the heroine: the frame each doll layer shows, its garment variant and her
// skin, hair and eye colours.
struct Look {
  const char* file;
  const char *hair, *outer, *onepiece, *tops, *bottoms, *socks, *shoes, *variant, *skin, *hairColour, *eyes;
};

const Look kLooks[] = {
    {"kavela-look-1.png", "h03", "ot00", "on00", "t01", "b01", "so01", "sh01", "cc1", "yellow", "yellow", "yellow"},
    {"kavela-look-2.png", "h01", "ot00", "on01", "t00", "b00", "so03", "sh03", "cc4", "white", "black", "black"},
    {"kavela-look-3.png", "h02", "ot01", "on00", "t02", "b02", "so02", "sh02", "cc2", "yellow", "white", "white"},
};

void addLayer(Clip& holder, const char* symbol, const std::string& code, const ColorTransform& ct) {
  if (!ArtLibrary::current().hasSymbol(symbol)) return;
  auto c = ArtLibrary::create(symbol);
  auto* clip = dynamic_cast<Clip*>(c.get());
  if (clip && !code.empty() && clip->symbolDef()->frameOf(code)) clip->gotoAndStop(code);
  c->setColorTransform(ct);
  holder.addChild(std::move(c));
}

int portraits(const fs::path& out) {
  Stage stage{gameConfig().stage};
  ArtLibrary art(ArtLibrary::defaultDir());
  bool ok = true;
  for (const Look& l : kLooks) {
    Clip holder;
    ColorTransform g = variantTransform(VariantKind::Garment, l.variant);
    std::string eyes = std::string(l.eyes) == "black" ? "EyesB" : std::string(l.eyes) == "white" ? "EyesW" : "Eyes";
    addLayer(holder, "HairB", std::string(l.hair) + "b", hairTransform(l.hairColour, false));
    addLayer(holder, "Body", "", skinTransform(l.skin));
    addLayer(holder, "Panty", "", {});
    addLayer(holder, "Underwear", "", {});
    addLayer(holder, "Socks", l.socks, g);
    addLayer(holder, "Shoes", l.shoes, variantTransform(VariantKind::Shoes, l.variant));
    addLayer(holder, "Bottoms", l.bottoms, g);
    addLayer(holder, "Onepeace", l.onepiece, g);
    addLayer(holder, "Tops", l.tops, g);
    addLayer(holder, "Outer", l.outer, g);
    addLayer(holder, "Eyebrrows", "eb01", {});
    addLayer(holder, eyes.c_str(), "es01", {});
    addLayer(holder, "Mouth", "mth01", {});
    addLayer(holder, "Effect1", "efA01", {});
    addLayer(holder, "Effect2", "efB00", {});
    addLayer(holder, "HairF", std::string(l.hair) + "f", hairTransform(l.hairColour, true));
    Bitmap b = Renderer::capture(holder, stage.rasters(), 0, 0, {0, 20, 370, 920}, 0x00000000);
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(b.pixels.data()),
                                                             CAIRO_FORMAT_ARGB32, b.width, b.height, b.width * 4);
    ok = writePng(s, out / l.file) && ok;
    cairo_surface_destroy(s);
  }
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() >= 4 && args[0] == "icons") {
      fs::create_directories(args[2]);
      std::vector<int> sizes;
      for (size_t i = 3; i < args.size(); ++i) sizes.push_back(std::stoi(args[i]));
      return icons(args[1], args[2], sizes);
    }
    if (args.size() == 2 && args[0] == "portraits") {
      fs::create_directories(args[1]);
      return portraits(args[1]);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "desktop art: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "usage: kavela-desktop-art icons ICON.svg OUTPUT_DIR SIZE... | portraits OUTPUT_DIR\n");
  return 2;
}
