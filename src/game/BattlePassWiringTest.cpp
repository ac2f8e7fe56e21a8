#include "game/BattlePassWiring.h"

#include <gtest/gtest.h>

#include "activity/ActivityServices.h"
#include "commerce/BattlePassData.h"
#include "commerce/SeasonData.h"
#include "config/BattlePassTable.h"
#include "core/GameAgent.h"
#include "game/CommerceWiring.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "hero/testing/HeroTestBed.h"
#include "home/HomeServices.h"
#include "item/RedDotHelper.h"
#include "login/LoginServices.h"
#include "modes/ModeServices.h"
#include "modes/chapter/ChapterData.h"
#include "player/testing/PlayerTestBed.h"

namespace game {
namespace {

TEST(BattlePassWiringTest, TheStartUpFillsThePassAndSeasonSlots) {
  BootTestBed bed;
  const commerce::BattlePassServices& pass = commerce::BattlePassServices::Get();
  EXPECT_TRUE(pass.seasonBattlePassId && pass.showSeasonBattlePass && pass.buildingAllLevel);
  EXPECT_TRUE(pass.activityRewardState && pass.activityMultiRewardState);
  const commerce::SeasonServices& season = commerce::SeasonServices::Get();
  EXPECT_TRUE(season.questList && season.loopInfo && season.startTime && season.isDuringActivity && season.parseSeasonId);
  EXPECT_EQ(season.parseSeasonId(std::any(std::int32_t{31})), 31);
  EXPECT_TRUE(season.barNumRichText && season.claimGroupQuest && season.jumpTo);
  EXPECT_EQ(season.barNumRichText(999999), "");  // no running season's quest
  EXPECT_TRUE(item::RedDotSources::Get().passRewardState && login::LoginServices::Get().battlePassRewardState);
  const home::HomeServices& home = home::HomeServices::Get();
  EXPECT_TRUE(home.passes.changed && home.passes.towerChanged && home.passes.hadFreeItem && home.shop.hadFreeSeasonItem);
  EXPECT_TRUE(modes::ModeServices::Get().passHadFreeItem && activity::ActivityServices::Get().pass.getInfo);
  EXPECT_TRUE(DialogRegistry::Has("BuyBPDialog") && DialogRegistry::Has("SeasonBuyBPDialog"));
  EXPECT_TRUE(DialogRegistry::Has("BuyBpTemplateDialog"));
  // Without a running activity season no activity pass level is reached.
  EXPECT_EQ(pass.activityRewardState(500, 1, 0, false, 6), 3);
  EXPECT_EQ(pass.activityMultiRewardState(500, 1, 0, 3, 6, true), 3);
}

// The pass records the local server pushes reach the lower libraries' pass slots.
TEST(BattlePassWiringTest, ThePushedRecordsAnswerTheLowerLibraries) {
  hero::HeroTestBed bed;
  InstallCommerce();
  InstallBattlePass();
  bed.Agent().Get<commerce::BattlePassData>();
  bed.LogIn();
  player::LoadCsvText(config::BattlePassTable::Instance(),
                      "ID,Type,Index,Value\nint32,BattlePassType,int32,int32\nid,type,index,value\n,,,\n"
                      "40,4,1,10\n40,4,2,20\n50,1,1,0\n50,1,2,30\n");
  bed.Agent().Get<modes::ChapterData>().totalSection = 25;
  bed.Push("BattlePassNotify", R"({"isInit": true, "info": [{"Id": 40, "Index": 0, "Value": 0, "DrawLevel": [1],
           "DrawLevel2": [], "Level2Unlock": false, "ExpireTime": 0}]})");
  const pbproto::BattlePassInfo* info = activity::ActivityServices::Get().pass.getInfo(40);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->DrawLevel, std::vector<std::int32_t>{1});
  EXPECT_EQ(activity::ActivityServices::Get().pass.getInfo(41), nullptr);
  EXPECT_EQ(item::RedDotSources::Get().passRewardState(40, 2, 20, 4), 1);
  EXPECT_EQ(item::RedDotSources::Get().passRewardState(40, 1, 10, 4), 2);
  EXPECT_EQ(login::LoginServices::Get().battlePassRewardState(40, 1), 2);
  EXPECT_EQ(login::LoginServices::Get().battlePassRewardState(40, 9), 0);  // no such level
  EXPECT_TRUE(home::HomeServices::Get().passes.hadFreeItem(1));             // level 1 of pass 50 is reached
  EXPECT_FALSE(modes::ModeServices::Get().passHadFreeItem(4));              // the thousand-draw pass never
  EXPECT_FALSE(home::HomeServices::Get().shop.hadFreeSeasonItem());         // no running season
  config::BattlePassTable::Instance().Unload();
  home::HomeServices::Reset();
  modes::ModeServices::Reset();
  activity::ActivityServices::Reset();
  item::RedDotSources::Reset();
  login::LoginServices::Reset();
  commerce::BattlePassServices::Reset();
  commerce::SeasonServices::Reset();
}

}  // namespace
}  // namespace game
