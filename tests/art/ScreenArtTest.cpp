// Every screen class finds the children it needs in the art.
#include <gtest/gtest.h>

#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "app/GameConfig.h"
#include "platform/Stage.h"

namespace kavela {
namespace {

TEST(ScreenArt, EveryBoundClassBuildsFromTheArt) {
  Stage stage{gameConfig().stage};
  ArtLibrary art(ArtLibrary::defaultDir());
  EXPECT_NO_THROW(art.checkBoundClasses());
}

TEST(ScreenArt, EveryDrawingOfEveryLayoutExists) {
  Stage stage{gameConfig().stage};
  EXPECT_NO_THROW(ArtLibrary(ArtLibrary::defaultDir()));
}

// The home room's strip holds three views 479 pixels apart and must cover the stage on each,
// including the 26-pixel bumps: a drawing reaching far outside the sheet's usual size.
TEST(ScreenArt, HomeStripCoversAllThreeViews) {
  Stage stage{gameConfig().stage};
  ArtLibrary art(ArtLibrary::defaultDir());
  Clip strip("HomeMenu");
  Rect box = strip.localBounds();
  EXPECT_LE(box.x, -505 - 320);
  EXPECT_GE(box.right(), 505 + 320);
  EXPECT_LE(box.y, -480);
  EXPECT_GE(box.bottom(), 480);
}

}  // namespace
}  // namespace kavela
