#include "gear/relics/RelicHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "config/AttributeTextTable.h"
#include "config/DrawPoolTable.h"
#include "config/ItemTable.h"
#include "config/RelicLevelTable.h"
#include "config/RelicStarTable.h"
#include "config/RelicSuitTable.h"
#include "config/RelicTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "data/params/Commerce.h"
#include "data/params/GearRelics.h"
#include "gear/relics/RelicData.h"
#include "hero/testing/HeroTestBed.h"
#include "item/ItemData.h"
#include "net/messages/relic.pb.h"
#include "player/AdditionData.h"
#include "player/MoneyData.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {
namespace detail_RelicRulesTest {

constexpr std::int32_t A = 1001, B = 1002, C = 1003;

std::string Relic(std::int32_t id, std::int32_t star, std::int32_t level = 0, std::int32_t piece = 0) {
  return "{\"RelicID\": " + std::to_string(id) + ", \"Star\": " + std::to_string(star) + ", \"Level\": " + std::to_string(level) +
         ", \"Piece\": " + std::to_string(piece) + ", \"Mul\": 1}";
}
std::string Item(std::string_view uid, std::int32_t id, std::int64_t num) {
  return "{\"ItemUid\": \"" + std::string(uid) + "\", \"ItemID\": " + std::to_string(id) + ", \"Num\": " + std::to_string(num) +
         ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}";
}

class RelicRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    A_().Get<RelicData>();
    A_().Get<item::ItemData>();
    A_().Get<player::MoneyData>();
    A_().Get<player::AdditionData>();
    bed_.LogIn();
    // B converts 10 to one A, C 10 to one B; 2 is a currency.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Compose\nint32,int32,int32\na,b,c\n,,\n"
                        "1001,0,1\n1002,0,10\n1003,0,10\n2,100,0\n");
    // Suit 5: relics 1 and 2 (seasons 1 and 2); relic 3 a race halo (Fire 302), relic 4 a career halo (Warlock 308).
    player::LoadCsvText(config::RelicTable::Instance(),
                        "ID,Quality,Suit,Season,AdditionType,AdditionID\nint32,int32,int32,int32,int32,int32\n"
                        "a,b,c,d,e,f\n,,,,,\n1,1,5,1,300,7\n2,1,5,2,0,0\n3,1,0,1,302,7\n4,1,0,1,308,7\n");
    player::LoadCsvText(config::RelicSuitTable::Instance(),
                        "ID,Star,SkillID\nint32,int32,int32\na,b,c\n,,\n5,1,501\n5,3,0\n5,4,504\n");
    player::LoadCsvText(config::RelicLevelTable::Instance(),
                        "Quality,Level,NeedItems,NeedStar\nint32,int32,list<int32>,int32\na,b,c,d\n,,,\n"
                        "1,0,,0\n1,1,\"1001,2\",0\n1,2,\"1001,2\",9\n");
    player::LoadCsvText(config::RelicStarTable::Instance(),
                        "RelicID,Star,NeedPiece,AdditionValue\nint32,int32,int32,double\na,b,c,d\n,,,\n"
                        "3,0,0,1.5\n3,1,4,2.5\n4,0,0,3\n1,0,0,1\n1,1,5,1\n1,2,6,1\n");
    saved_ = config::ParameterTable::RelicMoneyList;
    config::ParameterTable::RelicMoneyList = {A, B, C};
    player::UserLocalStorageHelper::SetInt("RelicUpgrade", 1, core::DataValidityType::Permanent);
  }
  void TearDown() override {
    config::ParameterTable::RelicMoneyList = saved_;
    player::UserLocalStorageHelper::SetInt("RelicUpgrade", 0, core::DataValidityType::Permanent);
    RelicHelper::HadDrawNum = nullptr;
    for (auto* t : std::initializer_list<data::Table<>*>{
             &config::ItemTable::Instance(), &config::RelicTable::Instance(), &config::RelicSuitTable::Instance(),
             &config::RelicLevelTable::Instance(), &config::RelicStarTable::Instance(), &config::DrawPoolTable::Instance()}) {
      t->Unload();
    }
  }
  void Items(const std::string& list) { bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"); }
  void Relics(const std::string& list) { bed_.Push("RelicNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"); }
  core::GameAgent& A_() { return bed_.Agent(); }

  hero::HeroTestBed bed_;
  std::vector<std::int32_t> saved_;
};

