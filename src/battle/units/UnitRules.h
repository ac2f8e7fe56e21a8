// Small steps that several unit systems share: the buff walk of one owner
// under the time-lord rule, a death sound drawn from a list, bullet rows taken
// from the battle's working copies, and process calls over a skill list.
//
//   battle::UnitRules::TickBuffs(world, owner, dt, /*ownerIsLord=*/true, /*showVfx=*/true);
//   battle::UnitRules::PlayRandomSound(world, npc.deadSfx);
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/Actor.h"

namespace config {
class Buff;
class Bullet;
}  // namespace config

namespace battle {

class BattleWorld;
struct BulletEntity;
struct NpcEntity;
struct SkillData;

class UnitRules {
 public:
  // A status counter for hot loops: Status::Get, which reads the counter only
  // when its bit says it is not 0 (the bits lie on the line the loops read
  // anyway, the counters on another).
  static std::int32_t StatusOf(const Actor& actor, config::StatusTag tag) { return actor.status.Get(tag); }
  // Steps the owner's buffs in list order. `runAll`: every buff steps; else
  // only those tagged RealTime. `showVfx`: each buff's effect is shown, else hidden.
  static void TickBuffs(BattleWorld& world, Actor& owner, float deltaTime, bool runAll, bool showVfx);
  // Plays one sound of the list chosen by the engine's generator (none for an
  // empty list or an empty text).
  static void PlayRandomSound(BattleWorld& world, const std::vector<std::string>& sounds);
  static void PlaySound(BattleWorld& world, const std::string& sound);
  // The battle's working copy of a bullet row, made on first use; none for a missing row.
  static const config::Bullet* BulletConfig(BattleWorld& world, int id);
  // A bullet comes into play: its row, its processes' set-up and start, its model.
  // Answers the bullet's record, found again after the start hooks.
  static BulletEntity& StartBullet(BattleWorld& world, BulletEntity& bullet, bool dryRunModels);
  // The same with the row the bullet was made from (a skill's working copy, say), or none.
  static BulletEntity& StartBullet(BattleWorld& world, BulletEntity& bullet, bool dryRunModels, const config::Bullet* row);
  // The record of the bullet `uid` as it stands now: a process called with a bullet may add
  // bullets and so move its list's storage. `held` (the record the call was given) answers
  // for a bullet that lies in no list.
  static BulletEntity& BulletAgain(BattleWorld& world, BulletEntity& held, UID uid);
  // Raises the Dead counter (making the counters when missing).
  static void MarkDead(Actor& actor);
  // The time lord (the effect lord) is set and `uid` is not its unit: a hero's uid, or the
  // caster a bullet keeps. A unit is told by its kind and instance (ActorHelper::IsActorEqual),
  // never by the uid's value: its slot bits change when a removal moves the record, and a
  // caster's sub bits name the skill that made the bullet.
  static bool LordBlocks(const BattleWorld& world, UID uid);
  static bool VfxLordHides(const BattleWorld& world, UID uid);
  // A pet goes on when it is the lord's unit or the lord's unit made it (its caster).
  static bool LordBlocks(const BattleWorld& world, const NpcEntity& pet);
  static bool VfxLordHides(const BattleWorld& world, const NpcEntity& pet);
};

}  // namespace battle
