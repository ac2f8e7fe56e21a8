// Follow, shared status, orbit, redirect and temporary speed set by graph tasks.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;
using platform::Vector3;

// Runs the movement tasks on units in a graph's own world and reads back the records they leave on
// the acting unit. FollowGraph takes the unit and target from the variables "u" and "t", which
// lets a test start the same graph again with another target, while the extra fields stay fixed
// for the graph's life. Each graph brings its own world, so units must be added to the world of
// the graph that will name them. Several tests start a graph more than once and expect the record
// from the earlier start to be kept or extended, so the order of the starts matters.
std::unique_ptr<GraphRunner> FollowGraph(const std::string& task, Json extra = Json::object()) {
  extra["inUID"] = Var("u");
  extra["inTarget"] = Var("t");
  return ActionGraph(GameTask(task, std::move(extra)), {{"u", VarDecl("int", 0)}, {"t", VarDecl("int", 0)}});
}

// SetFollowStatus of the unit "u" toward "t" with the status "s".
std::unique_ptr<GraphRunner> FollowStatusGraph() {
  // The status comes from a variable too, so one graph can add several bits in turn.
  return ActionGraph(GameTask("SetFollowStatus", {{"inUID", Var("u")}, {"inTarget", Var("t")}, {"inStatus", Var("s")}}),
                     {{"u", VarDecl("int", 0)}, {"t", VarDecl("int", 0)}, {"s", VarDecl("int", 0)}});
}

TEST(FollowTasksTest, FollowPutsTheFollowerOnItsTargetOrKillsIt) {
  // Each pass has its own graph and world, so a follower killed in one pass cannot affect the
  // other.
  for (bool syncDeath : {false, true}) {
    auto run = FollowGraph("SetActorFollow", {{"inSyncDeath", syncDeath}});
    ASSERT_TRUE(run->Read()) << run->error;
    BattleWorld& w = run->world();
    const UID u = AddUnit(w, IDType::HeroBullet, 1);
    const UID t = AddUnit(w, IDType::Enemy, 2);
    w.GetActor(t).body.pos = {4, 5, 6};
    run->Set<int>("u", u);
    run->Set<int>("t", t);
    run->Start(1);
    Actor& f = w.GetActor(u);
    EXPECT_EQ(f.follow.targetUID, static_cast<int>(t));
    EXPECT_EQ(f.follow.followDeath, syncDeath);
    EXPECT_EQ(f.body.pos.y, 5);

    // No unit answers to -1. The task then adds Dead only when inSyncDeath is set, and it skips
    // the branch that writes the follow record, so the old target stays in it.
    run->Set<int>("t", -1);
    run->Start(1);
    EXPECT_EQ(f.status.Get(config::StatusTag::Dead), syncDeath ? 1 : 0) << syncDeath;
    EXPECT_EQ(f.follow.targetUID, static_cast<int>(t)) << "a missing target changes the record not";
  }
}

TEST(FollowTasksTest, FollowStatusBitsCollectPerTarget) {
  auto graph = FollowStatusGraph();
  ASSERT_TRUE(graph->Read()) << graph->error;
  BattleWorld& w = graph->world();
  const UID u = AddUnit(w, IDType::Enemy, 1);
  const UID t1 = AddUnit(w, IDType::Enemy, 2);
  const UID t2 = AddUnit(w, IDType::Enemy, 3);
  FollowStatus& fs = w.GetActor(u).followStatus;
  graph->Set<int>("u", u);
  graph->Set<int>("t", t1);
  graph->Set<int>("s", 0);
  graph->Start(1);
  // Status 0 gave bit 0 (0x1) and status 8 gives bit 8 (0x100); with the target unchanged they
  // join to 0x101.
  graph->Set<int>("s", 8);
  graph->Start(1);
  EXPECT_EQ(fs.status, 0x101);
  // The status is still 8, so the new target's set starts with 0x100 alone and the bit 0 collected
  // for the first target is dropped.
  graph->Set<int>("t", t2);
  graph->Start(1);
  EXPECT_EQ(fs.status, 0x100);
  EXPECT_EQ(fs.targetUID, static_cast<int>(t2));
  // The shift count is -1 & 31 = 31, and 0x80000000 joins the 0x100 already there. The stored int
  // is then negative, hence the comparison as unsigned.
  graph->Set<int>("s", -1);  // None: bit 31
  graph->Start(1);
  EXPECT_EQ(static_cast<std::uint32_t>(fs.status), 0x80000100u);

  // The default status is None.
  auto byDefault = FollowGraph("SetFollowStatus");
  const UID a = AddUnit(byDefault->world(), IDType::Enemy, 1);
  const UID b = AddUnit(byDefault->world(), IDType::Enemy, 2);
  byDefault->Set<int>("u", a);
  byDefault->Set<int>("t", b);
  byDefault->Start(1);
  EXPECT_EQ(static_cast<std::uint32_t>(byDefault->world().GetActor(a).followStatus.status), 0x80000000u);
}

