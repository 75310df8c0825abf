// Draws contact sheets of the heroine's art: every frame of every doll layer, and the doll in
// every colour variant, as PNG files, for reviewing the art.
//   kavela-contact-sheet OUTPUT_DIR
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ItemCodes.h"
#include "face/ColourTables.h"
#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "wardrobe/VariantTables.h"

using namespace kavela;

namespace {

struct Sheet {
  cairo_surface_t* surface;
  cairo_t* cr;
  int cellW, cellH, columns;
};

Sheet newSheet(int cells, int cellW, int cellH, int columns) {
  int rows = (cells + columns - 1) / columns;
  Sheet s{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cellW * columns, cellH * rows + 4), nullptr, cellW, cellH, columns};
  s.cr = cairo_create(s.surface);
  cairo_set_source_rgb(s.cr, 0.93, 0.93, 0.95);
  cairo_paint(s.cr);
  return s;
}

// Puts a capture into cell i with a caption.
void place(Sheet& s, int i, const Bitmap& b, const std::string& caption) {
  int cx = (i % s.columns) * s.cellW, cy = (i / s.columns) * s.cellH;
  cairo_surface_t* img = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(b.pixels.data())), CAIRO_FORMAT_ARGB32, b.width, b.height, b.width * 4);
  cairo_save(s.cr);
  cairo_translate(s.cr, cx + 4, cy + 4);
  double k = std::min(double(s.cellW - 8) / b.width, double(s.cellH - 26) / b.height);
  cairo_scale(s.cr, k, k);
  cairo_set_source_surface(s.cr, img, 0, 0);
  cairo_paint(s.cr);
  cairo_restore(s.cr);
  cairo_surface_destroy(img);
  cairo_set_source_rgb(s.cr, 0.2, 0.2, 0.3);
  cairo_set_font_size(s.cr, 14);
  cairo_move_to(s.cr, cx + 6, cy + s.cellH - 8);
  cairo_show_text(s.cr, caption.c_str());
}

void save(Sheet& s, const std::filesystem::path& file) {
  cairo_destroy(s.cr);
  cairo_surface_write_to_png(s.surface, file.c_str());
  cairo_surface_destroy(s.surface);
  std::printf("%s\n", file.c_str());
}

Bitmap capture(Stage& stage, DisplayObject& holder, const Rect& area) {
  return Renderer::capture(holder, stage.rasters(), 0, 0, area, 0xFFFFFFFF);
}

// One look of the doll, as layer symbols and the frame each shows.
struct Layer {
  const char* symbol;
  std::string code;
  ColorTransform ct;
};

std::vector<Layer> dollLayers(const std::string& garment, const std::string& skin, const std::string& hair,
                              const std::string& eyes, int outfit) {
  static const char* outfits[][6] = {
      // outer, onepiece, tops, bottoms, socks, shoes
      {"ot00", "on00", "t01", "b01", "so01", "sh01"}, {"ot01", "on00", "t02", "b02", "so02", "sh02"},
      {"ot00", "on01", "t00", "b00", "so03", "sh03"}, {"ot03", "on00", "t05", "b04", "so05", "sh06"},
  };
  const char** o = outfits[outfit % 4];
  ColorTransform g = variantTransform(VariantTable::Garment, garment);
  ColorTransform sh = variantTransform(VariantTable::Shoes, garment);
  std::string eyeLayer = eyes == "black" ? "EyesB" : eyes == "white" ? "EyesW" : "Eyes";
  static std::string eyeName;
  eyeName = eyeLayer;
  return {{"HairB", "h03b", hairTransform(hair, false)}, {"Body", "", skinTransform(skin)}, {"Panty", "", {}},
          {"Underwear", "", {}}, {"Socks", o[4], g}, {"Shoes", o[5], sh}, {"Bottoms", o[3], g},
          {"Onepeace", o[1], g}, {"Tops", o[2], g}, {"Outer", o[0], g}, {"Eyebrrows", "eb01", {}},
          {eyeName.c_str(), "es01", {}}, {"Mouth", "mth01", {}}, {"Effect1", "efA01", {}}, {"Effect2", "efB00", {}},
          {"HairF", "h03f", hairTransform(hair, true)}};
}