TEST_F(RelicRulesTest, ConversionTakesLowerMaterialsAndWritesTheCostText) {
  Items(Item("a", A, 1) + ", " + Item("b", B, 5) + ", " + Item("c", C, 60));
  Relics(Relic(3, 0, 0));
  const config::RelicLevel& next = *config::RelicLevelTable::Instance().Get(1)[1];
  bool starOk = false, itemsOk = false;
  std::string cost;
  RelicHelper::ItemCounts need;
  RelicHelper::RelicCanUp(A_(), next, *A_().Get<RelicData>().GetInfo(3), starOk, itemsOk, cost, need);
  EXPECT_TRUE(starOk);
  EXPECT_TRUE(itemsOk);
  EXPECT_EQ(cost, "1001;1|1002;5|1003;50");
  EXPECT_TRUE(RelicHelper::CanLevelUp(A_(), A_().Get<RelicData>().GetInfo(3)));
  // Its failing twin: no B, no C.
  Items(Item("a", A, 1));
  RelicHelper::RelicCanUp(A_(), next, *A_().Get<RelicData>().GetInfo(3), starOk, itemsOk, cost, need);
  EXPECT_FALSE(itemsOk);
  EXPECT_FALSE(RelicHelper::CanLevelUp(A_(), A_().Get<RelicData>().GetInfo(3)));
  // Without conversion the A held decides; any other mode refuses.
  player::UserLocalStorageHelper::SetInt("RelicUpgrade", 0, core::DataValidityType::Permanent);
  RelicHelper::RelicCanUp(A_(), next, *A_().Get<RelicData>().GetInfo(3), starOk, itemsOk, cost, need);
  EXPECT_EQ(cost, "1001;2");
  Items(Item("a", A, 5));
  EXPECT_TRUE(RelicHelper::CanLevelUp(A_(), A_().Get<RelicData>().GetInfo(3)));
  player::UserLocalStorageHelper::SetInt("RelicUpgrade", 2, core::DataValidityType::Permanent);
  EXPECT_FALSE(RelicHelper::CanLevelUp(A_(), A_().Get<RelicData>().GetInfo(3)));
}

// A star or level at the int maximum has no next row: no red dot for that step, whatever is held.
TEST_F(RelicRulesTest, AStarOrLevelAtTheIntMaximumHasNoNextStep) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  Items(Item("a", A, 99));
  Relics(Relic(3, kMax, 0, 99));
  EXPECT_FALSE(RelicHelper::RelicRedDots(A_()).starUp);
  EXPECT_FALSE(RelicHelper::CanStarUp(A_(), A_().Get<RelicData>().GetInfo(3)));
  Relics(Relic(3, -kMax - 1, 0, 99));
  EXPECT_FALSE(RelicHelper::CanStarUp(A_(), A_().Get<RelicData>().GetInfo(3)));
  Relics(Relic(3, 0, 0, 99));
  EXPECT_TRUE(RelicHelper::CanStarUp(A_(), A_().Get<RelicData>().GetInfo(3))) << "star 1 needs 4 pieces";
  Relics(Relic(3, kMax, 0, 99));
  Relics(Relic(3, 0, kMax, 99));
  EXPECT_FALSE(RelicHelper::RelicRedDots(A_()).levelUp);
  EXPECT_FALSE(RelicHelper::CanLevelUp(A_(), A_().Get<RelicData>().GetInfo(3)));
  Relics(Relic(3, 0, -kMax - 1, 99));
  EXPECT_FALSE(RelicHelper::CanLevelUp(A_(), A_().Get<RelicData>().GetInfo(3)));
  Relics(Relic(3, kMax, kMax, 99));
  // The attribute lines of the next level and star: the same level and star, no gain.
  const RelicWrapInfo top(A_().Get<RelicData>().GetInfo(3));
  for (const player::AttrCell& cell : RelicHelper::GetRelicLvUpBaseAttrCell(top)) EXPECT_EQ(cell.before, cell.after) << cell.name;
  for (const player::AttrCell& cell : RelicHelper::GetRelicStarUpBaseAttrCell(top))
    EXPECT_EQ(cell.before, cell.after) << cell.name;
  EXPECT_FALSE(RelicHelper::RelicRedDots(A_()).starUp);
  EXPECT_FALSE(RelicHelper::RelicRedDots(A_()).levelUp);
  EXPECT_EQ(RelicHelper::RelicRedCanUp(A_(), true, true), 0);
  RelicHelper::SetRelicPiece(A_());  // the pieces still needed past the last star: none
}

