/*
 * Strikes the wall on contact, holds passive buffs on their owner and summons units. An enemy's
 * OnUpdate passes its gates in order (cooldown, status, reach, wind-up), then computes the damage,
 * takes it from the wall, reports it and restarts the cooldown. CalcDamage and isRocking are the
 * steps the variants replace; OnUpdate refills _cacheAttribute from the attacker before calling
 * them, and the base CalcDamage depends on that. The passive process pairs OnStart with OnDestroy
 * over the same buffList, and the summon works through the cells that from_json reads.
 */
#include "battle/skill/process/SkillMeleeProcesses.h"

#include <algorithm>
#include <cmath>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffServices.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/bullet/LastDamage.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/core/SkillStats.h"
#include "battle/skill/SkillServices.h"
#include "battle/skill/process/ProcessServices.h"
#include "battle/skill/process/SkillProcessUtils.h"
#include "battle/units/NpcHelper.h"

namespace battle {

namespace detail_SkillMeleeProcesses {
constexpr std::int32_t kAttackTypeTrue = 128;

// Tested after the cooldown, so a held strike stays ready and lands on the first free frame.
// ForbidActSkill spares basic attacks; Dead, ForbidSkill and a running push stop those too.
bool StrikeHeldBack(const SkillData& skill, const Actor& owner) {
  const Status& st = owner.status;
  if (st.Get(config::StatusTag::Dead) > 0 || st.Get(config::StatusTag::ForbidSkill) > 0) return true;
  if (st.Get(config::StatusTag::ForbidActSkill) > 0 && !HasFlag(skill.tags, config::SkillTag::BasicAttack)) return true;
  return owner.push.speed > 0;
}
}  // namespace detail_SkillMeleeProcesses

SkillTopDownMeleeEnemyProcess::SkillTopDownMeleeEnemyProcess(BattleWorld& world) : SkillProcess(world) {
  // Map x is measured from the centre, so half the width plus the wall's extension is the right
  // edge and its negative the left one.
  maxX = world.map.mapSize.x / 2 + world.Params().BattleOutMapRangeWallExtWidth;
  minX = -maxX;
}

double SkillTopDownMeleeEnemyProcess::CalcDamage(SkillData&, Actor& target, std::int32_t damageType, std::int32_t& resultType) {
  resultType = 0;
  const auto& calc = BuffServices::Installed().CalcDamage;
  return calc ? calc(GetWorld(), _cacheAttribute, target, damageType, resultType, false) : 0.0;
}

bool SkillTopDownMeleeEnemyProcess::isRocking(SkillData&, Actor&, float) { return false; }

void SkillTopDownMeleeEnemyProcess::OnUpdate(SkillData& skill, Actor& owner, float deltaTime) {
  using namespace detail_SkillMeleeProcesses;
  BattleWorld& world = GetWorld();
  if (!SkillShootRules::ProcessCD(skill, owner, deltaTime)) return;
  if (StrikeHeldBack(skill, owner)) return;
  _cacheAttribute.Clear();
  if (owner.attribute) BulletHelper::CopyAttackSide(_cacheAttribute, *owner.attribute);
  // Set after the copy, so a ratio taken over from the owner cannot scale the strike.
  _cacheAttribute[AttributeType::DamageRatio] = 1;
  Actor& wall = world.player().actor;
  const BattleClientParameters& params = world.Params();
  // Only y is compared: an attacker beyond the map sides still reaches the wall, and the
  // self-damage below depends on that.
  if (skill.aim == aim_mode::Player &&
      std::fabs(wall.body.pos.y - owner.body.pos.y) <= owner.body.radius + params.DefaultPlayerHalfHeight) {
    // Leaving here skips ProcessPostFire, so the cooldown is not restarted and the wind-up can go
    // on next frame.
    if (isRocking(skill, owner, deltaTime)) return;
    const bool isTrue = (skill.atkType & kAttackTypeTrue) != 0;
    LastDamageScope scope(owner.uid.value, 0, skill.atkType, skill.id);
    std::int32_t kind = 0;
    double d = CalcDamage(skill, wall, skill.atkType, kind);
    // NaN has to go before the max: std::max(NaN, minimum) compares false and would hand back the
    // NaN. A miss of 0 is raised to DamageMinimum as well.
    if (!std::isfinite(d)) d = 0;
    d = std::max(d, static_cast<double>(params.DamageMinimum));
    ActorHelper::AddHPChange(wall, -d, isTrue);
    LastDamage& ctx = scope.Context();
    ctx.damage = d;
    ctx.totalDamage += d;
    ctx.crit = kind == 2;
    ctx.target = wall.uid.value;
    BuffHelper::ProcessBuffHurt(wall, skill.atkType, d);
    // A source skill id copied with the attributes takes the credit ahead of the striking skill's
    // own id.
    const std::int32_t key = _cacheAttribute.SrcSkillID != 0 ? _cacheAttribute.SrcSkillID : skill.id;
    // The accounts follow the configured display (a Miss display counts nothing); the number
    // on the wall shows Shield, then Critical, before it (DamageHelper.AddDamage decides both).
    if (const auto& add = BuffServices::Installed().AddDamage) {
      add(world, key, d, kind == 2, wall, params.DefaultEnemyDamageDisplay);
    }
    PlayCastFX(skill, owner, 0);
    if (!HasFlag(owner.tags, config::UnitTag::Boss) && (owner.body.pos.x > maxX || owner.body.pos.x < minX)) {
      ActorHelper::AddHPChange(owner, -d * params.BattleOutMapRangeDamageRatio, isTrue);
    }
  }
  // Also reached when the wall is too far away or not the aim: the cycle then restarts without a
  // strike.
  SkillShootRules::ProcessPostFire(skill, owner, 1);
}

double SkillPercentageDamageCollisionProcess::CalcDamage(SkillData& skill, Actor& target, std::int32_t,
                                                         std::int32_t& resultType) {
  resultType = 1;
  // An HPMax of 20000 with extraParam 0.05 gives 1000. A target without attributes gives 0, which
  // OnUpdate raises to the minimum.
  const double hpMax = target.attribute ? (*target.attribute)[AttributeType::HPMax] : 0.0;
  return hpMax * skill.extraParam;
}

// The first call of a cycle zeroes cdRunTime and, for a rock above 0, returns true; later calls
// add their frame until cdRunTime reaches rock. Nothing here leads from Finish back to None, yet a
// new wind-up starts only from None, so the state has to be reset between strikes.
bool SkillCollisionHasRockProcess::isRocking(SkillData& skill, Actor& owner, float deltaTime) {
  if (skill.rockState != static_cast<std::int32_t>(RockState::None)) {
    skill.cdRunTime += deltaTime;
  } else if (skill.rock > 0) {
    skill.cdRunTime = 0;
    skill.rockState = static_cast<std::int32_t>(RockState::Rocking);
    if (!skill.action.empty() && SkillServices::Installed().PlayAnim) {
      SkillServices::Installed().PlayAnim(GetWorld(), owner, skill.action, false, SkillAnimMode::Force);
    }
    skill.flipX = 0;
  }
  const bool done = skill.cdRunTime >= skill.rock;
  skill.rockState = static_cast<std::int32_t>(done ? RockState::Finish : RockState::Rocking);
  return !done;
}

void SkillPassiveProcess::OnStart(SkillData& skill, Actor& owner) {
  // Copied so that the loop stays valid should adding a buff change skill.buffList.
  const std::vector<std::int32_t> ids = skill.buffList;
  for (std::int32_t id : ids) BuffHelper::AddBuff(GetWorld(), skill.uid, nullptr, owner, id, -1);
}

void SkillPassiveProcess::OnDestroy(SkillData& skill, Actor& owner) {
  const std::vector<std::int32_t> ids = skill.buffList;
  for (std::int32_t id : ids) BuffHelper::RemoveBuff(GetWorld(), owner, id);
}

void from_json(const nlohmann::json& j, SkillSummonNpcData::Cell& cell) {
  cell.id = j.value("id", 0);
  cell.count = j.value("count", 0);
}

void from_json(const nlohmann::json& j, SkillSummonNpcData& data) {
  // Cleared first, so parsing into a used object replaces its cells; without the key the list ends
  // up empty.
  data.array.clear();
  if (j.contains("array")) j.at("array").get_to(data.array);
}

bool SkillSummonNpcProcess::DoShoot(SkillData& skill, Actor& owner, std::int32_t) {
  BattleWorld& world = GetWorld();
  SkillStatsHelper::AddValue(world, owner.uid, SkillStats::Cast, skill.id, 1);
  const SkillSummonNpcData* config = Config(skill);
  // A new unit may join the owner's own list: the owner is found again after each one.
  const UID ownerUid = owner.uid;
  Actor* self = &owner;
  if (config) {
    const std::vector<SkillSummonNpcData::Cell> cells = config->array;
    for (const SkillSummonNpcData::Cell& cell : cells) {
      for (std::int32_t n = 0; n < cell.count; ++n) {
        platform::Vector3 point;
        // Drawn anew for each unit. One failed draw ends the whole summon, and units created
        // before it stay; with DryShoot the cast still counts as done, without SetFacing.
        if (!SkillProcessUtils::PointByMode(world, skill, *self, skill.aim, point)) {
          if (!HasFlag(skill.tags, config::SkillTag::DryShoot)) return false;
          CastBuff(skill, *self);
          PlayCastFX(skill, *self, 0);
          return true;
        }
        // Overwritten per unit, so SetFacing after the loop works with the direction of the last
        // one.
        skill.aimDir = point - self->body.pos;
        NpcHelper::CreateNpc(world, cell.id, point, skill.aimDir, 0);
        Actor& again = world.GetActor(ownerUid);
        if (again.uid.value == ownerUid.value) self = &again;
      }
    }
  }
  CastBuff(skill, *self);
  SetFacing(skill, *self);
  PlayCastFX(skill, *self, 0);
  return true;
}

}  // namespace battle
