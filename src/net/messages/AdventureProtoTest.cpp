// Node-path adventure, golden carrot and team adventure messages on the wire:
// the boss status default, the monster rank row view, node actions with and
// without their choice, and the strings that are written even when empty.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/RankInfoExt.h"
#include "net/messages/goldencarrot.pb.h"
#include "net/messages/saveaqiu.pb.h"
#include "net/messages/teamadv.pb.h"
#include "net/messages/testing/WireHex.h"

namespace {

using pbproto::testing::FromHex;
using pbproto::testing::ToHex;

TEST(AdventureProtoTest, BossStatusReadsNoneWhenAbsent) {
  // The nearest player with an empty name: nobody near.
  pbproto::ActivityBossNotify boss;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 64 10 03 1A 08 0A 00 12 00 18 00 22 00 20 05 28 01 30 00"), boss));
  EXPECT_EQ(boss.BossStatus(), pbproto::BossStatusType::BossStatusNone);
  EXPECT_EQ(static_cast<int>(boss.BossStatus()), 1);
  EXPECT_FALSE(boss.ShouldSerializeBossStatus());
  ASSERT_TRUE(boss.NearAttackInfo);
  EXPECT_TRUE(boss.NearAttackInfo->Name.empty());
  EXPECT_EQ(boss.TotalDistance, 100);

  ASSERT_TRUE(pbproto::Decode(FromHex("38 03"), boss));  // a later push merges in
  EXPECT_EQ(boss.BossStatus(), pbproto::BossStatusType::BossStatusDead);
  boss.ResetBossStatus();
  EXPECT_EQ(boss.BossStatus(), pbproto::BossStatusType::BossStatusNone);
  EXPECT_EQ(ToHex(pbproto::Encode(boss)), "08 64 10 03 1A 08 0A 00 12 00 18 00 22 00 20 05 28 01 30 00");
}

TEST(AdventureProtoTest, MonsterRankRowSeenAsARankRow) {
  pbproto::MonsterNodeAttackRankInfo row;
  row.PlayerUid = "u7";
  row.Decoration = "d";
  row.RegionID = 12;
  row.PlayerName = "Ann";
  row.Value = 5000000000LL;
  row.Rank = 2;
  row.SetIsDraw(true);
  row.Force = 987654;
  const pbproto::IRankInfo& view = row;
  EXPECT_EQ(view.Rank(), 2);
  EXPECT_EQ(view.PlayerUid(), "u7");
  EXPECT_EQ(view.PlayerName(), "Ann");
  EXPECT_EQ(view.Decoration(), "d");
  EXPECT_EQ(view.Value(), 5000000000LL);
  EXPECT_EQ(view.Param1(), 0);
  EXPECT_EQ(view.Param2(), 987654);  // the power
  EXPECT_EQ(view.Param3(), 0);
  EXPECT_EQ(view.RegionID(), 12);
  EXPECT_TRUE(view.ExtraData().empty());
  EXPECT_FALSE(view.HasExtraData());

  // Read from a monster push, each row answers with its own fields.
  pbproto::MonsterNotify monster;
  monster.RankInfo.push_back(row);
  monster.RankInfo.emplace_back().Force = 3;
  pbproto::MonsterNotify read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(monster), read));
  ASSERT_EQ(read.RankInfo.size(), 2u);
  const pbproto::IRankInfo& first = read.RankInfo[0];
  const pbproto::IRankInfo& second = read.RankInfo[1];
  EXPECT_EQ(first.Param2(), 987654);
  EXPECT_EQ(first.PlayerName(), "Ann");
  EXPECT_EQ(second.Param2(), 3);
  EXPECT_EQ(second.Rank(), 0);
  EXPECT_FALSE(read.DefeatPlayerInfo);  // not beaten yet
}

struct AdventureNodeCase {
  pbproto::ActivityNodeReqType reqType;
  std::int32_t step;
  std::int32_t col;
  std::optional<std::int32_t> select;
  const char* hex;
};

