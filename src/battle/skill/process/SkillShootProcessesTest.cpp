/*
 * These tests drive the shooting processes against a small in-memory battle and judge them by the
 * bullets left in the world. Each builds its own bed, adds the actors, and adds a skill by process
 * name and bullet row ids, then sets the skill fields that matter. Tests of where bullets go call
 * DoShoot directly, which bypasses the fire cycle, while tests of the cycle call OnUpdate or
 * OnDead through the process pointer. The checks rely on bullets being listed in firing order, the
 * main shot first.
 */
#include "battle/skill/process/SkillShootProcesses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/buff/BuffHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/skill/process/ProcessServices.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/testing/ProcessTestKit.h"
#include "battle/units/CameraSystem.h"

namespace battle {
namespace {

using testkit::BulletRowOf;
using testkit::ProcessTestBed;

// Row 3001 is the plain bullet. Row 3002 gets a known flight length of Speed 5 times Duration 2,
// which is 10 units, and the air drop test depends on that product.
ProcessTestBed ShootBed() {
  return ProcessTestBed([](testkit::InMemoryBattleTables& t) {
    t.Add(BulletRowOf(3001));
    config::Bullet drop = BulletRowOf(3002);
    drop.Duration = 2;
    drop.Speed = 5;
    t.Add(drop);
  });
}

// Keeps the order of the bullet list, since the expected tables compare headings index by index.
std::vector<float> ShootHeadings(ProcessTestBed& t) {
  std::vector<float> out;
  for (BulletEntity* b : t.HeroBullets()) out.push_back(ProcessTestBed::Heading(*b));
  return out;
}

// The shoot-again buff through the battle's own shot service: a listed skill run by a shooter
// shoots once more; a listed skill run by another process, and an unlisted shooter, do not.
TEST(SkillShootAgainTest, TheShootAgainBuffShootsOnlyTheListedShootingSkills) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
    tables.Add(BulletRowOf(3001));
    config::Buff again = testkit::BuffRowOf(90, "BuffXShootAgain", 0, -1);
    // Lists 1001 and 1003 but not 1002, so the two identical shooters below differ only in whether
    // the buff names them.
    again.ExtendId = {1001, 1003};
    tables.Add(again);
  });
  Actor& hero = t.AddHero(30);
  t.AddEnemy(100, {0, 10, 0});
  for (std::int32_t id : {1001, 1002}) {
    SkillData& s = t.AddSkill(hero, "SkillShootProcess", {3001}, id);
    s.aim = aim_mode::Nearest;
    s.atkRange = 20;
    s.parallel = 1;
  }
  // Covers the case of a listed id whose process is not one of the shooters. It must add no bullet
  // although the buff names it.
  t.AddSkill(hero, "Skill24004", {3001}, 1003);
  // No update runs in this test, so the one bullet counted below has to come from adding the buff
  // itself.
  ASSERT_TRUE(BuffHelper::AddBuff(t.World(), 0, nullptr, hero, 90, -1));
  const std::vector<BulletEntity*> shots = t.HeroBullets();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->skillId, 1001);
}

TEST(SkillShootParallelTest, DegreesSpreadsRoundTheMainShotAndStopsAtTheTable) {
  struct Case {
    std::int32_t parallel;
    std::vector<float> headings;
  };
  // The enemy is straight up, so the main shot heads at 90. Extra shots alternate between the two
  // sides in steps of 7.5 degrees: 97.5, 82.5, then 105, 75. Asking for 20 shots yields 13, the
  // main one plus six on each side, because the spread ends at 45 degrees from the aim.
  const Case cases[] = {
      {1, {90}},
      {3, {90, 97.5f, 82.5f}},
      {20, {90, 97.5f, 82.5f, 105, 75, 112.5f, 67.5f, 120, 60, 127.5f, 52.5f, 135, 45}},
  };
  for (const Case& c : cases) {
    // A new bed for each case, otherwise bullets of the previous case would still be in the list
    // and shift the indexes.
    ProcessTestBed t = ShootBed();
    Actor& hero = t.AddHero(30);
    t.AddEnemy(100, {0, 10, 0});
    SkillData& s = t.AddSkill(hero, "SkillShootProcess", {3001});
    s.aim = aim_mode::Nearest;
    s.aimParallel = aim_mode::Degrees;
    s.atkRange = 20;
    s.parallel = c.parallel;
    ASSERT_TRUE(static_cast<SkillShootBase*>(s.process)->DoShoot(s, hero, 1));
    const std::vector<float> got = ShootHeadings(t);
    ASSERT_EQ(got.size(), c.headings.size()) << c.parallel;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.headings[i], 1e-3) << c.parallel << " " << i;
    // Only the main shot has a target.
    EXPECT_NE(t.HeroBullets()[0]->target, 0);
    for (std::size_t i = 1; i < got.size(); ++i) EXPECT_EQ(t.HeroBullets()[i]->target, 0);
  }
}

