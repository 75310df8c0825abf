/*
 * Two timers drive the banner in turn: the completion of one resets it, starts the other and shows
 * or hides the banner.
 */
#include "app/BannerRotation.h"

#include "platform/DebugLog.h"
#include "platform/ads/AdService.h"

namespace kavela {

BannerRotation::BannerRotation() = default;

void BannerRotation::start(AdService& ads, const std::string& bannerAdUnit) {
  // Only the address is kept, so the service must outlive the timer callbacks.
  ads_ = &ads;
  tick1_ = adTimer1.onTick.connect([] { debugLog("広告表示時間5秒"); });
  done1_ = adTimer1.onComplete.connect([this] {
    debugLog("広告開始");
    adTimer1.reset();
    adTimer2.start();
    ads_->showBanner();
  });
  tick2_ = adTimer2.onTick.connect([] { debugLog("広告消去時間5秒"); });
  done2_ = adTimer2.onComplete.connect([this] {
    debugLog("広告非表示");
    adTimer2.reset();
    adTimer1.start();
    ads_->hideBanner();
  });
  // Show then hide leaves the banner hidden, matching adTimer1, which runs first.
  ads.configure(bannerAdUnit);
  ads.showBanner();
  ads.hideBanner();
  adTimer1.start();
}

}  // namespace kavela
