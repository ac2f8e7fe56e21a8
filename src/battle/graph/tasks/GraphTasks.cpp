#include "battle/graph/tasks/GraphTasks.h"

namespace battle::tasks {

void InstallBattleGraphTasks(graph::TaskRegistry& registry) {
  RegisterActorHPTasks(registry);
  RegisterPositionTasks(registry);
  RegisterStatusTasks(registry);
  RegisterRandomPositionTasks(registry);
}

}  // namespace battle::tasks
