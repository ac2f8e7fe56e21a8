// The pieces every skill process shares: the shot's range, the searches
// through the aiming slots, the muzzle geometry, firing every bullet row of a
// skill, the series gate, the point a shot aims at by mode, and the scratch
// NoAimed marks of one shot.
//
//   const float range = battle::SkillProcessUtils::Range(skill, owner);
//   std::int32_t i = battle::SkillProcessUtils::Find(world, aim, owner.body.pos, range, air);
//   battle::SkillProcessUtils::FireRows(world, skill, owner, start, dir, enemy.uid, false);
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;
struct Actor;
struct BulletEntity;
struct SkillData;

class SkillProcessUtils {
 public:
  static constexpr float kNoMinY = -3.4028235e38f;

  // atkRange x (1 + the owner's AtkRangePct).
  static float Range(const SkillData& skill, const Actor& owner);
  // The skill may aim at flying enemies.
  static bool Air(const SkillData& skill);
  // The scale of the owner's model resource (1 without a display object).
  static float ResScale(const Actor& owner);

  // AimHelper.FindEnemy through the slot: an index into the enemy list, or -1.
  static std::int32_t Find(BattleWorld& world, std::int32_t aim, platform::Vector3 pos, float range, bool air,
                           float minY = kNoMinY);

  // One bullet per row of the skill's bulletList, in order; the hero side, or the enemy side.
  // Answers the uid of the last bullet made (or -1).
  static std::int32_t FireRows(BattleWorld& world, SkillData& skill, Actor& owner, platform::Vector3 start, platform::Vector3 dir,
                               std::int32_t target, bool enemySide, float delay);
  static std::int32_t FireRows(BattleWorld& world, SkillData& skill, Actor& owner, platform::Vector3 start, platform::Vector3 dir,
                               std::int32_t target, bool enemySide);

  // parallel x the series length, wrapping on 32 bits as the battle's integer arithmetic does
  // (an overflowing product never turns into a huge loop count by accident of the type).
  static std::int32_t HitRepeats(const SkillData& skill);
  // Inside a series with a chargeRate, a failed draw ends the series (charge 99999): true.
  static bool SeriesEnds(BattleWorld& world, SkillData& skill);
  // The aim mode of this shot: aimCharge inside a series when set, else aim.
  static std::int32_t ShotMode(const SkillData& skill);
  // Degrees of `dir` from +x, negative below the x axis (0 for a degenerate vector).
  static float SignedAngle(platform::Vector3 dir);

  // The point of a shot by mode (RandomPos, RandomX, MaxDensity, Direction, else a searched
  // enemy's position); false when a search finds nothing.
  static bool PointByMode(BattleWorld& world, SkillData& skill, Actor& owner, std::int32_t mode, platform::Vector3& point);

  // The scratch mark that keeps an enemy out of the next searches of a shot.
  static void MarkAimed(Actor& enemy);
  static void UnmarkAimed(BattleWorld& world, std::vector<std::int32_t>& enemyIndexes);

  // Turns the owner toward `x` (facing = x - owner x) and syncs its display.
  static void FaceToward(BattleWorld& world, Actor& owner, float x);

  // An instant bullet: made from the skill's first row at (0, 0, 0) flying up with no delay;
  // its uid, or -1 (no row). InstantHit moves it onto the target and runs its hit hooks;
  // InstantEnd runs its death hooks and takes it out of the hero bullet list. Both find the
  // bullet again by uid, since hooks may add bullets and move the list.
  static std::int32_t InstantBullet(BattleWorld& world, SkillData& skill, Actor& owner);
  static BulletEntity* FindInstant(BattleWorld& world, std::int32_t uid);
  static void InstantHit(BattleWorld& world, std::int32_t uid, Actor& target);
  static void InstantEnd(BattleWorld& world, std::int32_t uid);
};

}  // namespace battle
