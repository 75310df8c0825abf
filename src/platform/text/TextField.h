#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/DisplayObject.h"
#include "platform/Raster.h"
#include "platform/text/KeyPress.h"
#include "platform/text/ShownSpan.h"
#include "platform/text/TypingHistory.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace kavela {

// An editable text box in the game's rounded font, edited as a desktop text field is. A touch
// on it takes the focus and raises the keyboard and puts the caret there; dragging selects,
// a double tap selects a word. Typed text replaces the selection at the caret, an IME's
// composition shows underlined there until it is committed. It draws its own pixels, again
// only when something shown changed.
class TextField : public DisplayObject {
 public:
  enum class Align { Left, Center, Right };
  struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color&) const = default;
  };

  // A box of width x height local units, its top-left corner at the element's origin.
  TextField(double width, double height);
  ~TextField() override;

  // The text, UTF-8. Setting it puts the caret at its end and drops a composition under way;
  // valid UTF-8 is kept byte for byte, invalid bytes become U+FFFD and NUL bytes are dropped.
  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  // The most bytes the text may hold: typing stops there and a longer text set is cut at the
  // last whole character that fits.
  void setMaxBytes(size_t most);
  size_t maxBytes() const { return maxBytes_; }

  // --- looks ---
  void setBoxSize(double width, double height);
  void setFontSize(double px);
  void setColor(Color color);
  Color color() const { return color_; }
  void setAlign(Align align);
  Align align() const { return align_; }
  // Multiline (the default): lines wrap inside the box and Return starts a new line. Single
  // line: one line, centred in the box's height, that scrolls sideways to keep the caret in
  // view; Return ends the editing.
  void setMultiline(bool multiline);
  bool multiline() const { return multiline_; }

  // --- focus ---
  bool focused() const;
  void focus();  // only while on the stage
  void unfocus();
  Signal<> onKeyboardActivate;    // the field took the focus and the keyboard is up
  Signal<> onKeyboardDeactivate;  // the field lost the focus and the keyboard went down
  Signal<> onChange;              // the player changed the text

  // --- editing: the keyboard's input while focused ---
  // Typed or committed text, in place of the selection (as much of it as the field has room for).
  void insert(const std::string& typed);
  void setComposition(const std::string& composing);
  // The field's keys: "BackSpace" and "Delete" take the selection or the character
  // (grapheme) before or after the caret; "Left", "Right", "Home" and "End" move the caret by
  // a character or to its line's ends, with Shift extending the selection; Ctrl+A selects
  // everything; Ctrl+C, Ctrl+X, Ctrl+V copy, cut and paste through the keyboard's clipboard;
  // Ctrl+Z undoes the typing, Ctrl+Shift+Z and Ctrl+Y redo it; "Return" breaks the line
  // (multiline) or unfocuses, "Escape" unfocuses. Other keys do nothing. While a composition
  // is under way the IME owns the keys: they do nothing here.
  void key(const KeyPress& press);
  void key(const std::string& name);
  size_t caret() const { return caret_; }  // byte offset into text()
  // The selection: the bytes between the anchor and the caret (empty when they meet).
  size_t selectionStart() const { return std::min(anchor_, caret_); }
  size_t selectionEnd() const { return std::max(anchor_, caret_); }
  std::string selectedText() const { return text_.substr(selectionStart(), selectionEnd() - selectionStart()); }
  void select(size_t anchor, size_t caret);
  void selectAll() { select(0, text_.size()); }
  const std::string& composition() const { return composition_; }
  bool caretShown() const { return focused() && caretOn_; }
  // How much of the text the last drawing laid out: only what the box can show, however long
  // the text (for tests).
  size_t laidOutBytes() const { return laidOut_.to - laidOut_.from; }

  // --- the display tree ---
  const Raster* ownRaster(double scale) override;
  uint64_t ownRasterVersion() const override { return version_; }
  bool hitsLocal(Point local) const override;
  Rect localBounds() const override { return {0, 0, width_, height_}; }
  std::string kind() const override { return "TextField"; }
  // The box in stage coordinates.
  Rect stageBox() const;

 protected:
  void removedFromStage() override;

 private:
  friend class Keyboard;
  void focusChanged(bool focused);
  void blink();
  void changed();
  void edited();
  void layOut();
  void render(double scale);
  size_t stepCaret(size_t from, int direction, bool deleting) const;
  // --- editing (TextEditing.cpp) ---
  bool moveKey(const KeyPress& press);
  bool editKey(const KeyPress& press);
  size_t lineEnd(size_t from, bool end);
  void moveCaret(size_t to, bool extend);
  void replaceSelection(const std::string& with, TypingHistory::Edit kind);
  void deleteOrSelection(int direction);
  void restore(const TypingHistory::State& state);
  TypingHistory::State state() const { return {text_, caret_, anchor_}; }
  // The mouse or a finger on the field: the caret where it touches, a drag selects.
  void touchBegan(const TouchEvent& e);
  void touchMoved(int touchId, Point stage);
  size_t indexAt(Point stage);
  void selectWordAt(size_t at);

  std::string text_, composition_;
  size_t caret_ = 0, anchor_ = 0;
  TypingHistory history_;
  size_t maxBytes_ = std::string::npos;
  ShownSpan laidOut_;
  double width_, height_;
  double fontSize_ = 24;
  Color color_{0x4a, 0x3a, 0x44, 255};
  Align align_ = Align::Left;
  bool multiline_ = true;

  bool caretOn_ = true;
  int blinkTicks_ = 0;
  Connection tapFocus_, blinkTick_, dragMove_, dragEnd_;
  int dragTouch_ = -1;
  double lastTouchMs_ = -1e9;
  Point lastTouchAt_;

  PangoContext* context_ = nullptr;
  PangoLayout* layout_ = nullptr;
  double scrollX_ = 0, scrollY_ = 0;  // how far the text is moved to keep the caret in view
  double drawnX_ = 0, drawnY_ = 0;    // where the layout was last drawn in the box
  Raster raster_;
  uint64_t version_ = 1, drawn_ = 0;
};

}  // namespace kavela
