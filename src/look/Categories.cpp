#include "look/Categories.h"

#include <iterator>

#include "platform/text/ArtWords.h"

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

// The names of the items, by their number: the words a player would use for what each card and
// face part shows.
constexpr const char* kHairNames[] = {
    N_("ボブ"), N_("ぱっつんロング"), N_("ツインテール"), N_("ポニーテール"), N_("おだんご"), N_("みつあみ"), N_("ウェーブロング"), N_("ひめカット"),
    N_("サイドテール"), N_("ショート"),
};
constexpr const char* kOuterNames[] = {
    N_("なし"), N_("ブレザー"), N_("パーカー"), N_("カーディガン"), N_("トレンチコート"), N_("デニムジャケット"), N_("ダッフルコート"), N_("ボレロ"),
    N_("ポンチョ"), N_("レインコート"),
};
constexpr const char* kOnepeaceNames[] = {
    N_("なし"), N_("サンドレス"), N_("シャツワンピース"), N_("セーラーワンピース"), N_("サスペンダースカート"), N_("コルセットドレス"), N_("ロリータドレス"),
    N_("ゆかた"), N_("みずぎ"),
};
constexpr const char* kTopsNames[] = {
    N_("なし"), N_("Tシャツ"), N_("ブラウス"), N_("セーラーブラウス"), N_("キャミソール"), N_("ボーダーシャツ"), N_("セーター"), N_("パーカー"),
    N_("オフショルダー"), N_("フリルブラウス"), N_("タンクトップ"),
};
constexpr const char* kBottomsNames[] = {
    N_("なし"), N_("プリーツスカート"), N_("ジーンズ"), N_("ショートパンツ"), N_("Aラインスカート"), N_("ロングスカート"), N_("カーゴパンツ"),
    N_("ティアードスカート"), N_("レギンス"), N_("キュロット"),
};
constexpr const char* kSocksNames[] = {
    N_("なし"), N_("アンクルソックス"), N_("ハイソックス"), N_("ニーハイ"), N_("しましまソックス"), N_("フリルソックス"), N_("タイツ"), N_("ルーズソックス"),
    N_("レッグウォーマー"), N_("レースソックス"),
};
constexpr const char* kShoesNames[] = {
    N_("なし"), N_("スニーカー"), N_("ブーツ"), N_("フラットシューズ"), N_("ローファー"), N_("ストラップシューズ"), N_("サンダル"), N_("レインブーツ"),
    N_("ハイカット"), N_("あつぞこ"), N_("スリッパ"),
};
constexpr const char* kEyebrowsNames[] = {
    N_("まっすぐ"), N_("ふんわり"), N_("こまりまゆ"), N_("おこりまゆ"), N_("まろまゆ"),
};
constexpr const char* kEyesNames[] = {
    N_("まんまる"), N_("キラキラ"), N_("にっこり"), N_("ウインク"), N_("びっくり"), N_("ねむそう"), N_("うるうる"), N_("ほしのめ"), N_("ハートのめ"),
    N_("おこりめ"), N_("こまりめ"), N_("よこめ"), N_("うっとり"), N_("ぎゅっ"), N_("ぐるぐる"), N_("ねこめ"),
};
constexpr const char* kMouthNames[] = {
    N_("ほほえみ"), N_("にこにこ"), N_("とがらせ"), N_("ねこぐち"), N_("おちょぼ"), N_("べー"), N_("にかっ"), N_("あわあわ"), N_("おおわらい"),
    N_("しょんぼり"),
};
constexpr const char* kEffect1Names[] = {
    N_("なし"), N_("ほんのり"), N_("まっか"), N_("どんより"),
};
constexpr const char* kEffect2Names[] = {
    N_("なし"), N_("あせ"), N_("なみだ"), N_("きらきら"), N_("ハート"), N_("おこりマーク"), N_("すやすや"), N_("ほしシール"), N_("ばんそうこう"),
    N_("おんぷ"), N_("おはな"), N_("まるメガネ"), N_("そばかす"), N_("はてな"), N_("びっくりマーク"), N_("キラーン"), N_("ねこひげ"), N_("マスク"),
};

using V = VariantKind;
constexpr Chooser kMenu = Chooser::ItemMenu, kStrip = Chooser::FaceStrip;

