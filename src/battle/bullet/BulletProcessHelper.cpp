/*
 * Turns bullet contacts into damage, debuffs, pushes, pulls, child bullets and edge bounces. The
 * single, area and line hits fill one shared scratch attribute record, open a damage context, and
 * run the same per-target step, which deals damage first, then debuffs, then the push.
 * Game-specific work goes through optional hooks, and each is tested before it is called. Since
 * hooks and new children can move the bullet list's storage, values are copied out beforehand and
 * the bullet is looked up again by uid afterwards.
 */
#include "battle/bullet/BulletProcessHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffServices.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/bullet/BulletServices.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BodyHelper.h"
#include "battle/core/BulletEntity.h"
#include "battle/units/MoveHelper.h"

namespace battle {

// One table for the whole process, built on the first call; whatever is installed in it is seen by
// every battle world.
BulletServices& BulletServices::Installed() {
  static BulletServices services;
  return services;
}

namespace detail_BulletProcessHelper {
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;
// AttackType True: the damage bypasses shields and lands at once.
constexpr std::int32_t kAttackTypeTrue = 128;

bool HasDoHitFlag(DoHitFlag set, DoHitFlag flag) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

// Clears the three ids, copies the attack side, sets the ratio (and the old-style bonuses).
void PrepareHit(Attribute& scratch, const BulletEntity& bullet, double damageRatio, bool withBonuses) {
  // The record is reused between hits, so ids left by an earlier bullet must go. With no attribute
  // to copy, the zero caster id makes HitCaster fall back to the bullet's own caster.
  scratch.SrcSkillID = 0;
  scratch.SrcCasterUID = 0;
  scratch.MidCasterUID = 0;
  if (bullet.actor.attribute) BulletHelper::CopyAttackSide(scratch, *bullet.actor.attribute);
  // Set after the copy, so the ratio passed in wins over whatever the copy wrote.
  scratch[AttributeType::DamageRatio] = damageRatio;
  if (withBonuses && bullet.oldStyle) {
    scratch[AttributeType::DamageFinal] += bullet.damageFinal;
    scratch[AttributeType::HitFinal] += bullet.hitFinal;
    scratch[AttributeType::CritFinal] += bullet.criticalFinal;
  }
}

// Prefers the source caster copied from the attribute, so the scratch record must be prepared
// before this is asked.
std::int32_t HitCaster(const Attribute& scratch, const BulletEntity& bullet) {
  return scratch.SrcCasterUID != 0 ? scratch.SrcCasterUID : bullet.caster;
}

std::int32_t BulletSkill(const BulletEntity& bullet) { return bullet.actor.attribute ? bullet.actor.attribute->SrcSkillID : 0; }

// Rejects dead, empty-hp and NpcOnly units first, so the filter sees only live candidates; an
// empty filter accepts them all. Air units need a bullet with the Air tag, but that tag does not
// stop a bullet from hitting ground units.
bool Eligible(const BulletEntity& bullet, Actor& enemy, const BulletProcessHelper::EnemyFilter& filter) {
  if (enemy.status.Get(config::StatusTag::Dead) > 0 || enemy.hp.val <= 0 || enemy.status.Get(config::StatusTag::NpcOnly) > 0) {
    return false;
  }
  if (HasFlag(enemy.tags, config::UnitTag::Air) && !HasFlag(bullet.tags, config::BulletTag::Air)) return false;
  return !filter || filter(enemy);
}

bool ControlRoll(BattleWorld& world, const BulletEntity& bullet, const Actor& target, double rate) {
  // Returns before drawing, so a zero rate does not advance the random sequence.
  if (rate <= 0) return false;
  const double control = bullet.actor.attribute ? (*bullet.actor.attribute)[AttributeType::Control] : 0.0;
  const double anti = target.attribute ? (*target.attribute)[AttributeType::AntiControl] : 0.0;
  // A limit below 0 (a broken parameter) lets nothing land; clamp's bounds must not cross.
  const double chance = std::clamp(1.0 + control - anti, 0.0, std::max(world.Params().ControlLimit, 0.0)) * rate;
  return world.random && world.random->NextDouble() <= chance;
}

// Gives the heading in degrees from the +x axis, between -180 and 180. acos alone covers 0 to 180,
// so the sign comes from y: (0, -1, 0) gives -90. A near-zero direction is read as straight up,
// 90, and the clamp keeps rounding from pushing acos out of its domain.
float Yaw(platform::Vector3 dir) {
  if (dir.x * dir.x + dir.y * dir.y + dir.z * dir.z < 9.9999994e-11f) dir = {0, 1, 0};
  const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
  float yaw = 0;
  if (len >= 1e-15f) yaw = std::acos(std::clamp(dir.x / len, -1.0f, 1.0f)) * kRad2Deg;
  return dir.y < 0 ? -yaw : yaw;
}

// The bullet again after hooks that may have added bullets (and moved the
// list's storage); a bullet kept outside the lists is its own reference.
BulletEntity& Resolve(BattleWorld& world, std::int32_t uid, BulletEntity& fallback) {
  BulletEntity& found = world.GetBullet(uid);
  return found.uid != 0 ? found : fallback;
}

// Creates a split child from the parent's values (copied first: the creation may move the list).
struct Parent {
  std::int32_t uid;
  // A shared hold, so the attributes stay alive while the parent's slot moves during creation.
  std::shared_ptr<Attribute> attribute;
  std::int32_t skillId;
  platform::Vector3 origin;
};

std::int32_t Child(BattleWorld& world, const Parent& p, const config::Bullet* config, platform::Vector3 dir,
                   std::int32_t target) {
  // The child always goes into the hero bullet list. SplitChild reads the returned uid's index to
  // find it, and treats -1 as no child.
  return BulletHelper::CreateBulletF(world.heroBulletList, world, IDType::HeroBullet, true, config, p.uid, p.attribute.get(),
                                     p.skillId, p.origin, dir, target, 0);
}
}  // namespace detail_BulletProcessHelper

// One record shared by the hits and PrepareDamage. Its contents last only until the next of them
// refills it, so do not keep the reference across calls.
Attribute& BulletProcessHelper::CacheAttribute() {
  static Attribute scratch;
  return scratch;
}

// Kept apart from CacheAttribute because a push happens inside a hit: DoRangeHit and DoLineHit
// still need their record for the enemies that follow.
Attribute& BulletProcessHelper::CacheAttributePush() {
  static Attribute scratch;
  return scratch;
}

// ---- single hit -----------------------------------------------------------------

void BulletProcessHelper::DoHit(BattleWorld& world, BulletEntity& bullet, Actor& target, DoHitFlag flag) {
  // A bullet without attributes hits with ratio 0, but debuffs, pushes and hooks still run.
  const double ratio = bullet.actor.attribute ? (*bullet.actor.attribute)[AttributeType::DamageRatio] : 0.0;
  DoHit(world, bullet, target, ratio, flag);
}

void BulletProcessHelper::DoHit(BattleWorld& world, BulletEntity& bullet, Actor& target, double damageRatio, DoHitFlag flag) {
  using namespace detail_BulletProcessHelper;
  Attribute& scratch = CacheAttribute();
  PrepareHit(scratch, bullet, damageRatio, true);
  const std::int32_t uid = bullet.uid;
  {
    // Needs the prepared scratch record for the caster, and the enclosing braces end the context
    // before the hooks below.
    LastDamageScope scope(HitCaster(scratch, bullet), bullet.uid, bullet.atkType, BulletSkill(bullet));
    DoHitImpl(world, bullet, target, scratch, flag);
  }
  // After the context is closed: these hooks see the enclosing context.
  BulletServices& s = BulletServices::Installed();
  BulletEntity& live = Resolve(world, uid, bullet);
  if (s.PlayBulletHitVFX) s.PlayBulletHitVFX(world, live, live.hitVfx, target.body.pos, 1.0f);
  // Looked up again for each hook, since the one before may have moved the list.
  if (s.OnGlobalBulletHit) s.OnGlobalBulletHit(world, Resolve(world, uid, bullet), target);
  if (s.OnHeroSkillsBulletHit) s.OnHeroSkillsBulletHit(world, Resolve(world, uid, bullet), target);
}

void BulletProcessHelper::DoHitImpl(BattleWorld& world, BulletEntity& bullet, Actor& target, Attribute& casterAttribute,
                                    DoHitFlag flag) {
  BulletServices& s = BulletServices::Installed();
  // Runs before the damage, with the same record that DoDamage receives next.
  if (s.OnBulletCalcDamage) s.OnBulletCalcDamage(world, bullet, target, casterAttribute);
  const std::int32_t damageFlag = HasFlag(bullet.tags, config::BulletTag::Stat) ? 1 : 0;
  if (s.DoDamage) {
    s.DoDamage(world, casterAttribute, target, bullet.atkType, bullet.skillId, damageFlag, bullet.damageDisplay);
  }
  if (!detail_BulletProcessHelper::HasDoHitFlag(flag, DoHitFlag::DontCastDebuff) && bullet.hitDebuffRate > 0) {
    // Copied first: a landing debuff's hooks may create bullets and move this one.
    const std::vector<std::int32_t> ids = bullet.hitDebuffList;
    const float rate = bullet.hitDebuffRate;
    const std::int32_t uid = bullet.uid;
    // The bullet is resolved for every id, because each debuff cast may move it. Ids below 1 are
    // empty slots.
    for (std::int32_t id : ids) {
      if (id < 1) continue;
      BuffHelper::CastDeBuff(world, detail_BulletProcessHelper::Resolve(world, uid, bullet).actor, target, id, rate);
    }
  }
  BulletEntity& live = detail_BulletProcessHelper::Resolve(world, bullet.uid, bullet);
  // Only positive rates push; a negative one marks a pull and is left to DoPull.
  if (live.pushRate > 0) DoPush(world, live, target);
}

LastDamage& BulletProcessHelper::PrepareDamage(Actor& caster, float damageRatio, std::int32_t attackType, double attack) {
  Attribute& scratch = CacheAttribute();
  // The attack side is refilled (from a blank record when the caster has none,
  // so nothing of an earlier damage stays there); the other fields keep what
  // the temporary additions of graphs put in them.
  BulletHelper::CopyAttackSide(scratch, caster.attribute ? *caster.attribute : Attribute());
  scratch[AttributeType::DamageRatio] = damageRatio;
  // An attack of 0 or less keeps the value copied from the caster.
  if (attack > 0) scratch[AttributeType::Attack] = attack;
  const std::int32_t owner = scratch.SrcCasterUID != 0 ? scratch.SrcCasterUID : caster.uid.value;
  // Unlike the hits, this uses no LastDamageScope; the record goes back to the caller.
  return LastDamage::BeginSetCaster(owner, caster.uid, attackType, scratch.SrcSkillID);
}

// ---- area and line hits ---------------------------------------------------------

void BulletProcessHelper::DoRangeHit(BattleWorld& world, BulletEntity& bullet, Actor& target, DoHitFlag flag,
                                     const EnemyFilter& filter) {
  const double ratio = bullet.actor.attribute ? (*bullet.actor.attribute)[AttributeType::DamageRatio] : 0.0;
  // Uses the bullet's own ratio and effectRange; the longer overload takes both from the caller.
  DoRangeHit(world, bullet, target, ratio, bullet.effectRange, flag, filter);
}

void BulletProcessHelper::DoRangeHit(BattleWorld& world, BulletEntity& bullet, Actor& target, double damageRatio, float atkRange,
                                     DoHitFlag flag, const EnemyFilter& filter) {
  using namespace detail_BulletProcessHelper;
  Attribute& scratch = CacheAttribute();
  PrepareHit(scratch, bullet, damageRatio, true);
  // Copied, so a hit that moves the target cannot shift the circle while the loop runs.
  const platform::Vector3 centre = target.body.pos;
  const std::int32_t uid = bullet.uid;
  {
    LastDamageScope scope(HitCaster(scratch, bullet), bullet.uid, bullet.atkType, BulletSkill(bullet));
    // Count and Ref are read afresh on every pass, since hits can change the list. The struck
    // target gets no special treatment: it is hit here like the others, if eligible.
    for (int i = 0; i < world.enemyList.Count(); ++i) {
      Actor& enemy = world.enemyList.Ref(i).actor;
      if (!Eligible(bullet, enemy, filter)) continue;
      const float dx = enemy.body.pos.x - centre.x;
      const float dy = enemy.body.pos.y - centre.y;
      const float dz = enemy.body.pos.z - centre.z;
      // The circle only has to touch the enemy's body. With radius 0.5 and range 2, a centre up to
      // 2.5 away is hit; comparing squares (6.25) avoids a root.
      const float reach = enemy.body.radius + atkRange;
      if (dx * dx + dy * dy + dz * dz <= reach * reach) {
        DoHitImpl(world, Resolve(world, uid, bullet), enemy, scratch, flag);
      }
    }
  }
  BulletServices& s = BulletServices::Installed();
  BulletEntity& live = Resolve(world, uid, bullet);
  if (s.PlayBulletHitVFX) {
    // One effect is played for the whole area, not one per enemy, and even when nobody was hit. An
    // EffectRangePct of 0.25 scales it to 1.25.
    const platform::Vector3 at = HasDoHitFlag(flag, DoHitFlag::HitVFXPosOnBullet) ? live.actor.body.pos : centre;
    const double pct = live.actor.attribute ? (*live.actor.attribute)[AttributeType::EffectRangePct] : 0.0;
    s.PlayBulletHitVFX(world, live, live.hitVfx, at, 1.0f + static_cast<float>(pct));
  }
}

void BulletProcessHelper::DoLineHit(BattleWorld& world, BulletEntity& bullet, const LineCollision& c, double damageRatio,
                                    const EnemyFilter& filter) {
  using namespace detail_BulletProcessHelper;
  Attribute& scratch = CacheAttribute();
  // Line hits leave out the old-style final bonuses that the other hits add.
  PrepareHit(scratch, bullet, damageRatio, false);
  const std::int32_t uid = bullet.uid;
  LastDamageScope scope(HitCaster(scratch, bullet), bullet.uid, bullet.atkType, BulletSkill(bullet));
  for (int i = 0; i < world.enemyList.Count(); ++i) {
    Actor& enemy = world.enemyList.Ref(i).actor;
    if (!Eligible(bullet, enemy, filter)) continue;
    // Only the enemy's position is passed, so its body radius does not widen the line.
    if (BodyHelper::CheckLineCollision(c, enemy.body.pos)) {
      DoHitImpl(world, Resolve(world, uid, bullet), enemy, scratch, DoHitFlag::None);
    }
  }
}

// ---- pushes and pulls -----------------------------------------------------------

void BulletProcessHelper::DoPush(BattleWorld& world, BulletEntity& bullet, Actor& target) {
  using namespace detail_BulletProcessHelper;
  if (bullet.pushRate <= 0 || !target.status.CanPush()) return;
  if (!ControlRoll(world, bullet, target, bullet.pushRate)) return;
  // A push already under way is not restarted, but the push damage and debuffs below still apply.
  if (target.push.speed <= 0) MoveHelper::SetPush(target, 0, {0, 1, 0}, bullet.pushRange, world.Params().DefaultPushTime, 0, 0);
  if (bullet.pushDamageRatio > 0) {
    Attribute& scratch = CacheAttributePush();
    scratch.SrcSkillID = 0;
    if (bullet.actor.attribute) BulletHelper::CopyAttackSide(scratch, *bullet.actor.attribute);
    scratch[AttributeType::DamageRatio] = bullet.pushDamageRatio;
    BuffServices& s = BuffServices::Installed();
    std::int32_t result = 1;
    const double damage = s.CalcDamage ? s.CalcDamage(world, scratch, target, bullet.atkType, result, true) : 0.0;
    // Health changes are signed, so damage goes in negated. The flag is true when the attack type
    // contains the True bit.
    ActorHelper::AddHPChange(target, -damage, (bullet.atkType & kAttackTypeTrue) != 0);
    const std::int32_t skill = scratch.SrcSkillID != 0 ? scratch.SrcSkillID : bullet.skillId;
    if (s.AddDamage) s.AddDamage(world, skill, damage, result == 2, target, bullet.damageDisplay);
  }
  if (bullet.pushDebuffRate > 0) {
    const std::vector<std::int32_t> ids = bullet.pushDebuffList;
    const float rate = bullet.pushDebuffRate;
    const std::int32_t uid = bullet.uid;
    for (std::int32_t id : ids) {
      if (id < 1) continue;
      BuffHelper::CastDeBuff(world, Resolve(world, uid, bullet).actor, target, id, rate);
    }
  }
}

void BulletProcessHelper::DoPull(BattleWorld& world, BulletEntity& bullet, Actor& target) {
  using namespace detail_BulletProcessHelper;
  if (bullet.pushRate >= 0 || !target.status.CanPush()) return;
  // The stored rate is negative, so it is negated for the roll: -0.4 becomes a rate of 0.4.
  if (!ControlRoll(world, bullet, target, -bullet.pushRate)) return;
  const platform::Vector3 d{bullet.actor.body.pos.x - target.body.pos.x, bullet.actor.body.pos.y - target.body.pos.y,
                            bullet.actor.body.pos.z - target.body.pos.z};
  const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // Checked after the roll, so a random number is drawn even when the target is already being
  // pushed. A distance of 0 has no direction and would divide by zero.
  if (dist <= 0 || target.push.speed > 0) return;
  // The pull stops at the bullet: at distance 1 with pushRange 3 the target moves 1, not 3.
  MoveHelper::SetPush(target, 0, {d.x / dist, d.y / dist, d.z / dist}, std::min(dist, bullet.pushRange),
                      world.Params().DefaultPullTime, 0, 0);
}

// ---- splits, mods and bounces ---------------------------------------------------

void BulletProcessHelper::SplitChild(BattleWorld& world, BulletEntity& bullet, Actor& target, std::int32_t aim) {
  using namespace detail_BulletProcessHelper;
  if (bullet.extraBullets.empty()) return;
  const BattleClientParameters& params = world.Params();
  // Copied before the children are made: a new child may move the parent's list.
  const std::vector<std::int32_t> ids = bullet.extraBullets;
  const Parent parent{bullet.actor.uid, bullet.actor.attribute, bullet.skillId, bullet.actor.body.pos};
  const float yaw = Yaw(bullet.actor.move.dir);
  const float lift = bullet.actor.body.halfHeight > 0 ? bullet.actor.body.halfHeight : bullet.actor.body.radius;
  // The height limit handed to the enemy search. With lift 0.5, the parent at y = 2 and a minimum
  // distance of 1, it is 3.5.
  const float minY = lift + parent.origin.y + params.SkillBulletSplitMinDistance;
  const std::int32_t targetUid = target.uid;
  const bool markTarget = !HasFlag(target.tags, config::UnitTag::Bullet);
  // Nobody aims at the unit just hit while the children are made.
  if (markTarget) target.status.Add(config::StatusTag::NoAimed, 1);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] < 1) continue;
    const config::Bullet* config = BulletHelper::GetCachedConfig(world, ids[i]);
    if (!config) continue;
    platform::Vector3 dir;
    std::int32_t childTarget = 0;
    bool aimed = false;
    // Only the first child looks for an enemy. Without a hook or a valid index it falls back to
    // its fixed angle like the rest.
    if (i == 0 && BulletServices::Installed().FindEnemy) {
      const bool air = HasFlag(config->Tags(), config::BulletTag::Air);
      const std::int32_t index =
          BulletServices::Installed().FindEnemy(world, aim, parent.origin, params.SkillBulletSplitRange, air, minY);
      if (index >= 0 && index < world.enemyList.Count()) {
        const Actor& enemy = world.enemyList.Ref(index).actor;
        const platform::Vector3 v{enemy.body.pos.x - parent.origin.x, enemy.body.pos.y - parent.origin.y,
                                  enemy.body.pos.z - parent.origin.z};
        const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        dir = len > 0 ? platform::Vector3(v.x / len, v.y / len, v.z / len) : platform::Vector3(0, 1, 0);
        childTarget = enemy.uid;
        aimed = true;
      }
    }
    if (!aimed) {
      // Children beyond the angle table are not created.
      if (i >= params.SkillBulletSplitAngles.size()) continue;
      // Angles are relative to the parent's heading: yaw 90 plus 30 gives 120 degrees, about
      // (-0.5, 0.87).
      const float a = (yaw + params.SkillBulletSplitAngles[i]) * kDeg2Rad;
      dir = {std::cos(a), std::sin(a), 0};
    }
    const UID child = Child(world, parent, config, dir, childTarget);
    if (child.value != -1 && child.Index() >= 0 && child.Index() < world.heroBulletList.Count()) {
      BulletEntity& c = world.heroBulletList.Ref(child.Index());
      // Makes the child wait at least one full interval before its first tick. With interval 0 and
      // a minimum of 0.1, both timeIntv and interval end at 0.1; a longer timeIntv is kept.
      const float w = std::max({c.interval, 0.0f, params.SkillBulletMinInterval});
      if (c.timeIntv < w) c.timeIntv = w;
      if (c.interval <= 0) c.interval = params.SkillBulletMinInterval;
    }
  }
  if (markTarget) {
    // Found again by uid, so the mark comes off the unit that received it even if the list moved.
    // A target without a uid, or one no longer found, is used through its reference.
    Actor& again = world.GetActor(targetUid);
    Actor& t = again.uid == targetUid && targetUid != 0 ? again : target;
    t.status.Remove(config::StatusTag::NoAimed, 1);
  }
}

