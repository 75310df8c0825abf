#include "side/SideWords.h"

#include <map>

#include "platform/text/ArtWords.h"

namespace kavela {

namespace {
struct Pair {
  const char* english;
  const char* japanese;
};

const std::map<std::string, Pair>& table() {
  static const std::map<std::string, Pair> words = {
      {"undo", {"Undo", "もどす"}},
      {"redo", {"Redo", "すすむ"}},
      {"random", {"Surprise me", "おまかせ"}},
      {"locks", {"Keep while randomising", "おまかせで かえない"}},
      {"hair", {"Hair", "ヘア"}},
      {"outer", {"Outer", "アウター"}},
      {"onepeace", {"Dress", "ワンピース"}},
      {"tops", {"Tops", "トップス"}},
      {"bottoms", {"Bottoms", "ボトムス"}},
      {"socks", {"Socks", "くつした"}},
      {"shoes", {"Shoes", "くつ"}},
      {"face", {"Face", "かお"}},
      {"colours", {"Colours", "いろ"}},
      {"wall", {"Wallpaper", "かべがみ"}},
      {"album", {"Album", "アルバム"}},
      {"noPhotos", {"No photos yet", "しゃしんは まだないよ"}},
      {"openFolder", {"Folder", "フォルダ"}},
      {"older", {"Older", "つぎ"}},
      {"newer", {"Newer", "まえ"}},
      {"settings", {"Settings", "せってい"}},
      {"music", {"Music", "おんがく"}},
      {"effects", {"Sounds", "こうかおん"}},
      {"language", {"Language", "ことば"}},
      {"system", {"System", "システム"}},
      {"fullscreen", {"Full screen", "フルスクリーン"}},
      {"banner", {"Banner", "バナー"}},
      {"reduceMotion", {"Calm motion", "うごきを ひかえめに"}},
      {"panel", {"Panel", "パネル"}},
      {"noLook", {"This picture holds no look", "この しゃしんには コーデがないよ"}},
      {"busy", {"Wait a moment, then tap again", "すこし まってから もういちど"}},
      {"goThere", {"Tap again to go to the dressing room", "もういちど タップで きせかえへ"}},
      {"cannotGo", {"Go to the dressing room to wear it", "きせかえで タップしてね"}},
      {"worn", {"Wearing the photo's look", "しゃしんの コーデに したよ"}},
  };
  return words;
}
}  // namespace

std::string SideWords::of(const std::string& key) {
  auto it = table().find(key);
  if (it == table().end()) return key;
  return artLanguage() == ArtLanguage::Japanese ? it->second.japanese : it->second.english;
}

}  // namespace kavela
