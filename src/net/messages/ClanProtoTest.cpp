// Clan and clan battle messages on the wire: the clan request with every field
// present, the no-clan record, removals without records, absent standings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/clan.pb.h"
#include "net/messages/clanbattle.pb.h"
#include "net/messages/testing/WireHex.h"

namespace {

using pbproto::testing::FromHex;
using pbproto::testing::ToHex;

constexpr const char* kClanMinusOne = "FF FF FF FF FF FF FF FF FF 01";

TEST(ClanProtoTest, EveryClanRequestFieldTravels) {
  // Admitting an applicant: the unused texts go as empty strings and the unused
  // numbers as -1, all present on the wire.
  pbproto::ClanRequest admit;
  admit.reqType = pbproto::ClanReqType::ClanReqAgreeJoin;
  admit.SetclanUid("");
  admit.SetplayerID("p");
  admit.SetstringParam("");
  admit.Setparam1(-1);
  admit.Setparam2(-1);
  admit.Setparam3(-1);
  const std::string hex =
      std::string("08 06 12 00 1A 01 70 22 00 28 ") + kClanMinusOne + " 30 " + kClanMinusOne + " 38 " + kClanMinusOne;
  EXPECT_EQ(ToHex(pbproto::Encode(admit)), hex);

  pbproto::ClanRequest read;
  ASSERT_TRUE(pbproto::Decode(FromHex(hex), read));
  EXPECT_TRUE(read.ShouldSerializeclanUid());
  EXPECT_EQ(read.clanUid(), "");
  EXPECT_EQ(read.param1(), -1);
  EXPECT_EQ(read.param3(), -1);
  EXPECT_TRUE(read.ParamList.empty());

  // Opening several red packets: the uids in ParamList, one entry each.
  pbproto::ClanRequest draw;
  draw.reqType = pbproto::ClanReqType::ClanReqRepacketDraw;
  draw.ParamList = {"r1", "r2"};
  EXPECT_EQ(ToHex(pbproto::Encode(draw)), "08 17 42 02 72 31 42 02 72 32");

  // The sign-in kind is a plain number in param1.
  EXPECT_EQ(static_cast<int>(pbproto::ClanSignInType::ClanSignInGold), 1);
}

TEST(ClanProtoTest, NoClanIsARecordWithAnEmptyUid) {
  pbproto::ClanInfoNotify none;
  none.clanInfo.emplace();
  pbproto::ClanInfoNotify read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(none), read));
  ASSERT_TRUE(read.clanInfo);
  EXPECT_EQ(read.clanInfo->Uid, "");
  EXPECT_EQ(read.clanInfo->JoinVerifyType, pbproto::ClanJoinVerifyType::ClanJoinVerifyAutoPass);
  EXPECT_EQ(read.clanInfo->QuestState, pbproto::QuestStateType::QuestStateNone);
  EXPECT_EQ(read.clanInfo->WechatID(), "");
  EXPECT_FALSE(read.clanInfo->ShouldSerializeLevel());
}

TEST(ClanProtoTest, RemovalsTravelWithoutRecords) {
  pbproto::ClanMemberNotify members;
  ASSERT_TRUE(pbproto::Decode(FromHex("12 02 70 31 12 00 18 00"), members));
  EXPECT_TRUE(members.infoList.empty());
  EXPECT_EQ(members.delList, (std::vector<std::string>{"p1", ""}));
  EXPECT_FALSE(members.isInit);

  // A packet both listed and named for removal: both arrive.
  pbproto::ClanRedPacketNotify packets;
  packets.infoList.emplace_back().PacketUid = "k";
  packets.DelList = {"k"};
  pbproto::ClanRedPacketNotify packetsRead;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(packets), packetsRead));
  EXPECT_TRUE(pbproto::Equals(packets, packetsRead));
  EXPECT_EQ(packetsRead.infoList.at(0).SkinId(), 0);

  pbproto::ClanMiningSetRequest mark;
  mark.miningID = 3;
  mark.slot = 0;
  mark.mark = true;
  EXPECT_EQ(ToHex(pbproto::Encode(mark)), "08 03 10 00 18 01");
}

TEST(ClanProtoTest, ClanBattleStandingMayBeAbsent) {
  pbproto::ClanBattlePersonNotify empty;
  ASSERT_TRUE(pbproto::Decode({}, empty));
  EXPECT_FALSE(empty.personal);
  EXPECT_TRUE(pbproto::Encode(empty).empty());

  pbproto::ClanBattleNotify contest;
  pbproto::ClanBattleShowActivity& info = contest.info.emplace();
  info.Id = "w1";
  pbproto::ClanBattleShowInfo& clan = info.MatchList.emplace().ClanList.emplace_back();
  clan.Uid = "c";
  clan.TodayContribution = 2.5;
  info.History.emplace_back().WinnerClanId = "c";
  pbproto::ClanBattleNotify read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(contest), read));
  EXPECT_TRUE(pbproto::Equals(contest, read));
  EXPECT_EQ(read.info->StartTime, 0);
  EXPECT_FALSE(read.info->MatchList->ClanList.at(0).ShouldSerializeRegionID());
  EXPECT_EQ(read.info->MatchList->ClanList.at(0).TodayContribution, 2.5);
}

}  // namespace