Bitmap drawDoll(Stage& stage, const std::vector<Layer>& layers) {
  Clip holder;
  for (const Layer& l : layers) {
    if (!ArtLibrary::current().hasSymbol(l.symbol)) continue;
    auto c = ArtLibrary::create(l.symbol);
    auto* clip = dynamic_cast<Clip*>(c.get());
    if (clip && !l.code.empty()) clip->gotoAndStop(l.code);
    c->setColorTransform(l.ct);
    holder.addChild(std::move(c));
  }
  return capture(stage, holder, {0, 20, 360, 920});
}

// A whole look: every layer of the doll with its item, for the review sheets below.
struct Look {
  std::string hairF = "h01f", hairB = "h01b", outer = "ot00", onepiece = "on00", tops = "t01", bottoms = "b01",
              socks = "so01", shoes = "sh01", skin = "yellow", hair = "yellow", eyes = "yellow", wall;
  std::string variant = "cc1";
};

Bitmap drawLook(Stage& stage, const Look& look, const Rect& area) {
  ColorTransform g = variantTransform(VariantTable::Garment, look.variant);
  ColorTransform sh = variantTransform(VariantTable::Shoes, look.variant);
  const char* eyes = look.eyes == "black" ? "EyesB" : look.eyes == "white" ? "EyesW" : "Eyes";
  bool band = look.hairF == "h01f" && look.hair != "yellow";
  std::vector<Layer> layers = {
      {"HairB", look.hairB, hairTransform(look.hair, false)}, {"Body", "", skinTransform(look.skin)},
      {"Panty", "", {}}, {"Socks", look.socks, g}, {"Shoes", look.shoes, sh}, {"Bottoms", look.bottoms, g},
      {"Onepeace", look.onepiece, g}, {"Tops", look.tops, g}, {"Outer", look.outer, g}, {"Eyebrrows", "eb01", {}},
      {eyes, "es01", {}}, {"Mouth", "mth01", {}}, {"HairF", look.hairF, hairTransform(look.hair, true)}};
  if (band) layers.push_back({"HairBand", "", {}});
  Clip holder;
  if (!look.wall.empty()) {
    auto w = ArtLibrary::create("WallPaper");
    static_cast<Clip&>(*w).gotoAndStop(look.wall);
    holder.addChild(std::move(w));
  }
  for (const Layer& l : layers) {
    auto c = ArtLibrary::create(l.symbol);
    auto* clip = dynamic_cast<Clip*>(c.get());
    if (clip && !l.code.empty()) clip->gotoAndStop(l.code);
    c->setColorTransform(l.ct);
    holder.addChild(std::move(c));
  }
  return capture(stage, holder, area);
}

std::string code(const char* prefix, int i) {
  char b[16];
  std::snprintf(b, sizeof b, "%s%02d", prefix, i);
  return b;
}

