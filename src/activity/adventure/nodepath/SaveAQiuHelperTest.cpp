// The node-path adventure's rules and requests on the activity test bed against the local game
// server: the play window and the red dots' window, the path rows with fillers and the row
// limit, force with buffs, stamina costs, switches, box opening, chest slots, the placement of
// player heads, and the requests' fields as the server receives them.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/testing/NodePathTestBed.h"
#include "config/ActivityAQiuMonster.h"
#include "config/DropTable.h"
#include "config/PopGiftTable.h"
#include "config/rules/Activity.h"
#include "item/ItemWrapInfo.h"
#include "player/testing/PlayerTestBed.h"

namespace activity {
namespace save_aqiu_helper_test {

using Bed = NodePathTestBed;

class SaveAQiuHelperTest : public ::testing::Test {
 protected:
  // Each test gets its own bed, so pushes, bag items and the clock do not carry over from one test
  // to the next.
  NodePathTestBed bed_;
  SaveAQiuData& Data() { return bed_.Data(); }
  // The window of the day is cached behind TodayZeroTime. Zeroing it makes the next question
  // compute the window again, which the tests need when they move the clock within one day or
  // change the configured hours.
  static void ForgetWindow() {
    SaveAQiuHelper::isInit();
    SaveAQiuHelper::TodayZeroTime = 0;
  }
};

// Checks the edges of the window to the second. Play includes 10:00:00 and excludes 22:00:00,
// while the two red dots still accept 22:00:00 and go out one second later.
TEST_F(SaveAQiuHelperTest, PlayWindowEndsBeforeTheLastHourWhileTheDotsAcceptIt) {
  ASSERT_TRUE(bed_.Deliver("ActivityAQiuBoxNotify",
                           R"({"TplID": 23, "InfoList": [{"ID": 2, "Num": 1}], "LastBoxId": 0, "IsInit": true})"));
  // With box 2 held and step 3 among the award steps, both dots have something to show, so in the
  // rows below only the clock decides them.
  ASSERT_TRUE(bed_.Deliver("SaveAQiuMonsterBeatListNotify", R"({"StepList": [], "AwardStepList": [3]})"));
  bed_.Activity(false, {});
  struct Case {
    std::int64_t now;
    bool play, dots;
  };
  const std::int64_t m = Bed::kMidnight;
  for (const Case& c : std::vector<Case>{{m + 10 * 3600 - 1, false, false},
                                         {m + 10 * 3600, true, true},
                                         {m + 22 * 3600 - 1, true, true},
                                         {m + 22 * 3600, false, true},
                                         {m + 22 * 3600 + 1, false, false},
                                         // After the season's end time: closed, the dots still follow the hours.
                                         {Bed::kEnd + 12 * 3600, false, true}}) {
    // The cases share a calendar day, so without this a later row could be answered from the
    // window cached for an earlier one.
    ForgetWindow();
    bed_.SetNow(c.now);
    EXPECT_EQ(SaveAQiuHelper::inPlayTime(), c.play) << c.now - m;
    EXPECT_EQ(SaveAQiuHelper::CheckBoxRedDot(Bed::kSeason), c.dots) << c.now - m;
    EXPECT_EQ(SaveAQiuHelper::CheckMonsterAwardRedDot(), c.dots) << c.now - m;
  }
  // A single entry gives an opening hour without a closing one. Such a setting counts as closed
  // all day, even at noon, for play and for both dots.
  config::ParameterTable::AQiuPlayerTime = {10};
  ForgetWindow();
  bed_.SetNow(Bed::kNoon);
  EXPECT_FALSE(SaveAQiuHelper::inPlayTime());
  EXPECT_FALSE(SaveAQiuHelper::CheckBoxRedDot(Bed::kSeason));
  EXPECT_FALSE(SaveAQiuHelper::CheckMonsterAwardRedDot());
}

// ForgetWindow is left out here on purpose: the cache itself must notice that the day has changed.
TEST_F(SaveAQiuHelperTest, PlayWindowCacheFollowsTheServerDay) {
  bed_.SetNow(Bed::kNoon);
  EXPECT_TRUE(SaveAQiuHelper::inPlayTime());
  bed_.SetNow(Bed::kNoon + 86400);
  EXPECT_TRUE(SaveAQiuHelper::inPlayTime()) << "the next day's window, recomputed after midnight";
  // The cached start must have moved along too: midnight of the second day plus ten hours, not the
  // first day's 10:00.
  EXPECT_EQ(SaveAQiuHelper::starTime, Bed::kMidnight + 86400 + 10 * 3600);
}

// Box 1 costs two of item 601. Box 9 has no config row, and it must neither light the dot by
// itself (one key held) nor keep box 1 from lighting it (two keys held).
TEST_F(SaveAQiuHelperTest, BoxDotNeedsEveryCostPairAffordable) {
  bed_.SetNow(Bed::kNoon);
  ASSERT_TRUE(
      bed_.Deliver("ActivityAQiuBoxNotify",
                   R"({"TplID": 23, "InfoList": [{"ID": 1, "Num": 1}, {"ID": 9, "Num": 1}], "LastBoxId": 0, "IsInit": true})"));
  bed_.SetBag(601, 1);
  EXPECT_FALSE(SaveAQiuHelper::CheckBoxRedDot(Bed::kSeason)) << "two keys wanted, a box without a row skipped";
  bed_.SetBag(601, 2);
  EXPECT_TRUE(SaveAQiuHelper::CheckBoxRedDot(Bed::kSeason));
}

// Rows come farthest first and nearest last, and dist runs parallel to them. A long gap between
// two steps is padded with filler rows, marked -2 in both lists; when the row limit cuts, the
// nearest rows are kept.
TEST_F(SaveAQiuHelperTest, ShowNodeListRowsFillersAndLimit) {
  struct Case {
    const char* name;
    std::int32_t step, total;
    std::string nodes;
    std::vector<std::int32_t> rows, dist;
  };
  // Distances add up from the player's total. In the second case the total is 10 at step 1 and the
  // next node lies 35 further, giving 45 with two fillers between; a gap of 10 gets none. The
  // third case has the same nodes seen from step 0, where only three rows fit, so node 2 itself
  // drops out. In the last case node 3 adds no distance, so both rows read 20.
  const std::vector<Case> cases = {
      {"start with three short steps",
       0,
       0,
       Bed::Node(1, 1, 1) + "," + Bed::Node(2, 1, 2) + "," + Bed::Node(3, 1, 3),
       {3, 2, 1},
       {30, 20, 10}},
      {"a node 35 behind the current row",
       1,
       10,
       Bed::Node(1, 1, 1) + "," + Bed::Node(2, 1, 4),
       {2, -2, -2, 1},
       {45, -2, -2, 10}},
      {"the start's limit cuts inside the fillers",
       0,
       0,
       Bed::Node(1, 1, 1) + "," + Bed::Node(2, 1, 4),
       {-2, -2, 1},
       {-2, -2, 10}},
      {"steps behind the player are skipped",
       2,
       20,
       Bed::Node(1, 1, 1) + "," + Bed::Node(2, 1, 1) + "," + Bed::Node(3, 1, 9),
       {3, 2},
       {20, 20}},
  };
  // Both the rows and the distances are compared whole, since a filler missing from just one list
  // would shift every later row against its distance.
  for (const Case& c : cases) {
    bed_.Path(c.step, 1, c.total, true, true, c.nodes);
    std::vector<std::int32_t> dist;
    EXPECT_EQ(SaveAQiuHelper::GetShowNodeList(dist, bed_.Season()), c.rows) << c.name;
    EXPECT_EQ(dist, c.dist) << c.name;
  }
}

// Buffs belong to a hero through HeroID, and the bonuses of all his buffs are summed before they
// are applied to the force the server reported.
TEST_F(SaveAQiuHelperTest, ForceWithBuffs) {
  ASSERT_TRUE(bed_.Deliver("ActivitySaveAQiuHeroNotify", R"({"TplID": 23, "SetHeroID": 0, "IsInit": true,
      "infoList": [{"HeroID": 101, "Force": 1000, "BattleTimes": 0, "HeroUid": "a"}, {"HeroID": 102, "Force": 800, "BattleTimes": 0, "HeroUid": "b"},
                   {"HeroID": 103, "Force": 700, "BattleTimes": 0, "HeroUid": "c"}],
      "buffList": [{"ID": 11, "HeroID": 101}, {"ID": 12, "HeroID": 101}, {"ID": 13, "HeroID": 102}, {"ID": 99, "HeroID": 103}]})"));
  struct Case {
    std::int32_t hero;
    std::int64_t force;
  };
  // Hero 101 has 1000 and a summed bonus of 0.1, so 1100. Buff 13 would take 102 below the floor,
  // so he shows 1. Buff 99 is unknown and leaves 103 at his 700. Hero 104 is not in the list and
  // gives 0, which the floor of 1 does not lift.
  for (const Case& c : std::vector<Case>{{101, 1100}, {102, 1}, {103, 700}, {104, 0}}) {
    EXPECT_EQ(SaveAQiuHelper::GetHeroForce(c.hero, bed_.Season()), c.force) << c.hero;
  }
  EXPECT_DOUBLE_EQ(SaveAQiuHelper::GetHeroForceAdd(101, bed_.Season()), 0.1);

  // A force whose bonus passes int64 is refused: the server's own figure is shown (at least 1).
  ASSERT_TRUE(bed_.Deliver("ActivitySaveAQiuHeroNotify", R"({"TplID": 23, "SetHeroID": 0, "IsInit": true,
      "infoList": [{"HeroID": 101, "Force": 9223372036854775807, "BattleTimes": 0, "HeroUid": "a"},
                   {"HeroID": 102, "Force": -9223372036854775807, "BattleTimes": 0, "HeroUid": "b"}],
      "buffList": [{"ID": 11, "HeroID": 101}, {"ID": 12, "HeroID": 101}, {"ID": 11, "HeroID": 102}, {"ID": 12, "HeroID": 102}]})"));
  // Ten per cent on top of the largest int64 cannot be held, so the reported figure comes back
  // unchanged instead of wrapping to a negative number.
  EXPECT_EQ(SaveAQiuHelper::GetHeroForce(101, bed_.Season()), std::numeric_limits<std::int64_t>::max());
  // The same bonus passes the lower end for 102. The fallback is his own figure, which is
  // negative, and the floor then raises it to 1.
  EXPECT_EQ(SaveAQiuHelper::GetHeroForce(102, bed_.Season()), 1);
}

// An empty list and no value are different answers: 1 costs nothing, 5 costs one of item 601, and
// 6 has no cost entry at all. Callers must not treat nullopt as free.
TEST_F(SaveAQiuHelperTest, StaminaCostByBattleTimes) {
  EXPECT_EQ(SaveAQiuHelper::GetCostPs(bed_.Season(), 1), std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{}));
  EXPECT_EQ(SaveAQiuHelper::GetCostPs(bed_.Season(), 5),
            std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{601, 1}));
  EXPECT_EQ(SaveAQiuHelper::GetCostPs(bed_.Season(), 6), std::nullopt);
}

