// Written by tools/art/build.py (the garments' colour names, kit/colour_names.py): do not edit.
#include <map>
#include <string>

#include "platform/text/ArtWords.h"

namespace kavela {

// The colour each garment shows in each variant: the nearest name to most of its pixels.
const std::map<std::string, const char*>& variantNameTable() {
  static const std::map<std::string, const char*> names{
      {"b01/cc1", N_("ローズ")},  // rose
      {"b01/cc2", N_("モーブ")},  // mauve
      {"b01/cc3", N_("カーキ")},  // khaki
      {"b01/cc4", N_("あか")},  // red
      {"b01/cc5", N_("ティール")},  // teal
      {"b02/cc1", N_("あお")},  // blue
      {"b02/cc2", N_("こん")},  // navy
      {"b02/cc3", N_("ティール")},  // teal
      {"b02/cc4", N_("モーブ")},  // mauve
      {"b02/cc5", N_("カーキ")},  // khaki
      {"b03/cc1", N_("ベージュ")},  // beige
      {"b03/cc2", N_("カーキ")},  // khaki
      {"b03/cc3", N_("セージ")},  // sage
      {"b03/cc4", N_("オレンジ")},  // orange
      {"b03/cc5", N_("はいいろ")},  // grey
      {"b04/cc1", N_("きみどり")},  // lime
      {"b04/cc2", N_("セージ")},  // sage
      {"b04/cc3", N_("みどり")},  // green
      {"b04/cc4", N_("からしいろ")},  // mustard
      {"b04/cc5", N_("モーブ")},  // mauve
      {"b05/cc1", N_("ローズ")},  // rose
      {"b05/cc2", N_("モーブ")},  // mauve
      {"b05/cc3", N_("ラベンダー")},  // lavender
      {"b05/cc4", N_("ピンク")},  // pink
      {"b05/cc5", N_("みどり")},  // green
      {"b06/cc1", N_("セージ")},  // sage
      {"b06/cc2", N_("ティール")},  // teal
      {"b06/cc3", N_("ミント")},  // mint
      {"b06/cc4", N_("カーキ")},  // khaki
      {"b06/cc5", N_("はいいろ")},  // grey
      {"b07/cc1", N_("ラベンダー")},  // lavender
      {"b07/cc2", N_("モーブ")},  // mauve
      {"b07/cc3", N_("みずいろ")},  // sky blue
      {"b07/cc4", N_("ピンク")},  // pink
      {"b07/cc5", N_("オリーブ")},  // olive
      {"b08/cc1", N_("モーブ")},  // mauve
      {"b08/cc2", N_("こん")},  // navy
      {"b08/cc3", N_("はいいろ")},  // grey
      {"b08/cc4", N_("ローズ")},  // rose
      {"b08/cc5", N_("セージ")},  // sage
      {"b09/cc1", N_("コーラル")},  // coral
      {"b09/cc2", N_("ローズ")},  // rose
      {"b09/cc3", N_("カーキ")},  // khaki
      {"b09/cc4", N_("オレンジ")},  // orange
      {"b09/cc5", N_("ティール")},  // teal
      {"on01/cc1", N_("むらさき")},  // purple
      {"on01/cc2", N_("モーブ")},  // mauve
      {"on01/cc3", N_("ラベンダー")},  // lavender
      {"on01/cc4", N_("ピンク")},  // pink
      {"on01/cc5", N_("みどり")},  // green
      {"on02/cc1", N_("ラベンダー")},  // lavender
      {"on02/cc2", N_("こん")},  // navy
      {"on02/cc3", N_("みずいろ")},  // sky blue
      {"on02/cc4", N_("モーブ")},  // mauve
      {"on02/cc5", N_("カーキ")},  // khaki
      {"on03/cc1", N_("あお")},  // blue
      {"on03/cc2", N_("こん")},  // navy
      {"on03/cc3", N_("みずいろ")},  // sky blue
      {"on03/cc4", N_("モーブ")},  // mauve
      {"on03/cc5", N_("カーキ")},  // khaki
      {"on04/cc1", N_("ベージュ")},  // beige
      {"on04/cc2", N_("モーブ")},  // mauve
      {"on04/cc3", N_("カーキ")},  // khaki
      {"on04/cc4", N_("オレンジ")},  // orange
      {"on04/cc5", N_("はいいろ")},  // grey
      {"on05/cc1", N_("ローズ")},  // rose
      {"on05/cc2", N_("むらさき")},  // purple
      {"on05/cc3", N_("カーキ")},  // khaki
      {"on05/cc4", N_("あか")},  // red
      {"on05/cc5", N_("ミント")},  // mint
      {"on06/cc1", N_("ピンク")},  // pink
      {"on06/cc2", N_("モーブ")},  // mauve
      {"on06/cc3", N_("ラベンダー")},  // lavender
      {"on06/cc4", N_("コーラル")},  // coral
      {"on06/cc5", N_("みどり")},  // green
      {"on07/cc1", N_("ラベンダー")},  // lavender
      {"on07/cc2", N_("モーブ")},  // mauve
      {"on07/cc3", N_("みずいろ")},  // sky blue
      {"on07/cc4", N_("ピンク")},  // pink
      {"on07/cc5", N_("セージ")},  // sage
      {"on08/cc1", N_("ピンク")},  // pink
      {"on08/cc2", N_("ローズ")},  // rose
      {"on08/cc3", N_("カーキ")},  // khaki
      {"on08/cc4", N_("コーラル")},  // coral
      {"on08/cc5", N_("ティール")},  // teal
      {"ot01/cc1", N_("あお")},  // blue
      {"ot01/cc2", N_("こん")},  // navy
      {"ot01/cc3", N_("ティール")},  // teal
      {"ot01/cc4", N_("モーブ")},  // mauve
      {"ot01/cc5", N_("カーキ")},  // khaki
      {"ot02/cc1", N_("ピンク")},  // pink
      {"ot02/cc2", N_("モーブ")},  // mauve
      {"ot02/cc3", N_("ラベンダー")},  // lavender
      {"ot02/cc4", N_("コーラル")},  // coral
      {"ot02/cc5", N_("みどり")},  // green
      {"ot03/cc1", N_("うすピンク")},  // pale pink
      {"ot03/cc2", N_("モーブ")},  // mauve
      {"ot03/cc3", N_("ベージュ")},  // beige
      {"ot03/cc4", N_("コーラル")},  // coral
      {"ot03/cc5", N_("ティール")},  // teal
      {"ot04/cc1", N_("カーキ")},  // khaki
      {"ot04/cc2", N_("ベージュ")},  // beige
      {"ot04/cc3", N_("セージ")},  // sage
      {"ot04/cc4", N_("オレンジ")},  // orange
      {"ot04/cc5", N_("はいいろ")},  // grey
      {"ot05/cc1", N_("ラベンダー")},  // lavender
      {"ot05/cc2", N_("すみいろ")},  // charcoal
      {"ot05/cc3", N_("みずいろ")},  // sky blue
      {"ot05/cc4", N_("はいいろ")},  // grey
      {"ot05/cc5", N_("カーキ")},  // khaki
      {"ot06/cc1", N_("ローズ")},  // rose
      {"ot06/cc2", N_("モーブ")},  // mauve
      {"ot06/cc3", N_("カーキ")},  // khaki
      {"ot06/cc4", N_("コーラル")},  // coral
      {"ot06/cc5", N_("ティール")},  // teal
      {"ot07/cc1", N_("ラベンダー")},  // lavender
      {"ot07/cc2", N_("モーブ")},  // mauve
      {"ot07/cc3", N_("みずいろ")},  // sky blue
      {"ot07/cc4", N_("ピンク")},  // pink
      {"ot07/cc5", N_("セージ")},  // sage
      {"ot08/cc1", N_("コーラル")},  // coral
      {"ot08/cc2", N_("ローズ")},  // rose
      {"ot08/cc3", N_("カーキ")},  // khaki
      {"ot08/cc4", N_("オレンジ")},  // orange
      {"ot08/cc5", N_("ティール")},  // teal
      {"ot09/cc1", N_("からしいろ")},  // mustard
      {"ot09/cc2", N_("カーキ")},  // khaki
      {"ot09/cc3", N_("きいろ")},  // yellow
      {"ot09/cc4", N_("オレンジ")},  // orange
      {"ot09/cc5", N_("あお")},  // blue
      {"sh01/cc1", N_("みずいろ")},  // sky blue
      {"sh01/cc2", N_("うすピンク")},  // pale pink
      {"sh01/cc3", N_("ミント")},  // mint
      {"sh01/cc4", N_("ラベンダー")},  // lavender
      {"sh01/cc5", N_("カーキ")},  // khaki
      {"sh02/cc1", N_("モーブ")},  // mauve
      {"sh02/cc2", N_("ピンク")},  // pink
      {"sh02/cc3", N_("うすピンク")},  // pale pink
      {"sh02/cc4", N_("ラベンダー")},  // lavender
      {"sh02/cc5", N_("セージ")},  // sage
      {"sh03/cc1", N_("セージ")},  // sage
      {"sh03/cc2", N_("クリーム")},  // cream
      {"sh03/cc3", N_("きみどり")},  // lime
      {"sh03/cc4", N_("ミント")},  // mint
      {"sh03/cc5", N_("モーブ")},  // mauve
      {"sh04/cc1", N_("ラベンダー")},  // lavender
      {"sh04/cc2", N_("モーブ")},  // mauve
      {"sh04/cc3", N_("はいいろ")},  // grey
      {"sh04/cc4", N_("あお")},  // blue
      {"sh04/cc5", N_("セージ")},  // sage
      {"sh05/cc1", N_("ミント")},  // mint
      {"sh05/cc2", N_("セージ")},  // sage
      {"sh05/cc3", N_("みどり")},  // green
      {"sh05/cc4", N_("みずいろ")},  // sky blue
      {"sh05/cc5", N_("はいいろ")},  // grey
      {"sh06/cc1", N_("モーブ")},  // mauve
      {"sh06/cc2", N_("ローズ")},  // rose
      {"sh06/cc3", N_("うすピンク")},  // pale pink
      {"sh06/cc4", N_("ラベンダー")},  // lavender
      {"sh06/cc5", N_("セージ")},  // sage
      {"sh07/cc1", N_("みずいろ")},  // sky blue
      {"sh07/cc2", N_("はいいろ")},  // grey
      {"sh07/cc3", N_("ミント")},  // mint
      {"sh07/cc4", N_("ラベンダー")},  // lavender
      {"sh07/cc5", N_("カーキ")},  // khaki
      {"sh08/cc1", N_("しろ")},  // white
      {"sh08/cc2", N_("うすピンク")},  // pale pink
      {"sh08/cc3", N_("クリーム")},  // cream
      {"sh08/cc4", N_("あお")},  // blue
      {"sh08/cc5", N_("はいいろ")},  // grey
      {"sh09/cc1", N_("モーブ")},  // mauve
      {"sh09/cc2", N_("ピンク")},  // pink
      {"sh09/cc3", N_("はいいろ")},  // grey
      {"sh09/cc4", N_("ラベンダー")},  // lavender
      {"sh09/cc5", N_("セージ")},  // sage
      {"sh10/cc1", N_("モーブ")},  // mauve
      {"sh10/cc2", N_("ピンク")},  // pink
      {"sh10/cc3", N_("うすピンク")},  // pale pink
      {"sh10/cc4", N_("ラベンダー")},  // lavender
      {"sh10/cc5", N_("セージ")},  // sage
      {"so01/cc1", N_("ラベンダー")},  // lavender
      {"so01/cc2", N_("はいいろ")},  // grey
      {"so01/cc3", N_("みずいろ")},  // sky blue
      {"so01/cc4", N_("モーブ")},  // mauve
      {"so01/cc5", N_("カーキ")},  // khaki
      {"so02/cc1", N_("あお")},  // blue
      {"so02/cc2", N_("あいいろ")},  // indigo
      {"so02/cc3", N_("ティール")},  // teal
      {"so02/cc4", N_("モーブ")},  // mauve
      {"so02/cc5", N_("カーキ")},  // khaki
      {"so03/cc1", N_("ラベンダー")},  // lavender
      {"so03/cc2", N_("モーブ")},  // mauve
      {"so03/cc3", N_("みずいろ")},  // sky blue
      {"so03/cc4", N_("ピンク")},  // pink
      {"so03/cc5", N_("セージ")},  // sage
      {"so04/cc1", N_("ピンク")},  // pink
      {"so04/cc2", N_("ローズ")},  // rose
      {"so04/cc3", N_("ベージュ")},  // beige
      {"so04/cc4", N_("コーラル")},  // coral
      {"so04/cc5", N_("ティール")},  // teal
      {"so05/cc1", N_("ピンク")},  // pink
      {"so05/cc2", N_("モーブ")},  // mauve
      {"so05/cc3", N_("はいいろ")},  // grey
      {"so05/cc4", N_("コーラル")},  // coral
      {"so05/cc5", N_("セージ")},  // sage
      {"so06/cc1", N_("こん")},  // navy
      {"so06/cc2", N_("あいいろ")},  // indigo
      {"so06/cc3", N_("ティール")},  // teal
      {"so06/cc4", N_("ローズ")},  // rose
      {"so06/cc5", N_("ベージュ")},  // beige
      {"so07/cc1", N_("ピンク")},  // pink
      {"so07/cc2", N_("モーブ")},  // mauve
      {"so07/cc3", N_("ラベンダー")},  // lavender
      {"so07/cc4", N_("うすピンク")},  // pale pink
      {"so07/cc5", N_("オリーブ")},  // olive
      {"so08/cc1", N_("ミント")},  // mint
      {"so08/cc2", N_("セージ")},  // sage
      {"so08/cc3", N_("ティール")},  // teal
      {"so08/cc4", N_("ベージュ")},  // beige
      {"so08/cc5", N_("モーブ")},  // mauve
      {"so09/cc1", N_("からしいろ")},  // mustard
      {"so09/cc2", N_("ベージュ")},  // beige
      {"so09/cc3", N_("カーキ")},  // khaki
      {"so09/cc4", N_("きいろ")},  // yellow
      {"so09/cc5", N_("こん")},  // navy
      {"t01/cc1", N_("ピンク")},  // pink
      {"t01/cc2", N_("ローズ")},  // rose
      {"t01/cc3", N_("ラベンダー")},  // lavender
      {"t01/cc4", N_("コーラル")},  // coral
      {"t01/cc5", N_("みどり")},  // green
      {"t02/cc1", N_("あお")},  // blue
      {"t02/cc2", N_("こん")},  // navy
      {"t02/cc3", N_("みずいろ")},  // sky blue
      {"t02/cc4", N_("モーブ")},  // mauve
      {"t02/cc5", N_("カーキ")},  // khaki
      {"t03/cc1", N_("うすピンク")},  // pale pink
      {"t03/cc2", N_("モーブ")},  // mauve
      {"t03/cc3", N_("はいいろ")},  // grey
      {"t03/cc4", N_("コーラル")},  // coral
      {"t03/cc5", N_("ティール")},  // teal
      {"t04/cc1", N_("ラベンダー")},  // lavender
      {"t04/cc2", N_("モーブ")},  // mauve
      {"t04/cc3", N_("みずいろ")},  // sky blue
      {"t04/cc4", N_("ピンク")},  // pink
      {"t04/cc5", N_("オリーブ")},  // olive
      {"t05/cc1", N_("ミント")},  // mint
      {"t05/cc2", N_("ティール")},  // teal
      {"t05/cc3", N_("セージ")},  // sage
      {"t05/cc4", N_("ベージュ")},  // beige
      {"t05/cc5", N_("モーブ")},  // mauve
      {"t06/cc1", N_("こん")},  // navy
      {"t06/cc2", N_("あいいろ")},  // indigo
      {"t06/cc3", N_("ティール")},  // teal
      {"t06/cc4", N_("モーブ")},  // mauve
      {"t06/cc5", N_("カーキ")},  // khaki
      {"t07/cc1", N_("ミント")},  // mint
      {"t07/cc2", N_("セージ")},  // sage
      {"t07/cc3", N_("みどり")},  // green
      {"t07/cc4", N_("カーキ")},  // khaki
      {"t07/cc5", N_("モーブ")},  // mauve
      {"t08/cc1", N_("コーラル")},  // coral
      {"t08/cc2", N_("ローズ")},  // rose
      {"t08/cc3", N_("カーキ")},  // khaki
      {"t08/cc4", N_("オレンジ")},  // orange
      {"t08/cc5", N_("ティール")},  // teal
      {"t09/cc1", N_("うすピンク")},  // pale pink
      {"t09/cc2", N_("モーブ")},  // mauve
      {"t09/cc3", N_("はいいろ")},  // grey
      {"t09/cc4", N_("コーラル")},  // coral
      {"t09/cc5", N_("セージ")},  // sage
      {"t10/cc1", N_("コーラル")},  // coral
      {"t10/cc2", N_("ローズ")},  // rose
      {"t10/cc3", N_("カーキ")},  // khaki
      {"t10/cc4", N_("あか")},  // red
      {"t10/cc5", N_("ティール")},  // teal
  };
  return names;
}

}  // namespace kavela
