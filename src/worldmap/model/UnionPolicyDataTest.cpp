// The central castle's policies against the local game server: pushes fill
// the node, the helper's answers follow the clock, and requests go out.
#include <gtest/gtest.h>

#include <string>

#include "config/rules/WorldMap.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "net/messages/slgcentralcastle.pb.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/testing/TestPlayer.h"
#include "player/PlayerData.h"
#include "worldmap/model/UnionPolicyData.h"
#include "worldmap/testing/WorldMapTestBed.h"

namespace {

using worldmap::UnionPolicyHelper;

class UnionPolicyDataTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.LogIn("t-ann"); }
  void TearDown() override { config::ParameterTable::SlgUnionSeason = 0; }
  worldmap::UnionPolicyData& Policies() { return bed_.Agent().Get<worldmap::UnionPolicyData>(); }
  // Times in seconds from now on the client's clock (the server's at login).
  static std::string Policy(int type, int id, int expireIn, int resetIn, bool received = false) {
    const std::int64_t now = core::GameTime::UnixTimeSeconds();
    return Policy(type, id, std::to_string(now + expireIn), std::to_string(now + resetIn), received);
  }
  static std::string Policy(int type, int id, const std::string& expire, const std::string& reset, bool received = false) {
    return R"({"Type": )" + std::to_string(type) + R"(, "Id": )" + std::to_string(id) + R"(, "ExpireAt": )" + expire +
           R"(, "ResetAt": )" + reset + R"(, "SameUnionWithLord": true, "AwardReceived": )" + (received ? "true" : "false") +
           R"(, "StartTime": 0})";
  }
  void PushList(const std::string& items, bool init) {
    bed_.Push("SlgPolicyNotify", R"({"List": [)" + items + R"(], "Init": )" + (init ? "true" : "false") + "}");
  }
  void BecomeLord() {
    bed_.Push("SlgCentralLordNotify", R"({"LordId": ")" + bed_.Agent().Get<player::PlayerData>().info.playerUid + R"("})");
  }

  worldmap::WorldMapTestBed bed_;
};

TEST_F(UnionPolicyDataTest, ListsMergeByTypeAndIdSortByIdAndAnEmptyInitEmptiesThem) {
  PushList(Policy(2, 7, 60, 60) + "," + Policy(1, 7, 60, 60) + "," + Policy(1, 3, 60, 60), true);
  ASSERT_EQ(Policies().SlgPolicies.size(), 3u);
  EXPECT_EQ(Policies().SlgPolicies[0].Id, 3);
  // The same id, both types: the first in id order wins; both stay.
  const pbproto::SlgPolicyInfo* seven = UnionPolicyHelper::GetPolicyInfo(bed_.Agent(), 7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->Type, pbproto::PolicyType::PolicyBuff);
  EXPECT_EQ(UnionPolicyHelper::GetPolicyByType(bed_.Agent(), pbproto::PolicyType::PolicyAward).size(), 2u);
  // A merge replaces the (type, id) pair and appends the new one.
  PushList(Policy(1, 3, 60, 60, true) + "," + Policy(1, 1, 60, 60), false);
  ASSERT_EQ(Policies().SlgPolicies.size(), 4u);
  EXPECT_EQ(Policies().SlgPolicies[0].Id, 1);
  EXPECT_TRUE(Policies().SlgPolicies[1].AwardReceived());
  PushList("", true);
  EXPECT_TRUE(Policies().SlgPolicies.empty());
}

TEST_F(UnionPolicyDataTest, AnAwardExpiringNowCountsAndABuffExpiringNowDoesNot) {
  const std::int64_t at = core::GameTime::UnixTimeSeconds() + 100;
  PushList(Policy(1, 1, std::to_string(at), std::to_string(at)) + "," + Policy(2, 2, std::to_string(at), std::to_string(at)),
           true);
  // The device clock moved on so that the game clock stands at the start of that second.
  platform::ManualDeviceClock& clock = bed_.Loop().Player().Clock();
  clock.SetUnixTimeNs(clock.UnixTimeNs() + (at * 1000 - core::GameTime::UnixTimeMilliseconds()) * 1000000);
  ASSERT_EQ(core::GameTime::UnixTimeSeconds(), at);
  EXPECT_TRUE(UnionPolicyHelper::HavePolicyReward(bed_.Agent()));
  EXPECT_FALSE(UnionPolicyHelper::HavePolicyEffect(bed_.Agent()));
  // A collected award is nothing to collect.
  PushList(Policy(1, 1, 60, 60, true), true);
  EXPECT_FALSE(UnionPolicyHelper::HavePolicyReward(bed_.Agent()));
  // The lord's popup brings an award policy in.
  bed_.Push("SlgCentraCastleLordPopupNotify", R"({"Lord": {}, "AwardPolicy": )" + Policy(1, 4, 60, 60) + "}");
  EXPECT_TRUE(UnionPolicyHelper::HavePolicyReward(bed_.Agent()));
}

