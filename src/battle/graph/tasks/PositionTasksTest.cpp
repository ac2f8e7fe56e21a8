// Position, heading, born-place and hero-seat tasks, each run in a graph of its own.
#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/ScriptedRandom.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;
using platform::Vector3;

// A start value that no successful case produces, so finding -7 after a run means that the task
// wrote nothing.
const Json kPositionUnset = Json::array({-7, -7, -7});

// Compares axis by axis, so a failure shows which axis is off, and `what` names the case.
void PositionExpectVec(const Vector3& got, const Vector3& want, const std::string& what) {
  EXPECT_FLOAT_EQ(got.x, want.x) << what;
  EXPECT_FLOAT_EQ(got.y, want.y) << what;
  EXPECT_FLOAT_EQ(got.z, want.z) << what;
}

TEST(PositionTasksTest, GetPosHoldsInsideTheMapOnlyWhenAsked) {
  struct Case {
    const char* what;
    Json fields;  // beside inUID and outPos
    Vector3 pos;
    Vector3 want;
  };
  const Case cases[] = {
      {"no limit (default), outside the map", Json::object(), {50, 70, 3}, {50, 70, 3}},
      {"limit, below the wall", {{"isLimit", true}}, {2, -18, 3}, {2, -15, 3}},
      {"limit, outside the map", {{"isLimit", true}}, {50, 70, 3}, {10, 20, 3}},
      {"limit, minY above the wall", {{"isLimit", true}, {"minY", 5.0}}, {2, -12, 0}, {2, -10, 0}},
  };
  // Each case builds its own graph and world, so no position or output carries over from the case
  // before.
  for (const Case& c : cases) {
    Json fields = c.fields;
    fields["inUID"] = Var("u");
    fields["outPos"] = Var("p");
    // The unit can only be added once the graph's world exists, so `u` starts at 0 and gets the
    // real uid just before the start.
    auto run = ActionGraph(GameTask("GetPos", fields), {{"u", VarDecl("int", 0)}, {"p", VarDecl("Vector3", kPositionUnset)}});
    ASSERT_TRUE(run->Read()) << run->error;
    BattleWorld& w = run->world();
    // A map of 20 by 40 reaches 10 in x and 20 in y from its centre at the origin, which is why
    // (50, 70) is held at (10, 20). The z of 3 passes through unchanged.
    w.map.mapSize = {20, 40};
    // The player's unit stands for the wall. Its y of -15 is the floor for the limited cases: -18
    // rises to -15, and with minY 5 the floor becomes -10.
    w.player().actor.body.pos = {0, -15, 0};
    const UID u = AddUnit(w, IDType::Enemy, 1);
    w.GetActor(u).body.pos = c.pos;
    run->Set<int>("u", u);
    run->Start(1);
    PositionExpectVec(run->Get<Vector3>("p"), c.want, c.what);
  }
}

TEST(PositionTasksTest, GetDirIsTheHeadingInDegrees) {
  struct Case {
    Vector3 dir;
    float want;
  };
  // The zero vector comes first, while `d` still holds -7, so its 0 must really have been written.
  // The last case shows that the length of the vector does not matter.
  const Case cases[] = {{{0, 0, 0}, 0}, {{1, 0, 0}, 0}, {{0, 1, 0}, 90}, {{0, -1, 0}, -90}, {{-1, 0, 0}, 180}, {{3, 3, 0}, 45}};
  auto run = ActionGraph(GameTask("GetDir", {{"inUID", Var("u")}, {"outDir", Var("d")}}),
                         {{"u", VarDecl("int", 0)}, {"d", VarDecl("float", -7.0)}});
  const UID u = AddUnit(run->world(), IDType::Enemy, 1);
  run->Set<int>("u", u);
  // One graph is started again for each case, and the task reads the heading anew at every start.
  for (const Case& c : cases) {
    run->world().GetActor(u).move.dir = c.dir;
    run->Start(1);
    EXPECT_NEAR(run->Get<float>("d"), c.want, 1e-3) << c.dir.x << "," << c.dir.y;
  }
  // -1 names no unit. The output is put back to -7 first, as it still holds the 45 of the last
  // case.
  run->Set<int>("u", -1);
  run->Set<float>("d", -7);
  run->Start(1);
  EXPECT_EQ(run->Get<float>("d"), -7);
}

