#pragma once
#include "platform/Clip.h"

namespace kavela {

// The dress-up screen's tool bar: fourteen buttons in two columns on the right. It rests at
// x = 0 and slides out to x = 320 while an editor panel is open.
class MenuBs : public Clip {
 public:
  MenuBs();
  // The seven wardrobe categories.
  Clip& hairButton;
  Clip& outerButton;
  Clip& onepeaceButton;
  Clip& topsButton;
  Clip& bottomsButton;
  Clip& socksButton;
  Clip& shoesButton;
  // Photos, the wallpaper, the three editors and the way back.
  Clip& cameraButton;
  Clip& faceCameraButton;
  Clip& wallButton;
  Clip& faceButton;
  Clip& colorButton;
  Clip& cmtBoxButton;
  Clip& back1Button;
};

}  // namespace kavela
