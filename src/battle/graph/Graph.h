// The behaviour graph and its state machine: nodes (states) joined by
// connections (transitions with an optional condition), a local blackboard,
// the start-event table, and the run loop. A start enters the state of its
// event and, for an instant graph, runs pass after pass until the machine
// rests (cut after 8001 passes); an instant graph stays running between
// starts and is re-entered at the next event's state.
//
//   battle::graph::FSM fsm;
//   battle::graph::ReadGraphDocument(fsm, document, error);
//   fsm.Initialize(&world, fsm.blackboard(), true);
//   fsm.InstantNext = true;
//   fsm.StartGraph(&world, fsm.blackboard(), battle::graph::UpdateMode::Manual, 201, nullptr);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "battle/graph/Blackboard.h"
#include "battle/graph/GraphEnums.h"
#include "battle/graph/IUpdateSystem.h"
#include "battle/graph/Task.h"

namespace battle {
class BattleWorld;
}

namespace battle::graph {

class Graph;
class Node;
class FSMState;
class FSM;

// The document class names of the node kinds.
inline constexpr const char* kActionStateType = "Taskweave.StateMachines.ActionState";
inline constexpr const char* kEmptyStateType = "Taskweave.StateMachines.EmptyState";
inline constexpr const char* kAnyStateType = "Taskweave.StateMachines.AnyState";
inline constexpr const char* kNestedFSMStateType = "Taskweave.StateMachines.NestedFSMState";
inline constexpr const char* kConcurrentSubFSMType = "Taskweave.StateMachines.ConcurrentSubFSM";

// A transition of a state machine.
class Connection {
 public:
  Node* _sourceNode = nullptr;
  Node* _targetNode = nullptr;
  std::string _UID;
  bool _isDisabled = false;
  Status _status = Status::Resting;
  bool isRuntimeActive = true;
  TransitionCallMode _transitionCallMode = TransitionCallMode::Normal;
  std::unique_ptr<ConditionTask> _condition;
};

// One entry of a graph's start-event table.
struct GraphEventCell {
  GraphEvent graphEvent;
  std::string nodeUID;
  Node* node = nullptr;  // the resolved state
  bool Binded = false;
};

class Node {
 public:
  virtual ~Node() = default;

  std::string _UID;
  bool instantNext = false;
  std::string _name;
  std::string _tag;
  std::int32_t _ID = 0;
  Graph* _graph = nullptr;
  std::vector<Connection*> _inConnections;
  std::vector<Connection*> _outConnections;
  float timeStarted = 0;
  bool isChecked = false;

  Status status() const { return _status; }
  // The node's class name in a graph document.
  virtual const char* typeName() const = 0;
  // May be the state a graph starts in (every node but an any-state). A flag, not a virtual
  // call: a start and its passes ask it of the nodes several times.
  bool allowAsPrime() const { return allowAsPrime_; }
  Status Execute(BattleWorld* agent, Blackboard* blackboard);
  // Back to Resting (the node's OnReset runs); a resting node is left alone unless STOP.
  void Reset(RESET flag);

  // The two notices of a graph's start and of its stop, in node order.
  virtual void OnGraphStarted() {}
  virtual void OnPostGraphStarted() {}
  virtual void OnGraphStoped() {}
  virtual void OnPostGraphStoped() {}
  virtual void OnGraphPaused() {}

 protected:
  virtual Status OnExecute(BattleWorld* agent, Blackboard* blackboard) = 0;
  virtual void OnReset(RESET flag) { (void)flag; }

  Status _status = Status::Resting;
  bool allowAsPrime_ = true;
};

class FSMState : public Node {
 public:
  TransitionEvaluationMode _transitionEvaluation = TransitionEvaluationMode::CheckContinuously;
  // Consecutive transition checks that found no passing transition.
  std::int32_t checkedOutConnection = 0;

  void Finish() { Finish(true); }
  void Finish(bool success) { Finish(success ? Status::Success : Status::Failure); }
  void Finish(Status status);
  virtual void Update();
  bool CheckTransitions();
  // The state machine this state runs inside it (nested states), else null.
  virtual FSM* subFSM() const { return nullptr; }

