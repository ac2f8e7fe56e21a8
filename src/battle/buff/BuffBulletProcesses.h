// Buffs that launch bullets or sum the damage their unit takes:
// BuffCastBulletOnMaxCount and Buff22004 drop their extend bullets onto the
// unit at full layers, BuffXShootAgain makes listed shooting skills fire once
// more, Buff13002 sums damage taken, and BuffXBubble is the bubble the bubble
// bullet leaves on a unit: it bursts when hurt and sends the bullet on at its end.
//
//   registry.Set<battle::BuffXBubble>("BuffXBubble");
#pragma once

#include <cstdint>

#include "battle/buff/BuffWithAttributeProcess.h"

namespace battle {

// Drops the buff's extend bullets from above onto the owner (hero bullets).
void BuffDropBullets(BattleWorld& world, const BuffData& buff, const Actor& owner, std::int32_t targetUid, float delay);

class BuffCastBulletOnMaxCount : public BuffWithAttributeProcess {
 public:
  using BuffWithAttributeProcess::BuffWithAttributeProcess;
  void OnStart(BuffData& buff, Actor& owner) override;
  void OnAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) override;
  void CheckMaxCount(BuffData& buff, Actor& owner);
};

class Buff22004 : public BuffWithAttributeProcess {
 public:
  using BuffWithAttributeProcess::BuffWithAttributeProcess;
  void OnStart(BuffData& buff, Actor& owner) override;
  void OnAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) override;
  virtual void DoShoot(BuffData& buff, Actor& owner);
  virtual void DoShootImpl(BuffData& buff, Actor& owner, float precast);
};

class BuffXShootAgain : public StaticBuffProcess {
 public:
  using StaticBuffProcess::StaticBuffProcess;
  void OnStart(BuffData& buff, Actor& owner) override;
};

// Sums the non-magic damage taken: in full with skill row `full`, half with `half`.
void BuffSumDamageTaken(BattleWorld& world, BuffData& buff, std::int32_t atkType, double damage, std::int32_t full,
                        std::int32_t half);

class Buff13002 : public StaticBuffProcess {
 public:
  using StaticBuffProcess::StaticBuffProcess;
  void OnHurt(BuffData& buff, Actor& owner, std::int32_t atkType, double damage) override;
};

class BuffXBubble : public StaticBuffProcess {
 public:
  using StaticBuffProcess::StaticBuffProcess;
  void OnUpdate(BuffData& buff, Actor& owner, float deltaTime) override;
  void OnHurt(BuffData& buff, Actor& owner, std::int32_t atkType, double damage) override;
  void OnDestroy(BuffData& buff, Actor& owner) override;
};

}  // namespace battle
