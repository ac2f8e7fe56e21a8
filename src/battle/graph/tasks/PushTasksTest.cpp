// Push tasks: the no-push levels, the control chance and its draw, priorities
// kept until a reset, pulls toward a target, and what a pushed enemy hit.
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BulletEntity.h"
#include "battle/graph/GraphValue.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/BuffTestKit.h"
#include "battle/testing/ScriptedRandom.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/EnemyMoveSystem2.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/testing/UnitTestKit.h"
#include "core/testing/LogCapture.h"

namespace battle {
namespace {

using namespace battle::testkit;
using platform::Vector3;

// A world with one enemy to push and one pet as the caster, kept across several task runs. The
// push record therefore carries over from one Run to the next, which the priority tests rely on;
// tests that need a fresh record build a new bed or run CancelPush.
struct PushBed {
  explicit PushBed(double controlLimit = 2.0) {
    BattleWorldBuilder builder = UnitBuilder();
    builder.Tables().Add(EnemyRow(9002, 100, 0));
    // The cap must be set before Build. The default of 2 leaves a chance of 1 uncapped, so only
    // the cases that pass a lower limit feel it.
    builder.Parameters([controlLimit](BattleClientParameters& p) { p.ControlLimit = controlLimit; });
    h = builder.Build();
    enemy = w().enemyList.Ref(NpcHelper::CreateNpc(w(), 9002, {0, 0, 0}, {}, 0).value).uid;
    caster = AddUnit(w(), IDType::Pet, 1);
    // The chance test writes Control and AntiControl through the attribute pointers, so both units
    // need them set.
    EnsureAttribute(w().GetActor(caster));
    EnsureAttribute(w().GetActor(enemy));
  }
  BattleWorld& w() { return *h.world; }
  Actor& e() { return w().GetActor(enemy); }
  // The world's random source owns the script after this returns. The reference is good only until
  // the next call replaces that source, so read Remaining before scripting again.
  ScriptedRandom& Script(std::vector<double> draws) {
    auto s = std::make_shared<ScriptedRandom>(std::move(draws));
    w().random = s;
    return *s;
  }
  void Run(const std::string& task, Json fields) {
    // Each call builds a new graph over the same world. The ASSERT leaves only this helper when
    // reading fails, and the calling test goes on.
    WorldGraph run(w(), GameTask(task, std::move(fields)), {});
    ASSERT_TRUE(run.Read()) << task << ": " << run.error;
    run.Start(1);
  }
  // The default is a forced push of distance 2 in 0.5 s along +y, which takes no draw. Entries in
  // `extra` replace those with the same key, so a test names only what it changes.
  Json Push(Json extra = Json::object()) {
    Json f = {{"inUID", enemy.value}, {"inCaster", caster.value},       {"inPushID", 3}, {"inTime", 0.5f}, {"inDist", 2.0f},
              {"inForce", true},      {"inDir", Json::array({0, 2, 0})}};
    for (auto& [k, v] : extra.items()) f[k] = v;
    return f;
  }
  BattleHarness h;
  UID enemy, caster;
};

TEST(PushTasksTest, NoPushLevelsAndTheTagsThatIgnoreThem) {
  struct Case {
    std::int32_t level;
    bool tagsMeet;
    bool noPushBlocks, noPush2Blocks;
  };
  // NoPush belongs to level 0 and NoPush2 to level 1. Meeting tags lift the levels up to the given
  // one: at 0 only NoPush is ignored, at 1 both are, and at -1 neither is. Without meeting tags
  // both always block.
  const Case cases[] = {
      {-1, false, true, true}, {-1, true, true, true}, {0, false, true, true},
      {0, true, false, true},  {1, false, true, true}, {1, true, false, false},
  };
  for (const Case& c : cases) {
    for (config::StatusTag tag : {config::StatusTag::NoPush, config::StatusTag::NoPush2}) {
      PushBed b;
      b.e().status.Add(tag, 1);
      // The pushed unit is an enemy, so the Enemy bit meets its tags and the Player bit does not.
      const std::int32_t ignore = c.tagsMeet ? FlagValue(config::UnitTag::Enemy) : FlagValue(config::UnitTag::Player);
      b.Run("DoPush", b.Push({{"inIgnoreLevel", c.level}, {"inIgnoreNoPush", ignore}}));
      const bool blocks = tag == config::StatusTag::NoPush ? c.noPushBlocks : c.noPush2Blocks;
      // A new record has speed 0, so a speed still at 0 means that the push was refused.
      EXPECT_EQ(b.e().push.speed == 0, blocks)
          << "level " << c.level << " tags " << c.tagsMeet << " status " << static_cast<int>(tag);
    }
  }
  PushBed b;
  b.Run("DoPush", b.Push());
  // The speed is 2 * 2 / 0.5 = 8, and 8 / 0.5 = 16 brings it to 0 in exactly 0.5 s. The direction
  // given as (0, 2, 0) is stored with length 1.
  EXPECT_FLOAT_EQ(b.e().push.speed, 8) << "2 over 0.5 s starts at twice the mean";
  EXPECT_FLOAT_EQ(b.e().push.deceleration, 16);
  EXPECT_EQ(b.e().push.dir, Vector3(0, 1, 0));
  EXPECT_TRUE(b.e().push.needHandle);
}

TEST(PushTasksTest, TheControlChanceIsDrawnOnceAndCappedAndSpentEvenWhenThePushIsRefused) {
  struct Case {
    const char* what;
    double limit, control, anti, draw;
    bool pushed;
  };
  // The chance is control + 1 - anti, held between 0 and the limit, and the push fails only when
  // the draw is above it. So 1 + 1 - 0 = 2 is cut to 0.5, where a draw of 0.5 passes and 0.6
  // fails. At chance 0 a draw of exactly 0 still passes.
  const Case cases[] = {
      {"equal: chance 1", 2.0, 0.5, 0.5, 0.99, true},
      {"one more anti: chance 0, a draw of 0 passes", 2.0, 0.5, 1.5, 0.0, true},
      {"one more anti: chance 0", 2.0, 0.5, 1.5, 0.01, false},
      {"capped by ControlLimit", 0.5, 1.0, 0.0, 0.6, false},
      {"under the cap", 0.5, 1.0, 0.0, 0.5, true},
      {"a negative cap gives no chance", -1.0, 1.0, 0.0, 0.01, false},
  };
  for (const Case& c : cases) {
    PushBed b(c.limit);
    (*b.w().GetActor(b.caster).attribute)[AttributeType::Control] = c.control;
    (*b.e().attribute)[AttributeType::AntiControl] = c.anti;
    ScriptedRandom& s = b.Script({c.draw});
    b.Run("DoPush", b.Push({{"inForce", false}}));
    EXPECT_EQ(b.e().push.speed > 0, c.pushed) << c.what;
    EXPECT_EQ(s.Remaining(), 0u) << c.what;
  }
  PushBed b;
  // The stored -5 is stronger than the 0 of the new push. Priority is looked at only when the push
  // is written, after the draw, so the scripted number is used up all the same.
  b.e().push.priority = -5;
  ScriptedRandom& s = b.Script({0.0});
  b.Run("DoPush", b.Push({{"inForce", false}}));
  EXPECT_EQ(b.e().push.speed, 0) << "refused for its priority";
  EXPECT_EQ(s.Remaining(), 0u) << "the draw is spent all the same";
  b.Script({});
  b.Run("DoPush", b.Push({{"inCaster", -1}}));
  EXPECT_EQ(b.e().push.speed, 0) << "a caster is needed even when forced";
}

TEST(PushTasksTest, APriorityOutlivesItsPushUntilCancelAndBadTimesWriteNothing) {
  PushBed b;
  b.Run("DoPush", b.Push({{"inPriority", -1}}));
  // Stands in for the movement running the push down; the priority of -1 remains in the record.
  b.e().push.speed = 0;  // run out
  b.Run("DoPush", b.Push({{"inPriority", 0}}));
  EXPECT_EQ(b.e().push.speed, 0) << "the stronger -1 is still stored";
  b.Run("CancelPush", {{"inUID", b.enemy.value}});
  EXPECT_EQ(b.e().push.priority, 0);
  EXPECT_EQ(b.e().push.dir, Vector3(0, 1, 0)) << "dir stays";
  // Equal priorities do not block: after the reset both are 0, and the push is written.
  b.Run("DoPush", b.Push({{"inPriority", 0}}));
  EXPECT_GT(b.e().push.speed, 0);
  b.Run("CancelPush", {{"inUID", b.enemy.value}});
  // A smaller number is stronger, so the 0 of a reset record beats 1.
  b.Run("DoPush", b.Push({{"inPriority", 1}}));
  EXPECT_EQ(b.e().push.speed, 0) << "a fresh record refuses priority 1";

  for (float time : {0.0f, -1.0f}) {
    // A new capture for each time, so that exactly one error is counted per refused push.
    core::LogCapture log;
    b.Run("DoPush", b.Push({{"inTime", time}}));
    EXPECT_EQ(b.e().push.speed, 0);
    EXPECT_EQ(log.Count(platform::LogType::Error), 1u);
  }
  // The distance is tested before the priority and the time, so these pushes end without reaching
  // the logged error.
  for (float dist : {0.0f, -2.0f}) {
    b.Run("DoPush", b.Push({{"inDist", dist}}));
    EXPECT_EQ(b.e().push.speed, 0);
  }

  // Only an enemy keeps the flags.
  b.Run("DoPush", b.Push({{"inFlag", 2}}));
  EXPECT_EQ(b.e().push.flag, 2);
  // The pet is both target and caster here. It is pushed like the enemy, but its flag is written
  // as 0.
  b.Run("DoPush", b.Push({{"inUID", b.caster.value}, {"inFlag", 2}}));
  EXPECT_EQ(b.w().GetActor(b.caster).push.flag, 0);
}

TEST(PushTasksTest, DoPushToHeadsForTheClampedGoalAndStopsThereWithLimit) {
  PushBed b;
  const UID target = AddUnit(b.w(), IDType::Pet, 2);
  Actor& t = b.w().GetActor(target);
  // The time is 1 s, so the expected speed is twice the distance used. The enemy stays at the
  // origin throughout, because no movement system runs in this test.
  auto pushTo = [&](Vector3 goal, bool limit, float dist = 3) {
    t.body.pos = goal;
    // Clears the speed of the call before, so that a refused push reads as 0. The direction
    // survives the reset, so check it only after a push that was written.
    b.Run("CancelPush", {{"inUID", b.enemy.value}});
    b.Run("DoPushTo",
          {{"inUID", b.enemy.value}, {"inTarget", target.value}, {"inTime", 1.0f}, {"inDist", dist}, {"inLimit", limit}});
    return b.e().push;
  };
  Push p = pushTo({0, 1.5f, 0}, true);
  EXPECT_FLOAT_EQ(p.speed, 3) << "distance 1.5 in 1 s";
  EXPECT_EQ(p.dir, Vector3(0, 1, 0));
  p = pushTo({0, 1.5f, 0}, false);
  EXPECT_FLOAT_EQ(p.speed, 6);
  // With the limit the distance shrinks to 0, and a push of no distance is not written.
  p = pushTo({0, 0, 0}, true);
  EXPECT_EQ(p.speed, 0) << "the goal on the unit itself";
  const float halfW = b.w().map.mapSize.x / 2;
  // The goal lies 50 beyond the map's side and is pulled back to it, which leaves the direction
  // straight along +x.
  p = pushTo({halfW + 50, 0, 0}, false);
  EXPECT_EQ(p.dir, Vector3(1, 0, 0));
  // The limit cuts 1000 down to the way to the map's side, halfW, and not to the target's own
  // halfW + 50.
  p = pushTo({halfW + 50, 0, 0}, true, 1000);
  EXPECT_FLOAT_EQ(p.speed, 2 * halfW) << "the nearest point of the map";
}

TEST(PushTasksTest, AnEnemyPushedUnderPostHitObsEventOnlyReportsEachHitOnce) {
  PushBed b;
  const float halfW = b.w().map.mapSize.x / 2;
  // The enemy starts 3 from the map's side with the obstacle between them, and a push of 10 is
  // long enough to meet both.
  b.e().body.pos = {halfW - 3, 0, 0};
  const UID obsUid = AddUnit(b.w(), IDType::HeroBullet, 1);
  BulletEntity& obs = b.w().GetBullet(obsUid);
  obs.tags = FlagValue(config::BulletTag::Obstacle);
  obs.actor.body.pos = {halfW - 1.5f, 0, 0};
  obs.actor.body.radius = 0.5f;
  obs.actor.body.scale = 1;
  b.Run("DoPush", b.Push({{"inDir", Json::array({1, 0, 0})}, {"inDist", 10.0f}, {"inFlag", 2}, {"inPushID", 8}}));
  EnemyMoveSystem2 system(b.w());
  // 30 steps of 0.02 s make 0.6 s, a little more than the 0.5 s of the push, so it has run out
  // before the hits are read.
  for (int i = 0; i < 30; ++i) system.OnFixedUpdate(0.02f);

  graph::IntList hits = graph::NewList<std::int32_t>();
  // A marker: it must survive a read with another push's id and be gone after the matching one,
  // which clears the list before filling it.
  hits->push_back(77);
  auto read = [&](std::int32_t id) {
    WorldGraph run(b.w(), GameTask("GetPushResult", {{"inUID", b.enemy.value}, {"inPushID", id}, {"outHits", Var("l")}}),
                   {{"l", VarDecl("List<int>", Json::array())}});
    EXPECT_TRUE(run.Read()) << run.error;
    // The graph gets the test's own list. The task fills that list in place, so the result shows
    // up in `hits` without being read back from the graph.
    run.Set<graph::IntList>("l", hits);
    run.Start(1);
  };
  read(9);
  EXPECT_EQ(*hits, std::vector<std::int32_t>{77}) << "another push's id";
  read(8);
  std::vector<std::int32_t> got = *hits;
  // Sorted so that the test does not depend on the order of the hits. The 0 stands for the map's
  // side, which has no uid.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::int32_t>{0, obsUid.value})) << "the obstacle and the map's side, once each";
}

}  // namespace
}  // namespace battle
