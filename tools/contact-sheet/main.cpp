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
#include <functional>
#include <optional>
#include <stdexcept>
#include <map>
#include <string>
#include <vector>

#include "app/GameConfig.h"
#include "app/HeadlessDressingRoom.h"
#include "rooms/SoundOnOff.h"
#include "dressup/AtChange.h"
#include "look/Look.h"
#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "platform/TapPoint.h"
#include "wardrobe/Variants.h"

using namespace kavela;

namespace {

// One picture in the making: an image surface, the context that draws on it and the grid of cells.
// newSheet makes it, place fills cells in whatever order the caller numbers them, and save writes
// it and frees both cairo objects, so a sheet can't be used after save.
struct Sheet {
  cairo_surface_t* surface;
  cairo_t* cr;
  int cellW, cellH, columns;
};

// The row count is rounded up so that a part-filled last row still gets room: 27 cells in 9
// columns make 3 rows, and 10 cells in 6 columns make (10 + 5) / 6 = 2.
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
  // Cells run left to right, then down: with 9 columns, cell 23 is column 5 of row 2, both counted
  // from 0.
  int cx = (i % s.columns) * s.cellW, cy = (i / s.columns) * s.cellH;
  // The surface borrows the bitmap's pixels instead of copying them, so the bitmap must outlive
  // it. The const_cast only satisfies cairo's signature, as the image is used as a source and not
  // drawn on.
  cairo_surface_t* img = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(b.pixels.data())), CAIRO_FORMAT_ARGB32, b.width, b.height, b.width * 4);
  cairo_save(s.cr);
  cairo_translate(s.cr, cx + 4, cy + 4);
  // Fits the picture inside the cell without distortion, leaving 4 pixels at each side and above
  // and 22 below for the caption. A 290 by 400 bitmap in a 230 by 300 cell gets min(222/290,
  // 274/400) = 0.685. A small bitmap is enlarged, since the factor may exceed 1.
  double k = std::min(double(s.cellW - 8) / b.width, double(s.cellH - 26) / b.height);
  cairo_scale(s.cr, k, k);
  cairo_set_source_surface(s.cr, img, 0, 0);
  cairo_paint(s.cr);
  // Restoring brings back the unscaled coordinates for the caption and drops the context's hold on
  // the image, so the destroy below really ends the use of the borrowed pixels. Callers pass
  // temporary bitmaps that vanish right after this call.
  cairo_restore(s.cr);
  cairo_surface_destroy(img);
  cairo_set_source_rgb(s.cr, 0.2, 0.2, 0.3);
  cairo_set_font_size(s.cr, 14);
  cairo_move_to(s.cr, cx + 6, cy + s.cellH - 8);
  cairo_show_text(s.cr, caption.c_str());
}

// The context goes first, so that drawing is finished before the surface is written. The path goes
// to standard output as a progress line.
void save(Sheet& s, const std::filesystem::path& file) {
  cairo_destroy(s.cr);
  cairo_surface_write_to_png(s.surface, file.c_str());
  cairo_surface_destroy(s.surface);
  std::printf("%s\n", file.c_str());
}

// The one way from display objects to pixels in this tool, which gives its pictures the same
// opaque white as the last argument.
Bitmap capture(Stage& stage, DisplayObject& holder, const Rect& area) {
  return Renderer::capture(holder, stage.rasters(), 0, 0, area, 0xFFFFFFFF);
}

// --- the heroine dressed by the game itself ---

// The first game's look without a wallpaper and the comment box, as the sheets start from.
OutfitState sheetLook() {
  OutfitState look;
  look.dataCV = false;
  return look;
}

// Every garment in one colour variant.
void wearVariant(OutfitState& look, const std::string& variant) {
  for (Category garment : garmentCategories()) setVariant(look, garment, variant);
}

