#pragma once
// A drag-scrolled strip on its own: the small strips of tests/fixtures/wardrobe (1400, 960 and
// 600 high, two item cards each) in a screen at the stage centre, over a floor that covers the
// stage as the wallpaper does.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameConfig.h"
#include "platform/ArtLibrary.h"
#include "platform/DebugLog.h"
#include "platform/Stage.h"
#include "wardrobe/Finger.h"
#include "wardrobe/MenuMove.h"

namespace kavela::testing {

// A category of two item cards, it00 and it01, on the tops' layer.
inline constexpr WornLayer kCardLayer[] = {{DollLayer::Tops, "Cards", "x", &OutfitState::dataT, "", 2}};
inline const CategoryInfo kCards{Category::Tops, "Cards", Chooser::ItemMenu, kCardLayer, VariantKind::None,
                                 nullptr, "Cards", "it", nullptr, nullptr, {}};

// The child of a strip made from a symbol: its arrows and its finger hint.
template <typename T>
T& partOf(const DisplayObject& strip, const std::string& symbol) {
  for (auto& c : strip.children())
    if (c->kind() == symbol) return dynamic_cast<T&>(*c);
  throw std::runtime_error("the strip has no " + symbol);
}

// A strip whose two cards it00 and it01 record what they would dress the doll in.
class CardStrip : public MenuMove {
 public:
  explicit CardStrip(const std::string& symbol) : MenuMove(symbol, kCards) {}
  std::vector<std::string> worn;
  Clip& upArrow() { return partOf<Clip>(*this, "MenuUpArrow"); }
  Clip& downArrow() { return partOf<Clip>(*this, "MenuDownArrow"); }
  Finger& finger() { return partOf<Finger>(*this, "Finger"); }

 protected:
  void wear(const std::string& number) override { worn.push_back(number); }
};

class StripTest : public ::testing::Test {
 protected:
  StripTest() : art(KAVELA_WARDROBE_FIXTURES) {
    setDebugLogCapture(true);
    clearCapturedDebugLines();
    screen = &stage.add(std::make_unique<DisplayObject>());
    screen->x = 320;
    screen->y = 480;
    screen->add(std::make_unique<Clip>("Floor"));
  }
  ~StripTest() override { setDebugLogCapture(false); }

  CardStrip& open(const std::string& symbol) {
    strip = &screen->add(std::make_unique<CardStrip>(symbol));
    stage.tick();
    return *strip;
  }
  void drag(Point from, Point to) {
    stage.touchBegin(0, from);
    stage.touchMove(0, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    stage.touchMove(0, to);
    stage.touchEnd(0, to);
    stage.tick();
  }
  // Where an element's origin is on the stage.
  static Point onStage(const DisplayObject& e) { return e.stageMatrix().apply({0, 0}); }
  bool logged(const std::string& line) const {
    for (auto& l : capturedDebugLines())
      if (l == line) return true;
    return false;
  }

  Stage stage{gameConfig().stage};
  ArtLibrary art;
  DisplayObject* screen = nullptr;
  CardStrip* strip = nullptr;
};

}  // namespace kavela::testing
