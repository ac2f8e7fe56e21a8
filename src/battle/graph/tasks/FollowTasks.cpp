// Graph actions that tie a unit's movement to another unit (follow, shared
// fate by status bits, orbit, keep turning toward it) and set its speed. The
// battle core applies the records at every fixed step.
#include <cmath>

#include "battle/core/ActorHelper.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/units/ModelHelper.h"

namespace battle::tasks {

using platform::Vector3;

// Puts the follower on the target and keeps it there; with `inSyncDeath` a missing target kills the follower.
class SetActorFollow final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<bool> inSyncDeath;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inTarget", inTarget), f("inSyncDeath", inSyncDeath); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* follower = TaskActor(world, inUID.value())) {
      Actor* target = TaskActor(world, inTarget.value());
      if (!target) {
        if (inSyncDeath.value()) follower->status.Add(config::StatusTag::Dead, 1);
      } else {
        follower->follow.targetUID = inTarget.value();
        follower->follow.followDeath = inSyncDeath.value();
        follower->body.pos = target->body.pos;
        ModelHelper::Sync(world, *follower, false);
      }
    }
    EndAction();
  }
};

// Collects status bits shared with a target (a new target starts a new set).
class SetFollowStatus final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<std::int32_t> inStatus = static_cast<std::int32_t>(config::StatusTag::None);  // config::StatusTag
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inTarget", inTarget), f("inStatus", inStatus); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    Actor* unit = TaskActor(world, inUID.value());
    if (unit && TaskActor(world, inTarget.value())) {
      // Shifted as unsigned: status -1 gives bit 31 without overflow.
      const auto bit = static_cast<std::int32_t>(1u << (static_cast<std::uint32_t>(inStatus.value()) & 31u));
      FollowStatus& fs = unit->followStatus;
      // The same target is the same unit (kind and instance): its uid's slot changes when an
      // earlier unit's removal moves it, and its collected bits stay.
      const bool same = fs.targetUID != 0 && ActorHelper::IsActorEqual(fs.targetUID, inTarget.value());
      fs.status = same ? (fs.status | bit) : bit;
      fs.targetUID = inTarget.value();
    }
    EndAction();
  }
};

class SetActorMoveAround final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<Vector3> inPos;
  graph::BBParameter<float> inRadius;
  graph::BBParameter<float> inSpeed;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inTarget", inTarget), f("inPos", inPos), f("inRadius", inRadius), f("inSpeed", inSpeed);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    Actor* unit = TaskActor(world, inUID.value());
    if (unit && TaskActor(world, inTarget.value())) {
      MoveAround& m = unit->moveAround;
      m.enable = true;
      m.target = inTarget.value();
      m.offset = inPos.value();
      m.radius = inRadius.value();
      m.speed = inSpeed.value();
    }
    EndAction();
  }
};

// Keeps the unit turned toward the target, and turns it at once.
class SetActorRedirectAngle final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inTarget;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inTarget", inTarget); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    Actor* unit = TaskActor(world, inUID.value());
    Actor* target = unit ? TaskActor(world, inTarget.value()) : nullptr;
    if (unit && target) {
      unit->redirect.targetUID = inTarget.value();
      const Vector3 a = unit->body.pos;
      const Vector3 b = target->body.pos;
      Vector3 d(b.x - a.x, b.y - a.y, b.z - a.z);
      const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
      d = len > 1e-5f ? Vector3(d.x / len, d.y / len, d.z / len) : Vector3();
      unit->body.rotation = DirectionAngle(d) - 90;
      ModelHelper::Sync(world, *unit, true);
    }
    EndAction();
  }
};

// A temporary speed, kept in `move.bakSpeed`. A unit without attribute record keeps its speed.
class SetActorSpeed final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<float> inValue;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inValue", inValue); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      unit->move.bakSpeed = inValue.value();
      ActorHelper::SetAttr(world, *unit, AttributeType::Speed, inValue.value(), true, true);
    }
    EndAction();
  }
};

// Sets the speed to `move.bakSpeed` (the last temporary speed, not the one before it).
class ResetActorSpeed final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      ActorHelper::SetAttr(world, *unit, AttributeType::Speed, unit->move.bakSpeed, true, true);
    }
    EndAction();
  }
};

void RegisterFollowTasks(graph::TaskRegistry& r) {
  r.RegisterAction<SetActorFollow>(kGraphTaskPrefix + "SetActorFollow");
  r.RegisterAction<SetFollowStatus>(kGraphTaskPrefix + "SetFollowStatus");
  r.RegisterAction<SetActorMoveAround>(kGraphTaskPrefix + "SetActorMoveAround");
  r.RegisterAction<SetActorRedirectAngle>(kGraphTaskPrefix + "SetActorRedirectAngle");
  r.RegisterAction<SetActorSpeed>(kGraphTaskPrefix + "SetActorSpeed");
  r.RegisterAction<ResetActorSpeed>(kGraphTaskPrefix + "ResetActorSpeed");
}

}  // namespace battle::tasks
