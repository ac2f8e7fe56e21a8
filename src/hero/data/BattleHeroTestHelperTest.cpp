/*
 * Checks the start data built for one hero on a test map and for a line-up with a gap. The fixture
 * loads small hero, skill, group and buff tables, logs in and pushes heroes "a" and "b"; the tests
 * then read those records back from HeroData. The expected numbers follow from the fixture's rows,
 * so changing a row there means recomputing the sums in both tests.
 */
#include <gtest/gtest.h>

#include "battle/core/BattleInitData.h"
#include "config/AttribTable.h"
#include "config/GroupAdditionTable.h"
#include "config/SkillTable.h"
#include "core/GameAgent.h"
#include "data/params/DefaultPlayerHPMax.h"
#include "hero/data/BattleHeroTestHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/testing/HeroTestBed.h"

namespace hero {
namespace {

using HT = HeroTestBed;

class BattleHeroTestHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The base HP is a global parameter, so it is kept here and put back in TearDown; otherwise
    // the 1000 would leak into other tests of the same program.
    savedHp_ = config::ClientParameterTable::DefaultPlayerHPMax;
    config::ClientParameterTable::DefaultPlayerHPMax = 1000;
    HT::LoadHeroes("101,4,0,3,6,1,,A,,,\n102,4,0,3,6,1,,B,,,\n48,1,0,3,6,1,,C,,,\n");
    // Hero 101 has two skills and companion 48 has one; hero 102 and the other companions have
    // none.
    player::LoadCsvText(config::SkillTable::Instance(), "ID,HeroID\nint32,int32\ni,h\n,\n7001,101\n7002,101\n4801,48\n");
    // Group 1 needs two heroes of race 4 and grants buff 60; group 2 needs one of race 5 and
    // grants buff 61.
    player::LoadCsvText(config::GroupAdditionTable::Instance(),
                        "ID,Races,RaceNum,Attributes\nint32,list<int32>,int32,list<int32>\ni,r,n,a\n,,,\n"
                        "1,\"4\",2,\"60\"\n2,\"5\",1,\"61\"\n");
    // Buff 61 carries a large HPMax of 999, so a group activated by mistake would show clearly in
    // the totals.
    player::LoadCsvText(config::AttribTable::Instance(),
                        "RefType,RefID,Type1,Value1,Type2,Value2,Type3,Value3,Type4,Value4\n"
                        "BattleRefType,int32,AttributeType,double,AttributeType,double,AttributeType,double,"
                        "AttributeType,double\na,b,c,d,e,f,g,h,i,j\n,,,,,,,,,\n"
                        "Buff,60,HPMax,50,Attack,5,Radius,0,Radius,0\nBuff,61,HPMax,999,Radius,0,Radius,0,Radius,0\n");
    bed_.LogIn();
    HeroServices::Get().curWallId = [] { return 7; };
    HeroServices::Get().battleHud = [] { return false; };
    // In the attribute lists type 1 is HPMax and type 0 is Attack. Hero "a" has 500 and 30 of
    // them, plus a type 64 entry that must be dropped; "b" has 100 HPMax and no Attack.
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" +
                    HT::Hero("a", 101, 5, 1, 900,
                             "\"Level\": 20, \"Grade\": 2, \"SubStar\": 1, \"Skin\": 11, \"Attributes\": ["
                             "{\"Type\": 1, \"Value\": 500}, {\"Type\": 0, \"Value\": 30}, {\"Type\": 64, \"Value\": 7}]") +
                    ", " + HT::Hero("b", 102, 4, 2, 100, "\"Attributes\": [{\"Type\": 1, \"Value\": 100}]") + "]}");
  }
  void TearDown() override { config::ClientParameterTable::DefaultPlayerHPMax = savedHp_; }
  double savedHp_ = 0;
  HeroTestBed bed_;
};

