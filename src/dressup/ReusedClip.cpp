/*
 * Passes one clip between kept_ and the display tree: kept_ is empty while a parent holds the
 * clip, and clip_ points at it either way, so it can be positioned before it is added.
 */
#include "dressup/ReusedClip.h"

#include "platform/Verify.h"

namespace kavela {

ReusedClip::ReusedClip(const std::string& symbol) : kept_(ArtLibrary::create(symbol)) {
  clip_ = dynamic_cast<Clip*>(kept_.get());
  KAVELA_VERIFY(clip_, "a reused element is not a clip");
}

void ReusedClip::addTo(DisplayObject& parent, double x, double y) {
  if (!kept_) remove();  // already shown somewhere: it moves to the top
  clip_->x = x;
  clip_->y = y;
  parent.addChild(std::move(kept_));
}

void ReusedClip::remove() {
  if (kept_ || !clip_->parent()) return;
  kept_ = clip_->parent()->detachChild(*clip_);
}

}  // namespace kavela
