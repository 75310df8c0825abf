// Reaching what the host sets up before it is there stops the game at once, naming what is
// missing; the advertising service is never missing.
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "platform/Stage.h"
#include "support/TestStage.h"

namespace kavela {
namespace {

TEST(ServiceCheckDeathTest, AMissingServiceOrStageStopsTheGameNamingIt) {
  Services::get().setStore(nullptr);
  Services::get().setPhotos(nullptr);
  Services::get().setBrowser(nullptr);
  ASSERT_EQ(Stage::current(), nullptr);
  EXPECT_DEATH(Stage::get(), "no stage");
  EXPECT_DEATH(Services::get().store(), "no local store");
  EXPECT_DEATH(Services::get().photos(), "no photo library");
  EXPECT_DEATH(Services::get().browser(), "no browser");
}

TEST(ServiceCheck, TheAdvertisingServiceIsAlwaysThere) {
  Services& s = Services::get();
  s.setAds(nullptr);
  s.ads().configure("ca-app-pub-0000000000000000/0000000000");
  s.ads().showBanner();
  EXPECT_FALSE(s.ads().bannerShown()) << "the null service shows nothing";
  RecordingAdService recording;
  s.setAds(&recording);
  s.ads().showBanner();
  EXPECT_TRUE(recording.bannerShown());
  s.setAds(nullptr);
}

TEST(ServiceCheck, TheStageOfTheRunIsReachedWhileItLives) {
  Stage stage{test::kTestStage};
  EXPECT_EQ(&Stage::get(), &stage);
}

}  // namespace
}  // namespace kavela