TEST(AdventureProtoTest, NodeActionsWriteTheirChoiceOnlyWhereTheyNameOne) {
  using T = pbproto::ActivityNodeReqType;
  const AdventureNodeCase cases[] = {
      {T::ActivityNodeReqEnter, 2, 1, 0, "08 03 10 01 18 02 20 01 28 00"},
      {T::ActivityNodeReqBattle, 2, 1, 1001, "08 03 10 02 18 02 20 01 28 E9 07"},
      {T::ActivityNodeReqSkip, 0, 0, std::nullopt, "08 03 10 04 18 00 20 00"},
      {T::ActivityNodeReqOpenChest, 0, 0, 4, "08 03 10 05 18 00 20 00 28 04"},
      {T::ActivityNodeReqContinue, 0, 0, std::nullopt, "08 03 10 06 18 00 20 00"},
      {T::ActivityNodeReqGetLastChest, 9, 1, 0, "08 03 10 07 18 09 20 01 28 00"},
  };
  for (const AdventureNodeCase& c : cases) {
    pbproto::ActivitySaveAQiuNodeRequest request;
    request.TplID = 3;
    request.ReqType = c.reqType;
    request.Step = c.step;
    request.Col = c.col;
    if (c.select) request.SetSelect(*c.select);
    EXPECT_EQ(ToHex(pbproto::Encode(request)), c.hex) << static_cast<int>(c.reqType);
  }

  // One slot of the shop, slot 0 included; the one-key purchase names none.
  pbproto::ActivityAQiuShopBuyRequest one;
  one.TplID = 3;
  one.SetBuyIndex(0);
  EXPECT_EQ(ToHex(pbproto::Encode(one)), "08 03 10 00 18 00");
  pbproto::ActivityAQiuShopBuyRequest all;
  all.TplID = 3;
  all.IsOneKey = true;
  EXPECT_EQ(ToHex(pbproto::Encode(all)), "08 03 18 01");

  // The stronghold list is asked for without a node, details with one.
  pbproto::ActivityAQiuEliteMonsterRequest list;
  list.TplID = 3;
  EXPECT_EQ(ToHex(pbproto::Encode(list)), "08 01 10 03");
  pbproto::ActivityAQiuEliteMonsterRequest detail;
  detail.Action = pbproto::AQiuEliteMonsterActionType::AQiuEliteMonsterActionPullDetail;
  detail.TplID = 3;
  detail.SetStep(2);
  detail.SetCol(1);
  EXPECT_EQ(ToHex(pbproto::Encode(detail)), "08 02 10 03 18 02 20 01");
}

TEST(AdventureProtoTest, NodePathPushesAsTheyArrive) {
  // Without IsVipUnlock the pack counts as not bought.
  pbproto::ActivitySaveAQiuNotify state;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 01 10 02 18 01 20 00 28 00 3A 04 08 02 10 01"), state));
  EXPECT_FALSE(state.IsVipUnlock());
  EXPECT_FALSE(state.ShouldSerializeIsVipUnlock());
  ASSERT_EQ(state.SwitchList.size(), 1u);
  EXPECT_EQ(state.SwitchList[0].type, pbproto::AQiuSwitchType::AQiuSwitchMonster);
  EXPECT_TRUE(state.SwitchList[0].IsOpen);

  // No waiting reward without an AwardStepList element; each step its own entry.
  pbproto::SaveAQiuMonsterBeatListNotify beaten;
  ASSERT_TRUE(pbproto::Decode(FromHex("0A 08 08 01 10 02 18 03 20 04"), beaten));
  EXPECT_TRUE(beaten.AwardStepList.empty());
  ASSERT_EQ(beaten.StepList.size(), 1u);
  EXPECT_EQ(beaten.StepList[0].Col, 4);
  beaten.AwardStepList = {5, 6};
  EXPECT_EQ(ToHex(pbproto::Encode(beaten)), "0A 08 08 01 10 02 18 03 20 04 10 05 10 06");

  // A fight's award with its display kind.
  pbproto::ActivitySaveBeatNotify award;
  award.Damage = 70;
  pbproto::ItemShowInfo& item = award.infoList.emplace_back();
  item.ItemID = 5;
  item.Num = 2;
  award.MonsterID = 8;
  award.ShowType = pbproto::ItemShowType::ItemShowSaveAQiuBeat;
  EXPECT_EQ(ToHex(pbproto::Encode(award)), "08 46 12 04 08 05 10 02 18 08 20 1B");

  // Registered heroes as an array of ids, one entry each.
  pbproto::ActivityAQiuReportRequest report;
  report.TplID = 3;
  report.HeroIDList = {11, 12};
  EXPECT_EQ(ToHex(pbproto::Encode(report)), "08 03 10 0B 10 0C");
}

