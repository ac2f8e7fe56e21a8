// The season finalization against the local game server: allocations merge by player,
// the helper counts them, the requests go out, and the red dots follow the leader's work.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "clan/ClanHelper.h"
#include "config/SlgFinalizationAwardTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "data/ReadStream.h"
#include "net/SessionHooks.h"
#include "player/PlayerData.h"
#include "player/SessionPlayer.h"
#include "worldmap/model/SlgFinalizationData.h"
#include "worldmap/testing/WorldMapTestBed.h"
#include "worldmap/world/SlgTableHelper.h"

namespace slg_finalization_test {

using worldmap::SlgFinalizationHelper;

// Every test runs as the logged-in player "t-ann" against a two-row award table with three places
// in total: one in class 1 and two in class 2.
class SlgFinalizationDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    // The hook is static and would carry this player into the next test, so TearDown sets it back
    // to null.
    net::SessionHooks::SetPlayer(std::make_shared<player::SessionPlayer>(bed_.Agent()));
    // The uid comes from the player data that the login fills, so it has to be read after LogIn.
    // The tests splice it into their JSON to make an entry the player's own.
    self_ = bed_.Agent().Get<player::PlayerData>().info.playerUid;
    // Condition 3 has classes 1 (one member) and 2 (two members).
    const std::string csv = "Condition,Class,Num\n\n\n\n3,1,1\n3,2,2\n";
    // The text has a heading, three blank lines and then the data rows; the castle tables in
    // SlgModelsTest.cpp are laid out the same way.
    version_.SlgFinalizationAwardTable()->LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
    worldmap::SlgTableHelper::SetVersion(&version_);
  }
  void TearDown() override {
    // The helper was given the address of a fixture member, so it must let go of it before the
    // fixture is destroyed.
    worldmap::SlgTableHelper::Reset();
    net::SessionHooks::SetPlayer(nullptr);
  }
  worldmap::SlgFinalizationData& Data() { return bed_.Agent().Get<worldmap::SlgFinalizationData>(); }
  // Pushes a full list of three clan members. selfTitle goes into the JSON without quotes, so it
  // must be the number of a title: "1" makes the player the leader, "0" an ordinary member.
  void Members(const std::string& selfTitle) {
    bed_.Push("ClanMemberNotify", R"({"isInit": true, "infoList": [{"PlayerUid": ")" + self_ + R"(", "titile": )" + selfTitle +
                                      R"(}, {"PlayerUid": "m2", "titile": 0}, {"PlayerUid": "m3", "titile": 2}]})");
  }
  // `list` holds the JSON objects without the surrounding brackets. openIn is in seconds from now:
  // -10 gives a finalization that opened ten seconds ago and ends in 3590 seconds, 600 one that
  // opens in ten minutes.
  void Finalization(const std::string& list, bool init, std::int64_t openIn) {
    const std::int64_t at = core::GameTime::UnixTimeSeconds() + openIn;
    bed_.Push("SlgFinalizationNotify", R"({"isInit": )" + std::string(init ? "true" : "false") + R"(, "List": [)" + list +
                                           R"(], "ConditionId": 3, "FinalizationTime": )" + std::to_string(at) +
                                           R"(, "FinalizationEndTime": )" + std::to_string(at + 3600) + "}");
  }
  worldmap::WorldMapTestBed bed_;
  config::SlgVersion version_;
  std::string self_;
};

TEST_F(SlgFinalizationDataTest, AllocationsMergeByPlayerCountPerClassAndFindTheOwnOne) {
  // Starts as a non-null junk pointer, so the null check below proves that the helper writes the
  // output even when there are no allocations.
  const pbproto::SlgFinalizationPlayer* me = reinterpret_cast<const pbproto::SlgFinalizationPlayer*>(1);
  EXPECT_TRUE(SlgFinalizationHelper::GetFinalizationCount(&me).empty());
  EXPECT_EQ(me, nullptr);

  Finalization(R"({"Class": 1, "PlayerUid": "m2", "Rank": 1}, {"Class": 2, "PlayerUid": ")" + self_ + R"(", "Rank": 2})", true,
               -10);
  EXPECT_EQ(SlgFinalizationHelper::GetConditionId(bed_.Agent()), 3);
  EXPECT_EQ(
      SlgFinalizationHelper::GetFinalizationEndTime(bed_.Agent()) - SlgFinalizationHelper::GetFinalizationTime(bed_.Agent()),
      3600);
  // The own entry came without a Received field, and that counts as a reward still to claim.
  EXPECT_TRUE(SlgFinalizationHelper::HadAward());
  // An update for a known player replaces its entry; a new one is appended.
  Finalization(
      R"({"Class": 2, "PlayerUid": ")" + self_ + R"(", "Rank": 2, "Received": true}, {"Class": 2, "PlayerUid": "m3", "Rank": 3})",
      false, -10);
  // Two entries from the first list and one new one: the player's own second entry took the place
  // of the first instead of adding a fourth.
  ASSERT_EQ(Data().finalizationPlayerInfos.size(), 3u);
  const auto counts = SlgFinalizationHelper::GetFinalizationCount(&me);
  EXPECT_EQ(counts.at(1), 1);
  EXPECT_EQ(counts.at(2), 2);
  ASSERT_NE(me, nullptr);
  EXPECT_TRUE(me->Received());
  EXPECT_FALSE(SlgFinalizationHelper::HadAward());
  EXPECT_EQ(SlgFinalizationHelper::GetFinalizationInfo(2).size(), 2u);
  // The player stays between m2 and m3, so a replaced entry keeps its old position in the list.
  EXPECT_EQ(SlgFinalizationHelper::GetFinalizationPlayerUid(), (std::vector<std::string>{"m2", self_, "m3"}));

  bed_.Agent().ResetDatas();
  EXPECT_TRUE(Data().finalizationPlayerInfos.empty());
  EXPECT_EQ(Data().ConditionId, 0);
}

