// Every screen class finds the children it needs in the art.
#include <gtest/gtest.h>

#include "platform/ArtLibrary.h"
#include "platform/Stage.h"

namespace kavela {
namespace {

TEST(ScreenArt, EveryBoundClassBuildsFromTheArt) {
  Stage stage;
  ArtLibrary art(ArtLibrary::defaultDir());
  EXPECT_NO_THROW(art.checkBoundClasses());
}

TEST(ScreenArt, EveryDrawingOfEveryLayoutExists) {
  Stage stage;
  EXPECT_NO_THROW(ArtLibrary(ArtLibrary::defaultDir()));
}

}  // namespace
}  // namespace kavela
