/*
 * Checks the level-cap tips from end to end: small hero and awakening tables are loaded, heroes
 * and a player value are pushed, and the component is created from its package item and refreshed.
 * The expected texts follow from a base cap of 100, 5 extra levels and the awakening bonuses.
 */
#include <gtest/gtest.h>

#include "config/HeroAwakeTable.h"
#include "config/HeroTable.h"
#include "config/rules/Hero.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/Unit_LevelTips.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Hero 101 awakens with type 1, hero 102 with type 2, hero 103 with a type no row names.
TEST(UnitLevelTipsTest, TheCapAddsTheBestBonusOfEachHeroId) {
  HeroCollectionScreenBed bed;
  bed.AddGrowthScreens();
  player::LoadCsvText(config::HeroTable::Instance(),
                      "ID,Race,InitStar,MaxStar,AwakeType,Name\nint32,int32,int32,int32,int32,string\n"
                      "id,race,init,max,awake,name\n,,,,,\n101,1,5,16,1,A\n102,1,5,16,2,B\n103,1,5,16,9,C\n");
  // Level 1 gives type 1 a bonus of 10 and type 2 a bonus of 20; level 2 gives 5 to type 2 and 30
  // to type 1. The pairs of level 2 are listed in reverse, so a lookup by position instead of by
  // type would fail.
  player::LoadCsvText(config::HeroAwakeTable::Instance(),
                      "Level,UpLevel\nint32,list<int32>\nl,u\n,\n1,\"1,10,2,20\"\n2,\"2,5,1,30\"\n");
  // Restored however the test ends.
  struct LevelMax {
    std::int32_t saved = config::ParameterTable::HeroLevelMax;
    // A failed ASSERT_NE leaves the test body early, so the shared cap is put back by a destructor
    // and not by a last statement.
    ~LevelMax() { config::ParameterTable::HeroLevelMax = saved; }
  } levelMax;
  config::ParameterTable::HeroLevelMax = 100;
  bed.LogIn();
  // Two awakened copies of 101 (bonuses 30 and 10: the best counts once), one of 102 (20), a
  // 103 whose type has no pair (0) and a 102 without awakening.
  bed.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 16, 0, 0, "\"Awake\": 2") + ", " +
                 HT::Hero("b", 101, 16, 0, 0, "\"Awake\": 1") + ", " + HT::Hero("c", 102, 16, 0, 0, "\"Awake\": 1") + ", " +
                 HT::Hero("d", 103, 16, 0, 0, "\"Awake\": 2") + ", " + HT::Hero("e", 102, 16) + "]}");
  bed.Push("PlayerValueNotify",
           R"({"isInit": false, "infoList": [{"Type": "PlayerValueHeroMaxLevel", "SubType": 0, "Value": 5}]})");
  bed.StepFrames(2);

  auto object = platform::UIPackage::CreateObject("Role", "Unit_LevelTips");
  auto* tips = CellOf<IUnitLevelTips>(object.get());
  ASSERT_NE(tips, nullptr);
  tips->Refresh();
  auto* view = dynamic_cast<Unit_LevelTips*>(object.get());
  EXPECT_EQ(view->_value->Text(), "100");
  // 30 for hero 101 plus 20 for hero 102; counting both copies of 101 would give 60.
  EXPECT_EQ(view->_value2->Text(), "50");
  EXPECT_EQ(view->_title1_2->Text(), player::UITextHelper::GetStr("LevelText", 150));
  EXPECT_EQ(view->_title2_2->Text(), player::UITextHelper::GetStr("LevelText", 105));
  // If the text ignored its number, the two checks above would still pass; this one would not.
  EXPECT_NE(view->_title1_2->Text(), view->_title2_2->Text());
  EXPECT_EQ(Unit_LevelTips::UpLevelOf(nullptr, 1), 0);
}

}  // namespace
}  // namespace hero
