#pragma once
#include <cstdint>
#include <string>

#include "platform/DisplayObject.h"
#include "platform/Raster.h"
#include "platform/text/ShownSpan.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace kavela {

// An editable text box in the game's rounded font. A touch on it takes the focus and raises
// the keyboard; typed text goes in at the caret, an IME's composition shows underlined there
// until it is committed. It draws its own pixels, again only when something shown changed.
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
  double boxWidth() const { return width_; }
  double boxHeight() const { return height_; }
  void setFontSize(double px);
  double fontSize() const { return fontSize_; }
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
  void insert(const std::string& typed);
  void setComposition(const std::string& composing);
  // "BackSpace" deletes the character (grapheme) before the caret, "Left" and "Right" move the
  // caret by one, "Return" breaks the line (multiline) or unfocuses, "Escape" unfocuses.
  // While a composition is under way the IME owns the keys: they do nothing here.
  void key(const std::string& name);
  size_t caret() const { return caret_; }  // byte offset into text()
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

  std::string text_, composition_;
  size_t caret_ = 0;
  size_t maxBytes_ = std::string::npos;
  ShownSpan laidOut_;
  double width_, height_;
  double fontSize_ = 24;
  Color color_{0x4a, 0x3a, 0x44, 255};
  Align align_ = Align::Left;
  bool multiline_ = true;

  bool caretOn_ = true;
  int blinkTicks_ = 0;
  Connection tapFocus_, blinkTick_;

  PangoContext* context_ = nullptr;
  PangoLayout* layout_ = nullptr;
  double scrollX_ = 0, scrollY_ = 0;  // how far the text is moved to keep the caret in view
  Raster raster_;
  uint64_t version_ = 1, drawn_ = 0;
};

}  // namespace kavela
