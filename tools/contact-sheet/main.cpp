// Draws contact sheets of the heroine's art: every frame of every doll layer, and the doll in
// every colour variant, as PNG files, for reviewing the art.
//   kavela-contact-sheet OUTPUT_DIR
// Single symbols, for the artist:
//   kavela-contact-sheet --shot SYMBOL FRAME OUT.png   the symbol at the stage centre, on frame
//                                                       FRAME (a number or a label)
//   kavela-contact-sheet --bounds SYMBOL               every frame's bounds, one line each
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "look/ItemCodes.h"
#include "look/ColourTables.h"
#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "app/GameConfig.h"
#include "platform/Stage.h"
#include "look/VariantTables.h"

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

// A whole look: every layer of the doll with its item, for the review sheets below.
struct Look {
  std::string hairF = "h01f", hairB = "h01b", outer = "ot00", onepiece = "on00", tops = "t01", bottoms = "b01",
              socks = "so01", shoes = "sh01", skin = "yellow", hair = "yellow", eyes = "yellow", wall;
  std::string variant = "cc1";
  std::string effect1 = "efA00";
  bool underwear = false;  // the underwear shows only where no top covers it
};

// The doll's layers as the dressing room stacks them: the placed children of AtChange from the
// back hair to the hair band, back to front.
std::vector<const ItemDef*> dollStack() {
  std::vector<const ItemDef*> stack;
  for (const ItemDef& item : ArtLibrary::current().symbol("AtChange").items) {
    if (item.name == "hairB" || !stack.empty()) stack.push_back(&item);
    if (item.name == "hairBand") break;
  }
  return stack;
}

// What one layer of the dressing room shows in a look.
struct LayerLook {
  LayerLook(std::string c, ColorTransform t = {}, bool s = true) : code(std::move(c)), ct(t), shown(s) {}
  std::string code;
  ColorTransform ct;
  bool shown;
};

LayerLook layerLook(const std::string& field, const Look& look) {
  ColorTransform g = variantTransform(VariantKind::Garment, look.variant);
  if (field == "hairB") return {look.hairB, hairTransform(look.hair, false)};
  if (field == "hairF") return {look.hairF, hairTransform(look.hair, true)};
  if (field == "hairBand") return {"", {}, look.hairF == "h01f" && look.hair != "yellow"};
  if (field == "body") return {"", skinTransform(look.skin)};
  if (field == "underwear") return {"", {}, look.underwear};
  if (field == "outer") return {look.outer, g};
  if (field == "onepeace") return {look.onepiece, g};
  if (field == "tops") return {look.tops, g};
  if (field == "bottoms") return {look.bottoms, g};
  if (field == "socks") return {look.socks, g};
  if (field == "shoes") return {look.shoes, variantTransform(VariantKind::Shoes, look.variant)};
  if (field == "eyebrrows") return {"eb01"};
  if (field == "eyes") return {"es01", {}, look.eyes == "yellow"};
  if (field == "eyesB") return {"es01", {}, look.eyes == "black"};
  if (field == "eyesW") return {"es01", {}, look.eyes == "white"};
  if (field == "mouth") return {"mth01"};
  if (field == "effect1") return {look.effect1};
  if (field == "effect2") return {"efB00"};
  return {""};
}

// Draws the look in stage coordinates (the dressing room stands at the stage centre).
Bitmap drawLook(Stage& stage, const Look& look, const Rect& area) {
  Clip holder;
  if (!look.wall.empty()) {
    auto w = ArtLibrary::create("WallPaper");
    static_cast<Clip&>(*w).gotoAndStop(look.wall);
    holder.addChild(std::move(w));
  }
  for (const ItemDef* layer : dollStack()) {
    LayerLook l = layerLook(layer->name, look);
    auto c = ArtLibrary::create(layer->symbol);
    c->x = 320 + layer->x;
    c->y = 480 + layer->y;
    if (auto* clip = dynamic_cast<Clip*>(c.get()); clip && !l.code.empty()) clip->gotoAndStop(l.code);
    c->setColorTransform(l.ct);
    c->visible = l.shown;
    holder.addChild(std::move(c));
  }
  return capture(stage, holder, area);
}

