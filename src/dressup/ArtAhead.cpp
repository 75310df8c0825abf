/*
 * Gathers pairs of drawing and colour into one list per tick and hands that list to the stage's
 * raster cache. The constructor records layers with their colours and a test for their open panel;
 * watch() compares the records with the layers' present state, and the helpers append what a
 * difference calls for. The records point at the screen's layers and their tests capture the
 * screen, so the screen has to outlive this object.
 */
#include "dressup/ArtAhead.h"

#include <algorithm>

#include "dressup/AtChange.h"
#include "look/Categories.h"
#include "look/ColourTables.h"
#include "platform/Stage.h"
#include "wardrobe/Variants.h"
#include "wardrobe/WardrobeMenu.h"

namespace kavela {

namespace {
void drawingsOf(const SymbolDef& def, std::optional<int> frame, std::vector<const Drawing*>& out) {
  ArtLibrary::current().drawingsOn(def, frame, out);
}

std::vector<ColorTransform> variants(VariantKind table) {
  VariantTransforms all = variantTransforms(table);
  return {all.begin(), all.end()};
}

std::vector<ColorTransform> hairColours(bool front) {
  return {hairTransform("black", front), hairTransform("yellow", front), hairTransform("white", front)};
}

// What the menus and panels of the screen draw, in the order a player meets them: the item
// panels' backdrop and close button, each item menu after the chooser it first brings, then the
// photos' and the comment's.
std::vector<std::string> panelSymbols() {
  std::vector<std::string> symbols = {"ItemMenu", "CloseButton"};
  for (Category category : wardrobeCategories()) {
    const CategoryInfo& info = categoryInfo(category);
    if (info.variants != VariantKind::None) {
      std::string chooser = variantChooserSymbol(info.variants);
      // Categories may share a chooser; the search keeps it in the list once, ahead of the first
      // menu that needs it.
      if (std::find(symbols.begin(), symbols.end(), chooser) == symbols.end()) symbols.push_back(chooser);
    }
    symbols.push_back(info.menu);
  }
  for (const char* more : {"CameraFl", "FaceScope", "CmtVchoice"}) symbols.push_back(more);
  return symbols;
}
}  // namespace

// The garments in each of their variants, the hair and the body in each colour; the face's
// layers while the face editor is open.
ArtAhead::ArtAhead(AtChange& screen) : screen_(screen) {
  AtChange& s = screen;
  for (Category category : garmentCategories()) {
    const CategoryInfo& info = categoryInfo(category);
    add(s.layer(info.layer().layer), [&s, category] { return s.itemPanelOpen(category); }, variants(info.variants));
  }
  for (const WornLayer& hair : categoryInfo(Category::Hair).worn)
    add(s.layer(hair.layer), [&s] { return s.itemPanelOpen(Category::Hair); }, hairColours(hair.layer == DollLayer::HairF));
  // The test is constantly false, so everyItem never runs for the body: it is asked for only in
  // its current frame, in the three skin colours.
  add(s.body, [] { return false; }, {skinTransform("black"), skinTransform("yellow"), skinTransform("white")});
  // These layers get no colour list, so wornInEveryColour adds nothing for them; their items come
  // from everyItem while the editor is visible.
  for (Category category : faceCategories())
    for (const WornLayer& face : categoryInfo(category).worn)
      add(s.layer(face.layer), [&s]() -> bool { return s.faceEditer.visible; });
}

void ArtAhead::add(Clip& layer, PanelOpen open, std::vector<ColorTransform> colours) {
  // A layer without a symbol is not watched, which lets the helpers dereference symbolDef()
  // without a check. Because wasOpen starts false, a panel already open at the first watch()
  // counts as just opened.
  if (layer.symbolDef())
    watched_.push_back({&layer, open, std::move(colours), layer.colorTransform(), layer.currentFrame(), false});
}

// The wall button steps to the next wallpaper, and from the last one back to the first.
void ArtAhead::nextWallpaper(std::vector<RasterCache::Wanted>& out) const {
  Clip& wall = screen_.wallPaper;
  if (!wall.symbolDef()) return;
  std::vector<const Drawing*> drawings;
  // Both possible successors are asked for, without working out whether this is the last
  // wallpaper: on frame 5 they are frames 6 and 1.
  for (int frame : {wall.currentFrame() + 1, 1}) drawingsOf(*wall.symbolDef(), frame, drawings);
  for (const Drawing* d : drawings) out.push_back({d, wall.colorTransform()});
}

void ArtAhead::wornInEveryColour(const Watched& w, std::vector<RasterCache::Wanted>& out) const {
  std::vector<const Drawing*> drawings;
  drawingsOf(*w.layer->symbolDef(), w.layer->currentFrame(), drawings);
  // Each drawing is paired with each colour: 2 drawings and 3 colours give 6 entries.
  for (const Drawing* d : drawings)
    for (const ColorTransform& ct : w.colours) out.push_back({d, ct});
}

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
    bool open = w.open(), opened = open && !w.wasOpen;
    // Stored before the early continue, so that a closing is recorded even when nothing else
    // changed. Otherwise wasOpen would stay true and the next opening would go unnoticed.
    w.wasOpen = open;
    if (started_ && !recoloured && !changed && !opened) continue;
    w.shown = w.layer->colorTransform();
    w.frame = w.layer->currentFrame();
    if (!started_ || recoloured || changed) wornInEveryColour(w, wanted);
    // A new item alone does not ask for the whole set again, since the set was asked for in this
    // colour at the opening. A new colour does, as the earlier entries carry the old one.
    if (open && (opened || recoloured)) everyItem(w, wanted);
    menuOpened = menuOpened || opened;
  }
  // Done once after the loop, because one panel can count as opened for several layers in the same
  // tick.
  if (menuOpened) openMenus(wanted);
  if (!started_ || wallpaperFrame_ != screen_.wallPaper.currentFrame()) {
    wallpaperFrame_ = screen_.wallPaper.currentFrame();
    nextWallpaper(wanted);
  }
  if (!started_) {
    std::vector<const Drawing*> drawings;
    for (const std::string& panel : panelSymbols())
      if (ArtLibrary::current().hasSymbol(panel)) drawingsOf(ArtLibrary::current().symbol(panel), std::nullopt, drawings);
    for (const Drawing* d : drawings) wanted.push_back({d, ColorTransform{}});
    started_ = true;
  }
  if (!wanted.empty()) Stage::current().rasters().prepare(wanted);
}

}  // namespace kavela
