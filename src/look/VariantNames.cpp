// Written by tools/art/build.py (the garments' colour names, kit/colour_names.py): do not edit.
#include <map>
#include <string>

#include "platform/text/ArtWords.h"

namespace kavela {

// The colour each garment shows in each variant: the nearest name to most of its pixels.
const std::map<std::string, const char*>& variantNameTable() {
  static const std::map<std::string, const char*> names{
      {"b01/cc1", N_("ワインレッド")},  // wine
      {"b01/cc2", N_("ピンク")},  // pink
      {"b01/cc3", N_("ベージュ")},  // beige
      {"b01/cc4", N_("あか")},  // red
      {"b01/cc5", N_("ミント")},  // mint
      {"b02/cc1", N_("あお")},  // blue
      {"b02/cc2", N_("こん")},  // navy
      {"b02/cc3", N_("ティール")},  // teal
      {"b02/cc4", N_("はいいろ")},  // grey
      {"b02/cc5", N_("ベージュ")},  // beige
      {"b03/cc1", N_("ベージュ")},  // beige
      {"b03/cc2", N_("すみいろ")},  // charcoal
      {"b03/cc3", N_("みどり")},  // green
      {"b03/cc4", N_("オレンジ")},  // orange
      {"b03/cc5", N_("はいいろ")},  // grey
      {"b04/cc1", N_("みどり")},  // green
      {"b04/cc2", N_("ミント")},  // mint
      {"b04/cc3", N_("しろ")},  // white
      {"b04/cc4", N_("からしいろ")},  // mustard
      {"b04/cc5", N_("ラベンダー")},  // lavender
      {"b05/cc1", N_("ピンク")},  // pink
      {"b05/cc2", N_("むらさき")},  // purple
      {"b05/cc3", N_("ラベンダー")},  // lavender
      {"b05/cc4", N_("コーラル")},  // coral
      {"b05/cc5", N_("みどり")},  // green
      {"b06/cc1", N_("ティール")},  // teal
      {"b06/cc2", N_("すみいろ")},  // charcoal
      {"b06/cc3", N_("みどり")},  // green
      {"b06/cc4", N_("ベージュ")},  // beige
      {"b06/cc5", N_("はいいろ")},  // grey
      {"b07/cc1", N_("ラベンダー")},  // lavender
      {"b07/cc2", N_("はいいろ")},  // grey
      {"b07/cc3", N_("みずいろ")},  // sky blue
      {"b07/cc4", N_("ピンク")},  // pink
      {"b07/cc5", N_("オリーブ")},  // olive
      {"b08/cc1", N_("ラベンダー")},  // lavender
      {"b08/cc2", N_("こん")},  // navy
      {"b08/cc3", N_("はいいろ")},  // grey
      {"b08/cc4", N_("ピンク")},  // pink
      {"b08/cc5", N_("ベージュ")},  // beige
      {"b09/cc1", N_("コーラル")},  // coral
      {"b09/cc2", N_("ワインレッド")},  // wine
      {"b09/cc3", N_("ベージュ")},  // beige
      {"b09/cc4", N_("オレンジ")},  // orange
      {"b09/cc5", N_("ティール")},  // teal
      {"on01/cc1", N_("ラベンダー")},  // lavender
      {"on01/cc2", N_("むらさき")},  // purple
      {"on01/cc3", N_("はいいろ")},  // grey
      {"on01/cc4", N_("ピンク")},  // pink
      {"on01/cc5", N_("みどり")},  // green
      {"on02/cc1", N_("みずいろ")},  // sky blue
      {"on02/cc2", N_("こん")},  // navy
      {"on02/cc3", N_("ティール")},  // teal
      {"on02/cc4", N_("はいいろ")},  // grey
      {"on02/cc5", N_("ベージュ")},  // beige
      {"on03/cc1", N_("あお")},  // blue
      {"on03/cc2", N_("こん")},  // navy
      {"on03/cc3", N_("みずいろ")},  // sky blue
      {"on03/cc4", N_("ピンク")},  // pink
      {"on03/cc5", N_("ベージュ")},  // beige
      {"on04/cc1", N_("ベージュ")},  // beige
      {"on04/cc2", N_("はいいろ")},  // grey
      {"on04/cc3", N_("オリーブ")},  // olive
      {"on04/cc4", N_("オレンジ")},  // orange
      {"on04/cc5", N_("すみいろ")},  // charcoal
      {"on05/cc1", N_("ワインレッド")},  // wine
      {"on05/cc2", N_("むらさき")},  // purple
      {"on05/cc3", N_("オリーブ")},  // olive
      {"on05/cc4", N_("あか")},  // red
      {"on05/cc5", N_("ミント")},  // mint
      {"on06/cc1", N_("ピンク")},  // pink
      {"on06/cc2", N_("ベージュ")},  // beige
      {"on06/cc3", N_("ラベンダー")},  // lavender
      {"on06/cc4", N_("コーラル")},  // coral
      {"on06/cc5", N_("みどり")},  // green
      {"on07/cc1", N_("ラベンダー")},  // lavender
      {"on07/cc2", N_("むらさき")},  // purple
      {"on07/cc3", N_("みずいろ")},  // sky blue
      {"on07/cc4", N_("ピンク")},  // pink
      {"on07/cc5", N_("オリーブ")},  // olive
      {"on08/cc1", N_("コーラル")},  // coral
      {"on08/cc2", N_("ピンク")},  // pink
      {"on08/cc3", N_("ベージュ")},  // beige
      {"on08/cc4", N_("あか")},  // red
      {"on08/cc5", N_("ティール")},  // teal
      {"ot01/cc1", N_("あお")},  // blue
      {"ot01/cc2", N_("こん")},  // navy
      {"ot01/cc3", N_("ティール")},  // teal
      {"ot01/cc4", N_("ピンク")},  // pink
      {"ot01/cc5", N_("ベージュ")},  // beige
      {"ot02/cc1", N_("ピンク")},  // pink
      {"ot02/cc2", N_("むらさき")},  // purple
      {"ot02/cc3", N_("ラベンダー")},  // lavender
      {"ot02/cc4", N_("コーラル")},  // coral
      {"ot02/cc5", N_("みどり")},  // green
      {"ot03/cc1", N_("ベージュ")},  // beige
      {"ot03/cc2", N_("はいいろ")},  // grey
      {"ot03/cc3", N_("みどり")},  // green
      {"ot03/cc4", N_("コーラル")},  // coral
      {"ot03/cc5", N_("ティール")},  // teal
      {"ot04/cc1", N_("ベージュ")},  // beige
      {"ot04/cc2", N_("はいいろ")},  // grey
      {"ot04/cc3", N_("オリーブ")},  // olive
      {"ot04/cc4", N_("オレンジ")},  // orange
      {"ot04/cc5", N_("すみいろ")},  // charcoal
      {"ot05/cc1", N_("みずいろ")},  // sky blue
      {"ot05/cc2", N_("はいいろ")},  // grey
      {"ot05/cc3", N_("ティール")},  // teal
      {"ot05/cc4", N_("ワインレッド")},  // wine
      {"ot05/cc5", N_("ベージュ")},  // beige
      {"ot06/cc1", N_("コーラル")},  // coral
      {"ot06/cc2", N_("ピンク")},  // pink
      {"ot06/cc3", N_("ベージュ")},  // beige
      {"ot06/cc4", N_("あか")},  // red
      {"ot06/cc5", N_("ティール")},  // teal
      {"ot07/cc1", N_("ラベンダー")},  // lavender
      {"ot07/cc2", N_("ベージュ")},  // beige
      {"ot07/cc3", N_("みずいろ")},  // sky blue
      {"ot07/cc4", N_("ピンク")},  // pink
      {"ot07/cc5", N_("オリーブ")},  // olive
      {"ot08/cc1", N_("コーラル")},  // coral
      {"ot08/cc2", N_("ワインレッド")},  // wine
      {"ot08/cc3", N_("オリーブ")},  // olive
      {"ot08/cc4", N_("オレンジ")},  // orange
      {"ot08/cc5", N_("ティール")},  // teal
      {"ot09/cc1", N_("からしいろ")},  // mustard
      {"ot09/cc2", N_("ベージュ")},  // beige
      {"ot09/cc3", N_("きみどり")},  // lime
      {"ot09/cc4", N_("オレンジ")},  // orange
      {"ot09/cc5", N_("あお")},  // blue
      {"sh01/cc1", N_("みずいろ")},  // sky blue
      {"sh01/cc2", N_("ラベンダー")},  // lavender
      {"sh01/cc3", N_("ミント")},  // mint
      {"sh01/cc4", N_("あお")},  // blue
      {"sh01/cc5", N_("はいいろ")},  // grey
      {"sh02/cc1", N_("ピンク")},  // pink
      {"sh02/cc2", N_("うすピンク")},  // pale pink
      {"sh02/cc3", N_("はいいろ")},  // grey
      {"sh02/cc4", N_("ラベンダー")},  // lavender
      {"sh02/cc5", N_("ミント")},  // mint
      {"sh03/cc1", N_("ミント")},  // mint
      {"sh03/cc2", N_("クリーム")},  // cream
      {"sh03/cc3", N_("きみどり")},  // lime
      {"sh03/cc4", N_("ピンク")},  // pink
      {"sh03/cc5", N_("はいいろ")},  // grey
      {"sh04/cc1", N_("ラベンダー")},  // lavender
      {"sh04/cc2", N_("ピンク")},  // pink
      {"sh04/cc3", N_("はいいろ")},  // grey
      {"sh04/cc4", N_("あお")},  // blue
      {"sh04/cc5", N_("ベージュ")},  // beige
      {"sh05/cc1", N_("ミント")},  // mint
      {"sh05/cc2", N_("はいいろ")},  // grey
      {"sh05/cc3", N_("オリーブ")},  // olive
      {"sh05/cc4", N_("みずいろ")},  // sky blue
      {"sh05/cc5", N_("しろ")},  // white
      {"sh06/cc1", N_("はいいろ")},  // grey
      {"sh06/cc2", N_("ピンク")},  // pink
      {"sh06/cc3", N_("うすピンク")},  // pale pink
      {"sh06/cc4", N_("ラベンダー")},  // lavender
      {"sh06/cc5", N_("ミント")},  // mint
      {"sh07/cc1", N_("みずいろ")},  // sky blue
      {"sh07/cc2", N_("はいいろ")},  // grey
      {"sh07/cc3", N_("ミント")},  // mint
      {"sh07/cc4", N_("からしいろ")},  // mustard
      {"sh07/cc5", N_("ベージュ")},  // beige
      {"sh08/cc1", N_("しろ")},  // white
      {"sh08/cc2", N_("うすピンク")},  // pale pink
      {"sh08/cc3", N_("クリーム")},  // cream
      {"sh08/cc4", N_("あお")},  // blue
      {"sh08/cc5", N_("はいいろ")},  // grey
      {"sh09/cc1", N_("ラベンダー")},  // lavender
      {"sh09/cc2", N_("ピンク")},  // pink
      {"sh09/cc3", N_("はいいろ")},  // grey
      {"sh09/cc4", N_("しろ")},  // white
      {"sh09/cc5", N_("ベージュ")},  // beige
      {"sh10/cc1", N_("うすピンク")},  // pale pink
      {"sh10/cc2", N_("ピンク")},  // pink
      {"sh10/cc3", N_("クリーム")},  // cream
      {"sh10/cc4", N_("ラベンダー")},  // lavender
      {"sh10/cc5", N_("はいいろ")},  // grey
      {"so01/cc1", N_("ラベンダー")},  // lavender
      {"so01/cc2", N_("こん")},  // navy
      {"so01/cc3", N_("みずいろ")},  // sky blue
      {"so01/cc4", N_("うすピンク")},  // pale pink
      {"so01/cc5", N_("オリーブ")},  // olive
      {"so02/cc1", N_("あお")},  // blue
      {"so02/cc2", N_("こん")},  // navy
      {"so02/cc3", N_("ティール")},  // teal
      {"so02/cc4", N_("ピンク")},  // pink
      {"so02/cc5", N_("ベージュ")},  // beige
      {"so03/cc1", N_("ラベンダー")},  // lavender
      {"so03/cc2", N_("こん")},  // navy
      {"so03/cc3", N_("みずいろ")},  // sky blue
      {"so03/cc4", N_("ピンク")},  // pink
      {"so03/cc5", N_("オリーブ")},  // olive
      {"so04/cc1", N_("ピンク")},  // pink
      {"so04/cc2", N_("ベージュ")},  // beige
      {"so04/cc3", N_("しろ")},  // white
      {"so04/cc4", N_("コーラル")},  // coral
      {"so04/cc5", N_("ティール")},  // teal
      {"so05/cc1", N_("ピンク")},  // pink
      {"so05/cc2", N_("こん")},  // navy
      {"so05/cc3", N_("はいいろ")},  // grey
      {"so05/cc4", N_("コーラル")},  // coral
      {"so05/cc5", N_("ティール")},  // teal
      {"so06/cc1", N_("こん")},  // navy
      {"so06/cc2", N_("はいいろ")},  // grey
      {"so06/cc3", N_("ティール")},  // teal
      {"so06/cc4", N_("ワインレッド")},  // wine
      {"so06/cc5", N_("ベージュ")},  // beige
      {"so07/cc1", N_("ラベンダー")},  // lavender
      {"so07/cc2", N_("むらさき")},  // purple
      {"so07/cc3", N_("はいいろ")},  // grey
      {"so07/cc4", N_("うすピンク")},  // pale pink
      {"so07/cc5", N_("オリーブ")},  // olive
      {"so08/cc1", N_("ミント")},  // mint
      {"so08/cc2", N_("ティール")},  // teal
      {"so08/cc3", N_("みどり")},  // green
      {"so08/cc4", N_("ベージュ")},  // beige
      {"so08/cc5", N_("ちゃいろ")},  // brown
      {"so09/cc1", N_("からしいろ")},  // mustard
      {"so09/cc2", N_("ベージュ")},  // beige
      {"so09/cc3", N_("オリーブ")},  // olive
      {"so09/cc4", N_("きいろ")},  // yellow
      {"so09/cc5", N_("こん")},  // navy
      {"t01/cc1", N_("ピンク")},  // pink
      {"t01/cc2", N_("むらさき")},  // purple
      {"t01/cc3", N_("ラベンダー")},  // lavender
      {"t01/cc4", N_("コーラル")},  // coral
      {"t01/cc5", N_("みどり")},  // green
      {"t02/cc1", N_("あお")},  // blue
      {"t02/cc2", N_("こん")},  // navy
      {"t02/cc3", N_("みずいろ")},  // sky blue
      {"t02/cc4", N_("ラベンダー")},  // lavender
      {"t02/cc5", N_("ベージュ")},  // beige
      {"t03/cc1", N_("うすピンク")},  // pale pink
      {"t03/cc2", N_("ピンク")},  // pink
      {"t03/cc3", N_("はいいろ")},  // grey
      {"t03/cc4", N_("コーラル")},  // coral
      {"t03/cc5", N_("ティール")},  // teal
      {"t04/cc1", N_("ラベンダー")},  // lavender
      {"t04/cc2", N_("はいいろ")},  // grey
      {"t04/cc3", N_("みずいろ")},  // sky blue
      {"t04/cc4", N_("ピンク")},  // pink
      {"t04/cc5", N_("オリーブ")},  // olive
      {"t05/cc1", N_("ミント")},  // mint
      {"t05/cc2", N_("ティール")},  // teal
      {"t05/cc3", N_("みずいろ")},  // sky blue
      {"t05/cc4", N_("ベージュ")},  // beige
      {"t05/cc5", N_("ちゃいろ")},  // brown
      {"t06/cc1", N_("こん")},  // navy
      {"t06/cc2", N_("はいいろ")},  // grey
      {"t06/cc3", N_("ティール")},  // teal
      {"t06/cc4", N_("ピンク")},  // pink
      {"t06/cc5", N_("ベージュ")},  // beige
      {"t07/cc1", N_("ミント")},  // mint
      {"t07/cc2", N_("ティール")},  // teal
      {"t07/cc3", N_("みどり")},  // green
      {"t07/cc4", N_("からしいろ")},  // mustard
      {"t07/cc5", N_("はいいろ")},  // grey
      {"t08/cc1", N_("コーラル")},  // coral
      {"t08/cc2", N_("ベージュ")},  // beige
      {"t08/cc3", N_("オリーブ")},  // olive
      {"t08/cc4", N_("オレンジ")},  // orange
      {"t08/cc5", N_("ティール")},  // teal
      {"t09/cc1", N_("うすピンク")},  // pale pink
      {"t09/cc2", N_("ピンク")},  // pink
      {"t09/cc3", N_("はいいろ")},  // grey
      {"t09/cc4", N_("コーラル")},  // coral
      {"t09/cc5", N_("ティール")},  // teal
      {"t10/cc1", N_("コーラル")},  // coral
      {"t10/cc2", N_("ピンク")},  // pink
      {"t10/cc3", N_("ベージュ")},  // beige
      {"t10/cc4", N_("あか")},  // red
      {"t10/cc5", N_("ティール")},  // teal
  };
  return names;
}

}  // namespace kavela