// Nothing but the body: no top, bottoms, socks or shoes (item 00 of each is "nothing worn").
OutfitState bareLook() {
  OutfitState look = sheetLook();
  for (Category c : {Category::Tops, Category::Bottoms, Category::Socks, Category::Shoes}) wear(look, c, 0);
  return look;
}

// The look on the dressing room's doll, dressed by the game (HeadlessDressingRoom::dress).
Bitmap drawLook(HeadlessDressingRoom& room, const OutfitState& look, const Rect& area, bool wall) {
  return room.dress(look, area, wall);
}

// Where a layer of the doll draws, over all its items, on the stage (the screen stands at its
// centre), with a margin.
Rect layerArea(HeadlessDressingRoom& room, const WornLayer& worn) {
  Clip& layer = room.screen()->layer(worn.layer);
  const int shown = layer.currentFrame();
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (const std::string& code : itemCodes(worn)) {
    layer.gotoAndStop(code);
    Rect r = layer.localBounds();
    if (r.empty()) continue;
    left = std::min(left, r.x), top = std::min(top, r.y);
    right = std::max(right, r.x + r.width), bottom = std::max(bottom, r.y + r.height);
  }
  layer.gotoAndStop(shown);
  const double x = 320 + layer.x, y = 480 + layer.y, margin = 16;
  return {x + left - margin, y + top - margin, right - left + 2 * margin, bottom - top + 2 * margin};
}