TEST(SkillShootParallelTest, SearchedParallelShotsPickDifferentEnemiesAndRestoreTheMarks) {
  struct Case {
    int enemiesInRange;
    std::size_t bullets;
  };
  for (const Case& c : {Case{3, 3}, Case{1, 1}}) {
    ProcessTestBed t = ShootBed();
    Actor& hero = t.AddHero(30);
    // Enemies in range stand at (0,5), (1,6) and (2,7), all nearer than 10; the others are put at
    // y 50. With a single enemy in range the two parallel shots find nobody new, so only one
    // bullet appears although parallel is 3.
    for (int i = 0; i < 3; ++i) t.AddEnemy(100, {static_cast<float>(i), i < c.enemiesInRange ? 5.0f + i : 50.0f, 0});
    SkillData& s = t.AddSkill(hero, "SkillShootProcess", {3001});
    s.aim = aim_mode::Nearest;
    s.atkRange = 10;
    s.parallel = 3;
    ASSERT_TRUE(static_cast<SkillShootBase*>(s.process)->DoShoot(s, hero, 1));
    std::vector<std::int32_t> targets;
    for (BulletEntity* b : t.HeroBullets()) targets.push_back(b->target);
    EXPECT_EQ(targets.size(), c.bullets);
    // std::unique removes only neighbouring equal values, so the ids must be sorted before its
    // result can prove that no enemy was picked twice.
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(std::unique(targets.begin(), targets.end()), targets.end());
    for (int i = 0; i < t.World().enemyList.Count(); ++i) {
      // Checked on every enemy, in range or not: the NoAimed count has to be zero again once the
      // shot is over.
      EXPECT_EQ(t.World().enemyList.Ref(i).actor.status.Get(config::StatusTag::NoAimed), 0);
    }
  }
}

TEST(SkillShootParallelTest, SideBySideShotsAreOffsetAcrossTheAim) {
  ProcessTestBed t = ShootBed();
  Actor& hero = t.AddHero(30);
  t.AddEnemy(100, {0, 10, 0});
  SkillData& s = t.AddSkill(hero, "SkillShootProcess", {3001});
  s.aim = aim_mode::Nearest;
  s.aimParallel = aim_mode::SideBySide;
  s.atkRange = 20;
  s.parallel = 3;
  ASSERT_TRUE(static_cast<SkillShootBase*>(s.process)->DoShoot(s, hero, 1));
  auto bullets = t.HeroBullets();
  ASSERT_EQ(bullets.size(), 3u);
  // Aim straight up: the side vector points to -x.
  EXPECT_NEAR(bullets[1]->actor.body.pos.x, -0.75f, 1e-4);
  // The extra shots start 0.75 to either side of the aim line, the first along the side vector and
  // the second against it. Unlike the Degrees mode they keep the main heading, so the three
  // bullets fly in parallel.
  EXPECT_NEAR(bullets[2]->actor.body.pos.x, 0.75f, 1e-4);
  for (BulletEntity* b : bullets) EXPECT_NEAR(ProcessTestBed::Heading(*b), 90, 1e-3);
}

TEST(SkillShootSeriesTest, SeriesFiresChargeShotsThenCoolsDown) {
  ProcessTestBed t = ShootBed();
  Actor& hero = t.AddHero(30);
  t.AddEnemy(100, {0, 5, 0});
  SkillData& s = t.AddSkill(hero, "SkillShootProcess", {3001});
  s.aim = aim_mode::Nearest;
  s.atkRange = 10;
  s.chargeMax = 3;
  s.interval = 0.5f;
  s.cd = 4;
  // Shots on frames 1, 3 and 5 (0.5 s apart at 0.25 s a frame), then the cooldown.
  const std::size_t expected[] = {1, 1, 2, 2, 3, 3, 3, 3};
  // The index f starts at 0, so the shots on frames 1, 3 and 5 show up as increases at indexes 0,
  // 2 and 4. The trailing threes prove that the cooldown of 4 seconds holds back a new series.
  for (std::size_t f = 0; f < std::size(expected); ++f) {
    s.process->OnUpdate(s, hero, 0.25f);
    EXPECT_EQ(t.HeroBullets().size(), expected[f]) << "frame " << f;
  }
  // The end of a series resets charge, while castCount has gone up once for each shot and not once
  // for the series.
  EXPECT_EQ(s.charge, 0);
  EXPECT_EQ(s.castCount, 3);
  EXPECT_GT(s.cdRemain, 0);
}

