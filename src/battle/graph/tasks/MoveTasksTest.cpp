// Directions of travel, move-to orders and placement written by graph tasks.
#include <gtest/gtest.h>

#include <limits>

#include "battle/core/BattleWorld.h"
#include "battle/core/NpcEntity.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;
using platform::Vector3;

// Each test builds a graph of a single task whose inputs are mostly blackboard variables, adds
// units to that graph's own world, and checks what one Start(1) writes into the actors. Uids exist
// only once the units do, so the variables are declared with 0 and set before the start. The
// second and third tests start one graph several times, so a later step begins from the state that
// the earlier ones left. Fields are seeded with values the task would not write, which makes a
// skipped write as visible as a wrong one.
void MoveExpectVec(const Vector3& got, const Vector3& want, const std::string& what) {
  EXPECT_FLOAT_EQ(got.x, want.x) << what;
  EXPECT_FLOAT_EQ(got.y, want.y) << what;
  EXPECT_FLOAT_EQ(got.z, want.z) << what;
}

TEST(MoveTasksTest, SetMoveDirStoresTheDirectionUncapped) {
  struct Case {
    const char* what;
    IDType kind;
    Vector3 dir;
    float wantFacing;
    // Tells whether NpcEntity::moveDir is expected to change too; a collection gets the direction
    // in its Actor only, and its entity's moveDir stays at zero.
    bool entityGetsIt;
  };
  // Facing takes the x of the direction as it is, not its sign: -2 gives -2. An x of 0 would leave
  // no side to face, so the seeded 5 stays.
  const Case cases[] = {
      {"enemy, x 0 keeps facing", IDType::Enemy, {0, 2, 0}, 5, true},
      {"pet, facing from x", IDType::Pet, {-1, 0, 0}, -1, true},
      {"collection: own records only", IDType::Collection, {1, 0, 0}, 1, false},
      {"hero", IDType::Hero, {-2, 0, 0}, -2, false},
  };
  for (const Case& c : cases) {
    auto run = ActionGraph(GameTask("SetMoveDir", {{"inUID", Var("u")}, {"inDir", Var("d")}, {"inApplyFace", true}}),
                           {{"u", VarDecl("int", 0)}, {"d", VarDecl("Vector3", Json::array({0, 0, 0}))}});
    ASSERT_TRUE(run->Read()) << run->error;
    BattleWorld& w = run->world();
    const UID u = c.kind == IDType::Hero ? AddHero(w, 0, 100) : AddUnit(w, c.kind, 1);
    Actor& a = w.GetActor(u);
    // 5 matches no x in the table and 3 is a real cap, so a kept facing and a lifted limit both
    // show up.
    a.body.facing = 5;
    a.move.distLimit = 3;
    run->Set<int>("u", u);
    run->Set<Vector3>("d", c.dir);
    run->Start(1);
    MoveExpectVec(a.move.dir, c.dir, c.what);
    EXPECT_EQ(a.move.distLimit, std::numeric_limits<float>::max()) << c.what;
    EXPECT_EQ(a.body.facing, c.wantFacing) << c.what;
    // A hero is no NpcEntity, so the entity's copy is read for the other kinds only.
    if (c.kind != IDType::Hero) {
      MoveExpectVec(w.GetEntity<NpcEntity>(u).moveDir, c.entityGetsIt ? c.dir : Vector3(), c.what);
    }
  }
}

