/*
 * Runs the buffs that grant or watch a shield, lend the caster's attack, slow the owner, or turn
 * it towards a bullet. The code here keeps no state of its own: what a later hook must undo or
 * build on lies in the buff record, its spare values or the graph's value store. Start therefore
 * has to run before added layers, intervals and the end, which read what it saved. World, caster
 * and service slots are looked up on each call.
 */
#include "battle/buff/BuffShieldAndMoveProcesses.h"

#include <cmath>
#include <limits>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffServices.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/ShieldHelper.h"

namespace battle {

// ---- BuffAddShield --------------------------------------------------------------

void BuffAddShield::OnStart(BuffData& buff, Actor& owner) {
  BuffWithAttributeProcess::OnStart(buff, owner);
  // Held here: the adds of the extra buffs may move or end this record.
  const auto extend = buff.extendId;
  // The record's interval and duration serve as shares of max hp here: with max hp 1000, interval
  // 0.25 and duration 0.5 give an amount of 250 and a limit of 500.
  AddShield(owner, buff.casterUID, buff.id, buff.interval, buff.duration, extend.get());
}

void BuffAddShield::OnAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) {
  BuffWithAttributeProcess::OnAddCount(buff, owner, addCount);
  // Held here: the adds of the extra buffs may move or end this record.
  const auto extend = buff.extendId;
  // Grants one full shield amount per call, whatever addCount is; the count only reaches the base
  // class.
  AddShield(owner, buff.casterUID, buff.id, buff.interval, buff.duration, extend.get());
}

void BuffAddShield::OnDestroy(BuffData& buff, Actor& owner) {
  ShieldHelper::RemoveShield(owner.hp, buff.id);
  // What the start and the layers added comes off again; the buff-end hooks
  // are not told (they deal damage by buff id, for buffs they heard start).
  TakeBack(buff, owner);
}

void BuffAddShield::AddShield(Actor& owner, std::int32_t casterUID, std::int32_t shieldID, float percent, float percentMax,
                              const std::vector<std::int32_t>* extraBuffId) {
  // Leaves before the extra buffs too, so a forbidden shield brings none of them.
  if (owner.status.Get(config::StatusTag::ForbidShield) > 0) return;
  BattleWorld& world = GetWorld();
  double amount = owner.hp.max * percent;
  Actor& caster = world.GetActor(casterUID);
  // Without a caster the plain share stands. Otherwise both bonuses multiply: 250 with 0.2 and 0.1
  // becomes 250 * 1.2 * 1.1 = 330.
  if (!ActorHelper::IsNull(caster)) {
    const double shieldEffect = caster.attribute ? (*caster.attribute)[AttributeType::ShieldEffect] : 0.0;
    const double beShieldEffect = owner.attribute ? (*owner.attribute)[AttributeType::BeShieldEffect] : 0.0;
    amount = amount * (1 + shieldEffect) * (1 + beShieldEffect);
  }
  // The limit comes from max hp alone; the bonuses do not raise it.
  ShieldHelper::AddShiled(owner.hp, shieldID, amount, std::floor(owner.hp.max * percentMax), 0);
  // The owner counts as caster of the extra buffs, and -1 selects each row's own duration. The
  // test is on the computed amount, not on what the shield took.
  if (extraBuffId && amount > 0) BuffHelper::AddBuff(world, owner, extraBuffId, owner.uid, nullptr, -1);
}

// ---- BuffShieldMonitor ----------------------------------------------------------

void BuffShieldMonitor::OnUpdate(BuffData& buff, Actor& owner, float) {
  // Polled on update, so the buff stays until its first update after the shield is used up.
  if (ShieldHelper::GetShieldRemain(owner.hp, true, 0) <= 0) buff.SetDead();
}

// ---- Buff24008 ------------------------------------------------------------------
// bbValue2 holds the attack lent so far, so that the end takes back exactly
// that even when a stronger caster's snapshot replaced the record's meanwhile.

void Buff24008::OnStart(BuffData& buff, Actor& owner) {
  BuffWithAttributeProcess::OnStart(buff, owner);
  if (!owner.attribute || !buff.attribute) return;
  // Attack 200, ratio 0.1 and 3 layers lend 60; one more layer later lends 20, and the end takes
  // back 80.
  const double lent = (*buff.attribute)[AttributeType::Attack] * (*buff.attribute)[AttributeType::DamageRatio] * buff.count;
  (*owner.attribute)[AttributeType::Attack] += lent;
  buff.bbValue2 += lent;
}

void Buff24008::OnAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) {
  BuffWithAttributeProcess::OnAddCount(buff, owner, addCount);
  if (!owner.attribute || !buff.attribute) return;
  // Multiplies by addCount, not by the record's count, because the earlier layers are already
  // lent.
  const double lent = (*buff.attribute)[AttributeType::Attack] * (*buff.attribute)[AttributeType::DamageRatio] * addCount;
  (*owner.attribute)[AttributeType::Attack] += lent;
  buff.bbValue2 += lent;
}

void Buff24008::OnDestroy(BuffData& buff, Actor& owner) {
  if (owner.attribute) (*owner.attribute)[AttributeType::Attack] -= buff.bbValue2;
  buff.bbValue2 = 0;
  BuffWithAttributeProcess::OnDestroy(buff, owner);
}

