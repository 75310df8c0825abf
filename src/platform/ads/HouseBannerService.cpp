/*
 * Shows and hides a banner element inside a strip that is built on first use, whichever call comes
 * first.
 */
#include "platform/ads/HouseBannerService.h"

#include "platform/ArtLibrary.h"
#include "platform/DisplayObject.h"

namespace kavela {

HouseBannerService::HouseBannerService(int stripWidth) : stripWidth_(stripWidth) {}
HouseBannerService::~HouseBannerService() = default;

DisplayObject& HouseBannerService::strip() {
  banner();
  return *strip_;
}

DisplayObject& HouseBannerService::banner() {
  // banner_ points at a child that strip_ owns, so both are made together, once.
  if (!banner_) {
    strip_ = std::make_unique<DisplayObject>();
    strip_->name = "bannerStrip";
    auto made = ArtLibrary::create("HouseBanner");
    made->name = "houseBanner";
    // Centres the 320-wide banner: a strip of 480 puts it at x = 80.
    made->x = (stripWidth_ - 320) / 2.0;
    made->visible = shown_;
    banner_ = &strip_->addChild(std::move(made));
  }
  return *banner_;
}

void HouseBannerService::showBanner() {
  // Counts only a change from hidden to shown; repeated calls add nothing.
  if (!shown_) ++timesShown_;
  shown_ = true;
  banner().visible = true;
}

void HouseBannerService::hideBanner() {
  shown_ = false;
  banner().visible = false;
}

}  // namespace kavela