TEST_F(SaveAQiuHelperTest, SwitchesReadOffUntilTheAutomationIsBought) {
  using T = pbproto::AQiuSwitchType;
  EXPECT_FALSE(SaveAQiuHelper::GetSwtichState(T::AQiuSwitchMonster)) << "no activity push yet";
  // The push lists two switches as on while its first argument, the purchase, is false. All three
  // must still read off.
  bed_.Activity(false, {T::AQiuSwitchMonster, T::AQiuSwitchSkip});
  for (T t : {T::AQiuSwitchSkip, T::AQiuSwitchMonster, T::AQiuSwitchBox}) EXPECT_FALSE(SaveAQiuHelper::GetSwtichState(t));
  // The same list now counts. The box switch stays off because it is not in the list, not because
  // of the purchase.
  bed_.Activity(true, {T::AQiuSwitchMonster, T::AQiuSwitchSkip});
  EXPECT_TRUE(SaveAQiuHelper::GetSwtichState(T::AQiuSwitchMonster));
  EXPECT_TRUE(SaveAQiuHelper::GetSwtichState(T::AQiuSwitchSkip));
  EXPECT_FALSE(SaveAQiuHelper::GetSwtichState(T::AQiuSwitchBox));
}

TEST_F(SaveAQiuHelperTest, OpeningBoxesChecksTheCountAndTheCostAtTheServer) {
  ASSERT_TRUE(bed_.Deliver("ActivityAQiuBoxNotify",
                           R"({"TplID": 23, "InfoList": [{"ID": 1, "Num": 1}], "LastBoxId": 0, "IsInit": true})"));
  // Ten keys are far more than needed, so the two refusals below can come only from the number of
  // boxes held.
  bed_.SetBag(601, 10);
  EXPECT_FALSE(SaveAQiuHelper::SendOpenBox(1, Bed::kSeason, 2)) << "two of one held";
  EXPECT_FALSE(SaveAQiuHelper::SendOpenBox(5, Bed::kSeason, 1)) << "not held";
  // A refused call must stop before the network: no request may have been queued for the server to
  // reject.
  EXPECT_TRUE(bed_.Sent<pbproto::ActivityOpenAQiuBoxRequest>("ActivityOpenAQiuBoxRequest").empty());
  EXPECT_TRUE(SaveAQiuHelper::SendOpenBox(1, Bed::kSeason, 1));
  const auto sent = bed_.Sent<pbproto::ActivityOpenAQiuBoxRequest>("ActivityOpenAQiuBoxRequest");
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].InfoList.size(), 1u);
  EXPECT_EQ(sent[0].InfoList[0].Num, 1);
  // The client's list changes with the server's push, so the loop has to run first. The last box
  // of its kind disappears from the list rather than staying with a count of zero.
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return Data().AQiuBoxInfos.empty(); })) << "the server's push of the opened box";
}