// The one table: name, chooser, layers, variants, the item menu and its buttons or the face
// strip and its name in the face editor, a strip's position field and places, and the names.
constexpr CategoryInfo kCategories[] = {
    {Category::Hair, "Hair", kMenu, kHair, V::None, nullptr, "MHair", "mh", nullptr, nullptr,
     {}, N_("ヘア"), kHairNames},
    {Category::Outer, "Outer", kMenu, kOuter, V::Garment, &O::ccOtFNo, "MOuter", "mot", nullptr, nullptr,
     {}, N_("アウター"), kOuterNames},
    {Category::Onepeace, "Onepeace", kMenu, kOnepeace, V::Garment, &O::ccOnFNo, "MOnepeace", "mon", nullptr, nullptr,
     {}, N_("ワンピース"), kOnepeaceNames},
    {Category::Tops, "Tops", kMenu, kTops, V::Garment, &O::ccTFNo, "MTops", "mt", nullptr, nullptr,
     {}, N_("トップス"), kTopsNames},
    {Category::Bottoms, "Bottoms", kMenu, kBottoms, V::Garment, &O::ccBFNo, "MBottoms", "mb", nullptr, nullptr,
     {}, N_("ボトムス"), kBottomsNames},
    {Category::Socks, "Socks", kMenu, kSocks, V::Garment, &O::ccSoFNo, "MSocks", "mso", nullptr, nullptr,
     {}, N_("くつした"), kSocksNames},
    {Category::Shoes, "Shoes", kMenu, kShoes, V::Shoes, &O::ccShFNo, "MShoes", "msh", nullptr, nullptr,
     {}, N_("くつ"), kShoesNames},
    {Category::Eyebrows, "Eyebrows", kStrip, kEyebrows, V::None, nullptr, "SctEyeBrrows", nullptr, "sctEyebrrows", &O::dataSEb,
     kEyebrowPlaces, N_("まゆげ"), kEyebrowsNames},
    {Category::Eyes, "Eyes", kStrip, kEyes, V::None, nullptr, "SctEyes", nullptr, "sctEyes", &O::dataSEs, kEyePlaces,
     N_("め"), kEyesNames},
    {Category::Mouth, "Mouth", kStrip, kMouth, V::None, nullptr, "SctMouth", nullptr, "sctMouth", &O::dataSMth, kMouthPlaces,
     N_("くち"), kMouthNames},
    {Category::Effect1, "Effect1", kStrip, kEffect1, V::None, nullptr, "SctEffect1", nullptr, "sctEffect1", &O::dataSEf1,
     kEffect1Places, N_("ほっぺ"), kEffect1Names},
    {Category::Effect2, "Effect2", kStrip, kEffect2, V::None, nullptr, "SctEffect2", nullptr, "sctEffect2", &O::dataSEf2,
     kEffect2Places, N_("エフェクト"), kEffect2Names},
};

constexpr bool inEnumOrder() {
  for (int i = 0; i < int(std::size(kCategories)); ++i)
    if (static_cast<int>(kCategories[i].category) != i) return false;
  return true;
}
static_assert(inEnumOrder(), "the table's rows follow the order of Category");

constexpr bool everyItemNamed() {
  for (const CategoryInfo& c : kCategories)
    if (c.items.size() != static_cast<size_t>(c.worn.front().count)) return false;
  return true;
}
static_assert(everyItemNamed(), "every item of every category has its name");

std::vector<Category> where(bool (*keep)(const CategoryInfo&)) {
  std::vector<Category> out;
  for (const CategoryInfo& c : kCategories)
    if (keep(c)) out.push_back(c.category);
  return out;
}
}  // namespace

std::span<const CategoryInfo> categories() { return kCategories; }

const CategoryInfo& categoryInfo(Category category) { return kCategories[static_cast<int>(category)]; }

// The lists are made once: parts walk them every tick, and a tick allocates nothing.
const std::vector<Category>& wardrobeCategories() {
  static const std::vector<Category> list = where([](const CategoryInfo& c) { return c.chooser == Chooser::ItemMenu; });
  return list;
}

const std::vector<Category>& garmentCategories() {
  static const std::vector<Category> list = where([](const CategoryInfo& c) { return c.variants != VariantKind::None; });
  return list;
}

const std::vector<Category>& faceCategories() {
  static const std::vector<Category> list = where([](const CategoryInfo& c) { return c.chooser == Chooser::FaceStrip; });
  return list;
}

}  // namespace kavela