TEST(SkillShootSeriesTest, FailedChargeRateDrawEndsTheSeriesWithoutABullet) {
  ProcessTestBed t = ShootBed();
  Actor& hero = t.AddHero(30);
  t.AddEnemy(100, {0, 5, 0});
  SkillData& s = t.AddSkill(hero, "SkillShootProcess", {3001});
  s.aim = aim_mode::Nearest;
  s.atkRange = 10;
  s.chargeMax = 3;
  s.chargeRate = 0.5f;
  // Equal to one frame step, so the second update already reaches the second shot of the series.
  s.interval = 0.25f;
  s.cd = 4;
  // Scripts a single random draw. The value 0.9 is above the chargeRate of 0.5, so the second shot
  // fails, while the first goes off regardless.
  t.Script({0.9});
  s.process->OnUpdate(s, hero, 0.25f);
  s.process->OnUpdate(s, hero, 0.25f);
  EXPECT_EQ(t.HeroBullets().size(), 1u);
  EXPECT_EQ(s.charge, 0);
  EXPECT_EQ(s.rockState, static_cast<std::int32_t>(RockState::None));
  // The failed draw still counts as a cast: one bullet was fired, but two casts are recorded.
  EXPECT_EQ(s.castCount, 2);
}

TEST(SkillShootSeriesTest, NoTargetKeepsTheCooldownUntouchedAndRetries) {
  ProcessTestBed t = ShootBed();
  Actor& hero = t.AddHero(30);
  Actor& far = t.AddEnemy(100, {0, 50, 0});
  SkillData& s = t.AddSkill(hero, "SkillShootProcess", {3001});
  s.aim = aim_mode::Nearest;
  s.atkRange = 10;
  s.cd = 4;
  for (int f = 0; f < 3; ++f) s.process->OnUpdate(s, hero, 0.25f);
  EXPECT_TRUE(t.HeroBullets().empty());
  // A search that finds nobody must not start the cooldown or count a cast. That is why the skill
  // can fire on the very next update once the enemy has come into range.
  EXPECT_EQ(s.cdRemain, 0);
  EXPECT_EQ(s.castCount, 0);
  far.body.pos = {0, 5, 0};
  s.process->OnUpdate(s, hero, 0.25f);
  EXPECT_EQ(t.HeroBullets().size(), 1u);
}

TEST(SkillShootSeriesTest, DryShootCountsACastWithoutBullets) {
  ProcessTestBed t = ShootBed();
  Actor& hero = t.AddHero(30);
  SkillData& s = t.AddSkill(hero, "SkillShootProcess", {3001});
  s.aim = aim_mode::Nearest;
  // No enemy exists in this bed. With this tag the cast goes through all the same, in contrast to
  // the test above, where a missing target leaves castCount at 0.
  s.tags = FlagValue(config::SkillTag::DryShoot);
  s.cd = 4;
  s.process->OnUpdate(s, hero, 0.25f);
  EXPECT_TRUE(t.HeroBullets().empty());
  EXPECT_EQ(s.castCount, 1);
}

TEST(SkillShootSeriesTest, DeathVolleyFiresTheRestOfTheSeriesAtLeastOnce) {
  // The volley is chargeMax less the charge already used, with a minimum of one: 3 - 1 gives 2, 3
  // - 3 is raised from 0 to 1, and 3 - 0 gives 3.
  for (auto [charge, shots] : {std::pair{1, 2u}, std::pair{3, 1u}, std::pair{0, 3u}}) {
    ProcessTestBed t = ShootBed();
    Actor& hero = t.AddHero(30);
    t.AddEnemy(100, {0, 5, 0});
    SkillData& s = t.AddSkill(hero, "SkillShootProcess", {3001});
    s.aim = aim_mode::Nearest;
    s.atkRange = 10;
    s.tags = FlagValue(config::SkillTag::TriggerOnDead);
    s.chargeMax = 3;
    s.charge = charge;
    s.process->OnDead(s, hero);
    EXPECT_EQ(t.HeroBullets().size(), shots) << charge;
  }
}

