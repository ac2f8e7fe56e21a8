// The three per-frame systems of pets (summoned NPCs on the player's side):
// their process, life time and move-to; their HP changes, locks and death;
// and their removal once their death has been shown.
//
//   registry.Register<battle::PetProcessSystem>("PetProcessSystem");
#pragma once

#include "core/ISystem.h"

namespace battle {

class BattleWorld;

class PetProcessSystem final : public core::IUpdateSystem {
 public:
  explicit PetProcessSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

class PetHPChangeSystem final : public core::IUpdateSystem {
 public:
  explicit PetHPChangeSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

class PetDeathSystem final : public core::IUpdateSystem {
 public:
  explicit PetDeathSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

}  // namespace battle
