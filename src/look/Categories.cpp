#include "look/Categories.h"

#include <iterator>

namespace kavela {

namespace {
using O = OutfitState;
using D = DollLayer;

constexpr WornLayer kHair[] = {{D::HairF, "HairF", "h", &O::dataHf, "f", 10}, {D::HairB, "HairB", "h", &O::dataHb, "b", 9}};
constexpr WornLayer kOuter[] = {{D::Outer, "Outer", "ot", &O::dataOt, "", 10}};
constexpr WornLayer kOnepeace[] = {{D::Onepeace, "Onepeace", "on", &O::dataOn, "", 9}};
constexpr WornLayer kTops[] = {{D::Tops, "Tops", "t", &O::dataT, "", 11}};
constexpr WornLayer kBottoms[] = {{D::Bottoms, "Bottoms", "b", &O::dataB, "", 10}};
constexpr WornLayer kSocks[] = {{D::Socks, "Socks", "so", &O::dataSo, "", 10}};
constexpr WornLayer kShoes[] = {{D::Shoes, "Shoes", "sh", &O::dataSh, "", 11}};
constexpr WornLayer kEyebrows[] = {{D::Eyebrrows, "Eyebrrows", "eb", &O::dataEb, "", 5}};
constexpr WornLayer kEyes[] = {{D::Eyes, "Eyes", "es", &O::dataEs, "", 16},
                               {D::EyesB, "EyesB", "es", &O::dataEs, "", 16},
                               {D::EyesW, "EyesW", "es", &O::dataEs, "", 16}};
constexpr WornLayer kMouth[] = {{D::Mouth, "Mouth", "mth", &O::dataMth, "", 10}};
constexpr WornLayer kEffect1[] = {{D::Effect1, "Effect1", "efA", &O::dataEf1, "", 4}};
constexpr WornLayer kEffect2[] = {{D::Effect2, "Effect2", "efB", &O::dataEf2, "", 18}};

// Each face strip's row from its left end to its right end, in the order of the strip's frames.
// The eyebrows, eyes and mouth show their item 00 at both ends, under two labels.
constexpr StripPosition kEyebrowPlaces[] = {
    {"seb00L", "eb00"}, {"seb02", "eb02"}, {"seb01", "eb01"}, {"seb03", "eb03"}, {"seb04", "eb04"}, {"seb00R", "eb00"},
};

// Three pairs of places swap their items: ses03/ses02, ses05/ses06 and ses08/ses09.
constexpr StripPosition kEyePlaces[] = {
    {"ses00L", "es00"}, {"ses13", "es13"}, {"ses12", "es12"}, {"ses11", "es11"}, {"ses10", "es10"},
    {"ses03", "es02"},  {"ses01", "es01"}, {"ses02", "es03"}, {"ses04", "es04"}, {"ses05", "es06"},
    {"ses06", "es05"},  {"ses07", "es07"}, {"ses08", "es09"}, {"ses09", "es08"}, {"ses15", "es15"},
    {"ses14", "es14"},  {"ses00R", "es00"},
};

constexpr StripPosition kMouthPlaces[] = {
    {"smth00L", "mth00"}, {"smth08", "mth08"}, {"smth07", "mth07"}, {"smth03", "mth03"},
    {"smth02", "mth02"},  {"smth01", "mth01"}, {"smth04", "mth04"}, {"smth05", "mth05"},
    {"smth06", "mth06"},  {"smth09", "mth09"}, {"smth00R", "mth00"},
};

constexpr StripPosition kEffect1Places[] = {
    {"sefA01", "efA01"}, {"sefA00", "efA00"}, {"sefA02", "efA02"}, {"sefA03", "efA03"},
};

// The row opens with item 17 and closes with item 16.
constexpr StripPosition kEffect2Places[] = {
    {"sefB17", "efB17"}, {"sefB03", "efB03"}, {"sefB02", "efB02"}, {"sefB01", "efB01"}, {"sefB04", "efB04"},
    {"sefB00", "efB00"}, {"sefB05", "efB05"}, {"sefB06", "efB06"}, {"sefB07", "efB07"}, {"sefB08", "efB08"},
    {"sefB09", "efB09"}, {"sefB10", "efB10"}, {"sefB11", "efB11"}, {"sefB12", "efB12"}, {"sefB13", "efB13"},
    {"sefB14", "efB14"}, {"sefB15", "efB15"}, {"sefB16", "efB16"},
};

using V = VariantKind;
constexpr Chooser kMenu = Chooser::ItemMenu, kStrip = Chooser::FaceStrip;

// The one table: name, chooser, layers, variants, the item menu and its buttons or the face
// strip and its name in the face editor, and a strip's position field and places.
constexpr CategoryInfo kCategories[] = {
    {Category::Hair, "Hair", kMenu, kHair, V::None, nullptr, "MHair", "mh", nullptr, nullptr, {}},
    {Category::Outer, "Outer", kMenu, kOuter, V::Garment, &O::ccOtFNo, "MOuter", "mot", nullptr, nullptr, {}},
    {Category::Onepeace, "Onepeace", kMenu, kOnepeace, V::Garment, &O::ccOnFNo, "MOnepeace", "mon", nullptr, nullptr, {}},
    {Category::Tops, "Tops", kMenu, kTops, V::Garment, &O::ccTFNo, "MTops", "mt", nullptr, nullptr, {}},
    {Category::Bottoms, "Bottoms", kMenu, kBottoms, V::Garment, &O::ccBFNo, "MBottoms", "mb", nullptr, nullptr, {}},
    {Category::Socks, "Socks", kMenu, kSocks, V::Garment, &O::ccSoFNo, "MSocks", "mso", nullptr, nullptr, {}},
    {Category::Shoes, "Shoes", kMenu, kShoes, V::Shoes, &O::ccShFNo, "MShoes", "msh", nullptr, nullptr, {}},
    {Category::Eyebrows, "Eyebrows", kStrip, kEyebrows, V::None, nullptr, "SctEyeBrrows", nullptr, "sctEyebrrows", &O::dataSEb,
     kEyebrowPlaces},
    {Category::Eyes, "Eyes", kStrip, kEyes, V::None, nullptr, "SctEyes", nullptr, "sctEyes", &O::dataSEs, kEyePlaces},
    {Category::Mouth, "Mouth", kStrip, kMouth, V::None, nullptr, "SctMouth", nullptr, "sctMouth", &O::dataSMth, kMouthPlaces},
    {Category::Effect1, "Effect1", kStrip, kEffect1, V::None, nullptr, "SctEffect1", nullptr, "sctEffect1", &O::dataSEf1,
     kEffect1Places},
    {Category::Effect2, "Effect2", kStrip, kEffect2, V::None, nullptr, "SctEffect2", nullptr, "sctEffect2", &O::dataSEf2,
     kEffect2Places},
};

constexpr bool inEnumOrder() {
  for (int i = 0; i < int(std::size(kCategories)); ++i)
    if (static_cast<int>(kCategories[i].category) != i) return false;
  return true;
}
static_assert(inEnumOrder(), "the table's rows follow the order of Category");

std::vector<Category> where(bool (*keep)(const CategoryInfo&)) {
  std::vector<Category> out;
  for (const CategoryInfo& c : kCategories)
    if (keep(c)) out.push_back(c.category);
  return out;
}
}  // namespace

std::span<const CategoryInfo> categories() { return kCategories; }

const CategoryInfo& categoryInfo(Category category) { return kCategories[static_cast<int>(category)]; }

std::vector<Category> wardrobeCategories() {
  return where([](const CategoryInfo& c) { return c.chooser == Chooser::ItemMenu; });
}

std::vector<Category> garmentCategories() {
  return where([](const CategoryInfo& c) { return c.variants != VariantKind::None; });
}

std::vector<Category> faceCategories() {
  return where([](const CategoryInfo& c) { return c.chooser == Chooser::FaceStrip; });
}

}  // namespace kavela
