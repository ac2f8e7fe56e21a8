/*
 * Feeds the clan nodes JSON pushes through a player test bed and checks what ClanBossData and the
 * ClanHelper queries answer afterwards. Requests are checked from the other side, by decoding the
 * frames the bed's server received. The cases share one fixture that registers the clan nodes and
 * logs in, so each starts without a boss standing or a member list.
 */
#include <gtest/gtest.h>

#include "clan/ClanBossData.h"
#include "clan/ClanHelper.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/rank.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace clan {
namespace {

// The boss node is fetched before the login, so it already exists when the first push arrives. The
// module is declared before the bed and therefore outlives it.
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
  // One reference serves the whole case, because pushes update the node in place.
  const ClanBossData& boss = bed_.Agent().Get<ClanBossData>();
  EXPECT_EQ(boss.season, 0);
  EXPECT_EQ(boss.GetDamage(), 0);
  bed_.Push("ClanBossNotify", R"({"Id": 4, "StartTime": 1, "EndTime": 2, "ExpireTime": 3})");
  bed_.Push("ClanBossPersonNotify", R"({"Damage": 25, "DrawID": 0, "Challenge": 1, "Rank": 7, "DamageDay": 3,
                                       "RankDay": 2, "DamageFactor": 1000, "DamageDayFactor": 10})");
  EXPECT_EQ(boss.season, 4);
  // 25 x 1000 = 25000 for the season, and 3 x 10 = 30 for today.
  EXPECT_DOUBLE_EQ(boss.GetDamage(), 25000);
  EXPECT_DOUBLE_EQ(boss.GetDamageToday(), 30);
  EXPECT_EQ(boss.personalRank, 7);
  EXPECT_EQ(boss.personalRankToday, 2);
  // A factor of 0 is a damage of 0, whatever the damage; a push without today's figures has none.
  bed_.Push("ClanBossPersonNotify", R"({"Damage": 25, "DrawID": 0, "Challenge": 1, "Rank": 7, "DamageFactor": 0})");
  EXPECT_DOUBLE_EQ(boss.GetDamage(), 0);
  EXPECT_DOUBLE_EQ(boss.GetDamageToday(), 0);
  EXPECT_EQ(boss.personalRankToday, 0);
  // The figure comes back after the zero because it is computed from this push's own damage, 25 x
  // 1, and not from the stored value.
  bed_.Push("ClanBossPersonNotify", R"({"Damage": 25, "DrawID": 0, "Challenge": 1, "Rank": 7, "DamageFactor": 1})");
  EXPECT_DOUBLE_EQ(boss.GetDamage(), 25);
}

// The detail request names the ranking and the player; its answer without a damage table does
// nothing, a broken table is logged and dropped, and a readable one goes to the battle
// statistics screen (a line and nothing more while no screen is installed).
TEST_F(ClanBossDataTest, FightDetailsAreAskedForAndAReadableTableGoesToTheStatisticsScreen) {
  // Steps the loop until the server holds a frame of this name, then decodes the newest one. The
  // bytes are copied into a buffer of their own for the decoder.
  auto sent = [&](std::string_view name) {
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Loop().Server().ReceivedOf(name).empty(); }));
    const devserver::ReceivedFrame* frame = bed_.Loop().Server().ReceivedOf(name).back();
    return net::PacketHelper::Decode(std::make_shared<const net::ByteBuffer>(frame->bytes.begin(), frame->bytes.end()));
  };
  ClanHelper::ReqClanBossDetail(bed_.Agent(), pbproto::RankType::RankClanBossPerson, "p-7");
  pbproto::ClanBossDetailRequest detail;
  ASSERT_TRUE(static_cast<bool>(pbproto::Decode(sent("ClanBossDetailRequest").Body(), detail)));
  EXPECT_EQ(detail.RankType, pbproto::RankType::RankClanBossPerson);
  EXPECT_EQ(detail.Uid, "p-7");
  // The hide switch has no answer to wait for here; only the flag in the sent request is checked.
  ClanHelper::ReqClanBossSet(bed_.Agent(), true);
  pbproto::ClanBossSetRequest set;
  ASSERT_TRUE(static_cast<bool>(pbproto::Decode(sent("ClanBossSetRequest").Body(), set)));
  EXPECT_TRUE(set.IsHide);

  // Capturing starts after the requests, so the counts below cover only the handling of the
  // answers.
  core::LogCapture log;
  bed_.Push("RankClanBossDetailNotify", R"({"rankType": 10, "PlayerUid": "p-7"})");
  EXPECT_EQ(log.Count("[ClanBoss]"), 0u);
  // This text is present but does not read as a damage table, so it takes the error branch and
  // logs one line with the player's uid.
  bed_.Push("RankClanBossDetailNotify", R"({"rankType": 10, "PlayerUid": "p-7", "ExtraData": "x"})");
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[ClanBoss] fight details of p-7 dropped"), 1u);

  // A single row makes a readable table. It is encoded into the message and given straight to
  // HandleEvent, without a JSON push.
  std::vector<pbproto::GameOverDamageEntry> table(1);
  table[0].key.heroId = 1001;
  table[0].damage = 50;
  std::string bytes;
  ASSERT_TRUE(pbproto::EncodeGameOverDamage(table, bytes));
  pbproto::RankClanBossDetailNotify notify;
  notify.PlayerUid = "p-7";
  notify.SetExtraData(bytes);
  // The hook is static and shared by the whole process, so the case empties it itself to reach the
  // warning branch.
  ClanBossData::openBattleStat = nullptr;
  bed_.Agent().Get<ClanBossData>().HandleEvent(notify);
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "[ClanBoss] no battle statistics screen; 1 damage rows of p-7"), 1u);

  std::vector<std::vector<pbproto::GameOverDamageEntry>> opened;
  ClanBossData::openBattleStat = [&](std::vector<pbproto::GameOverDamageEntry> damage) { opened.push_back(damage); };
  bed_.Agent().Get<ClanBossData>().HandleEvent(notify);
  // The lambda refers to the local list, so it must be removed before that list goes out of scope.
  ClanBossData::openBattleStat = nullptr;
  ASSERT_EQ(opened.size(), 1u);
  // The rows must survive encoding, reading and the move into the hook unchanged.
  EXPECT_EQ(opened[0], table);
}

// The answer turns on the profile push alone; no ClanInfoNotify is sent here.
TEST_F(ClanBossDataTest, HadClanReadsTheProfilesClanUid) {
  EXPECT_FALSE(ClanHelper::HadClan(bed_.Agent()));
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "ClanUid": "c-9", "seasonID": 2}})");
  EXPECT_TRUE(ClanHelper::HadClan(bed_.Agent()));
}

// Walks the member count through none, one, two and back to one. The non-init pushes change the
// held list instead of replacing it, which is why one added member makes two.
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
  // This uid is a prefix of both members' uids and must still miss, since the lookup takes whole
  // keys.
  EXPECT_FALSE(ClanHelper::IsSameClan(bed_.Agent(), "100"));
  bed_.Push("ClanMemberNotify", R"({"isInit": false, "delList": ["1002"]})");
  EXPECT_FALSE(ClanHelper::IsSameClan(bed_.Agent(), "1002"));
}

}  // namespace
}  // namespace clan