// The doll sheets' four outfits, with hair style 03.
Look dollLook(const std::string& variant, const std::string& skin, const std::string& hair, const std::string& eyes,
              int outfit) {
  static const char* outfits[][6] = {
      // outer, onepiece, tops, bottoms, socks, shoes
      {"ot00", "on00", "t01", "b01", "so01", "sh01"}, {"ot01", "on00", "t02", "b02", "so02", "sh02"},
      {"ot00", "on01", "t00", "b00", "so03", "sh03"}, {"ot03", "on00", "t05", "b04", "so05", "sh06"},
  };
  const char** o = outfits[outfit % 4];
  Look look;
  look.hairF = "h03f", look.hairB = "h03b";
  look.outer = o[0], look.onepiece = o[1], look.tops = o[2], look.bottoms = o[3], look.socks = o[4], look.shoes = o[5];
  look.variant = variant, look.skin = skin, look.hair = hair, look.eyes = eyes;
  look.effect1 = "efA01";
  look.underwear = true;
  return look;
}

Bitmap drawDoll(Stage& stage, const Look& look) { return drawLook(stage, look, {0, 20, 360, 920}); }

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
    Sheet s = newSheet(10 * 9, 230, 300, 9);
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
    Sheet s = newSheet(g.rows.count * g.cols.count, 150, 200, g.cols.count);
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

// --- the dressing room's panels ---

void writePng(Bitmap& b, const std::filesystem::path& file) {
  cairo_surface_t* img = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(b.pixels.data()), CAIRO_FORMAT_ARGB32, b.width, b.height, b.width * 4);
  cairo_surface_write_to_png(img, file.c_str());
  cairo_surface_destroy(img);
}


// Where a panel adds something to the dressing room: a symbol at a point of the screen.
using Added = std::vector<std::pair<std::string, Point>>;

// The dressing room in the first game's look as a player sees it with a panel open: the placed
// elements named in `shown` made visible (an editor; the tool bar then slides away) and `added`
// put above everything, as the screen adds an item menu, its chooser or a close button.
Bitmap dressingRoom(Stage& stage, const std::vector<std::string>& shown, const Added& added) {
  Clip holder;
  auto screen = ArtLibrary::create("AtChange");
  screen->x = 320;
  screen->y = 480;
  static const std::pair<const char*, const char*> look[] = {
      {"wallPaper", "w00"}, {"hairB", "h01b"}, {"hairF", "h01f"}, {"outer", "ot00"}, {"onepeace", "on00"},
      {"tops", "t01"}, {"bottoms", "b01"}, {"socks", "so01"}, {"shoes", "sh01"}, {"eyebrrows", "eb01"},
      {"eyes", "es01"}, {"eyesB", "es01"}, {"eyesW", "es01"}, {"mouth", "mth01"}, {"effect1", "efA00"},
      {"effect2", "efB00"}};
  for (auto& [field, code] : look)
    if (auto* c = dynamic_cast<Clip*>(screen->childByName(field))) c->gotoAndStop(code);
  for (const char* hidden : {"eyesB", "eyesW", "hairBand", "faceEditer", "colorEditer", "commentBox"})
    if (DisplayObject* c = screen->childByName(hidden)) c->visible = false;
  static const std::pair<const char*, const char*> strips[] = {
      {"sctEyebrrows", "seb01"}, {"sctEyes", "ses01"}, {"sctMouth", "smth01"}, {"sctEffect1", "sefA00"},
      {"sctEffect2", "sefB00"}};
  for (auto& [strip, label] : strips)
    if (auto* c = dynamic_cast<Clip*>(screen->findPath(std::string("faceEditer.") + strip))) c->gotoAndStop(label);
  for (const char* set : {"skinYset", "eyesYset", "hairYset"})
    if (auto* c = dynamic_cast<Clip*>(screen->findPath(std::string("colorEditer.") + set)))
      c->gotoAndStop(std::string(set) == "skinYset" ? "skcYOn" : std::string(set) == "eyesYset" ? "eycYOn" : "hrcYOn");
  for (const std::string& name : shown)
    if (DisplayObject* c = screen->childByName(name)) c->visible = true;
  if (!shown.empty() || !added.empty()) screen->childByName("menuBs")->visible = false;
  DisplayObject& room = holder.addChild(std::move(screen));
  for (const auto& [symbol, at] : added) {
    auto c = ArtLibrary::create(symbol);
    // an item menu is seen after its appearance, on frame 4
    if (auto* clip = dynamic_cast<Clip*>(c.get()); clip && clip->symbolDef()->play && clip->totalFrames() == 4)
      clip->gotoAndStop(4);
    c->x = room.x + at.x;
    c->y = room.y + at.y;
    holder.addChild(std::move(c));
  }
  return capture(stage, holder, {0, 0, 640, 960});
}

