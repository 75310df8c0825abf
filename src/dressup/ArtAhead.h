#pragma once
#include <vector>

#include "platform/Clip.h"
#include "platform/RasterCache.h"

namespace kavela {

class AtChange;

// The art the dress-up screen may show next, made ready before it is asked for, so that
// showing an item or a colour is a copy: every item of every layer that a menu or the face
// editor changes, in the colours the layer shows now; the item worn in each colour the layer
// can take; the wallpapers; the panels and menus. When a layer's colour or item changes, what
// it may show next is made ready again.
class ArtAhead {
 public:
  explicit ArtAhead(AtChange& screen);
  // Once a tick. The first call, once every panel of the screen has set itself up, asks for
  // everything; later ones only for what a change has brought within reach.
  void watch();

 private:
  struct Watched {
    Clip* layer;
    std::vector<ColorTransform> colours;  // the colours the layer can be given
    ColorTransform shown;
    int frame;
  };
  void add(Clip& layer, std::vector<ColorTransform> colours = {});
  void wornInEveryColour(const Watched& w, std::vector<RasterCache::Wanted>& out) const;
  void everyItem(const Watched& w, std::vector<RasterCache::Wanted>& out) const;

  AtChange& screen_;
  std::vector<Watched> watched_;
  bool started_ = false;
};

}  // namespace kavela
