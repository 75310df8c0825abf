// Reaching what the host sets up before it is there stops the game at once, naming what is
// missing; the advertising service is never missing.
#include <gtest/gtest.h>

#include "platform/ArtLibrary.h"
#include "platform/Facilities.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/ads/AdService.h"
#include "platform/browser/Browser.h"
#include "platform/photos/RecordingPhotoLibrary.h"
#include "platform/sound/SilentSoundDevice.h"
#include "platform/store/MemoryStore.h"
#include "support/TestStage.h"

namespace kavela {
namespace {

TEST(ServiceCheckDeathTest, AMissingServiceOrStageStopsTheGameNamingIt) {
  Services::current().setStore(nullptr);
  Services::current().setPhotos(nullptr);
  Services::current().setBrowser(nullptr);
  ASSERT_EQ(Stage::ifOpen(), nullptr);
  ASSERT_EQ(ArtLibrary::ifOpen(), nullptr);
  ASSERT_EQ(SoundDevice::ifOpen(), nullptr);
  EXPECT_DEATH(Stage::current(), "no stage");
  EXPECT_DEATH(ArtLibrary::current(), "no art library");
  EXPECT_DEATH(SoundDevice::current(), "no sound device");
  EXPECT_DEATH(Services::current().store(), "no local store");
  EXPECT_DEATH(Services::current().photos(), "no photo library");
  EXPECT_DEATH(Services::current().browser(), "no browser");
}

TEST(ServiceCheck, TheAdvertisingServiceIsAlwaysThere) {
  Services& s = Services::current();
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
  EXPECT_EQ(&Stage::current(), &stage);
}

// The game's host, the render command and the test fixture open a run the same way: while it
// lives its stage, art and adapters are the ones reached; closed, none of them is.
TEST(ServiceCheck, ARunOpensItsFacilitiesAndClosesThemAll) {
  MemoryStore store;
  RecordingPhotoLibrary photos;
  RecordingBrowser browser;
  RecordingAdService ads;
  SilentSoundDevice sound;
  {
    Facilities run(std::make_unique<Stage>(test::kTestStage), std::make_unique<ArtLibrary>(ArtLibrary::defaultDir()),
                   {&store, &photos, &browser, &ads, nullptr, &sound, std::nullopt});
    EXPECT_EQ(&Stage::current(), &run.stage());
    EXPECT_EQ(&ArtLibrary::current(), &run.art());
    EXPECT_EQ(&SoundDevice::current(), &sound);
    Services& s = Services::current();
    EXPECT_EQ(&s.store(), &store);
    EXPECT_EQ(&s.photos(), &photos);
    EXPECT_EQ(&s.browser(), &browser);
    EXPECT_EQ(&s.ads(), &ads);
    run.stage().addChild(std::make_unique<DisplayObject>());
  }
  EXPECT_EQ(Stage::ifOpen(), nullptr);
  EXPECT_EQ(ArtLibrary::ifOpen(), nullptr);
  EXPECT_EQ(SoundDevice::ifOpen(), nullptr);
  EXPECT_NE(&Services::current().ads(), &ads);
  EXPECT_DEATH(Services::current().store(), "no local store");
}

}  // namespace
}  // namespace kavela
