// What every battle graph task shares: the battle world of the running graph,
// the resolution of a unit, bullet or skill id to its record (null when
// missing, so that the task does nothing and writes nothing), and the
// set-or-add rule of the `inAbs` tasks.
//
//   battle::BattleWorld& world = battle::tasks::TaskWorld(*this);
//   battle::Actor* a = battle::tasks::TaskActor(world, inUID.value());
//   if (!a) { EndAction(); return; }
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "battle/core/Actor.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/graph/FSMBatHelper.h"
#include "battle/graph/Task.h"

namespace battle::tasks {

// The graph's agent; a graph run without a battle world is an error of the graph data.
inline BattleWorld& TaskWorld(const graph::Task& task) {
  BattleWorld* world = FSMBatHelper::GetBattleWorld(task);
  if (!world) throw graph::GraphDataError(task.typeName() + ": no battle world");
  return *world;
}

// The unit of `uid` (slot first, then a search by instance number), or null
// when the id is negative (-2 included, whose kind bits would read as the
// wall), of no kind, or names no live unit.
inline Actor* TaskActor(BattleWorld& world, std::int32_t uid) {
  if (uid < 0) return nullptr;
  Actor& actor = world.GetActor(UID(uid));
  return ActorHelper::IsNull(actor) ? nullptr : &actor;
}

// The heading of a vector in degrees from +x (90 along +y), in [-180, 180]:
// the arc cosine of x over the full length (z included), negated below y 0; 0 for a zero vector.
inline float DirectionAngle(const platform::Vector3& v) {
  const float p = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  float angle = 0;
  if (p >= 1e-15f) {
    const float c = std::clamp(v.x / p, -1.0f, 1.0f);
    angle = static_cast<float>(std::acos(static_cast<double>(c))) * 57.29578f;
  }
  return v.y < 0 ? -angle : angle;
}

// The bullet of a bullet id (HeroBullet or EnemyBullet): the entry at the id's
// slot when the slot is inside the list (a slot now holding another bullet
// names none; no search), else the first entry of the id's instance; null when
// that entry is not the id's bullet or the id is of another kind.
BulletEntity* TaskBullet(BattleWorld& world, std::int32_t uid);

// The skill a skill uid names (its owner's uid with the skill's index as sub
// field), or the world's cleared empty skill record; negative ids name none.
inline SkillData& TaskSkill(BattleWorld& world, std::int32_t uid) {
  if (uid < 0) return world.emptySkillData = SkillData();
  return world.GetSkill(UID(uid));
}

// The unit's first skill of config id `skillId` in list order, or null (a unit
// without skill list has none).
inline SkillData* FirstSkill(const Actor& actor, std::int32_t skillId) {
  if (!actor.skilList) return nullptr;
  for (int i = 0; i < actor.skilList->Count(); ++i) {
    SkillData& s = actor.skilList->Ref(i);
    if (s.id == skillId) return &s;
  }
  return nullptr;
}

// `value` when `abs`, else current + value; integers add modulo 2^32, so a
// sum past the range wraps instead of overflowing.
template <class T>
T SetOrAdd(T current, T value, bool abs) {
  if (abs) return value;
  if constexpr (std::is_integral_v<T>) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(current) + static_cast<U>(value)));
  } else {
    return current + value;
  }
}

}  // namespace battle::tasks
