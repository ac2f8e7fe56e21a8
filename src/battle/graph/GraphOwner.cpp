/*
 * Holds one graph and drives it: installs it with its agent, starts, ticks, pauses and stops it,
 * and reports its states by name. While no graph is held, these calls do nothing or give an empty
 * result. SetupGraph comes first; variables are then bound or written, and StartBehaviour runs the
 * graph on the agent it was initialized with. Writes of ids share a small cache of variable
 * pointers that holds for one blackboard at one version.
 */
#include "battle/graph/GraphOwner.h"

namespace battle {

void GraphOwner::SetupGraph(std::unique_ptr<graph::FSM> graph, std::int32_t id, BattleWorld* agent,
                            std::shared_ptr<const graph::Blackboard> boardAsset) {
  _graph = std::move(graph);
  // The cached pointers lead into the blackboard of the graph just replaced, so they go with it.
  idVariables_ = {};
  BlackboardAsset = std::move(boardAsset);
  if (!_graph) return;
  _graph->ID = id;
  _graph->Initialize(agent, blackboard(), true);
  initialized = true;
}

bool GraphOwner::HasEvent(graph::GraphEvent event) const { return _graph && _graph->GetEventNode(event) != nullptr; }

void GraphOwner::StartBehaviour(graph::GraphEvent graphStart, bool instantNext, bool resetBlackboard,
                                std::function<void(bool)> callback) {
  if (!_graph) return;
  // Reset before StartGraph: once the graph runs, an unforced reset leaves its variables alone.
  if (resetBlackboard) ResetBlackboard(false);
  if (instantNext) updateMode = graph::UpdateMode::Manual;
  _graph->InstantNext = instantNext;
  _graph->StartGraph(_graph->agent, blackboard(), updateMode, graphStart, std::move(callback));
}

void GraphOwner::ResetBlackboard(bool force) {
  if (!_graph || (_graph->isRunning && !force)) return;
  if (BlackboardAsset) blackboard()->OverwriteFrom(*BlackboardAsset, true);
}

void GraphOwner::BindPropertyMapping(const std::shared_ptr<graph::IPropertyMapping>& mapping) {
  if (graph::Blackboard* bb = blackboard()) bb->InitializePropertiesBindingX(mapping, false);
}

void GraphOwner::SetIdValueLookingUp(const char* name, std::int32_t value) {
  graph::Blackboard* board = blackboard();
  if (!board) return;
  if (idBoard_ != board || idBoardUid_ != board->uid() || idBoardVersion_ != board->version()) {
    // Another blackboard, or this one removed or replaced a variable: every slot looks again.
    idVariables_ = {};
    nextIdVariable_ = 0;
    idBoard_ = board;
    idBoardUid_ = board->uid();
    idBoardVersion_ = board->version();
  }
  board->SetVariableValue<std::int32_t>(name, value);
  // The write may have added the variable (a new one changes no version) or met one of another kind.
  auto* variable = static_cast<graph::Variable<std::int32_t>*>(board->GetVariable(name, graph::ValueType::Int));
  // The version moved, so the write itself disturbed the variables and cached pointers may be
  // stale. Forgetting the board makes the next write clear the slots; this value is already
  // written.
  if (idBoardVersion_ != board->version()) {
    idBoard_ = nullptr;
    return;
  }
  // Names are compared by address, so callers must pass the same constant each time. New names
  // take the slots in turn: after four, the index wraps and a fifth overwrites slot 0.
  IdVariable* slot = nullptr;
  for (IdVariable& id : idVariables_) slot = id.name == name ? &id : slot;
  if (!slot) {
    slot = &idVariables_[nextIdVariable_];
    nextIdVariable_ = (nextIdVariable_ + 1) % idVariables_.size();
  }
  *slot = variable ? IdVariable{name, variable} : IdVariable{};
}

void GraphOwner::PauseBehaviour() {
  if (_graph) _graph->Pause();
}

void GraphOwner::StopBehaviour(bool resetBlackboard, bool success) {
  if (!_graph) return;
  // Stop goes first, because ResetBlackboard(false) refuses a graph that still runs.
  _graph->Stop(success);
  if (resetBlackboard) ResetBlackboard(false);
}

void GraphOwner::UpdateBehaviour() {
  if (_graph) _graph->UpdateGraph();
}

// Variables keep their values, the old run ends as a success, and the new one starts with event 0
// and no callback.
void GraphOwner::RestartBehaviour(bool instantNext) {
  StopBehaviour(false, true);
  StartBehaviour(instantNext);
}

std::string GraphOwner::currentRootStateName() const {
  return _graph && _graph->currentState ? _graph->currentState->_name : std::string();
}

std::string GraphOwner::previousRootStateName() const {
  return _graph && _graph->previousState ? _graph->previousState->_name : std::string();
}

namespace detail_GraphOwner {
// The innermost machine reached from `fsm` through current states whose sub-machines run.
const graph::FSM* DeepestMachine(const graph::FSM* fsm) {
  // A sub-machine chain is as deep as its document allowed; the bound only guards a cycle.
  for (int depth = 0; fsm && fsm->currentState && depth < 64; ++depth) {
    // If the root's current state holds running machine B, and B's current state holds a stopped
    // machine, the loop steps to B and breaks there, so B is the result.
    const graph::FSM* sub = fsm->currentState->subFSM();
    if (!sub || !sub->isRunning || !sub->currentState) break;
    fsm = sub;
  }
  return fsm;
}
}  // namespace detail_GraphOwner

std::string GraphOwner::currentDeepStateName() const {
  const graph::FSM* deepest = detail_GraphOwner::DeepestMachine(_graph.get());
  return deepest && deepest->currentState ? deepest->currentState->_name : std::string();
}

std::string GraphOwner::previousDeepStateName() const {
  const graph::FSM* deepest = detail_GraphOwner::DeepestMachine(_graph.get());
  return deepest && deepest->previousState ? deepest->previousState->_name : std::string();
}

graph::FSMState* GraphOwner::TriggerState(const std::string& name) {
  return _graph ? _graph->TriggerState(name, graph::TransitionCallMode::Normal) : nullptr;
}

std::vector<std::string> GraphOwner::GetStateNames() const {
  return _graph ? _graph->GetStateNames() : std::vector<std::string>();
}

}  // namespace battle
