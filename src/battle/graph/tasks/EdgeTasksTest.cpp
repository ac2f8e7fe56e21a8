// Edge and circle tests: the map's borders with the bottom limit below the
// wall, leaving a circle within one step (a random way back inward), and
// the touch of two bodies.
#include <cmath>

#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/ScriptedRandom.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;
using platform::Vector3;

// What one run of a task leaves in its two output variables, read back after the graph has
// started.
struct EdgeRun {
  bool onEdge;
  Vector3 dir;
};

// Runs one task in a graph of its own. Callers pass only the inputs, since the outputs are bound
// here to the variables `e` and `d`.
EdgeRun RunEdge(BattleWorld& world, const std::string& task, Json fields) {
  fields["outOnEdge"] = Var("e");
  fields["outBouncedir"] = Var("d");
  // Both variables start at values a test can recognise: true and (7, 7, 7). A false flag
  // therefore shows that the task wrote it, and values left as they were show that it wrote
  // nothing.
  WorldGraph run(world, GameTask(task, std::move(fields)),
                 {{"e", VarDecl("bool", true)}, {"d", VarDecl("Vector3", Json::array({7, 7, 7}))}});
  EXPECT_TRUE(run.Read()) << task << ": " << run.error;
  run.Start(1);
  return {run.Get<bool>("e"), run.Get<Vector3>("d")};
}

// A world with one hero bullet `u()` and one enemy `o()`. The units are kept by id and looked up
// at each access; the world belongs to `run` and lives as long as the bed.
struct EdgeBed {
  EdgeBed() : run(ActionGraph(GameTask("GetIsOnEdge"), {})) {
    EXPECT_TRUE(run->Read());
    // The cases below meet the borders at x = ±5 and y = ±15, and with the player at y -10 the
    // bottom limit at -12.
    world().map.mapSize = {10, 30};
    world().player().actor.body.pos = {0, -10, 0};
    unit = AddUnit(world(), IDType::HeroBullet, 1);
    other = AddUnit(world(), IDType::Enemy, 1);
  }
  BattleWorld& world() { return run->world(); }
  Actor& u() { return world().GetActor(unit); }
  Actor& o() { return world().GetActor(other); }
  std::unique_ptr<GraphRunner> run;
  UID unit, other;
};

TEST(EdgeTasksTest, BordersMirrorTheOutwardComponentsAndTheBottomLimitIsTwoBelowTheWall) {
  EdgeBed b;
  struct Case {
    const char* what;
    Vector3 pos, dir;
    bool edge;
    Vector3 want;
  };
  const Case cases[] = {
      {"away from every border", {0, 0, 0}, {0.6f, 0.8f, 0.1f}, false, {0.6f, 0.8f, 0.1f}},
      {"right border moving right", {4.5f, 0, 0}, {1, 0, 0}, true, {-1, 0, 0}},
      {"right border moving left", {4.5f, 0, 0}, {-1, 0, 0}, false, {-1, 0, 0}},
      {"top-left corner moving out", {-4.5f, 14.5f, 0}, {-0.6f, 0.8f, 0}, true, {0.6f, -0.8f, 0}},
      {"bottom limit 2 below the wall", {0, -11.5f, 0}, {0, -1, 0}, true, {0, 1, 0}},
      {"above the bottom limit", {0, -11, 0}, {0, -1, 0}, false, {0, -1, 0}},
  };
  // The body's rim counts, not its centre: 4.5 + 0.5 reaches the border at 5, and -11.5 - 0.5
  // reaches the limit at -12, while -11 - 0.5 stays above it.
  b.u().body.radius = 0.5f;
  for (const Case& c : cases) {
    b.u().body.pos = c.pos;
    b.u().move.dir = c.dir;
    const EdgeRun r = RunEdge(b.world(), "GetIsOnEdge", {{"inUID", b.unit.value}});
    EXPECT_EQ(r.onEdge, c.edge) << c.what;
    EXPECT_EQ(r.dir, c.want) << c.what;
  }
  // With the wall far below the map the map's own bottom holds.
  b.world().player().actor.body.pos = {0, -40, 0};
  // The wall's limit is now far below the map, and -14.6 - 0.5 = -15.1 is past the map's bottom at
  // -15.
  b.u().body.pos = {0, -14.6f, 0};
  b.u().move.dir = {0, -1, 0};
  EXPECT_TRUE(RunEdge(b.world(), "GetIsOnEdge", {{"inUID", b.unit.value}}).onEdge);
  // No unit has the id -1, so the starting values must survive.
  const EdgeRun missing = RunEdge(b.world(), "GetIsOnEdge", {{"inUID", -1}});
  EXPECT_TRUE(missing.onEdge) << "a missing unit writes nothing";
  EXPECT_EQ(missing.dir, Vector3(7, 7, 7));
}

