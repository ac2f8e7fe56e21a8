// Graph actions on a unit's hit points: flat and share-of-maximum changes
// (through the pending change of the frame) and a read of current and maximum HP.
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"

namespace battle::tasks {

// Heals or damages a unit by a flat amount; the caster must exist.
class AddActorHP final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCaster;
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<double> inValue;
  void Fields(graph::TaskFields& f) override { f("inCaster", inCaster), f("inUID", inUID), f("inValue", inValue); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (TaskActor(world, inCaster.value())) {
      if (Actor* target = TaskActor(world, inUID.value())) ActorHelper::AddHPChange(*target, inValue.value(), false);
    }
    EndAction();
  }
};

// Heals or damages a unit by a share of its maximum HP (1.0: the whole maximum).
class AddActorHPPct final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCaster;
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<double> inPct;
  void Fields(graph::TaskFields& f) override { f("inCaster", inCaster), f("inUID", inUID), f("inPct", inPct); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (TaskActor(world, inCaster.value())) {
      if (Actor* target = TaskActor(world, inUID.value())) {
        double max = target->hp.max;
        ActorHelper::AddHPChange(*target, max * inPct.value(), false);
      }
    }
    EndAction();
  }
};

// Reads a unit's HP. Graph files rely on the outputs as they always were:
// `outMax` receives the current HP and `outCurValue` the maximum, each at single precision.
class GetActorHP final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<double> outMax;
  graph::BBParameter<double> outCurValue;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outMax", outMax), f("outCurValue", outCurValue); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      outMax.SetValue(static_cast<double>(static_cast<float>(unit->hp.val)));
      outCurValue.SetValue(static_cast<double>(static_cast<float>(unit->hp.max)));
    }
    EndAction();
  }
};

void RegisterActorHPTasks(graph::TaskRegistry& r) {
  r.RegisterAction<AddActorHP>(kGraphTaskPrefix + "AddActorHP");
  r.RegisterAction<AddActorHPPct>(kGraphTaskPrefix + "AddActorHPPct");
  r.RegisterAction<GetActorHP>(kGraphTaskPrefix + "GetActorHP");
}

}  // namespace battle::tasks
