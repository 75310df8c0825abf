// A saved look the device cannot give back at the start (rights, disk errors) is played over
// with the defaults but never written over, until the player leaves the dressing room by its
// back button: only the player's own save may replace it.
#include "look/SaveRecord.h"
#include "rooms/StudyRoom.h"
#include "support/GameFixture.h"

namespace kavela::testing {
namespace {

class UnreadableRecord : public GameFixture {
 protected:
  void SetUp() override {
    auto unreadable = std::make_unique<MemoryStore>(MemoryStore::Records{{SaveRecord::kStoreName, saved}});
    unreadable->setUnreadable(SaveRecord::kStoreName);
    useStore(std::move(unreadable));
  }
  const StoreValues& stored() { return store->stored().at(SaveRecord::kStoreName); }

  StoreValues saved{{"loadFlag", std::string("1")}, {"loadFlag2", std::string("1")}, {"dataHf_01", std::string("h07f")}};
};

TEST_F(UnreadableRecord, TheStartPlaysTheDefaultsAndWritesNothing) {
  startToHome();
  EXPECT_EQ(hub().dataHf, OutfitState{}.dataHf);
  ticks(30);
  EXPECT_EQ(stored(), saved);
  EXPECT_EQ(store->flushCount(), 0);
}

TEST_F(UnreadableRecord, OnlyTheDressingRoomsBackButtonReplacesIt) {
  startToHome();
  ticks(25);
  ASSERT_TRUE(tap("home.atHome.homeMenu.kigaeruButton"));
  ASSERT_GE(tickUntil([&] { return hub().atChange != nullptr; }), 0);
  ticks(30);
  ASSERT_TRUE(tap("home.atChange.menuBs.back1Button"));
  ASSERT_GE(tickUntil([&] { return hub().atHome != nullptr; }), 0);
  EXPECT_EQ(std::get<std::string>(stored().at("loadFlag")), "1");
  EXPECT_EQ(stored().size(), 33u) << "the whole look and both flags";
  EXPECT_EQ(std::get<std::string>(stored().at("dataHf_01")), OutfitState{}.dataHf);
}

}  // namespace
}  // namespace kavela::testing
