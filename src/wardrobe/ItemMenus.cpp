#include "wardrobe/ItemMenus.h"

#include "look/HairBand.h"
#include "look/ItemCodes.h"

namespace kavela {

namespace {
const CategoryInfo& row(Category category) { return categoryInfo(category); }
}  // namespace

// Each menu class binds the menu symbol of its category's row.
KAVELA_SYMBOL(MHair, row(Category::Hair).menu);
KAVELA_SYMBOL(MOuter, row(Category::Outer).menu);
KAVELA_SYMBOL(MOnepeace, row(Category::Onepeace).menu);
KAVELA_SYMBOL(MTops, row(Category::Tops).menu);
KAVELA_SYMBOL(MBottoms, row(Category::Bottoms).menu);
KAVELA_SYMBOL(MSocks, row(Category::Socks).menu);
KAVELA_SYMBOL(MShoes, row(Category::Shoes).menu);

MHair::MHair() : WardrobeMenu(row(Category::Hair).menu, row(Category::Hair)) {}
MOuter::MOuter() : WardrobeMenu(row(Category::Outer).menu, row(Category::Outer)) {}
MOnepeace::MOnepeace() : WardrobeMenu(row(Category::Onepeace).menu, row(Category::Onepeace)) {}
MTops::MTops() : MenuMove(row(Category::Tops).menu, row(Category::Tops)) {}
MBottoms::MBottoms() : WardrobeMenu(row(Category::Bottoms).menu, row(Category::Bottoms)) {}
MSocks::MSocks() : WardrobeMenu(row(Category::Socks).menu, row(Category::Socks)) {}
MShoes::MShoes() : MenuMove(row(Category::Shoes).menu, row(Category::Shoes)) {}

// A style sets both hair layers with its own number, but style 09 has no back part of its
// own and wears the back hair of style 00. The hair colour stays on the layers as it is.
void MHair::wear(const std::string& number) {
  const CategoryInfo& hair = row(Category::Hair);
  const WornLayer& front = hair.worn[0];
  const WornLayer& back = hair.worn[1];
  const std::string backCode = hairBackFor(std::stoi(number));
  const std::string frontCode = front.prefix + number + front.suffix;
  Doll& doll = this->doll();
  OutfitState& look = this->look();
  doll.layer(back.layer).gotoAndStop(backCode);
  doll.layer(front.layer).gotoAndStop(frontCode);
  look.*back.item = backCode;
  look.*front.item = frontCode;
  applyHairBandRule(doll, look.dataHrC);
}

}  // namespace kavela
