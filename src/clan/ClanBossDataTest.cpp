#include <gtest/gtest.h>

#include "clan/ClanBossData.h"
#include "clan/ClanHelper.h"
#include "core/GameAgent.h"
#include "player/testing/PlayerTestBed.h"

namespace clan {
namespace {

class ClanBossDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClanModule(module_);
    bed_.Agent().Get<ClanBossData>();
    bed_.LogIn("t-ann");
  }
  core::AgentModule module_{"ClanBossDataTest"};
  player::PlayerTestBed bed_;
};

TEST_F(ClanBossDataTest, PushesGiveTheSeasonTheScaledDamageAndTheRanks) {
  const ClanBossData& boss = bed_.Agent().Get<ClanBossData>();
  EXPECT_EQ(boss.season, 0);
  EXPECT_EQ(boss.GetDamage(), 0);
  bed_.Push("ClanBossNotify", R"({"Id": 4, "StartTime": 1, "EndTime": 2, "ExpireTime": 3})");
  bed_.Push("ClanBossPersonNotify", R"({"Damage": 25, "DrawID": 0, "Challenge": 1, "Rank": 7, "DamageDay": 3,
                                       "RankDay": 2, "DamageFactor": 1000, "DamageDayFactor": 10})");
  EXPECT_EQ(boss.season, 4);
  EXPECT_DOUBLE_EQ(boss.GetDamage(), 25000);
  EXPECT_DOUBLE_EQ(boss.GetDamageToday(), 30);
  EXPECT_EQ(boss.personalRank, 7);
  EXPECT_EQ(boss.personalRankToday, 2);
  // A push without a factor keeps the figure as sent.
  bed_.Push("ClanBossPersonNotify", R"({"Damage": 25, "DrawID": 0, "Challenge": 1, "Rank": 7, "DamageFactor": 0})");
  EXPECT_DOUBLE_EQ(boss.GetDamage(), 25);
  EXPECT_EQ(boss.personalRankToday, 0);
}

TEST_F(ClanBossDataTest, HadClanReadsTheProfilesClanUid) {
  EXPECT_FALSE(ClanHelper::HadClan(bed_.Agent()));
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "ClanUid": "c-9", "seasonID": 2}})");
  EXPECT_TRUE(ClanHelper::HadClan(bed_.Agent()));
}

TEST_F(ClanBossDataTest, OnlyOneClanMemberUntilTheListHoldsTwo) {
  EXPECT_TRUE(ClanHelper::OnlyOneClanMember(bed_.Agent()));  // no list yet
  bed_.Push("ClanMemberNotify", R"({"isInit": true, "infoList": [{"PlayerUid": "1001"}]})");
  EXPECT_TRUE(ClanHelper::OnlyOneClanMember(bed_.Agent()));
  bed_.Push("ClanMemberNotify", R"({"isInit": false, "infoList": [{"PlayerUid": "1002"}]})");
  EXPECT_FALSE(ClanHelper::OnlyOneClanMember(bed_.Agent()));
  bed_.Push("ClanMemberNotify", R"({"isInit": false, "delList": ["1002"]})");
  EXPECT_TRUE(ClanHelper::OnlyOneClanMember(bed_.Agent()));
}

TEST_F(ClanBossDataTest, IsSameClanLooksTheUidUpInTheMemberList) {
  EXPECT_FALSE(ClanHelper::IsSameClan(bed_.Agent(), "1002"));  // no list yet
  bed_.Push("ClanMemberNotify", R"({"isInit": true, "infoList": [{"PlayerUid": "1001"}, {"PlayerUid": "1002"}]})");
  EXPECT_TRUE(ClanHelper::IsSameClan(bed_.Agent(), "1002"));
  EXPECT_FALSE(ClanHelper::IsSameClan(bed_.Agent(), "100"));
  bed_.Push("ClanMemberNotify", R"({"isInit": false, "delList": ["1002"]})");
  EXPECT_FALSE(ClanHelper::IsSameClan(bed_.Agent(), "1002"));
}

}  // namespace
}  // namespace clan
