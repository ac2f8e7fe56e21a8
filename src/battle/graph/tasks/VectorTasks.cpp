// Graph actions on vectors and unit positions: distances and offsets, one
// component of a vector, a unit direction, the two points across a line, and
// a diagnostic that logs the enemies standing on the line between two units.
#include <cmath>
#include <string>

#include "battle/core/BodyHelper.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "core/Log.h"
#include "view/render/MixedPath.h"

namespace battle::tasks {

using platform::Vector3;

namespace {

float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The distance (or its square) from unit A to unit B and B's position minus A's.
class GetDistance final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inUID2;
  bool isSqr = false;
  graph::BBParameter<float> outValue;
  graph::BBParameter<Vector3> outDistOffset;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inUID2", inUID2), f("isSqr", isSqr), f("outValue", outValue), f("outDistOffset", outDistOffset);
  }

 protected:
  void OnUpdate() override {
    BattleWorld& world = TaskWorld(*this);
    const Actor* a = TaskActor(world, inUID.value());
    const Actor* b = TaskActor(world, inUID2.value());
    if (a && b) {
      Vector3 offset;
      const float d = view::TransformUtil::GetDistance(a->body.pos, b->body.pos, isSqr, offset);
      outValue.SetValue(d);
      outDistOffset.SetValue(offset);
    }
    EndAction();
  }
};

// The distance (or its square) from a unit to a point and the point minus the unit's position.
class GetDistance2 final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<Vector3> inPos;
  bool isSqr = false;
  graph::BBParameter<float> outValue;
  graph::BBParameter<Vector3> outDistOffset;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inPos", inPos), f("isSqr", isSqr), f("outValue", outValue), f("outDistOffset", outDistOffset);
  }

 protected:
  void OnUpdate() override {
    if (const Actor* a = TaskActor(TaskWorld(*this), inUID.value())) {
      Vector3 offset;
      const float d = view::TransformUtil::GetDistance(a->body.pos, inPos.value(), isSqr, offset);
      outValue.SetValue(d);
      outDistOffset.SetValue(offset);
    }
    EndAction();
  }
};

// One component of a vector: X 0, Y 1, Z 2 (any other value reads z).
class GetVectorAxis final : public graph::ActionTask {
 public:
  graph::BBParameter<Vector3> inVec;
  graph::BBParameter<std::int32_t> inAxis;
  graph::BBParameter<float> outValue;
  void Fields(graph::TaskFields& f) override { f("inVec", inVec), f("inAxis", inAxis), f("outValue", outValue); }

 protected:
  void OnExecute() override {
    const std::int32_t axis = inAxis.value();
    const Vector3 v = inVec.value();
    outValue.SetValue(axis == 0 ? v.x : axis == 1 ? v.y : v.z);
    EndAction();
  }
};

// The unit direction from `inStart` to `inEnd`; the zero vector for points within 0.00001.
class GetVectorDir final : public graph::ActionTask {
 public:
  graph::BBParameter<Vector3> inStart;
  graph::BBParameter<Vector3> inEnd;
  graph::BBParameter<Vector3> outDir;
  void Fields(graph::TaskFields& f) override { f("inStart", inStart), f("inEnd", inEnd), f("outDir", outDir); }

 protected:
  void OnExecute() override {
    const Vector3 end = inEnd.value();
    const Vector3 d = end - inStart.value();
    const float m = Length(d);
    outDir.SetValue(m > 0.00001f ? Vector3(d.x / m, d.y / m, d.z / m) : Vector3());
    EndAction();
  }
};

// The two points at `inRadius` beside the start point, across the line to the
// end point (the line's z part is kept); along x when the line has no x-y part.
// A new list is written; the one held before is left as it was.
class CalculatePerpendicularPoints final : public graph::ActionTask {
 public:
  graph::BBParameter<Vector3> inStartPos;
  graph::BBParameter<Vector3> inEndPos;
  graph::BBParameter<float> inRadius;
  graph::BBParameter<graph::List<Vector3>> refList;
  void Fields(graph::TaskFields& f) override {
    f("inStartPos", inStartPos), f("inEndPos", inEndPos), f("inRadius", inRadius), f("refList", refList);
  }

 protected:
  void OnExecute() override {
    const Vector3 end = inEndPos.value();
    const Vector3 start = inStartPos.value();
    const float dx = end.x - start.x, dy = end.y - start.y, dz = end.z - start.z;
    Vector3 first, second;
    if (dx != 0.0f || dy != 0.0f) {
      const Vector3 n(dy, -dx, dz);
      const float m = Length(n);
      const Vector3 u = m > 0.00001f ? Vector3(n.x / m, n.y / m, n.z / m) : Vector3();
      first = inStartPos.value() + u * inRadius.value();
      second = inStartPos.value() - u * inRadius.value();
    } else {
      const Vector3 s = inStartPos.value();
      first = Vector3(s.x + inRadius.value(), s.y, s.z);
      second = Vector3(s.x - inRadius.value(), s.y, s.z);
    }
    auto list = graph::NewList<Vector3>();
    list->push_back(first);
    list->push_back(second);
    refList.SetValue(list);
    EndAction();
  }
};

// Logs every live enemy on the strip of width 1 between two units.
class TestLineCollision final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID1;
  graph::BBParameter<std::int32_t> inUID2;
  graph::BBParameter<Vector3> inPos;
  void Fields(graph::TaskFields& f) override { f("inUID1", inUID1), f("inUID2", inUID2), f("inPos", inPos); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const Actor* a = TaskActor(world, inUID1.value());
    const Actor* b = TaskActor(world, inUID2.value());
    if (a && b) {
      const LineCollision strip = BodyHelper::GenLineCollision(a->body.pos, b->body.pos, 1.0f, 0.0f);
      for (int i = 0; i < world.enemyList.Count(); ++i) {
        const Actor& e = world.enemyList.Ref(i).actor;
        if (e.status.IsDead() || e.hp.val <= 0) continue;
        if (BodyHelper::CheckLineCollision(strip, e.body.pos)) {
          core::Log::Info([&] { return "[TestLineCollision] " + std::to_string(e.uid.value) + " "; });
        }
      }
    }
    EndAction();
  }
};

}  // namespace

void RegisterVectorTasks(graph::TaskRegistry& r) {
  r.RegisterAction<GetDistance>(kGraphTaskPrefix + "GetDistance");
  r.RegisterAction<GetDistance2>(kGraphTaskPrefix + "GetDistance2");
  r.RegisterAction<GetVectorAxis>(kGraphTaskPrefix + "GetVectorAxis");
  r.RegisterAction<GetVectorDir>(kGraphTaskPrefix + "GetVectorDir");
  r.RegisterAction<CalculatePerpendicularPoints>(kGraphTaskPrefix + "CalculatePerpendicularPoints");
  r.RegisterAction<TestLineCollision>(kGraphTaskPrefix + "TestLineCollision");
}

}  // namespace battle::tasks
