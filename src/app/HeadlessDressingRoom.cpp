/*
 * Drives a whole game by hand: the constructor raises the title's flag and then the hub's, ticking
 * the stage after each, so the screens change as they do in play. dress() then reuses that one
 * dressing room for picture after picture, hiding the tools for the capture and showing them
 * again.
 */
#include "app/HeadlessDressingRoom.h"

#include <stdexcept>

#include "app/GameConfig.h"
#include "app/Home.h"
#include "app/Main.h"
#include "rooms/SoundOnOff.h"
#include "app/StartPage.h"
#include "dressup/AtChange.h"
#include "platform/Renderer.h"

namespace kavela {

HeadlessDressingRoom::HeadlessDressingRoom(const OutfitState& look)
    : run_(std::make_unique<Stage>(gameConfig().stage), std::make_unique<ArtLibrary>(ArtLibrary::defaultDir()),
           {&store_, &photos_, &browser_, nullptr, nullptr, &sound_, std::nullopt}) {
  Stage& stage = run_.stage();
  root_ = &static_cast<Main&>(stage.addChild(std::make_unique<Main>()));
  // Set before the first tick because the hub takes it while being added to the stage, after
  // loading the save, so it wins over a saved look.
  root_->lookFromPhoto = look;
  root_->startPage->finishStartPage = true;
  stage.tick();  // the hub takes over, in the look
  root_->home->kigaeru = true;
  stage.tick();  // the dressing room is set up
}

HeadlessDressingRoom::~HeadlessDressingRoom() = default;

AtChange* HeadlessDressingRoom::screen() { return root_->home->atChange; }

const OutfitState& HeadlessDressingRoom::look() const { return *root_->home; }

Bitmap HeadlessDressingRoom::dress(const OutfitState& look, const Rect& area, bool wallpaper, uint32_t fill) {
  AtChange* shown = screen();
  // wearLook does the dressing inside this condition, so a refusal throws before anything is
  // hidden.
  if (!shown || !shown->wearLook(look)) throw std::runtime_error("the dressing room cannot take a look now");
  AtChange& s = *shown;
  s.menuBs.visible = false;
  s.sound_atChange.visible = false;
  // Not put back after the capture; the next call sets it again from its own look.
  s.commentBox.visible = look.dataCV;
  s.wallPaper.visible = wallpaper;
  Bitmap picture = Renderer::capture(stage(), stage().rasters(), 0, 0, area, fill);
  s.menuBs.visible = true;
  s.sound_atChange.visible = true;
  s.wallPaper.visible = true;
  return picture;
}

}  // namespace kavela
