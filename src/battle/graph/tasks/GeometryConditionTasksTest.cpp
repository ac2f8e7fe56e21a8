// Graph conditions on move-to orders, positions, unit distances and the empty
// vector, and the points laid at equal angles on a circle.
#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Asks each condition for its yes or no on units placed by hand, then checks the points that the
// circle action writes into a list. GeoCondition declares the same three variables for every
// condition, and a condition reads just those its fields name. Both unit variables start at -1,
// which names no unit, until GeoAnswer sets them. Each graph owns its world, so a test with
// several graphs adds units to each world separately, and a uid is meant for the world it came
// from.
std::unique_ptr<GraphRunner> GeoCondition(const std::string& name, Json fields) {
  return ConditionGraph(
      GameTask(name, std::move(fields)),
      {{"u", VarDecl("int", -1)}, {"t", VarDecl("int", -1)}, {"p", VarDecl("Vector3", Json::array({0, 0, 0}))}});
}

// Sets both variables on every call, so no unit is left over from an earlier question; a condition
// without a target field ignores "t".
bool GeoAnswer(GraphRunner& run, std::int32_t u, std::int32_t t) {
  run.Set<int>("u", u);
  run.Set<int>("t", t);
  return ConditionPasses(run);
}

TEST(GeometryConditionTasksTest, MoveToOrdersUnderWayAndArrived) {
  auto arrived = GeoCondition("CheckIsMoveToArrived", {{"inUID", Var("u")}});
  auto moving = GeoCondition("CheckIsMovingTo", {{"inUID", Var("u")}, {"inTarget", Var("t")}});
  ASSERT_TRUE(arrived->Read()) << arrived->error;
  ASSERT_TRUE(moving->Read()) << moving->error;
  BattleWorld& w = moving->world();
  const UID hero = AddUnit(w, IDType::Enemy, 1);
  const UID goal = AddUnit(w, IDType::Enemy, 2);
  const UID other = AddUnit(w, IDType::Enemy, 3);
  const auto h = static_cast<std::int32_t>(hero);
  const auto g = static_cast<std::int32_t>(goal);
  EXPECT_FALSE(GeoAnswer(*moving, h, g)) << "no order";

  // Held by reference, so every change below is seen by the next GeoAnswer without another lookup.
  MoveTo& order = w.GetActor(hero).moveTo;
  // The arrive flag is still false here, which together with a method other than None makes the
  // order under way.
  order.method = MoveToMethod::Target;
  order.target = g;
  EXPECT_TRUE(GeoAnswer(*moving, h, g));
  EXPECT_FALSE(GeoAnswer(*moving, h, static_cast<std::int32_t>(other)));
  EXPECT_FALSE(GeoAnswer(*moving, -1, g)) << "a missing unit holds no order";

  const UID walker = AddUnit(arrived->world(), IDType::Enemy, 1);
  MoveTo& otherOrder = arrived->world().GetActor(walker).moveTo;
  const auto a = static_cast<std::int32_t>(walker);
  otherOrder.method = MoveToMethod::Target;
  EXPECT_FALSE(GeoAnswer(*arrived, a, 0)) << "not yet reached";
  otherOrder.arrive = true;
  EXPECT_TRUE(GeoAnswer(*arrived, a, 0));
  EXPECT_FALSE(GeoAnswer(*arrived, -1, 0));
  // The arrive flag stays true from above; the condition needs a method other than None as well,
  // so a stale flag is not enough.
  otherOrder.method = MoveToMethod::None;
  EXPECT_FALSE(GeoAnswer(*arrived, a, 0)) << "no order, arrive left over";

  order.arrive = true;
  EXPECT_FALSE(GeoAnswer(*moving, h, g)) << "arrived: moving to nothing";
  order.arrive = false;
  // The method is not None and arrive is false, so the check gets as far as looking up the target,
  // and 0 finds no unit.
  order.method = MoveToMethod::Pos;
  order.target = 0;
  EXPECT_FALSE(GeoAnswer(*moving, h, g)) << "an order on a point names no unit";
  order.method = MoveToMethod::Target;
  order.target = g;
  // The order and the question still carry the same uid, but neither finds a unit now. Two equal
  // numbers do not pass without a living goal behind them.
  RemoveUnit(w, goal);
  EXPECT_FALSE(GeoAnswer(*moving, h, g)) << "the goal is gone";
}

