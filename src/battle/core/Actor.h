// The battle record every unit embeds (the wall, heroes, enemies, drops, pets,
// bullets): identifier, kind tags, attributes, status counters, HP and
// shields, energy, body and the movement records, the display object, and the
// unit's skill, buff and HP-lock lists. Records are values inside the world's
// lists, handed out by reference; a failed lookup gives the world's empty
// actor (uid 0), never an absent one.
//
//   battle::Actor& a = world.GetActor(uid);
//   if (battle::ActorHelper::IsNull(a)) return;
//   a.hp.change -= damage;
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "battle/core/ActorRecords.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleEnums.h"
#include "battle/core/Body.h"
#include "battle/core/HP.h"
#include "battle/core/Model.h"
#include "battle/core/Status.h"
#include "battle/core/UID.h"
#include "core/RefStructList.h"

namespace battle {

class StateDigest;
struct SkillData;
struct BuffData;

struct Actor {
  // The fields the per-frame systems read are packed by cache line for an
  // actor at offset 32 of an enemy record (NpcEntity is line-aligned; its
  // 32-byte head comes first), on four lines of the record:
  //   line 0: the head, the tags, the follow status and the status counters'
  //           bits (every pass's is-dead test);
  //   line 3: the model's object, the movement and the body's place and size;
  //   line 5: the push result, the obstacle result, the buff and skill lists;
  //   line 7: the push's speed, the HP locks, the HP and its shields.
  // The enemies' walk reads lines 0, 3 and 7; the hero bullets' grid line 3;
  // the HP pass lines 0 and 7; the buff, skill and obstacle passes (one after
  // the other) line 5; the process and removal passes line 0. What lies
  // between (the counters themselves, the cold ends of the records that
  // straddle a line) is read only off the common path. A frame walks the 500
  // one-kilobyte records several times, so the fewer lines these span, the
  // fewer misses and the smaller the part of the records that has to stay in
  // the cache.
  // The cold fields fill the gaps between; those a bullet's step reads each
  // step (the orbit, move-to, follow and redirect records) are put there, near
  // the movement, since a bullet's actor has the same layout.
  // config::UnitTag bits.
  std::int32_t tags = 0;
  UID uid;
  FollowStatus followStatus;
  // Its bits end line 0; the counters fill line 1 and the start of line 2.
  Status status;
  MoveAround moveAround;
  // Line 3: the model's object (the model's last field), the movement, the
  // body's place and size (the body's first fields; its rest opens line 4).
  Model model;
  Move move;
  Body body;
  CheckObstacle checkObstacle;
  // Its list ends line 4; its id opens line 5.
  PushResult pushResult;
  CheckObstacleResult checkObstacleResult;
  std::shared_ptr<core::RefStructList<BuffData>> buffList;
  // The unit's skills; a skill's uid is the owner's with Sub = its position.
  std::shared_ptr<core::RefStructList<SkillData>> skilList;
  MoveTo moveTo;
  Follow follow;
  Redirect redirect;
  // Pending skill level-ups.
  std::int32_t skillLevelUp = 0;
  // Its speed (its last field) opens line 7.
  Push push;
  std::shared_ptr<core::RefStructList<HPLock>> hpLockList;
  // Its value, change and shields (its first fields) end line 7.
  HP hp;
  // From AttributeHelper's pool; owned by the actor.
  std::shared_ptr<Attribute> attribute;
  Energy energy;
  BirthPlace birthPlace;
  std::int32_t configId = 0;
  bool stopAnim = false;
  // Idle animation name override (empty: none).
  std::string idleAnim;
  std::map<config::AniActionType, std::string> SpcAnim;

  bool IsPlayer() const { return HasFlag(tags, config::UnitTag::Player); }
  bool IsEnemy() const { return HasFlag(tags, config::UnitTag::Enemy); }
  bool IsElite() const { return HasFlag(tags, config::UnitTag::Elite); }
  bool IsBoss() const { return HasFlag(tags, config::UnitTag::Boss); }
  bool IsObstacle() const { return HasFlag(tags, config::UnitTag::Obstacle); }
  bool IsBullet() const { return HasFlag(tags, config::UnitTag::Bullet); }
  bool IsPet() const { return HasFlag(tags, config::UnitTag::Pet); }
  bool IsAir() const { return HasFlag(tags, config::UnitTag::Air); }

  // Back to an empty record: ids and tags 0, counters 0 (kept made), the
  // attribute object back to its pool, body, HP, energy and movement records
  // as their resets say, the model's objects back to their factory, the skill,
  // buff and HP-lock lists emptied (kept allocated; no buff hooks are called).
  void Reset();

  // Feeds the record (lists included) into a state digest.
  void Digest(StateDigest& digest) const;
};

}  // namespace battle
