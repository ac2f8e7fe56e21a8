// Making, aiming, modifying and removing bullets, the battle's copies of the
// bullet rows with their mods, and the two hit tests (a unit, the wall).
// Bullets are born only in CreateBulletF; the other creators end there.
//
//   const config::Bullet* row = battle::BulletHelper::GetCachedConfig(world, 3001);
//   battle::UID b = battle::BulletHelper::CreateBulletF(world.heroBulletList, world, battle::IDType::HeroBullet,
//       true, row, hero.uid, hero.attribute.get(), skill.id, pos, dir, 0, 0.0f);
//   if (battle::BulletHelper::CheckHit(bullet, enemy.actor)) ...
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/Attribute.h"
#include "battle/core/BattleEnums.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BulletEntity.h"
#include "battle/core/UID.h"
#include "core/RefStructList.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;
struct Actor;
struct SkillData;

using BulletList = core::RefStructList<BulletEntity>;

class BulletHelper {
 public:
  // ---- the battle's copies of the rows ----------------------------------------
  // The copy of the row, made on first use; none for id <= 0 or a missing row.
  static config::Bullet* GetCachedConfig(BattleWorld& world, std::int32_t id);
  // Applies the cached row of `id` as a mod (nothing for a missing or root row).
  static void ApplyMod(BattleWorld& world, std::int32_t id);
  // Adds a mod into the root of its BaseID chain; dropped when a link is missing.
  static void ApplyMod(BattleWorld& world, const config::Bullet* modConfig);
  // Adds a mod's values, lists, tags, process names and names into `baseConfig`.
  static void ApplyMod(config::Bullet* baseConfig, const config::Bullet* modConfig);
  // Negative ids remove their first occurrence, positive ones are appended, 0 is skipped.
  static void MergeIdList(std::vector<std::int32_t>& list, const std::vector<std::int32_t>& modList);

  // ---- creation and shooting -----------------------------------------------
  // The new bullet's uid, or -1 without a config.
  static std::int32_t CreateBulletF(BulletList& list, BattleWorld& world, IDType idType, bool oldStyle,
                                    const config::Bullet* config, std::int32_t caster, const Attribute* casterAttribute,
                                    std::int32_t skillId, platform::Vector3 pos, platform::Vector3 dir, std::int32_t target,
                                    float delay);
  // From the plain table row (mods ignored), not old-style; -1 for a missing row.
  static std::int32_t CreateBulletX(BulletList& list, BattleWorld& world, IDType idType, std::int32_t bulletId,
                                    std::int32_t caster, const Attribute* casterAttribute, platform::Vector3 pos,
                                    platform::Vector3 dir, std::int32_t target, float delay);
  // The new bullet's slot index, or -1.
  static std::int32_t CreateBulletOutIndex(BulletList& list, BattleWorld& world, IDType idType, const config::Bullet* config,
                                           Actor& caster, std::int32_t skillId, platform::Vector3 pos, platform::Vector3 dir,
                                           std::int32_t target, float precast);
  // Into the caster's side, flying at `angle` degrees from +x.
  static std::int32_t ShootX(BattleWorld& world, std::int32_t caster, std::int32_t target, const Attribute* casterAttribute,
                             std::int32_t bulletId, platform::Vector3 shootPos, float angle, float delay);
  // Every bullet of the skill at the target / at an angle / on a ring around the target.
  static void Shoot(BulletList& list, BattleWorld& world, IDType idType, Actor& caster, SkillData& skill, Actor& target);
  static void Shoot(BulletList& list, BattleWorld& world, IDType idType, Actor& caster, SkillData& skill, float shootAngle);
  static void ShootAt(BulletList& list, BattleWorld& world, IDType idType, Actor& caster, SkillData& skill, const Actor& target,
                      float radius);
  static platform::Vector3 CalShootPos(const Actor& caster, platform::Vector2 shootOffset, float flipX);
  // Aims the skill from the muzzle at the target and, for a skill that turns its caster and has
  // not begun charging, turns the caster toward the shot.
  static platform::Vector2 SetShoot(BattleWorld& world, Actor& caster, SkillData& skill, const Actor& target,
                                    platform::Vector2 shootOffset);
  // distance * (-sin a, cos a, 0): angle 0 points up the battle plane.
  static platform::Vector3 GetVecByAngel(float distance, float angle);
  static void CreateFrom(std::vector<std::int32_t>& list, const std::vector<std::int32_t>& source);
  // The display object from the row's Model, when the bullet has none.
  static void CreateModel(BattleWorld& world, BulletEntity& bullet, const config::Bullet* config);

  // ---- removal and small changes -------------------------------------------
  // Raises the Dead counter of every bullet with one of the config ids.
  static void DestroyBullet(BulletList& list, const std::vector<std::int32_t>& ids);
  static void DestroyBullet(BulletList& list, std::int32_t id);
  static void DestroyAllBullets(BulletList& list);
  static void Kill(BulletEntity& bullet);
  static void SetBulletRotate(BulletEntity& bullet, float rotate);
  static void SetBulletRotate(BulletList* list, std::int32_t index, float rotate);
  // Postpones the next hit check by max(skipTime, interval, SkillBulletMinInterval).
  static void SetSkipInterval(const BattleWorld& world, BulletEntity& bullet, float skipTime);
  static void SetSkipInterval(const BattleWorld& world, BulletList* list, std::int32_t index, float skipTime);

  // ---- hit tests -----------------------------------------------------------
  static bool CheckHit(BulletEntity& bullet, Actor& target);
  // The enemy bullet has come down to the wall (y below its y + offset).
  static bool CheckHitPlayer(const BattleWorld& world, BulletEntity& bullet, Actor& wall);

  // The attack side of `src` (Attack, AttackPct, Hit..Negative, DamageRatio..DamageLimitValue, the four ids).
  static void CopyAttackSide(Attribute& dest, const Attribute& src);
};

}  // namespace battle
