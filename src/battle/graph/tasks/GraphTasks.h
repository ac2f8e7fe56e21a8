// The battle's own graph task vocabulary (class names "Game.Battle.FSM.Tasks.<Name>"):
// unit HP, positions, placement and the other unit tasks, registered beside the
// built-in tasks when the registry is first used.
//
//   battle::tasks::InstallBattleGraphTasks(registry);
//   auto t = registry.CreateAction("Game.Battle.FSM.Tasks.GetPos");
#pragma once

#include <string>

#include "battle/graph/TaskRegistry.h"

namespace battle::tasks {

// The prefix of every class name of this vocabulary in graph files.
inline const std::string kGraphTaskPrefix = "Game.Battle.FSM.Tasks.";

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

}  // namespace battle::tasks
