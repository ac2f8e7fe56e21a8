// Status counters and animation speed set by graph tasks.
#include <gtest/gtest.h>

#include <map>

#include "battle/core/BattleDisplay.h"
#include "battle/core/BattleWorld.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"
#include "core/testing/LogCapture.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Builds a graph with the single SetActorStatus action. The status is passed in as JSON and fixed
// for the graph's life, while the unit and the direction are variables that a test can change
// between starts.
std::unique_ptr<GraphRunner> StatusGraph(Json status) {
  return ActionGraph(
      GameTask("SetActorStatus", {{"inUID", Var("u")}, {"inStatus", std::move(status)}, {"inAddOrRemove", Var("add")}}),
      {{"u", VarDecl("int", 0)}, {"add", VarDecl("bool", true)}});
}

TEST(StatusTasksTest, CountersAreCountedAndNeverNegative) {
  struct Case {
    const char* what;
    bool hero;
    config::StatusTag tag;
    std::vector<bool> steps;  // true adds, false removes
    std::int32_t want;
    // Whether the counters exist at the end: an add creates them, a remove alone does not, and
    // they stay once they have fallen back to 0.
    bool wantArray;
  };
  const Case cases[] = {
      {"add Hide makes the counters", false, config::StatusTag::Hide, {true}, 1, true},
      {"remove without counters makes none", false, config::StatusTag::Hide, {false}, 0, false},
      {"remove at 0 stays 0", false, config::StatusTag::Hide, {true, false, false}, 0, true},
      {"two adds, one remove", false, config::StatusTag::Unbeat, {true, true, false}, 1, true},
      {"Dead on an enemy", false, config::StatusTag::Dead, {true}, 1, true},
      {"Dead never added to a hero", true, config::StatusTag::Dead, {true}, 0, false},
  };
  for (const Case& c : cases) {
    // A new graph for each case brings its own world, so counters raised in one case cannot leak
    // into the next.
    auto run = StatusGraph(static_cast<int>(c.tag));
    ASSERT_TRUE(run->Read()) << run->error;
    BattleWorld& w = run->world();
    const UID u = c.hero ? AddHero(w, 0, 100) : AddUnit(w, IDType::Enemy, 1);
    run->Set<int>("u", u);
    // Each start runs the action once, so {true, true, false} counts 1, 2, 1, and {true, false,
    // false} counts 1, 0, 0.
    for (bool add : c.steps) {
      run->Set<bool>("add", add);
      run->Start(1);
    }
    const Status& s = w.GetActor(u).status;
    EXPECT_EQ(s.Get(c.tag), c.want) << c.what;
    EXPECT_EQ(s.hasValues, c.wantArray) << c.what;
    // The other counters must read 0 even in the cases that never created any.
    for (int i = 0; i < Status::Count; ++i) {
      if (i != static_cast<int>(c.tag)) {
        EXPECT_EQ(s.Values()[static_cast<std::size_t>(i)], 0) << c.what << " counter " << i;
      }
    }
  }
}

TEST(StatusTasksTest, HeroDeadCanBeRemovedAndOutOfRangeStatusIsLogged) {
  auto graph =
      ActionGraph(GameTask("SetActorStatus", {{"inUID", Var("u")}, {"inStatus", Var("tag")}, {"inAddOrRemove", Var("add")}}),
                  {{"u", VarDecl("int", 0)}, {"add", VarDecl("bool", false)}, {"tag", VarDecl("int", 0)}});
  ASSERT_TRUE(graph->Read()) << graph->error;
  BattleWorld& w = graph->world();
  const UID hero = AddHero(w, 0, 100);
  // The counter is raised directly because the action refuses to add Dead to a hero; removing it
  // is allowed.
  w.GetActor(hero).status.Add(config::StatusTag::Dead, 1);
  graph->Set<int>("u", hero);
  // `tag` and `add` still have their initial 0 and false, so this start removes status 0, which
  // the next check relies on being Dead.
  graph->Start(1);
  EXPECT_EQ(w.GetActor(hero).status.Get(config::StatusTag::Dead), 0);

  // One value below the range and one past its end. The range check comes first in the action, so
  // each start logs one error and returns before touching the unit; a new capture per value keeps
  // the counts apart.
  for (int bad : {-1, 23}) {
    core::LogCapture log;
    graph->Set<int>("tag", bad);
    graph->Set<bool>("add", true);
    graph->Start(1);
    EXPECT_EQ(log.Count(platform::LogType::Error), 1u) << bad;
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "outside the counters")) << bad;
  }
}

// Has both interfaces because the unit's model holds an IModelObject and the action finds
// ISpriteBody on it by dynamic_cast. It keeps the last speed given for each animation name.
class StatusTestSprite final : public IModelObject, public ISpriteBody {
 public:
  const std::string& Res() const override { return res_; }
  std::int32_t ID() const override { return 1; }
  std::int32_t Tag() const override { return 0; }
  void SetTag(std::int32_t) override {}
  IModelObjectFactory* Factory() const override { return nullptr; }
  void SetTimeScale(const std::string& animName, float speed) override { speeds[animName] = speed; }
  std::map<std::string, float> speeds;

 private:
  std::string res_ = "sprite";
};

TEST(StatusTasksTest, AnimTimeScaleReachesSpriteBodiesOnly) {
  // The second action leaves out `inTimeScale`, so "idle" must arrive with the field's default of
  // 1.
  auto run = ActionsGraph({GameTask("SetAnimTimeScale", {{"inUID", Var("u")}, {"inAnimName", "walk"}, {"inTimeScale", 0.5}}),
                           GameTask("SetAnimTimeScale", {{"inUID", Var("u")}, {"inAnimName", "idle"}})},
                          {{"u", VarDecl("int", 0)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  const UID sprite = AddUnit(w, IDType::Enemy, 1);
  const UID bare = AddUnit(w, IDType::Enemy, 2);
  auto obj = std::make_shared<StatusTestSprite>();
  w.GetActor(sprite).model.obj = obj;
  run->Set<int>("u", sprite);
  run->Start(1);
  EXPECT_EQ(obj->speeds, (std::map<std::string, float>{{"walk", 0.5f}, {"idle", 1.0f}}));
  run->Set<int>("u", bare);
  run->Start(1);  // no display object: nothing, and the action still ends
}

}  // namespace
}  // namespace battle
