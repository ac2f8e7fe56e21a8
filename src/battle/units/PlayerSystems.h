// The wall's per-frame systems: the HP pass with death and the revive offer,
// levels from experience, showing the card offers earned, and the flight and
// pick-up of drops. RoleSkillSystem ticks the skills of the wall (whose wall
// skills take turns), of the heroes and of the pets, and moves heroes told to
// go somewhere.
//
//   registry.Register<battle::PlayerHPChangeSystem>("PlayerHPChangeSystem");
#pragma once

#include "core/ISystem.h"

namespace battle {

class BattleWorld;
struct PlayerEntity;

class PlayerHPChangeSystem final : public core::IUpdateSystem {
 public:
  explicit PlayerHPChangeSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

class PlayerLevelUpSystem final : public core::IUpdateSystem {
 public:
  explicit PlayerLevelUpSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

class PlayerSkillBuildSystem final : public core::IUpdateSystem {
 public:
  explicit PlayerSkillBuildSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

class PlayerCollectSystem final : public core::IUpdateSystem {
 public:
  explicit PlayerCollectSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

class RoleSkillSystem final : public core::IUpdateSystem {
 public:
  explicit RoleSkillSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;
  void UpdatePlayerSkill(PlayerEntity& e, float deltaTime);
  void UpdateWallSkillIndex(PlayerEntity& e);

 private:
  BattleWorld* world_;
};

}  // namespace battle