TEST_F(SaveAQiuHelperTest, ThePathRequestBringsThePathAndEnteringMovesThePlayer) {
  SaveAQiuHelper::CallSerShowNode(Bed::kSeason);
  // This has to be an ASSERT: the code below takes the first node of step 1, which exists only
  // once the path has arrived.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data().mapDic.size() == 3; }));
  EXPECT_EQ(Data().mapDic[1].size(), 2u);
  EXPECT_EQ(Data().BossTotalDistance, 100);
  SaveAQiuHelper::CallSerInNode(Bed::kSeason, Data().mapDic[1][0], 0);
  // Entering is confirmed by the server, so the player's step is waited for instead of being read
  // straight after the call.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data().Step == 1; }));
  EXPECT_EQ(Data().Col, 1);
  EXPECT_FALSE(Data().isFinStep);
  const auto sent = bed_.Sent<pbproto::ActivitySaveAQiuNodeRequest>("ActivitySaveAQiuNodeRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ReqType, pbproto::ActivityNodeReqType::ActivityNodeReqEnter);
  // A choice of 0 is a real value and must be sent as a set field, distinct from a request that
  // carries no choice.
  EXPECT_TRUE(sent[0].ShouldSerializeSelect());
}

// Covers which optional fields are present as well as their values, because the server can tell a
// field left out from one set to zero.
TEST_F(SaveAQiuHelperTest, RequestFieldsAsTheServerReceivesThem) {
  SaveAQiuRareTreasureHelper::DoActivityNodeReqOpenChest(pbproto::ActivityNodeReqType::ActivityNodeReqOpenChest, Bed::kSeason, 3);
  SaveAQiuHelper::CallSerLightningFast(Bed::kSeason, pbproto::ActivityNodeReqType::ActivityNodeReqSuperSkip);
  auto nodes = bed_.Sent<pbproto::ActivitySaveAQiuNodeRequest>("ActivitySaveAQiuNodeRequest");
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0].Select(), 3);
  EXPECT_EQ(nodes[0].Step, 0);
  // The skip request has nothing to choose, so Select must be absent, unlike the chest request
  // before it with slot 3.
  EXPECT_FALSE(nodes[1].ShouldSerializeSelect());
  EXPECT_EQ(nodes[1].ReqType, pbproto::ActivityNodeReqType::ActivityNodeReqSuperSkip);
  SaveAQiuShopHelper::SendShopRequest(Bed::kSeason, 2);
  SaveAQiuShopHelper::SendShopOneKeyRequest(Bed::kSeason);
  auto shop = bed_.Sent<pbproto::ActivityAQiuShopBuyRequest>("ActivityAQiuShopBuyRequest");
  ASSERT_EQ(shop.size(), 2u);
  EXPECT_EQ(shop[0].BuyIndex(), 2);
  // Buying everything names no single item; IsOneKey alone tells the two kinds of shop request
  // apart.
  EXPECT_FALSE(shop[1].ShouldSerializeBuyIndex());
  EXPECT_TRUE(shop[1].IsOneKey);
  SaveAQiuHelper::SendMonsterStepInfo(Bed::kSeason, 4, 2);
  SaveAQiuHelper::SendGetMonsterStepReward(Bed::kSeason);
  auto elite = bed_.Sent<pbproto::ActivityAQiuEliteMonsterRequest>("ActivityAQiuEliteMonsterRequest");
  ASSERT_EQ(elite.size(), 2u);
  EXPECT_EQ(elite[0].Step(), 4);
  // The beat report carries its step, 4, while collecting the rewards sends the same message type
  // without one.
  EXPECT_FALSE(elite[1].ShouldSerializeStep());
  SaveAQiuHelper::SetSwtichState(Bed::kSeason, pbproto::AQiuSwitchType::AQiuSwitchMonster, true);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return SaveAQiuHelper::GetSwtichState(pbproto::AQiuSwitchType::AQiuSwitchMonster); }));
}

