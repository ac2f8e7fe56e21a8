/*
 * Adds a buff row's attribute block to its owner layer by layer and undoes it at the end from a
 * running total kept on the buff record. OnStart and OnAddCount go through ApplyLayers before they
 * tell the hooks, and OnDestroy goes through TakeBack first, so a hook sees the owner with the
 * change already made. Buff6005 and Buff6006 also keep an amount that moves with the owner:
 * bbValue1 and bbValue2 hold what was last added, each update swaps the old share for the new one,
 * and the end subtracts the last.
 */
#include "battle/buff/BuffWithAttributeProcess.h"

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffProcessInterfaces.h"
#include "battle/buff/SkillBuffDispatch.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/skill/process/GlobalProcessHelper.h"

namespace battle {

// The total for all layers goes into appliedAttribute, while the owner gets the block once per
// layer. With a block value of 0.1, a start with 2 layers and then 1 more leaves 0.3 on the record
// and appliedCount at 3. A row without a block still adds its statuses and count.
void BuffWithAttributeProcess::ApplyLayers(BuffData& buff, Actor& owner, std::int32_t layers) {
  BattleWorld& world = GetWorld();
  if (buff.id < 1 || layers < 1) return;
  const config::Buff* config = BuffHelper::GetCachedConfig(world, buff.id);
  if (config && config->cachedAttribute) {
    if (!buff.appliedAttribute) buff.appliedAttribute = AttributeHelper::Alloc();
    for (int t = 0; t < Attribute::FieldCount; ++t) {
      const double step = config->cachedAttribute->values[static_cast<std::size_t>(t)] * layers;
      buff.appliedAttribute->values[static_cast<std::size_t>(t)] += step;
    }
    if (owner.attribute) {
      for (int n = 0; n < layers; ++n) AttributeHelper::AddFrom(owner.attribute.get(), config->cachedAttribute.get());
    }
    ActorHelper::ApplyAttributes(world, owner);
  }
  BuffHelper::AddStatus(world, owner, buff.id, layers);
  buff.appliedCount += layers;
}

void BuffWithAttributeProcess::TakeBack(BuffData& buff, Actor& owner) {
  BattleWorld& world = GetWorld();
  // The snapshot exists only if the row had an attribute block; statuses are handled apart from it
  // below.
  if (buff.appliedAttribute) {
    if (owner.attribute) AttributeHelper::SubstractFrom(*owner.attribute, *buff.appliedAttribute);
    AttributeHelper::Release(buff.appliedAttribute);
    ActorHelper::ApplyAttributes(world, owner);
  }
  if (buff.appliedCount > 0) BuffHelper::RemoveStatus(world, owner, buff.id, buff.appliedCount);
  // With the count at zero, a second call removes no status.
  buff.appliedCount = 0;
}

void BuffWithAttributeProcess::NotifyStart(BuffData& buff, Actor& owner) {
  BattleWorld& world = GetWorld();
  // By index: a hook may list a further process while the relay runs.
  GlobalProcessHelper::ProcessOnBuffStart(world, buff, owner);
  SkillBuffDispatch::HeroesOnBuffStart(world, owner, buff);
}

void BuffWithAttributeProcess::NotifyAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) {
  BattleWorld& world = GetWorld();
  // By index: a hook may list a further process while the relay runs.
  GlobalProcessHelper::ProcessOnBuffAddCount(world, buff, owner, addCount);
  SkillBuffDispatch::HeroesOnBuffAddCount(world, owner, buff, addCount);
}

void BuffWithAttributeProcess::NotifyDestroy(BuffData& buff, Actor& owner) {
  BattleWorld& world = GetWorld();
  // By index: a hook may list a further process while the relay runs.
  GlobalProcessHelper::ProcessOnBuffDestroy(world, buff, owner);
  SkillBuffDispatch::HeroesOnBuffDestroy(world, owner, buff);
}

void BuffWithAttributeProcess::OnStart(BuffData& buff, Actor& owner) {
  ApplyLayers(buff, owner, buff.count);
  NotifyStart(buff, owner);
}

