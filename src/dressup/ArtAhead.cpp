/*
 * Foresees which drawings the dress-up screen will need and asks the raster cache for them ahead
 * of time. The constructor lists the layers to follow, each with a test for its open panel and the
 * colours prepared for it. Each call of watch() compares those layers with what the last call saw
 * and collects pairs of drawing and colour only for what changed. The pairs go to the cache in one
 * request.
 */
#include "dressup/ArtAhead.h"

#include "dressup/AtChange.h"
#include "face/ColourTables.h"
#include "platform/Stage.h"
#include "wardrobe/VariantTables.h"
#include "wardrobe/WardrobeMenu.h"

namespace kavela {

namespace {
// The drawings a symbol shows on a frame (every frame: nullopt), with those of the clips it
// places on it.
void drawingsOf(const SymbolDef& def, std::optional<int> frame, std::vector<const Drawing*>& out) {
  // Both ends of an item's range count: one placed on frames 2 to 4 is taken for frame 4 but not
  // for frame 5. With no frame given, everything is taken. Nested clips are followed to any depth,
  // and a drawing placed twice is listed twice.
  for (const ItemDef& item : def.items) {
    if (frame && (*frame < item.firstFrame || *frame > item.lastFrame)) continue;
    if (item.drawing) {
      out.push_back(item.drawing);
    } else if (ArtLibrary::current().hasSymbol(item.symbol)) {
      const SymbolDef& child = ArtLibrary::current().symbol(item.symbol);
      drawingsOf(child, item.frame.empty() ? std::nullopt : child.frameOf(item.frame), out);
    }
  }
}

std::vector<ColorTransform> variants(VariantTable table) {
  VariantTransforms all = variantTransforms(table);
  return {all.begin(), all.end()};
}

std::vector<ColorTransform> hairColours(bool front) {
  return {hairTransform("black", front), hairTransform("yellow", front), hairTransform("white", front)};
}

// What the menus and panels of the screen draw, in the order a player meets them.
constexpr const char* kPanels[] = {"ItemMenu",  "CloseButton", "MHair",    "ClothCC",  "MOuter",  "MOnepeace",
                                   "MTops",     "MBottoms",    "MSocks",   "ClothCC2", "MShoes",  "CameraFl",
                                   "FaceScope", "CmtVchoice"};
}  // namespace

ArtAhead::ArtAhead(AtChange& screen) : screen_(screen) {
  AtChange& s = screen;
  add(s.outer, [](const AtChange& s) { return s.changeOuter != nullptr; }, variants(VariantTable::Garment));
  add(s.onepeace, [](const AtChange& s) { return s.changeOnepeace != nullptr; }, variants(VariantTable::Garment));
  add(s.tops, [](const AtChange& s) { return s.changeTops != nullptr; }, variants(VariantTable::Garment));
  add(s.bottoms, [](const AtChange& s) { return s.changeBottoms != nullptr; }, variants(VariantTable::Garment));
  add(s.socks, [](const AtChange& s) { return s.changeSocks != nullptr; }, variants(VariantTable::Garment));
  add(s.shoes, [](const AtChange& s) { return s.changeShoes != nullptr; }, variants(VariantTable::Shoes));
  // One menu changes front and back hair together, so both layers share its test.
  auto hairMenu = [](const AtChange& s) { return s.changeHair != nullptr; };
  add(s.hairF, hairMenu, hairColours(true));
  add(s.hairB, hairMenu, hairColours(false));
  // The body's test is never true, so only its current frame is prepared, in the three skin
  // colours.
  add(s.body, [](const AtChange&) { return false; }, {skinTransform("black"), skinTransform("yellow"), skinTransform("white")});
  for (Clip* face : {&s.eyebrrows, &s.eyes, &s.eyesB, &s.eyesW, &s.mouth, &s.effect1, &s.effect2})
    add(*face, [](const AtChange& s) -> bool { return s.faceEditer.visible; });
}

void ArtAhead::add(Clip& layer, PanelOpen open, std::vector<ColorTransform> colours) {
  // Layers without a symbol are left out here, which lets the methods below use symbolDef()
  // without checking it. The current colour and frame are stored as the starting point for
  // watch().
  if (layer.symbolDef())
    watched_.push_back({&layer, open, std::move(colours), layer.colorTransform(), layer.currentFrame(), false});
}

// The wall button steps to the next wallpaper, and from the last one back to the first.
void ArtAhead::nextWallpaper(std::vector<RasterCache::Wanted>& out) const {
  Clip& wall = screen_.wallPaper;
  if (!wall.symbolDef()) return;
  std::vector<const Drawing*> drawings;
  // On frame 4 this asks for frames 5 and 1. On the last frame it is frame 1 that the next tap
  // shows.
  for (int frame : {wall.currentFrame() + 1, 1}) drawingsOf(*wall.symbolDef(), frame, drawings);
  for (const Drawing* d : drawings) out.push_back({d, wall.colorTransform()});
}

// Asks for each drawing in each colour, so two drawings and three hair colours make six requests.
// Keeping to the current frame holds that product down.
void ArtAhead::wornInEveryColour(const Watched& w, std::vector<RasterCache::Wanted>& out) const {
  std::vector<const Drawing*> drawings;
  drawingsOf(*w.layer->symbolDef(), w.layer->currentFrame(), drawings);
  for (const Drawing* d : drawings)
    for (const ColorTransform& ct : w.colours) out.push_back({d, ct});
}

// The counterpart of wornInEveryColour: all frames, but only in the colour worn now. Preparing
// every item in every colour would multiply the two.
void ArtAhead::everyItem(const Watched& w, std::vector<RasterCache::Wanted>& out) const {
  std::vector<const Drawing*> drawings;
  drawingsOf(*w.layer->symbolDef(), std::nullopt, drawings);
  for (const Drawing* d : drawings) out.push_back({d, w.layer->colorTransform()});
}

// A menu that opens shows only its first cards; the rest scroll in later.
void ArtAhead::openMenus(std::vector<RasterCache::Wanted>& out) const {
  std::vector<const Drawing*> drawings;
  for (auto& child : screen_.children())
    if (auto* menu = dynamic_cast<WardrobeMenu*>(child.get()); menu && menu->symbolDef())
      drawingsOf(*menu->symbolDef(), std::nullopt, drawings);
  for (const Drawing* d : drawings) out.push_back({d, ColorTransform{}});
}

void ArtAhead::watch() {
  std::vector<RasterCache::Wanted> wanted;
  bool menuOpened = false;
  for (Watched& w : watched_) {
    bool recoloured = !(w.layer->colorTransform() == w.shown);
    bool changed = w.layer->currentFrame() != w.frame;
    bool open = w.open(screen_), opened = open && !w.wasOpen;
    // Must be stored before the skip below. Otherwise a menu that closed with nothing else
    // changing would still count as open, and its next opening would go unnoticed.
    w.wasOpen = open;
    // The first call skips no layer, so what is worn at the start is prepared even though nothing
    // has changed yet.
    if (started_ && !recoloured && !changed && !opened) continue;
    w.shown = w.layer->colorTransform();
    w.frame = w.layer->currentFrame();
    if (!started_ || recoloured || changed) wornInEveryColour(w, wanted);
    // A new item picked in an open menu needs nothing here, as all items were requested in this
    // colour when it opened. A new colour makes those requests out of date, so they are made
    // again.
    if (open && (opened || recoloured)) everyItem(w, wanted);
    menuOpened = menuOpened || opened;
  }
  // A flag rather than a call inside the loop: the two hair layers open together and would list
  // the same menus twice.
  if (menuOpened) openMenus(wanted);
  if (!started_ || wallpaperFrame_ != screen_.wallPaper.currentFrame()) {
    wallpaperFrame_ = screen_.wallPaper.currentFrame();
    nextWallpaper(wanted);
  }
  // The panels are fixed art and are requested once. They join the list after the worn layers and
  // the wallpaper, and names the art library does not have are passed over.
  if (!started_) {
    std::vector<const Drawing*> drawings;
    for (const char* panel : kPanels)
      if (ArtLibrary::current().hasSymbol(panel)) drawingsOf(ArtLibrary::current().symbol(panel), std::nullopt, drawings);
    for (const Drawing* d : drawings) wanted.push_back({d, ColorTransform{}});
    started_ = true;
  }
  // A call that finds no change ends here without touching the cache.
  if (!wanted.empty()) Stage::get().rasters().prepare(wanted);
}

}  // namespace kavela
