#include "platform/ads/HouseBannerService.h"

#include "platform/ArtLibrary.h"
#include "platform/Stage.h"

namespace kavela {

HouseBannerService::HouseBannerService(Stage& stage) : stage_(stage) {}

DisplayObject* HouseBannerService::banner() {
  if (!banner_) {
    auto made = ArtLibrary::create("HouseBanner");
    made->name = "houseBanner";
    made->x = (stage_.stageWidth() - 320) / 2.0;
    made->y = stage_.stageHeight() - 50;
    made->visible = false;
    banner_ = &stage_.addChild(std::move(made));
  }
  // Stay above every screen, also when something was added to the stage later.
  if (stage_.children().back().get() != banner_) stage_.addChild(stage_.detachChild(*banner_));
  return banner_;
}

void HouseBannerService::showBanner() {
  if (!shown_) ++timesShown_;
  shown_ = true;
  banner()->visible = true;
}

void HouseBannerService::hideBanner() {
  shown_ = false;
  banner()->visible = false;
}

}  // namespace kavela
