#include "wardrobe/ItemMenus.h"

#include "app/Home.h"
#include "dressup/AtChange.h"
#include "wardrobe/HairBand.h"

namespace kavela {

KAVELA_SYMBOL(MHair, "MHair");
KAVELA_SYMBOL(MOuter, "MOuter");
KAVELA_SYMBOL(MOnepeace, "MOnepeace");
KAVELA_SYMBOL(MTops, "MTops");
KAVELA_SYMBOL(MBottoms, "MBottoms");
KAVELA_SYMBOL(MSocks, "MSocks");
KAVELA_SYMBOL(MShoes, "MShoes");

namespace {
const WardrobeCategory kHair{"mh", 10, "h"};
const WardrobeCategory kOuter{"mot", 10, "ot", [](AtChange& s) -> Clip& { return s.outer; }, &OutfitState::dataOt};
const WardrobeCategory kOnepeace{"mon", 9, "on", [](AtChange& s) -> Clip& { return s.onepeace; }, &OutfitState::dataOn};
const WardrobeCategory kTops{"mt", 11, "t", [](AtChange& s) -> Clip& { return s.tops; }, &OutfitState::dataT};
const WardrobeCategory kBottoms{"mb", 10, "b", [](AtChange& s) -> Clip& { return s.bottoms; }, &OutfitState::dataB};
const WardrobeCategory kSocks{"mso", 10, "so", [](AtChange& s) -> Clip& { return s.socks; }, &OutfitState::dataSo};
const WardrobeCategory kShoes{"msh", 11, "sh", [](AtChange& s) -> Clip& { return s.shoes; }, &OutfitState::dataSh};
}  // namespace

MHair::MHair() : WardrobeMenu("MHair", kHair) {}
MOuter::MOuter() : WardrobeMenu("MOuter", kOuter) {}
MOnepeace::MOnepeace() : WardrobeMenu("MOnepeace", kOnepeace) {}
MTops::MTops() : MenuMove("MTops", kTops) {}
MBottoms::MBottoms() : WardrobeMenu("MBottoms", kBottoms) {}
MSocks::MSocks() : WardrobeMenu("MSocks", kSocks) {}
MShoes::MShoes() : MenuMove("MShoes", kShoes) {}

// A style sets both hair layers with its own number, but style 09 has no back part of its
// own and wears the back hair of style 00. The hair colour stays on the layers as it is.
void MHair::wear(const std::string& number) {
  const std::string back = number == "09" ? "h00b" : "h" + number + "b";
  const std::string front = "h" + number + "f";
  AtChange& doll = screen();
  doll.hairB.gotoAndStop(back);
  doll.hairF.gotoAndStop(front);
  hub().dataHb = back;
  hub().dataHf = front;
  applyHairBandRule(doll);
}

}  // namespace kavela
