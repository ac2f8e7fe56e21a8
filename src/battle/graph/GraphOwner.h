// The holder of one graph instance: sets it up with its agent and the pristine
// copy of its variables, binds its variables to a unit's value store, and
// starts, stops, pauses and updates it. A battle keeps one owner per graph
// name, shared by every unit that uses the graph.
//
//   owner.SetupGraph(std::move(fsm), id, &world, boardAsset);
//   if (owner.HasEvent(201)) { owner.BindPropertyMapping(store); owner.StartBehaviour(201, true); }
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/graph/Graph.h"

namespace battle {

class GraphOwner {
 public:
  graph::UpdateMode updateMode = graph::UpdateMode::NormalUpdate;
  bool initialized = false;
  // Variables kept when sub-graph blackboards are reset.
  std::vector<std::string> remainNames;

  graph::FSM* graph() const { return _graph.get(); }
  // Hands the graph out (the owner has none afterwards).
  std::unique_ptr<graph::FSM> TakeGraph() {
    idVariables_ = {};
    return std::move(_graph);
  }
  // The graph's local blackboard; null without a graph.
  graph::Blackboard* blackboard() const { return _graph ? _graph->blackboard() : nullptr; }
  std::shared_ptr<const graph::Blackboard> BlackboardAsset;

  void SetupGraph(std::unique_ptr<graph::FSM> graph, std::int32_t id, BattleWorld* agent,
                  std::shared_ptr<const graph::Blackboard> boardAsset);
  bool HasEvent(graph::GraphEvent event) const;
  void StartBehaviour(graph::GraphEvent graphStart, bool instantNext, bool resetBlackboard, std::function<void(bool)> callback);
  void StartBehaviour(bool instantNext) { StartBehaviour(graph::GraphEvent(0), instantNext, false, nullptr); }
  void StartBehaviour(graph::GraphEvent graphStart, bool instantNext) { StartBehaviour(graphStart, instantNext, false, nullptr); }
  // Only for a stopped graph unless forced: the variables back to the asset's.
  void ResetBlackboard(bool force);
  void BindPropertyMapping(const std::shared_ptr<graph::IPropertyMapping>& mapping);
  // The same for a store of a derived class (a unit's value store), without a converted copy of its pointer.
  template <class M>
  void BindPropertyMapping(const std::shared_ptr<M>& mapping) {
    if (graph::Blackboard* bb = blackboard()) bb->InitializePropertiesBindingX(mapping, false);
  }
  // FSMHelper::SetVariableValue<std::int32_t> on the graph's blackboard, for the
  // ids a start hands its graph ("self", "caster", ...: `name` is one of the
  // FSMVariableNames constants): the variable found by the last write of that
  // name is written again while the blackboard has removed or replaced none.
  void SetIdValue(const char* name, std::int32_t value) {
    const graph::Blackboard* board = blackboard();
    if (board && idBoard_ == board && idBoardUid_ == board->uid() && idBoardVersion_ == board->version()) {
      for (IdVariable& id : idVariables_) {
        if (id.name == name) {
          id.variable->SetValue(value);
          return;
        }
      }
    }
    SetIdValueLookingUp(name, value);
  }
  void PauseBehaviour();
  void StopBehaviour(bool resetBlackboard, bool success);
  void UpdateBehaviour();
  void RestartBehaviour(bool instantNext);

  // State-machine queries.
  std::string currentRootStateName() const;
  std::string previousRootStateName() const;
  // The same inside nested state machines: the current state of the innermost running machine
  // reached through the current states, and that machine's previous state.
  std::string currentDeepStateName() const;
  std::string previousDeepStateName() const;
  graph::FSMState* GetCurrentState() const { return _graph ? _graph->currentState : nullptr; }
  graph::FSMState* GetPreviousState() const { return _graph ? _graph->previousState : nullptr; }
  graph::FSMState* TriggerState(const std::string& name);
  std::vector<std::string> GetStateNames() const;

 private:
  // A start writes three ids into the graph shared by thousands of units a frame:
  // a lookup by name each time costs more than the rest of the writing.
  // The slots hold variables of the blackboard named by idBoard_ (with its uid and version):
  // a slot with a name has a variable.
  struct IdVariable {
    const char* name = nullptr;
    graph::Variable<std::int32_t>* variable = nullptr;
  };
  void SetIdValueLookingUp(const char* name, std::int32_t value);
  std::array<IdVariable, 4> idVariables_{};
  std::size_t nextIdVariable_ = 0;
  const graph::Blackboard* idBoard_ = nullptr;
  std::uint64_t idBoardUid_ = 0;
  std::uint64_t idBoardVersion_ = 0;
  std::unique_ptr<graph::FSM> _graph;
};

}  // namespace battle
