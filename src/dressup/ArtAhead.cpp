#include "dressup/ArtAhead.h"

#include "dressup/AtChange.h"
#include "face/ColourTables.h"
#include "platform/Stage.h"
#include "wardrobe/VariantTables.h"

namespace kavela {

namespace {
// The drawings a symbol shows on a frame (every frame: nullopt), with those of the clips it
// places on it.
void drawingsOf(const SymbolDef& def, std::optional<int> frame, std::vector<const Drawing*>& out) {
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
  for (Clip* garment : {&s.outer, &s.onepeace, &s.tops, &s.bottoms, &s.socks}) add(*garment, variants(VariantTable::Garment));
  add(s.shoes, variants(VariantTable::Shoes));
  add(s.hairF, hairColours(true));
  add(s.hairB, hairColours(false));
  add(s.body, {skinTransform("black"), skinTransform("yellow"), skinTransform("white")});
  for (Clip* face : {&s.eyebrrows, &s.eyes, &s.eyesB, &s.eyesW, &s.mouth, &s.effect1, &s.effect2}) add(*face);
  add(s.wallPaper);
}

void ArtAhead::add(Clip& layer, std::vector<ColorTransform> colours) {
  if (layer.symbolDef()) watched_.push_back({&layer, std::move(colours), layer.colorTransform(), layer.currentFrame()});
}

void ArtAhead::wornInEveryColour(const Watched& w, std::vector<RasterCache::Wanted>& out) const {
  std::vector<const Drawing*> drawings;
  drawingsOf(*w.layer->symbolDef(), w.layer->currentFrame(), drawings);
  for (const Drawing* d : drawings)
    for (const ColorTransform& ct : w.colours) out.push_back({d, ct});
}

void ArtAhead::everyItem(const Watched& w, std::vector<RasterCache::Wanted>& out) const {
  std::vector<const Drawing*> drawings;
  drawingsOf(*w.layer->symbolDef(), std::nullopt, drawings);
  for (const Drawing* d : drawings) out.push_back({d, w.layer->colorTransform()});
}

void ArtAhead::watch() {
  std::vector<RasterCache::Wanted> wanted;
  for (Watched& w : watched_) {
    bool recoloured = !(w.layer->colorTransform() == w.shown);
    bool changed = w.layer->currentFrame() != w.frame;
    if (started_ && !recoloured && !changed) continue;
    w.shown = w.layer->colorTransform();
    w.frame = w.layer->currentFrame();
    wornInEveryColour(w, wanted);
    if (!started_ || recoloured) everyItem(w, wanted);
  }
  if (!started_) {
    std::vector<const Drawing*> drawings;
    for (const char* panel : kPanels)
      if (ArtLibrary::current().hasSymbol(panel)) drawingsOf(ArtLibrary::current().symbol(panel), std::nullopt, drawings);
    for (const Drawing* d : drawings) wanted.push_back({d, ColorTransform{}});
    started_ = true;
  }
  if (!wanted.empty()) Stage::get().rasters().prepare(wanted);
}

}  // namespace kavela
