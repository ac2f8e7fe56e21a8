// Graph actions on a unit's status counters and on the speed of one of its animations.
#include <string>

#include "battle/core/BattleDisplay.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "core/Log.h"

namespace battle::tasks {

// Raises (counted) or lowers one status counter; a hero is never made Dead here,
// and a counter never goes below 0.
class SetActorStatus final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inStatus;  // config::StatusTag
  graph::BBParameter<bool> inAddOrRemove;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inStatus", inStatus), f("inAddOrRemove", inAddOrRemove); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) Apply(*unit);
    EndAction();
  }

 private:
  void Apply(Actor& unit) const {
    const bool add = inAddOrRemove.value();
    const std::int32_t t = inStatus.value();
    const auto tag = static_cast<config::StatusTag>(t);
    if (t < 0 || t >= Status::Count) {
      core::Log::Error([&] { return "[SetActorStatus] status " + std::to_string(t) + " is outside the counters; ignored"; });
      return;
    }
    if (add) {
      if (tag == config::StatusTag::Dead && unit.uid.GetIDType() == IDType::Hero) return;
      unit.status.Add(tag, 1);
    } else if (unit.status.hasValues && unit.status.Get(tag) > 0) {
      unit.status.Remove(tag, 1);
    }
  }
};

// The play speed of one named animation of the unit's display object, when it plays named animations.
class SetAnimTimeScale final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::string> inAnimName;
  graph::BBParameter<float> inTimeScale = 1.0f;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inAnimName", inAnimName), f("inTimeScale", inTimeScale); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      if (auto* body = dynamic_cast<ISpriteBody*>(unit->model.obj.get()))
        body->SetTimeScale(inAnimName.value(), inTimeScale.value());
    }
    EndAction();
  }
};

void RegisterStatusTasks(graph::TaskRegistry& r) {
  r.RegisterAction<SetActorStatus>(kGraphTaskPrefix + "SetActorStatus");
  r.RegisterAction<SetAnimTimeScale>(kGraphTaskPrefix + "SetAnimTimeScale");
}

}  // namespace battle::tasks
