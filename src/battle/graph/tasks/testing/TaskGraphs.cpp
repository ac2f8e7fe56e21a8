/*
 * Builds small graph documents around a task under test and runs them on a battle world. Event 1
 * enters state A, which holds the task; the iterator and condition graphs add a state B that sets
 * a boolean, so reaching B can be read from the blackboard. WorldGraph reads its document on
 * construction, and its two start calls differ only in InstantNext.
 */
#include "battle/graph/tasks/testing/TaskGraphs.h"

#include "battle/graph/GraphReader.h"
#include "battle/graph/TaskRegistry.h"
#include "battle/graph/tasks/GraphTasks.h"

namespace battle::testkit {

Json GameTask(const std::string& name, Json fields) { return Task(tasks::kGraphTaskPrefix + name, std::move(fields)); }

std::unique_ptr<GraphRunner> ActionGraph(const Json& action, std::map<std::string, Json> vars) {
  return ActionsGraph(std::vector<Json>{action}, std::move(vars));
}

std::unique_ptr<GraphRunner> ActionsGraph(std::vector<Json> actions, std::map<std::string, Json> vars) {
  return std::make_unique<GraphRunner>(GraphDoc({ActionState("A", std::move(actions))}, {}, std::move(vars), {{1, "A"}}));
}

Json IteratorGraph(const Json& iterator, std::map<std::string, Json> vars) {
  // Replaces any variable the caller named "ended"; it stays false until state B runs.
  vars["ended"] = VarDecl("bool", false);
  Json mark = Task("Taskweave.Tasks.Actions.SetBoolean", {{"boolVariable", Var("ended")}, {"setTo", 1}});
  return GraphDoc({ActionState("A", {iterator}), ActionState("B", {mark})}, {Transition("A", "B")}, std::move(vars), {{1, "A"}});
}

std::unique_ptr<GraphRunner> ConditionGraph(const Json& condition, std::map<std::string, Json> vars) {
  vars["passed"] = VarDecl("bool", false);
  Json mark = Task("Taskweave.Tasks.Actions.SetBoolean", {{"boolVariable", Var("passed")}, {"setTo", 1}});
  return std::make_unique<GraphRunner>(
      GraphDoc({ActionState("A", {}), ActionState("B", {mark})}, {Transition("A", "B", condition)}, std::move(vars), {{1, "A"}}));
}

bool ConditionPasses(GraphRunner& run) {
  // Blackboard values outlast a run, so a true from an earlier call would otherwise count as a
  // pass.
  run.Set<bool>("passed", false);
  run.Start(1);
  return run.Get<bool>("passed");
}

WorldGraph::WorldGraph(BattleWorld& world, const Json& doc) : world_(world) {
  // A failed read does not throw here: the result is kept in read_, and Initialize still runs.
  read_ = graph::ReadGraphDocument(fsm_, doc, graph::TaskRegistry::Installed(), error);
  fsm_.Initialize(&world_, fsm_.blackboard(), true);
}

WorldGraph::WorldGraph(BattleWorld& world, const Json& action, std::map<std::string, Json> vars)
    : WorldGraph(world, GraphDoc({ActionState("A", {action})}, {}, std::move(vars), {{1, "A"}})) {}

void WorldGraph::Start(std::int32_t event) {
  fsm_.InstantNext = true;
  fsm_.StartGraph(&world_, fsm_.blackboard(), graph::UpdateMode::Manual, event, nullptr);
}

void WorldGraph::StartPassByPass(std::int32_t event) {
  fsm_.InstantNext = false;
  fsm_.StartGraph(&world_, fsm_.blackboard(), graph::UpdateMode::Manual, event, nullptr);
}

}  // namespace battle::testkit
