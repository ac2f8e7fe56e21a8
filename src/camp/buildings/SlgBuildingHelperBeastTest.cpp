/*
 * Checks the beast training rules by pushing JSON server notifies into a test bed and reading the
 * results back through the static SlgBuildingHelper calls. The fixture loads small config tables,
 * and its helpers push one kind of notify each: trainer building, beast lists, running batch and
 * money. The rules read whatever was pushed last together with those tables, so the order of
 * pushes within a test matters. Expected values follow from the table rows in SetUp, which makes a
 * changed row there a change to the sums in many tests. Later tests push extreme counts to pin how
 * results are held at the ends of their integer types.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBCoachData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampSoldierLevelTable.h"
#include "config/CampTrainerLevelTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "net/messages/camptrainer.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace {

using H = SlgBuildingHelper;

// Fixture for the beast rules: a logged-in player with a level 1 trainer, camp 10501, and no
// beasts or batch until a test pushes them.
class BeastRulesTest : public ::testing::Test {
 protected:
  // Log-in comes first, since the closing Trainer(1) pushes into the logged-in player's data. The
  // rows use distinct costs per level, so a sum that takes in a wrong level shows up as a wrong
  // total.
  void SetUp() override {
    bed_.LogIn("t-ann");
    using player::LoadCsvText;
    // Trainer level 1 makes beasts up to level 5, level 2 up to 6; level 7 has no trainer level.
    LoadCsvText(config::CampTrainerLevelTable::Instance(),
                "Level,MaxSoldierLv,EachMaxSoldier,EachMaxUpgradeSoldier,MaxSoldier,MaxHelpCount\n"
                "int32,int32,int32,int32,int32,int32\na,b,c,d,e,f\n,,,,,\n1,5,5,8,100,1\n2,6,10,10,200,1\n");
    // Seven levels, while the trainer rows reach 5 and 6. Levels 6 and 7 have times but no item
    // costs, which gives the tests a level that is free to train. The Attr list of level 1 names
    // attribute 1 twice on purpose; the other levels have none.
    LoadCsvText(config::CampSoldierLevelTable::Instance(),
                "Level,Name,TrainCostSec,TrainCost,UpgradeCostSec,UpgradeCost,Attr\n"
                "int32,string,int32,list<int32>,int32,list<int32>,list<int32>\na,b,c,d,e,f,g\n,,,,,,\n"
                "1,B1,10,\"1,1\",0,,\"1,100,1,120\"\n2,B2,20,\"1,2\",20,\"1,2\",\n3,B3,30,\"1,3\",30,\"1,3\",\n"
                "4,B4,40,\"1,4\",40,\"1,4\",\n5,B5,100,\"1,10\",50,\"1,5\",\n6,B6,200,,60,,\n7,B7,300,,70,,\n");
    LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,ItemType\na,b\n,\n1,100\n");
    Trainer(1);
  }
  // The tables are reached through process-wide Instance() objects, so rows left loaded would
  // still be there for the next test in the binary.
  void TearDown() override {
    config::CampTrainerLevelTable::Instance().Unload();
    config::CampSoldierLevelTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }
  core::GameAgent& A() { return bed_.Agent(); }
  // Pushes the trainer building with isInit false, which updates this one camp; a push with isInit
  // true replaces the whole list, as the unlock test uses to take the trainer away. A start and
  // end of 0 mean that no level-up is running.
  void Trainer(std::int32_t level, std::int32_t start = 0, std::int32_t end = 0) {
    bed_.Push("CampNotify", "{\"isInit\": false, \"infos\": [{\"CampId\": 10501, \"Level\": " + std::to_string(level) +
                                ", \"StartTime\": " + std::to_string(start) + ", \"EndTime\": " + std::to_string(end) +
                                ", \"Skin\": 0, \"OpenCampAttr\": 0}]}");
  }
  // Replaces the trainer's beast data as a whole, so lists left out of a call become empty. The
  // idle beasts go to SoldierList and all owned ones to AllSoldierList, and nothing keeps the two
  // consistent. The value in real is the server's seconds per unit, used for a running batch
  // instead of the table time.
  void Beasts(double efficiency, const std::string& idle = "", const std::string& all = "", double real = 60) {
    bed_.Push("CampTrainerNotify", "{\"isInit\": true, \"info\": {\"TrainingEfficient\": " + std::to_string(efficiency) +
                                       ", \"RealTrainingCost\": " + std::to_string(real) + ", \"SoldierList\": [" + idle +
                                       "], \"AllSoldierList\": [" + all + "]}}");
  }
  // Pushes the current batch: count units of level lv between start and end, with done units of
  // doneLv already finished. The flag up tells an upgrade batch from a training batch, and helped
  // marks one the clan has already helped.
  void Batch(std::int32_t lv, std::int64_t count, std::int64_t start, std::int64_t end, bool up = false, std::int64_t done = 0,
             std::int32_t doneLv = 0, bool helped = false) {
    bed_.Push("CampTrainerTrainingNotify",
              "{\"TrainingSoldier\": {\"Lv\": " + std::to_string(lv) + ", \"Count\": " + std::to_string(count) +
                  "}, \"TrainedSoldier\": {\"Lv\": " + std::to_string(doneLv) + ", \"Count\": " + std::to_string(done) +
                  "}, \"StartTime\": " + std::to_string(start) + ", \"EndTime\": " + std::to_string(end) +
                  ", \"IsUp\": " + (up ? "true" : "false") + ", \"UpgradingSoldierLv\": 2, \"NextTrainPassedTime\": 0, " +
                  "\"IsHelped\": " + (helped ? "true" : "false") + ", \"SpeedUpSecond\": 0}");
  }
  // Sets the balance of money 1, the same id that the cost lists in the tables name as their item.
  void Money(std::int64_t amount) {
    bed_.Push("MoneyNotify", "{\"isInit\": true, \"infoList\": [{\"MoneyID\": 1, \"Amount\": " + std::to_string(amount) + "}]}");
  }

  // Holds the agent and the clock that the helpers above work on; gtest builds a new fixture, and
  // so a new bed, for each test.
  CampTestBed bed_;
};

// The trainer's top level is 5 here. A level below it is upgraded to the top, and its cost adds
// the upgrade columns of the levels above it, without its own row.
TEST_F(BeastRulesTest, LevelsBelowTheTrainersTopAreUpgradedWithTheSumOfTheLevelsAbove) {
  // Level 6 is above the top and level 5 is the top itself; neither has anything to be upgraded
  // to, so both are in train mode.
  for (auto [lv, up] : std::vector<std::pair<int, bool>>{{1, true}, {4, true}, {5, false}, {6, false}}) {
    EXPECT_EQ(H::CheckCanLevelUp(1, lv), up) << lv;
  }
  EXPECT_FALSE(H::CheckCanLevelUp(9, 1));  // no trainer row: train mode
  // Levels 4 and 5 give 40 + 50 = 90 seconds; from level 5 nothing is left to add.
  EXPECT_EQ(H::CalcUpgradeLevelSecCost(1, 3), 90);
  EXPECT_EQ(H::CalcUpgradeLevelSecCost(1, 5), 0);
  // Levels 3, 4 and 5 cost 3 + 4 + 5 = 12 of item 1; the 2 in level 2's own row is not part of it.
  EXPECT_EQ(H::CalcUpgradeLevelItemCost(1, 2), (std::vector<std::int32_t>{1, 12}));
  // The server's level at the int's ends: no wrap past the top, no walk up from the int's least.
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(H::CalcUpgradeLevelSecCost(1, kMax), 0);
  EXPECT_TRUE(H::CalcUpgradeLevelItemCost(1, kMax).empty());
  EXPECT_EQ(H::CalcUpgradeLevelSecCost(1, -kMax - 1), H::CalcUpgradeLevelSecCost(1, 0));
  EXPECT_EQ(H::CalcUpgradeLevelItemCost(1, -kMax - 1), H::CalcUpgradeLevelItemCost(1, 0));
  // The origin time follows the mode: level 3 gets the upgrade sum of 90, level 5 its own training
  // time of 100, and a level without a row 0.
  EXPECT_EQ(H::GetTrainOriginTime(1, 3), 90);
  EXPECT_EQ(H::GetTrainOriginTime(1, 5), 100);
  EXPECT_EQ(H::GetTrainOriginTime(1, 99), 0);
}

// The efficiency is turned into whole thousandths before the division. For level 5, with a base of
// 100 seconds, 1.25 becomes 1250 and gives 100 * 1000 / 1250 = 80.
TEST_F(BeastRulesTest, TimePerUnitDividesByTheTruncatedEfficiency) {
  struct Case {
    double efficiency;
    float seconds;
  };
  // 0.9999 is cut to 999 thousandths, not rounded to 1000, so the unit takes slightly more than
  // 100 seconds. An efficiency of 0 counts as 1 and leaves the base time, which also avoids a
  // division by zero.
  for (const Case& c : {Case{1.25, 80.0f}, Case{1.5, 66.666664f}, Case{0.9999, 100000.0f / 999}, Case{0.0, 100.0f}}) {
    Beasts(c.efficiency);
    EXPECT_FLOAT_EQ(H::GetTrainTime(1, 5, false), c.seconds) << c.efficiency;
  }
  EXPECT_EQ(H::GetTrainTime(1, 99, false), 0);
  // While a training batch runs, an upgrade-mode level is timed as training, and the
  // batch's own time is the server's.
  Beasts(1.0);
  const std::int64_t now = 5000;
  bed_.SetNow(now);
  // A training batch that started 10 seconds ago and still has 100 to go. Level 3 would otherwise
  // take the upgrade sum of 90; with this batch running it takes the 30 of its training column.
  Batch(5, 3, now - 10, now + 100);
  EXPECT_FLOAT_EQ(H::GetTrainTime(1, 3, false), 30);
  // The third argument asks for the batch's own time, which is the RealTrainingCost of 60 that
  // Beasts pushed by default.
  EXPECT_FLOAT_EQ(H::GetTrainTime(1, 3, true), 60);
  // The origin time does not look at the batch and stays at the upgrade sum.
  EXPECT_FLOAT_EQ(H::GetTrainOriginTime(1, 3), 90);
}

// A reduction of 0.15 turns level 5's unit price of 10 into 8.5, which is cut to 8 before the
// count is applied: 7 units cost 56. Cutting after the multiplication would give 59.
TEST_F(BeastRulesTest, CostsTruncateTheReducedUnitPriceBeforeTheCount) {
  Beasts(1.0);
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 666, "additionID": 0, "value": 0.15}]})");
  // The list starts with other values to show that the call replaces its output and does not
  // append to it.
  std::vector<std::int32_t> cost{9, 9};
  std::int32_t seconds = 0;
  H::CalcSelectCountBeastCost(1, 5, 7, cost, seconds);
  EXPECT_EQ(cost, (std::vector<std::int32_t>{1, 56}));
  // The reduction touches the price only; the time stays at 7 * 100 seconds.
  EXPECT_EQ(seconds, 700);
  // Level 6 has no item cost, so the list comes back empty, while the time is still 2 * 200.
  H::CalcSelectCountBeastCost(1, 6, 2, cost, seconds);
  EXPECT_TRUE(cost.empty());
  EXPECT_EQ(seconds, 400);
  // Owning exactly the price is enough; one more than the balance is not.
  Money(56);
  EXPECT_TRUE(H::CheckCostsEnough({1, 56}));
  EXPECT_FALSE(H::CheckCostsEnough({1, 57}));
}

// The default count is the smaller of what the money buys and the trainer's batch limit, which is
// 5 at trainer level 1.
TEST_F(BeastRulesTest, TheDefaultCountIsWhatThePlayerCanPayWithinTheBatchLimit) {
  Beasts(1.0);
  EXPECT_EQ(H::GetEachMaxTrainingCount(1, 5), 5);
  struct Case {
    std::int64_t owned;
    std::int32_t level;
    std::int64_t count;
  };
  // With a unit price of 10, 25 money buys 2 and 1000 would buy 100 but is capped at 5. Level 6
  // costs nothing, so even without money the batch limit of 5 applies.
  for (const Case& c : {Case{25, 5, 2}, Case{0, 5, 0}, Case{1000, 5, 5}, Case{0, 6, 5}}) {
    Money(c.owned);
    EXPECT_EQ(H::DefualtTrainingBeastCount(1, c.level), c.count) << c.owned << " " << c.level;
  }
  // Neither a beast level without a row nor a camp without trainer data gives a count: both yield
  // 0.
  EXPECT_EQ(H::DefualtTrainingBeastCount(1, 99), 0);
  EXPECT_EQ(H::GetEachMaxTrainingCount(9, 5), 0);
  // Upgrade mode: limited by the idle beasts of the level.
  Beasts(1.0, R"({"Lv": 2, "Count": 3})", R"({"Lv": 2, "Count": 3})");
  // The upgrade batch limit is 8, but 3 idle beasts of level 2 exist, so 3 is the answer; level 3
  // has none idle and gets 0.
  EXPECT_EQ(H::GetEachMaxTrainingCount(1, 2), 3);
  EXPECT_EQ(H::GetEachMaxTrainingCount(1, 3), 0);
  EXPECT_EQ(H::GetLevelTrainerMaxCount(), 100);
  // The room left is the trainer's total of 100 less the 3 beasts owned. It counts beasts of other
  // levels than the one asked for: those 3 are level 2.
  EXPECT_EQ(H::GetMaxTrainingCount(1, 5), 97);
}

// Receivable units are those the server reports as finished plus the elapsed seconds divided by
// the real unit time, in whole units.
TEST_F(BeastRulesTest, ReceivableUnitsCountTheFinishedAndThoseWhoseTimeHasPassed) {
  Beasts(1.0, "", "", 60);
  const std::int64_t now = 10000;
  bed_.SetNow(now);
  EXPECT_EQ(H::GetCanReceiveBeastCount(), 0);
  // 470 seconds at 60 each make 7 whole units; with the 3 already finished that is 10.
  Batch(5, 10, now - 470, now + 130, false, 3, 5);
  EXPECT_EQ(H::GetCanReceiveBeastCount(), 10);
  EXPECT_TRUE(H::CheckHasBeastCanReceive(1, 5));
  Batch(5, 10, now - 470, now + 130);
  EXPECT_EQ(H::GetCanReceiveBeastCount(), 7);
  EXPECT_TRUE(H::CheckHasBeastCanReceive(1, 5));
  // After 10 seconds the first unit is not done, so there is nothing to receive.
  Batch(5, 10, now - 10, now + 590);
  EXPECT_EQ(H::GetCanReceiveBeastCount(), 0);
  EXPECT_FALSE(H::CheckHasBeastCanReceive(1, 5));
  // This batch ended 100 seconds ago. Its 700 seconds would make 11 units at 60 each, but the
  // answer stays at the batch's count of 10.
  Batch(5, 10, now - 700, now - 100);
  EXPECT_EQ(H::GetCanReceiveBeastCount(), 10);
  EXPECT_TRUE(H::CheckHasBeastCanReceive(1, 5));
  // A unit time of 0 finishes nothing instead of dividing by it.
  Beasts(1.0, "", "", 0);
  Batch(5, 10, now - 10, now + 590, false, 2, 5);
  EXPECT_EQ(H::GetCanReceiveBeastCount(), 2);
}

// A level's condition names the lowest trainer level whose top reaches it. The condition depends
// on the tables alone, while the unlock check compares it with the trainer level the account has
// at the time of the call.
TEST_F(BeastRulesTest, UnlockConditionsComeFromTheTablesAndAreTestedAgainstTheAccountEachCall) {
  const auto cond6 = H::GetBeastConds(6);
  ASSERT_TRUE(cond6);
  ASSERT_EQ(cond6->size(), 1u);
  // Trainer level 1 reaches 5 and level 2 reaches 6, so beast level 6 needs trainer level 2.
  EXPECT_EQ((*cond6)[0].needLv, 2);
  EXPECT_EQ((*cond6)[0].buildId, 10501);
  EXPECT_FALSE(H::CheckBeastUnlock(6));
  EXPECT_TRUE(H::CheckBeastUnlock(5));
  // Level 7 has a beast row but no trainer level reaches it. It gets a condition with needLv -1,
  // which must read as locked and not as a level that every trainer exceeds.
  EXPECT_EQ(H::GetBeastConds(7)->at(0).needLv, -1);
  EXPECT_FALSE(H::CheckBeastUnlock(7));
  // A level without a beast row has no conditions at all, and with nothing to fail it counts as
  // unlocked.
  EXPECT_FALSE(H::GetBeastConds(99));
  EXPECT_TRUE(H::CheckBeastUnlock(99));
  Trainer(2);
  EXPECT_TRUE(H::CheckBeastUnlock(6));
  // Another account without the trainer: the level is locked again.
  bed_.Push("CampNotify", R"({"isInit": true, "infos": []})");
  EXPECT_FALSE(H::CheckBeastUnlock(6));
  EXPECT_FALSE(H::CheckBeastUnlock(1));
}

// The remaining help count comes from a service hook, and the rule puts its own tests in front of
// it. The steps below lift one obstacle at a time: first the missing clan, then the missing second
// member.
TEST_F(BeastRulesTest, HelpNeedsAClanWithOthersAndABatchNotYetHelped) {
  CampServices::Get().remainTrainHelpedTimes = [] { return 3; };
  EXPECT_EQ(H::GetAskHelpTimes(), 0);  // no clan
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "ClanUid": "c-9", "seasonID": 4}})");
  EXPECT_EQ(H::GetAskHelpTimes(), 0);  // alone in it
  bed_.Push("ClanMemberNotify", R"({"isInit": true, "infoList": [{"PlayerUid": "1001"}, {"PlayerUid": "1002"}]})");
  EXPECT_EQ(H::GetAskHelpTimes(), 3);
  // A negative count from the hook is raised to 0.
  CampServices::Get().remainTrainHelpedTimes = [] { return -2; };
  EXPECT_EQ(H::GetAskHelpTimes(), 0);
  CampServices::Get().remainTrainHelpedTimes = [] { return 3; };
  // The hook is back at 3, so the 0 comes from the batch, whose IsHelped is true.
  Batch(5, 1, 1, 2, false, 0, 0, true);
  EXPECT_EQ(H::GetAskHelpTimes(), 0);
}

// GetTraningState2 gives 1 without a batch, 2 while one runs and 3 once it has ended and waits.
// GetBubbleState returns 1 when nothing runs and 2 when something does, and then sets working to 1
// for the batch or 0 for the building.
TEST_F(BeastRulesTest, StatesAndTheBubbleFollowTheBatchAndTheBuilding) {
  Beasts(1.0);
  const std::int64_t now = 20000;
  bed_.SetNow(now);
  // Both start at 7, a value the rule does not produce, so that an untouched output can be told
  // from a written one.
  std::int32_t working = 7, bubble = 7;
  EXPECT_EQ(H::GetTraningState2(), 1);
  EXPECT_EQ(H::GetCurBuildingState(), 1);
  EXPECT_EQ(H::GetBubbleState(working, bubble), 1);
  EXPECT_EQ(working, 7);  // left as the caller set it
  EXPECT_EQ(bubble, 0);
  Batch(5, 3, now - 100, now + 100);
  EXPECT_EQ(H::GetTraningState(), 1);
  // The level must match: the batch trains level 5, so level 4 is not in training.
  EXPECT_TRUE(H::IsTrainingState(5));
  EXPECT_FALSE(H::IsTrainingState(4));
  EXPECT_TRUE(H::LevelBeastIsTraining(1, 5));
  EXPECT_EQ(H::GetTraningState2(), 2);
  EXPECT_EQ(H::GetBubbleState(working, bubble), 2);
  EXPECT_EQ(working, 1);
  // The building levels up too: the one that started first is shown; equal starts show the building.
  Trainer(1, static_cast<std::int32_t>(now - 50), static_cast<std::int32_t>(now + 50));
  EXPECT_EQ(H::GetCurBuildingState(), 2);
  EXPECT_EQ(H::GetBubbleState(working, bubble), 2);
  EXPECT_EQ(working, 1);
  Trainer(1, static_cast<std::int32_t>(now - 100), static_cast<std::int32_t>(now + 50));
  EXPECT_EQ(H::GetBubbleState(working, bubble), 2);
  EXPECT_EQ(working, 0);
  // The batch ended a second ago, while the building still levels up until now + 50. IsRelax is
  // true all the same, as it looks at the batch and not at the building.
  Batch(5, 3, now - 300, now - 1);
  EXPECT_TRUE(H::IsRelax());
  EXPECT_EQ(H::GetTraningState(), 0);
  EXPECT_EQ(H::GetTraningState2(), 3);
  // The duration is end minus start, 300 - 1 = 299 seconds, and does not depend on the clock.
  EXPECT_EQ(H::GetTrainingDurationTime(), 299);
}

// The 20 beasts of level 1 split into 8 in teams, 3 at the gate, 5 in hospital and 4 idle.
TEST_F(BeastRulesTest, TalliesSplitTheBeastsBetweenTeamsGateHospitalAndTrainer) {
  Beasts(1.0, R"({"Lv": 1, "Count": 4})", R"({"Lv": 1, "Count": 20}, {"Lv": 2, "Count": 0}, {"Lv": 3, "Count": 5})");
  // In the first seat the second entry of level 1, with 100, is not added, and neither are the 50
  // minor injured. Team beasts are therefore 6 + 2 = 8. Camp 10801 is tallied as the gate and not
  // as a team.
  bed_.Push("CampCoachListNotify", R"({"isInit": true, "info": [
      {"CampId": 501, "Index": 1, "Power": 1, "Stamina": 1, "Destruction": 1, "Burden": 1, "Speed": 1, "SoldierLimit": 1,
       "StaminaLimit": 1, "LastStaminaRecoverTime": 0, "CollectEfficient": 1,
       "CampCoachSlots": [{"Idx": 1, "HeroUid": "h", "Soldiers": [{"Lv": 1, "Count": 6}, {"Lv": 1, "Count": 100}],
                           "MinorInjuredSoldiers": [{"Lv": 1, "Count": 50}]},
                          {"Idx": 2, "HeroUid": "i", "Soldiers": [{"Lv": 1, "Count": 2}]}]},
      {"CampId": 10801, "Index": 0, "Power": 1, "Stamina": 1, "Destruction": 1, "Burden": 1, "Speed": 1, "SoldierLimit": 1,
       "StaminaLimit": 1, "LastStaminaRecoverTime": 0, "CollectEfficient": 1,
       "CampCoachSlots": [{"Idx": 1, "HeroUid": "", "Soldiers": [{"Lv": 1, "Count": 3}]}]}]})");
  bed_.Push("CampHospitalNotify",
            R"({"isInit": true, "Soldier": [{"Lv": 1, "Count": 4}], "HealingSoldier": [{"Lv": 1, "Count": 1}],
      "StartTime": 0, "LastHealTime": 0, "EndTime": 0, "SpeedUpSecond": 0})");
  const auto tallies = H::GetBeastForceData(1);
  ASSERT_EQ(tallies.size(), 2u);
  EXPECT_EQ(tallies[0].beastLv, 1);
  EXPECT_EQ(tallies[0].allCount, 20);
  EXPECT_EQ(tallies[0].coacohCount, 8);
  EXPECT_EQ(tallies[0].gateCount, 3);
  // Waiting and healing beasts both count: 4 + 1.
  EXPECT_EQ(tallies[0].hospitalCount, 5);
  EXPECT_EQ(tallies[0].lastCount, 4);
  // Level 2 is listed with a count of 0 and gets no tally, so level 3 comes second.
  EXPECT_EQ(tallies[1].beastLv, 3);
  EXPECT_TRUE(H::GetBeastForceData(9).empty());
  EXPECT_EQ(H::GetBeastAllCount(), 25);
  EXPECT_EQ(H::GetBeastTrainCount(), 4);

  const auto all = H::GetAllLevelInfoData();
  // This list has one entry for each row of the beast level table, whether or not the player owns
  // beasts of that level.
  ASSERT_EQ(all.size(), 7u);
  EXPECT_EQ(all[0].name, "B1");
  EXPECT_EQ(all[0].lastCount, 4);
  EXPECT_TRUE(all[0].unlock);
  EXPECT_EQ(all[0].attrs.size(), 1u);  // the later pair of attribute 1 replaces the earlier
  // Level 2 has an empty Attr column, which gives null and not an empty set.
  EXPECT_EQ(H::GetBeastAttr(2), nullptr);
}

// Counts near the int64 maximum: the totals hold at the maximum instead of overflowing.
TEST_F(BeastRulesTest, TimesAndCostsPastTheIntAreHeldAtItsEndsInsteadOfCast) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  // An efficiency whose thousandfold the int can not hold counts as 1, like one that truncates to 0.
  Beasts(1e12);
  EXPECT_FLOAT_EQ(H::GetTrainTime(1, 5, false), 100);
  // The smallest efficiency makes 100 000 seconds a unit: a large batch's time and cost hold at the top.
  Beasts(0.001);
  std::vector<std::int32_t> cost;
  std::int32_t seconds = 0;
  // At 100 000 seconds and 10 items a unit, both products pass the int's range.
  H::CalcSelectCountBeastCost(1, 5, kMost, cost, seconds);
  EXPECT_EQ(seconds, kMost);
  EXPECT_EQ(cost, (std::vector<std::int32_t>{1, kMost}));
  // A batch count the int can not hold gives a receivable count held at the top.
  Beasts(1.0, "", "", 60);
  const std::int64_t now = 10000;
  bed_.SetNow(now);
  // The finished count alone is already the int64 maximum, so adding to it must not wrap before
  // the result is narrowed to an int.
  Batch(5, std::numeric_limits<std::int64_t>::max(), now - 10, now + 590, false, std::numeric_limits<std::int64_t>::max(), 5);
  EXPECT_EQ(H::GetCanReceiveBeastCount(), kMost);
}

TEST_F(BeastRulesTest, TotalsOfCountsNearTheInt64MaximumHoldThere) {
  // Two idle entries at the maximum make the idle total overflow on the second addition; in the
  // list of all beasts, the 5 of level 3 do the same.
  Beasts(1.0, R"({"Lv": 1, "Count": 9223372036854775807}, {"Lv": 2, "Count": 9223372036854775807})",
         R"({"Lv": 1, "Count": 9223372036854775807}, {"Lv": 3, "Count": 5})");
  EXPECT_EQ(H::GetBeastAllCount(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(H::GetBeastTrainCount(), std::numeric_limits<std::int64_t>::max());
  // The room left is negative, held at the int minimum, not wrapped round to a positive count.
  EXPECT_EQ(H::GetMaxTrainingCount(1, 1), std::numeric_limits<std::int32_t>::lowest());
  EXPECT_EQ(H::GetEachMaxTrainingCount(1, 1), 8);  // the level-up batch limit, below the idle count held
  const auto all = H::GetAllLevelInfoData();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all[0].lastCount, std::numeric_limits<std::int32_t>::max());

  // The tallies of teams, gate and hospital are summed in 64 bits and held at the int's ends.
  bed_.Push("CampCoachListNotify", R"({"isInit": true, "info": [
      {"CampId": 501, "Index": 1, "Power": 1, "Stamina": 1, "Destruction": 1, "Burden": 1, "Speed": 1, "SoldierLimit": 1,
       "StaminaLimit": 1, "LastStaminaRecoverTime": 0, "CollectEfficient": 1,
       "CampCoachSlots": [{"Idx": 1, "HeroUid": "h", "Soldiers": [{"Lv": 1, "Count": 9223372036854775807}]},
                          {"Idx": 2, "HeroUid": "i", "Soldiers": [{"Lv": 1, "Count": 9223372036854775807}]}]},
      {"CampId": 10801, "Index": 0, "Power": 1, "Stamina": 1, "Destruction": 1, "Burden": 1, "Speed": 1, "SoldierLimit": 1,
       "StaminaLimit": 1, "LastStaminaRecoverTime": 0, "CollectEfficient": 1,
       "CampCoachSlots": [{"Idx": 1, "HeroUid": "", "Soldiers": [{"Lv": 1, "Count": -9223372036854775807}]}]}]})");
  bed_.Push("CampHospitalNotify", R"({"isInit": true, "Soldier": [{"Lv": 1, "Count": 9223372036854775807}],
      "HealingSoldier": [{"Lv": 1, "Count": 9223372036854775807}], "StartTime": 0, "LastHealTime": 0, "EndTime": 0, "SpeedUpSecond": 0})");
  const auto tallies = H::GetBeastForceData(1);
  ASSERT_FALSE(tallies.empty());
  EXPECT_EQ(tallies[0].allCount, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(tallies[0].coacohCount, std::numeric_limits<std::int32_t>::max());
  // The gate's count is pushed as a large negative number to reach the lower end; the other
  // tallies reach the upper one.
  EXPECT_EQ(tallies[0].gateCount, std::numeric_limits<std::int32_t>::lowest());
  EXPECT_EQ(tallies[0].hospitalCount, std::numeric_limits<std::int32_t>::max());
  const auto& teams = bed_.Agent().Get<SlgBCoachData>().Infos;
  ASSERT_FALSE(teams.empty());
  // The team sum is an int64, so unlike the tallies above it is held at the int64 maximum and not
  // at the int's.
  EXPECT_EQ(H::GetSoldierNum(teams.front()), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace camp