// Review sheets of the heroine: every hair style in every hair colour on three wallpapers,
// the doll in every skin, hair and eye colour on three wallpapers, every garment layer in
// all five variants, and the grids of garments worn together.
void reviewSheets(Stage& stage, const std::filesystem::path& out) {
  const char* colours[] = {"yellow", "black", "white"};
  const char* walls[] = {"w00", "w06", "w09"};
  const char* variants[] = {"cc1", "cc2", "cc3", "cc4", "cc5"};
  const Rect head{40, 20, 290, 400}, whole{0, 20, 370, 920};
  {
    Sheet s = newSheet(10 * 9, 150, 220, 9);
    for (int h = 0; h < 10; ++h)
      for (int c = 0; c < 3; ++c)
        for (int w = 0; w < 3; ++w) {
          Look look;
          look.hairF = code("h", h) + "f";
          look.hairB = code("h", h == 9 ? 0 : h) + "b";
          look.hair = colours[c];
          look.wall = walls[w];
          place(s, h * 9 + c * 3 + w, drawLook(stage, look, head), look.hairF + " " + colours[c] + " " + walls[w]);
        }
    save(s, out / "review-hair.png");
  }
  for (const char* wall : walls) {
    Sheet s = newSheet(27, 150, 380, 9);
    int i = 0;
    for (const char* skin : colours)
      for (const char* hair : colours)
        for (const char* eyes : colours) {
          Look look;
          look.skin = skin, look.hair = hair, look.eyes = eyes, look.wall = wall;
          look.hairF = code("h", i % 10) + "f";
          look.hairB = code("h", i % 10 == 9 ? 0 : i % 10) + "b";
          place(s, i++, drawLook(stage, look, whole), std::string(skin).substr(0, 1) + "/" + hair + "/" + eyes);
        }
    save(s, out / (std::string("review-colours-") + wall + ".png"));
  }
  struct Garment {
    const char* name;
    const char* prefix;
    int count;
    std::string Look::*field;
    Rect area;
  };
  const Garment garments[] = {{"Outer", "ot", 10, &Look::outer, {0, 220, 370, 560}},
                              {"Onepeace", "on", 9, &Look::onepiece, {0, 220, 370, 720}},
                              {"Tops", "t", 11, &Look::tops, {0, 220, 370, 400}},
                              {"Bottoms", "b", 10, &Look::bottoms, {0, 380, 370, 560}},
                              {"Socks", "so", 10, &Look::socks, {60, 500, 250, 420}},
                              {"Shoes", "sh", 11, &Look::shoes, {60, 640, 250, 280}}};
  for (const Garment& gm : garments) {
    Sheet s = newSheet(gm.count * 5, 130, 170, 5);
    for (int i = 0; i < gm.count; ++i)
      for (int v = 0; v < 5; ++v) {
        Look look;
        look.tops = "t00", look.bottoms = "b00", look.socks = "so00", look.shoes = "sh00";
        look.*gm.field = code(gm.prefix, i);
        look.variant = variants[v];
        place(s, i * 5 + v, drawLook(stage, look, gm.area), code(gm.prefix, i) + " " + variants[v]);
      }
    save(s, out / (std::string("review-variants-") + gm.name + ".png"));
  }
  // Grids: rows of the first garment, columns of the second, worn together.
  struct Grid {
    const char* name;
    const Garment& rows;
    const Garment& cols;
    Rect area;
  };
  const Grid grids[] = {{"tops-bottoms", garments[2], garments[3], {20, 220, 330, 500}},
                        {"tops-onepieces", garments[2], garments[1], {20, 220, 330, 620}},
                        {"outer-tops", garments[0], garments[2], {0, 220, 370, 520}},
                        {"socks-shoes", garments[4], garments[5], {80, 560, 210, 360}}};
  for (const Grid& g : grids) {
    Sheet s = newSheet(g.rows.count * g.cols.count, 110, 150, g.cols.count);
    for (int r = 0; r < g.rows.count; ++r)
      for (int c = 0; c < g.cols.count; ++c) {
        Look look;
        look.tops = "t00", look.bottoms = "b00", look.socks = "so00", look.shoes = "sh00";
        look.*g.rows.field = code(g.rows.prefix, r);
        look.*g.cols.field = code(g.cols.prefix, c);
        place(s, r * g.cols.count + c, drawLook(stage, look, g.area), look.*g.rows.field + "+" + look.*g.cols.field);
      }
    save(s, out / (std::string("review-") + g.name + ".png"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  try {
    Stage stage;
    ArtLibrary art(ArtLibrary::defaultDir());
    // Every frame of every layer, on the doll's body for scale.
    for (const ItemLayerInfo& info : itemLayers()) {
      if (!art.hasSymbol(info.symbol)) continue;
      auto codes = itemCodes(info.layer);
      bool face = info.layer >= ItemLayer::Eyebrows;
      Sheet s = newSheet(int(codes.size()), face ? 240 : 200, face ? 260 : 480, 6);
      for (size_t i = 0; i < codes.size(); ++i) {
        Clip holder;
        auto body = ArtLibrary::create("Body");
        body->alpha = 0.35;
        holder.addChild(std::move(body));
        auto c = ArtLibrary::create(info.symbol);
        static_cast<Clip&>(*c).gotoAndStop(codes[i]);
        holder.addChild(std::move(c));
        Rect area = face ? Rect{75, 35, 220, 220} : Rect{0, 20, 370, 920};
        place(s, int(i), capture(stage, holder, area), codes[i]);
      }
      save(s, out / (std::string("layer-") + info.symbol + ".png"));
    }
    for (const char* extra : {"EyesB", "EyesW", "Body", "Panty", "Underwear", "HairBand", "WallPaper", "ThumbHair",
                              "ThumbOuter", "ThumbOnepeace", "ThumbTops", "ThumbBottoms", "ThumbSocks", "ThumbShoes"}) {
      if (!art.hasSymbol(extra)) continue;
      auto probe = ArtLibrary::create(extra);
      int frames = static_cast<Clip&>(*probe).totalFrames();
      bool wall = std::string(extra) == "WallPaper";
      bool thumb = std::string(extra).rfind("Thumb", 0) == 0;
      if (thumb) {  // the item menus' cards, at twice their size
        Sheet s = newSheet(frames, 208, 230, 11);
        for (int f = 1; f <= frames; ++f) {
          Clip holder;
          auto c = ArtLibrary::create(extra);
          auto& clip = static_cast<Clip&>(*c);
          clip.gotoAndStop(f);
          std::string caption = clip.frameLabel();
          c->scaleX = c->scaleY = 2;
          c->x = c->y = 100;
          holder.addChild(std::move(c));
          place(s, f - 1, capture(stage, holder, {0, 0, 200, 200}), caption);
        }
        save(s, out / (std::string("menu-") + extra + ".png"));
        continue;
      }
      Sheet s = newSheet(frames, wall ? 220 : 200, wall ? 340 : 480, 6);
      for (int f = 1; f <= frames; ++f) {
        Clip holder;
        auto c = ArtLibrary::create(extra);
        auto& clip = static_cast<Clip&>(*c);
        clip.gotoAndStop(f);
        std::string caption = clip.frameLabel().empty() ? "frame " + std::to_string(f) : clip.frameLabel();
        holder.addChild(std::move(c));
        place(s, f - 1, capture(stage, holder, wall ? Rect{0, 0, 640, 960} : Rect{0, 20, 370, 920}), caption);
      }
      save(s, out / (std::string("layer-") + extra + ".png"));
    }
    // The doll in every garment variant, and in every skin, hair and eye colour.
    const char* variants[] = {"cc1", "cc2", "cc3", "cc4", "cc5"};
    for (int outfit = 0; outfit < 4; ++outfit) {
      Sheet s = newSheet(5, 240, 600, 5);
      for (int v = 0; v < 5; ++v) place(s, v, drawDoll(stage, dollLayers(variants[v], "yellow", "yellow", "yellow", outfit)), variants[v]);
      save(s, out / ("doll-variants-" + std::to_string(outfit + 1) + ".png"));
    }
    Sheet colours = newSheet(9, 240, 600, 9);
    int i = 0;
    for (const char* skin : {"black", "yellow", "white"})
      for (const char* hair : {"black", "yellow", "white"}) {
        place(colours, i, drawDoll(stage, dollLayers("cc1", skin, hair, hair, i)), std::string(skin) + "/" + hair);
        ++i;
      }
    save(colours, out / "doll-colours.png");
    reviewSheets(stage, out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "contact sheet: %s\n", e.what());
    return 1;
  }
  return 0;
}
