/*
 * Shows the photos folder as pages of tappable thumbnails and passes a chosen photo on to the
 * dressing room. The shelf's listing goes to listed(), which builds one piece per photo, and
 * showPage() then decides which are visible. Taps go through onPhotoTap() to wear(), at once or,
 * when the dressing room is not open, after a trip that update() drives. update() counts ticks
 * both for reading the folder again and for giving up the trip. The pieces belong to the display
 * tree; the album keeps plain pointers to them.
 */
#include "side/Album.h"

#include "platform/DebugLog.h"
#include "platform/Services.h"
#include "platform/browser/Browser.h"
#include "platform/browser/FileAddress.h"
#include "side/SidePanel.h"
#include "side/SideWords.h"

namespace kavela {

namespace {
constexpr double kThumbW = 76, kThumbH = 84, kGapX = 10, kGapY = 6;
constexpr long kRelistTicks = 150;  // the folder is read again every five seconds
constexpr long kGoingTicks = 600;   // the way to the dressing room is given up after twenty seconds
}  // namespace

Album::Album(SidePanel& panel, const SideHost& host, const DressingRoomLink& room, Rect area)
    : panel_(panel), room_(room), area_(area) {
  shelf_ = std::make_unique<PhotoShelf>(host.photosFolder, host.thumbnailsFolder, !host.headless);
  auto album = std::make_unique<DisplayObject>();
  album->name = "album";
  album->x = area.x;
  album->y = area.y;
  album_ = &panel.addChild(std::move(album));
  auto button = [&](const char* name, double x, double w, PanelPiece::Icon icon) {
    auto made = std::make_unique<PanelPiece>(PanelPiece::Form::Button, name, w, 44, 0xffdcecfc);
    made->x = area.x + x;
    // The buttons stand below both thumbnail rows: 2 * (84 + 6) = 180 under the area's top.
    made->y = area.y + 2 * (kThumbH + kGapY);
    made->setIcon(icon);
    return &panel.add(std::move(made));
  };
  newer_ = button("albumNewer", 0, 56, PanelPiece::Icon::Undo);
  openFolder_ = button("openFolderButton", 62, area.width - 124, PanelPiece::Icon::Folder);
  older_ = button("albumOlder", area.width - 56, 56, PanelPiece::Icon::Redo);
  listeners_.on(newer_->onTap, [this](const TouchEvent&) {
    if (page_ > 0) --page_, showPage();
  });
  listeners_.on(older_->onTap, [this](const TouchEvent&) {
    // Turns only if the next page has a photo: with 12 files, page 1 is the last, as 2 * 6 < 12
    // fails.
    if ((page_ + 1) * kPage < files_.size()) ++page_, showPage();
  });
  listeners_.on(openFolder_->onTap, [this](const TouchEvent&) { Services::current().browser().open(fileAddress(shelf_->folder())); });
  auto empty = std::make_unique<PanelPiece>(PanelPiece::Form::Heading, "noPhotos", area.width, 30);
  empty->y = kThumbH / 2;
  empty_ = &album_->add(std::move(empty));
  // Set before the request because listed() clears it; the other way round, an immediate answer
  // would leave it set and block later listings.
  listing_ = true;
  shelf_->list([this](std::vector<std::string> files) { listed(std::move(files)); });
}

void Album::showWords() {
  empty_->setText(SideWords::of("noPhotos"));
  openFolder_->setText(SideWords::of("openFolder"));
}

void Album::listed(std::vector<std::string> files) {
  listing_ = false;
  // An unchanged folder keeps its pieces, pictures and page, so the regular listing disturbs
  // nothing.
  if (files == files_) return;
  // The listeners go before the pieces they are attached to, and the pointers right after the
  // pieces are removed.
  photoListeners_.clear();
  for (PanelPiece* p : photos_) album_->removeChild(*p);
  photos_.clear();
  files_ = std::move(files);
  asked_.assign(files_.size(), false);
  for (size_t i = 0; i < files_.size(); ++i) {
    auto photo = std::make_unique<PanelPiece>(PanelPiece::Form::Picture, "photo" + std::to_string(i + 1), kThumbW,
                                              kThumbH, 0xffffc8da);
    // Every page uses the same six places: photo index 10 gets slot 4, so column 1 and row 1, at x
    // 86 and y 90.
    size_t slot = i % kPage;
    photo->x = (slot % kColumns) * (kThumbW + kGapX);
    photo->y = (slot / kColumns) * (kThumbH + kGapY);
    photoListeners_.on(photo->onTap, [this, i](const TouchEvent&) { onPhotoTap(i); });
    photos_.push_back(&album_->add(std::move(photo)));
  }
  // A shorter listing can leave the current page without photos; page 2 with 12 files (2 * 6 >=
  // 12) falls back to page 0.
  if (page_ * kPage >= files_.size()) page_ = 0;
  showPage();
}

// Only the page shown holds pictures; its thumbnails are asked for, the others let go.
void Album::showPage() {
  shelf_->dropWaiting();
  size_t first = page_ * kPage;
  for (size_t i = 0; i < photos_.size(); ++i) {
    bool shown = i >= first && i < first + kPage;
    photos_[i]->visible = shown;
    if (!shown && photos_[i]->hasPicture()) {
      photos_[i]->setPicture(Bitmap{});
      asked_[i] = false;
    }
    if (shown && !asked_[i]) {
      asked_[i] = true;
      shelf_->thumbnail(files_[i], [this, i, file = files_[i]](PhotoShelf::Thumbnail thumb) {
        // A new listing may have come since the request, so the index must still exist and still
        // name the same file; otherwise the picture would land on another photo.
        if (i >= files_.size() || files_[i] != file) return;
        photos_[i]->setMarked(!thumb.hasLook);
        photos_[i]->setLabel(thumb.hasLook ? "look" : "noLook");
        photos_[i]->setPicture(std::move(thumb.picture));
      });
    }
  }
  empty_->visible = files_.empty();
  newer_->setDimmed(page_ == 0);
  older_->setDimmed(first + kPage >= files_.size());
}

void Album::onPhotoTap(size_t index) {
  // The mark comes with the thumbnail, so a photo tapped earlier passes here and is left to
  // wearPhoto to judge.
  if (photos_[index]->marked()) {
    debugLog("album: " + files_[index] + " holds no look");
    return panel_.notify("noLook");
  }
  bool open = room_.open && room_.open();
  if (open) return wear(index);
  // Elsewhere a first tap offers to go to the dressing room, a second on the same photo goes.
  if (offered_ == files_[index] && room_.goToDressingRoom) {
    going_ = true;
    goingTicks_ = 0;
    room_.goToDressingRoom();
    return;
  }
  // Kept by name, not index, since a new listing can move the photo while the offer stands.
  offered_ = files_[index];
  panel_.notify(room_.goToDressingRoom ? "goThere" : "cannotGo");
}

void Album::wear(size_t index) {
  std::string why;
  if (room_.wearPhoto && room_.wearPhoto(files_[index], why)) {
    // Only success ends the offer; after a refusal the photo stays the offered one.
    offered_.clear();
    return panel_.notify("worn");
  }
  debugLog("album: the look of " + files_[index] + " is refused: " + why);
  panel_.notify(why == "busy" ? "busy" : "noLook");
}

void Album::update() {
  // Skipped while a listing is still awaited, so at most one runs at a time; the next chance is
  // 150 ticks later.
  if (++ticks_ % kRelistTicks == 0 && !listing_) {
    listing_ = true;
    shelf_->list([this](std::vector<std::string> files) { listed(std::move(files)); });
  }
  // On the way, a step a tick; the offered look goes on once the dressing room is shown and idle.
  bool there = room_.open && room_.open();
  // The count starts at 0 with the second tap, so ticks 1 to 600 each take a step and tick 601
  // gives up.
  if (going_ && !there && ++goingTicks_ > kGoingTicks) {
    going_ = false;
    debugLog("album: the way to the dressing room is given up");
    panel_.notify("cannotGo");
  } else if (going_ && !there) {
    room_.goToDressingRoom();
  }
  // A link without an idle function counts as idle.
  if (going_ && there && (!room_.idle || room_.idle())) {
    // Cleared before wearing, so the look is tried once per trip, even if it is refused.
    going_ = false;
    // Finds the photo's present index; if it has left the folder on the way, nothing is worn.
    for (size_t i = 0; i < files_.size(); ++i)
      if (files_[i] == offered_) wear(i);
  }
}

}  // namespace kavela