// The red dot needs several conditions at once, so the steps change one or two of them at a time,
// starting from a leader with a free class.
TEST_F(SlgFinalizationDataTest, TheLeadersRedDotNeedsTheOpeningAMemberLeftAndAClassWithRoom) {
  Members("1");
  EXPECT_EQ(clan::ClanHelper::GetTitle(bed_.Agent(), self_), pbproto::ClanTitleType::ClanTitleLeader);
  // A uid that is not in the member list reads as an ordinary member, not as an error.
  EXPECT_EQ(clan::ClanHelper::GetTitle(bed_.Agent(), "nobody"), pbproto::ClanTitleType::ClanTitleMember);
  EXPECT_EQ(clan::ClanHelper::GetMemberList(bed_.Agent()).size(), 3u);

  Finalization(R"({"Class": 1, "PlayerUid": "m2", "Rank": 1})", true, 600);
  EXPECT_FALSE(SlgFinalizationHelper::AllocationRedDot());  // not open yet
  Finalization(R"({"Class": 1, "PlayerUid": "m2", "Rank": 1})", true, -10);
  EXPECT_TRUE(SlgFinalizationHelper::AllocationRedDot());  // class 2 has room, two members are left
  // Only two award rows in the table: they are the ones read.
  Finalization(R"({"Class": 2, "PlayerUid": "m3", "Rank": 1}, {"Class": 2, "PlayerUid": ")" + self_ + R"(", "Rank": 2})", false,
               -10);
  // This update was no init, so m2 is still in class 1. With m3 and the player in class 2, no
  // member is left and both classes are full, 1 of 1 and 2 of 2.
  EXPECT_FALSE(SlgFinalizationHelper::AllocationRedDot());  // every member allocated
  EXPECT_TRUE(SlgFinalizationHelper::ShowRedDot());         // but the own reward waits

  Members("0");  // no longer the leader
  // The init list drops the other two allocations, so class 2 has room again and two members are
  // left. The title is then the one thing that keeps the dot off.
  Finalization(R"({"Class": 1, "PlayerUid": "m2", "Rank": 1})", true, -10);
  EXPECT_FALSE(SlgFinalizationHelper::AllocationRedDot());
}

TEST_F(SlgFinalizationDataTest, AllocationAndClaimRequestsGoOut) {
  pbproto::SlgClanMemberInfo a, b;
  // Player is an optional sub-message and has to be created before its uid can be set.
  a.Player.emplace();
  a.Player->PlayerUid = "m2";
  b.Player.emplace();
  b.Player->PlayerUid = "m3";
  SlgFinalizationHelper::Allocation({a, b}, 2);
  SlgFinalizationHelper::ReceiveReward(self_, "clan-1");
  // The requests reach the server asynchronously, so both waits must succeed before the recorded
  // messages are read with at(0).
  ASSERT_TRUE(bed_.WaitFor("SlgFinalizationDivideRequest", 1));
  ASSERT_TRUE(bed_.WaitFor("SlgFinalizationReceiveRequest", 1));
  const auto divide = bed_.Sent<pbproto::SlgFinalizationDivideRequest>("SlgFinalizationDivideRequest").at(0);
  ASSERT_EQ(divide.List.size(), 2u);
  EXPECT_EQ(divide.List[1].PlayerUid, "m3");
  // The class is one argument for the whole call, and the helper copies it into each entry of the
  // request.
  EXPECT_EQ(divide.List[1].Class, 2);
  const auto claim = bed_.Sent<pbproto::SlgFinalizationReceiveRequest>("SlgFinalizationReceiveRequest").at(0);
  EXPECT_EQ(claim.PlayerUid, self_);
  EXPECT_EQ(claim.ClanUid, "clan-1");
}

}  // namespace slg_finalization_test
