// Random map points from scripted draws: height bounds, polygon retries and circles.
#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/ScriptedRandom.h"

namespace battle {
namespace {

using namespace battle::testkit;
using platform::Vector3;

struct RandomPosOutcome {
  Vector3 pos;
  // A candidate point takes two values, so 60 stands for 30 candidates.
  std::size_t draws = 0;
};

// Runs the task on a 20 x 40 map with the wall at y -15 and the given draws.
RandomPosOutcome RandomPosRun(const std::string& task, Json fields, std::vector<double> script) {
  // The cases leave outPos out; it is bound here to the variable read back after the run. The
  // fields are a by-value copy, so the case table stays unchanged.
  fields["outPos"] = Var("p");
  auto run = ActionGraph(GameTask(task, fields), {{"p", VarDecl("Vector3", Json::array({-7, -7, -7}))}});
  EXPECT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  w.map.mapSize = {20, 40};
  w.player().actor.body.pos = {0, -15, 0};
  // Kept in a local pointer too, so that its draws can be read after the run.
  auto random = std::make_shared<ScriptedRandom>(std::move(script));
  w.random = random;
  run->Start(1);
  return {run->Get<Vector3>("p"), random->draws.size()};
}

// Builds a script of equal pairs with a tail: 29 pairs and one tail pair make 60 values. Only the
// last candidate then lands elsewhere, which shows where the retries ended.
std::vector<double> RandomPosRepeat(std::vector<double> pair, int times, std::vector<double> tail = {}) {
  std::vector<double> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), pair.begin(), pair.end());
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

TEST(RandomPositionTasksTest, Cases) {
  // Vertices are offsets from inPos: around (0, 2.5) this square spans y from 1.5 to 3.5, so the
  // candidate (0, 2.5) is inside.
  const Json square = Json::array({Json::array({-1, -1}), Json::array({1, -1}), Json::array({1, 1}), Json::array({-1, 1})});
  // The vertices lie at least 100 from the centre on both axes while the map ends at x 10, so no
  // candidate can be inside.
  const Json farSquare = Json::array({Json::array({100, 100}), Json::array({101, 100}), Json::array({101, 101})});
  struct Case {
    const char* what;
    std::string task;
    Json fields;
    std::vector<double> script;
    Vector3 want;
    std::size_t draws;
  };
  // x runs from -10 to 10 and y from the bound to 20: with the wall at -15, a draw of 0.5 gives
  // -15 + 0.5 * 35 = 2.5. A bound below the map is held at -20, so 0.5 gives 0. A circle takes the
  // angle first, then the share of the radius: 0.25 is a quarter turn and 0.5 * 4 is 2, so x goes
  // from 1 to 3.
  const Case cases[] = {
      {"default bound is the wall line", "GetRandomPos", Json::object(), {0.5, 0.5}, {0, 2.5f, 0}, 2},
      {"lowest x", "GetRandomPos", Json::object(), {0.0, 0.0}, {-10, -15, 0}, 2},
      {"absolute bound below the map", "GetRandomPos", {{"inAbs", true}, {"minY", -100.0}}, {0.5, 0.5}, {0, 0, 0}, 2},
      {"bound above the wall", "GetRandomPos", {{"minY", 5.0}}, {0.5, 0.0}, {0, -10, 0}, 2},
      {"polygon without vertices: first candidate",
       "GetRandomPosPolygon",
       {{"inPos", Json::array({0, 0, 0})}},
       {0.5, 0.5},
       {0, 2.5f, 0},
       2},
      {"polygon: retried until inside",
       "GetRandomPosPolygon",
       {{"inPos", Json::array({0, 2.5, 0})}, {"inPoints", square}},
       {0.9, 0.9, 0.5, 0.5},
       {0, 2.5f, 0},
       4},
      {"polygon off the map: the 30th candidate",
       "GetRandomPosPolygon",
       {{"inPos", Json::array({0, 0, 0})}, {"inPoints", farSquare}},
       RandomPosRepeat({0.5, 0.5}, 29, {0.0, 0.0}),
       {-10, -15, 0},
       60},
      {"outside, no vertices: the 10th candidate",
       "GetRandomPosButPolygon",
       {{"inPos", Json::array({0, 0, 0})}},
       RandomPosRepeat({0.5, 0.5}, 9, {0.0, 0.0}),
       {-10, -15, 0},
       20},
      {"outside: first outside candidate",
       "GetRandomPosButPolygon",
       {{"inPos", Json::array({0, 2.5, 0})}, {"inPoints", {{"_value", square}}}},
       {0.5, 0.5, 0.0, 0.0},
       {-10, -15, 0},
       4},
      {"circle: angle from +y toward +x",
       "GetRandomPosCircle",
       {{"inPos", Json::array({1, 2, 3})}, {"inRadius", 4.0}},
       {0.25, 0.5},
       {3, 2, 3},
       2},
      {"circle of radius 0 held in the map",
       "GetRandomPosCircle",
       {{"inPos", Json::array({30, 2, 0})}, {"inRadius", 0.0}},
       {0.7, 0.7},
       {10, 2, 0},
       2},
      {"circle below the bound",
       "GetRandomPosCircle",
       {{"inPos", Json::array({0, -30, 0})}, {"inRadius", 1.0}},
       {0.0, 0.5},
       {0, -15, 0},
       2},
  };
  for (const Case& c : cases) {
    const RandomPosOutcome got = RandomPosRun(c.task, c.fields, c.script);
    EXPECT_NEAR(got.pos.x, c.want.x, 1e-4) << c.what;
    EXPECT_NEAR(got.pos.y, c.want.y, 1e-4) << c.what;
    EXPECT_NEAR(got.pos.z, c.want.z, 1e-4) << c.what;
    // Compared as well because repeated candidates share one position, which alone would not tell
    // how many were tried.
    EXPECT_EQ(got.draws, c.draws) << c.what;
  }
}

}  // namespace
}  // namespace battle