 protected:
  Status OnExecute(BattleWorld* agent, Blackboard* blackboard) override;
  void OnReset(RESET flag) override;
  virtual void OnInit() {}
  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnExit(RESET flag) { (void)flag; }
  virtual void OnPause() {}

  bool _hasInit = false;
};

// Runs its action list while it is active; the list's end finishes the state.
class ActionState final : public FSMState {
 public:
  ActionList _actionList;
  bool _repeatStateActions = false;
  const char* typeName() const override { return kActionStateType; }

  void OnGraphPaused() override { OnPause(); }

 protected:
  void OnEnter() override { OnUpdate(); }
  void OnUpdate() override;
  void OnExit(RESET flag) override;
  void OnPause() override { _actionList.Pause(); }
};

// Finishes as soon as it is entered.
class EmptyState final : public FSMState {
 public:
  const char* typeName() const override { return kEmptyStateType; }

 protected:
  void OnEnter() override { Finish(); }
};

// Watches its conditioned transitions on every pass, whatever state runs.
class AnyState final : public FSMState {
 public:
  AnyState() { allowAsPrime_ = false; }
  bool dontRetriggerStates = false;
  const char* typeName() const override { return kAnyStateType; }
  void Update() override;
  void OnGraphStarted() override;
  void OnGraphStoped() override;
};

class Graph : public IUpdateSystem {
 public:
  // A graph update asks for at most this many passes.
  static constexpr int kMaxPasses = 8001;

  Graph();
  ~Graph() override;
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  // ---- document ----------------------------------------------------------
  std::string _serializedGraph;
  bool _haltSerialization = false;
  std::string name;
  std::string category;
  std::int32_t speed = 0;
  std::vector<std::unique_ptr<Node>> nodes;
  std::vector<std::unique_ptr<Connection>> connections;
  std::vector<GraphEventCell> graphEvents;
  std::vector<Task*> allTasks;
  std::vector<BBParameterBase*> allParameters;
  // Forgets the content (nodes, connections, variables, events).
  void ClearContent();

  // ---- run state ---------------------------------------------------------
  std::function<void(bool)> onFinish;
  bool hasInitialized = false;
  bool IsThreadClone = false;
  bool InstantNext = false;
  std::int32_t ID = 0;
  float elapsedTime = 0;
  float lastDeltaTime = 0;
  std::int32_t lastUpdateFrame = 0;
  bool isRunning = false;
  bool isPaused = false;
  bool isStoped = false;
  UpdateMode updateMode = UpdateMode::NormalUpdate;
  BattleWorld* agent = nullptr;
  Blackboard* parentBlackboard = nullptr;
  IUpdateSystem* updateSystem = nullptr;
  std::int32_t UpdateFrameIdx = 0;
  std::int32_t UpdateFrameInterval = 1;

  Blackboard* blackboard() const { return localBlackboard_.get(); }
  Blackboard* GetBlackboard(BlackboardType type) const;
  // The first node of the list that may serve as prime state.
  Node* primeNode() const;

  void Initialize(BattleWorld* agent, Blackboard* parentBlackboard, bool preInitializeSubGraphs);
  void StartGraph(BattleWorld* agent, Blackboard* parentBlackboard, UpdateMode mode, GraphEvent graphStart,
                  std::function<void(bool)> callback);
  void Stop(bool success = true);
  void Pause();
  void Resume();
  void Tick(std::int32_t frameCount);
  void UpdateGraph();
  void UpdateGraph(float deltaTime);
  Node* GetEventNode(GraphEvent graphStart);
  void SetUpdateSystem(IUpdateSystem* system) { updateSystem = system; }
  void SetUpdateInterval(std::int32_t idx, std::int32_t interval) {
    UpdateFrameIdx = idx;
    UpdateFrameInterval = interval;
  }
  // Registers or removes the periodic tick with the update service.
  void RegisterTick(UpdateMode mode);
  void UnregisterTick();
  // Stops a running graph and forgets its agent and update service, before it goes back to a pool.
  void Clear();

  // ---- update service, forwarded to the one the graph was given ----------
  float deltaTime() const override { return updateSystem ? updateSystem->deltaTime() : 0.0f; }
  std::int32_t frameCount() const override { return updateSystem ? updateSystem->frameCount() : 0; }
  int AddUpdateCall(UpdateMode mode, std::function<void(std::int32_t)> call) override;
  void RemoveUpdateCall(UpdateMode mode, int id) override;