Rect unionOf(const Rect& a, const Rect& b) {
  double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

// Review sheets of the heroine: every hair style in every hair colour on three wallpapers,
// the doll in every skin, hair and eye colour on three wallpapers, every garment layer in
// all five variants, and the grids of garments worn together.
void reviewSheets(HeadlessDressingRoom& room, const std::filesystem::path& out) {
  const std::vector<std::string>& colours = colourNames();
  const char* walls[] = {"w00", "w06", "w09"};
  const Rect head{40, 20, 290, 400}, whole{0, 20, 370, 920};
  const int styles = categoryInfo(Category::Hair).count();
  {
    Sheet s = newSheet(styles * 9, 230, 300, 9);
    for (int h = 0; h < styles; ++h)
      for (int c = 0; c < 3; ++c)
        for (int w = 0; w < 3; ++w) {
          OutfitState look = sheetLook();
          wear(look, Category::Hair, h);
          look.dataHrC = colours[c];
          look.wall = walls[w];
          place(s, h * 9 + c * 3 + w, drawLook(room, look, head, true), look.dataHf + " " + colours[c] + " " + walls[w]);
        }
    save(s, out / "review-hair.png");
  }
  for (const char* wall : walls) {
    Sheet s = newSheet(27, 150, 380, 9);
    int i = 0;
    for (const std::string& skin : colours)
      for (const std::string& hair : colours)
        for (const std::string& eyes : colours) {
          OutfitState look = sheetLook();
          look.dataSkC = skin, look.dataHrC = hair, look.dataEyC = eyes, look.wall = wall;
          wear(look, Category::Hair, i % styles);
          place(s, i++, drawLook(room, look, whole, true), skin.substr(0, 1) + "/" + hair + "/" + eyes);
        }
    save(s, out / (std::string("review-colours-") + wall + ".png"));
  }
  for (Category garment : garmentCategories()) {
    const CategoryInfo& info = categoryInfo(garment);
    const Rect area = layerArea(room, info.layer());
    Sheet s = newSheet(info.count() * 5, 130, 170, 5);
    for (int i = 0; i < info.count(); ++i)
      for (size_t v = 0; v < variantCodes().size(); ++v) {
        OutfitState look = bareLook();
        wear(look, garment, i);
        wearVariant(look, variantCodes()[v]);
        place(s, i * 5 + int(v), drawLook(room, look, area, false), itemCode(info.layer(), i) + " " + variantCodes()[v]);
      }
    save(s, out / (std::string("review-variants-") + info.name + ".png"));
  }
  // Grids: rows of the first garment, columns of the second, worn together.
  struct Grid {
    const char* name;
    Category rows, cols;
  };
  const Grid grids[] = {{"tops-bottoms", Category::Tops, Category::Bottoms},
                        {"tops-onepieces", Category::Tops, Category::Onepeace},
                        {"outer-tops", Category::Outer, Category::Tops},
                        {"socks-shoes", Category::Socks, Category::Shoes}};
  for (const Grid& g : grids) {
    const CategoryInfo& rows = categoryInfo(g.rows);
    const CategoryInfo& cols = categoryInfo(g.cols);
    const Rect area = unionOf(layerArea(room, rows.layer()), layerArea(room, cols.layer()));
    Sheet s = newSheet(rows.count() * cols.count(), 150, 200, cols.count());
    for (int r = 0; r < rows.count(); ++r)
      for (int c = 0; c < cols.count(); ++c) {
        OutfitState look = bareLook();
        wear(look, g.rows, r);
        wear(look, g.cols, c);
        place(s, r * cols.count() + c, drawLook(room, look, area, false), itemOf(look, g.rows) + "+" + itemOf(look, g.cols));
      }
    save(s, out / (std::string("review-") + g.name + ".png"));
  }
}

// The doll sheets: four outfits with hair style 03, in every variant, and in every skin and hair
// colour (the eyes take the hair's).
void dollSheets(HeadlessDressingRoom& room, const std::filesystem::path& out) {
  static const int outfits[][6] = {
      // outer, one-piece, tops, bottoms, socks, shoes
      {0, 0, 1, 1, 1, 1}, {1, 0, 2, 2, 2, 2}, {0, 1, 0, 0, 3, 3}, {3, 0, 5, 4, 5, 6},
  };
  auto dollLook = [](int outfit) {
    OutfitState look = sheetLook();
    wear(look, Category::Hair, 3);
    std::vector<Category> garments = garmentCategories();
    for (size_t g = 0; g < garments.size(); ++g) wear(look, garments[g], outfits[outfit % 4][g]);
    wear(look, Category::Effect1, 1);
    return look;
  };
  const Rect doll{0, 20, 360, 920};
  for (int outfit = 0; outfit < 4; ++outfit) {
    Sheet s = newSheet(5, 240, 600, 5);
    for (size_t v = 0; v < variantCodes().size(); ++v) {
      OutfitState look = dollLook(outfit);
      wearVariant(look, variantCodes()[v]);
      place(s, int(v), drawLook(room, look, doll, false), variantCodes()[v]);
    }
    save(s, out / ("doll-variants-" + std::to_string(outfit + 1) + ".png"));
  }
  Sheet colours = newSheet(9, 240, 600, 9);
  int i = 0;
  for (const std::string& skin : colourNames())
    for (const std::string& hair : colourNames()) {
      OutfitState look = dollLook(i);
      look.dataSkC = skin, look.dataHrC = hair, look.dataEyC = hair;
      place(colours, i, drawLook(room, look, doll, false), skin + "/" + hair);
      ++i;
    }
  save(colours, out / "doll-colours.png");
}

// --- the dressing room's panels ---

void writePng(Bitmap& b, const std::filesystem::path& file) {
  // Wraps the bitmap's own memory at four bytes a pixel, with no copy, so the bitmap must stay
  // alive until the surface is destroyed.
  cairo_surface_t* img = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(b.pixels.data()), CAIRO_FORMAT_ARGB32, b.width, b.height, b.width * 4);
  cairo_surface_write_to_png(img, file.c_str());
  cairo_surface_destroy(img);
}


// A tap on an element of the dressing room, through hit-testing as a finger's.
void tap(Stage& stage, DisplayObject& element) {
  std::optional<Point> at = tapPointOf(stage, element);
  if (!at) throw std::runtime_error("the dressing room's " + element.name + " cannot be tapped");
  stage.touchBegin(0, *at);
  stage.touchEnd(0, *at);
}