TEST(MoveTasksTest, DirectionToTargetAndPlacement) {
  auto run = ActionGraph(GameTask("SetMoveDirToTarget", {{"inUID", Var("u")}, {"inToUID", Var("t")}}),
                         {{"u", VarDecl("int", 0)}, {"t", VarDecl("int", 0)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  const UID u = AddUnit(w, IDType::Enemy, 1);
  const UID t = AddUnit(w, IDType::Enemy, 2);
  // The offset from u to t is (3, 4, 0) with length 5, which gives the unit direction (0.6, 0.8,
  // 0) and a limit of 5, the distance to the target.
  w.GetActor(u).body.pos = {1, 1, 0};
  w.GetActor(t).body.pos = {4, 5, 0};
  run->Set<int>("u", u);
  run->Set<int>("t", t);
  run->Start(1);
  MoveExpectVec(w.GetActor(u).move.dir, {0.6f, 0.8f, 0}, "toward");
  EXPECT_FLOAT_EQ(w.GetActor(u).move.distLimit, 5);
  // With itself as target the offset has length 0; the result must be a zero direction and a zero
  // limit, not a division by that length.
  run->Set<int>("t", u);
  run->Start(1);
  MoveExpectVec(w.GetActor(u).move.dir, {0, 0, 0}, "itself");
  EXPECT_FLOAT_EQ(w.GetActor(u).move.distLimit, 0);
  run->Set<int>("t", -1);
  // The previous step left the limit at 0, so 9 is seeded to show that a missing target writes
  // nothing.
  w.GetActor(u).move.distLimit = 9;
  run->Start(1);
  EXPECT_FLOAT_EQ(w.GetActor(u).move.distLimit, 9) << "missing target";

  auto place =
      ActionGraph(GameTask("SetPos", {{"inUID", Var("u")}, {"inPos", Json::array({7, 8, 9})}}), {{"u", VarDecl("int", 0)}});
  const UID p = AddUnit(place->world(), IDType::Enemy, 1);
  Actor& placed = place->world().GetActor(p);
  // A pending order to another point is set up first: placing the unit moves its body but must not
  // cancel the order.
  placed.moveTo.method = MoveToMethod::Pos;
  placed.moveTo.pos = {1, 2, 0};
  place->Set<int>("u", p);
  place->Start(1);
  MoveExpectVec(placed.body.pos, {7, 8, 9}, "placed");
  EXPECT_EQ(placed.moveTo.method, MoveToMethod::Pos) << "the order stays";
}

TEST(MoveTasksTest, MoveToOrders) {
  auto run = ActionGraph(GameTask("SetMoveTo", {{"inUID", Var("u")},
                                                {"inTarget", Var("t")},
                                                {"inMethod", Var("m")},
                                                {"inArriveDead", Var("dead")},
                                                {"inArriveFollow", Var("follow")}}),
                         {{"u", VarDecl("int", 0)},
                          {"t", VarDecl("int", 0)},
                          {"m", VarDecl("int", 0)},
                          {"dead", VarDecl("bool", false)},
                          {"follow", VarDecl("bool", false)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  const UID u = AddUnit(w, IDType::Enemy, 1);
  const UID t = AddUnit(w, IDType::Enemy, 2);
  // The reference is taken after both units are added, since adding an enemy may move the list
  // that holds the actors.
  Actor& mover = w.GetActor(u);
  mover.body.pos = {3, 4, 0};
  // The follow target, speed and arrive flag start out set, so the checks below prove that a new
  // order resets them.
  mover.follow.targetUID = 99;
  mover.moveTo.speed = 6;
  mover.moveTo.arrive = true;
  run->Set<int>("u", u);
  run->Set<int>("t", t);

  run->Set<int>("m", static_cast<int>(MoveToMethod::Target));
  run->Set<bool>("follow", true);
  run->Start(1);
  EXPECT_EQ(mover.moveTo.method, MoveToMethod::Target);
  EXPECT_EQ(mover.moveTo.target, static_cast<int>(t));
  EXPECT_FALSE(mover.moveTo.arrive);
  EXPECT_EQ(mover.moveTo.speed, 0);
  EXPECT_TRUE(mover.moveTo.arriveFollow);
  EXPECT_EQ(mover.follow.targetUID, 0) << "follow cleared until arrival";

  // Method None would show if it were written; the order staying at Target proves that the missing
  // target stops the task before any change.
  run->Set<int>("t", -1);
  run->Set<int>("m", static_cast<int>(MoveToMethod::None));
  run->Start(1);
  EXPECT_EQ(mover.moveTo.method, MoveToMethod::Target) << "a missing target leaves the order";

  run->Set<int>("t", t);
  // With method Pos the target uid is not kept, and the goal is the mover's own position (3, 4, 0)
  // although inTarget still names t.
  run->Set<int>("m", static_cast<int>(MoveToMethod::Pos));
  run->Set<bool>("follow", false);
  run->Set<bool>("dead", true);
  run->Start(1);
  EXPECT_EQ(mover.moveTo.method, MoveToMethod::Pos);
  EXPECT_EQ(mover.moveTo.target, 0);
  MoveExpectVec(mover.moveTo.pos, {3, 4, 0}, "own position as the goal");
  EXPECT_TRUE(mover.moveTo.arriveDead);

  auto toPos = ActionGraph(GameTask("SetMoveToPos", {{"inUID", Var("u")}, {"inTargetPos", Json::array({1, 2, 3})}}),
                           {{"u", VarDecl("int", 0)}});
  const UID v = AddUnit(toPos->world(), IDType::Enemy, 1);
  Actor& other = toPos->world().GetActor(v);
  // All of this is seeded to show the difference from SetMoveTo above: the arrival flags are
  // cleared, but the follow target survives.
  other.moveTo.arrive = true;
  other.moveTo.arriveFollow = true;
  other.follow.targetUID = 42;
  toPos->Set<int>("u", v);
  toPos->Start(1);
  EXPECT_EQ(other.moveTo.method, MoveToMethod::Pos);
  MoveExpectVec(other.moveTo.pos, {1, 2, 3}, "to pos");
  EXPECT_FALSE(other.moveTo.arrive);
  EXPECT_FALSE(other.moveTo.arriveDead);
  EXPECT_FALSE(other.moveTo.arriveFollow);
  EXPECT_EQ(other.follow.targetUID, 42) << "follow untouched";
}

}  // namespace
}  // namespace battle
