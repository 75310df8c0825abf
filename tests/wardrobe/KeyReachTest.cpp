// Every card of every menu in reach of the keys and of a game controller: the focus ring goes
// to each (a strip scrolls it into view through its own movement, its arrows and hint
// following), Enter or A chooses it, Esc or B closes the menu; the wheel scrolls the strips.
#include <SDL.h>

#include "StripFixture.h"
#include "WardrobeFixture.h"
#include "platform/FocusRing.h"
#include "platform/KeyPlay.h"
#include "platform/Scrolls.h"
#include "platform/host/Gamepad.h"
#include "platform/host/KeyNames.h"
#include "platform/text/Keyboard.h"
#include "wardrobe/Finger.h"
#include "wardrobe/MenuMove.h"

namespace kavela::testing {
namespace {

struct Menu {
  const char* category;  // "Tops": the menu _mTops, opened by topsButton
  const char* buttons;   // the item buttons' names: mt00, mt01, ...
  int items;
  const char* codes;     // mt03 dresses the doll in "t03"
  std::string OutfitState::*field;
  const char* after = "";  // the front hair's codes end in "f"
};
const Menu kMenus[] = {{"Hair", "mh", 10, "h", &OutfitState::dataHf, "f"},   {"Outer", "mot", 10, "ot", &OutfitState::dataOt},
                       {"Onepeace", "mon", 9, "on", &OutfitState::dataOn}, {"Tops", "mt", 11, "t", &OutfitState::dataT},
                       {"Bottoms", "mb", 10, "b", &OutfitState::dataB},  {"Socks", "mso", 10, "so", &OutfitState::dataSo},
                       {"Shoes", "msh", 11, "sh", &OutfitState::dataSh}};

std::string number(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

class KeyReach : public WardrobeFixture {
 protected:
  FocusRing& ring() { return root->keys->ring(); }
  void key(const std::string& name) { Keyboard::current().key(name); }
  // A controller's button, through the window's own mapping to keys.
  void pad(int button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(button);
    gamepad_.handle(e, [](int keycode, int modifiers) { Keyboard::current().key(gameKeyName(keycode, modifiers)); });
  }
  // Moves the focus with `step` until it holds `element`; false if it never does.
  template <typename Step>
  bool focusOn(const DisplayObject* element, Step step, int most = 60) {
    for (int i = 0; i < most && ring().focused() != element; ++i) step();
    return ring().focused() == element;
  }
  // The card in full view, and the strip's arrows and hint as its offset says.
  void expectInView(DisplayObject& card) {
    ticks(1);
    Rect box = card.parent()->stageMatrix().mapRect(card.bounds());
    EXPECT_GE(box.y, 0) << card.name;
    EXPECT_LE(box.bottom(), 960) << card.name;
    auto* strip = dynamic_cast<MenuMove*>(card.parent());
    if (!strip) return;
    const bool top = strip->y == 0, bottom = strip->y == strip->offsetLimit();
    EXPECT_EQ(partOf<Clip>(*strip, "MenuUpArrow").visible, !top) << card.name;
    EXPECT_EQ(partOf<Clip>(*strip, "MenuDownArrow").visible, !bottom) << card.name;
    Finger& finger = partOf<Finger>(*strip, "Finger");
    EXPECT_EQ(finger.dFinger.visible, top) << card.name;
    EXPECT_EQ(finger.uFinger.visible, bottom) << card.name;
    EXPECT_EQ(finger.cFinger.visible, !top && !bottom) << card.name;
  }
  Gamepad gamepad_;
};

// Tab and Enter open each menu, reach every card (scrolling the strips down and, from the top
// again, the cards above), choose it, and Esc closes the menu; the tool bar answers after.
TEST_F(KeyReach, EveryCardOfEveryMenuByKeysAlone) {
  enterDressUp();
  ticks(10);
  for (const Menu& m : kMenus) {
    SCOPED_TRACE(m.category);
    std::string button = m.category;
    button[0] = static_cast<char>(std::tolower(button[0]));
    ASSERT_TRUE(focusOn(find("home.atChange.menuBs." + button + "Button"), [&] { key("Tab"); }));
    key("Return");
    ASSERT_GE(tickUntil([&] { return !atChange().menuBs.visible; }, 30), 0);
    bool scrolled = false;
    for (int i = m.items - 1; i >= 0; --i) {  // the last first: a strip must scroll to it
      DisplayObject* card = screenPart(std::string("_m") + m.category + "." + m.buttons + number(i));
      ASSERT_NE(card, nullptr) << i;
      ASSERT_TRUE(focusOn(card, [&] { key("Tab"); })) << card->name;
      expectInView(*card);
      if (auto* strip = dynamic_cast<MenuMove*>(card->parent())) scrolled = scrolled || strip->y != 0;
      key("Return");
      ticks(1);
      EXPECT_EQ(hub().*m.field, std::string(m.codes) + number(i) + m.after);
    }
    if (std::string(m.category) == "Tops" || std::string(m.category) == "Shoes") EXPECT_TRUE(scrolled);
    key("Escape");
    ticks(20);
    EXPECT_EQ(screenPart(std::string("_m") + m.category), nullptr);
  }
  EXPECT_TRUE(toolBarAnswers());
}

// The pad alone: the shoulder button goes through the reading order to each button and card,
// A chooses, B closes; on the strips the d-pad steps down the cards one by one, scrolling.
TEST_F(KeyReach, EveryCardOfEveryMenuByThePad) {
  enterDressUp();
  ticks(10);
  for (const Menu& m : kMenus) {
    SCOPED_TRACE(m.category);
    std::string button = m.category;
    button[0] = static_cast<char>(std::tolower(button[0]));
    ASSERT_TRUE(focusOn(find("home.atChange.menuBs." + button + "Button"), [&] { pad(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER); }));
    pad(SDL_CONTROLLER_BUTTON_A);
    ASSERT_GE(tickUntil([&] { return !atChange().menuBs.visible; }, 30), 0);
    const bool strip = std::string(m.category) == "Tops" || std::string(m.category) == "Shoes";
    for (int i = 0; i < m.items; ++i) {
      DisplayObject* card = screenPart(std::string("_m") + m.category + "." + m.buttons + number(i));
      ASSERT_NE(card, nullptr) << i;
      if (strip && i > 0) {
        pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // the next card, in the zigzag, is the nearest below
        ASSERT_EQ(ring().focused(), card);
      } else {
        ASSERT_TRUE(focusOn(card, [&] { pad(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER); })) << card->name;
      }
      expectInView(*card);
      pad(SDL_CONTROLLER_BUTTON_A);
      ticks(1);
      EXPECT_EQ(hub().*m.field, std::string(m.codes) + number(i) + m.after);
    }
    pad(SDL_CONTROLLER_BUTTON_B);
    ticks(20);
    EXPECT_EQ(screenPart(std::string("_m") + m.category), nullptr);
  }
  EXPECT_TRUE(toolBarAnswers());
}

// The wheel over a strip moves it, a notch at a time, to its ends and no further; the arrows
// and the hint follow as they do a drag. Over the doll it moves nothing.
TEST_F(KeyReach, TheWheelScrollsEveryStrip) {
  enterDressUp();
  for (const char* category : {"Tops", "Shoes"}) {
    SCOPED_TRACE(category);
    auto& strip = dynamic_cast<MenuMove&>(openMenu(category));
    EXPECT_FALSE(wheelAt(stage, {150, 500}, -1)) << "the doll does not scroll";
    ASSERT_TRUE(wheelAt(stage, {470, 500}, -1));
    EXPECT_LT(strip.y, 0);
    const double afterOne = strip.y;
    ticks(1);
    EXPECT_TRUE(partOf<Clip>(strip, "MenuUpArrow").visible);
    EXPECT_TRUE(partOf<Finger>(strip, "Finger").cFinger.visible);
    ASSERT_TRUE(wheelAt(stage, {470, 500}, -0.5));
    EXPECT_DOUBLE_EQ(strip.y, afterOne * 1.5) << "a touchpad's fraction of a notch";
    for (int i = 0; i < 40; ++i) wheelAt(stage, {470, 500}, -1);
    EXPECT_EQ(strip.y, strip.offsetLimit());
    ticks(1);
    EXPECT_FALSE(partOf<Clip>(strip, "MenuDownArrow").visible);
    EXPECT_TRUE(partOf<Finger>(strip, "Finger").uFinger.visible);
    for (int i = 0; i < 40; ++i) wheelAt(stage, {470, 500}, 1);
    EXPECT_EQ(strip.y, 0);
    ticks(1);
    EXPECT_TRUE(partOf<Finger>(strip, "Finger").dFinger.visible);
    closeMenu(category);
  }
}

}  // namespace
}  // namespace kavela::testing
