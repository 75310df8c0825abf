/*
 * Puts the outcome of a photo on the game root's notice board, as functions that build the
 * translated words when called.
 */
#include "dressup/PhotoNotice.h"

#include "platform/Services.h"
#include "platform/browser/Browser.h"
#include "platform/browser/FileAddress.h"
#include "platform/notice/NoticeBoard.h"
#include "platform/text/ArtWords.h"
#include "platform/xdg/XdgFolders.h"
#include "rooms/GameRoot.h"

namespace kavela {

std::string folderAsShown(const std::filesystem::path& folder) {
  std::filesystem::path home = homeFolder();
  std::filesystem::path inside = folder.lexically_relative(home);
  // For a home of /home/a, /home/a/Pictures/Kavela gives Pictures/Kavela. /srv/p gives ../../srv/p
  // and the home itself gives ".", so both are shown in full. The empty test must precede the look
  // at the first part.
  if (!home.empty() && !inside.empty() && *inside.begin() != ".." && inside != ".") return inside.string();
  return folder.string();
}

void tellPhotoSaved(const std::filesystem::path& folder) {
  auto words = [folder] {
    return tr("しゃしんを ほぞんしたよ") + "\n" + folderAsShown(folder) + "\n" + tr("タップか Ctrl+O で フォルダを ひらく");
  };
  GameRoot::current().notices->show(words, [folder] { Services::current().browser().open(fileAddress(folder)); });
}

void tellPhotoNotSaved(const std::filesystem::path& folder) {
  std::string where = folder.empty() ? "" : "\n" + folderAsShown(folder);
  GameRoot::current().notices->show([where] { return tr("しゃしんを ほぞんできなかったよ") + where; });
}

}  // namespace kavela
