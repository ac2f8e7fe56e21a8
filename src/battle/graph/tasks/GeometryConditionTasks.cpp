// Graph conditions on move-to orders, on where a unit stands, on the distance
// between two units (within a range or a ring) and on a vector holding a value,
// and the action that lays points at equal angles on a circle.
#include <cstdint>

#include "battle/bullet/MathHelper.h"
#include "battle/graph/GraphValue.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"

namespace battle::tasks {

namespace detail_GeometryConditionTasks {

// The squared distance between two units' body positions, or -1 when either is missing.
float SquaredUnitDistance(BattleWorld& world, std::int32_t uid1, std::int32_t uid2) {
  const Actor* a = TaskActor(world, uid1);
  const Actor* b = TaskActor(world, uid2);
  if (!a || !b) return -1;
  return (a->body.pos - b->body.pos).SqrMagnitude();
}

}  // namespace detail_GeometryConditionTasks

// A missing unit is read as the empty actor, which holds no order.
class CheckIsMoveToArrived final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID); }

 protected:
  bool OnCheck() override {
    const Actor& a = TaskWorld(*this).GetActor(UID(inUID.value()));
    return a.moveTo.method != MoveToMethod::None && a.moveTo.arrive;
  }
};

// Within 0.1 of the point (a missing unit compares the empty actor's position).
class CheckIsMoveToArrivedPos final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<platform::Vector3> inTargetPos;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inTargetPos", inTargetPos); }

 protected:
  bool OnCheck() override {
    const Actor& a = TaskWorld(*this).GetActor(UID(inUID.value()));
    return platform::Vector3::Distance(inTargetPos.value(), a.body.pos) < 0.1f;
  }
};

// The unit's move-to order is under way toward the unit `inTarget` names.
class CheckIsMovingTo final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inTarget;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inTarget", inTarget); }

 protected:
  bool OnCheck() override {
    BattleWorld& world = TaskWorld(*this);
    const Actor& a = world.GetActor(UID(inUID.value()));
    if (a.moveTo.method == MoveToMethod::None || a.moveTo.arrive) return false;
    const Actor* goal = TaskActor(world, a.moveTo.target);
    const Actor* asked = TaskActor(world, inTarget.value());
    return goal && asked && goal->uid == asked->uid;
  }
};

// The two units are at most `inRange` apart.
class CheckRange final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID1;
  graph::BBParameter<std::int32_t> inUID2;
  graph::BBParameter<float> inRange;
  void Fields(graph::TaskFields& f) override { f("inUID1", inUID1), f("inUID2", inUID2), f("inRange", inRange); }

 protected:
  bool OnCheck() override {
    const float d2 = detail_GeometryConditionTasks::SquaredUnitDistance(TaskWorld(*this), inUID1.value(), inUID2.value());
    const float r = inRange.value();
    return d2 >= 0 && d2 <= r * r;
  }
};

// The second unit lies in the ring [inMin, inMax] around the first (bounds squared as given).
class CheckRing final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID1;
  graph::BBParameter<std::int32_t> inUID2;
  graph::BBParameter<float> inMin;
  graph::BBParameter<float> inMax;
  void Fields(graph::TaskFields& f) override { f("inUID1", inUID1), f("inUID2", inUID2), f("inMin", inMin), f("inMax", inMax); }

 protected:
  bool OnCheck() override {
    const float d2 = detail_GeometryConditionTasks::SquaredUnitDistance(TaskWorld(*this), inUID1.value(), inUID2.value());
    const float lo = inMin.value();
    const float hi = inMax.value();
    return d2 >= 0 && d2 >= lo * lo && d2 <= hi * hi;
  }
};

// The vector holds a value other than the empty-vector sentinel.
class CheckVector3 final : public graph::ConditionTask {
 public:
  static constexpr platform::Vector3 Empty{-2147483648.0f, -2147483648.0f, -2147483648.0f};
  graph::BBParameter<platform::Vector3> inValue;
  void Fields(graph::TaskFields& f) override { f("inValue", inValue); }

 protected:
  bool OnCheck() override { return (inValue.value() - Empty).SqrMagnitude() >= 9.9999994e-11f; }
};

// `inCount` points on a circle of `inRadius` around the offset's x and y, the first
// straight up (+y), the next ones turning toward +x; every point has depth 0.
class GenEquiangularPos final : public graph::ActionTask {
 public:
  graph::BBParameter<float> inRadius;
  graph::BBParameter<std::int32_t> inCount;
  graph::BBParameter<platform::Vector3> inOffset;
  graph::BBParameter<graph::Vector3List> refPosData;
  void Fields(graph::TaskFields& f) override {
    f("inRadius", inRadius), f("inCount", inCount), f("inOffset", inOffset), f("refPosData", refPosData);
  }

 protected:
  void OnExecute() override {
    graph::Vector3List list = refPosData.value();
    if (!list) list = graph::NewList<platform::Vector3>();  // filled, not stored
    list->clear();
    const platform::Vector3 offset = inOffset.value();
    const std::int32_t n = inCount.value();
    for (std::int32_t i = 0; i < n; ++i) {
      const float theta = 360.0f / static_cast<float>(n) * 0.017453292f * static_cast<float>(i);
      const platform::Vector2 s = MathHelper::GetAngleDir(theta);
      const float r = inRadius.value();
      list->push_back(platform::Vector3(offset.x + s.x * r, offset.y + s.y * r, 0));
    }
    EndAction();
  }
};

void RegisterGeometryConditionTasks(graph::TaskRegistry& r) {
  r.RegisterCondition<CheckIsMoveToArrived>(kGraphTaskPrefix + "CheckIsMoveToArrived");
  r.RegisterCondition<CheckIsMoveToArrivedPos>(kGraphTaskPrefix + "CheckIsMoveToArrivedPos");
  r.RegisterCondition<CheckIsMovingTo>(kGraphTaskPrefix + "CheckIsMovingTo");
  r.RegisterCondition<CheckRange>(kGraphTaskPrefix + "CheckRange");
  r.RegisterCondition<CheckRing>(kGraphTaskPrefix + "CheckRing");
  r.RegisterCondition<CheckVector3>(kGraphTaskPrefix + "CheckVector3");
  r.RegisterAction<GenEquiangularPos>(kGraphTaskPrefix + "GenEquiangularPos");
}

}  // namespace battle::tasks
