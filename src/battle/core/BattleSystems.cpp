/*
 * Decides which systems a battle runs and in what order, then builds them. RunningOrder lists
 * names from the world's state, the constructor looks each one up in the registry, and Append
 * keeps those that were made. The world's battle type, boss data and parameters must therefore be
 * set before construction, as later changes do not alter the list.
 */
#include "battle/core/BattleSystems.h"

#include "battle/core/BattleWorld.h"
#include "net/messages/battle.pb.h"

namespace battle {

void BattleSystemRegistry::Register(std::string name, Factory make) { factories_[std::move(name)] = std::move(make); }

const BattleSystemRegistry::Factory* BattleSystemRegistry::Find(std::string_view name) const {
  const auto it = factories_.find(name);
  // An empty function counts as no maker, so a caller can invoke the result without checking it
  // again.
  return it == factories_.end() || !it->second ? nullptr : &it->second;
}

BattleSystemRegistry& BattleSystemRegistry::Installed() {
  // The list is filled before the static is ready, so the installer must use the registry it is
  // given; calling Installed() from there would re-enter this initialization.
  static BattleSystemRegistry installed = [] {
    BattleSystemRegistry r;
    InstallBuiltInBattleSystems(r);
    return r;
  }();
  return installed;
}

std::vector<std::string> BattleSystems::RunningOrder(const BattleWorld& world) {
  // Type and data are tested apart: a snake battle without snake data gets the experience system
  // but the ordinary spawn and move systems.
  const bool snakeType = world.battleType == pbproto::BattleType::BattleSnake;
  const bool snakeData = world.clanBossBuildData && world.clanBossBuildData->IsSnakeBuildData();
  std::vector<std::string> order = {"TimeSystem", "PlayerCheatSystem"};
  if (snakeType) order.emplace_back("ClanBossIncreaseExpSystem");
  for (const char* name : {"PetProcessSystem", "PlayerBuffSystem", "RoleSkillSystem", "FSMSystem", "PlayerBulletSystem",
                           "DropCollectionSystem", "PlayerCollectSystem", "PlayerLevelUpSystem"}) {
    order.emplace_back(name);
  }
  order.emplace_back(snakeData ? "SnakeSpawnSystem" : "EnemySpawnSystem");
  for (const char* name : {"EnemyProcessSystem", "EnemyBuffSystem", "EnemySkillSystem", "EnemyCheckObstacleSystem",
                           "EnemyBulletSystem", "EnemyHPChangeSystem", "EnemyDeathSystem", "DamageSystem", "PetHPChangeSystem",
                           "PetDeathSystem", "PlayerHPChangeSystem", "CheckGameResultSystem", "PlayerSkillBuildSystem"}) {
    order.emplace_back(name);
  }
  if (snakeData) order.emplace_back("SnakeSyncStatusSystem");
  order.emplace_back(snakeData ? "SnakeMoveSystem" : "EnemyMoveSystem2");
  for (const char* name : {"ItemLootSystem", "CameraSystem", "MapSystem", "ReportSystem"}) order.emplace_back(name);
  if (world.Params().NewHudEnable) order.emplace_back("HUDSystem");
  return order;
}

BattleSystems::BattleSystems(BattleWorld& world, const BattleSystemRegistry& registry) : world_(&world) {
  for (std::string& name : RunningOrder(world)) {
    const BattleSystemRegistry::Factory* make = registry.Find(name);
    if (!make) continue;
    Append(std::move(name), (*make)(world));
  }
}

void BattleSystems::Append(std::string name, std::shared_ptr<core::ISystem> system) {
  if (!system) return;
  names_.push_back(std::move(name));
  core::SystemManager::Add(std::move(system));
}

void BattleSystems::OnLateUpdate(float deltaTime) {
  core::SystemManager::OnLateUpdate(deltaTime);
  // Copied even while paused, which is what lets a resume take effect. The late systems above have
  // already run, so they still see this frame's dirty flag.
  SetPause(world_->IsPause());
  if (world_->autoBattleData) world_->autoBattleData->dirty = false;
}

}  // namespace battle
