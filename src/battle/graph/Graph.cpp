/*
 * Drives a graph from start to stop. A start binds the agent and blackboards, enters a state
 * through FSM::EnterState and, unless the graph is manual and not instant, updates at once; later
 * updates come from the registered tick or from direct UpdateGraph calls. An update repeats
 * passes, in which states check their transitions, do their work and may replace currentState,
 * until a pass asks for no other. Since a state's code can switch states or stop the graph,
 * currentState and isRunning have to be read again after calling into one.
 */
#include "battle/graph/Graph.h"

#include <algorithm>

#include "core/Log.h"

namespace battle::graph {

// ---- Node --------------------------------------------------------------------

Status Node::Execute(BattleWorld* agent, Blackboard* blackboard) {
  // The returned value overwrites _status, so an OnExecute whose work may call Finish has to
  // return that same field, as FSMState does.
  _status = OnExecute(agent, blackboard);
  return _status;
}

void Node::Reset(RESET flag) {
  // A second reset before the node is entered again does nothing, so exit work runs once per stay.
  // STOP bypasses this test, so OnReset also reaches nodes that were never entered, and exit hooks
  // must cope with that.
  if (flag != RESET::STOP && (_status == Status::Resting || isChecked)) return;
  OnReset(flag);
  _status = Status::Resting;
  isChecked = true;
  for (Connection* c : _outConnections) c->_status = Status::Resting;
}

// ---- FSMState ----------------------------------------------------------------

void FSMState::Finish(Status status) {
  if (status == Status::Running && _status == Status::Resting && _graph) timeStarted = _graph->elapsedTime;
  _status = status;
}

Status FSMState::OnExecute(BattleWorld* agent, Blackboard* blackboard) {
  if (!_hasInit) {
    _hasInit = true;
    OnInit();
  }
  // Only a resting state is entered; otherwise the call just reports the status. Running is set
  // before OnEnter because OnEnter may finish the state at once, as EmptyState does, and setting
  // it afterwards would undo that result.
  if (_status == Status::Resting) {
    timeStarted = _graph ? _graph->elapsedTime : 0.0f;
    _status = Status::Running;
    isChecked = false;
    for (Connection* c : _outConnections)
      if (c->_condition) c->_condition->Enable(agent, blackboard);
    OnEnter();
  }
  return _status;
}

void FSMState::OnReset(RESET flag) {
  for (Connection* c : _outConnections)
    if (c->_condition && c->_condition->isRuntimeEnabled()) c->_condition->Disable();
  checkedOutConnection = 0;
  OnExit(flag);
}

void FSMState::Update() {
  if (_transitionEvaluation == TransitionEvaluationMode::CheckContinuously ||
      (_transitionEvaluation == TransitionEvaluationMode::CheckAfterStateFinished && _status != Status::Running)) {
    CheckTransitions();
  }
  // After a passed transition to another state this one is Resting, so its work is skipped. A
  // transition back to itself has re-entered it, and it is updated in the same pass.
  if (_status == Status::Running) {
    OnUpdate();
    if (_status != Status::Running) {
      for (Connection* c : _outConnections)
        if (!c->_isDisabled && c->isRuntimeActive) c->_status = Status::Running;
    }
  }
}

// Takes the first passing connection in list order. Without a condition a connection passes only
// once the state is no longer Running; with one it can also interrupt a running state.
bool FSMState::CheckTransitions() {
  FSM* fsm = static_cast<FSM*>(_graph);
  for (Connection* c : _outConnections) {
    if (c->_isDisabled || !c->isRuntimeActive) continue;
    if (!c->_condition) {
      if (_status == Status::Running) {
        c->_status = Status::Failure;
        continue;
      }
    } else if (!c->_condition->Check(_graph->agent, _graph->blackboard())) {
      c->_status = Status::Failure;
      continue;
    }
    fsm->EnterState(static_cast<FSMState*>(c->_targetNode), c->_transitionCallMode);
    // Set after EnterState, because resetting the state being left puts its outgoing connections
    // back to Resting and would wipe the mark.
    c->_status = Status::Success;
    return true;
  }
  // Counts fruitless checks since the last reset; FSM::OnGraphUpdate treats 2 or more as a state
  // with nowhere to go.
  ++checkedOutConnection;
  return false;
}

// ---- ActionState -------------------------------------------------------------

void ActionState::OnUpdate() {
  Blackboard* bb = _graph->blackboard();
  bb->runtimeNode = this;
  const Status s = _actionList.Execute(_graph->agent, bb);
  // A repeating list leaves the state Running, so its connections without a condition do not pass
  // on the list's end; a conditioned one is needed to leave.
  if (!_repeatStateActions && s != Status::Running) Finish(s);
}

void ActionState::OnExit(RESET flag) { _actionList.EndAction(std::nullopt, flag); }

// ---- AnyState ----------------------------------------------------------------

void AnyState::Update() {
  FSM* fsm = static_cast<FSM*>(_graph);
  for (Connection* c : _outConnections) {
    if (c->_isDisabled || !c->isRuntimeActive || !c->_condition) continue;
    // Without this skip, a condition that stays true would reset and re-enter its running target
    // on each pass.
    if (dontRetriggerStates && fsm->currentState == c->_targetNode && fsm->currentState->status() == Status::Running) continue;
    if (c->_condition->Check(_graph->agent, _graph->blackboard())) {
      fsm->EnterState(static_cast<FSMState*>(c->_targetNode), c->_transitionCallMode);
      return;
    }
  }
}

// An any-state is not entered by a start, so its conditions are enabled here for the whole run
// rather than in OnExecute.
void AnyState::OnGraphStarted() {
  for (Connection* c : _outConnections)
    if (c->_condition) c->_condition->Enable(_graph->agent, _graph->blackboard());
}

void AnyState::OnGraphStoped() {
  for (Connection* c : _outConnections)
    if (c->_condition) c->_condition->Disable();
}

// ---- Graph -------------------------------------------------------------------

Graph::Graph() : localBlackboard_(std::make_unique<Blackboard>()) {}

// The tick's callback captures this graph, so it must be removed before the graph goes. Stop
// cannot be used here: it calls hooks that are pure virtual once the derived part is destroyed.
Graph::~Graph() { UnregisterTick(); }

void Graph::ClearContent() {
  nodes.clear();
  connections.clear();
  graphEvents.clear();
  allTasks.clear();
  allParameters.clear();
  // The old local blackboard is destroyed, so pointers taken from blackboard() earlier must not be
  // used after this.
  localBlackboard_ = std::make_unique<Blackboard>();
  hasInitialized = false;
}

Blackboard* Graph::GetBlackboard(BlackboardType type) const {
  if (type == BlackboardType::Local) return blackboard();
  if (type == BlackboardType::Parent) return parentBlackboard;
  if (!parentBlackboard) return nullptr;
  // Bounded walk: a chain of parents is never longer than this in practice,
  // and the bound keeps a cycle from hanging the graph.
  Blackboard* bb = parentBlackboard->parent();
  // The search begins above the direct parent, whose own type is not tested, and looks at no more
  // than 64 ancestors.
  for (int i = 0; bb && i < 64; ++i, bb = bb->parent())
    if (bb->bbType() == type) return bb;
  return nullptr;
}

Node* Graph::primeNode() const {
  for (const auto& n : nodes)
    if (n->allowAsPrime()) return n.get();
  return nullptr;
}

void Graph::UpdateReferences(BattleWorld* newAgent, Blackboard* parent) {
  agent = newAgent;
  parentBlackboard = parent;
  localBlackboard_->SetParent(parent);
  for (BBParameterBase* p : allParameters) p->SetBlackboard(localBlackboard_.get());
  for (Task* t : allTasks) t->SetOwnerSystem(this);
}

void Graph::Initialize(BattleWorld* newAgent, Blackboard* parent, bool preInitializeSubGraphs) {
  UpdateReferences(newAgent, parent);
  if (preInitializeSubGraphs) {
    // Nested states' sub-machines, with this graph's local blackboard as their parent.
    for (auto& n : nodes) {
      auto* state = dynamic_cast<FSMState*>(n.get());
      if (FSM* sub = state ? state->subFSM() : nullptr) sub->Initialize(newAgent, blackboard(), true);
    }
  }
  hasInitialized = true;
}

void Graph::StartGraph(BattleWorld* newAgent, Blackboard* parent, UpdateMode mode, GraphEvent graphStart,
                       std::function<void(bool)> callback) {
  try {
    StartGraphUnguarded(newAgent, parent, mode, graphStart, std::move(callback));
  } catch (const std::exception& e) {
    core::Log::Error("[Graph] " + name + " start " + std::to_string(graphStart.mValue) + " stopped: " + e.what());
  }
}

void Graph::StartGraphUnguarded(BattleWorld* newAgent, Blackboard* parent, UpdateMode mode, GraphEvent graphStart,
                                std::function<void(bool)> callback) {
  if (!newAgent || !primeNode()) return;
  // A running instant graph moves to the new event's state and updates, keeping its agent, mode
  // and onFinish; the new arguments for those are ignored. A running graph that is not instant
  // ignores the start altogether.
  if (isRunning && !isPaused) {
    if (InstantNext) {
      OnGraphStarted(graphStart);
      UpdateGraphUnguarded(deltaTime());
    }
    return;
  }
  if (hasInitialized) UpdateReferences(newAgent, parent);
  if (callback) onFinish = std::move(callback);
  isStoped = false;
  // A paused graph takes the new references and callback but carries on where it was: graphStart
  // and mode are not used.
  if (isRunning && isPaused) {
    Resume();
    return;
  }
  elapsedTime = 0;
  isRunning = true;
  isPaused = false;
  OnGraphStarted(graphStart);
  for (auto& n : nodes) n->OnGraphStarted();
  for (auto& n : nodes) n->OnPostGraphStarted();
  // Has to match the mode given to RegisterTick, since UnregisterTick uses updateMode to remove
  // the call.
  updateMode = mode;
  if (mode == UpdateMode::Manual) {
    if (InstantNext) UpdateGraphUnguarded(deltaTime());
    return;
  }
  RegisterTick(mode);
  UpdateGraphUnguarded(deltaTime());
  // An instant graph gets a second update, so with a delta of 0.1 elapsedTime is 0.2 after the
  // start. If the first update stopped the graph, this one returns at once.
  if (InstantNext) UpdateGraphUnguarded(deltaTime());
}

void Graph::Stop(bool success) {
  if (!isRunning) return;
  if (updateMode != UpdateMode::Manual) UnregisterTick();
  for (auto& n : nodes) {
    n->Reset(RESET::STOP);
    n->OnGraphStoped();
  }
  for (auto& n : nodes) n->OnPostGraphStoped();
  OnGraphStoped();
  if (onFinish) {
    // Moved out before the call, so the callback can assign a new onFinish without destroying the
    // function being run. isRunning is still true meanwhile, so a StartGraph from the callback
    // takes the branch for a running graph.
    auto finish = std::move(onFinish);
    onFinish = nullptr;
    finish(success);
  }
  isRunning = false;
  isPaused = false;
  isStoped = true;
  elapsedTime = 0;
}

void Graph::Pause() {
  if (!isRunning || isPaused) return;
  isPaused = true;
  for (auto& n : nodes) n->OnGraphPaused();
  OnGraphPaused();
}

void Graph::Resume() {
  if (!isRunning || !isPaused) return;
  isPaused = false;
}

void Graph::Tick(std::int32_t frame) {
  // The interval test also prevents a modulo by zero. With interval 3 and index 1 the graph
  // updates on frames 1, 4 and 7; an index of 3 or more would never match.
  if (updateMode == UpdateMode::Manual || UpdateFrameInterval <= 0) return;
  if (frame % UpdateFrameInterval == UpdateFrameIdx) UpdateGraph();
}

void Graph::UpdateGraph() { UpdateGraph(deltaTime()); }

void Graph::UpdateGraph(float dt) {
  try {
    UpdateGraphUnguarded(dt);
  } catch (const std::exception& e) {
    core::Log::Error("[Graph] " + name + " update stopped: " + e.what());
  }
}

void Graph::UpdateGraphUnguarded(float dt) {
  // A paused graph still updates when asked to: a pause stops its running actions, not the graph.
  if (!isRunning) return;
  // Time advances once per update, however many passes follow.
  elapsedTime += dt;
  lastDeltaTime = dt;
  lastUpdateFrame = frameCount();
  for (int pass = 1; isRunning; ++pass) {
    if (!OnGraphUpdate()) return;
    // If pass 8001 still asks for another, the graph is stopped as a success, which ends a loop of
    // instant states.
    if (pass >= kMaxPasses) {
      core::Log::Warn("[Graph] " + name + " still asks for passes after " + std::to_string(kMaxPasses) + "; stopped");
      Stop(true);
      return;
    }
  }
}

Node* Graph::GetEventNode(GraphEvent graphStart) {
  for (GraphEventCell& cell : graphEvents) {
    if (!(cell.graphEvent == graphStart)) continue;
    if (cell.node) return cell.node;
    // Binded without a node means an earlier search failed, so the nodes are not searched again.
    // Found nodes are cached in the cell.
    if (cell.Binded) return nullptr;
    cell.Binded = true;
    for (const auto& n : nodes) {
      if (n->allowAsPrime() && n->_UID == cell.nodeUID) {
        cell.node = n.get();
        return cell.node;
      }
    }
    return nullptr;
  }
  return nullptr;
}

void Graph::RegisterTick(UpdateMode mode) {
  UnregisterTick();
  if (!updateSystem) return;
  // The service is remembered so that removal goes to the one holding the call, even if
  // updateSystem has been replaced since.
  tickSystem_ = updateSystem;
  tickCall_ = updateSystem->AddUpdateCall(mode, [this](std::int32_t frame) { Tick(frame); });
}

void Graph::UnregisterTick() {
  if (tickSystem_ && tickCall_) tickSystem_->RemoveUpdateCall(updateMode, tickCall_);
  tickSystem_ = nullptr;
  tickCall_ = 0;
}

void Graph::Clear() {
  InstantNext = false;
  // Stopping comes first because exit hooks may still use the agent and services. The separate
  // UnregisterTick covers a graph that was not running, where Stop returns early, and updateMode
  // is reset only after it.
  Stop(true);
  UnregisterTick();
  onFinish = nullptr;
  agent = nullptr;
  updateSystem = nullptr;
  parentBlackboard = nullptr;
  updateMode = UpdateMode::NormalUpdate;
}

int Graph::AddUpdateCall(UpdateMode mode, std::function<void(std::int32_t)> call) {
  return updateSystem ? updateSystem->AddUpdateCall(mode, std::move(call)) : 0;
}

void Graph::RemoveUpdateCall(UpdateMode mode, int id) {
  if (updateSystem && id) updateSystem->RemoveUpdateCall(mode, id);
}

// ---- FSM ---------------------------------------------------------------------

bool FSM::EnterState(FSMState* state, TransitionCallMode callMode) {
  if (!state || !isRunning) return false;
  if (currentState) {
    // Exit listeners run before the reset, so they still see the state's final status.
    onStateExit.Raise(*currentState);
    currentState->Reset(callMode == TransitionCallMode::Stacked ? RESET::STACK_JUMP : RESET::CHANGE_NODE);
    if (callMode == TransitionCallMode::Stacked) stateStack.push_back(currentState);
  }
  if (callMode == TransitionCallMode::Clean) ResetStacks();
  previousState = currentState;
  // Set before Execute, so that code run on entry already sees this state as current and can
  // itself switch away from it.
  currentState = state;
  onStateTransition.Raise(*state);
  onStateEnter.Raise(*state);
  state->Execute(agent, blackboard());
  return true;
}

FSMState* FSM::GetStateWithName(const std::string& stateName) const {
  for (const auto& n : nodes)
    if (n->_name == stateName)
      if (auto* s = dynamic_cast<FSMState*>(n.get())) return s;
  return nullptr;
}

FSMState* FSM::TriggerState(const std::string& stateName, TransitionCallMode callMode) {
  FSMState* s = GetStateWithName(stateName);
  if (s) EnterState(s, callMode);
  // Returned whenever the name is found, even if EnterState refused because the graph is not
  // running.
  return s;
}

std::vector<std::string> FSM::GetStateNames() const {
  std::vector<std::string> out;
  for (const auto& n : nodes)
    if (n->allowAsPrime()) out.push_back(n->_name);
  return out;
}

bool FSM::HasAnyStateRunning() const {
  for (const auto& n : nodes)
    if (n.get() != currentState && n->allowAsPrime() && n->status() == Status::Running) return true;
  return false;
}

void FSM::ResetStackedStates() {
  for (FSMState* s : stateStack) s->Reset(RESET::NONE);
  stateStack.clear();
}

// For an instant graph the result is dropped: onFinish is not called and currentState stays until
// the next start replaces it.
void FSM::StopX(bool success) {
  if (InstantNext) {
    ResetStacks();
    return;
  }
  Stop(success);
}

void FSM::OnGraphStarted(GraphEvent graphStart) {
  ResetStacks();
  // Event 0 means the prime state. An event without a node leaves the current state in place,
  // though the stack has already been cleared.
  Node* start = graphStart.mValue == 0 ? primeNode() : GetEventNode(graphStart);
  if (start) EnterState(static_cast<FSMState*>(start), TransitionCallMode::Normal);
}

bool FSM::OnGraphUpdate() {
  if (!currentState) {
    StopX(false);
    return false;
  }
  // These go before the current state, so a transition taken here replaces it and the new state is
  // updated in this same pass.
  for (Node* n : updatableNodes) static_cast<FSMState*>(n)->Update();
  currentState->Update();
  if (!isRunning || !currentState) return false;
  if (currentState->status() == Status::Running) {
    onStateUpdate.Raise(*currentState);
    return WantsNextPass(*currentState);
  }

  bool stackStep = false;
  if (!currentState->_outConnections.empty()) {
    if (!stateStack.empty() && currentState->checkedOutConnection >= 2) {
      const Connection* first = currentState->_outConnections.front();
      if (first->_transitionCallMode == TransitionCallMode::Stacked || first->_status == Status::Failure)
        stackStep = true;
      else
        return WantsNextPass(*currentState);
    } else if (stateStack.empty()) {
      // Example: an instant graph enters an empty state whose only condition fails. Pass 1 raises
      // the count to 1 and asks for another; pass 2 raises it to 2 and the update ends here.
      if (InstantNext && currentState->checkedOutConnection >= 2) {
        StopX(false);
        return false;
      }
      return WantsNextPass(*currentState);
    } else {
      return WantsNextPass(*currentState);
    }
  } else {
    stackStep = true;
  }

  (void)stackStep;
  // Returns to the state left by the latest stacked transition. It was reset when pushed, so it
  // starts again from OnEnter instead of resuming.
  if (!stateStack.empty()) {
    FSMState* popped = stateStack.back();
    stateStack.pop_back();
    if (!popped) return false;
    EnterState(popped, TransitionCallMode::Normal);
    return popped->instantNext ? true : InstantNext;
  }
  // Another state still running keeps the graph alive after the current one has ended.
  if (HasAnyStateRunning()) return WantsNextPass(*currentState);
  StopX(true);
  return false;
}

void FSM::OnGraphStoped() {
  currentState = nullptr;
  previousState = nullptr;
}

// ---- nested state machines ------------------------------------------------------

NestedFSMState::NestedFSMState() = default;
NestedFSMState::~NestedFSMState() = default;

void NestedFSMState::OnEnter() {
  if (!subGraph || !_graph) {
    Finish();
    return;
  }
  // Set before the start, so that a stop during StartGraph already finds it true and finishes this
  // state.
  running_ = true;
  // Not instant: a sub-machine that comes to rest stops, and its stop finishes this state.
  subGraph->InstantNext = false;
  if (!subGraph->hasInitialized) subGraph->Initialize(_graph->agent, _graph->blackboard(), true);
  subGraph->updateSystem = _graph->updateSystem;
  // Manual mode keeps the sub-machine off the update service, so it advances only through
  // OnUpdate, with the parent's last delta.
  subGraph->StartGraph(_graph->agent, _graph->blackboard(), UpdateMode::Manual, GraphEvent(0), [this](bool success) {
    if (!running_) return;
    running_ = false;
    Finish(success);
  });
  if (running_ && !subGraph->isRunning) {
    running_ = false;
    Finish(false);  // the sub-machine could not start (no prime state or no agent)
  }
}

void NestedFSMState::OnUpdate() {
  if (!running_ || !subGraph) return;
  subGraph->UpdateGraph(_graph ? _graph->lastDeltaTime : 0.0f);
}

void NestedFSMState::OnExit(RESET flag) {
  (void)flag;
  // A sub-machine that stopped by itself has already cleared running_, so it is not stopped again.
  if (!subGraph || !running_) return;
  running_ = false;  // leaving the state: the sub-machine's stop no longer finishes it
  subGraph->Stop(true);
}

void NestedFSMState::OnPause() {
  if (subGraph) subGraph->Pause();
}

}  // namespace battle::graph