// Every frame of a symbol, drawn at `scale` around its origin, one cell each.
void framesSheet(Stage& stage, const std::string& symbol, double scale, const Rect& area, int columns,
                 const std::filesystem::path& file) {
  auto probe = ArtLibrary::create(symbol);
  int frames = static_cast<Clip&>(*probe).totalFrames();
  Sheet s = newSheet(frames, int(area.width * scale) + 8, int(area.height * scale) + 30, columns);
  for (int f = 1; f <= frames; ++f) {
    Clip holder;
    auto c = ArtLibrary::create(symbol);
    auto& clip = static_cast<Clip&>(*c);
    clip.gotoAndStop(f);
    std::string caption = clip.frameLabel().empty() ? std::to_string(f) : std::to_string(f) + " " + clip.frameLabel();
    c->scaleX = c->scaleY = scale;
    c->x = -area.x * scale;
    c->y = -area.y * scale;
    holder.addChild(std::move(c));
    place(s, f - 1, capture(stage, holder, {0, 0, area.width * scale, area.height * scale}), caption);
  }
  save(s, file);
}

void dressingRoomSheets(Stage& stage, const std::filesystem::path& out) {
  if (!ArtLibrary::current().hasSymbol("AtChange")) return;
  const Point origin{0, 0};
  struct View {
    const char* caption;
    std::vector<std::string> shown;
    Added added;
  };
  const Added item = {{"ItemMenu", origin}, {"CloseButton", {0, 425}}};
  auto menu = [&](const char* m, const char* chooser, bool strip = false) {
    Added a = item;
    a.push_back({m, origin});
    if (chooser) a.push_back({chooser, {0, -425}});
    if (strip) a.insert(a.end(), {{"MenuDownArrow", {292, 452}}, {"Finger", {40, 0}}});
    return a;
  };
  const View views[] = {
      {"idle", {}, {}},
      {"hair menu", {}, menu("MHair", nullptr)},
      {"outer menu", {}, menu("MOuter", "ClothCC")},
      {"one-piece menu", {}, menu("MOnepeace", "ClothCC")},
      {"tops strip", {}, menu("MTops", "ClothCC", true)},
      {"bottoms menu", {}, menu("MBottoms", "ClothCC")},
      {"socks menu", {}, menu("MSocks", "ClothCC")},
      {"shoes strip", {}, menu("MShoes", "ClothCC2", true)},
      {"face photo", {}, {{"FaceScope", {-135, -335}}}},
      {"face editor", {"faceEditer"}, {{"CloseButton", {260, -296}}}},
      {"colour editor", {"colorEditer"}, {{"CloseButton", {260, -296}}}},
      {"comment box", {"commentBox"}, {{"CloseButton", {240, -400}}, {"CmtVchoice", {95, -411}}}},
  };
  Sheet s = newSheet(int(std::size(views)), 330, 520, 4);
  int i = 0;
  for (const View& v : views) {
    Bitmap shot = dressingRoom(stage, v.shown, v.added);
    place(s, i++, shot, v.caption);
    std::string name = v.caption;
    std::replace(name.begin(), name.end(), ' ', '-');
    writePng(shot, out / ("dressup-" + name + ".png"));
  }
  save(s, out / "dressup-panels.png");
  for (const char* strip : {"SctEyeBrrows", "SctEyes", "SctMouth", "SctEffect1", "SctEffect2"})
    framesSheet(stage, strip, 1.5, {-90, -85, 180, 170}, 6, out / (std::string("dressup-") + strip + ".png"));
  for (const char* chooser : {"ClothCC", "ClothCC2"})
    framesSheet(stage, chooser, 1.5, {20, -40, 240, 80}, 3, out / (std::string("dressup-") + chooser + ".png"));
  for (const char* set : {"SkinBset", "SkinYset", "SkinWset", "EyesBset", "EyesYset", "EyesWset", "HairBset",
                          "HairYset", "HairWset"})
    framesSheet(stage, set, 2, {-45, -50, 90, 110}, 2, out / (std::string("dressup-") + set + ".png"));
  framesSheet(stage, "CmtVchoice", 2, {-65, -26, 130, 52}, 2, out / "dressup-CmtVchoice.png");
  framesSheet(stage, "Finger", 0.5, {0, -200, 260, 1000}, 10, out / "dressup-Finger.png");
  for (const char* menu : {"MHair", "MTops"})
    framesSheet(stage, menu, 0.5, {0, -480, 330, 1540}, 4, out / (std::string("dressup-") + menu + ".png"));
}

