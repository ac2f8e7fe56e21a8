// One battle graph task in a graph of its own, for tests: an action run once
// in one state, or a condition that opens the way to a state setting "passed".
//
//   auto run = battle::testkit::ActionGraph(battle::testkit::GameTask("GetPos", {{"inUID", Var("u")}, {"outPos", Var("p")}}),
//                                           {{"u", VarDecl("int", 0)}, {"p", VarDecl("Vector3", Json::array({0, 0, 0}))}});
//   run->Set<int>("u", uid);
//   run->Start(1);
#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/graph/testing/GraphDocs.h"

namespace battle::testkit {

// A task object of the battle vocabulary by its short class name.
Json GameTask(const std::string& name, Json fields = Json::object());
// A graph whose start state (event 1) runs `action`; read, not started.
std::unique_ptr<GraphRunner> ActionGraph(const Json& action, std::map<std::string, Json> vars);
// The same with several actions run in order.
std::unique_ptr<GraphRunner> ActionsGraph(std::vector<Json> actions, std::map<std::string, Json> vars);
// An iterator's graph: state "A" runs `iterator` and, once it ended, state "B" sets the bool "ended".
Json IteratorGraph(const Json& iterator, std::map<std::string, Json> vars);
// A graph whose start state (event 1) leads through `condition` to a state that sets the bool "passed".
std::unique_ptr<GraphRunner> ConditionGraph(const Json& condition, std::map<std::string, Json> vars);
// Starts a condition graph and answers whether the condition passed.
bool ConditionPasses(GraphRunner& run);

// A graph run on a world the test made itself (tables, processes and services of
// its own, a BuffTestBed's world for one); the world outlives the runner.
//
//   battle::testkit::WorldGraph run(bed.World(), ActionState... doc);
//   run.Set<int>("u", uid);
//   run.Start(1);
class WorldGraph {
 public:
  WorldGraph(BattleWorld& world, const Json& doc);
  // An action graph like ActionGraph's, on `world`.
  WorldGraph(BattleWorld& world, const Json& action, std::map<std::string, Json> vars);
  void Start(std::int32_t event);
  // Starts without instant passes; Tick runs one more pass (one graph tick).
  void StartPassByPass(std::int32_t event);
  void Tick() { fsm_.UpdateGraph(0.1f); }
  graph::FSM& fsm() { return fsm_; }
  bool Read() const { return read_; }
  template <class T>
  T Get(const std::string& name) const {
    auto* v = fsm_.blackboard()->GetVariable<T>(name);
    return v ? v->GetValue() : T{};
  }
  template <class T>
  void Set(const std::string& name, const T& value) {
    fsm_.blackboard()->SetVariableValue<T>(name, value);
  }
  std::string error;

 private:
  BattleWorld& world_;
  graph::FSM fsm_;
  bool read_ = false;
};

}  // namespace battle::testkit
