#pragma once
#include <string>

#include "platform/Overlay.h"

typedef struct _PangoLayout PangoLayout;

namespace kavela {

// A short message of the window to the player (a photo saved and where, a look put back),
// drawn over the bottom of the stage in the game's rounded font. It takes taps, when it has
// something to do, and stays out of every picture the game takes, as the focus ring does.
class Notice : public Overlay {
 public:
  explicit Notice(std::string text);
  ~Notice() override;
  std::string kind() const override { return "Notice"; }
  const std::string& text() const { return text_; }
  bool hitsLocal(Point local) const override { return box().contains(local); }

 protected:
  Rect box() const override;
  void draw(cairo_t* cr) const override;

 private:
  std::string text_;
  PangoLayout* layout_ = nullptr;
  double width_ = 0, height_ = 0;
};

}  // namespace kavela
