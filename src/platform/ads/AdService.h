#pragma once
#include <string>

namespace kavela {

// The advertising service: a banner of the standard size (320 x 50) at the bottom centre.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void configure(const std::string& adUnitId) = 0;
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;

  const std::string& adUnit() const { return unit_; }
  bool bannerShown() const { return shown_; }
  int timesShown() const { return timesShown_; }

 protected:
  std::string unit_;
  bool shown_ = false;
  int timesShown_ = 0;
};

// The service of a game without advertising: it shows nothing and remembers nothing.
class NullAdService : public AdService {
 public:
  void configure(const std::string&) override {}
  void showBanner() override {}
  void hideBanner() override {}
};

// A service that only remembers what it was asked (tests, headless runs).
class RecordingAdService : public AdService {
 public:
  void configure(const std::string& id) override { unit_ = id; }
  void showBanner() override {
    if (!shown_) ++timesShown_;
    shown_ = true;
  }
  void hideBanner() override { shown_ = false; }
};

}  // namespace kavela