// ---- Buff91000 ------------------------------------------------------------------

float Buff91000::GetValue(BuffData& buff, std::string_view name) {
  // Reading and writing each test their own slot, so both slots must be filled or both empty. In
  // the spare values, every name other than ValueKey shares bbValue1.
  const BuffServices& s = BuffServices::Installed();
  if (s.GetMappingFloat) return s.GetMappingFloat(buff, name);
  return name == ValueKey ? static_cast<float>(buff.bbValue2) : buff.bbValue1;
}

void Buff91000::SetValue(BuffData& buff, std::string_view name, float value) {
  const BuffServices& s = BuffServices::Installed();
  if (s.SetMappingFloat) {
    s.SetMappingFloat(buff, name, value);
  } else if (name == ValueKey) {
    buff.bbValue2 = value;
  } else {
    buff.bbValue1 = value;
  }
}

void Buff91000::SetSpeed(Actor& owner, float speed) {
  owner.move.bakSpeed = speed;
  ActorHelper::SetAttr(GetWorld(), owner, AttributeType::Speed, speed, true, true);
}

bool Buff91000::CasterHas(const BuffData& buff, std::int32_t skillId) {
  const auto& slot = BuffServices::Installed().HasSkillX;
  // An empty slot counts as not having the skill, which leaves the lower factor and cap in force.
  return slot && slot(GetWorld(), buff.casterUID, skillId, -1);
}

void Buff91000::OnStart(BuffData& buff, Actor& owner) {
  if (!owner.attribute) return;
  const float speed = static_cast<float>((*owner.attribute)[AttributeType::Speed]);
  const float factor = CasterHas(buff, 91108) ? 0.15f : 0.1f;
  SetSpeed(owner, speed - factor * speed);
  // Saves the speed read before the slow; later steps and the end work from it. Speed 10 with
  // factor 0.1 runs at 9 and saves 10.
  SetValue(buff, ValueKey, speed);
  SetValue(buff, FactorKey, factor);
}

void Buff91000::OnAddCount(BuffData& buff, Actor& owner, std::int32_t) {
  if (!owner.attribute) return;
  const float valueA = GetValue(buff, ValueKey);
  const float factor = GetValue(buff, FactorKey) + 0.1f;
  // Slows from the saved speed, so steps add up instead of compounding: 10 goes to 9, then 8. Each
  // call is one step of 0.1, whatever the count.
  SetSpeed(owner, valueA - valueA * factor);
  SetValue(buff, FactorKey, factor);
}

void Buff91000::OnInterval(BuffData& buff, Actor& owner) {
  if (!owner.attribute) return;
  const float valueA = GetValue(buff, ValueKey);
  const float factor = GetValue(buff, FactorKey);
  const float cap = CasterHas(buff, 91108) ? 0.45f : 0.4f;
  const bool chill = CasterHas(buff, 91002);
  // Layers may pass the cap until an interval pulls the speed back: at factor 0.5 speed 10 runs at
  // 5, then 6 under cap 0.4. The stored factor stays 0.5, so later intervals get past this test
  // and cast again.
  if (!(factor > cap)) return;
  SetSpeed(owner, valueA - valueA * cap);
  if (!chill) return;
  BattleWorld& world = GetWorld();
  const std::int32_t casterUID = buff.casterUID;
  Actor& caster = world.GetActor(casterUID);
  // A caster that has left the battle has no attributes to roll with: no cast.
  if (ActorHelper::IsNull(caster)) return;
  // The shared copy keeps the attributes alive during the cast, even if the caster's record moves
  // or goes.
  const std::shared_ptr<Attribute> casterAttribute = caster.attribute;
  BuffHelper::CastBuffX(world, casterUID, casterAttribute, owner, world.Tables().GetBuff(91111), 1.5f, 0, 0);
}

void Buff91000::OnDestroy(BuffData& buff, Actor& owner) {
  if (!owner.attribute) return;
  // Puts back the saved speed itself rather than adding a difference.
  ActorHelper::SetAttr(GetWorld(), owner, AttributeType::Speed, GetValue(buff, ValueKey), true, true);
}

// ---- BuffTauntByBullet ----------------------------------------------------------

void BuffTauntByBullet::OnUpdate(BuffData& buff, Actor& owner, float) {
  if (!buff.extendId || buff.extendId->empty()) return;
  const std::int32_t id = buff.extendId->front();
  auto& bullets = GetWorld().heroBulletList;
  // Takes the first bullet in list order with that id, not the nearest; with no match, the
  // movement stays as it was.
  for (int i = 0; i < bullets.Count(); ++i) {
    BulletEntity& bullet = bullets.Ref(i);
    if (bullet.id != id) continue;
    platform::Vector3 d = bullet.actor.body.pos - owner.body.pos;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // An offset of (3, 0, 4) has length 5 and gives (0.6, 0, 0.8). Below the threshold the
    // direction is zero, which avoids dividing by almost nothing.
    d = length > 1e-5f ? platform::Vector3{d.x / length, d.y / length, d.z / length} : platform::Vector3{0, 0, 0};
    owner.move.dir = d;
    owner.move.distLimit = std::numeric_limits<float>::max();
    return;
  }
}

}  // namespace battle
