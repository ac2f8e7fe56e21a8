/*
 * Checks the rows, conditions, costs, storage limits and help keys that building screens take from
 * SlgBuildingViewHelper. The fixture fills the shared config tables from CSV text, while player
 * state such as building levels and bonuses arrives as pushed notifications. The tests then
 * compare the helper's output with rows worked out by hand from those small tables. An expected
 * number therefore depends on the rows in SetUp, and a change there has to be carried into the
 * cases.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "camp/buildings/SlgBuildingViewHelper.h"
#include "camp/testing/CampTestBed.h"
#include "config/AttributeTextTable.h"
#include "config/CampBarrackLevelTable.h"
#include "config/CampCityLevelTable.h"
#include "config/CampCoachLevelTable.h"
#include "config/CampFactoryChildLevelTable.h"
#include "config/CampFactoryChildTable.h"
#include "config/CampFactoryLevelTable.h"
#include "config/CampHospitalLevelTable.h"
#include "config/CampIcuLevelTable.h"
#include "config/CampLevelAttrTable.h"
#include "config/CampLevelTable.h"
#include "config/CampRampartLevelTable.h"
#include "config/CampTable.h"
#include "config/CampTrainerLevelTable.h"
#include "config/ItemTable.h"
#include "core/testing/LogCapture.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/TextDialog.h"
#include "ui/UIDialogManager.h"

namespace camp {
namespace view_rules_test {

using VH = SlgBuildingViewHelper;
using ViewRows = std::vector<SlgBuildingUpgradeAttr>;
using player::LoadCsvText;
using player::UITextHelper;

SlgBuildingUpgradeAttr Row(std::string name, std::string before, std::string after, std::int32_t idx = 0) {
  return {std::move(name), std::move(before), std::move(after), idx};
}

// Small camp tables: one building of every kind at levels 1 and 2, most of them with a
// level 3 row as well, so that level 2 is an inner level and 3 or 2 the top.
class ViewRulesTest : public ::testing::Test {
 protected:
  // Each table text opens with four header lines, names and types first, and its data begins on
  // the fifth. A quoted cell holds a list, so "1,5" is one cell with two numbers, and an empty
  // cell gives an empty list.
  void SetUp() override {
    bed_.LogIn("t-ann");
    player::PlayerTestBed::LoadTexts(
        "SlgCampScore,Score\nMasterAttrName,Master {0}\nSlgBeastCampGetTip,Loot {0}\n"
        "CampCityPeopleOutputDay,{0}/day\nAutoBattleSeconds,{0}s\nCampCityTempMaxPeople,People\n");
    LoadCsvText(config::CampTable::Instance(),
                "ID,Type,Name\nint32,CampType,string\na,b,c\n,,\n"
                "1001,1,City\n1002,2,House\n3001,3,Farm\n3011,4,Field\n3012,4,Field 2\n5001,5,Trainer\n"
                "6001,6,Hospital\n7001,7,Barrack\n8001,8,Rampart\n9001,9,Coach\n1000,10,College\n1203,12,Aid\n"
                "4444,11,Odd\n");
    // UpgradeCondition holds pairs of building id and level. Conditions and costs sit on the row
    // of the level being reached: going from 1 to 2 reads the level 2 row. The amount 5000000000
    // does not fit in 32 bits, and level 3 has no cost at all.
    LoadCsvText(config::CampLevelTable::Instance(),
                "ID,Level,UpgradeCondition,UpgradeCostSec,UpgradeCost,Score,Season\n"
                "int32,int32,list<int32>,int32,list<int64>,int64,int32\na,b,c,d,e,f,g\n,,,,,,\n"
                "3001,1,,10,\"1,5\",100,1\n3001,2,\"1001,5,1002,3\",10,\"1,5000000000,2,7\",200,1\n"
                "3001,3,\"1001,5\",10,,300,1\n7001,1,,0,,10,1\n7001,2,,0,,20,1\n1002,1,,0,,1,1\n");
    // 10 people per 60 minutes make 10 × 1440 / 60 = 240 a day at level 1, and 20 make 480 at
    // level 2. Defence (index 2) appears only at level 2, so the merge has to supply its level 1
    // side as zero.
    LoadCsvText(config::CampCityLevelTable::Instance(),
                "Level,Season,TempMaxPeople,PeopleOutput,OutputMinute,AttrAddition\n"
                "int32,int32,int32,int32,int32,list<double>\na,b,c,d,e,f\n,,,,,\n"
                "1,1,100,10,60,\"1,5\"\n2,1,200,20,60,\"1,8,2,3\"\n");
    LoadCsvText(config::CampFactoryLevelTable::Instance(),
                "ID,Level,OutputLimit,ProtectOutput,MaxWorker\nint32,int32,int64,int64,int32\na,b,c,d,e\n,,,,\n"
                "3001,1,1000,100,3\n3001,2,2000,200,4\n");
    LoadCsvText(config::CampFactoryChildTable::Instance(),
                "CampId,MainCampId,OutputItemID\nint32,int32,int32\na,b,c\n,,\n3011,3001,2\n3012,3001,2\n");
    LoadCsvText(config::CampFactoryChildLevelTable::Instance(),
                "ID,Level,MaxOutput,Output,MaxOutputMinute,Efficient\nint32,int32,int32,int32,int32,float\n"
                "a,b,c,d,e,f\n,,,,,\n3011,1,50,0,6,0.1\n3011,2,80,0,9,0.2\n");
    LoadCsvText(config::CampTrainerLevelTable::Instance(),
                "Level,MaxSoldierLv,EachMaxSoldier,MaxSoldier\nint32,int32,int32,int32\na,b,c,d\n,,,\n1,2,30,400\n");
    LoadCsvText(config::CampHospitalLevelTable::Instance(), "Level,Capacity\nint32,int32\na,b\n,\n1,500\n2,700\n");
    LoadCsvText(config::CampBarrackLevelTable::Instance(),
                "Level,EagleCount,CoachFreeFixCount,FixStamina,WeekRobLimit\nint32,int32,int32,int32,list<int32>\n"
                "a,b,c,d,e\n,,,,\n1,0,2,5,\"31,1000\"\n2,1,3,6,\"31,1500,32,400\"\n");
    LoadCsvText(config::CampRampartLevelTable::Instance(),
                "Level,Hp,CDHealSec,HealHp,MaxEachHeroSoldier,AttrAddition\nint32,int32,int32,int32,int32,list<double>\n"
                "a,b,c,d,e,f\n,,,,,\n1,900,30,9,60,\n2,1200,25,12,70,\"1,4\"\n");
    LoadCsvText(config::CampCoachLevelTable::Instance(),
                "Level,MaxEachHeroSoldier,MaxStamina,Speed,AttrAddition\nint32,int32,int32,int32,list<double>\n"
                "a,b,c,d,e\n,,,,\n1,10,20,30,\"1,5\"\n2,11,21,31,\"1,6,2,2\"\n");
    LoadCsvText(config::CampIcuLevelTable::Instance(), "Level,AttrList\nint32,list<double>\na,b\n,\n1,\"1,10\"\n2,\"1,20\"\n");
    LoadCsvText(config::CampLevelAttrTable::Instance(),
                "ID,Level,AttrList\nint32,int32,list<double>\na,b,c\n,,\n3001,1,\"1,7\"\n3001,2,\"1,9\"\n");
    LoadCsvText(config::AttributeTextTable::Instance(),
                "Attr,Index,Name\nstring,int32,string\na,b,c\n,,\nAtk,1,Attack\nDef,2,Defence\n");
    LoadCsvText(config::ItemTable::Instance(), "ID,Type,Name\nint32,ItemType,string\na,b,c\n,,\n31,1,Wood\n");
    Levels({{1001, 5}, {1002, 2}, {3011, 1}});
  }
  // The tables are reached through Instance() and outlive the fixture, so rows left in them would
  // be seen by tests that run later in the same process.
  void TearDown() override {
    config::CampFactoryLevelTable::Instance().Unload();
    config::CampFactoryChildTable::Instance().Unload();
    config::CampFactoryChildLevelTable::Instance().Unload();
    config::CampTrainerLevelTable::Instance().Unload();
    config::CampHospitalLevelTable::Instance().Unload();
    config::CampBarrackLevelTable::Instance().Unload();
    config::CampRampartLevelTable::Instance().Unload();
    config::CampCoachLevelTable::Instance().Unload();
    config::CampIcuLevelTable::Instance().Unload();
    config::CampLevelAttrTable::Instance().Unload();
    config::AttributeTextTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }
  // Camp records at the levels given.
  void Levels(std::initializer_list<std::pair<std::int32_t, std::int32_t>> levels) {
    std::string infos;
    for (const auto& [id, level] : levels) {
      if (!infos.empty()) infos += ", ";
      infos += "{\"CampId\": " + std::to_string(id) + ", \"Level\": " + std::to_string(level) +
               ", \"StartTime\": 0, \"EndTime\": 0, \"Skin\": 0, \"OpenCampAttr\": 0}";
    }
    // isInit is false, so the push updates the records it names and keeps the others. The
    // conditions test relies on this: it raises only 1002 and still finds 1001 at level 5.
    bed_.Push("CampNotify", "{\"isInit\": false, \"infos\": [" + infos + "]}");
  }
  static std::string V(std::int32_t idx, double v) { return UITextHelper::GetAttrValueByAttrIdx(idx, v); }
  static std::string V0(std::int32_t idx) { return UITextHelper::GetAttrValueByAttrIdx(idx, 0); }

  CampTestBed bed_;
};

// With needCur and needAdd set, limits show the current state beside them, as in 0/1000 for the
// barrack, and attribute values get a plus sign. Some kinds are asked in both modes because whole
// rows come and go with the flags.
TEST_F(ViewRulesTest, EveryKindShowsItsRowsInBothModes) {
  struct Case {
    std::int32_t id;
    std::int32_t level;
    bool needScore, needCur, needAdd;
    ViewRows rows;
  };
  const std::string atk5 = V(1, 5), atk8 = V(1, 8), def3 = V(2, 3), def0 = V0(2);
  // Some numbers are sums or conversions. The factory total 1050 is its own 1000 plus 50 from
  // child 3011 at level 1, and its After is 0 although level 2 has a row. An efficiency of 0.1
  // reads 10.0%. A missing next level shows differently by kind: 0 for the trainer, empty text for
  // the coach, and the current value repeated for first aid.
  const Case cases[] = {
      // The city: people with the day's output only without needCur, attributes merged from both levels.
      {1001,
       1,
       false,
       true,
       true,
       {Row("People", "100", "200"), Row("Attack", "+" + atk5, "+" + atk8, 1), Row("Defence", "+" + def0, "+" + def3, 2)}},
      {1001,
       1,
       false,
       false,
       false,
       {Row("People", "100", "200"), Row("CampCityPeopleOutput", "240/day", "480/day"), Row("Attack", atk5, atk8, 1),
        Row("Defence", def0, def3, 2)}},
      // The factory: the total limit counts the child at its level; the score mode shows the limit per level.
      {3001,
       1,
       false,
       true,
       true,
       {Row("CampFactoryOutputLimitTotal3001", "1050", "0"), Row("CampFactoryProtectOutput3001", "100", "200"),
        Row("CampFactoryMaxWorker", "3", "4")}},
      {3001,
       1,
       true,
       false,
       false,
       {Row("Score", UITextHelper::GetFight(std::int64_t{100}), UITextHelper::GetFight(std::int64_t{200})),
        Row("CampFactoryOutputLimit3001", "1000", "2000"), Row("CampFactoryProtectOutput3001", "100", "200"),
        Row("CampFactoryMaxWorker", "3", "4"), Row("Master " + UITextHelper::GetAttrName(1, false), V(1, 7), V(1, 9))}},
      // The child factory's keys carry its main factory's id.
      {3011,
       1,
       false,
       true,
       true,
       {Row("CampFactoryChildEfficient3001", "10.0%", "20.0%"), Row("CampFactoryChildMaxOutputMinute3001", "6分", "9分"),
        Row("CampFactoryChildMaxOutput3001", "50", "80")}},
      {5001,
       1,
       false,
       true,
       true,
       {Row("CampTrainerMaxSoldierLv", "2", "0"), Row("CampTrainerMaxSoldier", "400", "0"),
        Row("CampTrainerEachMaxSoldier", "30", "0")}},
      {6001, 1, false, true, true, {Row("CampHospitalCapacity", "500", "700"), Row("CampHospitalHealPct", "100%", "100%")}},
      // The barrack: 0 plundered of 1000, the item only the next level limits "0/0"; no eagle row at 0 with needCur.
      {7001,
       1,
       false,
       true,
       true,
       {Row("Loot Wood", "0/1000", "1500", 31), Row("Loot 32", "0/0", "400", 32), Row("CampAcademyFixStamina", "5", "6"),
        Row("CampAcademyCoachFreeFixCount", "2", "3")}},
      {7001,
       1,
       true,
       false,
       false,
       {Row("Score", UITextHelper::GetFight(std::int64_t{10}), UITextHelper::GetFight(std::int64_t{20})),
        Row("Loot Wood", "1000", "1500", 31), Row("Loot 32", "0", "400", 32), Row("CampAcademyFixStamina", "5", "6"),
        Row("CampAcademyCoachFreeFixCount", "2", "3"), Row("CampAcademyEagleCount", "0", "1")}},
      // The rampart's attribute row only in the score mode, from 0 when the current level has none.
      {8001,
       1,
       false,
       true,
       true,
       {Row("CampRampartHp", "900", "1200"), Row("CampRampartCDHealSec", "30s", "25s"), Row("CampRampartHealHp", "9", "12"),
        Row("CampRampartMaxEachHeroSoldier", "60", "70")}},
      // The coach at its top level: empty next values, its attributes without the next pass.
      {9001,
       2,
       false,
       true,
       true,
       {Row("CampCoachMaxEachHeroSoldier", "11", ""), Row("CampCoachMaxStamina", "21", ""), Row("CampCoachSpeed", "31", ""),
        Row("Attack", "+" + V(1, 6), "", 1), Row("Defence", "+" + V(2, 2), "", 2)}},
      {1000,
       1,
       false,
       true,
       true,
       {Row("CampAcademyBaseSkillLevel", "0", "0"), Row("CampAcademyWarCoachLevel", "0", "0"),
        Row("CampAcademyCountryLevel", "0", "0"), Row("CampAcademyStudyLevel", "0", "0")}},
      // First aid: next level's values, and at the top level the current value on both sides.
      {1203,
       1,
       false,
       true,
       true,
       {Row(UITextHelper::GetMixedAttrName(1, false), UITextHelper::GetMixedAttrValue(1, 10.0),
            UITextHelper::GetMixedAttrValue(1, 20.0))}},
      {1203,
       2,
       false,
       true,
       true,
       {Row(UITextHelper::GetMixedAttrName(1, false), UITextHelper::GetMixedAttrValue(1, 20.0),
            UITextHelper::GetMixedAttrValue(1, 20.0))}},
  };
  for (const Case& c : cases) {
    const pbproto::CampType kind = config::CampTable::Instance().Get(c.id)->Type;
    // Score cases go through GetAttrList, which is given no kind and must find it from the id. The
    // rest call GetAttrListByType with the kind, so both entry points are exercised.
    const ViewRows got = c.needScore ? VH::GetAttrList(c.id, c.level, c.needScore, c.needCur, c.needAdd)
                                     : VH::GetAttrListByType(c.id, c.level, kind, c.needCur, c.needAdd, false);
    // The sizes must match before the loop indexes the expected rows by positions in got. A
    // mismatch ends the whole test, so later cases are not run after it.
    ASSERT_EQ(got.size(), c.rows.size()) << c.id << " at " << c.level;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i], c.rows[i]) << c.id << " row " << i << ": " << got[i].Name << " | " << got[i].Before << " | "
                                   << got[i].After;
    }
  }
  // A kind outside the list, an unknown building and a building without level rows give nothing.
  EXPECT_TRUE(VH::GetAttrList(4444, 1, false, true, true).empty());
  EXPECT_TRUE(VH::GetAttrList(9999, 1, false, true, true).empty());
  // 6001 has hospital rows and gives two rows without the score. The score mode also needs a
  // CampLevel row, which it lacks, and then returns nothing, not even the capacity.
  EXPECT_TRUE(VH::GetAttrList(6001, 1, true, false, false).empty());
}

// Level 0 stands for a building not yet built: its missing row is expected and stays out of the
// log.
TEST_F(ViewRulesTest, UnbuiltCoachCampShowsNoRowsWithoutAnError) {
  core::LogCapture log;
  EXPECT_TRUE(VH::GetAttrListByType(9001, 0, pbproto::CampType::CampCoach, true, true, false).empty());
  EXPECT_EQ(log.Count("no CampCoachLevel row"), 0U);
  // A built level the table lacks is still a fault of the data.
  EXPECT_TRUE(VH::GetAttrListByType(9001, 7, pbproto::CampType::CampCoach, true, true, false).empty());
  EXPECT_EQ(log.Count("no CampCoachLevel row for level 7"), 1U);
}

TEST_F(ViewRulesTest, PlunderRowsShowWhatWasTakenAgainstTheLimitWithItsBonus) {
  bed_.Push("CampBarrackNotify", R"({"info": {"RobCountList": [{"ItemID": 31, "Count": 120}], "CoachFixCount": 0,
                                   "StaminaItemRecoverCount": 0}})");
  ViewRows rows = VH::GetAttrListByType(7001, 1, pbproto::CampType::CampBarrack, true, true, false);
  EXPECT_EQ(rows[0], Row("Loot Wood", "120/1000", "1500", 31));
  // Bonus type 690 raises the limits by half: 1000 becomes 1500, 1500 becomes 2250 and 400 becomes
  // 600. The 120 already taken is not scaled, and a current limit of 0 stays 0.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 690, "additionID": 0, "value": 0.5}]})");
  rows = VH::GetAttrListByType(7001, 1, pbproto::CampType::CampBarrack, true, true, false);
  EXPECT_EQ(rows[0], Row("Loot Wood", "120/1500", "2250", 31));
  EXPECT_EQ(rows[1], Row("Loot 32", "0/0", "600", 32));
}

// FillCampSoldierAttrs runs once per level over the same list, the current level first. That pass
// creates rows with a Before; the next one fills After where the attribute already has a row and
// appends a new row where it does not. Row order is therefore that of the current level, with new
// attributes last.
TEST_F(ViewRulesTest, MergingPairsKeepsRowsAndFillsTheOtherSide) {
  ViewRows list;
  // Index 1 is only in cur, 2 is in both and 3 is only in next, so the lists cover the three ways
  // an attribute can pair up.
  const std::vector<double> cur{1, 5, 2, 3};
  const std::vector<double> next{2, 4, 3, 9};
  VH::FillCampSoldierAttrs(list, &cur, true, true);
  VH::FillCampSoldierAttrs(list, &next, false, true);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], Row("Attack", "+" + V(1, 5), "", 1));  // dropped at the next level: no After
  EXPECT_EQ(list[1], Row("Defence", "+" + V(2, 3), "+" + V(2, 4), 2));
  EXPECT_EQ(list[2], Row("3", "+" + V0(3), "+" + V(3, 9), 3));  // new: from 0, label the index
  // The answer is a position in the list, not the attribute's index: attribute 2 sits at position
  // 1. Position 0 is a valid answer, so a miss has to be tested against -1.
  EXPECT_EQ(VH::GetSoldierAttrIndex(list, 2), 1);
  EXPECT_EQ(VH::GetSoldierAttrIndex(list, 7), -1);
  // An odd list or none adds nothing.
  const std::vector<double> odd{1, 5, 2};
  // Three numbers cannot be split into pairs, and the list is refused as a whole: its leading pair
  // 1,5 is not used either.
  VH::FillCampSoldierAttrs(list, &odd, true, false);
  VH::FillCampSoldierAttrs(list, nullptr, true, false);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Before, "+" + V(1, 5));
}

// Conditions are asked with the level to be reached, costs with the level the building has now.
// Mixing the two up reads a row one level off.
TEST_F(ViewRulesTest, ConditionsAndCostsOfTheNextLevel) {
  // (1001, 5, 1002, 3): the city is at 5, the house at 2.
  EXPECT_FALSE(VH::CheckUpLevelCondition(3001, 2));
  // One unmet pair is enough to fail: the city has its 5, but the house needs 3. Raising the house
  // alone completes the list.
  Levels({{1002, 3}});
  EXPECT_TRUE(VH::CheckUpLevelCondition(3001, 2));
  EXPECT_TRUE(VH::CheckUpLevelCondition(3001, 1));   // an empty list is met
  EXPECT_FALSE(VH::CheckUpLevelCondition(3001, 9));  // no row is not
  ASSERT_NE(VH::GetUpLevelConditionList(3001, 2), nullptr);
  EXPECT_EQ(*VH::GetUpLevelConditionList(3001, 2), (std::vector<std::int32_t>{1001, 5, 1002, 3}));
  EXPECT_EQ(VH::GetUpLevelConditionList(3001, 9), nullptr);

  EXPECT_EQ(VH::GetNextLvUpCostAttr(3001, 1), (std::vector<std::int64_t>{1, 5000000000LL, 2, 7}));
  EXPECT_EQ(VH::GetNextLvUpCostAttrInt(3001, 0), (std::vector<std::int32_t>{1, 5}));
  // The 32-bit form narrows each amount: 5000000000 less 4294967296 leaves 705032704. Costs beyond
  // about 2.1 billion must be read with GetNextLvUpCostAttr.
  EXPECT_EQ(VH::GetNextLvUpCostAttrInt(3001, 1)[1], static_cast<std::int32_t>(5000000000LL));
  EXPECT_TRUE(VH::GetNextLvUpCostAttr(3001, 2).empty());  // level 3 has no cost list
  EXPECT_TRUE(VH::GetNextLvUpCostAttr(3001, 5).empty());
}

TEST_F(ViewRulesTest, StorageCapacityOfFactoriesWithTheirBonuses) {
  Levels({{3001, 2}});
  EXPECT_DOUBLE_EQ(VH::GetBuildingCurSaveMaxValue(3001), 2000);
  EXPECT_DOUBLE_EQ(VH::GetBuildingCurSaveMaxValue(3011), 50);
  // Entries of type 431 are keyed by building id, and the one under 0 also counts for the main
  // factory. 3001 adds 0.25 and 0.5 to get 2000 × 1.75 = 3500. The child takes its own entry only:
  // 50 × 2 = 100, where adding the 0.25 would give 112.5.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 431, "additionID": 0, "value": 0.25},
                                  {"additionType": 431, "additionID": 3001, "value": 0.5},
                                  {"additionType": 431, "additionID": 3011, "value": 1}]})");
  EXPECT_DOUBLE_EQ(VH::GetBuildingCurSaveMaxValue(3001), 3500);
  EXPECT_DOUBLE_EQ(VH::GetBuildingCurSaveMaxValue(3011), 100);
  EXPECT_DOUBLE_EQ(VH::GetBuildingCurSaveMaxValue(3012), 0);  // no record: level 0 has no row
  EXPECT_DOUBLE_EQ(VH::GetBuildingCurSaveMaxValue(6001), 0);  // not a factory
  EXPECT_DOUBLE_EQ(VH::GetBuildingCurSaveMaxValue(9999), 0);
  // The total limit of the building screen: the child's own bonus on its output, the factory's on the rest.
  const ViewRows rows = VH::GetAttrListByType(3001, 2, pbproto::CampType::CampFactory, true, true, false);
  // Both base limits take the factory's 1.75, so 2050 × 1.75 = 3587.5, and the child's own bonus
  // of 1 adds another 50. The sum 3637.5 is shown without its fraction.
  EXPECT_EQ(rows[0], Row("CampFactoryOutputLimitTotal3001", "3637", "0"));
  // A bonus past any int64 shows the total held at its ends, with no refusal logged per redraw.
  core::LogCapture log;
  // A bonus of 1e300 makes a double far outside the int64 range, and converting such a value
  // directly is undefined in C++. The expected texts are the upper and the lower end of the range,
  // by the sign of the bonus.
  for (const auto& [bonus, shown] : std::initializer_list<std::pair<const char*, std::int64_t>>{
           {"1e300", std::numeric_limits<std::int64_t>::max()}, {"-1e300", std::numeric_limits<std::int64_t>::lowest()}}) {
    SCOPED_TRACE(bonus);
    bed_.Push("AdditionNotify",
              std::string(R"({"isInit": true, "infoList": [{"additionType": 431, "additionID": 0, "value": )") + bonus + "}]}");
    for (int redraw = 0; redraw < 2; ++redraw) {
      const ViewRows held = VH::GetAttrListByType(3001, 2, pbproto::CampType::CampFactory, true, true, false);
      ASSERT_FALSE(held.empty());
      EXPECT_EQ(held[0].Before, UITextHelper::GetMoney(shown));
    }
  }
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "[ServerNumber]"), 0u);
}

// A building screen under one row name for every building.
class HelpHostDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SlgTestHelpHost"; }
};

// ShowSLBHelp goes by the row of the host's DialogName. A row with a HelpKey gives that key alone;
// a row without one gives the dialog name followed by the building id, so one screen can have a
// help text per building.
TEST_F(ViewRulesTest, HelpKeyIsTheRowsKeyOrItsNameWithTheBuilding) {
  bed_.AddDialogRow("TextDialog", "Tip");
  HelpHostDialog host;
  host.Params.DialogName = "SlgBuildingDialog";
  bed_.AddDialogRow("SlgBuildingDialog", "Tip");
  VH::ShowSLBHelp(host, 1203);
  // The dialog opens through the loop and not inside the call, so frames have to pass before it
  // can be found.
  bed_.Loop().StepFrames(3);
  auto help = std::dynamic_pointer_cast<ui::TextDialog>(ui::UIDialogManager::Instance().GetDialog("TextDialog"));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->content(), "SlgBuildingDialog1203_Help");  // the help key's text key, shown bare
  help->Close();
  bed_.Loop().StepFrames(3);

  bed_.AddDialogRow("SlgOtherDialog", "Tip").HelpKey = "OwnHelp";
  host.Params.DialogName = "SlgOtherDialog";
  VH::ShowSLBHelp(host, 1203);
  bed_.Loop().StepFrames(3);
  help = std::dynamic_pointer_cast<ui::TextDialog>(ui::UIDialogManager::Instance().GetDialog("TextDialog"));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->content(), "OwnHelp_Help");
  // A dialog without a row opens nothing.
  help->Close();
  // The frames let the close finish; a help dialog still open would make the null check at the end
  // fail.
  bed_.Loop().StepFrames(3);
  host.Params.DialogName = "NoSuchDialog";
  VH::ShowSLBHelp(host, 1203);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("TextDialog"), nullptr);
}

}  // namespace view_rules_test
}  // namespace camp