TEST_F(SaveAQiuHelperTest, ChestSlotsTakeTheLowestFreeOne) {
  // Each push is marked IsInit and replaces the previous chest list. An ASSERT inside a lambda
  // leaves only the lambda, so after a failed push the test itself goes on.
  auto chests = [&](const std::string& slots) {
    ASSERT_TRUE(bed_.Deliver(
        "AQiuChestNotify",
        R"({"TplID": 23, "Step": 2, "Col": 1, "TotalNum": 3, "IsInit": true, "GroupId": 1, "infoList": [)" + slots + "]}"));
  };
  const std::string bob = R"({"Pid": "1002", "Slot": 1, "ChestID": 9, "Name": "Bob"})";
  const std::string cy = R"({"Pid": "1003", "Slot": 3, "ChestID": 8, "Name": "Cy"})";
  const std::string di = R"({"Pid": "1004", "Slot": 2, "ChestID": 8, "Name": "Di"})";
  const std::string me = R"({"Pid": "1001", "Slot": 2, "ChestID": 7, "Name": "Ann"})";
  // Slots 1 and 3 of three are taken, so the answer is 2. Despite the name, GetRandomCanGetBoxId
  // draws nothing here; a free slot has chest id 0.
  chests(bob + "," + cy);
  EXPECT_EQ(SaveAQiuRareTreasureHelper::GetRandomCanGetBoxId(Bed::kSeason), 2);
  EXPECT_EQ(SaveAQiuRareTreasureHelper::GetPlayerNameBySlotIndex(3), "Cy");
  EXPECT_EQ(SaveAQiuRareTreasureHelper::GetChestIdBySlotIndex(2), 0);
  chests(bob + "," + cy + "," + di);
  // The two queries say "none" differently: 0 from this one and -1 from GetCanTakeFirstSlotId.
  EXPECT_EQ(SaveAQiuRareTreasureHelper::GetRandomCanGetBoxId(Bed::kSeason), 0);
  EXPECT_EQ(SaveAQiuRareTreasureHelper::GetCanTakeFirstSlotId(), -1);
  chests(me);
  EXPECT_TRUE(SaveAQiuRareTreasureHelper::CheckIsGetted());
  EXPECT_EQ(SaveAQiuRareTreasureHelper::GetRandomCanGetBoxId(Bed::kSeason), 0) << "the player holds a slot already";
  // This query looks only at the slots: Bob's slot 1 is free again after the new list, although
  // the player already holds slot 2 and may not take another.
  EXPECT_EQ(SaveAQiuRareTreasureHelper::GetCanTakeFirstSlotId(), 1);
}

