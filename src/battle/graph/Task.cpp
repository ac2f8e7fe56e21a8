/*
 * Runs graph tasks pass by pass and carries results and stops through nested lists. Set binds a
 * task to an agent and initialises it again when the agent changes; an action then runs until it
 * ends, while a condition is enabled, checked and disabled. Lists are tasks themselves: they hand
 * their own agent and blackboard to their children and combine the children's results into one.
 * When an action list ends, OnStop ends its children with the flag kept in childFlag_.
 */
#include "battle/graph/Task.h"

#include <stdexcept>

#include "battle/core/BattleWorld.h"
#include "battle/core/StatsData.h"
#include "battle/graph/Graph.h"
#include "battle/graph/GraphReader.h"
#include "core/Log.h"

namespace battle::graph {

// ---- Task --------------------------------------------------------------------

void Task::SetOwnerSystem(Graph* graph) {
  _ownerSystem = graph;
  // Points into the graph, so the graph must outlive this binding; Execute reads the start time
  // through it.
  ownerClock_ = graph ? &graph->elapsedTime : nullptr;
}

bool Task::Initialize(BattleWorld* agent) {
  _currentAgent = agent;
  // Set even for a null agent and before the outcome is known. Set() then returns the stored
  // result for the same agent, so a failed initialisation is not retried on each pass.
  _hasAgent = true;
  const std::string reason = OnInit();
  _isInitSuccess = reason.empty();
  if (!_isInitSuccess) LogGraphError("not initialised: " + reason);
  return _isInitSuccess;
}

Blackboard* Task::blackboard() const { return _ownerSystem ? _ownerSystem->blackboard() : nullptr; }

void Task::LogGraphError(const std::string& what) const {
  core::Log::Error("[Graph] " + (_ownerSystem ? _ownerSystem->name : std::string()) + " " + typeName_ + ": " + what);
}

void Task::GraphError(const std::string& what) const { throw GraphDataError(typeName_ + ": " + what); }

void Task::CountRun() const {
  // The lists that hold a state's actions and a transition's conditions are no graph tasks of their own.
  if (typeName_ == kActionListType || typeName_ == kConditionListType) return;
  if (_currentAgent && _currentAgent->stats) _currentAgent->stats->CountTask(typeName_);
}

// ---- ActionTask --------------------------------------------------------------

float ActionTask::elapsedTime() const {
  if (!isRunning()) return 0.0f;
  return (_ownerSystem ? _ownerSystem->elapsedTime : 0.0f) - timeStarted_;
}

void ActionTask::Pause() {
  if (!isRunning()) return;
  // The status stays Running, so the next Execute clears this flag and goes on with OnUpdate
  // instead of starting again.
  isPaused_ = true;
  OnPause();
}

void ActionTask::ThrowExitWhileRunning() { throw std::logic_error("Unable to hit this"); }

// ---- ConditionTask -----------------------------------------------------------

bool ConditionTask::Check(BattleWorld* agent, Blackboard* blackboard) {
  // A disabled or uninitialised condition is false even when inverted, because the inversion is
  // applied further down.
  if (_isUserDisabled || !Set(agent, blackboard)) return false;
  // A pending answer is used once and replaces OnCheck, but is still inverted: yieldReturn 1 with
  // _invert set gives false, and the following check evaluates normally.
  if (yieldReturn != -1) {
    const bool result = (yieldReturn == 1) != _invert;
    yieldReturn = -1;
    return result;
  }
  CountRun();
  return OnCheck() != _invert;
}

bool ConditionTask::CheckOnce(BattleWorld* agent, Blackboard* blackboard) {
  Enable(agent, blackboard);
  const bool result = Check(agent, blackboard);
  Disable();
  return result;
}

void ConditionTask::Enable(BattleWorld* agent, Blackboard* blackboard) {
  if (isRuntimeEnabled_ || _isUserDisabled || !Set(agent, blackboard)) return;
  isRuntimeEnabled_ = true;
  OnEnable();
}

void ConditionTask::Disable() {
  if (!isRuntimeEnabled_) return;
  isRuntimeEnabled_ = false;
  OnDisable();
}

// ---- ActionList --------------------------------------------------------------

void ActionList::OnExecute() {
  currentActionIndex_ = 0;
  // Only the parallel mode reads which actions finished.
  if (executionMode == ActionsExecutionMode::ActionsRunInParallel) finishedIndeces_.assign(actions.size(), false);
  // The other actions ignore their own successful end and keep running until the chosen one
  // finishes. With three actions and index 1, actions 0 and 2 are marked.
  if (executionMode == ActionsExecutionMode::ParallelDurationBaseOn && durationBaseOnIndex >= 0) {
    for (std::size_t i = 0; i < actions.size(); ++i)
      if (static_cast<std::int32_t>(i) != durationBaseOnIndex) actions[i]->delaySuccessFinish = true;
  }
}

void ActionList::OnUpdate() {
  if (actions.empty()) {
    EndAction(true);
    return;
  }
  BattleWorld* a = agent();
  Blackboard* bb = blackboard();
  switch (executionMode) {
    case ActionsExecutionMode::ActionsRunInSequence:
      // Actions that finish at once let the next one start in the same pass. If action 0 succeeds
      // and action 1 keeps running, the index becomes 1 and the next pass resumes there without
      // repeating action 0.
      for (std::size_t i = currentActionIndex_; i < actions.size(); ++i) {
        ActionTask& action = *actions[i];
        if (action._isUserDisabled) continue;
        const Status s = action.Execute(a, bb);
        if (s == Status::Running) {
          currentActionIndex_ = i;
          return;
        }
        if (s == Status::Failure) {
          EndAction(false);
          return;
        }
      }
      EndAction(true);
      return;
    case ActionsExecutionMode::ActionsRunInParallel: {
      bool all = true;
      // Keeps the indexing below in range if the list changed size since its start; all finish
      // marks are then cleared.
      if (finishedIndeces_.size() != actions.size()) finishedIndeces_.assign(actions.size(), false);
      for (std::size_t i = 0; i < actions.size(); ++i) {
        if (finishedIndeces_[i]) continue;
        ActionTask& action = *actions[i];
        // Counts as finished, so a disabled action cannot hold the list open.
        if (action._isUserDisabled) {
          finishedIndeces_[i] = true;
          continue;
        }
        const Status s = action.Execute(a, bb);
        if (s == Status::Failure) {
          EndAction(false);
          return;
        }
        if (s == Status::Success)
          finishedIndeces_[i] = true;
        else
          all = false;
      }
      if (all) EndAction(true);
      return;
    }
    // Both modes execute every enabled action on each pass, without skipping finished ones. A
    // success of the action at durationBaseOnIndex ends the first mode; in the second, success
    // ends nothing and a failure ends the list.
    case ActionsExecutionMode::ParallelDurationBaseOn:
    case ActionsExecutionMode::ParallelAnyForever:
      for (std::size_t i = 0; i < actions.size(); ++i) {
        ActionTask& action = *actions[i];
        if (action._isUserDisabled) continue;
        const Status s = action.Execute(a, bb);
        if (s == Status::Failure) {
          EndAction(false);
          return;
        }
        if (executionMode == ActionsExecutionMode::ParallelDurationBaseOn && s == Status::Success &&
            static_cast<std::int32_t>(i) == durationBaseOnIndex) {
          EndAction(true);
          return;
        }
      }
      return;
  }
}

void ActionList::EndAction(std::optional<bool> success, RESET flag) {
  if (flag == RESET::STOP || isRunning()) {
    // Must be stored before the base call, which runs OnStop. Ending the list with SELF reaches
    // its running children as LIST, and their missing success value leaves them Resting.
    childFlag_ = flag == RESET::SELF ? RESET::LIST : flag;
    ActionTask::EndAction(success, flag);
    return;
  }
  // The list itself is idle here, so its enabled actions get the exit call directly; ExitNode
  // throws if one of them is still running.
  if (flag == RESET::CHANGE_NODE || flag == RESET::STACK_JUMP) {
    for (auto& action : actions)
      if (!action->_isUserDisabled) action->ExitNode();
  }
}

void ActionList::OnStop(bool interrupted, RESET flag) {
  (void)interrupted;
  (void)flag;
  // Under these flags an action that does not run ends nothing (a list included), so its call is skipped.
  const bool endsOnlyRunning = childFlag_ != RESET::STOP && childFlag_ != RESET::CHANGE_NODE && childFlag_ != RESET::STACK_JUMP;
  for (auto& action : actions) {
    if (action->_isUserDisabled || (endsOnlyRunning && !action->isRunning())) continue;
    action->EndAction(std::nullopt, childFlag_);
  }
}

void ActionList::OnPause() {
  for (auto& action : actions)
    if (!action->_isUserDisabled) action->Pause();
}

// ---- ConditionList -----------------------------------------------------------

void ConditionList::OnEnable() {
  // Enable itself passes over disabled conditions, so no filter is needed.
  for (auto& c : conditions) c->Enable(agent(), blackboard());
}

void ConditionList::OnDisable() {
  for (auto& c : conditions) c->Disable();
}

bool ConditionList::OnCheck() {
  if (checkMode == ConditionsCheckMode::AllTrueRequired) {
    // Stops at the first false answer, so later conditions are not evaluated and keep any pending
    // yieldReturn. An empty list is true.
    for (auto& c : conditions)
      if (!c->_isUserDisabled && !c->Check(agent(), blackboard())) return false;
    return true;
  }
  // With nothing enabled to ask, the any-true mode also answers true; one enabled condition that
  // is false makes it false.
  bool allDisabled = true;
  for (auto& c : conditions) {
    if (c->_isUserDisabled) continue;
    allDisabled = false;
    if (c->Check(agent(), blackboard())) return true;
  }
  return allDisabled;
}

}  // namespace battle::graph
