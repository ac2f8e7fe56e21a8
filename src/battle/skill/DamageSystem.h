// The battle system of the damage record: it makes the per-frame number
// lists at start, deals the hits that behaviour graphs queued, and empties
// the number lists after the HUD has drawn them.
//
//   registry.Register<battle::DamageSystem>("DamageSystem");
#pragma once

#include <string>

#include "core/ISystem.h"

namespace battle {

class BattleWorld;

class DamageSystem final : public core::IStartSystem, public core::IUpdateSystem, public core::ILateUpdateSystem {
 public:
  explicit DamageSystem(BattleWorld& world) : world_(&world) {}
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnLateUpdate(float deltaTime) override;
  std::string Name = "DamageSystem";

 private:
  BattleWorld* world_;
};

}  // namespace battle