// addCount is the number of new layers, not the new total; passing the total would apply the
// earlier layers again.
void BuffWithAttributeProcess::OnAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) {
  ApplyLayers(buff, owner, addCount);
  NotifyAddCount(buff, owner, addCount);
}

void BuffWithAttributeProcess::OnDestroy(BuffData& buff, Actor& owner) {
  TakeBack(buff, owner);
  NotifyDestroy(buff, owner);
}

// The factor is not clamped: 9.5 units out gives 0.5, 38 units out gives -1, and below the wall's
// line it exceeds 1. Callers that multiply it by a negative number therefore add a positive amount
// beyond nineteen units.
float BuffWallDistanceFactor(BattleWorld& world, const Actor& owner) {
  const float wallY = world.player().actor.body.pos.y;
  return (owner.body.pos.y - wallY) / -19.0f + 1.0f;
}

bool BuffBattleHasSkill(BattleWorld& world, std::int32_t skillId) {
  return skillId >= 1 && world.skillConfigCache.count(skillId) > 0;
}

namespace detail_BuffWithAttributeProcess {
// The snapshot of buff 3005 on the owner, or null.
Attribute* Buff3005Snapshot(Actor& owner) {
  // GetBuff hands back a reference, so an id below 1 is the sign that the owner has no such buff.
  BuffData& b = BuffHelper::GetBuff(owner, 3005);
  return b.id >= 1 ? b.attribute.get() : nullptr;
}
}  // namespace detail_BuffWithAttributeProcess

void Buff6005::OnUpdate(BuffData& buff, Actor& owner, float) {
  BattleWorld& world = GetWorld();
  const float f = BuffWallDistanceFactor(world, owner);
  if (BuffBattleHasSkill(world, 6101) && owner.attribute) {
    const float a = f * -0.3f;
    double& speedPct = (*owner.attribute)[AttributeType::SpeedPct];
    // Old share out, new share in: when f goes from 0.5 to 1, the share goes from -0.15 to -0.3
    // and SpeedPct falls by 0.15, however often the update runs.
    speedPct = speedPct - buff.bbValue1 + a;
    buff.bbValue1 = a;
  }
  if (BuffBattleHasSkill(world, 6107)) {
    // The second share goes into the snapshot that buff 3005 carries, not into the owner's own
    // block; without that buff this step is skipped.
    if (Attribute* snap = detail_BuffWithAttributeProcess::Buff3005Snapshot(owner)) {
      double& finalDamage = (*snap)[AttributeType::DamageFinal];
      finalDamage = finalDamage - buff.bbValue2 + f;
      buff.bbValue2 = f;
    }
  }
}

void Buff6005::OnDestroy(BuffData& buff, Actor& owner) {
  BuffWithAttributeProcess::OnDestroy(buff, owner);
  BattleWorld& world = GetWorld();
  if (BuffBattleHasSkill(world, 6101) && owner.attribute) (*owner.attribute)[AttributeType::SpeedPct] -= buff.bbValue1;
  if (BuffBattleHasSkill(world, 6107)) {
    if (Attribute* snap = detail_BuffWithAttributeProcess::Buff3005Snapshot(owner))
      (*snap)[AttributeType::DamageFinal] -= buff.bbValue2;
  }
}

void Buff6006::OnUpdate(BuffData& buff, Actor& owner, float) {
  BattleWorld& world = GetWorld();
  // Leaving before bbValue1 is written keeps the record equal to what DefenseFinal really
  // contains.
  if (!BuffBattleHasSkill(world, 6104) || !owner.attribute) return;
  // The share is -0.2 on the wall's line, -0.1 at 9.5 units and +0.2 at 38 units.
  const float a = BuffWallDistanceFactor(world, owner) * -0.2f;
  double& defenseFinal = (*owner.attribute)[AttributeType::DefenseFinal];
  defenseFinal = defenseFinal - buff.bbValue1 + a;
  buff.bbValue1 = a;
}

void Buff6006::OnDestroy(BuffData& buff, Actor& owner) {
  BuffWithAttributeProcess::OnDestroy(buff, owner);
  if (BuffBattleHasSkill(GetWorld(), 6104) && owner.attribute) (*owner.attribute)[AttributeType::DefenseFinal] -= buff.bbValue1;
}

}  // namespace battle
