// The battle clock: at start the time, frame count and time limit are set;
// every frame battle time moves on by the frame's scaled delta.
//
//   systems.Add<battle::TimeSystem>("TimeSystem");
#pragma once

#include "core/ISystem.h"

namespace battle {

class BattleWorld;

class TimeSystem final : public core::IStartSystem, public core::IUpdateSystem {
 public:
  explicit TimeSystem(BattleWorld& world) : world_(&world) {}
  void OnStart() override;
  void OnUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

}  // namespace battle
