// Graph actions on the battle's game speed and its two lords: the time lord,
// whose unit alone acts while the rest of the battle stands (dying enemies may
// be sent to a collecting unit), and the effect lord, whose unit alone keeps
// its model while every other model and every buff effect is hidden. The tasks
// write the world's records; the battle systems read them every update.
#include "battle/core/MapData.h"
#include "battle/core/TimeHelper.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"

namespace battle::tasks {

namespace {

// The resolved unit's uid, 0 for a missing one.
std::int32_t ResolvedUid(BattleWorld& world, std::int32_t uid) {
  const Actor* a = TaskActor(world, uid);
  return a ? a->uid.value : 0;
}

class SetGameSpeed final : public graph::ActionTask {
 public:
  graph::BBParameter<float> inSpeed;
  void Fields(graph::TaskFields& f) override { f("inSpeed", inSpeed); }

 protected:
  void OnExecute() override {
    TimeHelper::SetGameSpeed(&TaskWorld(*this), inSpeed.value());
    EndAction();
  }
};

class GetGameSpeed final : public graph::ActionTask {
 public:
  graph::BBParameter<float> outSpeed;
  void Fields(graph::TaskFields& f) override { f("outSpeed", outSpeed); }

 protected:
  void OnExecute() override {
    outSpeed.SetValue(TaskWorld(*this).speed);
    EndAction();
  }
};

// A new time lord with no collection settings; a missing unit clears the lord.
class SetTimeLord final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    TimeLord lord;
    lord.uid = UID(ResolvedUid(world, inUID.value()));
    world.timeLord = lord;
    EndAction();
  }
};

class SetVFXLord final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    world.vfxLord.uid = UID(ResolvedUid(world, inUID.value()));
    EndAction();
  }
};

// Enemies dying under the time lord move to `inCollectTarget` at `inSpeed`;
// a missing target changes nothing.
class SetTimeLordCollect final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCollectTarget;
  graph::BBParameter<float> inSpeed;
  void Fields(graph::TaskFields& f) override { f("inCollectTarget", inCollectTarget), f("inSpeed", inSpeed); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (const Actor* target = TaskActor(world, inCollectTarget.value())) {
      world.timeLord.collectEnemy = true;
      world.timeLord.collectTarget = target->uid.value;
      world.timeLord.collectSpeed = inSpeed.value();
    }
    EndAction();
  }
};

// Clears a lord record; `inUID` is stored with the node and not read.
template <auto Lord>
class UnsetLord final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID); }

 protected:
  void OnExecute() override {
    (TaskWorld(*this).*Lord).Reset();
    EndAction();
  }
};

}  // namespace

void RegisterSpeedTasks(graph::TaskRegistry& r) {
  r.RegisterAction<SetGameSpeed>(kGraphTaskPrefix + "SetGameSpeed");
  r.RegisterAction<GetGameSpeed>(kGraphTaskPrefix + "GetGameSpeed");
  r.RegisterAction<SetTimeLord>(kGraphTaskPrefix + "SetTimeLord");
  r.RegisterAction<SetVFXLord>(kGraphTaskPrefix + "SetVFXLord");
  r.RegisterAction<SetTimeLordCollect>(kGraphTaskPrefix + "SetTimeLordCollect");
  r.RegisterAction<UnsetLord<&BattleWorld::timeLord>>(kGraphTaskPrefix + "UnsetTimeLord");
  r.RegisterAction<UnsetLord<&BattleWorld::vfxLord>>(kGraphTaskPrefix + "UnsetVFXLord");
}

}  // namespace battle::tasks