// Points may lie only in the strips left and right of the block. The spacing takes precedence over
// the count, so fewer points than asked for is a valid result.
TEST_F(SaveAQiuHelperTest, RandomPointsStayOutsideTheBlockAndApart) {
  struct Case {
    const char* name;
    std::int32_t count;
    float minDistance;
    bool all;
  };
  // Twenty points 5 apart fit easily into two strips of 150 by 100. At 150 apart each strip holds
  // only a few, and the call must still return with those.
  for (const Case& c : std::vector<Case>{{"room for all", 20, 5.0f, true}, {"too close for all", 20, 150.0f, false}}) {
    // The big rectangle x 0..400, the block x 150..250, y 0..100.
    const std::vector<SaveAQiuPoint> points =
        SaveAQiuHelper::GetRandomPoints(c.count, 0, 0, 400, 100, 150, 100, c.minDistance, 2.0f);
    EXPECT_EQ(points.size() == static_cast<std::size_t>(c.count), c.all) << c.name << " " << points.size();
    EXPECT_FALSE(points.empty()) << c.name;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const SaveAQiuPoint& p = points[i];
      EXPECT_TRUE((p.x <= 150 && p.x >= 0) || (p.x >= 250 && p.x <= 400)) << c.name << " x " << p.x;
      EXPECT_TRUE(p.y >= 0 && p.y <= 100) << c.name;
      // Compares each pair once, using squared distances so that no root is needed.
      for (std::size_t j = 0; j < i; ++j) {
        const float dx = p.x - points[j].x, dy = p.y - points[j].y;
        EXPECT_GE(dx * dx + dy * dy, c.minDistance * c.minDistance) << c.name;
      }
    }
    // Repeating the call must give equal points, so heads placed this way do not jump when a
    // screen is drawn again.
    EXPECT_EQ(points, SaveAQiuHelper::GetRandomPoints(c.count, 0, 0, 400, 100, 150, 100, c.minDistance, 2.0f))
        << "same seed, same points";
  }
  // The block covers x 0..100, the whole rectangle, so both strips have zero width and the result
  // is empty.
  EXPECT_TRUE(SaveAQiuHelper::GetRandomPoints(10, 0, 0, 100, 100, 0, 100, 5.0f, 2.0f).empty())
      << "no strip left beside the block";
  // The block starts at the left edge and is 100 wide, so the left strip is empty and all four
  // points must fall in x 100..300.
  const auto right = SaveAQiuHelper::GetRandomPoints(4, 0, 0, 300, 100, 0, 100, 1.0f, 1.0f);
  EXPECT_EQ(right.size(), 4u) << "only the right strip has room";
  for (const auto& p : right) EXPECT_GE(p.x, 100.0f);
}

