/*
 * Runs an item menu from its numbered buttons to the doll. The constructor binds the buttons,
 * `setUp` listens to their taps and `tearDown` stops listening. A tap that `tapChooses` accepts
 * goes to `wear`, which moves the layer and then records the same code in the hub.
 */
#include "wardrobe/WardrobeMenu.h"

#include <cstdio>

#include "app/Home.h"
#include "dressup/AtChange.h"
#include "platform/Ancestor.h"
#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "rooms/ScreenHub.h"

namespace kavela {

namespace {
constexpr int kAppearanceEnd = 4;  // the menu pops in over its first four frames, then holds

std::string twoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}
}  // namespace

WardrobeMenu::WardrobeMenu(const std::string& symbol, const WardrobeCategory& category)
    : Clip(symbol), category_(category) {
  for (int i = 0; i < category_.items; ++i) {
    const std::string number = twoDigits(i);
    // The number is kept as text because it completes both names: "03" gives the button "mot03"
    // and the item "ot03".
    buttons_.emplace_back(&bind(category_.buttons + number), number);
  }
  addFrameRule(kAppearanceEnd, [this] { stop(); });
  gotoAndPlay(1);
  collectMemory();
}

void WardrobeMenu::setUp() {
  debugLog(kind() + "初期化");
  collectMemory();
  logMemory();
  for (auto& [button, number] : buttons_)
    taps_.on(button->onTap, [this, n = number] {
      if (tapChooses()) wear(n);
    });
}

void WardrobeMenu::tearDown() {
  collectMemory();
  debugLog(kind() + "リスナー解除");
  logMemory();
  taps_.clear();
}

// Needs a category with both a layer and a field. The hair category has neither, so its menu
// overrides this method.
void WardrobeMenu::wear(const std::string& number) {
  const std::string code = category_.codes + number;
  category_.layer(screen()).gotoAndStop(code);
  hub().*category_.field = code;
}

AtChange& WardrobeMenu::screen() const { return ancestor<AtChange>(*this); }

Home& WardrobeMenu::hub() const { return hubOf(*this); }

}  // namespace kavela
