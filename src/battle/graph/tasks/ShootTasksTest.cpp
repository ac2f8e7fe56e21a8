// The shooting tasks: the flight angle from the skill's aim, a target unit or
// point, the start of a bullet that flies into a point, the caster's side, and
// the new bullet's uid written only to a bound output.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/core/BattleWorld.h"
#include "battle/core/BulletEntity.h"
#include "battle/core/SkillData.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;
using platform::Vector3;

// A world with bullet row 7 and one hero with one skill. Tests pass the skill's uid as the caster,
// because the aim that Shoot reads is kept on the skill.
struct ShootBed {
  ShootBed() : bed([](auto& t) { t.Add(BulletRowOf(7)); }) {
    hero = &bed.AddHero(1);
    AddSkills(*hero, 1, 300);
    skillUid = hero->skilList->Ref(0).uid.value;
  }
  // Runs the task with `outBulletUID` bound to "b" (preset 99) unless `bound` is false.
  std::int32_t Run(const std::string& task, Json fields, bool bound = true) {
    if (bound) fields["outBulletUID"] = Var("b");
    // The graph runs in the bed's world, so the bullets it fires can be looked up there after Run
    // returns.
    WorldGraph g(bed.World(), GameTask(task, fields), {{"b", VarDecl("int", 99)}});
    EXPECT_TRUE(g.Read()) << g.error;
    g.Start(1);
    // Gives 99 when the task left the output alone, which sets that case apart from the -1 of a
    // failed creation.
    return g.Get<int>("b");
  }
  // Degrees from atan2, so between -180 and 180: a flight at 270 degrees reads as -90.
  float Angle(const BulletEntity& b) const {
    return static_cast<float>(std::atan2(b.actor.move.dir.y, b.actor.move.dir.x) * 180.0 / 3.14159265358979);
  }
  BulletTestBed bed;
  Actor* hero = nullptr;
  std::int32_t skillUid = 0;
};

