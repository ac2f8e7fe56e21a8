// The per-frame enemy systems, in their running order: the wave spawner, then
// each enemy's process and life time, buffs, skills and obstacle events, the
// enemies' bullets at the wall, the HP pass with everything a kill brings
// (rewards, drops, reports), and the removal of enemies whose death has been
// shown. Each is built with the world and keeps no state between frames but
// reused scratch lists.
//
//   registry.Register<battle::EnemyHPChangeSystem>("EnemyHPChangeSystem");
//   system.OnUpdate(deltaTime);
#pragma once

#include <vector>

#include "battle/units/UnitServices.h"
#include "core/ISystem.h"

namespace battle {

class BattleWorld;

class EnemySpawnSystem final : public core::IStartSystem, public core::IUpdateSystem {
 public:
  explicit EnemySpawnSystem(BattleWorld& world) : world_(&world) {}
  void OnStart() override;
  void OnUpdate(float deltaTime) override;

 private:
  void InitMaxWave();
  BattleWorld* world_;
  std::vector<WaveNpcReport> waveReports_;
};

class EnemyProcessSystem final : public core::IUpdateSystem {
 public:
  explicit EnemyProcessSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

class EnemyBuffSystem final : public core::IUpdateSystem {
 public:
  explicit EnemyBuffSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

class EnemySkillSystem final : public core::IUpdateSystem {
 public:
  explicit EnemySkillSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

class EnemyCheckObstacleSystem final : public core::IUpdateSystem {
 public:
  explicit EnemyCheckObstacleSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

class EnemyBulletSystem final : public core::IUpdateSystem {
 public:
  explicit EnemyBulletSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

class EnemyHPChangeSystem final : public core::IUpdateSystem {
 public:
  explicit EnemyHPChangeSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

class EnemyDeathSystem final : public core::IUpdateSystem {
 public:
  explicit EnemyDeathSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

}  // namespace battle
