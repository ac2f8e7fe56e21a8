// Graph actions that pick a random point of the battle map: above a height
// bound, inside or outside a convex polygon, or inside a circle. The numbers
// come from the world's general generator.
#include <vector>

#include "battle/bullet/MathHelper.h"
#include "battle/core/BodyHelper.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/graph/tasks/TaskShapes.h"
#include "battle/units/PlayerHelper.h"
#include "core/Log.h"

namespace battle::tasks {

using platform::Vector2;
using platform::Vector3;

namespace detail_RandomPositionTasks {

// The lower y bound: `minY` itself when absolute, else that far above the wall.
inline float HeightBound(BattleWorld& world, bool absolute, float minY) {
  return absolute ? minY : PlayerHelper::GetWallY(world) + minY;
}

}  // namespace detail_RandomPositionTasks

class GetRandomPos final : public graph::ActionTask {
 public:
  graph::BBParameter<float> minY = 0.0f;
  graph::BBParameter<Vector3> outPos;
  graph::BBParameter<bool> inAbs = false;
  void Fields(graph::TaskFields& f) override { f("minY", minY), f("outPos", outPos), f("inAbs", inAbs); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const float bound = detail_RandomPositionTasks::HeightBound(world, inAbs.value(), minY.value());
    outPos.SetValue(BodyHelper::GetRandomPos(world, bound));
    EndAction();
  }
};

// A random map point inside (`wantInside`) or outside the polygon, after at most `draws` candidates.
template <bool wantInside, int draws>
class RandomPosPolygonTask final : public graph::ActionTask {
 public:
  graph::BBParameter<Vector3> inPos;
  std::vector<Vector2> inPoints;
  graph::BBParameter<float> minY = 0.0f;
  graph::BBParameter<bool> inAbsMinY = false;
  graph::BBParameter<Vector3> outPos;
  void Fields(graph::TaskFields& f) override {
    f("inPos", inPos);
    ReadPoints(f, "inPoints", inPoints);
    f("minY", minY), f("inAbsMinY", inAbsMinY), f("outPos", outPos);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const Vector3 center = inPos.value();
    Vector3 candidate;
    for (int i = 0; i < draws; ++i) {
      const float bound = detail_RandomPositionTasks::HeightBound(world, inAbsMinY.value(), minY.value());
      candidate = BodyHelper::GetRandomPos(world, bound);
      if (InsidePolygon(center, inPoints, candidate) == wantInside) break;
    }
    outPos.SetValue(candidate);
    EndAction();
  }
};

using GetRandomPosPolygon = RandomPosPolygonTask<true, 30>;
using GetRandomPosButPolygon = RandomPosPolygonTask<false, 10>;

// A point of a circle, uniform along the radius (so denser toward the centre), held inside the map.
class GetRandomPosCircle final : public graph::ActionTask {
 public:
  graph::BBParameter<Vector3> inPos;
  graph::BBParameter<float> inRadius;
  graph::BBParameter<float> minY = 0.0f;
  graph::BBParameter<bool> inAbsMinY = false;
  graph::BBParameter<Vector3> outPos;
  void Fields(graph::TaskFields& f) override {
    f("inPos", inPos), f("inRadius", inRadius), f("minY", minY), f("inAbsMinY", inAbsMinY), f("outPos", outPos);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const double r1 = world.random->NextDouble();
    const float radius = inRadius.value();
    const double r2 = world.random->NextDouble();
    const float theta = 2.0f * 3.1415927f * static_cast<float>(r1);
    const Vector2 dir = MathHelper::GetAngleDir(theta);
    const auto a = static_cast<float>(r2 * static_cast<double>(radius));
    const Vector3 c = inPos.value();
    const Vector3 candidate(c.x + dir.x * a, c.y + dir.y * a, c.z);
    const float bound = detail_RandomPositionTasks::HeightBound(world, inAbsMinY.value(), minY.value());
    outPos.SetValue(BodyHelper::GetLimitPos(world, candidate, bound, 0));
    EndAction();
  }
};

void RegisterRandomPositionTasks(graph::TaskRegistry& r) {
  r.RegisterAction<GetRandomPos>(kGraphTaskPrefix + "GetRandomPos");
  r.RegisterAction<GetRandomPosPolygon>(kGraphTaskPrefix + "GetRandomPosPolygon");
  r.RegisterAction<GetRandomPosButPolygon>(kGraphTaskPrefix + "GetRandomPosButPolygon");
  r.RegisterAction<GetRandomPosCircle>(kGraphTaskPrefix + "GetRandomPosCircle");
}

}  // namespace battle::tasks