TEST(EdgeTasksTest, LeavingACircleGivesADirectionBackWithinSixtyDegrees) {
  EdgeBed b;
  b.world().fsmDeltaTime = 0.1f;
  b.o().body.pos = {0, 0, 0};
  b.o().body.radius = 2;
  b.u().move.speed = 10;  // one step: 1.0
  struct Case {
    const char* what;
    Vector3 pos, dir;
    bool leaving;
  };
  // The squared radius is 4. At x = 2 the strict test 4 < 4 fails; from 0.5 a step up ends at 0.25
  // + 1 = 1.25, still inside; from 1.5 a step right ends at 2.5, and 6.25 > 4 leaves.
  const Case cases[] = {
      {"exactly on the circle is not inside", {2, 0, 0}, {1, 0, 0}, false},
      {"inside and staying", {0.5f, 0, 0}, {0, 1, 0}, false},
      {"inside and leaving", {1.5f, 0, 0}, {1, 0, 0}, true},
  };
  for (const Case& c : cases) {
    b.u().body.pos = c.pos;
    b.u().move.dir = c.dir;
    const EdgeRun r = RunEdge(b.world(), "GetIsOutCircle", {{"inUID", b.unit.value}, {"inTarget", b.other.value}});
    EXPECT_EQ(r.onEdge, c.leaving) << c.what;
    // A leaving unit gets a random direction, so no exact value can be expected here; the loop
    // further down checks its range.
    if (!c.leaving) {
      EXPECT_EQ(r.dir, Vector3()) << c.what;
    }
  }
  // From the centre the way "back" is -y; the draws come from the engine's
  // shared generator, never from the battle's own.
  b.world().random = std::make_shared<ScriptedRandom>();
  b.u().body.pos = {0, 0, 0};
  b.u().move.dir = {1, 0, 0};
  // From the centre a single step has to be longer than the radius: 30 * 0.1 = 3 against 2. The
  // earlier speed of 10 would stay inside.
  b.u().move.speed = 30;
  Vector3 first;
  bool differs = false;
  for (int i = 0; i < 20; ++i) {
    const EdgeRun r = RunEdge(b.world(), "GetIsOutCircle2",
                              {{"inUID", b.unit.value}, {"inCirclePos", Json::array({0, 0, 0})}, {"inRadius", 2.0f}});
    // Stops the test on failure, because the direction is zero when the unit isn't leaving and the
    // checks below would mean nothing.
    ASSERT_TRUE(r.onEdge);
    // A unit vector at most 60 degrees from -y has y at or below -cos 60 = -0.5; the small margin
    // allows for float rounding.
    EXPECT_LE(r.dir.y, -0.5f + 1e-5f) << "within 60 degrees of -y";
    EXPECT_NEAR(std::hypot(r.dir.x, r.dir.y), 1.0f, 1e-5f);
    EXPECT_EQ(r.dir.z, 0.0f);
    if (i == 0) first = r.dir;
    // Two draws may coincide, so one that differs from the first is enough.
    differs = differs || !(r.dir == first);
  }
  EXPECT_TRUE(differs) << "drawn anew at every call";
}

TEST(EdgeTasksTest, BodiesThatJustTouchBounce) {
  EdgeBed b;
  // The z part is not zero, so the cases also show that a bounce leaves it alone.
  b.u().move.dir = {0.6f, 0.8f, 0.5f};
  b.u().body.radius = 1;
  b.o().body.radius = 1;
  struct Case {
    const char* what;
    Vector3 u, o;
    float uHalf, oHalf;
    bool touch;
    Vector3 want;
  };
  // At (1.5, 1.5) both ranges overlap, yet 4.5 > 4 keeps the circles apart. With a half height of
  // 1.5 the ranges decide: 2.5 - 1.5 = 1 meets the bullet's top at 1, while 3 - 1.5 = 1.5 misses
  // it.
  const Case cases[] = {
      {"circles just touching", {0, 0, 0}, {2, 0, 0}, 0, 0, true, {-0.6f, -0.8f, 0.5f}},
      {"circles apart", {0, 0, 0}, {1.5f, 1.5f, 0}, 0, 0, false, {}},
      {"apart in z only", {0, 0, 0}, {0, 0, 9}, 0, 0, true, {-0.6f, -0.8f, 0.5f}},
      {"ranges meeting at an end", {0, 0, 0}, {2, 2.5f, 0}, 0, 1.5f, true, {-0.6f, -0.8f, 0.5f}},
      {"ranges apart in y", {0, 0, 0}, {0, 3, 0}, 0, 1.5f, false, {}},
  };
  for (const Case& c : cases) {
    b.u().body.pos = c.u;
    b.o().body.pos = c.o;
    // Two zeros select the circle test; otherwise a body with zero half height uses its radius as
    // its y extent.
    b.u().body.halfHeight = c.uHalf;
    b.o().body.halfHeight = c.oHalf;
    const EdgeRun r = RunEdge(b.world(), "BounceBullet", {{"inUID", b.unit.value}, {"inTarget", b.other.value}});
    EXPECT_EQ(r.onEdge, c.touch) << c.what;
    EXPECT_EQ(r.dir, c.want) << c.what;
  }
}

}  // namespace
}  // namespace battle
