// Focus through the stage's real touch path: a tap on a field raises the keyboard, a touch
// anywhere else, Return on a single line, Escape, hiding or removing the field lowers it; one
// field has the focus at a time and each keyboard event fires once.
#include "TextTest.h"

namespace kavela::test {
namespace {

// A field at stage (120, 230) .. (420, 310) inside a panel at (20, 30), and a second field
// at (120, 430) .. (420, 510); counts of each field's keyboard events.
class TextFieldFocus : public TextTest {
 protected:
  DisplayObject* panel;
  TextField* field;
  TextField* other;
  int activated = 0, deactivated = 0, otherActivated = 0, otherDeactivated = 0;
  std::vector<Connection> listeners;

  void SetUp() override {
    panel = &stage.addChild(std::make_unique<DisplayObject>());
    panel->x = 20;
    panel->y = 30;
    field = &place(100, 200, 300, 80, panel);
    other = &place(120, 430, 300, 80);
    listeners.push_back(field->onKeyboardActivate.connect([this] { ++activated; }));
    listeners.push_back(field->onKeyboardDeactivate.connect([this] { ++deactivated; }));
    listeners.push_back(other->onKeyboardActivate.connect([this] { ++otherActivated; }));
    listeners.push_back(other->onKeyboardDeactivate.connect([this] { ++otherDeactivated; }));
  }
};

TEST_F(TextFieldFocus, ATapOnTheFieldRaisesTheKeyboardOnceAtItsBox) {
  tapAt(150, 250);
  EXPECT_TRUE(field->focused());
  EXPECT_EQ(Keyboard::current().focused(), field);
  tapAt(400, 300);  // again, on the focused field
  EXPECT_EQ(activated, 1);
  EXPECT_EQ(deactivated, 0);
  EXPECT_EQ(backend, std::vector<std::string>{"start 120 230 300 80"});
}

TEST_F(TextFieldFocus, TheWholeBoxTakesTouchesAndNothingOutside) {
  EXPECT_EQ(stage.hitTest({120, 230}), field);
  EXPECT_EQ(stage.hitTest({419, 309}), field);  // no ink there: the box itself
  EXPECT_EQ(stage.hitTest({119, 250}), nullptr);
  EXPECT_EQ(stage.hitTest({200, 311}), nullptr);
  panel->visible = false;
  EXPECT_EQ(stage.hitTest({200, 250}), nullptr);
}

TEST_F(TextFieldFocus, ATouchElsewhereLowersTheKeyboardOnce) {
  tapAt(150, 250);
  tapAt(600, 900);  // on nothing
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(Keyboard::current().focused(), nullptr);
  tapAt(600, 900);
  EXPECT_EQ(activated, 1);
  EXPECT_EQ(deactivated, 1);
  EXPECT_EQ(backend, (std::vector<std::string>{"start 120 230 300 80", "stop"}));
}

TEST_F(TextFieldFocus, ATouchOnAnotherFieldMovesTheFocus) {
  tapAt(150, 250);
  tapAt(150, 450);
  EXPECT_FALSE(field->focused());
  EXPECT_TRUE(other->focused());
  EXPECT_EQ(deactivated, 1);
  EXPECT_EQ(otherActivated, 1);
  EXPECT_EQ(backend, (std::vector<std::string>{"start 120 230 300 80", "stop", "start 120 430 300 80"}));
  Keyboard::current().text("次");
  EXPECT_EQ(other->text(), "次");
  EXPECT_EQ(field->text(), "");
}

TEST_F(TextFieldFocus, ReturnEndsASingleLineAndBreaksAMultilineField) {
  field->setMultiline(false);
  tapAt(150, 250);
  Keyboard::current().key("Return");
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(deactivated, 1);

  tapAt(150, 450);  // multiline
  Keyboard::current().key("Return");
  EXPECT_TRUE(other->focused());
  EXPECT_EQ(other->text(), "\n");
}

TEST_F(TextFieldFocus, EscapeLowersTheKeyboardAndKeepsTheText) {
  tapAt(150, 250);
  Keyboard::current().text("あ");
  Keyboard::current().editing("か");
  Keyboard::current().editing("");
  Keyboard::current().key("Escape");
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(deactivated, 1);
  EXPECT_EQ(field->text(), "あ");
}

TEST_F(TextFieldFocus, UnfocusingDropsACompositionUnderWay) {
  tapAt(150, 250);
  Keyboard::current().editing("か");
  tapAt(600, 900);
  EXPECT_EQ(field->composition(), "");
  EXPECT_EQ(field->text(), "");
}

TEST_F(TextFieldFocus, RemovingTheFocusedFieldLowersTheKeyboard) {
  tapAt(150, 250);
  std::unique_ptr<DisplayObject> kept = stage.detachChild(*panel);
  EXPECT_EQ(deactivated, 1);
  EXPECT_EQ(Keyboard::current().focused(), nullptr);
  EXPECT_EQ(backend.back(), "stop");
  Keyboard::current().text("x");  // goes nowhere
  EXPECT_EQ(field->text(), "");
  field->focus();  // off the stage: no focus
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(activated, 1);
}

TEST_F(TextFieldFocus, HidingTheFieldsPanelLowersTheKeyboardAtTheNextTick) {
  tapAt(150, 250);
  panel->visible = false;
  ticks(1);
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(deactivated, 1);
}

TEST_F(TextFieldFocus, ADeactivationListenerMayFocusAnotherField) {
  Connection c = field->onKeyboardDeactivate.connect([this] { other->focus(); });
  tapAt(150, 250);
  tapAt(600, 900);
  EXPECT_TRUE(other->focused());
  EXPECT_EQ(otherActivated, 1);
  tapAt(150, 250);  // the touch on the field takes the focus back
  EXPECT_TRUE(field->focused());
  EXPECT_EQ(otherDeactivated, 1);
}

TEST_F(TextFieldFocus, AStageBoxFollowsScaleAndPosition) {
  panel->scaleX = panel->scaleY = 0.5;
  field->focus();
  EXPECT_EQ(backend, std::vector<std::string>{"start 70 130 150 40"});
}

}  // namespace
}  // namespace kavela::test
