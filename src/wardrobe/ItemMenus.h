#pragma once
#include "wardrobe/MenuMove.h"
#include "wardrobe/WardrobeMenu.h"

namespace kavela {

// The seven item menus the dress-up screen opens from its tool bar. Each tap on an item
// dresses the doll at once and writes the item into the look; the tops and shoes menus are
// drag-scrolled strips.

// Hair styles: the back and the front hair, and the hair band of style 01.
class MHair : public WardrobeMenu {
 public:
  MHair();

 protected:
  void wear(const std::string& number) override;
};

class MOuter : public WardrobeMenu {
 public:
  MOuter();
};

class MOnepeace : public WardrobeMenu {
 public:
  MOnepeace();
};

class MTops : public MenuMove {
 public:
  MTops();
};

class MBottoms : public WardrobeMenu {
 public:
  MBottoms();
};

class MSocks : public WardrobeMenu {
 public:
  MSocks();
};

class MShoes : public MenuMove {
 public:
  MShoes();
};

}  // namespace kavela
