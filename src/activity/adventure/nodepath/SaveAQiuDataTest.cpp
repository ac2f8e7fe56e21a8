// The node-path adventure's nodes on the activity test bed against the local game server: the
// flag each push raises and what it keeps, the path merge (repeats, the three-node limit, the
// dropped steps), boxes, heroes and buffs, the reward displays and their wait, and what the
// login reset clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/testing/NodePathTestBed.h"
#include "core/GameAgentBase.h"

namespace activity {
namespace save_aqiu_data_test {

using Flag = SaveAQiuDataFlag;

// GoogleTest builds a new fixture, and with it a new bed, for each test. Data() asks the bed each
// time instead of keeping a reference.
class SaveAQiuDataTest : public ::testing::Test {
 protected:
  NodePathTestBed bed_;
  SaveAQiuData& Data() { return bed_.Data(); }
  // Packs each node of a step into one number, column times 100 plus template, so a row compares
  // as a plain list: 203 is column 2 with template 3. The lookup by operator[] adds an empty row
  // for an unknown step, so check for a missing step before calling this.
  std::vector<std::int32_t> Cols(std::int32_t step) {
    std::vector<std::int32_t> out;
    for (const auto& n : Data().mapDic[step]) out.push_back(n.Col * 100 + n.TplID);
    return out;
  }
};

// Delivers one push per frame and checks the whole set of flags after each, so a handler that
// raises a second flag fails just as one that raises none.
TEST_F(SaveAQiuDataTest, EachPushRaisesItsOwnFlag) {
  struct Case {
    const char* message;
    std::string fields;
    Flag flag;
  };
  // Eleven pushes for ten flags, because MonsterNotify and SaveAQiuBuffNotify both raise BossInfo.
  // A new push needs a row here, and a new flag an entry in the list below.
  const std::vector<Case> cases = {
      {"NodeNotify",
       R"({"Step": 1, "Col": 1, "BeforeStep": 0, "BeforeCol": 0, "TotalDistance": 10, "NodeList": [], "IsFinish": true, "IsInit": false})",
       Flag::Node},
      {"ActivityBossNotify",
       R"({"TotalDistance": 90, "BossID": 8, "NearAttackInfo": {"Pid": "9", "Decoration": "", "RegionID": 1, "Name": "Kim"}, "NearDistance": 3, "Stage": 2, "EndTime": 77, "BossStatus": "BossStatusInBattle"})",
       Flag::Boss},
      {"MonsterNotify", R"({"Step": 1, "Col": 1, "MonsterID": 7, "LeftLife": 5, "MaxLife": 9, "AttackInfo": [], "RankInfo": []})",
       Flag::BossInfo},
      {"SaveAQiuBuffNotify", R"({"TplID": 23, "Step": 1, "Col": 2, "BuffID": 11, "InfoList": [{"Index": 1, "HeroID": 101}]})",
       Flag::BossInfo},
      {"ActivitySaveAQiuHeroNotify",
       R"({"TplID": 23, "SetHeroID": 0, "infoList": [{"HeroID": 101, "Force": 1000, "BattleTimes": 0, "HeroUid": "h1"}], "buffList": [], "IsInit": true})",
       Flag::Hero},
      {"ActivitySaveAQiuNotify",
       R"({"TplID": 23, "ActivityId": 1023, "Turn": 1, "StartTime": 0, "EndTime": 0, "SwitchList": []})", Flag::Base},
      {"ActivityAQiuBoxNotify", R"({"TplID": 23, "InfoList": [{"ID": 1, "Num": 2}], "LastBoxId": 1, "IsInit": true})", Flag::Box},
      {"SaveAQiuMonsterBeatListNotify",
       R"({"StepList": [{"MonsterID": 7, "Distance": 40, "Step": 4, "Col": 1}], "AwardStepList": [4]})", Flag::MonsterStepList},
      {"SaveAQiuMonsterNotify", R"({"MonsterID": 7, "Step": 4, "Col": 1, "Distance": 40, "infoList": []})",
       Flag::MonsterStepInfo},
      {"SaveAQiuAttackMonsterNotify",
       R"({"Step": 4, "Col": 1, "Damage": 12, "Pid": "9", "Decoration": "", "RegionID": 1, "Name": "Kim", "IsBeat": false})",
       Flag::MonsterAttacked},
      {"ActivitySaveBeatNotify", R"({"Damage": 3, "infoList": [], "MonsterID": 7, "ShowType": "ItemShowSaveAQiuBeat"})",
       Flag::ItemShow},
  };
  const std::vector<Flag> all = {Flag::Base,
                                 Flag::Node,
                                 Flag::Boss,
                                 Flag::BossInfo,
                                 Flag::Hero,
                                 Flag::ItemShow,
                                 Flag::MonsterAttacked,
                                 Flag::Box,
                                 Flag::MonsterStepList,
                                 Flag::MonsterStepInfo};
  for (const Case& c : cases) {
    // Starts a new frame so that the previous case's flag is gone; without it the flags would pile
    // up and the exact comparison would fail from the second case on.
    bed_.NextFrame();
    ASSERT_TRUE(bed_.Deliver(c.message, c.fields)) << c.message;
    // Compares both ways: the expected flag must be set and the other nine must not.
    for (Flag f : all) EXPECT_EQ(Data().IsDirty(f), f == c.flag) << c.message << " flag " << static_cast<int>(f);
  }
  // Read after the last case, so these checks also show that the values outlive the frames in
  // which their flags were cleared. Step is still 1 although a later push carries Step 4: that one
  // is the monster's and goes to MonsterStep.
  EXPECT_EQ(Data().Step, 1);
  EXPECT_TRUE(Data().isFinStep);
  EXPECT_EQ(Data().BossTotalDistance, 90);
  ASSERT_TRUE(Data().NearAttackInfo.has_value());
  EXPECT_EQ(Data().NearAttackInfo->Name, "Kim");
  EXPECT_EQ(Data().BossState, pbproto::BossStatusType::BossStatusInBattle);
  ASSERT_TRUE(Data().MonsterInfo.has_value());
  EXPECT_EQ(Data().MonsterInfo->LeftLife, 5);
  EXPECT_EQ(Data().ChooseBuffId, 11);
  EXPECT_EQ(Data().AwardStepList, std::vector<std::int32_t>{4});
  EXPECT_EQ(Data().MonsterId, 7);
  ASSERT_TRUE(Data().monsterAttackedInfo.has_value());
  EXPECT_EQ(Data().monsterAttackedInfo->Damage, 12);
}

// Three pushes in a row cover the full list, the merge and the fresh start.
TEST_F(SaveAQiuDataTest, PathMergesByStepAndColumnAndKeepsThreeNodesAStep) {
  bed_.Path(0, 0, 0, false, true, NodePathTestBed::Node(1, 1, 1) + "," + NodePathTestBed::Node(1, 2, 2));
  // A repeat replaces the node it repeats; a third fits; a fourth is dropped.
  bed_.Path(0, 0, 0, false, false,
            NodePathTestBed::Node(1, 2, 3) + "," + NodePathTestBed::Node(1, 3, 5) + "," + NodePathTestBed::Node(1, 4, 6));
  // From 101 and 202, column 1 is untouched, column 2 becomes 203 in its old place, column 3 is
  // appended as 305, and column 4 finds the row full.
  EXPECT_EQ(Cols(1), (std::vector<std::int32_t>{101, 203, 305}));
  // A full push starts over.
  bed_.Path(0, 0, 0, false, true, NodePathTestBed::Node(2, 1, 1));
  // Counted rather than read through Cols, which would itself create the row it is looking for.
  EXPECT_EQ(Data().mapDic.count(1), 0u);
  EXPECT_EQ(Cols(2), std::vector<std::int32_t>{101});
}

// The step equal to BeforeStep must survive, which makes 5 the value worth testing.
TEST_F(SaveAQiuDataTest, BeforeStepDropsTheStepsBelowIt) {
  std::string nodes;
  // Eight rows, steps 0 to 7, each with a single node, so that only the step number decides what
  // is kept.
  for (int s = 0; s <= 7; ++s) nodes += (nodes.empty() ? "" : ",") + NodePathTestBed::Node(s, 1, 1);
  // The last argument is BeforeStep. All rows come in the same push that drops five of them, so
  // the test also fixes the order in the handler: merge first, then drop.
  bed_.Path(5, 1, 50, false, true, nodes, 5);
  std::vector<std::int32_t> steps;
  for (const auto& [k, v] : Data().mapDic) steps.push_back(k);
  EXPECT_EQ(steps, (std::vector<std::int32_t>{5, 6, 7}));
}

// The second push is partial and does three things at once: it sets box 1 to zero, leaves box 2
// unmentioned and brings in box 3.
TEST_F(SaveAQiuDataTest, BoxesMergeByIdAndNeverHoldAZeroCount) {
  ASSERT_TRUE(
      bed_.Deliver("ActivityAQiuBoxNotify",
                   R"({"TplID": 23, "InfoList": [{"ID": 1, "Num": 2}, {"ID": 2, "Num": 1}], "LastBoxId": 0, "IsInit": true})"));
  ASSERT_TRUE(
      bed_.Deliver("ActivityAQiuBoxNotify",
                   R"({"TplID": 23, "InfoList": [{"ID": 1, "Num": 0}, {"ID": 3, "Num": 4}], "LastBoxId": 3, "IsInit": false})"));
  std::vector<std::int32_t> held;
  for (const auto& b : Data().AQiuBoxInfos) held.push_back(b.ID * 10 + b.Num);
  // ID times 10 plus count: 21 is one of box 2, kept from the first push, and 34 is four of box 3.
  // Box 1 would have shown as 10 had its zero count stayed.
  EXPECT_EQ(held, (std::vector<std::int32_t>{21, 34}));
  EXPECT_EQ(Data().LastBoxId, 3);
}

// Heroes are replaced by ID while buffs pile up per hero, so the two parts of the same push are
// checked separately.
TEST_F(SaveAQiuDataTest, HeroPushesMergeByHeroAndGroupBuffs) {
  ASSERT_TRUE(bed_.Deliver("ActivitySaveAQiuHeroNotify", R"({"TplID": 23, "SetHeroID": 0, "IsInit": true,
      "infoList": [{"HeroID": 101, "Force": 1000, "BattleTimes": 0, "HeroUid": "a"}, {"HeroID": 102, "Force": 500, "BattleTimes": 0, "HeroUid": "b"}],
      "buffList": [{"ID": 11, "HeroID": 101}]})"));
  // Clears the marks the first push left on both heroes. Without it hero 101 would still be dirty
  // below, and the test couldn't tell which hero the second push touched.
  bed_.NextFrame();
  ASSERT_TRUE(bed_.Deliver("ActivitySaveAQiuHeroNotify", R"({"TplID": 23, "SetHeroID": 0, "IsInit": false,
      "infoList": [{"HeroID": 102, "Force": 600, "BattleTimes": 1, "HeroUid": "b"}], "buffList": [{"ID": 12, "HeroID": 101}]})"));
  EXPECT_EQ(Data().HeroDic.size(), 2u);
  EXPECT_EQ(Data().HeroDic[102].Force, 600);
  // The mark sits on the single entry, so a screen can refresh just the hero that changed: 102 was
  // pushed again, 101 was not.
  EXPECT_TRUE(Data().HeroDic[102].IsDirty());
  EXPECT_FALSE(Data().HeroDic[101].IsDirty());
  // Buff 11 from the full push and buff 12 from the partial one.
  EXPECT_EQ(Data().DictHeroBuffs[101].size(), 2u);
  ASSERT_TRUE(bed_.Deliver("ActivitySaveAQiuHeroNotify", R"({"TplID": 23, "SetHeroID": 0, "IsInit": true,
      "infoList": [{"HeroID": 103, "Force": 1, "BattleTimes": 0, "HeroUid": "c"}], "buffList": []})"));
  // A full push drops heroes 101 and 102 and, with an empty buff list, leaves no buffs of theirs
  // behind.
  EXPECT_EQ(Data().HeroDic.size(), 1u);
  EXPECT_TRUE(Data().DictHeroBuffs.empty());
}

// The two offers share no Index, so a merge would leave three candidates; a size of one proves the
// replacement.
TEST_F(SaveAQiuDataTest, ABuffOfferReplacesTheCandidates) {
  ASSERT_TRUE(bed_.Deliver(
      "SaveAQiuBuffNotify",
      R"({"TplID": 23, "Step": 1, "Col": 2, "BuffID": 11, "InfoList": [{"Index": 1, "HeroID": 101}, {"Index": 2, "HeroID": 102}]})"));
  ASSERT_TRUE(bed_.Deliver("SaveAQiuBuffNotify",
                           R"({"TplID": 23, "Step": 2, "Col": 2, "BuffID": 12, "InfoList": [{"Index": 5, "HeroID": 103}]})"));
  ASSERT_EQ(Data().chooseBuffList.size(), 1u);
  EXPECT_EQ(Data().chooseBuffList[0].HeroID, 103);
  EXPECT_TRUE(Data().chooseBuffList[0].IsDirty());
  EXPECT_EQ(Data().ChooseBuffId, 12);
}

// Covers both ends of the clamp as well as differences that don't fit in 32 bits.
TEST_F(SaveAQiuDataTest, MonsterDistanceIsNeverNegative) {
  bed_.Boss(50);
  // With the boss at 50, a monster at 20 leaves 30 and one at 80 gives -30, held at 0. The last
  // pair is the int's least value, written as a subtraction because its digits alone don't fit an
  // int: 50 + 2147483648 = 2147483698, held at 2147483647.
  for (auto [distance, expected] : std::vector<std::pair<int, int>>{{20, 30}, {50, 0}, {80, 0}, {-2147483647 - 1, 2147483647}}) {
    ASSERT_TRUE(bed_.Deliver("SaveAQiuMonsterNotify", R"({"MonsterID": 7, "Step": 4, "Col": 1, "infoList": [], "Distance": )" +
                                                          std::to_string(distance) + "}"));
    EXPECT_EQ(Data().MonsterDistance(), expected) << distance;
  }
  // The boss's distance from the server at the int's least: no overflow, nothing left.
  bed_.Boss(-2147483647 - 1);
  ASSERT_TRUE(
      bed_.Deliver("SaveAQiuMonsterNotify", R"({"MonsterID": 7, "Step": 4, "Col": 1, "infoList": [], "Distance": 2147483647})"));
  // The difference here is -4294967295, which only the 64-bit subtraction can hold before it is
  // raised to 0.
  EXPECT_EQ(Data().MonsterDistance(), 0);
}

TEST_F(SaveAQiuDataTest, ABeatOfItsOwnShowTypeShowsAtOnceAnotherWaitsTheWaitTime) {
  // Milliseconds, so half a second. It is set before the first push to show that a display of the
  // beat type passes it by.
  Data().WaitTime = 500;
  ASSERT_TRUE(bed_.Deliver(
      "ActivitySaveBeatNotify",
      R"({"Damage": 30, "infoList": [{"ItemID": 601, "Num": 1}], "MonsterID": 7, "ShowType": "ItemShowSaveAQiuBeat"})"));
  // Five frames are far fewer than the wait would take, so a display that wrongly waited would not
  // be there yet.
  bed_.Loop().StepFrames(5);
  ASSERT_EQ(NodePathCongratulations::shown.size(), 1u);
  EXPECT_EQ(NodePathCongratulations::shown[0].damage, 30);
  EXPECT_EQ(NodePathCongratulations::shown[0].monsterId, 7);
  // The recorder keeps the number of rewards, not the items.
  EXPECT_EQ(NodePathCongratulations::shown[0].rewards, 1u);

  ASSERT_TRUE(bed_.Deliver("ActivitySaveBeatNotify",
                           R"({"Damage": 40, "infoList": [], "MonsterID": 8, "ShowType": "ItemShowSaveAQiu"})"));
  EXPECT_TRUE(Data().IsDirty(Flag::ItemShow)) << "raised before the wait";
  // Fifteen frames are a quarter second, at sixty frames a second; the second screen must not be
  // open yet.
  bed_.Loop().StepFrames(15);
  EXPECT_EQ(NodePathCongratulations::shown.size(), 1u) << "a quarter second into a half-second wait";
  // Forty-five frames in all, or 750 ms, leave a margin past the 500 ms.
  bed_.Loop().StepFrames(30);
  ASSERT_EQ(NodePathCongratulations::shown.size(), 2u);
  EXPECT_EQ(NodePathCongratulations::shown[1].monsterId, 8);
}

// ItemShowNotify is a general push, so its handler has to pick out its own show type. The beat
// type, which does open the screen when it comes with ActivitySaveBeatNotify, is ignored here.
TEST_F(SaveAQiuDataTest, OnlyTheAdventuresItemShowOpensTheCongratulations) {
  ASSERT_TRUE(bed_.Deliver("ItemShowNotify", R"({"showType": "ItemShowSaveAQiuBeat", "infoList": []})"));
  bed_.Loop().StepFrames(5);
  EXPECT_TRUE(NodePathCongratulations::shown.empty());
  ASSERT_TRUE(bed_.Deliver("ItemShowNotify", R"({"showType": "ItemShowSaveAQiu", "infoList": [{"ItemID": 601, "Num": 2}]})"));
  bed_.Loop().StepFrames(5);
  ASSERT_EQ(NodePathCongratulations::shown.size(), 1u);
  EXPECT_EQ(NodePathCongratulations::shown[0].showType, pbproto::ItemShowType::ItemShowSaveAQiu);
  // This route hands on no monster, and the screen gets 0 for it.
  EXPECT_EQ(NodePathCongratulations::shown[0].monsterId, 0);
}

// Sets the two rules side by side: chests are merged by slot, shop goods are not merged at all.
TEST_F(SaveAQiuDataTest, ChestsMergeBySlotAndTheShopIsReplacedWhole) {
  ASSERT_TRUE(bed_.Deliver("AQiuChestNotify", R"({"TplID": 23, "Step": 2, "Col": 1, "TotalNum": 3, "IsInit": true, "GroupId": 4,
      "infoList": [{"Pid": "1002", "Slot": 1, "ChestID": 9, "Name": "Bob"}]})"));
  ASSERT_TRUE(bed_.Deliver("AQiuChestNotify", R"({"TplID": 23, "Step": 2, "Col": 1, "TotalNum": 3, "IsInit": false, "GroupId": 4,
      "infoList": [{"Pid": "1003", "Slot": 1, "ChestID": 8, "Name": "Cy"}, {"Pid": "1004", "Slot": 2, "ChestID": 7, "Name": "Di"}]})"));
  EXPECT_TRUE(bed_.Chests().IsDirty(SaveAQiuRareTreasureDataFlag::Base));
  ASSERT_EQ(bed_.Chests().infoList.size(), 2u);
  // Slot 1 changes from Bob to Cy at the same index, while slot 2 is added behind it.
  EXPECT_EQ(bed_.Chests().infoList[0].Name, "Cy");
  EXPECT_EQ(bed_.Chests().GroupId, 4);
  ASSERT_TRUE(bed_.Deliver("ActivityAQiuShopNotify",
                           R"({"TplID": 23, "IsInit": false, "InfoList": [{"Slot": 1, "ID": 3, "IsSold": false}]})"));
  ASSERT_TRUE(bed_.Deliver("ActivityAQiuShopNotify",
                           R"({"TplID": 23, "IsInit": false, "InfoList": [{"Slot": 2, "ID": 4, "IsSold": true}]})"));
  // Slot 1 is gone although both pushes say IsInit false: the shop's handler doesn't look at that
  // field.
  ASSERT_EQ(bed_.Shop().list.size(), 1u);
  EXPECT_EQ(bed_.Shop().list[0].Slot, 2);
  EXPECT_TRUE(bed_.Shop().IsDirty());
}

// Fills the nodes and the helper with values that differ from their defaults, then runs the two
// kinds of login one after the other. A field added to the account's state should be set here and
// checked after the reset.
TEST_F(SaveAQiuDataTest, ASilentReloginKeepsTheStateAndTheLoginResetEmptiesTheAccountsStateButTheWaitTime) {
  bed_.Path(2, 1, 20, true, true, NodePathTestBed::Node(2, 1, 1));
  bed_.Boss(90, "1002", "Bob", 4);
  bed_.Activity(true, {pbproto::AQiuSwitchType::AQiuSwitchMonster});
  ASSERT_TRUE(bed_.Deliver("AQiuChestNotify", R"({"TplID": 23, "Step": 2, "Col": 1, "TotalNum": 3, "IsInit": true, "GroupId": 4,
      "infoList": [{"Pid": "1002", "Slot": 1, "ChestID": 9, "Name": "Bob"}]})"));
  Data().ReorderConfirmShow = false;
  Data().WaitTime = 1750;
  // These are static members shared by the whole program, not part of the bed, so they are checked
  // apart from the nodes.
  SaveAQiuHelper::HeroId = 101;
  SaveAQiuHelper::OldForce = 900;
  SaveAQiuHelper::isBoss = true;
  ASSERT_TRUE(bed_.Bed().LogIn());  // a silent relogin runs no reset
  EXPECT_EQ(Data().mapDic.size(), 1u);
  EXPECT_TRUE(Data().info.has_value());
  EXPECT_EQ(bed_.Chests().infoList.size(), 1u);
  EXPECT_EQ(SaveAQiuHelper::HeroId, 101);
  // Runs the reset that precedes a game login; from here on the checks expect defaults, except for
  // WaitTime.
  bed_.Bed().Home().ResetForLogin();
  EXPECT_TRUE(Data().mapDic.empty());
  EXPECT_FALSE(Data().isFinStep);
  EXPECT_FALSE(Data().info.has_value());
  EXPECT_FALSE(Data().NearAttackInfo.has_value());
  EXPECT_EQ(Data().BossTotalDistance, 0);
  EXPECT_TRUE(Data().ReorderConfirmShow);
  EXPECT_EQ(Data().WaitTime, 1750) << "set by the stronghold screen from the season";
  EXPECT_TRUE(bed_.Chests().infoList.empty());
  EXPECT_EQ(bed_.Chests().TotalCount, 0);
  // The helper's values return to their defaults through SaveAQiuData's reset, which calls
  // SaveAQiuHelper::isInit.
  EXPECT_EQ(SaveAQiuHelper::HeroId, 0);
  EXPECT_EQ(SaveAQiuHelper::OldForce, 0);
  EXPECT_FALSE(SaveAQiuHelper::isBoss);
}

}  // namespace save_aqiu_data_test
}  // namespace activity
