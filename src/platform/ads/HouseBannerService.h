#pragma once
#include "platform/ads/AdService.h"

namespace kavela {

class Stage;
class DisplayObject;

// The desktop's banner: a house banner of our own, drawn above every screen, with no network
// traffic. The ad-unit identifier is kept but only names the unit.
class HouseBannerService : public AdService {
 public:
  explicit HouseBannerService(Stage& stage);
  void configure(const std::string& id) override { unit_ = id; }
  void showBanner() override;
  void hideBanner() override;

 private:
  DisplayObject* banner();
  Stage& stage_;
  DisplayObject* banner_ = nullptr;
};

}  // namespace kavela
