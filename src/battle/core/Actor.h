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
  // The fields the per-frame systems read come first and together (status, HP,
  // body, movement, push, the skill and buff lists): the records sit about a
  // kilobyte apart in the world's lists, and a frame walks them all several
  // times, so the fewer cache lines an enemy's hot fields span, the faster.
  UID uid;
  // config::UnitTag bits.
  std::int32_t tags = 0;
  std::int32_t configId = 0;
  Status status;
  HP hp;
  Body body;
  Move move;
  Push push;
  FollowStatus followStatus;
  CheckObstacle checkObstacle;
  CheckObstacleResult checkObstacleResult;
  PushResult pushResult;
  // The unit's skills; a skill's uid is the owner's with Sub = its position.
  std::shared_ptr<core::RefStructList<SkillData>> skilList;
  std::shared_ptr<core::RefStructList<BuffData>> buffList;
  Model model;
  // From AttributeHelper's pool; owned by the actor.
  std::shared_ptr<Attribute> attribute;
  Energy energy;
  MoveTo moveTo;
  std::shared_ptr<core::RefStructList<HPLock>> hpLockList;
  Follow follow;
  Redirect redirect;
  BirthPlace birthPlace;
  MoveAround moveAround;
  // Pending skill level-ups.
  std::int32_t skillLevelUp = 0;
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
