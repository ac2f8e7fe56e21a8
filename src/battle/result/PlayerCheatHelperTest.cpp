// The developer cheats on a world.
#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/result/PlayerCheatHelper.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

TEST(PlayerCheatTest, UltimateCooldownsAloneAreShortenedAndModelsComeBackWithEveryFlagCleared) {
  testkit::BattleHarness h = testkit::BattleWorldBuilder().Build();
  BattleWorld& w = *h.world;
  testkit::AddHero(w, 0, 81);
  Actor& hero = w.heroList.Ref(0).actor;
  testkit::AddSkills(hero, 2, 8100);
  SkillData& ultimate = hero.skilList->Ref(0);
  SkillData& plain = hero.skilList->Ref(1);
  ultimate.tags = FlagValue(SkillTag::Active) | FlagValue(SkillTag::Ultimate);
  plain.tags = FlagValue(SkillTag::Active);
  for (SkillData* s : {&ultimate, &plain}) {
    s->cdRemain = 9;
    s->cd = 10;
    s->cdFinal = 10;
  }
  PlayerCheatHelper::ClearUltimateCD(w, 1.5f);
  EXPECT_EQ(std::tie(ultimate.cdRemain, ultimate.cd, ultimate.cdFinal), std::make_tuple(0.0f, 1.5f, 0.0f));
  EXPECT_EQ(std::tie(plain.cdRemain, plain.cd, plain.cdFinal), std::make_tuple(9.0f, 10.0f, 10.0f));

  w.ModelInitFlag = ModelInitFlag::Tiny;
  PlayerCheatHelper::EnableSkillModel(w, false);
  EXPECT_EQ(static_cast<int>(w.ModelInitFlag), 6);
  PlayerCheatHelper::EnableSkillModel(w, true);
  EXPECT_EQ(w.ModelInitFlag, ModelInitFlag::None);

  // Without a battle manager the cheats do nothing.
  PlayerCheatHelper::SetVictory(nullptr);
  PlayerCheatHelper::Suicide(nullptr);
  PlayerCheatHelper::Upgrade(nullptr);
  PlayerCheatHelper::ClearCD(nullptr, 1);
  EXPECT_EQ(w.result, 0);
}

}  // namespace
}  // namespace battle
