#pragma once
#include <string>

#include "platform/Overlay.h"

typedef struct _PangoLayout PangoLayout;

namespace kavela {

// The list of the game's keys, shown over the stage's middle while the player asks for it
// (F1), in the game's rounded font and language; with a game controller connected, its
// buttons too.
class KeyHelp : public Overlay {
 public:
  KeyHelp();
  // Told by the window as controllers come and go.
  static void setPadConnected(bool connected) { padConnected_ = connected; }
  ~KeyHelp() override;
  std::string kind() const override { return "KeyHelp"; }
  const std::string& text() const { return text_; }

 protected:
  Rect box() const override;
  void draw(cairo_t* cr) const override;

 private:
  static inline bool padConnected_ = false;
  std::string text_;
  PangoLayout* layout_ = nullptr;
  double width_ = 0, height_ = 0;
};

}  // namespace kavela