TEST_F(BattleHeroTestHelperTest, OneHeroOnATestMap) {
  const auto& hero = *bed_.Agent().Get<HeroData>().Find("a");
  const battle::BattleInitData data = BattleHeroTestHelper::SetBattleInitData(52, hero);
  EXPECT_EQ(static_cast<std::int32_t>(data.battleType), 1);
  EXPECT_EQ(data.param1, 52);
  EXPECT_EQ(data.battleUid, "");
  EXPECT_EQ(data.wallSkinID, 7);
  EXPECT_FALSE(data.showDamageHUD);
  EXPECT_DOUBLE_EQ(data.playerHPPercent, 1);
  // The base of 1000 plus the hero's 500; the companions add nothing.
  EXPECT_DOUBLE_EQ(data.playerHPMax, 1500);
  ASSERT_EQ(data.heroList.size(), 5u);  // the hero, then 48, 38, 31 and 41 with the id only
  const auto& first = data.heroList[0];
  EXPECT_EQ(first.uid, "a");
  EXPECT_EQ(first.level, 20);
  EXPECT_EQ(first.grade, 2);
  EXPECT_EQ(first.subStar, 1);
  EXPECT_EQ(first.skin, 11);
  EXPECT_EQ(first.force, 900);
  EXPECT_DOUBLE_EQ(first.attribute->GetValue(config::AttributeType::Attack), 30);
  // Summing the whole buffer also catches a value that landed in a wrong slot: 500 + 30 leaves no
  // room for the 7 of type 64.
  double sum = 0;
  for (double v : first.attribute->GetRawBuffer()) sum += v;
  EXPECT_DOUBLE_EQ(sum, 530);  // type 64 is not copied
  std::vector<std::int32_t> ids;
  for (const auto& e : data.heroList) ids.push_back(e.heroId);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{101, 48, 38, 31, 41}));
  EXPECT_EQ(data.heroList[1].uid, "");
  // Skills follow entry order, the hero's two before the one of companion 48.
  EXPECT_EQ(data.skillList, (std::vector<std::int32_t>{7001, 7002, 4801}));
}

TEST_F(BattleHeroTestHelperTest, ALineUpKeepsPositionsAndAddsRaceGroupBonuses) {
  HeroData& heroes = bed_.Agent().Get<HeroData>();
  // The null record in the middle tests that "b" stays at index 2 instead of moving up.
  const std::optional<HeroRecordList> lineUp = HeroRecordList{heroes.heroDict.at("a"), nullptr, heroes.heroDict.at("b")};
  const battle::BattleInitData data = BattleHeroTestHelper::SetBattleInitData(9, lineUp, HeroBattleType::BattleMiniGameHeroTest);
  EXPECT_EQ(static_cast<std::int32_t>(data.battleType), 10);
  ASSERT_EQ(data.heroList.size(), 3u);
  EXPECT_EQ(data.heroList[1].heroId, 0);  // the empty position stays default
  // Each entry has an attribute record of its own, the empty position's included.
  ASSERT_TRUE(data.heroList[0].attribute && data.heroList[1].attribute && data.heroList[2].attribute);
  // Compares the pointers, not the values: two entries sharing one record would fail here.
  EXPECT_NE(data.heroList[1].attribute, data.heroList[2].attribute);
  // Two light heroes activate group 1 (+50 HPMax, +5 Attack each); group 2 needs a dark one.
  EXPECT_DOUBLE_EQ(data.heroList[0].attribute->GetValue(config::AttributeType::HPMax), 550);
  // Hero "b" has 100 of its own plus 50 from buff 60. Its Attack of 5 comes from the buff alone.
  EXPECT_DOUBLE_EQ(data.heroList[2].attribute->GetValue(config::AttributeType::HPMax), 150);
  EXPECT_DOUBLE_EQ(data.heroList[2].attribute->GetValue(config::AttributeType::Attack), 5);
  EXPECT_DOUBLE_EQ(data.playerHPMax, 1000 + 550 + 150);
  // Hero 101 has skills in the table, but the line-up form does not gather them.
  EXPECT_TRUE(data.skillList.empty());

  // A missing list is a valid input: no entries come back and the HP stays at the base.
  const battle::BattleInitData none = BattleHeroTestHelper::SetBattleInitData(9, std::nullopt, 10);
  EXPECT_TRUE(none.heroList.empty());
  EXPECT_DOUBLE_EQ(none.playerHPMax, 1000);
}

}  // namespace
}  // namespace hero
