#include "game/GmBattleWiring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/BattleManager.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/PlayerEntity.h"
#include "core/ConsoleManager.h"
#include "game/ConsoleSetup.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/SampleTestBattle.h"
#include "hero/data/HeroServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/imgui/GUI.h"

namespace game {
namespace gm_battle_wiring_test {

// Through the real start-up: the hero test battle starts on the sample map, and the console's
// battle page reaches it through GmServices::battle — its skill picker lists the battle's hero
// with that hero's builds, and a cheat changes the running world.
TEST(GmBattleWiringTest, TheConsolesBattlePageListsTheHeroesOfTheRunningTestBattle) {
  BootTestBed bed;
  SampleTestBattle testBattle(bed.Player());
  ASSERT_TRUE(GmServices::Get().battle);
  EXPECT_EQ(GmServices::Get().battle(), nullptr) << "no battle scene yet";

  ASSERT_TRUE(hero::HeroServices::Get().startTestBattle);
  testBattle.Start();
  ASSERT_TRUE(bed.StepUntil([] { return SampleTestBattle::Running() != nullptr; }, 60)) << "no battle started";

  IGmBattle* running = GmServices::Get().battle();
  ASSERT_NE(running, nullptr);
  EXPECT_TRUE(running->HasWorld());
  const std::vector<IGmBattle::Hero> heroes = running->Heroes();
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_EQ(heroes[0].heroId, 7);
  EXPECT_EQ(heroes[0].name, "Archer");
  EXPECT_EQ(running->SkillName(1002), "Fire Arrow II");
  EXPECT_EQ(running->SkillName(999999), "");
  EXPECT_GE(running->GetSlotIndex(7), 0) << "the tested hero has a card slot";

  *ConsoleSetup::commandPage() = ConsoleCommand{};
  core::ConsoleManager& console = core::ConsoleManager::Create();
  const int visible = core::ConsoleManager::AddOnConsoleChangeVisble(&ConsoleSetup::OnConsoleChangeVisble);
  console.SetShowConsonle(true);
  bed.Player().Step(1.0 / 30);
  platform::GUI::Current().Click("英雄技能选择");
  bed.Player().Step(1.0 / 30);
  bed.Player().Step(1.0 / 30);
  EXPECT_TRUE(platform::GUI::Current().Shows("Archer-Fire Arrow (1001)"));
  EXPECT_TRUE(platform::GUI::Current().Shows("Archer-Fire Arrow II (1002)"));

  // "一键升级" keeps the console open and brings the wall to its next level.
  battle::PlayerEntity& wall = SampleTestBattle::Running()->World()->player();
  wall.exp = -1;
  platform::GUI::Current().Click("一键升级");
  bed.Player().Step(1.0 / 30);
  EXPECT_FLOAT_EQ(wall.exp, static_cast<float>(wall.upgradeExp));

  core::ConsoleManager::RemoveOnConsoleChangeVisble(visible);
  console.SetShowConsonle(false);
  for (auto* manager : platform::Object::FindObjectsOfType<battle::BattleManager>(true)) {
    platform::Object::Destroy(&manager->GetGameObject());
  }
  bed.Player().Step(0.05);
  EXPECT_EQ(GmServices::Get().battle(), nullptr) << "the battle scene's manager is gone";
}

}  // namespace gm_battle_wiring_test
}  // namespace game