// Sends the clip to FRAME, a frame number or a label.
void showFrame(Clip& clip, const std::string& frame) {
  if (!frame.empty() && frame.find_first_not_of("0123456789") == std::string::npos) clip.gotoAndStop(std::stoi(frame));
  else clip.gotoAndStop(frame);
}

int shotSymbol(const std::string& symbol, const std::string& frame, const std::string& file) {
  Stage stage{gameConfig().stage};
  ArtLibrary art(ArtLibrary::defaultDir());
  Clip holder;
  auto c = ArtLibrary::create(symbol);
  if (auto* clip = dynamic_cast<Clip*>(c.get())) showFrame(*clip, frame);
  c->x = 320;
  c->y = 480;
  holder.addChild(std::move(c));
  Bitmap b = capture(stage, holder, {0, 0, 640, 960});
  writePng(b, file);
  return 0;
}

int printBounds(const std::string& symbol) {
  Stage stage{gameConfig().stage};
  ArtLibrary art(ArtLibrary::defaultDir());
  auto c = ArtLibrary::create(symbol);
  auto& clip = static_cast<Clip&>(*c);
  for (int f = 1; f <= clip.totalFrames(); ++f) {
    clip.gotoAndStop(f);
    Rect r = clip.localBounds();
    std::printf("%d %s %g %g %g %g\n", f, clip.frameLabel().c_str(), r.x, r.y, r.width, r.height);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--shot") return shotSymbol(argv[2], argv[3], argv[4]);
  if (argc == 3 && std::string(argv[1]) == "--bounds") return printBounds(argv[2]);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  try {
    Stage stage{gameConfig().stage};
    ArtLibrary art(ArtLibrary::defaultDir());
    // Every frame of every layer, on the doll's body for scale.
    // (The eye layers of the other eye colours, which share the eyes' field, come with the extras.)
    for (const CategoryInfo& category : categories()) {
     for (const WornLayer& info : category.worn) {
      if (&info != &category.layer() && info.item == category.layer().item) continue;
      if (!art.hasSymbol(info.symbol)) continue;
      auto codes = itemCodes(info);
      bool face = category.chooser == Chooser::FaceStrip;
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
      for (int v = 0; v < 5; ++v) place(s, v, drawDoll(stage, dollLook(variants[v], "yellow", "yellow", "yellow", outfit)), variants[v]);
      save(s, out / ("doll-variants-" + std::to_string(outfit + 1) + ".png"));
    }
    Sheet colours = newSheet(9, 240, 600, 9);
    int i = 0;
    for (const char* skin : {"black", "yellow", "white"})
      for (const char* hair : {"black", "yellow", "white"}) {
        place(colours, i, drawDoll(stage, dollLook("cc1", skin, hair, hair, i)), std::string(skin) + "/" + hair);
        ++i;
      }
    save(colours, out / "doll-colours.png");
    reviewSheets(stage, out);
    dressingRoomSheets(stage, out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "contact sheet: %s\n", e.what());
    return 1;
  }
  return 0;
}
