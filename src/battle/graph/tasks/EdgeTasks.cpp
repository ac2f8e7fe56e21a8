// Graph actions that ask whether a moving unit is leaving an area or touching
// another unit, and which way it should go instead. They only compute: each
// writes `outOnEdge` and `outBouncedir` and moves nothing.
#include "battle/core/BodyHelper.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/units/MoveHelper.h"
#include "battle/units/PlayerHelper.h"

namespace battle::tasks {
namespace {

using platform::Vector3;

// Inside the circle now (strictly) and outside it (strictly) after one more step
// of the unit's movement: true with a random direction within 60 degrees of the
// way to the centre (the engine's shared generator); else false and zero.
void OutOfCircle(BattleWorld& world, const Actor& unit, Vector3 centre, float radiusSq, graph::BBParameter<bool>& outOnEdge,
                 graph::BBParameter<Vector3>& outBouncedir) {
  const Vector3 d = unit.body.pos - centre;
  const float s = d.x * d.x + d.y * d.y + d.z * d.z;
  const Vector3 next = unit.body.pos + unit.move.dir * (unit.move.speed * world.fsmDeltaTime);
  const Vector3 e = next - centre;
  const bool inside = s < radiusSq;
  const bool leaving = e.x * e.x + e.y * e.y + e.z * e.z > radiusSq;
  if (!(inside && leaving)) {
    outOnEdge.SetValue(false);
    outBouncedir.SetValue(Vector3());
    return;
  }
  const float len = std::sqrt(s);
  const float nx = len > 1e-5f ? d.x / len : 0.0f, ny = len > 1e-5f ? d.y / len : 0.0f;
  // From the centre itself the bearing is atan2(-0, -0), -180 degrees: toward -y.
  const platform::Vector2 b = MoveHelper::RandomDir(world, platform::Vector2(-nx, -ny), 60.0f);
  outOnEdge.SetValue(true);
  outBouncedir.SetValue(Vector3(b.x, b.y, 0));
}

}  // namespace

// At a border of the map (the bottom limit 2 below the wall) while moving outward:
// true and the move direction mirrored there; otherwise false and the unit's own direction.
class GetIsOnEdge final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<bool> outOnEdge;
  graph::BBParameter<Vector3> outBouncedir;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outOnEdge", outOnEdge), f("outBouncedir", outBouncedir); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      Vector3 d;
      const bool edge = BodyHelper::CheckOnEdge(world, *unit, d, PlayerHelper::GetWallY(world) - 2.0f);
      outOnEdge.SetValue(edge);
      outBouncedir.SetValue(d);
    }
    EndAction();
  }
};

// Leaving the target unit's radius within one more step.
class GetIsOutCircle final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<bool> outOnEdge;
  graph::BBParameter<Vector3> outBouncedir;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inTarget", inTarget), f("outOnEdge", outOnEdge), f("outBouncedir", outBouncedir);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    Actor* unit = TaskActor(world, inUID.value());
    Actor* owner = TaskActor(world, inTarget.value());
    if (unit && owner) {
      const float r = owner->body.radius;
      OutOfCircle(world, *unit, owner->body.pos, r * r, outOnEdge, outBouncedir);
    }
    EndAction();
  }
};

// Leaving a circle given by centre and radius within one more step.
class GetIsOutCircle2 final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<Vector3> inCirclePos;
  graph::BBParameter<float> inRadius;
  graph::BBParameter<bool> outOnEdge;
  graph::BBParameter<Vector3> outBouncedir;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inCirclePos", inCirclePos), f("inRadius", inRadius), f("outOnEdge", outOnEdge),
        f("outBouncedir", outBouncedir);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      const float r = inRadius.value();
      OutOfCircle(world, *unit, inCirclePos.value(), r * r, outOnEdge, outBouncedir);
    }
    EndAction();
  }
};

// Touching the target (circles when both bodies are round, else overlapping x and
// y ranges; z plays no part): true and the move direction turned on the
// overlapping axes; otherwise false and zero.
class BounceBullet final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<bool> outOnEdge;
  graph::BBParameter<Vector3> outBouncedir;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inTarget", inTarget), f("outOnEdge", outOnEdge), f("outBouncedir", outBouncedir);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    Actor* u = TaskActor(world, inUID.value());
    Actor* t = TaskActor(world, inTarget.value());
    if (u && t) {
      const Body& a = u->body;
      const Body& b = t->body;
      const float ae = a.halfHeight > 0 ? a.halfHeight : a.radius;
      const float be = b.halfHeight > 0 ? b.halfHeight : b.radius;
      const bool xOverlap = a.pos.x - a.radius <= b.pos.x + b.radius && b.pos.x - b.radius <= a.pos.x + a.radius;
      const bool yOverlap = a.pos.y - ae <= b.pos.y + be && b.pos.y - be <= a.pos.y + ae;
      bool touch;
      if (a.halfHeight == 0 && b.halfHeight == 0) {
        const float dx = a.pos.x - b.pos.x, dy = a.pos.y - b.pos.y, rr = a.radius + b.radius;
        touch = dx * dx + dy * dy <= rr * rr;
      } else {
        touch = xOverlap && yOverlap;
      }
      if (touch) {
        Vector3 d = u->move.dir;
        if (xOverlap) d.x = -d.x;
        if (yOverlap) d.y = -d.y;
        outOnEdge.SetValue(true);
        outBouncedir.SetValue(d);
      } else {
        outOnEdge.SetValue(false);
        outBouncedir.SetValue(Vector3());
      }
    }
    EndAction();
  }
};

void RegisterEdgeTasks(graph::TaskRegistry& r) {
  r.RegisterAction<GetIsOnEdge>(kGraphTaskPrefix + "GetIsOnEdge");
  r.RegisterAction<GetIsOutCircle>(kGraphTaskPrefix + "GetIsOutCircle");
  r.RegisterAction<GetIsOutCircle2>(kGraphTaskPrefix + "GetIsOutCircle2");
  r.RegisterAction<BounceBullet>(kGraphTaskPrefix + "BounceBullet");
}

}  // namespace battle::tasks
