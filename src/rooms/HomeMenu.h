#pragma once
#include "platform/Clip.h"

namespace kavela {

class HeroinePortrait;

// The home room's strip of three views, with the buttons that lead to the other screens.
class HomeMenu : public Clip {
 public:
  HomeMenu();
  Clip& kigaeruButton;   // to the dress-up screen
  Clip& onedariButton;   // to the study room
  Clip& dekakeruButton;  // to the how-to-play guide
  HeroinePortrait& heroine;  // beside the wardrobe, in the look
};

}  // namespace kavela
