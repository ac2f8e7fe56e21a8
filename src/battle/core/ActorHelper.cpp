/*
 * Derives body size, speed and maximum HP from a unit's attributes, and settles when collected HP
 * changes kill it or a lock holds it. Attribute writes pass through one switch that recomputes
 * just the value concerned, while ApplyAttributes recomputes all three. HP changes gather in
 * hp.change beside hp.val, and the two are judged together with the shields. A lock that fires
 * rewrites both fields, and the unit reaches the floor only when the change is applied later.
 */
#include "battle/core/ActorHelper.h"

#include <algorithm>

#include "battle/core/BattleHooks.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/ShieldHelper.h"

namespace battle {

bool ActorHelper::CheckValid(const HeroEntity& record, UID uid) { return Same(record.uid, uid); }
bool ActorHelper::CheckValid(const NpcEntity& record, UID uid) { return Same(record.uid, uid); }
bool ActorHelper::CheckValid(const BulletEntity& record, UID uid) { return Same(record.uid, uid); }
bool ActorHelper::CheckValid(const SkillData& record, UID uid) { return Same(record.uid, uid); }

namespace detail_ActorHelper {
double Attr(const Attribute& a, AttributeType t) { return a[t]; }

// ScalePct is a fraction on top of 1: with 0.5 the scale is 1.5, and a radius of 2 becomes 3. The
// caller makes sure that the attribute object exists.
void ApplyBody(Actor& actor) {
  const Attribute& a = *actor.attribute;
  const float s = static_cast<float>(Attr(a, AttributeType::ScalePct)) + 1.0f;
  actor.body.radius = static_cast<float>(Attr(a, AttributeType::Radius)) * s;
  actor.body.halfHeight = static_cast<float>(Attr(a, AttributeType::HalfHeight)) * s;
  actor.body.scale = s;
}

void ApplySpeed(const BattleWorld& world, Actor& actor) {
  const Attribute& a = *actor.attribute;
  // The floor limits the factor, not the speed itself, so a heavy slow still leaves a share of the
  // base speed.
  const float pct = std::max(static_cast<float>(Attr(a, AttributeType::SpeedPct)) + 1.0f, world.Params().ActorMinSpeedPct);
  actor.move.speed = pct * static_cast<float>(Attr(a, AttributeType::Speed));
}

void ApplyHP(Actor& actor) {
  const Attribute& a = *actor.attribute;
  // The share has to be read before hp.max is overwritten, or the unit would not keep the same
  // percentage of its new maximum.
  const float r = actor.hp.percent();
  const double newMax = Attr(a, AttributeType::HPMax) * (Attr(a, AttributeType::HPMaxPct) + 1.0);
  actor.hp.val = r * newMax;
  actor.hp.max = newMax;
}

void Refresh(const BattleWorld& world, Actor& actor, std::int32_t attrType) {
  switch (static_cast<AttributeType>(attrType)) {
    case AttributeType::Radius:
    case AttributeType::HalfHeight:
    // The scale multiplies both radius and half height, so a change to any of the three recomputes
    // the whole body.
    case AttributeType::ScalePct:
      ApplyBody(actor);
      break;
    case AttributeType::HPMax:
    case AttributeType::HPMaxPct:
      ApplyHP(actor);
      break;
    case AttributeType::Speed:
    case AttributeType::SpeedPct:
      ApplySpeed(world, actor);
      break;
    default:
      break;
  }
}
}  // namespace detail_ActorHelper

void ActorHelper::ApplyAttributes(const BattleWorld& world, Actor& actor) {
  if (!actor.attribute) return;
  detail_ActorHelper::ApplyBody(actor);
  detail_ActorHelper::ApplySpeed(world, actor);
  detail_ActorHelper::ApplyHP(actor);
}

void ActorHelper::RefreshAttributes(const BattleWorld& world, Actor& actor, std::int32_t attrType) {
  if (attrType < 0 || attrType > 10 || !actor.attribute) return;
  detail_ActorHelper::Refresh(world, actor, attrType);
}

void ActorHelper::SetAttr(const BattleWorld& world, Actor& actor, std::int32_t attrType, double value, bool isAbs, bool apply) {
  if (!Attribute::HasSlot(attrType) || !actor.attribute) return;
  double& slot = actor.attribute->values[static_cast<std::size_t>(attrType)];
  slot = isAbs ? value : slot + value;
  // HasSlot has already refused negative types, so only the upper end is tested; higher slots
  // store their value and derive nothing.
  if (apply && attrType <= 10) detail_ActorHelper::Refresh(world, actor, attrType);
}

bool ActorHelper::AddHPChange(Actor& actor, double value, bool isTrue) {
  // A change of exactly 0 is refused like a loss, while heals pass.
  if (value <= 0 && actor.status.hasValues && actor.status.Get(config::StatusTag::Unbeat) > 0) return false;
  if (isTrue) {
    actor.hp.val += value;
  } else {
    actor.hp.change += value;
  }
  if (actor.hp.killed) return true;
  const double s = actor.hp.val + actor.hp.change;
  if (s >= 0) return false;
  // Shields that cover the deficit exactly save the unit. With 40 HP and a shield of 20, a loss of
  // 50 leaves 10, but a loss of 70 leaves -10 and kills.
  if (s + ShieldHelper::GetShieldRemain(actor.hp, true, 0) < 0) {
    actor.hp.killed = true;
    return true;
  }
  return false;
}

bool ActorHelper::SetHPLockPost(BattleWorld& world, Actor& actor) {
  if (!actor.hpLockList) return false;
  auto& locks = *actor.hpLockList;
  for (int i = 0; i < locks.Count(); ++i) {
    const HPLock& lock = locks.Ref(i);
    double floor = 0;
    bool fires = false;
    // The percentage is tried first; the numeric floor counts only if that did not fire and it is
    // at least 1.
    if (lock.PercentHp > 0 && actor.hp.val <= actor.hp.max * lock.PercentHp) {
      floor = actor.hp.max * lock.PercentHp;
      fires = true;
    } else if (lock.NumericalHp >= 1 && actor.hp.val <= lock.NumericalHp) {
      floor = lock.NumericalHp;
      fires = true;
    }
    if (!fires) continue;
    // With HP at 0, applying the change lands on the floor. Assigning the change, not adding to
    // it, discards the loss still pending in this frame.
    actor.hp.val = 0;
    actor.hp.change = floor;
    const auto& post = world.Hooks().PostBuffGraphEvent;
    if (actor.buffList && post) {
      for (int b = actor.buffList->Count() - 1; b >= 0; --b) {
        // The count is read again because a hook may remove buffs while the loop runs.
        if (b < actor.buffList->Count()) post(world, actor.buffList->Ref(b), GameBuffEvent::HPLock);
      }
    }
    locks.RemoveAt(i);
    return true;
  }
  return false;
}

platform::Vector3 ActorHelper::GetActorPos(core::RefStructList<NpcEntity>& list, int index) {
  return list.Ref(index).actor.body.pos;
}

}  // namespace battle