void BulletProcessHelper::SplitChild360(BattleWorld& world, BulletEntity& bullet) {
  using namespace detail_BulletProcessHelper;
  if (bullet.extraBullets.empty()) return;
  const std::vector<std::int32_t> ids = bullet.extraBullets;
  const Parent parent{bullet.actor.uid, bullet.actor.attribute, bullet.skillId, bullet.actor.body.pos};
  const float yaw = Yaw(bullet.actor.move.dir);
  // The early return above rules out a division by zero. The step counts every id, so an unusable
  // one leaves a gap in the ring: four ids are 90 degrees apart even if one is skipped.
  const float step = 360.0f / static_cast<float>(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] < 1) continue;
    const config::Bullet* config = BulletHelper::GetCachedConfig(world, ids[i]);
    if (!config) continue;
    // The first child follows the parent's heading and the rest go counter-clockwise, without a
    // target.
    const float a = (yaw + static_cast<float>(i) * step) * kDeg2Rad;
    Child(world, parent, config, {std::cos(a), std::sin(a), 0}, 0);
  }
}

void BulletProcessHelper::ApplyModOnce(BattleWorld& world, BulletEntity& bullet) {
  const std::vector<std::int32_t> ids = bullet.extraBullets;
  for (std::int32_t id : ids) ApplyModOnce(world, bullet, id);
}