// Ticks until `done` holds; an animation that never ends is an error of the sheet.
template <typename Done>
void tickUntil(Stage& stage, Done done) {
  for (int i = 0; i < 300 && !done(); ++i) stage.tick();
  if (!done()) throw std::runtime_error("the dressing room did not settle");
}

// The dressing room in the first game's look as a player sees it: with `button` of the tool bar
// tapped (none: idle) and its animation run out until `open` holds; closed again afterwards.
template <typename Open>
Bitmap panelShot(HeadlessDressingRoom& room, Clip* button, Open open) {
  Stage& stage = room.stage();
  AtChange& screen = *room.screen();
  if (button) tap(stage, *button);
  tickUntil(stage, [&] { return open(screen); });
  Bitmap shot = Renderer::capture(stage, stage.rasters(), 0, 0, {0, 0, 640, 960}, 0xFFFFFFFF);
  if (DisplayObject* close = screen.escCloseButton()) tap(stage, *close);
  tickUntil(stage, [&] { return screen.idle() && screen.escCloseButton() == nullptr && screen.menuBs.x == 0; });
  stage.tick();
  return shot;
}

// Every frame of a symbol, drawn at `scale` around its origin, one cell each.
void framesSheet(Stage& stage, const std::string& symbol, double scale, const Rect& area, int columns,
                 const std::filesystem::path& file) {
  // This instance only tells how many frames there are, which the sheet's size depends on. The
  // symbol must be a Clip, as the cast is not checked.
  auto probe = ArtLibrary::create(symbol);
  int frames = static_cast<Clip&>(*probe).totalFrames();
  // The margins match those that place takes away, with 4 pixels of height to spare, so pictures
  // are not rescaled. An area of 180 by 170 at 1.5 is 270 by 255 in a 278 by 285 cell, and the
  // width gives a factor of exactly 1.
  Sheet s = newSheet(frames, int(area.width * scale) + 8, int(area.height * scale) + 30, columns);
  for (int f = 1; f <= frames; ++f) {
    Clip holder;
    auto c = ArtLibrary::create(symbol);
    auto& clip = static_cast<Clip&>(*c);
    clip.gotoAndStop(f);
    std::string caption = clip.frameLabel().empty() ? std::to_string(f) : std::to_string(f) + " " + clip.frameLabel();
    c->scaleX = c->scaleY = scale;
    // Moves the area's top left corner to (0, 0), where the capture begins. With an area starting
    // at (-90, -85) and scale 1.5, the symbol's origin lands at (135, 127.5).
    c->x = -area.x * scale;
    c->y = -area.y * scale;
    holder.addChild(std::move(c));
    // Frames count from 1 but cells from 0.
    place(s, f - 1, capture(stage, holder, {0, 0, area.width * scale, area.height * scale}), caption);
  }
  save(s, file);
}

