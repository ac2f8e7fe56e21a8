// Distances, vector components, directions, perpendicular points and the line diagnostic.
#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"
#include "core/testing/LogCapture.h"

namespace battle {
namespace {

using namespace battle::testkit;
using platform::Vector3;

// The margin absorbs rounding from dividing by a length, yet a unit vector where zero is expected
// still fails.
void ExpectVec(const Vector3& got, const Vector3& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

TEST(VectorTasksTest, DistanceBetweenUnitsAndToAPoint) {
  // isSqr is set on the first action and left out on the second, so d differs between the two
  // rounds while d2 stays sqrt(2).
  for (bool sqr : {false, true}) {
    auto run = ActionsGraph(
        {GameTask(
             "GetDistance",
             {{"inUID", Var("a")}, {"inUID2", Var("b")}, {"isSqr", sqr}, {"outValue", Var("d")}, {"outDistOffset", Var("o")}}),
         GameTask(
             "GetDistance2",
             {{"inUID", Var("a")}, {"inPos", Json::array({1, 1, 0})}, {"outValue", Var("d2")}, {"outDistOffset", Var("o2")}})},
        {{"a", VarDecl("int", 0)},
         {"b", VarDecl("int", 0)},
         {"d", VarDecl("float", -1)},
         {"d2", VarDecl("float", -1)},
         {"o", VarDecl("Vector3", Json::array({9, 9, 9}))},
         {"o2", VarDecl("Vector3", Json::array({9, 9, 9}))}});
    ASSERT_TRUE(run->Read()) << run->error;
    BattleWorld& w = run->world();
    Actor& a = AddEnemyAt(w, {0, 0, 0}, 10);
    Actor& b = AddEnemyAt(w, {3, 4, 0}, 10);
    // The uids are known only after the graph is read and the enemies are added, so the actions
    // name variables that are filled in here.
    run->Set<int>("a", a.uid.value);
    run->Set<int>("b", b.uid.value);
    run->Start(1);
    // The offset (3, 4, 0) gives 9 + 16 = 25 squared and 5 as a length; isSqr does not change the
    // offset itself.
    EXPECT_FLOAT_EQ(run->Get<float>("d"), sqr ? 25.0f : 5.0f);
    ExpectVec(run->Get<Vector3>("o"), {3, 4, 0}, "offset");
    EXPECT_FLOAT_EQ(run->Get<float>("d2"), std::sqrt(2.0f));
    ExpectVec(run->Get<Vector3>("o2"), {1, 1, 0}, "offset to the point");

    run->Set<int>("b", a.uid.value);
    run->Start(1);
    EXPECT_FLOAT_EQ(run->Get<float>("d"), 0.0f) << "the same unit twice";

    // d still holds the 0 of the run before, so -1 is put back to make a skipped write visible.
    run->Set<float>("d", -1);
    run->Set<int>("b", 12345);
    run->Start(1);
    EXPECT_FLOAT_EQ(run->Get<float>("d"), -1.0f) << "a missing unit writes nothing";
  }
}

TEST(VectorTasksTest, AxisDirectionAndPerpendicularPoints) {
  struct Case {
    Vector3 start, end;
    Vector3 first, second;
  };
  // Case 1 turns the direction (0, 2, 0) into (2, 0, 0), of length 2, so u is (1, 0, 0). Case 2
  // has no x-y part and steps along x. Case 3 turns (2, 0, 2) into (0, -2, 2), and dividing by
  // 2.828 gives 0.7071 in y and z.
  const Case cases[] = {
      {{0, 0, 0}, {0, 2, 0}, {1, 0, 0}, {-1, 0, 0}},
      {{0, 0, 0}, {0, 0, 5}, {1, 0, 0}, {-1, 0, 0}},
      {{0, 0, 0}, {2, 0, 2}, {0, -0.70710677f, 0.70710677f}, {0, 0.70710677f, -0.70710677f}},
  };
  auto run = ActionsGraph({GameTask("CalculatePerpendicularPoints",
                                    {{"inStartPos", Var("s")}, {"inEndPos", Var("e")}, {"inRadius", 1.0}, {"refList", Var("l")}}),
                           GameTask("GetVectorDir", {{"inStart", Var("s")}, {"inEnd", Var("e")}, {"outDir", Var("dir")}}),
                           GameTask("GetVectorAxis", {{"inVec", Var("e")}, {"inAxis", Var("axis")}, {"outValue", Var("v")}})},
                          {{"s", VarDecl("Vector3", Json::array({0, 0, 0}))},
                           {"e", VarDecl("Vector3", Json::array({0, 0, 0}))},
                           {"l", VarDecl("List<Vector3>", Json::array())},
                           {"dir", VarDecl("Vector3", Json::array({9, 9, 9}))},
                           {"axis", VarDecl("int", 7)},
                           {"v", VarDecl("float", 0)}});
  ASSERT_TRUE(run->Read()) << run->error;
  for (const Case& c : cases) {
    // The first two cases expect equal points, so the check against `before` has to tell the lists
    // apart by identity, not by content.
    const graph::Vector3List before = run->Get<graph::Vector3List>("l");
    run->Set<Vector3>("s", c.start);
    run->Set<Vector3>("e", c.end);
    run->Start(1);
    const graph::Vector3List list = run->Get<graph::Vector3List>("l");
    ASSERT_TRUE(list && list->size() == 2u);
    EXPECT_NE(list, before) << "a new list";
    ExpectVec((*list)[0], c.first, "first");
    ExpectVec((*list)[1], c.second, "second");
    EXPECT_FLOAT_EQ(run->Get<float>("v"), c.end.z) << "axis 7 reads z";
  }
  ExpectVec(run->Get<Vector3>("dir"), {0.70710677f, 0, 0.70710677f}, "direction");
  // The start is still the origin, so the length 0.000005 is under the limit; dividing by it would
  // give (1, 0, 0) instead of zero.
  run->Set<Vector3>("e", {0.000005f, 0, 0});
  run->Set<int>("axis", 0);
  run->Start(1);
  ExpectVec(run->Get<Vector3>("dir"), {0, 0, 0}, "points within 0.00001");
  EXPECT_FLOAT_EQ(run->Get<float>("v"), 0.000005f);
}

TEST(VectorTasksTest, LineCollisionLogsTheLiveEnemiesOnTheLine) {
  auto run = ActionGraph(GameTask("TestLineCollision", {{"inUID1", Var("a")}, {"inUID2", Var("b")}}),
                         {{"a", VarDecl("int", 0)}, {"b", VarDecl("int", 0)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  const Actor& a = AddEnemyAt(w, {0, 0, 0}, 10);
  const std::int32_t aUid = a.uid.value;
  const std::int32_t bUid = AddEnemyAt(w, {0, 10, 0}, 10).uid.value;
  // Width 1 means 0.5 to each side, edge included: x = 0.5 is on the strip and 0.6 is not. The
  // strip stops at the second unit, so y = 10.5 is past it.
  const std::int32_t onSide = AddEnemyAt(w, {0.5f, 5, 0}, 10).uid.value;
  const std::int32_t outside = AddEnemyAt(w, {0.6f, 5, 0}, 10).uid.value;
  const std::int32_t past = AddEnemyAt(w, {0, 10.5f, 0}, 10).uid.value;
  Actor& dead = AddEnemyAt(w, {0, 5, 0}, 10);
  // This enemy keeps its 10 hp and the next one has 0 hp without the Dead tag. Both stand on the
  // line, so each alive test is needed to drop one of them.
  dead.status.Add(config::StatusTag::Dead, 1);
  Actor& noHp = AddEnemyAt(w, {0, 6, 0}, 10);
  noHp.hp.val = 0;
  run->Set<int>("a", aUid);
  run->Set<int>("b", bUid);
  core::LogCapture log;
  run->Start(1);
  std::vector<std::string> lines;
  for (const auto& line : log.OfType(platform::LogType::Log)) {
    if (line.message.rfind("[TestLineCollision]", 0) == 0) lines.push_back(line.message);
  }
  // The two end units are enemies on the strip and are logged too. Lines follow the enemy list,
  // and each message ends in a space.
  EXPECT_EQ(lines, (std::vector<std::string>{"[TestLineCollision] " + std::to_string(aUid) + " ",
                                             "[TestLineCollision] " + std::to_string(bUid) + " ",
                                             "[TestLineCollision] " + std::to_string(onSide) + " "}))
      << outside << " " << past;
}

}  // namespace
}  // namespace battle
