/*
 * Binds one button per item of a category and, when a tap counts as a choice, moves the doll's
 * layer and writes the look. Buttons are bound at construction but listen only from setUp to
 * tearDown.
 */
#include "wardrobe/WardrobeMenu.h"

#include <cstdio>

#include "look/ItemCodes.h"
#include "look/Look.h"
#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "platform/SetUpLog.h"
#include "platform/Verify.h"

namespace kavela {

namespace {
constexpr int kAppearanceEnd = 4;  // the menu pops in over its first four frames, then holds

std::string twoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}
}  // namespace

WardrobeMenu::WardrobeMenu(const std::string& symbol, const CategoryInfo& category)
    : Clip(symbol), category_(category) {
  // Numbers start at zero: a count of 3 binds the names ending in "00", "01" and "02".
  for (int i = 0; i < category_.count(); ++i) {
    const std::string number = twoDigits(i);
    buttons_.emplace_back(&bind(category_.buttons + number), number);
  }
  addFrameRule(kAppearanceEnd, [this] { stop(); });
  gotoAndPlay(1);
  collectMemory();
}

void WardrobeMenu::setUp() {
  logSetUp(kind() + "初期化", Collect::BeforeMemoryLine);
  for (auto& [button, number] : buttons_)
    taps_.on(button->onTap, [this, n = number] {
      // Asked at each tap, because MenuMove's answer depends on whether that touch dragged the
      // strip.
      if (tapChooses()) wear(n);
    });
}

void WardrobeMenu::tearDown() {
  logTearDown(kind() + "リスナー解除");
  taps_.clear();
}

void WardrobeMenu::wear(const std::string& number) {
  const WornLayer& worn = category_.layer();
  const std::string code = worn.prefix + number + worn.suffix;
  // The same code is frame label and saved value, which keeps the layer and the look in step.
  doll().layer(worn.layer).gotoAndStop(code);
  look().*worn.item = code;
}

Doll& WardrobeMenu::doll() const {
  Doll* doll = dollOf(*this);
  KAVELA_VERIFY(doll, "an item menu stands outside the doll it dresses");
  return *doll;
}

OutfitState& WardrobeMenu::look() const {
  OutfitState* look = lookOf(*this);
  KAVELA_VERIFY(look, "an item menu stands outside the look it writes");
  return *look;
}

}  // namespace kavela
