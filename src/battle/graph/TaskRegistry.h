// The closed registry of graph task classes: each class by the type name that
// graph files give it, action or condition, made with its default fields. A
// graph naming a class that is not here is refused whole (it loads empty).
// Installed() holds the built-in and list tasks; the battle's own task
// vocabulary registers beside them at start-up.
//
//   auto& r = battle::graph::TaskRegistry::Installed();
//   r.RegisterAction<SetInt>("Taskweave.Tasks.Actions.SetInt");
//   std::unique_ptr<battle::graph::ActionTask> t = r.CreateAction("Taskweave.Tasks.Actions.SetInt");
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/graph/Task.h"

namespace battle::graph {

class TaskRegistry {
 public:
  using ActionFactory = std::function<std::unique_ptr<ActionTask>()>;
  using ConditionFactory = std::function<std::unique_ptr<ConditionTask>()>;

  // A later registration of a name replaces the earlier one.
  void RegisterAction(std::string typeName, ActionFactory make);
  void RegisterCondition(std::string typeName, ConditionFactory make);
  template <class T>
  void RegisterAction(std::string typeName) {
    RegisterAction(std::move(typeName), [] { return std::make_unique<T>(); });
  }
  template <class T>
  void RegisterCondition(std::string typeName) {
    RegisterCondition(std::move(typeName), [] { return std::make_unique<T>(); });
  }

  // Null for a name that is not an action (resp. condition) class here.
  std::unique_ptr<ActionTask> CreateAction(std::string_view typeName) const;
  std::unique_ptr<ConditionTask> CreateCondition(std::string_view typeName) const;
  bool IsAction(std::string_view typeName) const { return actions_.count(typeName) != 0; }
  bool IsCondition(std::string_view typeName) const { return conditions_.count(typeName) != 0; }
  std::size_t size() const { return actions_.size() + conditions_.size(); }
  // Every registered type name: the actions, then the conditions, each in name order.
  std::vector<std::string> TypeNames() const;

  // The built-in and list tasks, filled on first use.
  static TaskRegistry& Installed();

 private:
  std::map<std::string, ActionFactory, std::less<>> actions_;
  std::map<std::string, ConditionFactory, std::less<>> conditions_;
};

// Registers the general-purpose tasks and the list tasks.
void InstallBuiltInGraphTasks(TaskRegistry& registry);

}  // namespace battle::graph
