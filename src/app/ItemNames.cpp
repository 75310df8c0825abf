/*
 * Turns the codes the game stores into words a player can read or hear. Three tables are searched
 * through find(): items by their code alone, body colours by row and colour, garment variants by
 * item and variant, the last two with a "/" between the parts. A lookup gives a pointer to a
 * Japanese and English pair, or nullptr for a code without words, so callers need a fallback.
 * said() is the separate second step that picks the language, which keeps the tables independent
 * of the language shown.
 */
#include "app/ItemNames.h"

#include <map>

#include "platform/text/ArtWords.h"
#include "platform/text/Language.h"

namespace kavela {

namespace {
// Item 00 of a garment category and of the face effects is wearing none.
constexpr Words kNone{"なし", "none"};

// Keys must match the stored codes letter for letter, with the two-digit number and, for hair, the
// "f" of the front part: "h03f" is found, while "h3f" and the back part "h03b" are not. The words
// need not be unique, as ot02 and t07 are both a hoodie. Number 00 is not "none" everywhere: for
// hair, eyebrows, eyes, mouths and wallpapers it is a real item. If a key were entered twice, the
// map would keep one entry and drop the other silently.
const std::map<std::string, Words>& items() {
  static const std::map<std::string, Words> names{
      // Hair styles, by their front part.
      {"h00f", {"ボブ", "bob"}},
      {"h01f", {"ぱっつんロング", "long with bangs"}},
      {"h02f", {"ツインテール", "twin tails"}},
      {"h03f", {"ポニーテール", "ponytail"}},
      {"h04f", {"おだんご", "twin buns"}},
      {"h05f", {"みつあみ", "braids"}},
      {"h06f", {"ウェーブロング", "wavy long hair"}},
      {"h07f", {"ひめカット", "princess cut"}},
      {"h08f", {"サイドテール", "side ponytail"}},
      {"h09f", {"ショート", "short hair"}},
      // Outerwear.
      {"ot00", kNone},
      {"ot01", {"ブレザー", "blazer"}},
      {"ot02", {"パーカー", "hoodie"}},
      {"ot03", {"カーディガン", "cardigan"}},
      {"ot04", {"トレンチコート", "trench coat"}},
      {"ot05", {"デニムジャケット", "denim jacket"}},
      {"ot06", {"ダッフルコート", "duffle coat"}},
      {"ot07", {"ボレロ", "bolero"}},
      {"ot08", {"ポンチョ", "poncho"}},
      {"ot09", {"レインコート", "raincoat"}},
      // One-pieces.
      {"on00", kNone},
      {"on01", {"サンドレス", "sundress"}},
      {"on02", {"シャツワンピース", "shirt dress"}},
      {"on03", {"セーラーワンピース", "sailor dress"}},
      {"on04", {"サスペンダースカート", "suspender skirt"}},
      {"on05", {"コルセットドレス", "corset dress"}},
      {"on06", {"ロリータドレス", "lolita dress"}},
      {"on07", {"ゆかた", "yukata"}},
      {"on08", {"みずぎ", "swimsuit"}},
      // Tops.
      {"t00", kNone},
      {"t01", {"Tシャツ", "T-shirt"}},
      {"t02", {"ブラウス", "blouse"}},
      {"t03", {"セーラーブラウス", "sailor top"}},
      {"t04", {"キャミソール", "camisole"}},
      {"t05", {"ボーダーシャツ", "striped top"}},
      {"t06", {"セーター", "sweater"}},
      {"t07", {"パーカー", "hoodie"}},
      {"t08", {"オフショルダー", "off-shoulder top"}},
      {"t09", {"フリルブラウス", "frilly blouse"}},
      {"t10", {"タンクトップ", "tank top"}},
      // Bottoms.
      {"b00", kNone},
      {"b01", {"プリーツスカート", "pleated skirt"}},
      {"b02", {"ジーンズ", "jeans"}},
      {"b03", {"ショートパンツ", "shorts"}},
      {"b04", {"Aラインスカート", "A-line skirt"}},
      {"b05", {"ロングスカート", "maxi skirt"}},
      {"b06", {"カーゴパンツ", "cargo trousers"}},
      {"b07", {"ティアードスカート", "tiered skirt"}},
      {"b08", {"レギンス", "leggings"}},
      {"b09", {"キュロット", "culottes"}},
      // Socks.
      {"so00", kNone},
      {"so01", {"アンクルソックス", "ankle socks"}},
      {"so02", {"ハイソックス", "knee socks"}},
      {"so03", {"ニーハイ", "thigh-highs"}},
      {"so04", {"しましまソックス", "striped socks"}},
      {"so05", {"フリルソックス", "frilly socks"}},
      {"so06", {"タイツ", "tights"}},
      {"so07", {"ルーズソックス", "slouch socks"}},
      {"so08", {"レッグウォーマー", "leg warmers"}},
      {"so09", {"レースソックス", "lace socks"}},
      // Shoes.
      {"sh00", kNone},
      {"sh01", {"スニーカー", "sneakers"}},
      {"sh02", {"ブーツ", "boots"}},
      {"sh03", {"フラットシューズ", "flats"}},
      {"sh04", {"ローファー", "loafers"}},
      {"sh05", {"ストラップシューズ", "Mary Janes"}},
      {"sh06", {"サンダル", "sandals"}},
      {"sh07", {"レインブーツ", "rain boots"}},
      {"sh08", {"ハイカット", "high-tops"}},
      {"sh09", {"あつぞこ", "platforms"}},
      {"sh10", {"スリッパ", "slippers"}},
      // Eyebrows.
      {"eb00", {"まっすぐ", "straight"}},
      {"eb01", {"ふんわり", "soft arch"}},
      {"eb02", {"こまりまゆ", "worried"}},
      {"eb03", {"おこりまゆ", "angry"}},
      {"eb04", {"まろまゆ", "dots"}},
      // Eyes.
      {"es00", {"まんまる", "round"}},
      {"es01", {"キラキラ", "sparkly"}},
      {"es02", {"にっこり", "smiling"}},
      {"es03", {"ウインク", "wink"}},
      {"es04", {"びっくり", "surprised"}},
      {"es05", {"ねむそう", "sleepy"}},
      {"es06", {"うるうる", "teary"}},
      {"es07", {"ほしのめ", "star eyes"}},
      {"es08", {"ハートのめ", "heart eyes"}},
      {"es09", {"おこりめ", "angry"}},
      {"es10", {"こまりめ", "troubled"}},
      {"es11", {"よこめ", "side glance"}},
      {"es12", {"うっとり", "content"}},
      {"es13", {"ぎゅっ", "squeezed shut"}},
      {"es14", {"ぐるぐる", "dizzy"}},
      {"es15", {"ねこめ", "cat eyes"}},
      // Mouths.
      {"mth00", {"ほほえみ", "small smile"}},
      {"mth01", {"にこにこ", "open smile"}},
      {"mth02", {"とがらせ", "pout"}},
      {"mth03", {"ねこぐち", "cat mouth"}},
      {"mth04", {"おちょぼ", "little o"}},
      {"mth05", {"べー", "tongue out"}},
      {"mth06", {"にかっ", "toothy grin"}},
      {"mth07", {"あわあわ", "flustered"}},
      {"mth08", {"おおわらい", "big laugh"}},
      {"mth09", {"しょんぼり", "frown"}},
      // Face effects.
      {"efA00", kNone},
      {"efA01", {"ほっぺ", "blush"}},
      {"efA02", {"まっか", "deep blush"}},
      {"efA03", {"どんより", "gloom"}},
      {"efB00", kNone},
      {"efB01", {"あせ", "sweat drop"}},
      {"efB02", {"なみだ", "tears"}},
      {"efB03", {"きらきら", "sparkles"}},
      {"efB04", {"ハート", "hearts"}},
      {"efB05", {"おこりマーク", "anger mark"}},
      {"efB06", {"すやすや", "zzz"}},
      {"efB07", {"ほしシール", "star stickers"}},
      {"efB08", {"ばんそうこう", "plaster"}},
      {"efB09", {"おんぷ", "music notes"}},
      {"efB10", {"おはな", "flower"}},
      {"efB11", {"まるメガネ", "round glasses"}},
      {"efB12", {"そばかす", "freckles"}},
      {"efB13", {"はてな", "question mark"}},
      {"efB14", {"びっくりマーク", "exclamation mark"}},
      {"efB15", {"キラーン", "shine lines"}},
      {"efB16", {"ねこひげ", "cat whiskers"}},
      {"efB17", {"マスク", "face mask"}},
      // Wallpapers.
      {"w00", {"みずたま", "polka dots"}},
      {"w01", {"ストライプ", "stripes"}},
      {"w02", {"ハート", "hearts"}},
      {"w03", {"ほしぞら", "starry sky"}},
      {"w04", {"おはなばたけ", "flower field"}},
      {"w05", {"キャンディ", "candy"}},
      {"w06", {"あおぞら", "blue sky"}},
      {"w07", {"さくら", "cherry blossom"}},
      {"w08", {"ギンガム", "gingham"}},
      {"w09", {"にじ", "rainbow"}},
  };
  // The map is built on the first call and stays unchanged until the program ends, so pointers to
  // its entries can be kept.
  return names;
}

// The row is part of the key because one colour code reads differently on each part of the body:
// "black" is wheat for skin but black for eyes and hair, and "white" is silver for eyes but white
// for skin and hair.
const std::map<std::string, Words>& colours() {
  static const std::map<std::string, Words> names{
      // As the editor's own labels say them.
      {"skin/black", {"こむぎ", "wheat"}},   {"skin/yellow", {"ふつう", "normal"}}, {"skin/white", {"しろ", "white"}},
      {"eyes/black", {"くろ", "black"}},     {"eyes/yellow", {"こはく", "amber"}},  {"eyes/white", {"ぎん", "silver"}},
      {"hair/black", {"くろ", "black"}},     {"hair/yellow", {"きん", "gold"}},     {"hair/white", {"しろ", "white"}},
  };
  return names;
}

// Returns a pointer into the table itself, not a copy, so it is valid as long as the table is and
// the caller must not delete it. A missing key gives nullptr and adds nothing to the map.
const Words* find(const std::map<std::string, Words>& table, const std::string& key) {
  auto it = table.find(key);
  return it == table.end() ? nullptr : &it->second;
}
}  // namespace

// Declared here by hand, so this signature has to stay in step with the definition in the
// generated source. Its keys need the "item/variant" form that variantName() builds.
const std::map<std::string, Words>& variantNames();  // VariantNames.cpp, written by the art tools

// Through the game's catalogue; the English beside the Japanese where it has none.
std::string said(const Words& words) {
  // The tables already hold the source language, so Japanese skips the catalogue.
  if (shownLanguage() == kSourceLanguage) return words.ja;
  std::string word = tr(words.ja);
  // A result equal to the Japanese is taken to mean that the catalogue has no entry: if "ブーツ"
  // comes back as "ブーツ", the player gets "boots". A translation spelled exactly like the Japanese
  // would therefore also give way to the English.
  return word != words.ja ? word : words.en;
}

// "t02" gives the blouse pair; an empty or unknown code gives nullptr.
const Words* itemName(const std::string& code) { return find(items(), code); }

// Row "eyes" and colour "white" make the key "eyes/white", which gives silver. The row has to be
// "skin", "eyes" or "hair"; another word finds nothing.
const Words* colourName(const std::string& row, const std::string& colour) { return find(colours(), row + "/" + colour); }

// Item "t02" with variant "cc3" is looked up as "t02/cc3", so the same variant code can have its
// own words for each garment.
const Words* variantName(const std::string& item, const std::string& variant) {
  return find(variantNames(), item + "/" + variant);
}

}  // namespace kavela