void dressingRoomSheets(HeadlessDressingRoom& room, const std::filesystem::path& out) {
  Stage& stage = room.stage();
  AtChange& screen = *room.screen();
  OutfitState first;
  first.dataCV = false;
  screen.wearLook(first);
  struct View {
    std::string caption;
    Clip* button;
    std::function<bool(AtChange&)> open;
  };
  auto panelOpen = [](AtChange& s) { return s.idle() && s.escCloseButton() != nullptr; };
  std::vector<View> views = {{"idle", nullptr, [](AtChange& s) { return s.idle(); }}};
  MenuBs& bar = screen.menuBs;
  for (Category category : wardrobeCategories()) {
    const CategoryInfo& info = categoryInfo(category);
    auto* button = dynamic_cast<Clip*>(bar.childByName(info.button));
    if (!button) throw std::runtime_error(std::string("the tool bar has no ") + info.button);
    views.push_back({std::string(info.menu) + " menu", button, panelOpen});
  }
  views.push_back({"face photo", &bar.faceCameraButton, [](AtChange& s) { return s.childByName("faceScope") != nullptr; }});
  views.push_back({"face editor", &bar.faceButton, panelOpen});
  views.push_back({"colour editor", &bar.colorButton, panelOpen});
  views.push_back({"comment box", &bar.cmtBoxButton, panelOpen});
  Sheet s = newSheet(int(views.size()), 330, 520, 4);
  int i = 0;
  for (View& v : views) {
    Bitmap shot = panelShot(room, v.button, v.open);
    place(s, i++, shot, v.caption);
    std::string name = v.caption;
    std::replace(name.begin(), name.end(), ' ', '-');
    writePng(shot, out / ("dressup-" + name + ".png"));
  }
  save(s, out / "dressup-panels.png");
  for (Category face : faceCategories()) {
    const std::string strip = categoryInfo(face).menu;
    framesSheet(stage, strip, 1.5, {-90, -85, 180, 170}, 6, out / ("dressup-" + strip + ".png"));
  }
  for (VariantKind kind : {VariantKind::Garment, VariantKind::Shoes}) {
    const std::string chooser = variantChooserSymbol(kind);
    framesSheet(stage, chooser, 1.5, {20, -40, 240, 80}, 3, out / ("dressup-" + chooser + ".png"));
  }
  for (const char* set : {"SkinBset", "SkinYset", "SkinWset", "EyesBset", "EyesYset", "EyesWset", "HairBset",
                          "HairYset", "HairWset"})
    framesSheet(stage, set, 2, {-45, -50, 90, 110}, 2, out / (std::string("dressup-") + set + ".png"));
  framesSheet(stage, "CmtVchoice", 2, {-65, -26, 130, 52}, 2, out / "dressup-CmtVchoice.png");
  framesSheet(stage, "Finger", 0.5, {0, -200, 260, 1000}, 10, out / "dressup-Finger.png");
  for (Category category : {Category::Hair, Category::Tops}) {
    const std::string menu = categoryInfo(category).menu;
    framesSheet(stage, menu, 0.5, {0, -480, 330, 1540}, 4, out / ("dressup-" + menu + ".png"));
  }
}

// Sends the clip to FRAME, a frame number or a label.
void showFrame(Clip& clip, const std::string& frame) {
  // Only a string made of digits alone counts as a number: 12 is frame 12, while h03f, -1 and an
  // empty string are passed on as labels.
  if (!frame.empty() && frame.find_first_not_of("0123456789") == std::string::npos) clip.gotoAndStop(std::stoi(frame));
  else clip.gotoAndStop(frame);
}

int shotSymbol(const std::string& symbol, const std::string& frame, const std::string& file) {
  Stage stage{gameConfig().stage};
  // Must be opened before the first ArtLibrary::create and stay in scope until the drawing is
  // done.
  ArtLibrary art(ArtLibrary::defaultDir());
  Clip holder;
  auto c = ArtLibrary::create(symbol);
  // A symbol that isn't a Clip is drawn as it is, and the frame argument then has no effect.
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
    // Prints the frame number, label, x, y, width and height, separated by spaces. A frame without
    // a label leaves that field empty, so two spaces follow the number.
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
    // One dressing room draws every look: the game's own doll, set up and dressed by its rules.
    HeadlessDressingRoom room(sheetLook());
    if (!room.screen()) throw std::runtime_error("the dressing room did not open");
    Stage& stage = room.stage();
    ArtLibrary& art = ArtLibrary::current();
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
    // The layers no category chooses, the wallpaper, then each item menu's cards.
    std::vector<std::string> extras = {"EyesB", "EyesW", "Body", "Panty", "Underwear", "HairBand", "WallPaper"};
    for (Category c : wardrobeCategories()) extras.push_back(std::string("Thumb") + categoryInfo(c).name);
    for (const std::string& extra : extras) {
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
    dollSheets(room, out);
    reviewSheets(room, out);
    dressingRoomSheets(room, out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "contact sheet: %s\n", e.what());
    return 1;
  }
  return 0;
}
