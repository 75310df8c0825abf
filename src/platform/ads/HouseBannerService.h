#pragma once
#include <memory>

#include "platform/ads/AdService.h"

namespace kavela {

class DisplayObject;

// The desktop's banner: a house banner of our own, with no network traffic; the ad-unit
// identifier is kept but only names the unit. As a phone's banner sits below a letterboxed
// stage, this one lives in a strip of its own below the stage (`strip()`, 320 x 50 at its
// centre), drawn by the window: it never covers the game, takes no touch and is in no photo.
class HouseBannerService : public AdService {
 public:
  // A strip as wide as the stage.
  explicit HouseBannerService(int stripWidth);
  ~HouseBannerService() override;
  void configure(const std::string& id) override { unit_ = id; }
  void showBanner() override;
  void hideBanner() override;

  static constexpr int kStripHeight = 50;
  // The strip's elements, in strip coordinates: the banner, shown or hidden.
  DisplayObject& strip();

 private:
  DisplayObject& banner();
  int stripWidth_;
  std::unique_ptr<DisplayObject> strip_;
  DisplayObject* banner_ = nullptr;
};

}  // namespace kavela