TEST_F(RelicRulesTest, TwoNeedsNeverCountOneStockTwice) {
  // 2 A and 15 B needed with 1 A and 20 B: the shortfall of A takes 10 B, which leaves 10 B
  // for a need of 15: short (counting the full stock twice would wrongly pass).
  Items(Item("a", A, 1) + ", " + Item("b", B, 20));
  RelicHelper::ItemCounts consumed;
  EXPECT_FALSE(RelicHelper::CanUpgrade({{A, 2}, {B, 15}}, RelicHelper::AvailableItems(A_()), consumed));
  EXPECT_TRUE(RelicHelper::CanUpgrade({{A, 2}, {B, 10}}, RelicHelper::AvailableItems(A_()), consumed));
  EXPECT_EQ(consumed, (RelicHelper::ItemCounts{{A, 1}, {B, 20}}));
}

TEST_F(RelicRulesTest, HaloKeysCarryTheCareerOrRace) {
  EXPECT_EQ(RelicHelper::GetHaloAtt(1, 1, 2), (RelicHelper::AttrMap{{7, 2.0}}));
  EXPECT_EQ(RelicHelper::GetHaloAtt(3, 1, 2), (RelicHelper::AttrMap{{7 + 2 * 10000, 5.0}}));  // Fire: race 2
  EXPECT_EQ(RelicHelper::GetHaloAtt(4, 0, 1), (RelicHelper::AttrMap{{7 + 3 * 1000, 3.0}}));   // Warlock: career 3
  EXPECT_TRUE(RelicHelper::GetHaloAtt(2, 0, 1).empty());
  EXPECT_TRUE(RelicHelper::GetHaloAtt(3, 9, 1).empty());  // no such star
  // Keys without an AttributeText row are skipped, the rest still added.
  player::LoadCsvText(config::AttributeTextTable::Instance(),
                      "Attr,Index,IsBase\nstring,int32,bool\na,i,b\n,,\nAttack,7,true\nCrit,8,false\n");
  std::map<std::int32_t, RelicHelper::AttrMap> total;
  RelicHelper::MultiplyDic(total, {{5, 1.0}, {7, 2.0}, {3008, 4.0}});
  EXPECT_EQ(total[0], (RelicHelper::AttrMap{{7, 2.0}}));
  EXPECT_EQ(total[1], (RelicHelper::AttrMap{{3008, 4.0}}));
  config::AttributeTextTable::Instance().Unload();
}

TEST_F(RelicRulesTest, SuitSkillsOfTheHighestCompletedLevelInTheSeason) {
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": 2}})");
  Relics(Relic(1, 4) + ", " + Relic(2, 3));
  EXPECT_TRUE(RelicHelper::GetSuitSkill(A_()).empty());  // level 3 is complete, but has no skill
  Relics(Relic(1, 4) + ", " + Relic(2, 4));
  EXPECT_EQ(RelicHelper::GetSuitSkill(A_()), std::vector<std::int32_t>{504});
  // In season 1 relic 2 does not exist yet: relic 1 alone completes the suit.
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": 1}})");
  Relics(Relic(1, 1));
  EXPECT_EQ(RelicHelper::GetSuitSkill(A_()), std::vector<std::int32_t>{501});
  const auto suits = RelicHelper::GetSuitRelicData(A_(), 0);
  ASSERT_EQ(suits.size(), 1u);
  EXPECT_EQ(suits[0].second, std::vector<std::int32_t>{1});
  // Pieces still missing for the top star: 5 + 6 − 7 held from star 0.
  Relics(Relic(1, 0, 0, 7));
  RelicHelper::SetRelicPiece(A_());
  EXPECT_EQ(RelicHelper::RelicMaxNeedPiece.at(1), 4);
}