TEST(GeometryConditionTasksTest, ArrivedAtAPointWithinOneTenth) {
  auto run = GeoCondition("CheckIsMoveToArrivedPos", {{"inUID", Var("u")}, {"inTargetPos", Var("p")}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  const UID hero = AddUnit(w, IDType::Enemy, 1);
  w.GetActor(hero).body.pos = {2, 0, 0};
  struct Case {
    platform::Vector3 point;
    std::int32_t uid;
    bool expected;
  };
  // The limit itself is excluded: 0.0999 passes and 0.1 does not. With uid -1 the unit's own
  // position plays no part, so the origin matches and a point 3 up does not.
  for (const Case& c :
       {Case{{2, 0.0999f, 0}, static_cast<std::int32_t>(hero), true}, Case{{2, 0.1f, 0}, static_cast<std::int32_t>(hero), false},
        Case{{2, 0, 0.05f}, static_cast<std::int32_t>(hero), true},
        Case{{0, 0, 0}, -1, true},  // the empty actor stands at the origin
        Case{{2, 3, 0}, -1, false}}) {
    run->Set<platform::Vector3>("p", c.point);
    EXPECT_EQ(GeoAnswer(*run, c.uid, 0), c.expected) << c.point.y << " " << c.uid;
  }
}

TEST(GeometryConditionTasksTest, RangeAndRingOnUnitDistances) {
  auto range = GeoCondition("CheckRange", {{"inUID1", Var("u")}, {"inUID2", Var("t")}, {"inRange", 3}});
  auto ring = GeoCondition("CheckRing", {{"inUID1", Var("u")}, {"inUID2", Var("t")}, {"inMin", 2}, {"inMax", 5}});
  // The bounds are squared as given, so -2 acts like 2 (both give 4) and this graph shares the
  // expected answers of the plain ring.
  auto negRing = GeoCondition("CheckRing", {{"inUID1", Var("u")}, {"inUID2", Var("t")}, {"inMin", -2}, {"inMax", 5}});
  for (auto* run : {range.get(), ring.get(), negRing.get()}) ASSERT_TRUE(run->Read()) << run->error;
  struct Case {
    float distance;
    bool inRange;
    bool inRing;
  };
  // Both ends count as inside: 3 passes the range as 9 <= 9, while 2 and 5 pass the ring as 4 >= 4
  // and 25 <= 25. At 3.01 the square is about 9.06, over the range's 9 but still within the ring.
  for (const Case& c :
       {Case{1, true, false}, {2, true, true}, {3, true, true}, {3.01f, false, true}, {5, false, true}, {6, false, false}}) {
    for (auto* run : {range.get(), ring.get(), negRing.get()}) {
      BattleWorld& w = run->world();
      const UID a = AddUnit(w, IDType::Enemy, 1);
      const UID b = AddUnit(w, IDType::Enemy, 2);
      // Off the origin, so the answer has to come from the difference of the two positions and not
      // from either one alone.
      w.GetActor(a).body.pos = {1, 1, 1};
      w.GetActor(b).body.pos = {1, 1 + c.distance, 1};
      const bool expected = run == range.get() ? c.inRange : c.inRing;
      EXPECT_EQ(GeoAnswer(*run, static_cast<std::int32_t>(a), static_cast<std::int32_t>(b)), expected) << c.distance;
      EXPECT_FALSE(GeoAnswer(*run, static_cast<std::int32_t>(a), -1)) << "a missing unit";
      EXPECT_FALSE(GeoAnswer(*run, -1, static_cast<std::int32_t>(b)));
      // The unit added last leaves first, so no remaining unit moves up its list. Both must go, as
      // the same worlds serve every case.
      RemoveUnit(w, b);
      RemoveUnit(w, a);
    }
  }
}

TEST(GeometryConditionTasksTest, Vector3AgainstTheEmptySentinel) {
  auto run = GeoCondition("CheckVector3", {{"inValue", Var("p")}});
  ASSERT_TRUE(run->Read()) << run->error;
  // Equal to each component of CheckVector3::Empty. It is a power of two and so exact in float,
  // which makes the difference to the sentinel exactly 0.
  const float e = -2147483648.0f;
  struct Case {
    platform::Vector3 value;
    bool expected;
  };
  // One component that differs is enough to count as a value, as {e, e, 0} shows.
  for (const Case& c : {Case{{0, 0, 0}, true}, {{e, e, e}, false}, {{e, e, 0}, true}}) {
    run->Set<platform::Vector3>("p", c.value);
    EXPECT_EQ(ConditionPasses(*run), c.expected) << c.value.z;
  }
}

TEST(GeometryConditionTasksTest, EquiangularPointsFromUpTurningTowardX) {
  // The list starts with a point that must be cleared away, and the offset has a depth of 7 that
  // must not reach the results.
  auto run = ActionGraph(
      GameTask("GenEquiangularPos",
               {{"inRadius", 2}, {"inCount", Var("n")}, {"inOffset", Json::array({1, 1, 7})}, {"refPosData", Var("pts")}}),
      {{"n", VarDecl("int", 4)}, {"pts", VarDecl("List<Vector3>", Json::array({Json::array({9, 9, 9})}))}});
  ASSERT_TRUE(run->Read()) << run->error;
  run->Start(1);
  // The task fills the list the variable already holds and stores no new one, so the variable has
  // to start with a list for the points to show up here.
  auto pts = run->Get<graph::Vector3List>("pts");
  ASSERT_TRUE(pts);
  // Four points lie 90 degrees apart. With offset (1, 1) and radius 2 the first is (1, 1 + 2), and
  // the second, a quarter turn toward +x, is (1 + 2, 1).
  const platform::Vector3 expected[] = {{1, 3, 0}, {3, 1, 0}, {1, -1, 0}, {-1, 1, 0}};
  // Stops the test on a wrong count, since the loop below indexes four points.
  ASSERT_EQ(pts->size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR((*pts)[i].x, expected[i].x, 1e-5) << i;
    EXPECT_NEAR((*pts)[i].y, expected[i].y, 1e-5) << i;
    EXPECT_EQ((*pts)[i].z, 0) << i;
  }
  // The list still holds points from the run before. The task clears it ahead of its loop, and a
  // count of 0 or less never enters that loop, so nothing is divided by the count and the list
  // ends empty.
  for (std::int32_t n : {0, -3}) {
    run->Set<int>("n", n);
    run->Start(1);
    EXPECT_TRUE(run->Get<graph::Vector3List>("pts")->empty()) << n;
  }
}

}  // namespace
}  // namespace battle
