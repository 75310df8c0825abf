#include "app/HeadlessDressingRoom.h"

#include <stdexcept>

#include "app/GameConfig.h"
#include "app/Home.h"
#include "app/Main.h"
#include "app/SoundOnOff.h"
#include "app/StartPage.h"
#include "dressup/AtChange.h"
#include "platform/Renderer.h"
#include "platform/Services.h"

namespace kavela {

HeadlessDressingRoom::QuietFacilities::QuietFacilities() {
  Services& s = Services::get();
  s.setStore(&store);
  s.setPhotos(&photos);
  s.setBrowser(&browser);
  SoundDevice::setCurrent(&sound);
}

HeadlessDressingRoom::QuietFacilities::~QuietFacilities() {
  SoundDevice::setCurrent(nullptr);
  Services& s = Services::get();
  s.setStore(nullptr);
  s.setPhotos(nullptr);
  s.setBrowser(nullptr);
}

HeadlessDressingRoom::HeadlessDressingRoom(const OutfitState& look)
    : stage_(gameConfig().stage), art_(ArtLibrary::defaultDir()) {
  root_ = &static_cast<Main&>(stage_.addChild(std::make_unique<Main>()));
  root_->lookFromPhoto = look;
  root_->startPage->finishStartPage = true;
  stage_.tick();  // the hub takes over, in the look
  root_->home->kigaeru = true;
  stage_.tick();  // the dressing room is set up
}

HeadlessDressingRoom::~HeadlessDressingRoom() {
  while (!stage_.children().empty()) stage_.removeChild(*stage_.children().back());
}

AtChange* HeadlessDressingRoom::screen() { return root_->home->atChange; }

const OutfitState& HeadlessDressingRoom::look() const { return *root_->home; }

Bitmap HeadlessDressingRoom::dress(const OutfitState& look, const Rect& area, bool wallpaper, uint32_t fill) {
  AtChange* shown = screen();
  if (!shown || !shown->wearLook(look)) throw std::runtime_error("the dressing room cannot take a look now");
  AtChange& s = *shown;
  s.menuBs.visible = false;
  s.sound_atChange.visible = false;
  s.commentBox.visible = look.dataCV;
  s.wallPaper.visible = wallpaper;
  Bitmap picture = Renderer::capture(stage_, stage_.rasters(), 0, 0, area, fill);
  s.menuBs.visible = true;
  s.sound_atChange.visible = true;
  s.wallPaper.visible = true;
  return picture;
}

}  // namespace kavela