// The target moving up its list (an earlier unit left) changes its uid's slot, not the target: a
// graph that names it by its uid of now still adds to the bits it collected, the Dead bit too.
TEST(FollowTasksTest, FollowStatusBitsStayWithATargetThatMovedUpItsList) {
  auto graph = FollowStatusGraph();
  ASSERT_TRUE(graph->Read()) << graph->error;
  BattleWorld& w = graph->world();
  // Added before the other two, so that its removal moves them up the list.
  const UID gone = AddUnit(w, IDType::Enemy, 1);
  const UID u = AddUnit(w, IDType::Enemy, 2);
  const UID t = AddUnit(w, IDType::Enemy, 3);
  graph->Set<int>("u", u);
  graph->Set<int>("t", t);
  graph->Set<int>("s", 0);
  graph->Start(1);
  RemoveUnit(w, gone);
  // The old uid still finds the target, whose own uid field holds the new slot.
  const UID now = w.GetActor(t).uid;
  ASSERT_NE(now, t) << "the target had to move for the test to mean anything";
  graph->Set<int>("t", now);
  graph->Set<int>("s", 8);
  graph->Start(1);
  const FollowStatus& fs = w.GetActor(u).followStatus;
  // The stored old uid and the new one count as the same unit, so bit 8 joins bit 0. Comparing the
  // plain numbers would have started a new set with 0x100.
  EXPECT_EQ(fs.status, 0x101);
  EXPECT_EQ(fs.targetUID, static_cast<int>(now));
}

TEST(FollowTasksTest, RedirectTurnsAtOnceAndMoveAroundFillsTheOrbit) {
  struct Case {
    Vector3 target;
    float rotation;
  };
  // The rotation is the direction's angle less 90, so 0 means facing up: up is 90 - 90 = 0, down
  // is -90 - 90 = -180, left is 180 - 90 = 90. A target on the unit's own position gives a zero
  // direction, read as angle 0, hence -90.
  const Case cases[] = {{{0, 1, 0}, 0}, {{0, -1, 0}, -180}, {{1, 0, 0}, -90}, {{-1, 0, 0}, 90}, {{0, 0, 0}, -90}};
  auto run = FollowGraph("SetActorRedirectAngle");
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  const UID u = AddUnit(w, IDType::HeroBullet, 1);
  const UID t = AddUnit(w, IDType::Enemy, 2);
  run->Set<int>("u", u);
  run->Set<int>("t", t);
  for (const Case& c : cases) {
    w.GetActor(t).body.pos = c.target;
    run->Start(1);
    EXPECT_NEAR(w.GetActor(u).body.rotation, c.rotation, 1e-3) << c.target.x << "," << c.target.y;
    EXPECT_EQ(w.GetActor(u).redirect.targetUID, static_cast<int>(t));
  }

  auto orbit = FollowGraph("SetActorMoveAround", {{"inPos", Json::array({1, 2, 0})}, {"inRadius", 3.0}, {"inSpeed", 1.5}});
  const UID o = AddUnit(orbit->world(), IDType::HeroBullet, 1);
  const UID c = AddUnit(orbit->world(), IDType::Enemy, 2);
  // The missing centre must be tried before the real one: the task only ever sets enable, so a
  // valid orbit started first would leave it true.
  orbit->Set<int>("u", o);
  orbit->Set<int>("t", -1);
  orbit->Start(1);
  EXPECT_FALSE(orbit->world().GetActor(o).moveAround.enable) << "missing centre";
  orbit->Set<int>("t", c);
  orbit->Start(1);
  const MoveAround& m = orbit->world().GetActor(o).moveAround;
  EXPECT_TRUE(m.enable);
  EXPECT_EQ(m.target, static_cast<int>(c));
  EXPECT_EQ(m.offset.y, 2);
  EXPECT_EQ(m.radius, 3);
  EXPECT_EQ(m.speed, 1.5f);
}

TEST(FollowTasksTest, TemporarySpeedAndItsReset) {
  // Both actions run within one start, in this order; the reset reads the bakSpeed that the first
  // action has just written.
  auto run = ActionsGraph(
      {GameTask("SetActorSpeed", {{"inUID", Var("u")}, {"inValue", 3.0}}), GameTask("ResetActorSpeed", {{"inUID", Var("u")}})},
      {{"u", VarDecl("int", 0)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  // A share of -0.5 halves the speed of 3 to 1.5. A share of -0.9 would leave a factor of 0.1,
  // which is raised to ActorMinSpeedPct where that is larger.
  for (double pct : {-0.5, -0.9}) {
    const UID u = AddUnit(w, IDType::Enemy, 1);
    Actor& a = w.GetActor(u);
    // SetActorSpeed leaves the speed of a unit without an attribute record alone, so the test
    // supplies one, with its share set before the run.
    a.attribute = std::make_shared<Attribute>();
    (*a.attribute)[AttributeType::SpeedPct] = pct;
    run->Set<int>("u", u);
    run->Start(1);
    EXPECT_EQ(a.move.bakSpeed, 3);
    EXPECT_EQ((*a.attribute)[AttributeType::Speed], 3) << "the reset puts back the temporary speed";
    // The cast gives std::max two arguments of one type, as pct + 1 is a double.
    const double factor = std::max(pct + 1, static_cast<double>(w.Params().ActorMinSpeedPct));
    EXPECT_NEAR(a.move.speed, factor * 3, 1e-5) << pct;
  }
}

}  // namespace
}  // namespace battle
