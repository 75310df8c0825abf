/*
 * Looks up the tool bar's buttons by name among the parts of the MenuBs symbol. The members are
 * references, so each is bound once, during construction, and stays on that clip for the bar's
 * life.
 */
#include "dressup/MenuBs.h"

namespace kavela {

KAVELA_SYMBOL(MenuBs, "MenuBs");

MenuBs::MenuBs()
    : Clip("MenuBs"),
      hairButton(bind("hairButton")),
      outerButton(bind("outerButton")),
      onepeaceButton(bind("onepeaceButton")),
      topsButton(bind("topsButton")),
      bottomsButton(bind("bottomsButton")),
      socksButton(bind("socksButton")),
      shoesButton(bind("shoesButton")),
      cameraButton(bind("cameraButton")),
      faceCameraButton(bind("faceCameraButton")),
      wallButton(bind("wallButton")),
      faceButton(bind("faceButton")),
      colorButton(bind("colorButton")),
      cmtBoxButton(bind("cmtBoxButton")),
      back1Button(bind("back1Button")) {}

}  // namespace kavela
