#include "game/GmBattleWiring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/core/BattleManager.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/PlayerEntity.h"
#include "battle/core/RegistryBattleTables.h"
#include "config/testing/PackedTables.h"
#include "core/ConsoleManager.h"
#include "core/ISceneHelper.h"
#include "data/Table.h"
#include "data/params/Game.h"
#include "game/ConsoleSetup.h"
#include "game/HeroTestBattle.h"
#include "game/testing/BootTestBed.h"
#include "hero/data/BattleHeroTestHelper.h"
#include "hero/data/HeroServices.h"
#include "net/messages/hero.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/imgui/GUI.h"
#include "view/scene/SceneHelper.h"

namespace game {
namespace gm_battle_wiring_test {

// The hero detail screen's record of hero 7 ("Archer" in the sample tables, with the SkillBuild
// rows 1001 "Fire Arrow" and 1002 "Fire Arrow II").
pbproto::HeroInfo Archer() {
  pbproto::HeroInfo hero;
  hero.HeroUid = "h7";
  hero.HeroID = 7;
  hero.Star = 1;
  hero.Level = 12;
  hero.SetSkin(0);
  return hero;
}

battle::BattleManager* RunningManager() {
  const auto managers = platform::Object::FindObjectsOfType<battle::BattleManager>();
  return managers.empty() || !managers.front()->World() ? nullptr : managers.front();
}

// Through the real start-up: the hero test battle starts on the sample map, and the console's
// battle page reaches it through GmServices::battle — its skill picker lists the battle's hero
// with that hero's builds, and a cheat changes the running world.
TEST(GmBattleWiringTest, TheConsolesBattlePageListsTheHeroesOfTheRunningTestBattle) {
  BootTestBed bed;
  config::PackedTables packed;
  for (const data::Table<>* t : battle::RegistryBattleTables::SourceTables()) packed.Load(typeid(*t));
  const std::vector<std::int32_t> savedCompanions = config::ClientParameterTable::HeroBattleTestHeroIds;
  config::ClientParameterTable::HeroBattleTestHeroIds = {};
  hero::HeroServices::Get().curWallId = [] { return 1; };
  HeroTestBattle::RegisterBattleScene();
  ASSERT_TRUE(GmServices::Get().battle);
  EXPECT_EQ(GmServices::Get().battle(), nullptr) << "no battle scene yet";

  ASSERT_TRUE(hero::HeroServices::Get().startTestBattle);
  hero::HeroServices::Get().startTestBattle(hero::BattleHeroTestHelper::SetBattleInitData(101, Archer()));
  ASSERT_TRUE(bed.StepUntil([] { return RunningManager() != nullptr; }, 60)) << "no battle started";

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
  battle::PlayerEntity& wall = RunningManager()->World()->player();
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
  core::ISceneHelper::Install(nullptr);
  view::SceneHelper::Reset();
  hero::HeroServices::Reset();
  config::ClientParameterTable::HeroBattleTestHeroIds = savedCompanions;
}

}  // namespace gm_battle_wiring_test
}  // namespace game
