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
  // The fields the per-frame systems read come first, packed by cache line for
  // an actor at offset 48 of an enemy record (NpcEntity is line-aligned): the
  // enemies' walk reads the status, push, body, follow status, movement, model
  // and HP lines; the HP pass the status line and the two HP lines; the skill,
  // buff and obstacle passes one line each after the HP. A frame walks
  // the 500 one-kilobyte records several times, so the fewer lines these span,
  // the smaller the part of the records that has to stay in the cache.
  UID uid;
  // config::UnitTag bits.
  std::int32_t tags = 0;
  // Line 1 of an enemy (with its head): the counters the walk reads.
  Status status;
  Push push;
  std::int32_t configId = 0;
  // Line 3: body and follow status.
  Body body;
  FollowStatus followStatus;
  // Pending skill level-ups (here as a filler: it keeps the movement on line 4).
  std::int32_t skillLevelUp = 0;
  // Line 4: movement and model.
  Move move;
  Model model;
  // Line 5: HP. Line 6: its tail with what the obstacle, HP and buff passes
  // read; line 7: what the skill pass reads.
  HP hp;
  CheckObstacleResult checkObstacleResult;
  std::shared_ptr<core::RefStructList<HPLock>> hpLockList;
  std::shared_ptr<core::RefStructList<BuffData>> buffList;
  PushResult pushResult;
  // The unit's skills; a skill's uid is the owner's with Sub = its position.
  std::shared_ptr<core::RefStructList<SkillData>> skilList;
  CheckObstacle checkObstacle;
  // From AttributeHelper's pool; owned by the actor.
  std::shared_ptr<Attribute> attribute;
  Energy energy;
  MoveTo moveTo;
  Follow follow;
  Redirect redirect;
  BirthPlace birthPlace;
  MoveAround moveAround;
  // Idle animation name override (empty: none).
  std::string idleAnim;
  std::map<config::AniActionType, std::string> SpcAnim;
  bool stopAnim = false;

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
