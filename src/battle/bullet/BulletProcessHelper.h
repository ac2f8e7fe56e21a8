// Turns contacts between bullets and units into their effects: the single hit
// (damage in a context, hit debuffs, knock-back, the hit effect, the
// world-wide and heroes' skill hooks), area and line hits, pushes and pulls,
// split children, one-time mods and edge bounces; and prepares the attack of
// damage dealt by units that are not bullets.
//
//   battle::BulletProcessHelper::DoHit(world, bullet, enemy.actor, battle::DoHitFlag::None);
//   battle::LastDamage& ctx = battle::BulletProcessHelper::PrepareDamage(caster, 1.0f, atkType, 0);
//   damageRules.DoDamage(world, battle::BulletProcessHelper::CacheAttribute(), target, ...);
//   battle::LastDamage::Dispose(ctx);
#pragma once

#include <cstdint>
#include <functional>

#include "battle/bullet/LastDamage.h"
#include "battle/core/Attribute.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;
struct Actor;
struct BulletEntity;
struct LineCollision;

enum class DoHitFlag : std::int32_t { None = 0, HitVFXPosOnBullet = 1, DontCastDebuff = 2 };

class BulletProcessHelper {
 public:
  // true keeps the unit.
  using EnemyFilter = std::function<bool(Actor&)>;

  static void DoHit(BattleWorld& world, BulletEntity& bullet, Actor& target, DoHitFlag flag);
  static void DoHit(BattleWorld& world, BulletEntity& bullet, Actor& target, double damageRatio, DoHitFlag flag);
  // The effects on one unit: world-wide damage hook, damage, hit debuffs, push.
  static void DoHitImpl(BattleWorld& world, BulletEntity& bullet, Actor& target, Attribute& casterAttribute, DoHitFlag flag);
  // Fills the scratch attribute for a damage the caller then deals, and opens its context.
  static LastDamage& PrepareDamage(Actor& caster, float damageRatio, std::int32_t attackType, double attack);

  static void DoRangeHit(BattleWorld& world, BulletEntity& bullet, Actor& target, DoHitFlag flag, const EnemyFilter& filter = {});
  static void DoRangeHit(BattleWorld& world, BulletEntity& bullet, Actor& target, double damageRatio, float atkRange,
                         DoHitFlag flag, const EnemyFilter& filter = {});
  static void DoLineHit(BattleWorld& world, BulletEntity& bullet, const LineCollision& c, double damageRatio,
                        const EnemyFilter& filter = {});
  static void DoPush(BattleWorld& world, BulletEntity& bullet, Actor& target);
  static void DoPull(BattleWorld& world, BulletEntity& bullet, Actor& target);
  static void SplitChild(BattleWorld& world, BulletEntity& bullet, Actor& target, std::int32_t aim);
  static void SplitChild360(BattleWorld& world, BulletEntity& bullet);
  static void ApplyModOnce(BattleWorld& world, BulletEntity& bullet);
  static void ApplyModOnce(BattleWorld& world, BulletEntity& bullet, std::int32_t modBulletId);
  // Reflects the direction at the map edges (the lower edge no lower than minY).
  static bool BounceOnEdge(BattleWorld& world, BulletEntity& bullet, float minY);

  // The scratch attributes of the hit being dealt and of push damage.
  static Attribute& CacheAttribute();
  static Attribute& CacheAttributePush();
};

}  // namespace battle
