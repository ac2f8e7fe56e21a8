// The task contract: `Task` (binding to an agent, initialisation), `ActionTask`
// (executed by its state pass after pass until it ends itself), `ConditionTask`
// (checked by transitions, enabled while its state runs), and the action and
// condition lists a state holds. A task names its file fields in `Fields`;
// its defaults are its members' initial values.
//
//   class SetOne : public battle::graph::ActionTask {
//     battle::graph::BBParameter<int> out;
//     void Fields(battle::graph::TaskFields& f) override { f("out", out); }
//     void OnExecute() override { out.SetValue(1); EndAction(true); }
//   };
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/graph/BBParameter.h"
#include "battle/graph/GraphEnums.h"

namespace battle {
class BattleWorld;
}

namespace battle::graph {

class Graph;
class TaskFields;

// An error of the graph data met by a task (an absent list, a negative index,
// a boxed value that is no integer, ...). It leaves the current start: the
// graph logs it and keeps the state it was in, so the task does not finish.
struct GraphDataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Task {
 public:
  Task() = default;
  virtual ~Task() = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  // The file fields of the class, in declaration order (reading and parameter collection).
  virtual void Fields(TaskFields& fields) { (void)fields; }
  // The class's name in graph files; set by the registry that made it.
  const std::string& typeName() const { return typeName_; }
  void SetTypeName(std::string name) { typeName_ = std::move(name); }

  // Binds the task to an agent: the last initialisation's result when the agent
  // is the same, else Initialize(agent).
  bool Set(BattleWorld* agent, Blackboard* blackboard) {
    (void)blackboard;
    if (_hasAgent && agent == _currentAgent) return _isInitSuccess;
    return Initialize(agent);
  }
  bool Initialize(BattleWorld* agent);

  // The current agent (the battle world), null when none.
  BattleWorld* agent() const { return _currentAgent; }
  Blackboard* blackboard() const;
  Graph* ownerSystem() const { return _ownerSystem; }
  void SetOwnerSystem(Graph* graph);
  std::int32_t GetErrorCode() const { return errorCode; }

  bool _isUserDisabled = false;
  std::int32_t errorCode = 0;

 protected:
  // Null or empty: initialised; any other text is the reason it is not.
  virtual std::string OnInit() { return {}; }
  // Logs an error of the graph data with the task's class and graph.
  void LogGraphError(const std::string& what) const;
  // Throws GraphDataError naming the task's class.
  [[noreturn]] void GraphError(const std::string& what) const;
  // Counts one run of this class in the battle's figures (StatsData::tasks), when the agent has them.
  void CountRun() const;

  Graph* _ownerSystem = nullptr;
  // The owner graph's elapsed time (null without owner), read where the graph's class is not known.
  const float* ownerClock_ = nullptr;
  BattleWorld* _currentAgent = nullptr;
  bool _hasAgent = false;
  bool _isInitSuccess = false;
  std::string typeName_;
};

class ActionTask : public Task {
 public:
  Status status() const { return status_; }
  bool isRunning() const { return status_ == Status::Running; }
  bool isFail() const { return status_ == Status::Failure; }
  bool isPaused() const { return isPaused_; }
  // Graph seconds since the task started running; 0 when it does not run.
  float elapsedTime() const;

  // Runs the action once: its start (OnExecute, then OnUpdate while it runs) or, while it runs, OnUpdate.
  Status Execute(BattleWorld* agent, Blackboard* blackboard) {
    if (_isUserDisabled) return Status::Optional;
    isPaused_ = false;
    errorCode = 0;
    if (status_ == Status::Running) {
      OnUpdate();
      return status_;
    }
    if (latch_) {
      latch_ = false;
      return status_;
    }
    if (!Set(agent, blackboard)) {
      status_ = Status::Failure;
      return Status::Failure;
    }
    timeStarted_ = ownerClock_ ? *ownerClock_ : 0.0f;
    status_ = Status::Running;
    CountRun();
    OnExecute();
    if (status_ == Status::Running) OnUpdate();
    latch_ = false;
    return status_;
  }
  void EndAction() { EndAction(true); }
  void EndAction(bool success) { EndAction(success, RESET::SELF); }
  // Ends the action: with a success value it is latched as Success/Failure;
  // without, a running action rests. Only a running action ends, unless STOP.
  virtual void EndAction(std::optional<bool> success, RESET flag) {
    if (flag != RESET::STOP) {
      if (flag == RESET::SELF && delaySuccessFinish && success == true) return;
      if (status_ != Status::Running) return;
    }
    if (success) {
      latch_ = true;
      status_ = *success ? Status::Success : Status::Failure;
    } else {
      latch_ = false;
      if (status_ == Status::Running) status_ = Status::Resting;
    }
    isPaused_ = false;
    OnStop(!success.has_value(), flag);
    if (flag == RESET::CHANGE_NODE || flag == RESET::STACK_JUMP) OnExitNode();
  }
  void ErrorAction(std::int32_t code) {
    EndAction(false);
    errorCode = code;
  }
  void Pause();
  // Throws std::logic_error "Unable to hit this" on a running task.
  void ExitNode() {
    if (isRunning()) ThrowExitWhileRunning();
    OnExitNode();
  }
  static bool CheckStopFlag(RESET flag, RESET enumFlag) { return flag == enumFlag; }

  bool delaySuccessFinish = false;

 protected:
  virtual void OnExitNode() {}
  virtual void OnExecute() {}
  virtual void OnUpdate() {}
  virtual void OnStop(bool interrupted, RESET flag) {
    (void)interrupted;
    (void)flag;
  }
  virtual void OnPause() {}
  [[noreturn]] static void ThrowExitWhileRunning();

  Status status_ = Status::Resting;
  float timeStarted_ = 0;
  bool latch_ = false;
  bool isPaused_ = false;
};

class ConditionTask : public Task {
 public:
  bool Check(BattleWorld* agent, Blackboard* blackboard);
  bool CheckOnce(BattleWorld* agent, Blackboard* blackboard);
  void Enable(BattleWorld* agent, Blackboard* blackboard);
  void Disable();
  bool invert() const { return _invert; }
  void SetInvert(bool v) { _invert = v; }
  bool isRuntimeEnabled() const { return isRuntimeEnabled_; }
  // A pending answer for the next check: 1 true, 0 false, -1 none.
  std::int32_t yieldReturn = -1;
  bool _invert = false;

 protected:
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual bool OnCheck() { return true; }

  bool isRuntimeEnabled_ = false;
};

class ActionList final : public ActionTask {
 public:
  ActionsExecutionMode executionMode = ActionsExecutionMode::ActionsRunInSequence;
  std::int32_t durationBaseOnIndex = -1;
  std::vector<std::unique_ptr<ActionTask>> actions;

  using ActionTask::EndAction;
  void EndAction(std::optional<bool> success, RESET flag) override;

 protected:
  void OnExecute() override;
  void OnUpdate() override;
  void OnStop(bool interrupted, RESET flag) override;
  void OnPause() override;

 private:
  std::size_t currentActionIndex_ = 0;
  std::vector<bool> finishedIndeces_;
  RESET childFlag_ = RESET::SELF;
};

class ConditionList final : public ConditionTask {
 public:
  ConditionsCheckMode checkMode = ConditionsCheckMode::AllTrueRequired;
  std::vector<std::unique_ptr<ConditionTask>> conditions;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool OnCheck() override;
};

}  // namespace battle::graph
