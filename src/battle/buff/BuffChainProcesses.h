// Buffs that add further buffs, change other buffs or act on a condition of
// their unit: BuffChangeOnMaxCount turns into its extend buffs at full layers,
// BuffChangeOnDead when it ends; Buff2108 lengthens buff 101; Buff16102 and
// Buff16135 add buff 16009 below two HP shares; Buff16110 speeds a hero
// skill's cooldown after each hit; BuffXSunflower passes a buff from a pet to
// the hero owning a skill.
//
//   registry.Set<battle::BuffChangeOnMaxCount>("BuffChangeOnMaxCount");
#pragma once

#include <cstdint>

#include "battle/buff/BuffWithAttributeProcess.h"
#include "battle/core/Actor.h"

namespace battle {

// Ends the buff and, unless its chance roll fails, adds its extend buffs to the owner.
void BuffChangeToExtend(BattleWorld& world, BuffData& buff, Actor& owner, bool endSelf);

class BuffChangeOnMaxCount : public BuffWithAttributeProcess {
 public:
  using BuffWithAttributeProcess::BuffWithAttributeProcess;
  void OnStart(BuffData& buff, Actor& owner) override;
  void OnAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) override;
  void CheckMaxCount(BuffData& buff, Actor& owner);
};

class BuffChangeOnDead : public BuffWithAttributeProcess {
 public:
  using BuffWithAttributeProcess::BuffWithAttributeProcess;
  void OnDestroy(BuffData& buff, Actor& owner) override;
};

class Buff2108 : public BuffWithAttributeProcess {
 public:
  using BuffWithAttributeProcess::BuffWithAttributeProcess;
  void OnStart(BuffData& buff, Actor& owner) override;
};

// Adds buff 16009 once when the HP share falls below `first` and once below `second`.
class BuffHPThresholdProcess : public BuffWithAttributeProcess {
 public:
  BuffHPThresholdProcess(BattleWorld& world, float first, float second)
      : BuffWithAttributeProcess(world), first_(first), second_(second) {}
  void OnUpdate(BuffData& buff, Actor& owner, float deltaTime) override;

 private:
  float first_;
  float second_;
};

class Buff16102 : public BuffHPThresholdProcess {
 public:
  explicit Buff16102(BattleWorld& world) : BuffHPThresholdProcess(world, 0.5f, 0.25f) {}
};

class Buff16135 : public BuffHPThresholdProcess {
 public:
  explicit Buff16135(BattleWorld& world) : BuffHPThresholdProcess(world, 0.3f, 0.1f) {}
};

class Buff16110 : public BuffWithAttributeProcess {
 public:
  using BuffWithAttributeProcess::BuffWithAttributeProcess;
  void OnUpdate(BuffData& buff, Actor& owner, float deltaTime) override;
  void OnHurt(BuffData& buff, Actor& owner, std::int32_t atkType, double damage) override;
};

class BuffXSunflower : public StaticBuffProcess {
 public:
  using StaticBuffProcess::StaticBuffProcess;
  void OnStart(BuffData& buff, Actor& owner) override;
  // The first hero (list order) holding a skill of that id, or a blank unit (configId 0).
  Actor& FindHeroWithSkill(std::int32_t skillId);

 private:
  Actor dummyActor_;
};

}  // namespace battle
