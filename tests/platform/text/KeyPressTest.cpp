// The game's key names with modifiers, and where a key goes: the focused text field gets the
// plain ones and nothing else hears them; with no field focused the game's keys are told.
#include <optional>

#include "TextTest.h"
#include "platform/text/KeyPress.h"

namespace kavela::test {
namespace {

// One spelling given to KeyPress::parse and what must come back; press is nullopt where the name
// is refused, and canonical is then never compared.
struct NameCase {
  const char* name;
  std::optional<KeyPress> press;
  const char* canonical;
};

TEST(KeyPress, NamesReadWithModifiersInAnyOrderAndUnknownOnesAreRefused) {
  // The flags after the key are Ctrl, Shift and Alt in that order, so {"Left", false, false, true}
  // is Alt+Left.
  const NameCase cases[] = {
      {"Return", KeyPress{"Return"}, "Return"},
      {"Ctrl+Z", KeyPress{"Z", true}, "Ctrl+Z"},
      {"Ctrl+z", KeyPress{"Z", true}, "Ctrl+Z"},
      {"Ctrl+Shift+Z", KeyPress{"Z", true, true}, "Ctrl+Shift+Z"},
      {"Shift+Ctrl+Z", KeyPress{"Z", true, true}, "Ctrl+Shift+Z"},
      {"Ctrl+Y", KeyPress{"Y", true}, "Ctrl+Y"},
      {"Alt+Left", KeyPress{"Left", false, false, true}, "Alt+Left"},
      {"Ctrl+Ctrl+Z", std::nullopt, ""},
      {"Ctrl+", std::nullopt, ""},
      {"Meta+Z", std::nullopt, ""},
      {"Z+Ctrl", std::nullopt, ""},
      {"Shift+Tab", KeyPress{"Tab", false, true}, "Shift+Tab"},
      {"F1", KeyPress{"F1"}, "F1"},
      {"space", KeyPress{"space"}, "space"},
      {"F2", std::nullopt, ""},
      {"", std::nullopt, ""},
      {"ZZ", std::nullopt, ""},
  };
  for (const NameCase& c : cases) {
    auto press = KeyPress::parse(c.name);
    // Whole optionals are compared, so a refusal must match nullopt and a single wrong modifier
    // fails the row.
    EXPECT_EQ(press, c.press) << c.name;
    // Only a parsed press has a name to write back: "Shift+Ctrl+Z" must come out as
    // "Ctrl+Shift+Z".
    if (press) { EXPECT_EQ(press->name(), c.canonical) << c.name; }
  }
}

class KeyRouting : public TextTest {
 protected:
  std::vector<std::string> heard;
  // Declared after heard, so the list exists before the lambda that appends to it is connected.
  Connection listener = Keyboard::current().onKeyDown.connect([this](const KeyPress& k) { heard.push_back(k.name()); });
};

TEST_F(KeyRouting, TheFocusedFieldKeepsItsKeysAndTheGameHearsTheRestOnlyWithoutAFocus) {
  TextField& field = place(100, 200, 300, 80);
  Keyboard::current().key("Ctrl+Z");
  Keyboard::current().key("Return");
  // No such key: it must not reach the listener, so heard holds two names after three calls.
  Keyboard::current().key("Nonsense");
  EXPECT_EQ(heard, (std::vector<std::string>{"Ctrl+Z", "Return"}));
  // Emptied so that the later check sees only keys sent while the field has the focus.
  heard.clear();
  // Inside the field's box, which spans (100, 200) to (400, 280).
  tapAt(150, 250);
  ASSERT_TRUE(field.focused());
  field.insert("ab");
  // With the focus held, neither shortcut may reach heard or alter "ab".
  Keyboard::current().key("Ctrl+Z");
  Keyboard::current().key("Ctrl+Y");
  EXPECT_TRUE(heard.empty()) << "keys typed into a field are not the game's";
  EXPECT_EQ(field.text(), "ab");
  Keyboard::current().key("BackSpace");
  EXPECT_EQ(field.text(), "a") << "the field still gets its plain keys";
}

}  // namespace
}  // namespace kavela::test
