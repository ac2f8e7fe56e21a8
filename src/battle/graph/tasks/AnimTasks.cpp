// Graph actions that choose a unit's animations: one played at once, and the
// idle and per-action names the display synchronisation and the hit display
// use from then on.
#include <string>

#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/units/ModelHelper.h"

namespace battle::tasks {

namespace {

class PlayAnim final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCaster;
  graph::BBParameter<std::string> inAnim;
  graph::BBParameter<bool> inLoop = false;
  graph::BBParameter<std::int32_t> inMode = static_cast<std::int32_t>(AniMode::Atomic);
  void Fields(graph::TaskFields& f) override {
    f("inCaster", inCaster), f("inAnim", inAnim), f("inLoop", inLoop), f("inMode", inMode);
  }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inCaster.value())) {
      ModelHelper::PlayAnim(unit->model, inAnim.value(), inLoop.value(), static_cast<AniMode>(inMode.value()));
    }
    EndAction();
  }
};

// Replaces the default idle and move animations; an empty name restores them.
class SetIdleAnim final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::string> inAnim;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inAnim", inAnim); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) unit->idleAnim = inAnim.value();
    EndAction();
  }
};

// The special animation of one action type (Idle 0, Hit 1, Die 2, Max 3),
// stored as given (an empty name is an entry too).
class SetAnim final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inActionType;
  graph::BBParameter<std::string> inAnim;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inActionType", inActionType), f("inAnim", inAnim); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      unit->SpcAnim[static_cast<config::AniActionType>(inActionType.value())] = inAnim.value();
    }
    EndAction();
  }
};

}  // namespace

void RegisterAnimTasks(graph::TaskRegistry& r) {
  r.RegisterAction<PlayAnim>(kGraphTaskPrefix + "PlayAnim");
  r.RegisterAction<SetIdleAnim>(kGraphTaskPrefix + "SetIdleAnim");
  r.RegisterAction<SetAnim>(kGraphTaskPrefix + "SetAnim");
}

}  // namespace battle::tasks
