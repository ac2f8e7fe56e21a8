/*
 * Changes global state for one sample battle and undoes it on destruction. The constructor saves
 * the companion ids, loads the source tables, replaces the wall slot and registers the scene.
 * Start() calls a slot that start-up has to have filled, and Running() can then be polled until
 * the world is built.
 */
#include "game/testing/SampleTestBattle.h"

#include <typeinfo>

#include "battle/core/BattleManager.h"
#include "battle/core/RegistryBattleTables.h"
#include "core/ISceneHelper.h"
#include "data/Table.h"
#include "data/params/Game.h"
#include "game/HeroTestBattle.h"
#include "hero/data/BattleHeroTestHelper.h"
#include "hero/data/HeroServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/testing/TestPlayer.h"
#include "view/scene/SceneHelper.h"

namespace game {

SampleTestBattle::SampleTestBattle(platform::TestPlayer& player)
    : player_(player), savedCompanions_(config::ClientParameterTable::HeroBattleTestHeroIds) {
  for (const data::Table<>* t : battle::RegistryBattleTables::SourceTables()) packed_.Load(typeid(*t));
  config::ClientParameterTable::HeroBattleTestHeroIds = {};
  hero::HeroServices::Get().curWallId = [] { return 1; };
  HeroTestBattle::RegisterBattleScene();
}

SampleTestBattle::~SampleTestBattle() {
  for (auto* manager : platform::Object::FindObjectsOfType<battle::BattleManager>(true)) {
    platform::Object::Destroy(&manager->GetGameObject());
  }
  // This step stands between destroying the managers and resetting the services, so whatever it
  // runs still finds the scene helper and hero slots in place.
  player_.Step(0.05);
  core::ISceneHelper::Install(nullptr);
  view::SceneHelper::Reset();
  hero::HeroServices::Reset();
  config::ClientParameterTable::HeroBattleTestHeroIds = savedCompanions_;
}

pbproto::HeroInfo SampleTestBattle::Archer() {
  pbproto::HeroInfo hero;
  hero.HeroUid = "h7";
  hero.HeroID = 7;
  hero.Star = 1;
  hero.Level = 12;
  hero.SetSkin(0);
  return hero;
}

void SampleTestBattle::Start() {
  hero::HeroServices::Get().startTestBattle(hero::BattleHeroTestHelper::SetBattleInitData(101, Archer()));
}

battle::BattleManager* SampleTestBattle::Running() {
  // A manager whose world is not built yet gives null; among several, just the first found is
  // looked at.
  const auto managers = platform::Object::FindObjectsOfType<battle::BattleManager>();
  return managers.empty() || !managers.front()->World() ? nullptr : managers.front();
}

}  // namespace game
