// Graph actions that steer a unit: a direction of travel, a move-to order
// (toward a unit or a point, with what happens on arrival), and a placement.
// The battle core's movement steps carry them out.
#include <cmath>
#include <limits>

#include "battle/core/NpcEntity.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/units/ModelHelper.h"

namespace battle::tasks {

using platform::Vector3;

namespace detail_MoveTasks {

inline void ClearMoveTo(MoveTo& order) {
  order.target = 0;
  order.pos = Vector3();
  order.method = MoveToMethod::None;
  order.arrive = false;
  order.arriveDead = false;
  order.arriveFollow = false;
  order.speed = 0;
}

}  // namespace detail_MoveTasks

// The direction as given (its length scales the step), uncapped; enemies and pets keep it on their entity too.
class SetMoveDir final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<Vector3> inDir;
  graph::BBParameter<bool> inApplyFace = false;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inDir", inDir), f("inApplyFace", inApplyFace); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      const Vector3 dir = inDir.value();
      unit->move.dir = dir;
      unit->move.distLimit = std::numeric_limits<float>::max();
      if (inApplyFace.value() && dir.x != 0) unit->body.facing = dir.x;
      const IDType kind = unit->uid.GetIDType();
      if (kind == IDType::Enemy || kind == IDType::Pet) world.GetEntity<NpcEntity>(unit->uid).moveDir = dir;
    }
    EndAction();
  }
};

// Points the mover once at the target's current position, capped at the distance to it.
class SetMoveDirToTarget final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inToUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inToUID", inToUID); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    Actor* mover = TaskActor(world, inUID.value());
    Actor* target = mover ? TaskActor(world, inToUID.value()) : nullptr;
    if (mover && target) {
      const Vector3 a = mover->body.pos;
      const Vector3 b = target->body.pos;
      const Vector3 d(b.x - a.x, b.y - a.y, b.z - a.z);
      const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
      mover->move.distLimit = len;
      mover->move.dir = len > 1e-5f ? Vector3(d.x / len, d.y / len, d.z / len) : Vector3();
    }
    EndAction();
  }
};

// A move-to order toward a unit (Target) or the mover's own position (any other method); the target must exist.
class SetMoveTo final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<std::int32_t> inMethod;  // MoveToMethod
  graph::BBParameter<bool> inArriveDead = false;
  graph::BBParameter<bool> inArriveFollow = false;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inTarget", inTarget), f("inMethod", inMethod), f("inArriveDead", inArriveDead),
        f("inArriveFollow", inArriveFollow);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    Actor* mover = TaskActor(world, inUID.value());
    if (mover && TaskActor(world, inTarget.value())) {
      MoveTo& order = mover->moveTo;
      detail_MoveTasks::ClearMoveTo(order);
      const auto method = static_cast<MoveToMethod>(inMethod.value());
      if (method == MoveToMethod::Target) {
        order.target = inTarget.value();
      } else {
        order.pos = mover->body.pos;
      }
      order.method = method;
      order.arriveDead = inArriveDead.value();
      order.arriveFollow = inArriveFollow.value();
      if (order.arriveFollow) {
        mover->follow.targetUID = 0;
        mover->follow.followDeath = false;
      }
    }
    EndAction();
  }
};

class SetMoveToPos final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<Vector3> inTargetPos;
  graph::BBParameter<bool> inArriveDead = false;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inTargetPos", inTargetPos), f("inArriveDead", inArriveDead);
  }

 protected:
  void OnExecute() override {
    if (Actor* mover = TaskActor(TaskWorld(*this), inUID.value())) {
      MoveTo& order = mover->moveTo;
      detail_MoveTasks::ClearMoveTo(order);
      order.pos = inTargetPos.value();
      order.method = MoveToMethod::Pos;
      order.arriveDead = inArriveDead.value();
    }
    EndAction();
  }
};

// Places the unit and moves its display object at once; orders and direction stay.
class SetPos final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<Vector3> inPos;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inPos", inPos); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      unit->body.pos = inPos.value();
      ModelHelper::Sync(world, *unit, false);
    }
    EndAction();
  }
};

void RegisterMoveTasks(graph::TaskRegistry& r) {
  r.RegisterAction<SetMoveDir>(kGraphTaskPrefix + "SetMoveDir");
  r.RegisterAction<SetMoveDirToTarget>(kGraphTaskPrefix + "SetMoveDirToTarget");
  r.RegisterAction<SetMoveTo>(kGraphTaskPrefix + "SetMoveTo");
  r.RegisterAction<SetMoveToPos>(kGraphTaskPrefix + "SetMoveToPos");
  r.RegisterAction<SetPos>(kGraphTaskPrefix + "SetPos");
}

}  // namespace battle::tasks
