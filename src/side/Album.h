#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Matrix.h"
#include "platform/ListenerGroup.h"
#include "platform/PanelPiece.h"
#include "platform/host/GameHost.h"
#include "platform/photos/PhotoShelf.h"
#include "side/DressingRoomLink.h"

namespace kavela {

class SidePanel;

// The album of looks: the game's photos, newest first, a page of thumbnails at a time; a tap
// wears a photo's look (in the dressing room) or offers to go there. Photos without a look are
// shown marked and refused. Its elements: `album` with `photo1`, `photo2`, ..., the page
// buttons `albumNewer` and `albumOlder`, and `openFolderButton`.
class Album {
 public:
  static constexpr int kColumns = 3, kRows = 2, kPage = kColumns * kRows;
  Album(SidePanel& panel, const SideHost& host, const DressingRoomLink& room, Rect area);
  void update();
  void showWords();
  // The listing arrived: one element per photo, the first page's thumbnails asked for.
  void listed(std::vector<std::string> files);
  const std::vector<std::string>& files() const { return files_; }

 private:
  void showPage();
  void onPhotoTap(size_t index);
  void wear(size_t index);

  SidePanel& panel_;
  const DressingRoomLink& room_;
  Rect area_;
  std::unique_ptr<PhotoShelf> shelf_;
  DisplayObject* album_ = nullptr;
  PanelPiece *newer_ = nullptr, *older_ = nullptr, *openFolder_ = nullptr, *empty_ = nullptr;
  std::vector<std::string> files_;
  std::vector<PanelPiece*> photos_;
  std::vector<bool> asked_;
  size_t page_ = 0;
  long ticks_ = 0;
  bool listing_ = false;
  std::string offered_;  // the photo whose look waits for the dressing room
  bool going_ = false;
  long goingTicks_ = 0;
  ListenerGroup listeners_, photoListeners_;
};

}  // namespace kavela
