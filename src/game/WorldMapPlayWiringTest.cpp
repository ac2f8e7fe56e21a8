#include "game/WorldMapPlayWiring.h"

#include <gtest/gtest.h>

#include <string>

#include "clan/UnionChestData.h"
#include "core/GameAgent.h"
#include "game/testing/BootedGameTest.h"
#include "home/HomeServices.h"
#include "net/ProtoDispatcherNode.h"
#include "net/messages/Codec.h"
#include "net/messages/slgunion.pb.h"

namespace game {
namespace {

class WorldMapPlayWiringTest : public BootedGameTest {
 protected:
  void PushStageAward(bool fetched) {
    pbproto::SlgUnionStageAwardInfoNotify notify;
    pbproto::SlgUnionStageAwardInfo& award = notify.InfoList.emplace_back();
    award.SetID(3);
    award.SetGrade(1);
    award.SetFetch(fetched);
    core::GameAgent* agent = core::GameAgent::Default();
    ASSERT_NE(agent, nullptr);
    agent->Get<net::ProtoDispatcherNode>().dispatcher->Dispatch(pbproto::SlgUnionStageAwardInfoNotify::kDescriptor.id,
                                                                pbproto::Encode(notify));
  }
};

// The alliance entry's dot through the real start-up: its three questions are filled, a stage
// award left to take lights it (ClanPowerAward is open from the start in the sample data) and a
// taken one does not, and the stage-award push counts as a change the entry looks at.
TEST_F(WorldMapPlayWiringTest, TheAllianceEntrysDotAsksTheStageAwardsAndTheChests) {
  const home::HomeServices::WorldMap& world = home::HomeServices::Get().worldMap;
  ASSERT_TRUE(world.powerAwardRedDot && world.chestClaimable && world.chestsChanged);
  EXPECT_FALSE(world.powerAwardRedDot());
  EXPECT_FALSE(world.chestClaimable()) << "no chest listed";
  PushStageAward(false);
  EXPECT_TRUE(world.chestsChanged());
  EXPECT_TRUE(world.powerAwardRedDot());
  bed.Player().Step(1.0 / 30);
  EXPECT_FALSE(world.chestsChanged()) << "the change is of its frame";
  PushStageAward(true);
  EXPECT_FALSE(world.powerAwardRedDot());
}

}  // namespace
}  // namespace game