TEST(PositionTasksTest, BodyReads) {
  // All five tasks run in a single start, each writing a variable of its own, so none can hide
  // another's result.
  auto run = ActionsGraph(
      {GameTask("GetBodyDir", {{"inStartUID", Var("a")}, {"inEndUID", Var("b")}, {"outDir", Var("dir")}}),
       GameTask("GetBodyRadius", {{"inUID", Var("a")}, {"outPos", Var("r")}}),
       GameTask("GetBodyRadius", {{"inUID", Var("a")}, {"outPos", Var("rs")}, {"inConsiderScale", true}}),
       GameTask("GetActorOffsetPos", {{"inUID", Var("a")}, {"inOffset", Json::array({1, 2, 3})}, {"outPos", Var("off")}}),
       GameTask("GetBodyWallXPos", {{"inUID", Var("a")}, {"inYOffsetToWall", 2.5}, {"outPos", Var("wx")}})},
      {{"a", VarDecl("int", 0)},
       {"b", VarDecl("int", 0)},
       {"dir", VarDecl("Vector3", kPositionUnset)},
       {"r", VarDecl("float", -7.0)},
       {"rs", VarDecl("float", -7.0)},
       {"off", VarDecl("Vector3", kPositionUnset)},
       {"wx", VarDecl("Vector3", kPositionUnset)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  w.player().actor.body.pos = {0, -15, 0};
  const UID a = AddUnit(w, IDType::Enemy, 1);
  const UID b = AddUnit(w, IDType::Enemy, 2);
  w.GetActor(a).body.pos = {1, 2, 4};
  w.GetActor(a).body.radius = 0.5f;
  w.GetActor(a).body.scale = 2;
  w.GetActor(b).body.pos = {4, 6, 4};
  run->Set<int>("a", a);
  run->Set<int>("b", b);
  run->Start(1);
  // (4, 6, 4) minus (1, 2, 4). The length is 5, so a normalised result would fail here.
  PositionExpectVec(run->Get<Vector3>("dir"), {3, 4, 0}, "body dir");
  EXPECT_FLOAT_EQ(run->Get<float>("r"), 0.5f);
  EXPECT_FLOAT_EQ(run->Get<float>("rs"), 1.0f);
  // (1, 2, 4) plus (1, 2, 3); z takes part in the offset too.
  PositionExpectVec(run->Get<Vector3>("off"), {2, 4, 7}, "offset");
  // The height is -15 + 2.5, while x and z are those of unit a.
  PositionExpectVec(run->Get<Vector3>("wx"), {1, -12.5f, 4}, "wall x");

  // With a as both start and end, the zero vector is a real result and replaces the (3, 4, 0) of
  // the first run.
  run->Set<int>("b", a);
  run->Start(1);
  PositionExpectVec(run->Get<Vector3>("dir"), {0, 0, 0}, "same unit twice");
  // Reset so that a missing end unit, which writes nothing, can be told from the zero vector just
  // checked.
  run->Set<Vector3>("dir", {-7, -7, -7});
  run->Set<int>("b", -1);
  run->Start(1);
  PositionExpectVec(run->Get<Vector3>("dir"), {-7, -7, -7}, "end missing");
}

TEST(PositionTasksTest, BornPlaceStaticOrFollowingAUnit) {
  // The set runs before the get within one start, so each read sees what the same run stored or
  // refused to store.
  auto run = ActionsGraph(
      {GameTask("SetActorBornPlace", {{"inUID", Var("u")}, {"inFromUID", Var("from")}, {"inFromPos", Json::array({5, 6, 0})}}),
       GameTask("GetActorBornPlace", {{"inUID", Var("u")}, {"outPos", Var("p")}, {"outFromUID", Var("f")}})},
      {{"u", VarDecl("int", 0)},
       {"from", VarDecl("int", 0)},
       {"p", VarDecl("Vector3", kPositionUnset)},
       {"f", VarDecl("int", -7)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  const UID u = AddUnit(w, IDType::Enemy, 1);
  const UID leader = AddUnit(w, IDType::Enemy, 2);
  w.GetActor(leader).body.pos = {8, 9, 0};
  run->Set<int>("u", u);

  // `from` is still 0, which selects the static branch and stores the point (5, 6, 0).
  run->Start(1);  // static
  PositionExpectVec(run->Get<Vector3>("p"), {5, 6, 0}, "static");
  EXPECT_EQ(run->Get<int>("f"), 0);

  run->Set<int>("from", leader);
  run->Start(1);  // dynamic: the leader's position at the read
  PositionExpectVec(run->Get<Vector3>("p"), {8, 9, 0}, "following");
  EXPECT_EQ(run->Get<int>("f"), static_cast<int>(leader));

  // The record now holds the leader's uid and a zeroed point from the run before. The next set
  // finds no such unit and returns without writing, so the read gives (0, 0, 0) and not the (5, 6,
  // 0) still passed as inFromPos.
  RemoveUnit(w, leader);
  // Setting the gone unit as the born place changes nothing; the read then gives the stored point.
  run->Start(1);
  EXPECT_EQ(w.GetActor(u).birthPlace.fromUID, static_cast<int>(leader));
  PositionExpectVec(run->Get<Vector3>("p"), {0, 0, 0}, "leader gone");
  EXPECT_EQ(run->Get<int>("f"), static_cast<int>(leader));
}

TEST(PositionTasksTest, HeroSeatsTestTheSlotEntryAndRandomHero) {
  auto run = ActionsGraph({GameTask("GetHeroSeatPos", {{"inUID", Var("h")}, {"outPos", Var("p")}}),
                           GameTask("GetHeroSeatID", {{"inUID", Var("h")}, {"outSeatID", Var("s")}}),
                           GameTask("GetRandomHero", {{"outUID", Var("r")}})},
                          {{"h", VarDecl("int", 0)},
                           {"p", VarDecl("Vector3", kPositionUnset)},
                           {"s", VarDecl("int", -7)},
                           {"r", VarDecl("int", -7)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  // Run before any hero is added, so GetRandomHero takes its empty-list branch and replaces the -7
  // with 0.
  run->Start(1);
  EXPECT_EQ(run->Get<int>("r"), 0) << "no hero";

  // One place for each seat. The hero added second has seat 2 and is expected at (2, 2).
  w.map.battlePos = {{1, 1}, {2, 2}, {3, 3}};
  AddHero(w, 0, 100);
  const UID second = AddHero(w, 1, 200);
  // One draw for each of the four cases below. With two heroes, 0.99 picks the last index, which
  // is the second hero.
  w.random = std::make_shared<ScriptedRandom>(std::vector<double>{0.99, 0.99, 0.99, 0.99});
  struct Case {
    const char* what;
    std::int32_t uid;
    Vector3 pos;
    int seat;
  };
  // The two made-up ids differ from the second hero's uid in the instance number or in the kind,
  // so each is turned down by a different test in SeatHero.
  const Case cases[] = {
      {"hero", second, {2, 2, 0}, 2},
      {"stale instance", UID(IDType::Hero, 0, second.Ins() + 1, 1), {-7, -7, -7}, -7},
      {"not a hero id", UID(IDType::Enemy, 0, second.Ins(), 1), {-7, -7, -7}, -7},
      {"-1", -1, {-7, -7, -7}, -7},
  };
  for (const Case& c : cases) {
    run->Set<int>("h", c.uid);
    // The first case writes both outputs, so they are reset before every run; otherwise a refused
    // id would show the earlier hero's values.
    run->Set<Vector3>("p", {-7, -7, -7});
    run->Set<int>("s", -7);
    run->Start(1);
    PositionExpectVec(run->Get<Vector3>("p"), c.pos, c.what);
    EXPECT_EQ(run->Get<int>("s"), c.seat) << c.what;
    // The random pick does not depend on `h`, so it must succeed even in the cases where the seat
    // lookups write nothing.
    EXPECT_EQ(run->Get<int>("r"), static_cast<int>(second)) << c.what;
  }
}

}  // namespace
}  // namespace battle
