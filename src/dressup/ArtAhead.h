#pragma once
#include <functional>
#include <vector>

#include "platform/Clip.h"
#include "platform/RasterCache.h"

namespace kavela {

class AtChange;

// The art the dress-up screen may show at the next tap, made ready before it is asked for, so
// that showing an item or a colour is a copy: the item worn in each colour the layer can take;
// the panels and menus; the next wallpaper; and, while a menu or the face editor is open, every
// item of the layers it changes in the colours they show now. When a layer's colour or item
// changes, what it may show next is made ready again. Only what one tap can reach is asked
// for, so the raster cache keeps the screen within its memory budget.
class ArtAhead {
 public:
  explicit ArtAhead(AtChange& screen);
  // Once a tick. The first call, once every panel of the screen has set itself up, asks for
  // everything; later ones only for what a change has brought within reach.
  void watch();

 private:
  // Whether the panel that changes a layer's item is open.
  using PanelOpen = std::function<bool()>;
  struct Watched {
    Clip* layer;
    PanelOpen open;
    std::vector<ColorTransform> colours;  // the colours the layer can be given
    ColorTransform shown;
    int frame;
    bool wasOpen;
  };
  void add(Clip& layer, PanelOpen open, std::vector<ColorTransform> colours = {});
  void nextWallpaper(std::vector<RasterCache::Wanted>& out) const;
  void openMenus(std::vector<RasterCache::Wanted>& out) const;
  void wornInEveryColour(const Watched& w, std::vector<RasterCache::Wanted>& out) const;
  void everyItem(const Watched& w, std::vector<RasterCache::Wanted>& out) const;

  AtChange& screen_;
  std::vector<Watched> watched_;
  int wallpaperFrame_ = 0;
  bool started_ = false;
};

}  // namespace kavela
