#pragma once
#include "platform/Signal.h"
#include "platform/Timer.h"

namespace kavela {

class AdService;

// The banner's rhythm: hidden for 13.5 seconds, shown for 6.5, for the whole run.
class BannerRotation {
 public:
  BannerRotation();
  // The start sequence, the last step of the root's set-up.
  void start(AdService& ads, const std::string& bannerAdUnit);

  Timer adTimer1{13500, 1};  // the time the banner stays hidden
  Timer adTimer2{6500, 1};   // the time the banner stays shown

 private:
  AdService* ads_ = nullptr;
  Connection tick1_, done1_, tick2_, done2_;
};

}  // namespace kavela
