/*
 * Ties the home strip's three buttons and its heroine to the children of the same names in the
 * "HomeMenu" symbol.
 */
#include "rooms/HomeMenu.h"

#include "wardrobe/HeroinePortrait.h"

namespace kavela {

KAVELA_SYMBOL(HomeMenu, "HomeMenu");

HomeMenu::HomeMenu()
    : Clip("HomeMenu"),
      kigaeruButton(bind<Clip>("kigaeruButton")),
      onedariButton(bind<Clip>("onedariButton")),
      dekakeruButton(bind<Clip>("dekakeruButton")),
      heroine(bind<HeroinePortrait>("heroine")) {}

}  // namespace kavela