  virtual std::string graphTypeName() const = 0;

 protected:
  virtual void OnGraphStarted(GraphEvent graphStart) = 0;
  // Whether another pass is wanted at once.
  virtual bool OnGraphUpdate() = 0;
  virtual void OnGraphStoped() = 0;
  virtual void OnGraphPaused() {}

 private:
  void UpdateReferences(BattleWorld* agent, Blackboard* parentBlackboard);
  // The steps without the guard that logs an error of the graph data and ends the call.
  void StartGraphUnguarded(BattleWorld* agent, Blackboard* parentBlackboard, UpdateMode mode, GraphEvent graphStart,
                           std::function<void(bool)> callback);
  void UpdateGraphUnguarded(float deltaTime);

  std::unique_ptr<Blackboard> localBlackboard_;
  int tickCall_ = 0;
  IUpdateSystem* tickSystem_ = nullptr;
};

class FSM final : public Graph {
 public:
  static constexpr const char* kTypeName = "Taskweave.StateMachines.FSM";
  std::string graphTypeName() const override { return kTypeName; }

  std::vector<Node*> updatableNodes;
  std::vector<FSMState*> stateStack;
  FSMState* currentState = nullptr;
  FSMState* previousState = nullptr;
  // Listeners added and removed by id; a listener may remove itself (or another) while it is called.
  class StateCallbacks {
   public:
    int Add(std::function<void(FSMState&)> call) {
      calls_.emplace_back(++last_, std::make_shared<std::function<void(FSMState&)>>(std::move(call)));
      return last_;
    }
    void Remove(int id) {
      std::erase_if(calls_, [id](const auto& c) { return c.first == id; });
    }
    bool empty() const { return calls_.empty(); }
    void Raise(FSMState& state) const {
      if (calls_.empty()) return;
      const auto calls = calls_;
      for (const auto& [id, call] : calls)
        if (*call) (*call)(state);
    }

   private:
    std::vector<std::pair<int, std::shared_ptr<std::function<void(FSMState&)>>>> calls_;
    int last_ = 0;
  };
  StateCallbacks onStateEnter;
  StateCallbacks onStateUpdate;
  StateCallbacks onStateExit;
  StateCallbacks onStateTransition;

  bool EnterState(FSMState* state, TransitionCallMode callMode);
  FSMState* TriggerState(const std::string& stateName, TransitionCallMode callMode);
  FSMState* GetStateWithName(const std::string& stateName) const;
  std::vector<std::string> GetStateNames() const;
  FSMState* PeekStack() const { return stateStack.empty() ? nullptr : stateStack.back(); }
  bool HasAnyStateRunning() const;
  // An instant graph only resets its stacks (it stays running); others stop.
  void StopX(bool success);
  void ResetStacks() {
    if (!stateStack.empty()) ResetStackedStates();
  }

 protected:
  void OnGraphStarted(GraphEvent graphStart) override;
  bool OnGraphUpdate() override;
  void OnGraphStoped() override;

 private:
  void ResetStackedStates();
  // Step 3 of a pass: another pass at once when the state or the graph is instant.
  bool WantsNextPass(const FSMState& state) const { return state.instantNext || InstantNext; }
};

// A state that runs a state machine of its own (in a document, the node's "subGraph" holds the
// sub-machine's document): entering it starts the sub-machine at its prime state (with this
// graph's agent and the local blackboard as its parent), each update of the state updates it
// once, and the state finishes with the sub-machine's result when that stops; leaving the state
// stops the sub-machine. Without a sub-machine it finishes as soon as it is entered.
// `ConcurrentSubFSM` is the same kind of state under its own document name.
class NestedFSMState : public FSMState {
 public:
  NestedFSMState();
  ~NestedFSMState() override;
  std::unique_ptr<FSM> subGraph;
  const char* typeName() const override { return kNestedFSMStateType; }
  FSM* subFSM() const override { return subGraph.get(); }

 protected:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit(RESET flag) override;
  void OnPause() override;

 private:
  bool running_ = false;
};

class ConcurrentSubFSM final : public NestedFSMState {
 public:
  const char* typeName() const override { return kConcurrentSubFSMType; }
};

}  // namespace battle::graph
