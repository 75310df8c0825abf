/*
 * Looks up the side panel's words by a short key. A lookup finds the key in one fixed map and
 * calls the function stored there, so the translation is made each time a word is asked for. A key
 * the map lacks is not an error: it comes back as the text itself.
 */
#include "side/SideWords.h"

#include <functional>
#include <map>

#include "platform/text/ArtWords.h"

namespace kavela {

namespace {
// Each word in Japanese, the game's source words, through the catalogue of the shown language.
const std::map<std::string, std::function<std::string()>>& table() {
  // Built on the first call and then kept. The values are functions, not strings, because a stored
  // tr result would stay in the language shown when the map was built. Keys must differ, since a
  // map keeps a single entry per key.
  static const std::map<std::string, std::function<std::string()>> words = {
      {"undo", [] { return tr("もどす"); }},
      {"redo", [] { return tr("すすむ"); }},
      {"random", [] { return tr("おまかせ"); }},
      {"locks", [] { return tr("おまかせで かえない"); }},
      {"hair", [] { return tr("ヘア"); }},
      {"outer", [] { return tr("アウター"); }},
      {"onepeace", [] { return tr("ワンピース"); }},
      {"tops", [] { return tr("トップス"); }},
      {"bottoms", [] { return tr("ボトムス"); }},
      {"socks", [] { return tr("くつした"); }},
      {"shoes", [] { return tr("くつ"); }},
      {"face", [] { return tr("かお"); }},
      {"colours", [] { return tr("いろ"); }},
      {"wall", [] { return tr("かべがみ"); }},
      {"album", [] { return tr("アルバム"); }},
      {"noPhotos", [] { return tr("しゃしんは まだないよ"); }},
      {"openFolder", [] { return tr("フォルダ"); }},
      {"older", [] { return tr("つぎ"); }},
      {"newer", [] { return tr("まえ"); }},
      {"settings", [] { return tr("せってい"); }},
      {"music", [] { return tr("おんがくの おおきさ"); }},
      {"effects", [] { return tr("こうかおんの おおきさ"); }},
      {"language", [] { return tr("ことば"); }},
      {"system", [] { return tr("システム"); }},
      {"fullscreen", [] { return tr("フルスクリーン"); }},
      {"banner", [] { return tr("バナー"); }},
      {"reduceMotion", [] { return tr("うごきを ひかえめに"); }},
      {"selfVoicing", [] { return tr("よみあげ"); }},
      {"unavailable", [] { return tr("つかえない"); }},
      {"on", [] { return tr("オン"); }},
      {"off", [] { return tr("オフ"); }},
      {"locked", [] { return tr("ロック"); }},
      {"unlocked", [] { return tr("ロックなし"); }},
      {"photo", [] { return tr("しゃしん"); }},
      {"panel", [] { return tr("パネル"); }},
      {"noLook", [] { return tr("この しゃしんには コーデがないよ"); }},
      {"busy", [] { return tr("すこし まってから もういちど"); }},
      {"goThere", [] { return tr("もういちど タップで きせかえへ"); }},
      {"cannotGo", [] { return tr("きせかえで タップしてね"); }},
      {"worn", [] { return tr("しゃしんの コーデに したよ"); }},
  };
  return words;
}
}  // namespace

std::string SideWords::of(const std::string& key) {
  auto it = table().find(key);
  // of("undo") runs tr("もどす"), while of("foo") finds nothing and gives "foo", so a mistyped key
  // appears on the panel as its own name.
  return it == table().end() ? key : it->second();
}

}  // namespace kavela
