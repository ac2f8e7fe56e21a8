// The battle's own graph task vocabulary (class names "Game.Battle.FSM.Tasks.<Name>"):
// unit HP, positions, placement and the other unit tasks, registered beside the
// built-in tasks when the registry is first used.
//
//   battle::tasks::InstallBattleGraphTasks(registry);
//   auto t = registry.CreateAction("Game.Battle.FSM.Tasks.GetPos");
#pragma once

#include <cstdint>
#include <string>

#include "battle/graph/TaskRegistry.h"

namespace battle::tasks {

// The prefix of every class name of this vocabulary in graph files.
inline const std::string kGraphTaskPrefix = "Game.Battle.FSM.Tasks.";

// The number of interval ticks EndUpBuffWithID settles: (duration - time) / interval
// in single precision, truncated toward zero. Infinities and NaN give the
// smallest 32-bit integer (no tick), as graph content expects; a large finite
// count is capped at kEndUpMaxTicks so that one node cannot stall the battle.
inline constexpr std::int32_t kEndUpMaxTicks = 100000;
std::int32_t EndUpTickCount(float duration, float time, float interval);

// All task classes below.
void InstallBattleGraphTasks(graph::TaskRegistry& registry);

void RegisterActorHPTasks(graph::TaskRegistry& registry);
void RegisterPositionTasks(graph::TaskRegistry& registry);
void RegisterStatusTasks(graph::TaskRegistry& registry);
void RegisterRandomPositionTasks(graph::TaskRegistry& registry);
void RegisterBodyTasks(graph::TaskRegistry& registry);
void RegisterShieldTasks(graph::TaskRegistry& registry);
void RegisterMoveTasks(graph::TaskRegistry& registry);
void RegisterFollowTasks(graph::TaskRegistry& registry);
void RegisterBuffTasks(graph::TaskRegistry& registry);
void RegisterUnitConditionTasks(graph::TaskRegistry& registry);
void RegisterSkillConditionTasks(graph::TaskRegistry& registry);
void RegisterBuffConditionTasks(graph::TaskRegistry& registry);
void RegisterBulletValueTasks(graph::TaskRegistry& registry);
void RegisterBulletSteeringTasks(graph::TaskRegistry& registry);
void RegisterGeometryConditionTasks(graph::TaskRegistry& registry);
void RegisterEnemyIteratorTasks(graph::TaskRegistry& registry);
void RegisterUnitIteratorTasks(graph::TaskRegistry& registry);
void RegisterDamageTasks(graph::TaskRegistry& registry);
void RegisterAimTasks(graph::TaskRegistry& registry);
void RegisterShootTasks(graph::TaskRegistry& registry);
void RegisterSkillStateTasks(graph::TaskRegistry& registry);
void RegisterDamageRecordTasks(graph::TaskRegistry& registry);
void RegisterEnergyTasks(graph::TaskRegistry& registry);
void RegisterAttributeTasks(graph::TaskRegistry& registry);
void RegisterNamedValueTasks(graph::TaskRegistry& registry);
void RegisterObstacleTasks(graph::TaskRegistry& registry);
void RegisterEdgeTasks(graph::TaskRegistry& registry);
void RegisterPushTasks(graph::TaskRegistry& registry);
void RegisterNpcTasks(graph::TaskRegistry& registry);
void RegisterVectorTasks(graph::TaskRegistry& registry);
void RegisterQueryTasks(graph::TaskRegistry& registry);
void RegisterParameterTasks(graph::TaskRegistry& registry);
void RegisterSpeedTasks(graph::TaskRegistry& registry);
void RegisterModelTasks(graph::TaskRegistry& registry);
void RegisterAnimTasks(graph::TaskRegistry& registry);
void RegisterEffectTasks(graph::TaskRegistry& registry);
void RegisterUIPresentationTasks(graph::TaskRegistry& registry);
void RegisterCardRollTasks(graph::TaskRegistry& registry);

}  // namespace battle::tasks