void BulletProcessHelper::ApplyModOnce(BattleWorld& world, BulletEntity& bullet, std::int32_t modBulletId) {
  if (bullet.id < 1 || modBulletId < 1) return;
  const config::Bullet* config = BulletHelper::GetCachedConfig(world, modBulletId);
  // A mod applies only to the bullet type named by its BaseID. Nothing records that it was
  // applied, so each further call, or a repeated id in the list, adds the values again.
  if (!config || config->BaseID != bullet.id || !bullet.actor.attribute) return;
  (*bullet.actor.attribute)[AttributeType::DamageRatio] += config->DamageRatio;
  // These three totals reach damage only through PrepareHit, and there only for old-style bullets.
  bullet.damageFinal += config->DamageFinal;
  bullet.hitFinal += config->HitFinal;
  bullet.criticalFinal += config->CriticalFinal;
}

// The map is centred on the origin, so its edges lie at plus and minus half its size. Only the
// direction changes, never the position, and in a corner both axes can flip in one call.
bool BulletProcessHelper::BounceOnEdge(BattleWorld& world, BulletEntity& bullet, float minY) {
  const float w = world.map.mapSize.x;
  const float h = world.map.mapSize.y;
  const float r = bullet.actor.body.radius;
  const float x = bullet.actor.body.pos.x;
  const float y = bullet.actor.body.pos.y;
  // minY can raise the floor above the map's lower edge, but not drop it below.
  const float lower = std::max(-h / 2, minY);
  platform::Vector3& dir = bullet.actor.move.dir;
  bool bounced = false;
  // The body's rim counts, not its centre: on a map 10 wide, radius 0.5 bounces from x = 4.5. The
  // direction test keeps a bullet that still overlaps the edge on the next step from being turned
  // outward again.
  if (x + r >= w / 2 && dir.x >= 0) {
    dir.x = -dir.x;
    bounced = true;
  }
  if (x - r <= -w / 2 && dir.x < 0) {
    dir.x = -dir.x;
    bounced = true;
  }
  if (y + r >= h / 2 && dir.y >= 0) {
    dir.y = -dir.y;
    bounced = true;
  }
  if (y - r <= lower && dir.y < 0) {
    dir.y = -dir.y;
    bounced = true;
  }
  return bounced;
}

}  // namespace battle