TEST_F(SaveAQiuHelperTest, MonsterRewardsSplitIntoSureAndPossibleGroups) {
  // Four heading rows precede the data. In drop 5, groups 1 and 3 have one item each and are sure,
  // while group 2 has two items and either may come. Drop 6 is there to show that other drops are
  // not mixed in.
  player::LoadCsvText(config::DropTable::Instance(),
                      "ID,Group,ItemID,MinNum,MaxNum,Weight\nint32,int32,int32,int32,int32,int32\na,b,c,d,e,f\n,,,,,\n"
                      "5,1,601,1,1,0\n5,2,2519,2,4,10\n5,3,700,1,1,0\n5,2,2520,1,3,10\n6,1,601,9,9,0\n");
  config::ActivityAQiuMonster monster;
  monster.AwardDrop = 5;
  std::vector<item::ItemWrapInfo> must, probability;
  SaveAQiuHelper::GetMonsterReward(&monster, must, probability);
  auto ids = [](const std::vector<item::ItemWrapInfo>& list) {
    std::vector<std::int32_t> out;
    for (const auto& i : list) out.push_back(i.ID());
    return out;
  };
  EXPECT_EQ(ids(must), (std::vector<std::int32_t>{601, 700}));
  EXPECT_EQ(ids(probability), (std::vector<std::int32_t>{2519, 2520}));
  EXPECT_EQ(probability[0].MaxNum(), 4);
  monster.AwardDrop = 6;
  // The same lists are passed again without clearing: the call replaces their contents, so 700
  // from drop 5 must be gone.
  SaveAQiuHelper::GetMonsterReward(&monster, must, probability);
  EXPECT_EQ(ids(must), std::vector<std::int32_t>{601}) << "groups of one item each: only sure rewards";
  EXPECT_TRUE(probability.empty());
  // A null monster empties both lists too, so no rewards of the previous monster remain on show.
  SaveAQiuHelper::GetMonsterReward(nullptr, must, probability);
  EXPECT_TRUE(must.empty() && probability.empty());
  // The table is a shared instance, so its rows would otherwise stay loaded for the tests that
  // follow.
  config::DropTable::Instance().Unload();
}