TEST(SkillShootSeriesTest, ForbidActSkillStopsAllButBasicAttacks) {
  for (bool basic : {true, false}) {
    ProcessTestBed t = ShootBed();
    Actor& hero = t.AddHero(30);
    t.AddEnemy(100, {0, 5, 0});
    hero.status.Add(config::StatusTag::ForbidActSkill, 1);
    SkillData& s = t.AddSkill(hero, "SkillShootProcess", {3001});
    s.aim = aim_mode::Nearest;
    s.atkRange = 10;
    // The tag is the only difference between the two runs; the forbidding status is on the hero in
    // both.
    if (basic) s.tags = FlagValue(config::SkillTag::BasicAttack);
    s.process->OnUpdate(s, hero, 0.25f);
    EXPECT_EQ(t.HeroBullets().size(), basic ? 1u : 0u);
  }
}

TEST(SkillShootFamilyTest, AroundRepeatsTheMainDirectionThenStepsRoundTheCircle) {
  ProcessTestBed t = ShootBed();
  Actor& hero = t.AddHero(30);
  t.AddEnemy(100, {10, 0, 0});
  SkillData& s = t.AddSkill(hero, "SkillShootAround", {3001});
  s.aim = aim_mode::Nearest;
  s.aimParallel = aim_mode::Degrees;
  s.atkRange = 20;
  s.parallel = 4;
  ASSERT_TRUE(static_cast<SkillShootBase*>(s.process)->DoShoot(s, hero, 1));
  const std::vector<float> got = ShootHeadings(t);
  // The first value is the main shot and the other three are the extras, which start at the main
  // direction again and go on in quarter turns. Absolute values are compared, so a heading of -180
  // counts as 180.
  const float want[] = {0, 0, 90, 180};
  ASSERT_EQ(got.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(std::fabs(got[i]), want[i], 1e-3) << i;
}

TEST(SkillShootFamilyTest, AroundWithoutEnemyFiresAlongTheExtraAngle) {
  ProcessTestBed t = ShootBed();
  Actor& hero = t.AddHero(30);
  SkillData& s = t.AddSkill(hero, "SkillShootAround", {3001});
  s.aim = aim_mode::Nearest;
  s.extraParam = 45;
  // Unlike the searching shooter, this one reports success without an enemy and uses extraParam as
  // the heading in degrees.
  ASSERT_TRUE(static_cast<SkillShootBase*>(s.process)->DoShoot(s, hero, 1));
  ASSERT_EQ(t.HeroBullets().size(), 1u);
  EXPECT_NEAR(ProcessTestBed::Heading(*t.HeroBullets()[0]), 45, 1e-3);
}

TEST(SkillShootFamilyTest, AirDropStartsItsFlightLengthAboveThePoint) {
  ProcessTestBed t = ShootBed();
  Actor& hero = t.AddHero(30);
  t.AddEnemy(100, {3, 8, 0});
  SkillData& s = t.AddSkill(hero, "SkillShootAirDrop", {3002});
  s.aim = aim_mode::Nearest;
  s.atkRange = 20;
  s.parallel = 2;
  ASSERT_TRUE(static_cast<SkillShootBase*>(s.process)->DoShoot(s, hero, 1));
  ASSERT_EQ(t.HeroBullets().size(), 2u);
  for (BulletEntity* b : t.HeroBullets()) {
    EXPECT_NEAR(b->actor.body.pos.x, 3, 1e-4);
    // The enemy is at y 8 and row 3002 flies 10 units, so the bullet starts at 18 and, heading
    // straight down, ends on the enemy. Both bullets share the point, as both aim at the one
    // enemy.
    EXPECT_NEAR(b->actor.body.pos.y, 18, 1e-4);
    EXPECT_NEAR(b->actor.move.dir.y, -1, 1e-5);
  }
}

TEST(SkillShootFamilyTest, LimitCountIsUsedUpByLivePetsOfTheBulletRows) {
  struct Case {
    int pets;
    std::size_t bullets;
  };
  for (const Case& c : {Case{0, 2}, Case{1, 1}, Case{2, 0}}) {
    ProcessTestBed t = ShootBed();
    Actor& hero = t.AddHero(30);
    t.AddEnemy(100, {0, 5, 0});
    // The pets are added with 3001, the same row the skill fires, so each one takes a shot away
    // from parallel: 2 - 0, 2 - 1 and 2 - 2.
    for (int i = 0; i < c.pets; ++i) t.AddPet(3001);
    SkillData& s = t.AddSkill(hero, "SkillShootAtWithLimitCount", {3001});
    s.aim = aim_mode::Nearest;
    s.atkRange = 10;
    s.parallel = 2;
    // True is expected even when the pets use up the whole limit, so a cast without bullets still
    // counts as done.
    EXPECT_TRUE(static_cast<SkillShootBase*>(s.process)->DoShoot(s, hero, 1));
    EXPECT_EQ(t.HeroBullets().size(), c.bullets) << c.pets;
  }
}

TEST(SkillShootFamilyTest, ShootAtPlacesRowsOnARingAroundTheTarget) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
    tables.Add(BulletRowOf(3001));
    tables.Add(BulletRowOf(3003));
  });
  Actor& hero = t.AddHero(30);
  t.AddEnemy(100, {2, 6, 0});
  SkillData& s = t.AddSkill(hero, "SkillShootAtProcess", {3001, 3003});
  s.aim = aim_mode::Nearest;
  s.atkRange = 10;
  // Serves as the ring radius here. The two rows split the circle in half round the enemy at (2,
  // 6): the first starts above it at y 7, the second below it at y 5 with the same x.
  s.extraParam = 1;
  ASSERT_TRUE(static_cast<SkillShootBase*>(s.process)->DoShoot(s, hero, 1));
  auto bullets = t.HeroBullets();
  ASSERT_EQ(bullets.size(), 2u);
  EXPECT_NEAR(bullets[0]->actor.body.pos.y, 7, 1e-4);
  EXPECT_NEAR(bullets[1]->actor.body.pos.y, 5, 1e-4);
  EXPECT_NEAR(bullets[1]->actor.body.pos.x, 2, 1e-4);
  s.aim = aim_mode::HPMax;
  // HPMax is not one of the modes this process places bullets by, so the shot is refused and no
  // other mode stands in for it.
  EXPECT_FALSE(static_cast<SkillShootBase*>(s.process)->DoShoot(s, hero, 1));
}

