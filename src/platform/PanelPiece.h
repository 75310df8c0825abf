#pragma once
#include <optional>
#include <string>

#include "platform/Bitmap.h"
#include "platform/SelfDrawn.h"

namespace kavela {

// A piece of a panel beside the stage, drawn by the engine's vector drawing in the tool bar's
// style (pastel plates with rounded corners, a soft dotted edge, the game's rounded font):
// a button with an icon and words, a switch, a slider, a picture, a heading or a backdrop.
// Buttons, switches, sliders and pictures take taps on their whole box.
class PanelPiece : public SelfDrawn {
 public:
  enum class Form { Backdrop, Heading, Button, Switch, Slider, Picture };
  enum class Icon { None, Undo, Redo, Die, LockShut, LockOpen, Folder, Panel, Speaker, Globe, Screen, Banner, Calm };

  PanelPiece(Form form, std::string name, double width, double height, uint32_t colour = 0xffffd3e0);
  std::string kind() const override { return "PanelPiece"; }
  Form form() const { return form_; }

  void setText(const std::string& text);
  const std::string& text() const { return text_; }
  void setIcon(Icon icon);
  // The words' size in pixels, and the icon's with them (0: as the piece's height gives).
  void setWordsSize(double size);
  // Dimmed: drawn faded (nothing to do); it still takes taps, which do nothing.
  void setDimmed(bool dimmed);
  bool dimmed() const { return dimmed_; }
  // A state in words, shown in dumps as its frame label ("locked", "on", "en", ...).
  void setLabel(const std::string& label);
  const std::string& label() const { return label_; }
  // A switch's state: drawn as a pill to the right.
  void setOn(bool on);
  // A slider's value, 0 to 100, and the value a point of its own coordinates picks.
  void setValue(int value);
  std::optional<int> value() const { return form_ == Form::Slider ? std::optional<int>(value_) : std::nullopt; }
  int valueAt(Point local) const;
  Point pointOf(int value) const;
  // A picture's pixels (drawn to fit its box), and a mark over it.
  void setPicture(Bitmap picture);
  void setMarked(bool marked);
  bool marked() const { return marked_; }
  bool hasPicture() const { return picture_.width > 0; }

  bool hitsLocal(Point local) const override;

 protected:
  Rect box() const override { return {0, 0, width_, height_}; }
  void draw(cairo_t* cr) const override;

 private:
  void drawPlate(cairo_t* cr) const;
  void drawWords(cairo_t* cr, double x, double y, double width, double size, bool centred) const;
  void drawSlider(cairo_t* cr) const;
  void drawSwitch(cairo_t* cr) const;
  void drawPicture(cairo_t* cr) const;
  Rect track() const;

  Form form_;
  double width_, height_;
  uint32_t colour_;
  std::string text_, label_;
  Icon icon_ = Icon::None;
  bool dimmed_ = false, on_ = false, marked_ = false;
  int value_ = 0;
  double wordsSize_ = 0;
  Bitmap picture_;
};

}  // namespace kavela
