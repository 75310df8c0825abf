#pragma once
#include <array>
#include <functional>
#include <string>

#include "look/CategoryList.h"
#include "platform/Clip.h"

namespace kavela {

// The doll's layers, back to front (DollLayer, kDollLayers) and their clip fields are made from the
// look's table (categories.json) by the build: look/CategoryList.h.

// The name a layer is placed under in the screen's art ("hairB"), which is also its field name.
const char* layerName(DollLayer layer);

// The heroine as the dress-up screen holds her: one clip per layer, bound from the screen's art.
// The screen is a Doll; the parts placed in it (menus, choosers, strips, layer rules) find it as
// their nearest Doll ancestor (dollOf) and never need the screen itself.
struct Doll : DollLayerClips {
  // Binds one placed child of the holder's art by its name; a missing one is an ArtError.
  using BindLayer = std::function<Clip&(const std::string& name)>;
  explicit Doll(const BindLayer& bind);
  Doll(const Doll&) = delete;
  Doll& operator=(const Doll&) = delete;

  Clip& layer(DollLayer which) const { return *layers_[static_cast<int>(which)]; }

 private:
  explicit Doll(const std::array<Clip*, kDollLayers>& clips) : DollLayerClips(clips), layers_(clips) {}

  std::array<Clip*, kDollLayers> layers_;
};

// The doll an element stands on or in: its nearest ancestor that is a Doll (nullptr outside one,
// as on a contact sheet or while the screen's art is still being built).
Doll* dollOf(const DisplayObject& element);
// The same when the element is itself a layer of the doll: the Doll is its parent.
Doll* dollHolding(const DisplayObject& layer);

}  // namespace kavela
