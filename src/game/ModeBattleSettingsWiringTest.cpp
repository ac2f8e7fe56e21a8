// What the battle settings ask of the modes after the real start-up: the hero trial's line-up held
// by the season activity seats its battle; the clan boss's kind comes from its season's row.
#include <gtest/gtest.h>

#include <vector>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/testing/ActivityTestBed.h"
#include "battle/modes/BattleSetting.h"
#include "battle/modes/BattleSettingServices.h"
#include "config/ActivityHeroMapTable.h"
#include "config/ActivityHeroTable.h"
#include "config/ActivitySeason.h"
#include "config/ClanBossSeasonTable.h"
#include "game/ActivityWiring.h"
#include "game/testing/BootedGameTest.h"
#include "modes/ModeServices.h"
#include "modes/ModesModule.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace game {
namespace {

class ModeBattleSettingsWiringTest : public BootedGameTest {};

TEST_F(ModeBattleSettingsWiringTest, TheHeroTrialsLineUpSeatsItsBattleAndTheClanBossKindIsItsSeasonsRow) {
  battle::BattleSettingServices& services = battle::BattleSettingServices::Current();
  const modes::ModeServices& modes = modes::ModeServices::Get();
  EXPECT_TRUE(modes.heroTestHeroes && modes.heroTestGroup && modes.heroTestJump && modes.artifactSkills);
  EXPECT_EQ(services.GetActivityTestHeroes(), nullptr) << "no trial line-up held yet";

  std::vector<pbproto::HeroInfo> lineUp(2);
  lineUp[0].HeroUid = "t1";
  lineUp[0].HeroID = 101;
  lineUp[1].HeroUid = "t2";
  lineUp[1].HeroID = 102;
  activity::ActivityTemplateHelper::SetHeroInfo(lineUp);
  const std::vector<pbproto::HeroInfo>* held = services.GetActivityTestHeroes();
  ASSERT_NE(held, nullptr);
  ASSERT_EQ(held->size(), 2u);
  const auto seated = battle::BattleSetting::GetSetting(pbproto::BattleType::BattleHeroTest).GetSeatedHeroes(nullptr, 0);
  ASSERT_EQ(seated.size(), 2u);
  EXPECT_EQ(seated[0]->HeroUid, "t1");
  EXPECT_EQ(seated[1]->HeroUid, "t2");
  activity::ActivityTemplateHelper::SetHeroInfo({});

  EXPECT_EQ(services.GetClanBossType(7), std::nullopt) << "no row";
  player::LoadCsvText(config::ClanBossSeasonTable::Instance(), "ID,BossType\nint32,ClanBossType\ni,b\n,\n7,1\n");
  EXPECT_EQ(services.GetClanBossType(7), 1) << "the snake";
  config::ClanBossSeasonTable::Instance().Unload();
}

// The hero trial's line-up screen and its battle read the season's trial heroes of the next stage
// through the production battle settings: the rows of the stage's group, the main hero at its seat.
TEST(ModeBattleSettingsSeasonTest, TheHeroTrialReadsTheSeasonsHeroesOfTheNextStage) {
  activity::ActivityTestBed bed;
  modes::InstallModeSlots();
  InstallActivity();
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\na,b,c\n,,\n11,100,1\n");
  bed.Nested(11, &config::ActivitySeason::ActivityHeroMapTable,
             "ID,MapID,GroupId\nint32,int32,int32\ni,m,g\n,,\n1,101,5\n2,101,6\n");
  bed.Nested(11, &config::ActivitySeason::ActivityHeroTable,
             "Group,Index,MainHero,HeroId,Name\nint32,int32,int32,int32,string\ng,i,m,h,n\n,,,,\n"
             "5,1,1,7,Archer\n5,2,0,8,Mage\n6,1,1,9,Other\n");
  ASSERT_TRUE(bed.LogIn());
  activity::ActivityTemplateData::ActivitySeasonId = 11;
  battle::BattleSettingServices& services = battle::BattleSettingServices::Current();
  const std::vector<const config::ActivityHero*> rows = services.GetActivityHeroGroup();
  ASSERT_EQ(rows.size(), 2u) << "stage 1's group";
  EXPECT_EQ(rows[0]->HeroId, 7);
  EXPECT_EQ(rows[1]->HeroId, 8);
  const pbproto::HeroInfo* main =
      battle::BattleSetting::GetSetting(pbproto::BattleType::BattleHeroTest).GetHeroBySeatID(nullptr, 1);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->HeroID, 7);
  activity::ActivityTemplateData::ActivitySeasonId = -1;
}

}  // namespace
}  // namespace game
