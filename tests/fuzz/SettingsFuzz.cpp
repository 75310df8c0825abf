// settings.json as a player may edit it: parsed without a crash, and every value taken is of
// the form the game asks for.
#include "Fuzz.h"
#include "platform/DebugLog.h"
#include "platform/settings/Settings.h"

using namespace kavela;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] { setDebugLogCapture(true); return true; }();
  (void)quiet;
  clearCapturedDebugLines();
  Settings settings = parseSettings(std::string(reinterpret_cast<const char*>(data), size));
  fuzz::check(isAdUnit(settings.bannerAdUnit), "a banner ad unit of the wrong form was taken");
  fuzz::check(isAdUnit(settings.homeAdUnit), "a home ad unit of the wrong form was taken");
  // Empty: the page that comes with the game.
  fuzz::check(settings.heroinePage.empty() || isHeroinePage(settings.heroinePage), "a heroine page of the wrong form was taken");
  return 0;
}