TEST(ShootTasksTest, TheFlightAngleFromAimTargetOrPoint) {
  struct Case {
    const char* name;
    Json fields;
    float angle;
  };
  // The first case adds 10 to the aim set below, which points at -90 degrees, and gets -80. In the
  // third the point equals the fire position, so the direction is zero and only the offset 5 is
  // left.
  const std::vector<Case> cases = {
      {"the skill's aim plus the offset", {{"inAngleOffset", 10.0f}}, -80.0f},
      {"a point", {{"inAimDir", false}, {"inTargetPos", Json::array({-1, 0, 0})}, {"inFPos", Json::array({0, 0, 0})}}, 180.0f},
      {"a point at the fire position: 0 plus offset",
       {{"inAimDir", false},
        {"inTargetPos", Json::array({2, 2, 0})},
        {"inFPos", Json::array({2, 2, 0})},
        {"inAngleOffset", 5.0f}},
       5.0f},
      {"no point given at all: 0", {{"inAimDir", false}, {"inFPos", Json::array({0, 0, 0})}}, 0.0f},
      {"a missing target unit: 0", {{"inAimDir", false}, {"inTarget", 12345678}}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh bed for each case, so the fired bullet is the only one in the list.
    ShootBed s;
    // Set in every case, so the cases with inAimDir false also prove that the aim is ignored
    // there: it would turn them to -90.
    s.hero->skilList->Ref(0).aimDir = {0, -1, 0};
    Json fields = c.fields;
    fields["inCaster"] = s.skillUid;
    fields["inBulletID"] = 7;
    const std::int32_t uid = s.Run("Shoot", fields);
    ASSERT_NE(uid, -1);
    ASSERT_EQ(s.bed.World().heroBulletList.Count(), 1);
    const BulletEntity& b = s.bed.World().heroBulletList.Ref(0);
    EXPECT_EQ(b.uid.value, uid);
    const double rad = c.angle * 3.14159265358979 / 180.0;
    // Compares direction parts rather than angles, since 180 and -180 degrees are the same flight.
    EXPECT_NEAR(b.actor.move.dir.x, std::cos(rad), 1e-5);
    EXPECT_NEAR(b.actor.move.dir.y, std::sin(rad), 1e-5);
    // The bullet keeps the id it was fired with, here the skill's uid and not the hero's.
    EXPECT_EQ(b.caster, s.skillUid);
  }

  ShootBed s;
  // No fire position is given, so the shot leaves from the origin, and a target at (3, 3) lies at
  // 45 degrees.
  Actor& enemy = s.bed.AddEnemy(100, {3, 3, 0});
  s.Run("Shoot", {{"inCaster", s.skillUid}, {"inBulletID", 7}, {"inAimDir", false}, {"inTarget", enemy.uid.value}});
  EXPECT_NEAR(s.Angle(s.bed.World().heroBulletList.Ref(0)), 45.0f, 1e-3) << "toward the target unit";
  EXPECT_EQ(s.bed.World().heroBulletList.Ref(0).target, enemy.uid.value);
}

// The offset is left out, so the bullet starts straight above the point and flies down into it.
TEST(ShootTasksTest, ShootAtStartsAtTheBulletsReachAboveThePoint) {
  ShootBed s;
  s.Run("ShootAt", {{"inCaster", s.skillUid}, {"inBulletID", 7}, {"inTargetPos", Json::array({1, 2, 3})}});
  ASSERT_EQ(s.bed.World().heroBulletList.Count(), 1);
  const BulletEntity& b = s.bed.World().heroBulletList.Ref(0);
  EXPECT_NEAR(b.actor.body.pos.x, 1, 1e-4);
  // Row 7 gives Duration 2 and Speed 10, so the start lies 20 above the point's y of 2.
  EXPECT_NEAR(b.actor.body.pos.y, 2 + 2 * 10, 1e-4) << "Duration x Speed straight above";
  EXPECT_FLOAT_EQ(b.actor.body.pos.z, 3);
  EXPECT_NEAR(s.Angle(b), -90.0f, 1e-3) << "flying at 270 degrees";
  // ShootAt hands on its default target 0, where Shoot would hand on -1.
  EXPECT_EQ(b.target, 0);

  // With inConsiderSpeed false the distance is 0, so the bullet starts at the point.
  ShootBed still;
  still.Run(
      "ShootAt",
      {{"inCaster", still.skillUid}, {"inBulletID", 7}, {"inTargetPos", Json::array({1, 2, 0})}, {"inConsiderSpeed", false}});
  EXPECT_NEAR(still.bed.World().heroBulletList.Ref(0).actor.body.pos.y, 2, 1e-4);
}

TEST(ShootTasksTest, SidesMissingRowsAndTheBoundOutput) {
  ShootBed s;
  const UID enemy = s.bed.AddEnemy(100).uid;
  // Here the caster is a unit's own uid, not a skill's; the side follows from the bullet list that
  // the world gives for it.
  s.Run("Shoot", {{"inCaster", enemy.value}, {"inBulletID", 7}});
  EXPECT_EQ(s.bed.World().enemyBulletList.Count(), 1) << "an enemy fires enemy bullets";
  EXPECT_EQ(s.bed.World().enemyBulletList.Ref(0).uid.GetIDType(), IDType::EnemyBullet);

  // Shoot leaves the row lookup to CreateBulletX and passes its -1 on, while ShootAt needs the row
  // for the distance and ends before the output is written.
  EXPECT_EQ(s.Run("Shoot", {{"inCaster", s.skillUid}, {"inBulletID", 8}}), -1) << "no row: -1 to a bound output";
  EXPECT_EQ(s.Run("ShootAt", {{"inCaster", s.skillUid}, {"inBulletID", 8}}), 99) << "ShootAt stops before creating";
  EXPECT_EQ(s.Run("Shoot", {{"inCaster", -1}, {"inBulletID", 7}}), 99) << "a missing caster fires nothing";
  // None of the three failed shots left a bullet behind, so the count of 1 below belongs to the
  // last graph alone.
  EXPECT_EQ(s.bed.World().heroBulletList.Count(), 0);

  // A constant output is never overwritten; the bullet is fired all the same.
  WorldGraph g(s.bed.World(), GameTask("Shoot", {{"inCaster", s.skillUid}, {"inBulletID", 7}, {"outBulletUID", 5}}), {});
  ASSERT_TRUE(g.Read()) << g.error;
  g.Start(1);
  EXPECT_EQ(s.bed.World().heroBulletList.Count(), 1);
}

}  // namespace
}  // namespace battle
