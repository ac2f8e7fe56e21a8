/*
 * Holds the rules of the world-wide processes, which react to bullet damage, bullet hits and buff
 * events relayed by GlobalProcessHelper. The damage rules raise DamageFinal on the hit's
 * attributes, and the hit rules draw a chance and then add or settle buffs. Buff 3005 links
 * several of them: Global3012 settles it, Global3015 turns a full stack into buff 3015, Global4107
 * passes it on when it ends, and Global4108 looks for a full stack.
 */
#include "battle/skill/process/GlobalProcesses.h"

#include "battle/buff/BuffHelper.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/BulletEntity.h"
#include "battle/skill/SkillHelper.h"
#include "battle/skill/process/ProcessServices.h"

namespace battle {

namespace detail_GlobalProcesses {
constexpr std::int32_t kAttackTypeMagic = 32;

bool IsEnemy(const Actor& target) { return HasFlag(target.tags, config::UnitTag::Enemy); }
bool IsMagic(const BulletEntity& bullet) { return (bullet.atkType & kAttackTypeMagic) != 0; }
// Both tags must be active; a unit that is kept only from moving, or only from using skills, does
// not count.
bool Controlled(const Actor& a) {
  return a.status.Get(config::StatusTag::ForbidSkill) > 0 && a.status.Get(config::StatusTag::ForbidMove) > 0;
}
// Without a random source the draw is 1.0. Callers test draw < chance, so no chance up to 1
// succeeds then.
double Draw(BattleWorld& world) { return world.random ? world.random->NextDouble() : 1.0; }
}  // namespace detail_GlobalProcesses

void Global14013::OnCalcDamage(BulletEntity&, Actor& target, Attribute& casterAttribute) {
  using namespace detail_GlobalProcesses;
  if (IsEnemy(target) && Controlled(target)) casterAttribute[AttributeType::DamageFinal] += 0.5;
}

void Global14103::OnCalcDamage(BulletEntity&, Actor& target, Attribute& casterAttribute) {
  using namespace detail_GlobalProcesses;
  if (IsEnemy(target) && Controlled(target)) casterAttribute[AttributeType::DamageFinal] += 1.0;
}

void Global16013::OnCalcDamage(BulletEntity& bullet, Actor& target, Attribute& casterAttribute) {
  using namespace detail_GlobalProcesses;
  if (!IsEnemy(target) || IsMagic(bullet)) return;
  // The unit's maximum HP (base HPMax raised by HPMaxPct), not the base attribute alone.
  const double hpMax = target.hp.max;
  // Written as a negation so that a NaN maximum is turned away together with zero and negative
  // ones, before the division.
  if (!(hpMax > 0)) return;
  const float r = static_cast<float>(target.hp.val / hpMax);
  double bonus;
  // Each bound belongs to the higher step: 95 of 100 HP gives 0.75, and 94 gives 0.5. Below half
  // the method returns, so the extras further down do not apply either.
  if (r >= 0.95f) {
    bonus = 0.75;
  } else if (r >= 0.7f) {
    bonus = 0.5;
  } else if (r >= 0.5f) {
    bonus = 0.25;
  } else {
    return;
  }
  // Each of the two skills adds 0.25 on top of the step. At 60% HP the bonus is 0.25 alone and
  // 0.75 with both; the highest total is 1.25.
  if (SkillHelper::HasCachedConfig(GetWorld(), 16103)) bonus += 0.25;
  if (SkillHelper::HasCachedConfig(GetWorld(), 16107)) bonus += 0.25;
  casterAttribute[AttributeType::DamageFinal] += bonus;
}

void Global22014::OnHit(BulletEntity& bullet, Actor& target) {
  using namespace detail_GlobalProcesses;
  BattleWorld& world = GetWorld();
  // Bullets with ids from 22000 to 22999 do not trigger this buff, nor do magic ones.
  if (!IsEnemy(target) || IsMagic(bullet) || (bullet.id >= 22000 && bullet.id <= 22999)) return;
  if (Draw(world) < Chance()) BuffHelper::AddBuff(world, bullet.caster, bullet.actor.attribute, target, 22004, -1);
}

void Global3013::OnHit(BulletEntity& bullet, Actor& target) {
  BattleWorld& world = GetWorld();
  if (bullet.id != 3010) return;
  // A draw of 0.24 adds the buff, 0.25 does not. Unlike Global22014, this passes no caster
  // attributes.
  if (detail_GlobalProcesses::Draw(world) < 0.25) BuffHelper::AddBuff(world, bullet.caster, nullptr, target, 3013, -1);
}

void Global3012::OnHit(BulletEntity& bullet, Actor& target) {
  BattleWorld& world = GetWorld();
  if (bullet.id != 3010) return;
  const BattleClientParameters& params = world.Params();
  // The step is added once for each of the two skills present: a start of 0.1 and a step of 0.05
  // would give 0.2 with both.
  double p = params.BattleSkill_3102_Random_Start;
  if (SkillHelper::HasCachedConfig(world, 3106)) p += params.BattleSkill_3102_Random_ADD;
  if (SkillHelper::HasCachedConfig(world, 3123)) p += params.BattleSkill_3102_Random_ADD;
  if (!(detail_GlobalProcesses::Draw(world) < p)) return;
  // Both buffs are settled before HP is looked at, so that what their remaining ticks did to it
  // counts below.
  GlobalProcessHelper::EndUp(target, 3005);
  GlobalProcessHelper::EndUp(target, 3015);
  // change is added to val, so the extra bullet needs a target whose HP would be used up: 20 with
  // a change of -25 goes on, 20 with -15 stops here.
  if (!SkillHelper::HasCachedConfig(world, 3110) || target.hp.val + target.hp.change > 0) return;
  const config::Bullet* row = BulletHelper::GetCachedConfig(world, 3110);
  if (!row) return;
  BulletHelper::CreateBulletF(world.heroBulletList, world, IDType::HeroBullet, true, row, bullet.uid,
                              bullet.actor.attribute.get(), 3110, target.body.pos, platform::Vector3::Up(), 0, 0);
}

void Global3015::CheckAddNewBuff(BuffData& buff, Actor& owner) {
  if (buff.id != 3005 || buff.count < buff.maxCount) return;
  // Taking one off makes the stack ready to fill again. With maxCount 5 it drops to 4, and the
  // next added stack brings another buff 3015.
  buff.count -= 1;
  // Copied before AddBuff, which adds to the same owner and may move the record that buff refers
  // to.
  const std::int32_t caster = buff.casterUID;
  const auto attribute = buff.attribute;
  BuffHelper::AddBuff(GetWorld(), caster, attribute, owner, 3015, -1);
}

// A stack may be full from its start, for example with maxCount 1, so starting and adding share
// one check.
void Global3015::OnBuffStart(BuffData& buff, Actor& owner) { CheckAddNewBuff(buff, owner); }

void Global3015::OnBuffAddCount(BuffData& buff, Actor& owner, std::int32_t) { CheckAddNewBuff(buff, owner); }

void Global4107::OnBuffDestroy(BuffData& buff, Actor& owner) {
  if (buff.id != 3005) return;
  BattleWorld& world = GetWorld();
  const auto& find = ProcessServices::Installed().FindEnemy;
  // The lower bound lies 0.1 above the owner's own height, which the owner itself does not reach.
  // An empty slot counts as no target.
  const std::int32_t index = find ? find(world, aim_mode::Random, owner.body.pos, 5, true, owner.body.pos.y + 0.1f) : -1;
  if (index < 0 || index >= world.enemyList.Count()) return;
  const std::int32_t caster = buff.casterUID;
  const auto attribute = buff.attribute;
  BuffHelper::AddBuff(world, caster, attribute, world.enemyList.Ref(index).actor, 3005, -1);
}

void Global4108::OnBuffStart(BuffData& buff, Actor& owner) {
  if (buff.id != 102) return;
  const BuffData& mark = BuffHelper::GetBuff(owner, 3005);
  // Lengthens only the new buff 102, and only if the unit already carries a full stack of 3005;
  // the id test covers a unit without one.
  if (mark.id == 3005 && mark.count >= mark.maxCount) buff.duration += 1;
}

}  // namespace battle