TEST(AdventureProtoTest, GoldenCarrotDigsAndExtraGain) {
  pbproto::ActivityGoldenCarrotRequest next;
  next.TplID = 4;
  next.ReqType = pbproto::GoldenCarrotReqType::GoldenCarrotReqNext;
  EXPECT_EQ(ToHex(pbproto::Encode(next)), "08 04 18 02");
  pbproto::ActivityGoldenCarrotRequest dig;
  dig.TplID = 4;
  dig.ReqType = pbproto::GoldenCarrotReqType::GoldenCarrotReqOpen;
  dig.SetIndex(0);
  EXPECT_EQ(ToHex(pbproto::Encode(dig)), "08 04 10 00 18 01");

  pbproto::ActivityGoldenCarrotNotify floor;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 04 10 02 1A 04 08 03 10 01 1A 04 08 05 10 02 20 11 28 00"), floor));
  EXPECT_FALSE(floor.ExtraAward);  // no extra gain
  ASSERT_EQ(floor.InfoList.size(), 2u);
  EXPECT_EQ(floor.InfoList[1].CarrotID, 2);
  EXPECT_EQ(floor.FinishFloor, 17);
  ASSERT_TRUE(pbproto::Decode(FromHex("32 04 08 05 10 02"), floor));
  ASSERT_TRUE(floor.ExtraAward);
  EXPECT_EQ(floor.ExtraAward->ItemID, 5);
  EXPECT_EQ(floor.ExtraAward->Num, 2);
  EXPECT_EQ(floor.ExtraAward->Param1(), 0);
  EXPECT_FALSE(floor.ExtraAward->ShouldSerializeParam1());
}

TEST(AdventureProtoTest, TeamAdventureStringsAreWrittenEvenWhenEmpty) {
  // Attacking the own event sends an empty uid, not none.
  pbproto::TeamAdvAttackRequest own;
  own.TplID = 5;
  own.SetPid("");
  EXPECT_EQ(ToHex(pbproto::Encode(own)), "08 05 12 00");
  pbproto::TeamAdvAttackRequest mark;
  mark.TplID = 5;
  mark.SetPid("p1");
  EXPECT_EQ(ToHex(pbproto::Encode(mark)), "08 05 12 02 70 31");

  // Rejecting everyone writes Pid empty.
  pbproto::TeamAdvTeamApplyHandleRequest rejectAll;
  rejectAll.TplID = 5;
  rejectAll.Type = pbproto::TeamAdvApplyHandleType::TeamAdvApplyHandleRejectAll;
  rejectAll.SetPid("");
  EXPECT_EQ(ToHex(pbproto::Encode(rejectAll)), "08 05 10 03 1A 00");
}

TEST(AdventureProtoTest, TeamAdventurePushesReadAbsentFieldsAsEmpty) {
  pbproto::TeamAdvEventResultNotify result;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 04"), result));
  EXPECT_EQ(result.EnemyName(), "");
  EXPECT_EQ(result.Damage(), 0);
  EXPECT_EQ(result.Score(), 0);
  EXPECT_EQ(result.Buff(), 0);
  EXPECT_EQ(result.BuffValue(), 0);
  EXPECT_FALSE(result.ShouldSerializeEnemyName());
  EXPECT_TRUE(result.Award.empty());

  pbproto::TeamAdvPlayerFightInfoNotify fight;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 0A 10 14"), fight));
  EXPECT_EQ(fight.Lives(), 0);  // no HP bars shown
  EXPECT_EQ(fight.HP, 20);

  pbproto::TeamAdvPlayerTeamNotify team;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 02"), team));
  EXPECT_EQ(team.Name(), "");
  EXPECT_EQ(team.LeaderId(), "");
  EXPECT_FALSE(team.ShouldSerializeLeaderId());

  pbproto::TeamAdvTeamListSearchNotify search;
  ASSERT_TRUE(pbproto::Decode({}, search));
  EXPECT_FALSE(search.TeamInfo);  // no team found

  // A player event carries the enemy's card; a mark the same target.
  pbproto::TeamAdvEventNotify event;
  event.Type = pbproto::TeamAdvEventType::TeamAdvEventPlayer;
  pbproto::TeamAdvEventPlayerInfo& enemy = event.Player.emplace();
  enemy.PlayerInfo.emplace().PlayerUid = "e";
  enemy.HP = 9;
  pbproto::TeamAdvEventNotify read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(event), read));
  EXPECT_TRUE(pbproto::Equals(event, read));
  ASSERT_TRUE(read.Player && read.Player->PlayerInfo);
  EXPECT_EQ(read.Player->PlayerInfo->PlayerUid, "e");
  EXPECT_FALSE(read.Monster);
  EXPECT_FALSE(read.ShouldSerializeComplete());

  // A monster in the history has no enemy player.
  pbproto::TeamAdvHistory fought;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 01 1A 01 6D 28 00 30 03"), fought));
  EXPECT_FALSE(fought.EnemyPlayer);
  EXPECT_EQ(fought.EnemyName, "m");
  EXPECT_EQ(fought.Tribute, 3);

  // Marks and applications name their removals one entry each.
  pbproto::TeamAdvApplyUpdateNotify update;
  ASSERT_TRUE(pbproto::Decode(FromHex("12 01 61 12 01 62"), update));
  EXPECT_TRUE(update.Add.empty());
  EXPECT_EQ(update.Del, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
