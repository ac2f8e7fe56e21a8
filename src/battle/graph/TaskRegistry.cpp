/*
 * Maps a task's type name to a factory and makes a new task from it on each request, stamped with
 * the name asked for. Actions and conditions sit in separate maps, so a name registered as one is
 * not found as the other. The shared registry is filled on first use.
 */
#include "battle/graph/TaskRegistry.h"

#include "battle/graph/tasks/GraphTasks.h"

namespace battle::graph {

void TaskRegistry::RegisterAction(std::string typeName, ActionFactory make) {
  actions_.insert_or_assign(std::move(typeName), std::move(make));
}

void TaskRegistry::RegisterCondition(std::string typeName, ConditionFactory make) {
  conditions_.insert_or_assign(std::move(typeName), std::move(make));
}

std::unique_ptr<ActionTask> TaskRegistry::CreateAction(std::string_view typeName) const {
  auto it = actions_.find(typeName);
  if (it == actions_.end()) return nullptr;
  auto task = it->second();
  task->SetTypeName(std::string(typeName));
  return task;
}

std::unique_ptr<ConditionTask> TaskRegistry::CreateCondition(std::string_view typeName) const {
  auto it = conditions_.find(typeName);
  if (it == conditions_.end()) return nullptr;
  auto task = it->second();
  task->SetTypeName(std::string(typeName));
  return task;
}

std::vector<std::string> TaskRegistry::TypeNames() const {
  std::vector<std::string> names;
  names.reserve(size());
  for (const auto& entry : actions_) names.push_back(entry.first);
  for (const auto& entry : conditions_) names.push_back(entry.first);
  return names;
}

TaskRegistry& TaskRegistry::Installed() {
  static TaskRegistry registry = [] {
    TaskRegistry r;
    InstallBuiltInGraphTasks(r);
    // Runs second, so its class wins a name both register. Both installers must fill `r`: calling
    // Installed() here would re-enter the static's own initialization.
    battle::tasks::InstallBattleGraphTasks(r);
    return r;
  }();
  return registry;
}

}  // namespace battle::graph