TEST(SkillShootFamilyTest, EnemyShotAtTheWallGoesToTheEnemySide) {
  ProcessTestBed t = ShootBed();
  Actor& enemy = t.AddEnemy(100, {0, 10, 0});
  t.Wall().body.pos = {0, -5, 0};
  SkillData& s = t.AddSkill(enemy, "SkillShootProcess", {3001});
  // For an enemy shooter this mode picks the wall. The bullet goes into enemyBulletList, which is
  // why the checks read that list and not HeroBullets.
  s.aim = aim_mode::Player;
  ASSERT_TRUE(static_cast<SkillShootBase*>(s.process)->DoShoot(s, enemy, 1));
  ASSERT_EQ(t.World().enemyBulletList.Count(), 1);
  EXPECT_EQ(t.World().enemyBulletList.Ref(0).target, t.Wall().uid.value);
  EXPECT_NEAR(t.World().enemyBulletList.Ref(0).actor.move.dir.y, -1, 1e-5);
}

TEST(SkillShootWallTest, BottomUpRisesUnderTheEnemyOrAtTheWall) {
  for (bool enemy : {true, false}) {
    ProcessTestBed t = ShootBed();
    Actor& hero = t.AddHero(30);
    t.Wall().body.pos = {0, -15, 0};
    if (enemy) t.AddEnemy(100, {3, 8, 0});
    SkillData& s = t.AddSkill(hero, "SkillShootBottomUpProcess", {3001});
    s.aim = aim_mode::Nearest;
    s.atkRange = 40;
    s.extraParam = 2;
    ASSERT_TRUE(static_cast<SkillShootBase*>(s.process)->DoShoot(s, hero, 1));
    ASSERT_EQ(t.HeroBullets().size(), 1u);
    const BulletEntity& b = *t.HeroBullets()[0];
    EXPECT_FLOAT_EQ(b.actor.body.pos.x, enemy ? 3 : 0);
    // The start height is the wall's -15 plus extraParam 2, with or without an enemy. The enemy
    // only decides x, which falls back to the wall's own 0, and the hero's facing takes the same
    // x.
    EXPECT_FLOAT_EQ(b.actor.body.pos.y, -13);
    EXPECT_FLOAT_EQ(b.actor.move.dir.y, 1);
    EXPECT_FLOAT_EQ(hero.body.facing, enemy ? 3 : 0);
  }
}