TEST_F(RelicRulesTest, DrawDotBySeasonAndTheCostCut) {
  config::ClientParameterTable::RelicDrawId = {71, 72};
  config::ClientParameterTable::RelicDrawIdMoney = {2, 1200};
  player::LoadCsvText(config::DrawPoolTable::Instance(), "ID,MaxNum\nint32,int32\na,b\n,\n71,5\n72,3\n");
  std::vector<std::int32_t> asked;
  RelicHelper::HadDrawNum = [&](core::GameAgentBase&, std::int32_t pool) -> std::int64_t {
    asked.push_back(pool);
    return 3;
  };
  bed_.Push("MoneyNotify", R"({"isInit": true, "infoList": [{"MoneyID": 2, "Amount": 1000}]})");
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 708, "additionID": 0, "value": 200}]})");
  for (std::int32_t season : {0, 1, 2, 5}) {
    bed_.Push("PlayerInfoNotify", "{\"playerInfo\": {\"playerUid\": \"1001\", \"seasonID\": " + std::to_string(season) + "}}");
    asked.clear();
    const bool red = RelicHelper::GetRelicDrawRed(A_());
    ASSERT_EQ(asked.size(), 1u) << season;
    EXPECT_EQ(asked[0], season < 2 ? 71 : 72) << season;  // 0 takes the first pool, beyond the list the last
    EXPECT_EQ(red, season < 2) << season;                 // pool 72 has its 3 draws made
  }
  // The cost 1200 is at least DefineRelicDrawMoneyNum: cut by the bonus 200 to 1000, which is held.
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": 1}})");
  EXPECT_TRUE(RelicHelper::GetRelicDrawRed(A_()));
  // A reduction no int64 holds is refused and cuts nothing; one past the cost cuts it below nothing.
  for (const char* bonus : {"1e300", "-1e300"}) {
    bed_.Push("AdditionNotify",
              std::string(R"({"isInit": true, "infoList": [{"additionType": 708, "additionID": 0, "value": )") + bonus + "}]}");
    EXPECT_FALSE(RelicHelper::GetRelicDrawRed(A_())) << bonus;
  }
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 708, "additionID": 0, "value": 9.2e18}]})");
  EXPECT_TRUE(RelicHelper::GetRelicDrawRed(A_()));
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 708, "additionID": 0, "value": 200}]})");
  config::ClientParameterTable::DefineRelicDrawMoneyNum = 5000;  // below the mark: compared unreduced
  EXPECT_FALSE(RelicHelper::GetRelicDrawRed(A_()));
  config::ClientParameterTable::DefineRelicDrawMoneyNum = 1000;
  config::ClientParameterTable::RelicDrawId.clear();  // no pool: no dot
  EXPECT_FALSE(RelicHelper::GetRelicDrawRed(A_()));
  config::ClientParameterTable::RelicDrawIdMoney.clear();
}

