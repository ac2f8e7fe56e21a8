// What the battle settings ask of the modes after the real start-up: the hero trial's line-up held
// by the season activity seats its battle; the clan boss's kind comes from its season's row.
#include <gtest/gtest.h>

#include <vector>

#include "activity/ActivityTemplateHelper.h"
#include "battle/modes/BattleSetting.h"
#include "battle/modes/BattleSettingServices.h"
#include "config/ClanBossSeasonTable.h"
#include "game/testing/BootedGameTest.h"
#include "modes/ModeServices.h"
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

}  // namespace
}  // namespace game
