// The attribute buff from which nearly every buff class derives: its start
// and layer steps add the row's attribute block and status counters once per
// layer and tell the world-wide and hero skill hooks; its end takes back
// exactly what was added (also when a mod changed the row meanwhile) and
// tells the hooks. StaticBuffProcess adds nothing; Buff6005 and Buff6006
// scale one attribute by the owner's distance from the wall.
//
//   class BuffBurning : public battle::BuffWithAttributeProcess {
//     using BuffWithAttributeProcess::BuffWithAttributeProcess;
//     void OnInterval(battle::BuffData& buff, battle::Actor& owner) override;
//   };
#pragma once

#include <cstdint>

#include "battle/core/Processes.h"

namespace battle {

class BuffWithAttributeProcess : public BuffProcess {
 public:
  using BuffProcess::BuffProcess;
  void OnStart(BuffData& buff, Actor& owner) override;
  void OnAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) override;
  void OnDestroy(BuffData& buff, Actor& owner) override;

 protected:
  // Adds `layers` layers of the row's attributes and statuses to the owner, remembered on the record.
  void ApplyLayers(BuffData& buff, Actor& owner, std::int32_t layers);
  // Takes back every layer the record remembers.
  void TakeBack(BuffData& buff, Actor& owner);
  void NotifyStart(BuffData& buff, Actor& owner);
  void NotifyAddCount(BuffData& buff, Actor& owner, std::int32_t addCount);
  void NotifyDestroy(BuffData& buff, Actor& owner);
};

class StaticBuffProcess : public BuffWithAttributeProcess {
 public:
  using BuffWithAttributeProcess::BuffWithAttributeProcess;
};

// (owner's y - the wall's y) / -19 + 1: 1 on the wall's line, 0 nineteen units out.
float BuffWallDistanceFactor(BattleWorld& world, const Actor& owner);
// The battle has loaded the skill row (its cached config exists).
bool BuffBattleHasSkill(BattleWorld& world, std::int32_t skillId);

class Buff6005 : public BuffWithAttributeProcess {
 public:
  using BuffWithAttributeProcess::BuffWithAttributeProcess;
  void OnUpdate(BuffData& buff, Actor& owner, float deltaTime) override;
  void OnDestroy(BuffData& buff, Actor& owner) override;
};

class Buff6006 : public BuffWithAttributeProcess {
 public:
  using BuffWithAttributeProcess::BuffWithAttributeProcess;
  void OnUpdate(BuffData& buff, Actor& owner, float deltaTime) override;
  void OnDestroy(BuffData& buff, Actor& owner) override;
};

}  // namespace battle
