// What every battle graph task shares: the battle world of the running graph
// and the resolution of a unit id to the unit's record (null when missing, so
// that the task does nothing and writes nothing).
//
//   battle::BattleWorld& world = battle::tasks::TaskWorld(*this);
//   battle::Actor* a = battle::tasks::TaskActor(world, inUID.value());
//   if (!a) { EndAction(); return; }
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/core/Actor.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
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
// when the id is -1, of no kind, or names no live unit.
inline Actor* TaskActor(BattleWorld& world, std::int32_t uid) {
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

}  // namespace battle::tasks