TEST(SkillShootWallTest, PendingShotsOf6008WaitForALowEnemyThenGoSpacedByTheInterval) {
  ProcessTestBed t = ShootBed();
  Actor& hero = t.AddHero(30);
  t.Wall().body.pos = {0, -15, 0};
  SkillData& s = t.AddSkill(hero, "SkillShootBottomUp6008", {3001});
  s.parallel = 3;
  s.atkRange = 5;
  s.precast = 0.1f;
  s.interval = 0.2f;
  // CheckAndShoot is declared on this class alone, so the cast must name it rather than
  // SkillShootBase.
  auto* p = static_cast<SkillShootBottomUp6008*>(s.process);
  // Each cast only stores a shot and still returns true. The fourth finds the store full, as
  // parallel caps bbValue1 at 3.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(p->DoShoot(s, hero, 1));
  EXPECT_EQ(s.bbValue1, 3);
  Actor& far = t.AddEnemy(100, {0, 10, 0});
  p->CheckAndShoot(s, hero);
  EXPECT_TRUE(t.HeroBullets().empty());
  // The wall is at -15, so the enemy is now 3 above it, within the atkRange of 5; at y 10 it was
  // 25 above and the shots stayed pending.
  far.body.pos.y = -12;
  p->CheckAndShoot(s, hero);
  ASSERT_EQ(t.HeroBullets().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const BulletEntity& b = *t.HeroBullets()[static_cast<std::size_t>(i)];
    // All three bullets are created in the same call and are spaced by their precast alone: 0.1,
    // 0.3 and 0.5. They start at the wall's -15 plus atkRange 5, which is -10.
    EXPECT_NEAR(b.precast, 0.1f + 0.2f * i, 1e-6);
    EXPECT_FLOAT_EQ(b.actor.body.pos.y, -10);
  }
  EXPECT_EQ(s.bbValue1, 0);
}

TEST(SkillShootWallTest, DirectionShotsNeedAnEnemyAndTurnByTheExtraAngle) {
  ProcessTestBed t = ShootBed();
  Actor& hero = t.AddHero(30);
  SkillData& s = t.AddSkill(hero, "SkillShootDirectionProcess", {3001});
  s.aim = aim_mode::Nearest;
  s.atkRange = 40;
  s.aimDir = {0, 1, 0};
  s.extraParam = 30;
  auto* p = static_cast<SkillShootBase*>(s.process);
  EXPECT_FALSE(p->DoShoot(s, hero, 2));
  t.AddEnemy(100, {0, 5, 0});
  // The bullet count passed in decides the number here: 2 gives two bullets with the same
  // rotation, both turned 30 from the upward aimDir.
  EXPECT_TRUE(p->DoShoot(s, hero, 2));
  ASSERT_EQ(t.HeroBullets().size(), 2u);
  for (BulletEntity* b : t.HeroBullets()) EXPECT_FLOAT_EQ(b->actor.body.rotation, 30);
}

TEST(SkillShootWallTest, HorizontalRowsCrossTheViewAndAlternateWhenInverse) {
  ProcessTestBed t = ShootBed();
  Actor& hero = t.AddHero(30);
  t.World().camera = std::make_shared<CameraEntity>();
  // The rows start at the edge of the view, which is cameraDist times 0.5625 from the centre, here
  // 5.625. No enemy is needed for this shooter.
  t.World().camera->cameraDist = 10;
  SkillData& s = t.AddSkill(hero, "SkillShootHorizontal", {3001});
  s.aim = aim_mode::Left;
  s.aimParallel = aim_mode::Inverse;
  s.parallel = 3;
  s.atkRange = 4;
  s.extraParam = 2;
  ASSERT_TRUE(static_cast<SkillShootBase*>(s.process)->DoShoot(s, hero, 1));
  auto bullets = t.HeroBullets();
  ASSERT_EQ(bullets.size(), 3u);
  const float x = 10 * 0.5625f;
  // Left names the direction of flight, so the first row starts on the right edge and flies
  // towards -x. Inverse then swaps the side for each following row.
  const float startX[] = {x, -x, x};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(bullets[static_cast<std::size_t>(i)]->actor.body.pos.x, startX[i]) << i;
    // The first row is at height atkRange 4 and each further one is extraParam 2 higher: 4, 6, 8.
    EXPECT_FLOAT_EQ(bullets[static_cast<std::size_t>(i)]->actor.body.pos.y, 4.0f + 2.0f * i);
    EXPECT_FLOAT_EQ(bullets[static_cast<std::size_t>(i)]->actor.move.dir.x, startX[i] > 0 ? -1 : 1);
  }
}

}  // namespace
}  // namespace battle