TEST_F(SaveAQiuHelperTest, ANewNodePathGiftOpensTheSupervalueScreenOnce) {
  // Gift 1 has type 17, the one the node path reacts to; gift 2 has another type and serves as the
  // counterexample.
  player::LoadCsvText(config::PopGiftTable::Instance(), "ID,Type\nint32,PopGiftType\na,b\n,\n1,17\n2,3\n");
  // The gift runs out an hour after the time set on the bed, so it is still valid whenever it is
  // checked.
  auto gift = [](const std::string& id, int popId) {
    return R"({"ID": ")" + id + R"(", "DurationTime": )" + std::to_string(Bed::kNoon + 3600) + R"(, "popID": )" +
           std::to_string(popId) + R"(, "Param1": 0, "Count": 1})";
  };
  bed_.SetNow(Bed::kNoon);
  // An empty first list sets the starting point, so the gifts pushed afterwards arrive as
  // additions.
  ASSERT_TRUE(bed_.Deliver("PopUpPayNotify", R"({"isInit": true, "infoList": []})"));
  bed_.NextFrame();
  ASSERT_TRUE(bed_.Deliver("PopUpPayNotify", R"({"isInit": false, "infoList": [)" + gift("other", 2) + "]}"));
  SaveAQiuHelper::CheckPopGift(ActParam(Bed::kSeason));
  bed_.Loop().StepFrames(5);
  EXPECT_TRUE(NodePathSupervalueGift::ids.empty()) << "another kind of gift";
  ASSERT_TRUE(bed_.Deliver("PopUpPayNotify", R"({"isInit": false, "infoList": [)" + gift("g1", 1) + "]}"));
  // Called directly after the push with no frame in between, because a gift counts as new only for
  // a short time. The frames stepped afterwards let the screen open.
  SaveAQiuHelper::CheckPopGift(ActParam(Bed::kSeason));
  bed_.Loop().StepFrames(5);
  SaveAQiuHelper::CheckPopGift(ActParam(Bed::kSeason));  // a later frame: nothing new
  bed_.Loop().StepFrames(5);
  // One entry proves both halves: g1 opened the screen, and the later check did not open it again.
  EXPECT_EQ(NodePathSupervalueGift::ids, std::vector<std::string>{"g1"});
  config::PopGiftTable::Instance().Unload();
}

}  // namespace save_aqiu_helper_test
}  // namespace activity
