// What every battle graph task shares: the battle world of the running graph
// and the resolution of a unit id to the unit's record (null when missing, so
// that the task does nothing and writes nothing).
//
//   battle::BattleWorld& world = battle::tasks::TaskWorld(*this);
//   battle::Actor* a = battle::tasks::TaskActor(world, inUID.value());
//   if (!a) { EndAction(); return; }
#pragma once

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

}  // namespace battle::tasks
