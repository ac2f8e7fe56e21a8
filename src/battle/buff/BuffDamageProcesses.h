// The buffs that deal damage at every interval tick: BuffDamageOnInterval
// (the damage formula with the buff's caster snapshot, times the layers),
// BuffBurning (the same with DamageFinal + 0.25 per layer of buff 3013 for
// the tick) and BuffDamageHPMaxPctOnInterval (a share of the owner's maximum
// HP per layer). Rows of these classes carry CasterAttr.
//
//   registry.Set<battle::BuffBurning>("BuffBurning");
#pragma once

#include "battle/buff/BuffWithAttributeProcess.h"
#include "battle/core/Attribute.h"

namespace battle {

class BuffDamageOnInterval : public BuffWithAttributeProcess {
 public:
  using BuffWithAttributeProcess::BuffWithAttributeProcess;
  void OnInterval(BuffData& buff, Actor& owner) override;

 protected:
  // One tick's damage from the snapshot; false (logged) when the buff has none.
  bool DealTick(BuffData& buff, Actor& owner, const char* className);
};

class BuffBurning : public BuffDamageOnInterval {
 public:
  using BuffDamageOnInterval::BuffDamageOnInterval;
  void OnInterval(BuffData& buff, Actor& owner) override;
};

class BuffDamageHPMaxPctOnInterval : public BuffWithAttributeProcess {
 public:
  using BuffWithAttributeProcess::BuffWithAttributeProcess;
  void OnInterval(BuffData& buff, Actor& owner) override;
};

// The statistics id of a damage: the snapshot's SrcSkillID when set, else `skillID`.
std::int32_t BuffSrcSkillID(const Attribute* casterAttr, std::int32_t skillID);

}  // namespace battle