TEST_F(RelicRulesTest, AttributesByLevelRaisedByTheStarAndTheTotalBonus) {
  // Relic 1 (quality 1) counts Attack (0) and HPMax (1); its level rows carry Crit (8) too, which it ignores.
  player::LoadCsvText(config::RelicTable::Instance(),
                      "ID,Quality,Suit,Season,AdditionType,AdditionID,AttrType\nint32,int32,int32,int32,int32,int32,list<int32>\n"
                      "a,b,c,d,e,f,g\n,,,,,,\n1,1,5,1,300,8,\"0,1\"\n2,1,5,1,0,0,\"0\"\n");
  player::LoadCsvText(config::RelicLevelTable::Instance(),
                      "Quality,Level,Attr,NeedItems,NeedStar\nint32,int32,list<double>,list<int32>,int32\na,b,c,d,e\n,,,,\n"
                      "1,0,\"0,10,1,100,8,5\",,0\n1,1,\"0,20,1,0,0\",,0\n");
  player::LoadCsvText(config::RelicStarTable::Instance(),
                      "RelicID,Star,AttackFactor,HPMaxFactor,AdditionValue\nint32,int32,double,double,double\na,b,c,d,e\n,,,,\n"
                      "1,0,0,0,1\n1,1,0.5,0,2\n2,0,0,0,0\n");
  player::LoadCsvText(config::RelicSuitTable::Instance(),
                      "ID,Star,Attack,SkillID\nint32,int32,double,int32\na,b,c,d\n,,,\n5,1,7,0\n");
  player::LoadCsvText(config::AttributeTextTable::Instance(),
                      "Attr,Index,IsBase\nstring,int32,bool\na,i,b\n,,\nAttack,0,true\nHPMax,1,true\nCrit,8,false\n");
  EXPECT_TRUE(RelicHelper::GetAttrCell(1, 1, 0, -1).empty());  // not owned
  EXPECT_EQ(RelicHelper::GetAttrCell(1, 1, 0, 0), (RelicHelper::AttrMap{{0, 10.0}, {1, 100.0}}));
  // Level 1 at star 1: Attack 20 × 1.5; HPMax 0 is kept (skip-zero off), the trailing entry ignored.
  EXPECT_EQ(RelicHelper::GetAttrCell(1, 1, 1, 1), (RelicHelper::AttrMap{{0, 30.0}, {1, 0.0}}));
  EXPECT_TRUE(RelicHelper::GetAttrCell(1, 1, 5, 0).empty());        // no such level
  EXPECT_EQ(RelicHelper::GetRelicAttrCell(1, 1, 1, 1).size(), 1u);  // values above 0 only

  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": 1}})");
  config::ClientParameterTable::RelicAttList = {1, 0};
  Relics(Relic(1, 1, 1) + ", " + Relic(2, 1));
  const auto total = RelicHelper::SortAllAdditon(A_());
  // Group 0: relic 1's 30 Attack and 0 HPMax, relic 2's level 0 Attack 10, the suit's 7 (both
  // relics have star 1); group 1: relic 1's halo on Crit (8), 2 × Mul 1.
  EXPECT_EQ(total.at(0), (RelicHelper::AttrMap{{0, 47.0}, {1, 0.0}}));
  EXPECT_EQ(total.at(1), (RelicHelper::AttrMap{{8, 2.0}}));
  config::ClientParameterTable::RelicAttList.clear();
  config::AttributeTextTable::Instance().Unload();
}

TEST_F(RelicRulesTest, ScreenGroupsByQualityAndByTypeWithTheSeasonFilter) {
  player::LoadCsvText(config::RelicTable::Instance(),
                      "ID,Quality,Type,Season,Suit\nint32,int32,int32,int32,int32\na,b,c,d,e\n,,,,\n"
                      "1,2,1,1,0\n2,1,2,1,0\n3,3,1,1,0\n4,2,1,2,0\n");
  player::LoadCsvText(config::RelicLevelTable::Instance(),
                      "Quality,Level,NeedItems,NeedStar\nint32,int32,list<int32>,int32\na,b,c,d\n,,,\n"
                      "1,0,,0\n1,1,,0\n2,0,,0\n2,1,,0\n");
  player::LoadCsvText(config::RelicStarTable::Instance(), "RelicID,Star,NeedPiece\nint32,int32,int32\na,b,c\n,,\n1,0,0\n1,1,0\n");
  Relics(Relic(1, 0) + ", " + Relic(2, 0) + ", " + Relic(3, 0) + ", " + Relic(4, 0));
  const auto ids = [](const RelicHelper::RelicGroups& groups) {
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> out;
    for (const auto& [key, relics] : groups) {
      std::vector<std::int32_t> list;
      for (const RelicWrapInfo& r : relics) list.push_back(r.ID());
      out.emplace_back(key, list);
    }
    return out;
  };
  using G = std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>>;
  // Quality 3 has no level rows: relic 3 is left out of the owned groups.
  EXPECT_EQ(ids(RelicHelper::GetHaveRelicData(A_(), 0)), (G{{2, {1, 4}}, {1, {2}}}));
  EXPECT_EQ(ids(RelicHelper::GetHaveRelicData(A_(), 2)), (G{{2, {4}}}));
  EXPECT_EQ(ids(RelicHelper::GetStarUpRelicData(A_(), 0)), (G{{7, {1}}}));
  EXPECT_EQ(ids(RelicHelper::GetLevelUpRelicData(A_(), 0)), (G{{7, {1, 4}}, {8, {2}}}));
  config::RelicTable::Instance().SetSeasonRelic(2);
  EXPECT_EQ(ids(RelicHelper::GetHandbookRelicData(A_(), 0)), (G{{3, {3}}, {2, {1, 4}}, {1, {2}}}));
  EXPECT_TRUE(RelicHelper::GetSuit(0).empty());
}

}  // namespace detail_RelicRulesTest
}  // namespace gear