TEST_F(UnionPolicyDataTest, TheRedDotIsTheLordsAndABuffInEffectHoldsBackTheBuffs) {
  PushList(Policy(2, 1, 60, -1) + "," + Policy(2, 2, -5, -1), true);
  EXPECT_FALSE(UnionPolicyHelper::ShowRedDot(bed_.Agent()));  // not the lord
  BecomeLord();
  EXPECT_TRUE(Policies().IamKing());
  EXPECT_TRUE(UnionPolicyHelper::HavePolicyEffect(bed_.Agent()));
  EXPECT_FALSE(UnionPolicyHelper::ShowRedDot(bed_.Agent()));  // buff 1 is in effect
  PushList(Policy(1, 3, -5, -1), false);
  EXPECT_TRUE(UnionPolicyHelper::ShowRedDot(bed_.Agent()));  // an award can be enacted again
  PushList(Policy(2, 2, -5, -1), true);
  EXPECT_TRUE(UnionPolicyHelper::ShowRedDot(bed_.Agent()));  // no buff in effect, one ready
  bed_.Push("SlgCentralLordNotify", R"({"LordId": ""})");
  EXPECT_FALSE(Policies().HaveKing());
  EXPECT_FALSE(UnionPolicyHelper::ShowRedDot(bed_.Agent()));
}

TEST_F(UnionPolicyDataTest, RequestsGoOutAndTheLordPopupOnlyInAllianceSeasons) {
  config::ParameterTable::SlgUnionSeason = 5;  // no version loaded: season 0, a clan season
  // Not the lord: the policy is refused here and nothing goes out.
  UnionPolicyHelper::RequestSlgPolicyUseRequest(pbproto::PolicyType::PolicyBuff, 4);
  bed_.Loop().Settle();
  EXPECT_TRUE(bed_.Loop().Server().ReceivedOf("SlgPolicyUseRequest").empty());
  BecomeLord();
  UnionPolicyHelper::RequestSlgPolicyUseRequest(pbproto::PolicyType::PolicyBuff, 5);
  UnionPolicyHelper::RequestSlgPolicyReward(6);
  UnionPolicyHelper::RequestInfo();
  ASSERT_TRUE(bed_.WaitFor("SlgPolicyAwardReceiveRequest", 1));
  const auto use = bed_.Sent<pbproto::SlgPolicyUseRequest>("SlgPolicyUseRequest");
  ASSERT_EQ(use.size(), 1u);
  EXPECT_EQ(use[0].Type, pbproto::PolicyType::PolicyBuff);
  EXPECT_EQ(use[0].Id, 5);
  EXPECT_EQ(bed_.Sent<pbproto::SlgPolicyAwardReceiveRequest>("SlgPolicyAwardReceiveRequest")[0].Id, 6);
  bed_.Loop().Settle();
  EXPECT_TRUE(bed_.Loop().Server().ReceivedOf("SlgCentralCastleLordPopupRequest").empty());
  config::ParameterTable::SlgUnionSeason = 0;  // every season from 0 on uses alliances
  UnionPolicyHelper::RequestInfo();
  EXPECT_TRUE(bed_.WaitFor("SlgCentralCastleLordPopupRequest", 1));
}

TEST_F(UnionPolicyDataTest, TheLoginResetForgetsPoliciesAndLord) {
  PushList(Policy(1, 1, 60, 60), true);
  BecomeLord();
  core::GameAgentBase::ResetDatas();  // what the next game login runs first
  EXPECT_TRUE(Policies().SlgPolicies.empty());
  EXPECT_FALSE(Policies().HaveKing());
}

}  // namespace
