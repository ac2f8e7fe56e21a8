// Championship messages on the wire: the bracket, the rounds' defaults and the
// fixed request parameters.
#include <gtest/gtest.h>

#include "net/messages/Codec.h"
#include "net/messages/champ.pb.h"
#include "net/messages/testing/WireHex.h"

namespace {

using pbproto::testing::FromHex;
using pbproto::testing::ToHex;

// A match message that says nothing of its round is read as one of the first round, and its
// default must never slip onto the wire when it is written back.
TEST(ChampProtoTest, MatchWithoutRoundTypeIsOfTheLast32) {
  pbproto::ChampRoundInfo round;
  // Tags 08, 10 and 18 are fields 1, 2 and 3 as varints. No field 5 arrives, so RoundType gives
  // its default while its presence stays unset.
  ASSERT_TRUE(pbproto::Decode(FromHex("08 02 10 03 18 01"), round));
  EXPECT_EQ(round.RoundType(), pbproto::ChampCombatRoundType::Round32);
  EXPECT_FALSE(round.ShouldSerializeRoundType());
  EXPECT_TRUE(round.IsBetRound());
  EXPECT_EQ(round.WinPid(), "");
  EXPECT_FALSE(round.PlayerInfo1);
  EXPECT_EQ(ToHex(pbproto::Encode(round)), "08 02 10 03 18 01");

  pbproto::ChampRoundInfo semi;
  // Tag 28 is 5 << 3 with wire type 0: RoundType alone, here with the value 4.
  ASSERT_TRUE(pbproto::Decode(FromHex("28 04"), semi));
  EXPECT_EQ(semi.RoundType(), pbproto::ChampCombatRoundType::Round4);
  EXPECT_TRUE(semi.ShouldSerializeRoundType());
}

TEST(ChampProtoTest, BracketRoundTrips) {
  pbproto::ChampScheduleNotify push;
  EXPECT_EQ(push.ChampStage, pbproto::ChampStageType::SignUp);
  push.ChampStage = pbproto::ChampStageType::Round8Betting;
  pbproto::ChampGroupInfo& group = push.GroupInfo.emplace();
  pbproto::ChampRoundInfo& first = group.Round32.emplace_back();
  first.SetGroupId(1);
  first.SetId(2);
  first.PlayerInfo1.emplace().SetPid("a");
  first.PlayerInfo2.emplace().SetPid("b");
  first.CombatIds = {"c1", "c2"};
  pbproto::ChampRoundInfo& champMatch = group.RoundChamp.emplace();
  champMatch.SetRoundType(pbproto::ChampCombatRoundType::Champ);
  champMatch.SetIsBetRound(true);

  pbproto::ChampScheduleNotify read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(push), read));
  // Equals compares presence as well as values, so a field that was set but came back unset would
  // fail here.
  EXPECT_TRUE(pbproto::Equals(push, read));
  ASSERT_TRUE(read.GroupInfo);
  EXPECT_TRUE(read.GroupInfo->Round16.empty());
  ASSERT_EQ(read.GroupInfo->Round32.size(), 1u);
  EXPECT_EQ(read.GroupInfo->Round32[0].PlayerInfo2->Pid(), "b");
  EXPECT_EQ(read.GroupInfo->RoundChamp->RoundType(), pbproto::ChampCombatRoundType::Champ);
  EXPECT_EQ(read.ChampStage, pbproto::ChampStageType::Round8Betting);
}

TEST(ChampProtoTest, FixedRequestParameters) {
  pbproto::ChampMatchCombatRequest match;
  match.Pid = "0";
  // Field 1, length 1, then 30, the character 0 and not the number.
  EXPECT_EQ(ToHex(pbproto::Encode(match)), "0A 01 30");
  // The schedule screen's first fetch leaves Pid unset: it goes out empty.
  EXPECT_EQ(ToHex(pbproto::Encode(pbproto::ChampFetchScheduleInfoRequest())), "0A 00");

  pbproto::ChampRegionIdListNotify regions;
  // 12 06 opens one infoList entry of six bytes: 08 01 is its mergeID, 12 02 wraps one range whose
  // 08 05 is startRegionId.
  ASSERT_TRUE(pbproto::Decode(FromHex("12 06 08 01 12 02 08 05"), regions));
  EXPECT_TRUE(regions.RegionIdList.empty());
  ASSERT_EQ(regions.infoList.size(), 1u);
  EXPECT_EQ(regions.infoList[0].mergeID, 1);
  ASSERT_EQ(regions.infoList[0].range.size(), 1u);
  EXPECT_EQ(regions.infoList[0].range[0].startRegionId, 5);
}

}  // namespace
