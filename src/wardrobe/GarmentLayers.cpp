/*
 * Pairs each garment layer of the dress-up screen with the look's field for its colour code, so a
 * chooser that knows only its layer can find the field to write.
 */
#include "wardrobe/GarmentLayers.h"

#include "dressup/AtChange.h"

namespace kavela {

const GarmentLayer kGarmentLayers[6] = {
    {[](AtChange& s) -> Clip& { return s.outer; }, &OutfitState::ccOtFNo},
    {[](AtChange& s) -> Clip& { return s.onepeace; }, &OutfitState::ccOnFNo},
    {[](AtChange& s) -> Clip& { return s.tops; }, &OutfitState::ccTFNo},
    {[](AtChange& s) -> Clip& { return s.bottoms; }, &OutfitState::ccBFNo},
    {[](AtChange& s) -> Clip& { return s.socks; }, &OutfitState::ccSoFNo},
    {[](AtChange& s) -> Clip& { return s.shoes; }, &OutfitState::ccShFNo},
};

}  // namespace kavela
