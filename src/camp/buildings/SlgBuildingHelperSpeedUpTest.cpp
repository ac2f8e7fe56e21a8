/*
 * Tests how speed-up items are chosen for a queue and how a one-click research is planned, on
 * small tables loaded from CSV text. State comes in as JSON messages pushed through the test bed,
 * and each test starts from a fresh login. A test pushes its bag or bonus first, sets the clock
 * back to the fixed second and only then asks for a plan, since the end times are written relative
 * to that second. The research test adds its own academy table and then fills the CampServices
 * slots to run the same rules on the home tree.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgSpeedHelper.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampAcademySkillTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "net/messages/camp.pb.h"
#include "net/messages/camphospital.pb.h"
#include "net/messages/talent.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace {

using H = SlgBuildingHelper;

// Academy items of 5, 30 and 60 minutes; building items of 5; general items of 10 and 20.
class SpeedUpRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    // Item 603 stands before 601 and 602 in the text, while the lists are expected from small to
    // large, so the order cannot come from the rows.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Value1\nint32,ItemType,ItemSubType,int32\na,b,c,d\n,,,\n"
                        "603,1,3002,60\n601,1,3002,5\n602,1,3002,30\n611,1,3001,5\n501,1,3000,10\n502,1,3000,20\n"
                        "621,1,3003,1\n631,1,3004,2\n");
    // End times below are written as an offset from this second: now_ + 7 * 60 leaves exactly 420
    // seconds.
    now_ = core::GameTime::UnixTimeSeconds() + 1000;
  }
  // The tables are single shared instances. The academy table is unloaded too, although one test
  // alone fills it, so that its rows cannot reach another test.
  void TearDown() override {
    config::ItemTable::Instance().Unload();
    config::CampAcademySkillTable::Instance().Unload();
  }
  core::GameAgent& A() { return bed_.Agent(); }
  // The count is an int64, so that a test can give the bag a number that no plan entry can hold.
  static std::string Item(std::int32_t id, std::int64_t num) {
    return "{\"ItemUid\": \"i" + std::to_string(id) + "\", \"ItemID\": " + std::to_string(id) +
           ", \"Num\": " + std::to_string(num) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}";
  }
  // Replaces the whole bag, as isInit is true; items of an earlier call are gone. The clock is set
  // after the push because handling a push can let time run on.
  void Bag(const std::string& items) {
    bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [" + items + "]}");
    bed_.SetNow(now_);
  }
  // The order is kept, so the expectations also fix which item is planned first.
  static std::vector<std::pair<std::int32_t, std::int32_t>> Pairs(const std::vector<pbproto::AccelerateItem>& list) {
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (const auto& e : list) out.emplace_back(e.ItemId, e.Num);
    return out;
  }
  using P = std::vector<std::pair<std::int32_t, std::int32_t>>;

  CampTestBed bed_;
  std::int64_t now_ = 0;
};

TEST_F(SpeedUpRulesTest, WholeItemsLargestFirstThenTheSmallestRoundedUp) {
  Bag(Item(603, 1) + "," + Item(602, 5) + "," + Item(601, 10) + "," + Item(501, 9));
  // 5700 seconds: one item of 3600 leaves 2100, one of 1800 leaves 300, and one of 300 ends at 0.
  // The general item 501 is not needed.
  EXPECT_EQ(Pairs(H::AutoSpeedUp(now_ + 95 * 60, SpeedUpType::Academy)), (P{{603, 1}, {602, 1}, {601, 1}}));
  Bag(Item(601, 3));
  // 420 seconds: the first pass takes one item of 300, the second rounds the other 120 up to one
  // more, in the same entry.
  EXPECT_EQ(Pairs(H::AutoSpeedUp(now_ + 7 * 60, SpeedUpType::Academy)), (P{{601, 2}}));  // 3 minutes past the end
  // No own items: the general ones take the whole time.
  Bag(Item(501, 9) + "," + Item(502, 1));
  // 2100 seconds: 502 takes 1200 and the first 501 takes 600. The last 300 are rounded up to
  // another 501.
  EXPECT_EQ(Pairs(H::AutoSpeedUp(now_ + 35 * 60, SpeedUpType::Academy)), (P{{502, 1}, {501, 2}}));
  EXPECT_TRUE(H::AutoSpeedUp(now_ - 5, SpeedUpType::Academy).empty());  // already over
  EXPECT_TRUE(H::GetAutoSpeedUpList(0, SpeedUpType::Academy, true).empty());
  EXPECT_EQ(H::GetTotalTime_Minute({}), 0);
  pbproto::AccelerateItem two;
  two.ItemId = 602;
  two.Num = 2;
  EXPECT_EQ(H::GetTotalTime_Minute({two}), 60);
}

// The server's acceleration bonus and item counts at the ends: a worth no int32 holds is refused
// (the item takes nothing off), totals are held at the int64's end, an end time far off is no
// overflow.
TEST_F(SpeedUpRulesTest, BonusesAndCountsAtTheEndsAreRefusedOrHeld) {
  // The largest int64 as the owned count: the plan has to cut it down to what Num can hold.
  Bag(Item(602, 9223372036854775807) + "," + Item(501, 3));
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 697, "additionID": 3002, "value": 1e300}]})");
  bed_.SetNow(now_);
  // 1500 seconds hold two general items of 600, and the 300 left take a third.
  EXPECT_EQ(Pairs(H::AutoSpeedUp(now_ + 25 * 60, SpeedUpType::Academy)), (P{{501, 3}})) << "the academy items are worth nothing";
  pbproto::AccelerateItem many;
  many.ItemId = 602;
  many.Num = 2147483647;
  // Under the same bonus the totals do not drop to 0 as the worth of a single item does; they stop
  // at the largest value.
  EXPECT_EQ(H::GetTotalTime_Second({many}), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(H::GetTotalTime_Minute({many}), std::numeric_limits<std::int32_t>::max());
  // An empty initial list takes the bonus away, so item 602 is worth 1800 seconds again.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": []})");
  bed_.SetNow(now_);
  const auto far = H::AutoSpeedUp(std::numeric_limits<std::int64_t>::max(), SpeedUpType::Academy);
  ASSERT_FALSE(far.empty());
  // The larger item 603 is tried earlier, but the bag holds none, so its empty entry is dropped
  // and 602 comes first.
  EXPECT_EQ(far.front().ItemId, 602);
  EXPECT_EQ(far.front().Num, std::numeric_limits<std::int32_t>::max()) << "as many as an int32 holds";
}

TEST_F(SpeedUpRulesTest, TheFreeFinishTimeOfABuildingComesOffFirst) {
  Bag(Item(611, 5) + "," + Item(501, 5));
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 430, "additionID": 0, "value": 600}]})");
  bed_.SetNow(now_);
  // The building ends in 500 seconds, within the 600 free ones, so the shifted end lies 100
  // seconds in the past.
  EXPECT_TRUE(H::AutoSpeedUp(now_ + 500, SpeedUpType::Building).empty());
  // 900 seconds less the 600 free ones leave 300, exactly one item of 5 minutes.
  EXPECT_EQ(Pairs(H::AutoSpeedUp(now_ + 600 + 300, SpeedUpType::Building)), (P{{611, 1}}));
}

TEST_F(SpeedUpRulesTest, TheStrategiesListTheirOwnItemsThenTheGeneralOnes) {
  struct Case {
    SpeedUpType type;
    std::vector<std::int32_t> own;
  };
  for (const Case& c : {Case{SpeedUpType::Academy, {601, 602, 603}}, Case{SpeedUpType::Building, {611}},
                        Case{SpeedUpType::Beast, {621}}, Case{SpeedUpType::Hospital, {631}}}) {
    // Whole lists are compared, so an item that slipped into another type's list would fail the
    // test.
    EXPECT_EQ(SlgSpeedHelper::GetSpeedNormalItemList(c.type), c.own);
    std::vector<std::int32_t> all = c.own;
    all.insert(all.end(), {501, 502});
    EXPECT_EQ(SlgSpeedHelper::GetSpeedItemList(c.type), all);
  }
  // An unknown type gives no list at all, which is not the same as an empty list.
  EXPECT_EQ(SlgSpeedHelper::GetSpeedItemList(static_cast<SpeedUpType>(9)), std::nullopt);
  EXPECT_EQ(SlgSpeedHelper::GetResearchTime(static_cast<SpeedUpType>(0), 1), 0);
  // 200 is the second at which camp 10201 finishes in the login data, so for a building this is an
  // end time and not a duration.
  EXPECT_EQ(SlgSpeedHelper::GetResearchTime(SpeedUpType::Building, 10201), 200);
  EXPECT_EQ(SlgSpeedHelper::GetName(SpeedUpType::Building, 10101), "City");
  EXPECT_EQ(SlgSpeedHelper::GetTalentLevel(SpeedUpType::Building, 10101), 2);
  EXPECT_EQ(SlgSpeedHelper::GetTalentLevel(SpeedUpType::Beast, 4), 4);
  EXPECT_EQ(SlgSpeedHelper::GetTalentLevel(SpeedUpType::Academy, 77), 1);
  pbproto::AccelerateItem item;
  item.ItemId = 611;
  item.Num = 1;
  SlgSpeedHelper::ReqByType(item, SpeedUpType::Building, 10201);
  SlgSpeedHelper::ReqByType(std::vector{item}, SpeedUpType::Hospital, 10601);
  // The type decides the message: the single item for a building goes out as a CampRequest, the
  // list for the hospital as a CampHospitalRequest.
  ASSERT_TRUE(bed_.WaitFor("CampHospitalRequest", 1));
  ASSERT_TRUE(bed_.WaitFor("CampRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::CampRequest>("CampRequest")[0].CampId, 10201);
  EXPECT_EQ(bed_.Sent<pbproto::CampHospitalRequest>("CampHospitalRequest")[0].speedUpItemList.size(), 1u);
}

TEST_F(SpeedUpRulesTest, OneClickChainsCostsTimesAndBuildingLevels) {
  // A (1) level 5 needs B (2) at 3 and C (3) at 2; B level 3 needs D (4) at 1; E (5) and F (6) need each other.
  player::LoadCsvText(config::CampAcademySkillTable::Instance(),
                      "ID,Level,PreCampLv,PreSkillLv,Label,Line,OneQuickCost,OneQuickCostTime\n"
                      "int32,int32,list<int32>,list<int32>,AcademySkillLabelType,int32,list<int64>,int32\n"
                      "a,b,c,d,e,f,g,h\n,,,,,,,\n"
                      "1,1,,,1,1,\"9,10\",100\n1,2,,,1,1,\"9,30,8,1\",300\n1,3,,,1,1,\"9,60,8,2\",600\n"
                      "1,4,,,1,1,\"9,100\",1000\n1,5,\"10101,3\",\"2,3,3,2\",1,1,\"9,150,8,5,7,1\",1500\n"
                      "2,1,,,1,2,\"9,5\",50\n2,3,\"10201,2\",\"4,1\",1,2,\"9,20\",200\n"
                      "3,2,,,1,3,,0\n4,1,,,1,4,\"8,1\",10\n"
                      "5,1,,\"6,1\",2,1,,0\n6,1,,\"5,1\",2,1,,0\n");
  // A is learned to 3, B to 1, C to 2 and D not at all, so C already meets its demand.
  bed_.Push("CampAcademySkillNotify",
            R"({"isInit": true, "infoList": [{"Id": 1, "Level": 3}, {"Id": 2, "Level": 1}, {"Id": 3, "Level": 2}]})");
  // A at 5 asks for B at 3, which asks for D at 1. C is learned far enough and does not appear.
  EXPECT_EQ(H::GetFrontSkillConditionList(1, 5), (std::vector<std::int32_t>{1, 5, 2, 3, 4, 1}));
  EXPECT_TRUE(H::GetFrontSkillConditionList(1, 3).empty());
  EXPECT_TRUE(H::GetFrontSkillConditionList(5, 1).empty());  // a cycle: nothing
  EXPECT_EQ(H::SelectDiffValueFromList({7, 2, 9, 1, 7, 4}), (std::vector<std::int32_t>{7, 4, 9, 1}));
  EXPECT_EQ(H::AddDiffValueFromList(std::vector<std::int32_t>{7, 2, 9, 1, 7, 4}), (std::vector<std::int64_t>{7, 6, 9, 1}));
  EXPECT_EQ(H::GetSkillListExceptCurId(1, {1, 5, 2, 3, 1, 4}), (std::vector<std::int32_t>{2, 3}));
  // A from 3 to 5: differences item by item (9: 90, 8: 3, 7 new: 1); B from 1 to 3: 15; D from 0: its full list.
  EXPECT_EQ(H::GetFrontSkillCostList(1, 5), (std::vector<std::int64_t>{9, 90, 8, 3, 7, 1, 9, 15, 8, 1}));
  // 900 + 150 + 10 = 1060 seconds; D has no learned level to subtract.
  EXPECT_EQ(H::GetFrontSkillCostTime(1, 5), (1500 - 600) + (200 - 50) + 10);
  // The first pair comes from A's row for level 5, the second from B's row for level 3.
  EXPECT_EQ(H::GetFrontBuildingConditionList(1, 5), (std::vector<std::int32_t>{10101, 3, 10201, 2}));
  EXPECT_FALSE(H::CheckBuildingLevelEnough({10101, 3}, true));  // the city is at 2
  EXPECT_TRUE(H::CheckBuildingLevelEnough({10101, 2, 10201, 1}, true));
  EXPECT_TRUE(H::CheckTalentCanUp(1, true));        // level 4 has no building condition
  EXPECT_EQ(H::GetCurCanUpToMaxLevel(1, true), 4);  // level 5 needs the city at 3
  EXPECT_EQ(H::GetCurCanUpToMaxLevel(3, true), 2);  // complete
  // The home tree through its slots.
  CampServices::Get().homeTalentMaxLevel = [](std::int32_t) { return 3; };
  CampServices::Get().homeTalentLevel = [](std::int32_t) { return 1; };
  // Level 3 asks for building 40 at level 5, while the slot below puts each building at 4. Level 2
  // is therefore the highest that can be reached.
  CampServices::Get().homeFrontBuildingConditions = [](std::int32_t, std::int32_t level) {
    return level == 3 ? std::vector<std::int32_t>{40, 5} : std::vector<std::int32_t>{};
  };
  CampServices::Get().homeBuildingLevel = [](std::int32_t) { return 4; };
  EXPECT_TRUE(H::CheckTalentCanUp(7, false));
  EXPECT_EQ(H::GetCurCanUpToMaxLevel(7, false), 2);
  // A learned level below 0, down to the int's bottom, is walked from 0 to the same stop.
  for (const std::int32_t level : {-1, std::numeric_limits<std::int32_t>::min()}) {
    // Both runs start at 0, pass levels 1 and 2 without a condition and stop before 3.
    CampServices::Get().homeTalentLevel = [level](std::int32_t) { return level; };
    EXPECT_EQ(H::GetCurCanUpToMaxLevel(7, false), 2) << level;
  }
}

}  // namespace
}  // namespace camp
