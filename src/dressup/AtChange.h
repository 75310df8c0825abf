#pragma once
#include "platform/Clip.h"

namespace kavela {

// The dress-up screen. For now it shows the heroine in the saved look in front of her
// wallpaper, with a button back to the home room.
// FIXME: the tool bar, menus, editors, photos and saving of the look come with the
// dress-up screen proper.
class AtChange : public Clip {
 public:
  AtChange();

 protected:
  void setUp() override;
  void tearDown() override;

 private:
  Clip* layer(const char* symbol, const std::string& code);
  Connection back_;
};

}  // namespace kavela
