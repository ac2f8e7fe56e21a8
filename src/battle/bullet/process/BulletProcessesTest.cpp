/*
 * Exercises the bullet processes one rule at a time. A case builds a small world from in-memory
 * tables, creates a hero bullet in it, and then either calls the process hook by hand or lets the
 * creation or a step of the bullet system run it. Results are read back from the records: the
 * bullet's course and counters, the children added to the hero bullet list, the pets made. Where
 * the moment of damage matters, a recording hook replaces the installed service before the hit. A
 * bullet that has to be read after a split or a system step is looked up again by its uid.
 */
#include "battle/bullet/process/BulletProcesses.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffServices.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/bullet/BulletServices.h"
#include "battle/bullet/process/BulletNumberedProcesses.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessManager.h"
#include "battle/skill/AimHelper.h"
#include "battle/skill/DamageHelper.h"
#include "battle/skill/SkillHelper.h"
#include "battle/skill/process/ProcessServices.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/testing/ProcessTestKit.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/MoveHelper.h"
#include "battle/units/PlayerBulletSystem.h"

namespace battle {
namespace {

using testkit::BulletRowOf;
using testkit::ProcessTestBed;

// Creates the bullet with no caster, no caster attributes and no skill id, so a case that depends
// on one of these calls CreateBulletF itself. The uid returned by the creation holds the record's
// index in the hero bullet list, and the reference points into that list. Code that adds bullets
// afterwards should keep the uid and not the reference.
BulletEntity& BulletProcFly(ProcessTestBed& t, std::int32_t id, platform::Vector3 pos, platform::Vector3 dir,
                            std::int32_t target = 0) {
  BattleWorld& w = t.World();
  const std::int32_t uid = BulletHelper::CreateBulletF(w.heroBulletList, w, IDType::HeroBullet, true,
                                                       BulletHelper::GetCachedConfig(w, id), 0, nullptr, 0, pos, dir, target, 0);
  return w.heroBulletList.Ref(UID(uid).Index());
}

// Takes the instance the world's process manager holds under the name, so the registered name is
// checked along with the behaviour. The name goes into the failure message, which tells apart the
// many calls that share this line.
template <class P>
P& BulletProcOf(ProcessTestBed& t, const char* name) {
  P* p = t.World().processManager->Get<P>(name);
  EXPECT_NE(p, nullptr) << name;
  return *p;
}

// Follows one bullet through 2 s of life in 0.1 s steps. The child listed in ExtraBullets exists
// to count splits: parent plus one child gives 2 records at the end.
TEST(BulletProcBoomerangTest, StopsAtHalfLifeTurnsRoundAndSplitsOnceAtTheTurn) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
    config::Bullet row = BulletRowOf(3001, {"BulletBoomerang"});
    row.Speed = 10;
    row.Duration = 2;
    row.ExtraBullets = {3002};
    tables.Add(row);
    tables.Add(BulletRowOf(3002));
  });
  BulletEntity& b = BulletProcFly(t, 3001, {0, 0, 0}, {0, 1, 0});
  auto& boomerang = BulletProcOf<BulletBoomerang>(t, "BulletBoomerang");
  // OnStart has to stop this speed within half the duration: 10 / (2 / 2) = 10 per second, hence
  // the acceleration of -10 expected below.
  b.actor.move.speed = 10;
  boomerang.OnStart(b);
  EXPECT_FLOAT_EQ(b.actor.move.acceleration, -10);
  const UID self = b.uid;
  int turnedAt = -1;
  for (int step = 1; step <= 20; ++step) {
    // The split adds a record to the list this bullet lives in, so each step looks the bullet up
    // by uid and does not depend on a reference taken before the turn.
    BulletEntity& cur = t.World().GetBullet(self);
    // Acceleration comes first, so the process sees the speed of the current step. It falls by 0.1
    // x 10 = 1 a step: 10 steps bring it to about 0, the 11th to about -1. Float rounding decides
    // which of the two shows a negative value first, so both are accepted.
    MoveHelper::Accelerate(0.1f, cur.actor.move);
    const float before = cur.actor.move.dir.y;
    boomerang.OnUpdate(cur, 0.1f);
    // Records only the first change of direction. The loop still runs to step 20, so a second turn
    // or a second split would show in the final direction or in the bullet count.
    if (turnedAt < 0 && t.World().GetBullet(self).actor.move.dir.y != before) turnedAt = step;
  }
  // Speed reaches 0 after 1 s and turns negative on the next step.
  EXPECT_GE(turnedAt, 10);
  EXPECT_LE(turnedAt, 11);
  const BulletEntity& after = t.World().GetBullet(self);
  EXPECT_FLOAT_EQ(after.actor.move.dir.y, -1);
  EXPECT_GT(after.actor.move.speed, 0);
  // The direction is now reversed, so the acceleration has to be positive for the bullet to gain
  // speed on its way back.
  EXPECT_FLOAT_EQ(after.actor.move.acceleration, 10);
  // One child, made at the turn.
  EXPECT_EQ(t.World().heroBulletList.Count(), 2);
}

// With Duration 0 there is no half life to slow down over, so OnStart must leave the acceleration
// as it was and not divide by zero.
TEST(BulletProcBoomerangTest, NoDurationKeepsTheBulletFlyingStraight) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
    config::Bullet row = BulletRowOf(3001, {"BulletBoomerang"});
    row.Duration = 0;
    tables.Add(row);
  });
  BulletEntity& b = BulletProcFly(t, 3001, {0, 0, 0}, {0, 1, 0});
  b.actor.move.speed = 10;
  b.actor.move.acceleration = 0;
  BulletProcOf<BulletBoomerang>(t, "BulletBoomerang").OnStart(b);
  EXPECT_EQ(b.actor.move.acceleration, 0);
}

// Checks the flip and the counters together. A centre at 9.8 already counts as touching the edge
// at 10. The first row shows that a bounce is counted even when the flipped component is 0 and the
// course does not change.
TEST(BulletProcBounceTest, EdgeBounceFlipsTheComponentsAtTheMapEdges) {
  struct Case {
    platform::Vector3 pos;
    platform::Vector3 dir;
    platform::Vector3 want;
    std::int32_t bounces;
  };
  // The standard map is 20 x 40: edges at x = +-10, y = +-20.
  const Case cases[] = {
      {{9.8f, 0, 0}, {0, 1, 0}, {0, 1, 0}, 1},                    // straight up at the right edge: x stays 0
      {{9.8f, 0, 0}, {0.6f, 0.8f, 0}, {-0.6f, 0.8f, 0}, 1},       // right edge
      {{9.8f, 19.8f, 0}, {0.6f, 0.8f, 0}, {-0.6f, -0.8f, 0}, 1},  // corner: both in one frame, one count
      {{0, 0, 0}, {0.6f, 0.8f, 0}, {0.6f, 0.8f, 0}, 0},           // inside the field
  };
  for (const Case& c : cases) {
    ProcessTestBed t(
        [](testkit::InMemoryBattleTables& tables) { tables.Add(BulletRowOf(3001, {"BulletBounceOnEdgeWithCount"})); });
    BulletEntity& b = BulletProcFly(t, 3001, c.pos, c.dir);
    BulletProcOf<BulletBounceOnEdgeWithCount>(t, "BulletBounceOnEdgeWithCount").OnUpdate(b, 0.1f);
    EXPECT_NEAR(b.actor.move.dir.x, c.want.x, 1e-6) << c.pos.x << "," << c.pos.y;
    EXPECT_NEAR(b.actor.move.dir.y, c.want.y, 1e-6);
    // A fresh bullet starts both counters at 0, so one bounced frame leaves each at 1. The corner
    // row flips x and y in the same frame and must still give 1, not 2.
    EXPECT_EQ(b.bounceCount, c.bounces);
    EXPECT_EQ(b.hitCount, c.bounces);
  }
}

// Uses up a BounceMax of 2 in three hits. The first has an enemy above: from (0, 5) to (3, 9) the
// offset is (3, 4), 5 long, which gives the direction (0.6, 0.8). The second has none above and
// falls back to an angle. The third finds the limit reached.
TEST(BulletProcBounceTest, BounceOnHitTurnsToTheNextEnemyUpToBounceMax) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
    config::Bullet row = BulletRowOf(3001, {"BulletBounceOnHit"});
    row.BounceMax = 2;
    tables.Add(row);
  });
  Actor& hit = t.AddEnemy(100, {0, 5, 0});
  t.AddEnemy(100, {3, 9, 0});
  t.AddEnemy(100, {-1, 2, 0});  // below the unit hit: never chosen
  BulletEntity& b = BulletProcFly(t, 3001, {0, 5, 0}, {0, 1, 0});
  auto& bounce = BulletProcOf<BulletBounceOnHit>(t, "BulletBounceOnHit");
  bounce.OnHit(b, hit);
  EXPECT_EQ(b.bounceCount, 1);
  EXPECT_NEAR(b.actor.move.dir.x, 0.6f, 1e-5);
  EXPECT_NEAR(b.actor.move.dir.y, 0.8f, 1e-5);
  // The tag count on the unit just hit must be back at 0 once the next enemy has been chosen, or
  // the unit would stay marked as not to be aimed at.
  EXPECT_EQ(hit.status.Get(config::StatusTag::NoAimed), 0);
  // After a bounce the bullet's interval may not lie below the configured minimum.
  EXPECT_GE(b.timeIntv, t.World().Params().SkillBulletMinInterval);
  // No enemy above: the bullet turns by the second split angle.
  Actor& top = t.World().enemyList.Ref(1).actor;
  // Points the bullet straight up again, so the expected heading can be worked out from 90 degrees
  // and does not carry over the first bounce.
  b.actor.move.dir = {0, 1, 0};
  bounce.OnHit(b, top);
  EXPECT_EQ(b.bounceCount, 2);
  // Heading is counted from +x, so straight up is 90 and a positive split angle turns to the left.
  // An angle of 30, for example, would give cos(120) = -0.5. The factor turns degrees into
  // radians.
  const float a = (90 + t.World().Params().SkillBulletSplitAngles[1]) * 0.017453292f;
  EXPECT_NEAR(b.actor.move.dir.x, std::cos(a), 1e-5);
  // The third hit does not bounce.
  const platform::Vector3 kept = b.actor.move.dir;
  // bounceCount already equals BounceMax here, so neither the count nor the direction may change,
  // although there are enemies above this unit.
  bounce.OnHit(b, hit);
  EXPECT_EQ(b.bounceCount, 2);
  EXPECT_EQ(b.actor.move.dir, kept);
}

// Covers a next enemy so close that its offset has no usable direction. Normalising such a short
// vector gives zero, and a bullet with a zero direction would stand still, so the up vector takes
// its place. The last row is just as tiny to the eye but above the threshold and keeps its own
// direction.
TEST(BulletProcBounceTest, BounceOnHitGoesUpWhenTheNextEnemyIsWithinTheEnginesNormaliseThreshold) {
  struct Case {
    platform::Vector3 offset;  // of the next enemy from the bullet
    platform::Vector3 want;
  } cases[] = {
      {{4e-6f, 3e-6f, 0}, {0, 1, 0}},        // 5e-6 long: zero for the engine, so the up vector
      {{0, 0, 0}, {0, 1, 0}},                // the same point
      {{3e-4f, 4e-4f, 0}, {0.6f, 0.8f, 0}},  // 5e-4 long: its own direction
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset.x);
    ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
      config::Bullet row = BulletRowOf(3001, {"BulletBounceOnHit"});
      row.BounceMax = 2;
      tables.Add(row);
    });
    Actor& hit = t.AddEnemy(100, {0, 1, 0});
    t.AddEnemy(100, platform::Vector3{0, 1, 0} + c.offset);
    // The bullet starts along +x, which is none of the expected directions, so a bounce that left
    // the course alone would fail the check.
    BulletEntity& b = BulletProcFly(t, 3001, {0, 1, 0}, {1, 0, 0});
    BulletProcOf<BulletBounceOnHit>(t, "BulletBounceOnHit").OnHit(b, hit);
    EXPECT_EQ(b.bounceCount, 1);
    // The enemy stands near y = 1, where neighbouring floats are about 1.2e-7 apart. An offset of
    // 4e-4 is therefore stored slightly rounded, and the tolerance is wider than the 1e-5 used for
    // the larger offsets.
    EXPECT_NEAR(b.actor.move.dir.x, c.want.x, 1e-4);
    EXPECT_NEAR(b.actor.move.dir.y, c.want.y, 1e-4);
    EXPECT_NEAR(b.actor.move.dir.z, c.want.z, 1e-4);
  }
}

TEST(BulletProcBounceTest, ABulletHittingTheWallDoesNotBounce) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
    config::Bullet row = BulletRowOf(3001, {"BulletBounceOnHit"});
    row.BounceMax = 2;
    tables.Add(row);
  });
  // Sets the tag explicitly, so the case does not depend on the tags the test bed gives its wall.
  // BounceMax leaves two bounces free, so a count of 0 comes from the unit hit and not from the
  // limit.
  t.Wall().tags |= FlagValue(config::UnitTag::Player);
  BulletEntity& b = BulletProcFly(t, 3001, {0, 5, 0}, {0, 1, 0});
  BulletProcOf<BulletBounceOnHit>(t, "BulletBounceOnHit").OnHit(b, t.Wall());
  EXPECT_EQ(b.bounceCount, 0);
}

// Runs the same split twice, with and without the upgrade. No enemy exists, so the children get
// target 0 and spread at the configured angles. The caster and the hit rate are checked only in
// the upgraded pass.
TEST(BulletProcSplitTest, Split3006WithoutAnEnemyFliesAtTheSplitAngles) {
  for (bool upgraded : {false, true}) {
    ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
      config::Bullet row = BulletRowOf(3006, {"Bullet3006"});
      row.ExtraBullets = {3007, 3007, 3007};
      tables.Add(row);
      config::Bullet child = BulletRowOf(3007);
      child.HitDebuffRate = 0.5f;
      tables.Add(child);
      // The skill's row is in the tables in both passes, so the row alone does not make the
      // upgrade.
      config::Skill skill;
      skill.ID = 3105;
      tables.Add(skill);
    });
    // The only difference between the passes: once the config of skill 3105 has been fetched in
    // this world, the split treats the bullet as upgraded.
    if (upgraded) SkillHelper::GetCachedConfig(t.World(), 3105);
    // Flying along +x means heading 0, so a child's heading can be compared with its split angle
    // directly, with no 90 degrees to add.
    BulletEntity& b = BulletProcFly(t, 3006, {0, 0, 0}, {1, 0, 0});
    const UID self = b.uid;
    BulletProcOf<Bullet3006>(t, "Bullet3006").OnDead(b);
    // The parent keeps index 0 and its three children follow at 1 to 3. The loop reads those
    // indices, so a wrong count has to end the test here.
    ASSERT_EQ(t.World().heroBulletList.Count(), 4) << upgraded;
    const auto& angles = t.World().Params().SkillBulletSplitAngles;
    for (int i = 0; i < 3; ++i) {
      const BulletEntity& c = t.World().heroBulletList.Ref(i + 1);
      EXPECT_NEAR(ProcessTestBed::Heading(c), angles[static_cast<std::size_t>(i)], 1e-3) << i;
      EXPECT_EQ(c.target, 0);
      if (upgraded) {
        // An upgraded child names the parent bullet as its caster, and its hit rate rises by 0.2
        // over its row's value: 0.5 becomes 0.7.
        EXPECT_EQ(c.caster, self.value);
        EXPECT_NEAR(c.hitDebuffRate, 0.7f, 1e-5);
      }
    }
  }
}

TEST(BulletProcSplitTest, SplitOnFirstHitOnlyOnTheFirstHit) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
    config::Bullet row = BulletRowOf(3001, {"BulletSplitChildOnFirstHit360"});
    row.ExtraBullets = {3002, 3002};
    tables.Add(row);
    tables.Add(BulletRowOf(3002));
  });
  Actor& enemy = t.AddEnemy(100, {0, 5, 0});
  BulletEntity& b = BulletProcFly(t, 3001, {0, 5, 0}, {0, 1, 0});
  const UID self = b.uid;
  auto& split = BulletProcOf<BulletSplitChildOnFirstHit360>(t, "BulletSplitChildOnFirstHit360");
  // OnHit is called by hand, so the counter is set by hand too. The process expects the current
  // hit to be counted already: 1 means the first hit, 2 a later one. The first adds two children
  // to the parent, 3 records in all, and the second must add none.
  b.hitCount = 1;
  split.OnHit(b, enemy);
  EXPECT_EQ(t.World().heroBulletList.Count(), 3);
  BulletEntity& again = t.World().GetBullet(self);
  again.hitCount = 2;
  split.OnHit(again, enemy);
  EXPECT_EQ(t.World().heroBulletList.Count(), 3);
}

// Tests both shapes with a half-angle of 30 degrees and a reach of 10, on units close enough that
// the angle alone decides, and on one that lies on the axis but out of reach.
TEST(BulletProcHitShapeTest, FlatSectorAndConeTestAnglesFromTheAxis) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) { tables.Add(BulletRowOf(3001)); });
  BulletEntity& b = BulletProcFly(t, 3001, {0, 0, 0}, {0, 1, 0});
  b.actor.body.radius = 10;
  b.effectRange = 30;
  b.actor.body.rotation = 0;
  auto& sector = BulletProcOf<BulletSectorOnHit>(t, "BulletSectorOnHit");
  struct Case {
    float degreesLeftOfUp;
    bool hit;
  };
  for (const Case& c : {Case{0, true}, Case{20, true}, Case{-40, false}, Case{-25, true}}) {
    Actor& unit = t.AddEnemy(100, {});
    const float a = c.degreesLeftOfUp * 0.017453292f;
    // Places the unit 5 away, turned to the left of up for positive angles. For 20 degrees that is
    // about (-1.71, 4.70), inside the sector; -40 lies to the right and outside it.
    unit.body.pos = {-5 * std::sin(a), 5 * std::cos(a), 0};
    EXPECT_EQ(sector.CheckHit(b, unit), c.hit) << c.degreesLeftOfUp;
  }
  // Straight on the axis, so the angle fits, but 20 away with a radius of 10: only the distance
  // can reject it.
  Actor& far = t.AddEnemy(100, {0, 20, 0});
  EXPECT_FALSE(sector.CheckHit(b, far));
  // The cone's axis is the heading of body.rotation from +x.
  auto& cone = BulletProcOf<BulletSectorOnHit2>(t, "BulletSectorOnHit2");
  // The two shapes read body.rotation differently: up is 0 for the flat sector and 90 for the
  // cone. Against this axis the unit at (1, 5) is about 11 degrees off and the one at (5, 1) about
  // 79.
  b.actor.body.rotation = 90;
  Actor& up = t.AddEnemy(100, {1, 5, 0});
  Actor& side = t.AddEnemy(100, {5, 1, 0});
  EXPECT_TRUE(cone.CheckHit(b, up));
  EXPECT_FALSE(cone.CheckHit(b, side));
}

// The process changes fields of the bullet for the length of a hit on any unit but its target,
// then puts them back. Both halves are checked: the hit rate while damage is dealt, and the fields
// after the hits.
TEST(BulletProcChannelTest, OnlyTheDesignatedTargetTakesTheChannelsEffects) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) { tables.Add(BulletRowOf(3001)); });
  Actor& target = t.AddEnemy(100, {0, 5, 0});
  Actor& other = t.AddEnemy(100, {1, 5, 0});
  std::vector<std::pair<std::int32_t, float>> seen;
  BulletServices services = BulletServices::Installed();
  BattleWorld& w = t.World();
  // The replaced hook only records, so no HP is lost. The list seen is declared before the scoped
  // services and so outlives the hook that refers to it. The bullet under test is the only one in
  // the world, hence index 0.
  services.DoDamage = [&seen, &w](BattleWorld&, Attribute&, Actor& unit, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    // The bullet's hit rate seen while its damage is dealt.
    seen.emplace_back(unit.uid.value, w.heroBulletList.Ref(0).hitDebuffRate);
  };
  ScopedBulletServices scoped(services);
  BulletEntity& b = BulletProcFly(t, 3001, {0, 5, 0}, {0, 1, 0}, target.uid.value);
  b.damageFinal = 0.4f;
  b.hitDebuffRate = 0.5f;
  b.pushRate = 1;
  b.hitVfx = "spark";
  auto& channel = BulletProcOf<BulletXChannelTarget>(t, "BulletXChannelTarget");
  // The other unit is hit first on purpose. If its hit rate of 0 were not undone, the following
  // hit on the target would record 0 instead of 0.5.
  channel.OnHit(b, other);
  channel.OnHit(b, target);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(other.uid.value, 0.0f));
  EXPECT_EQ(seen[1], std::make_pair(target.uid.value, 0.5f));
  EXPECT_FLOAT_EQ(b.damageFinal, 0.4f);
  EXPECT_FLOAT_EQ(b.pushRate, 1);
  EXPECT_EQ(b.hitVfx, "spark");
}

// The row gives the bubble no debuff, so a hit can only turn it. Heading is counted from +x: a
// bubble going straight up is at 90 and a right turn of 45 leaves 45. With hitCount equal to
// HitMax, 3, it no longer turns.
TEST(BulletProcBubbleTest, ABubbleWithoutALandedDebuffTurnsOffUntilItsHitsAreUsedUp) {
  struct Case {
    std::int32_t hitCount;
    float dirX;
    float heading;  // degrees after the hit, for a bubble moving straight up
  };
  // The built-in turn is 45 degrees: to the left when moving left, to the right otherwise.
  const Case cases[] = {{0, 0, 45}, {0, -0.6f, 0}, {3, 0, 90}};
  for (const Case& c : cases) {
    ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
      config::Bullet row = BulletRowOf(3001, {"BulletXBubble"});
      row.HitMax = 3;
      tables.Add(row);
    });
    Actor& enemy = t.AddEnemy(100, {0, 5, 0});
    const platform::Vector3 dir = c.dirX == 0 ? platform::Vector3(0, 1, 0) : platform::Vector3(c.dirX, 0.8f, 0);
    BulletEntity& b = BulletProcFly(t, 3001, {0, 5, 0}, dir);
    b.hitCount = c.hitCount;
    auto& bubble = BulletProcOf<BulletXBubble>(t, "BulletXBubble");
    const float before = ProcessTestBed::Heading(b);
    bubble.OnHit(b, enemy);
    // The heading column serves only the bubbles moving straight up. For the one moving left the
    // result is derived: (-0.6, 0.8) is at about 126.9 degrees, and a left turn of 45 makes it
    // about 171.9.
    const float want = c.dirX == 0 ? c.heading : before + 45;
    EXPECT_NEAR(ProcessTestBed::Heading(b), c.hitCount >= 3 ? before : want, 1e-3) << c.hitCount << " " << c.dirX;
    // Only a landed debuff consumes the bubble in OnHit, so it must still be alive here, even in
    // the row whose hits are used up.
    EXPECT_EQ(b.actor.status.Get(config::StatusTag::Dead), 0);
  }
}

TEST(BulletProcBubbleTest, ABuffListedToSkipKeepsTheBubbleOff) {
  ProcessTestBed t(
      [](testkit::InMemoryBattleTables& tables) {
        tables.Add(BulletRowOf(3001, {"BulletXBubble"}));
        tables.Add(testkit::BuffRowOf(77, "RecordingBuff", 0, 5));
      },
      [](testkit::BattleWorldBuilder& b) {
        b.Parameters([](BattleClientParameters& p) { p.BulletXBubbleSkipTargetWithBuff = {77}; });
      });
  Actor& enemy = t.AddEnemy(100, {0, 5, 0});
  BulletEntity& b = BulletProcFly(t, 3001, {0, 5, 0}, {0, 1, 0});
  auto& bubble = BulletProcOf<BulletXBubble>(t, "BulletXBubble");
  // The hit is accepted before the buff is added, which shows that the two overlap. The refusal
  // after it can then only come from the listed buff.
  EXPECT_TRUE(bubble.CheckHit(b, enemy));
  ASSERT_TRUE(BuffHelper::AddBuff(t.World(), 0, nullptr, enemy, 77, -1));
  EXPECT_FALSE(bubble.CheckHit(b, enemy));
}

// The offset (3, 4) gives the direction (0.6, 0.8) and the distance 5. The beam takes this
// distance both as its scaleX and as its radius, so its look and its reach grow together.
TEST(BulletProcFollowTest, HomingTurnsTowardTheTargetAndTheBeamStretches) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) { tables.Add(BulletRowOf(3001)); });
  Actor& enemy = t.AddEnemy(100, {3, 4, 0});
  BulletEntity& b = BulletProcFly(t, 3001, {0, 0, 0}, {0, 1, 0}, enemy.uid.value);
  BulletProcOf<BulletFollowTargetWithScaleX>(t, "BulletFollowTargetWithScaleX").OnUpdate(b, 0.1f);
  EXPECT_NEAR(b.actor.move.dir.x, 0.6f, 1e-5);
  EXPECT_FLOAT_EQ(b.actor.body.scaleX, 5);
  EXPECT_FLOAT_EQ(b.actor.body.radius, 5);
  // Target gone: the course stays.
  b.target = 999999;
  // The course is set by hand to one that does not point at the enemy still standing at (3, 4), so
  // a process that picked some other unit for the lost target would be noticed.
  b.actor.move.dir = {0, 1, 0};
  BulletProcOf<BulletFollowTarget>(t, "BulletFollowTarget").OnUpdate(b, 0.1f);
  EXPECT_EQ(b.actor.move.dir, platform::Vector3(0, 1, 0));
}

// A bullet holds its target's uid from frame to frame. When an earlier enemy leaves the field the
// last one moves into its place, and its uid's slot changes with it: the bullet still knows its
// target, stepped as the battle steps it.
TEST(BulletProcHeldTargetTest, ABulletKeepsToItsTargetAfterTheTargetMovesUpTheList) {
  struct Case {
    const char* process;
    std::int32_t tags;
    platform::Vector3 from;  // the bullet's start; the target stands at (3, 4)
  };
  // The start decides what the step can show. From (0, 0) the target is 5 away, so the bullet can
  // turn but not hit yet; from (3, 4) it stands on the target and hits at once.
  const Case cases[] = {
      {"BulletFollowTarget", 0, {0, 0, 0}},
      {"BulletHitOnlyTarget", FlagValue(config::BulletTag::CustomHit), {3, 4, 0}},
      {"BulletXChannelTarget", 0, {3, 4, 0}},
  };
  for (const Case& c : cases) {
    ProcessTestBed t([&c](testkit::InMemoryBattleTables& tables) { tables.Add(BulletRowOf(3001, {c.process}, c.tags)); });
    BattleWorld& w = t.World();
    const UID gone = t.AddEnemy(100, {-8, 20, 0}).uid;
    t.AddEnemy(100, {8, 20, 0});
    const UID target = t.AddEnemy(100, {3, 4, 0}).uid;
    // Removing the first of three enemies moves the last, the target, into its place. The target's
    // record then carries a new uid, while the one saved above is the old one.
    testkit::RemoveUnit(w, gone);
    ASSERT_NE(w.GetActor(target).uid, target) << "the target had to move for the case to mean anything";
    const UID now = w.GetActor(target).uid;

    std::vector<std::pair<std::int32_t, float>> seen;
    BulletServices services = BulletServices::Installed();
    services.DoDamage = [&seen, &w](BattleWorld&, Attribute&, Actor& unit, std::int32_t, std::int32_t, std::int32_t,
                                    std::int32_t) { seen.emplace_back(unit.uid.value, w.heroBulletList.Ref(0).hitDebuffRate); };
    ScopedBulletServices scoped(services);
    // The bullet is given the old uid on purpose, as if it had been aimed before the removal. The
    // process has to resolve it to the moved unit; comparing raw uids would miss the target.
    BulletEntity& b = BulletProcFly(t, 3001, c.from, {0, 1, 0}, target.value);
    b.hitDebuffRate = 0.5f;
    const UID shot = b.uid;
    // Goes through the bullet system and not a direct hook call, so finding the hit and calling
    // the process both have to cope with the old uid.
    PlayerBulletSystem(w).OnFixedUpdate(0.02f);

    const BulletEntity& after = w.GetBullet(shot);
    ASSERT_EQ(after.uid, shot) << c.process;
    if (c.from == platform::Vector3(0, 0, 0)) {
      EXPECT_NEAR(after.actor.move.dir.x, 0.6f, 1e-5) << c.process << ": turned toward the target";
      EXPECT_EQ(after.hitCount, 0) << c.process;
    } else {
      EXPECT_EQ(after.hitCount, 1) << c.process << ": the target was hit";
    }
    if (c.process == std::string("BulletXChannelTarget")) {
      // The target takes the channel's damage with its debuff rate, as only its target does.
      EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, float>>{{now.value, 0.5f}}));
    }
  }
}

// The damage is 2 percent of maximum HP, at most 2 x attack. For 10000 HP that is 200, cut to 2 x
// 50 = 100; for 1000 HP it is 20. An HPMaxPct of 1.0 doubles the 1000 to 2000, so 40 is taken.
TEST(BulletProcNumberedTest, Bullet15108TakesTwoPercentCappedAtTwiceTheAttack) {
  struct Case {
    double hpMax;
    double hpMaxPct;  // the share of the unit's maximum HP is taken, which counts HPMaxPct
    double attack;
    double taken;
  };
  for (const Case& c : {Case{10000, 0, 50, 100}, Case{1000, 0, 50, 20}, Case{1000, 1.0, 50, 40}}) {
    ProcessTestBed t([](testkit::InMemoryBattleTables& tables) { tables.Add(BulletRowOf(15108)); });
    Actor& enemy = t.AddEnemy(c.hpMax, {0, 5, 0});
    (*enemy.attribute)[AttributeType::HPMaxPct] = c.hpMaxPct;
    // HPMaxPct was written straight into the attribute table and has to be applied to the unit
    // before the hit, as the third row depends on the raised maximum.
    ActorHelper::ApplyAttributes(t.World(), enemy);
    Attribute caster;
    caster[AttributeType::Attack] = c.attack;
    BattleWorld& w = t.World();
    const std::int32_t uid =
        BulletHelper::CreateBulletF(w.heroBulletList, w, IDType::HeroBullet, true, BulletHelper::GetCachedConfig(w, 15108), 0,
                                    &caster, 0, {0, 5, 0}, {0, 1, 0}, 0, 0);
    BulletEntity& b = w.heroBulletList.Ref(UID(uid).Index());
    // Damage is booked as a drop in hp.change. Taking the difference leaves out whatever was in it
    // before the hit.
    const double before = enemy.hp.change;
    BulletProcOf<Bullet15108>(t, "Bullet15108").OnHit(b, enemy);
    EXPECT_NEAR(before - enemy.hp.change, c.taken, 1e-3) << c.hpMax;
  }
}

// The bonus bullets: 15102 and 15135 hit a unit that can neither cast nor move with half and a
// whole of final damage more, 2102 a unit carrying the started mark 3005 with 0.6 more; other
// units take the bullet's own. The bonus lasts for the one hit: the bullet's own value is back after.
TEST(BulletProcNumberedTest, BonusBulletsHitControlledOrMarkedUnitsHarderForOneHit) {
  enum class State { Plain, Controlled, Marked };
  struct Case {
    const char* process;
    State state;
    float bonus;
  };
  // Each process is also run against the state that belongs to the other one, so a bonus granted
  // for just any state on the unit would fail.
  const Case cases[] = {
      {"Bullet15102", State::Controlled, 0.5f}, {"Bullet15102", State::Plain, 0}, {"Bullet15102", State::Marked, 0},
      {"Bullet15135", State::Controlled, 1.0f}, {"Bullet15135", State::Plain, 0}, {"Bullet2102", State::Marked, 0.6f},
      {"Bullet2102", State::Controlled, 0},     {"Bullet2102", State::Plain, 0},
  };
  for (const Case& c : cases) {
    ProcessTestBed t([&c](testkit::InMemoryBattleTables& tables) {
      tables.Add(BulletRowOf(4001, {c.process}));
      tables.Add(testkit::BuffRowOf(3005, "RecordingBuff"));
    });
    Actor& enemy = t.AddEnemy(100, {0, 5, 0});
    if (c.state == State::Controlled) {
      // Controlled means both tags at once: unable to cast and unable to move.
      enemy.status.Add(config::StatusTag::ForbidSkill, 1);
      enemy.status.Add(config::StatusTag::ForbidMove, 1);
    }
    if (c.state == State::Marked) {
      ASSERT_TRUE(BuffHelper::AddBuff(t.World(), 0, nullptr, enemy, 3005, -1));
    }
    BattleWorld& w = t.World();
    std::vector<float> dealtWith;
    BulletServices services = BulletServices::Installed();
    // Reads damageFinal at the moment of the damage, the only time the bonus is visible, since it
    // is taken off again before OnHit returns.
    services.DoDamage = [&dealtWith, &w](BattleWorld&, Attribute&, Actor&, std::int32_t, std::int32_t, std::int32_t,
                                         std::int32_t) { dealtWith.push_back(w.heroBulletList.Ref(0).damageFinal); };
    ScopedBulletServices scoped(services);
    BulletEntity& b = BulletProcFly(t, 4001, {0, 5, 0}, {0, 1, 0}, enemy.uid.value);
    // A base other than 0 shows that the bonus is added and does not replace the value: 0.25 + 0.5
    // = 0.75 for a controlled unit hit by 15102.
    b.damageFinal = 0.25f;
    // The class changes from row to row, so the process is fetched as its base type and the
    // virtual OnHit picks the right one.
    w.processManager->Get<BulletProcess>(c.process)->OnHit(b, enemy);
    ASSERT_EQ(dealtWith.size(), 1u) << c.process;
    EXPECT_FLOAT_EQ(dealtWith[0], 0.25f + c.bonus) << c.process << " " << static_cast<int>(c.state);
    EXPECT_FLOAT_EQ(w.heroBulletList.Ref(0).damageFinal, 0.25f) << c.process;
  }
}

// 15107 splits on a hit with its first child aimed at the nearest enemy under control (unable to
// cast and to move), or the nearest enemy when none is; never at the enemy just hit.
TEST(BulletProcNumberedTest, Bullet15107AimsItsFirstChildAtTheNearestControlledEnemy) {
  // The enemies stand 4, 8 and 14 away. The nearest is the one just hit and drops out. With the
  // far one under control it wins over the nearer plain one; with none controlled the plain one at
  // 8 is chosen.
  for (bool anyHeld : {true, false}) {
    SCOPED_TRACE(anyHeld);
    ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
      config::Bullet row = BulletRowOf(15107, {"Bullet15107"});
      row.ExtraBullets = {3002};
      tables.Add(row);
      tables.Add(BulletRowOf(3002));
    });
    const std::int32_t hit = t.AddEnemy(100, {0, 4, 0}).uid;
    const std::int32_t plain = t.AddEnemy(100, {0, 8, 0}).uid;
    Actor& far = t.AddEnemy(100, {0, 14, 0});
    // The splits' search as the battle installs it: the aiming rules over the world's enemies.
    BulletServices search = BulletServices::Installed();
    search.FindEnemy = [](BattleWorld& w, std::int32_t aim, platform::Vector3 pos, float range, bool air, float minY) {
      return AimHelper::FindEnemy(aim, w.enemyList, pos, range, air, *w.random, minY);
    };
    ScopedBulletServices scoped(std::move(search));
    const std::int32_t farUid = far.uid;
    if (anyHeld) {
      far.status.Add(config::StatusTag::ForbidSkill, 1);
      far.status.Add(config::StatusTag::ForbidMove, 1);
    }
    BulletEntity& b = BulletProcFly(t, 15107, {0, 0, 0}, {0, 1, 0});
    BulletProcOf<Bullet15107>(t, "Bullet15107").OnHit(b, t.World().enemyList.Ref(0).actor);
    ASSERT_EQ(t.World().heroBulletList.Count(), 2);
    const BulletEntity& child = t.World().heroBulletList.Ref(1);
    EXPECT_EQ(child.target, anyHeld ? farUid : plain);
    EXPECT_NE(child.target, hit);
    // The enemy just hit may be left out of the aiming only during the split, so its NoAimed count
    // has to be 0 again.
    EXPECT_EQ(t.World().enemyList.Ref(0).actor.status.Get(config::StatusTag::NoAimed), 0);
  }
}

TEST(BulletProcNumberedTest, Bullet15108CountsUnlessMissAndAlwaysShowsItsNumber) {
  // A Miss display keeps the hit out of the accounts, not off the screen.
  struct Case {
    std::int32_t display;
    bool counted;
  };
  // The battle's own account step, as the skill rules install it.
  BuffServices buffs = BuffServices::Installed();
  buffs.AddDamage = [](BattleWorld& w, std::int32_t skillId, double value, bool crit, Actor& target, std::int32_t display) {
    DamageHelper::AddDamage(w, skillId, value, crit, target, static_cast<DamageDisplay>(display));
  };
  ScopedBuffServices scopedBuffs(buffs);
  for (const Case& c : {Case{0, true}, Case{static_cast<std::int32_t>(DamageDisplay::Miss), false}}) {
    ProcessTestBed t([](testkit::InMemoryBattleTables& tables) { tables.Add(BulletRowOf(15108)); });
    // 2 percent of 50000 would be 1000, so the cap of 100 applies and the number shown is the same
    // in both rows.
    Actor& enemy = t.AddEnemy(50000, {0, 5, 0});
    Attribute caster;
    caster[AttributeType::Attack] = 50;  // capped at 2 x 50
    BattleWorld& w = t.World();
    w.showDamageHud = true;
    const std::int32_t uid =
        BulletHelper::CreateBulletF(w.heroBulletList, w, IDType::HeroBullet, true, BulletHelper::GetCachedConfig(w, 15108), 0,
                                    &caster, 0, {0, 5, 0}, {0, 1, 0}, 0, 0);
    BulletEntity& b = w.heroBulletList.Ref(UID(uid).Index());
    b.damageDisplay = c.display;
    BulletProcOf<Bullet15108>(t, "Bullet15108").OnHit(b, enemy);
    const DamageData& data = DamageHelper::Data(w);
    // The account is looked up under the bullet's own id, 15108; the bullet was created with skill
    // id 0. A Miss must leave no entry at all, while the number on screen is still there with its
    // display kind.
    EXPECT_EQ(data.skillDamages.count(15108), c.counted ? 1u : 0u) << c.display;
    ASSERT_EQ(data.showDamageCount, 1) << c.display;
    EXPECT_EQ(data.showDamageList[0].value, 100) << c.display;
    EXPECT_EQ(static_cast<std::int32_t>(data.showDamageList[0].display), c.display);
  }
}

TEST(BulletProcSummonTest, SummonPetMakesAPetPerIdAndTheBulletDiesAtOnce) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
    config::Bullet row = BulletRowOf(3001, {"BulletSummonPet"});
    // Holds two ids that make no pet: 0, and 777, which has no Npc row. They are passed over
    // without stopping the list, so 102 after the 0 still gets its pet.
    row.ExtraBullets = {101, 0, 102, 777};
    tables.Add(row);
    for (std::int32_t id : {101, 102}) {
      config::Npc npc;
      npc.ID = id;
      npc.TagList = {config::UnitTag::Pet};
      tables.Add(npc);
    }
  });
  // A bullet without a delay starts as it is made.
  BulletProcFly(t, 3001, {1, 2, 0}, {0, 1, 0});
  ASSERT_EQ(t.World().petList.Count(), 2);
  EXPECT_EQ(t.World().petList.Ref(0).npcId, 101);
  EXPECT_EQ(t.World().petList.Ref(1).npcId, 102);
  EXPECT_EQ(t.World().heroBulletList.Ref(0).actor.status.Get(config::StatusTag::Dead), 1);
}

// The random summon makes one pet, of the id at the index the world's random draws over the whole
// list; an empty list summons nothing; the bullet dies either way.
TEST(BulletProcSummonTest, SummonPetRandomMakesThePetOfTheDrawnIndexAndTheBulletDies) {
  struct Case {
    std::vector<std::int32_t> ids;
    double draw;
    std::int32_t pet;  // 0: none
  };
  // The index is the draw times the list size, rounded down: 0.5 x 3 = 1.5 gives index 1, pet 102;
  // 0.99 x 3 = 2.97 gives index 2, pet 103.
  for (const Case& c :
       {Case{{101, 102, 103}, 0.5, 102}, Case{{101, 102, 103}, 0.99, 103}, Case{{101, 102, 103}, 0.0, 101}, Case{{}, 0.5, 0}}) {
    SCOPED_TRACE(c.draw);
    ProcessTestBed t([&c](testkit::InMemoryBattleTables& tables) {
      config::Bullet row = BulletRowOf(3001, {"BulletSummonPetRandom"});
      row.ExtraBullets = c.ids;
      tables.Add(row);
      for (std::int32_t id : {101, 102, 103}) {
        config::Npc npc;
        npc.ID = id;
        npc.TagList = {config::UnitTag::Pet};
        tables.Add(npc);
      }
    });
    // Scripted before the bullet is made, because the summon runs during creation. The first value
    // picks the pet; the others are there for later draws.
    testkit::ScriptedRandom& random = t.Script({c.draw, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    BulletProcFly(t, 3001, {1, 2, 0}, {0, 1, 0});
    ASSERT_EQ(t.World().petList.Count(), c.pet ? 1 : 0);
    if (c.pet) {
      EXPECT_EQ(t.World().petList.Ref(0).npcId, c.pet);
      ASSERT_FALSE(random.draws.empty());
      EXPECT_EQ(random.draws[0].kind, "Next");
      // The draw must cover the whole list of 3 ids; a smaller bound could never reach the last
      // pet.
      EXPECT_EQ(random.draws[0].b, 3);
    }
    EXPECT_EQ(t.World().heroBulletList.Ref(0).actor.status.Get(config::StatusTag::Dead), 1);
  }
}

// The hero has a basic attack, a passive and an ultimate. Only the basic attack may reach the pet,
// so its list holds one skill, 3001.
TEST(BulletProcSummonTest, PetsWithSkillsGetOnlyTheHerosActiveSkills) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
    config::Bullet row = BulletRowOf(3001, {"BulletSummonPetWithSkills"});
    row.ExtraBullets = {101};
    tables.Add(row);
    config::Npc npc;
    npc.ID = 101;
    npc.TagList = {config::UnitTag::Pet};
    tables.Add(npc);
  });
  Actor& hero = t.AddHero(30);
  t.AddSkill(hero, "SkillShootProcess", {}, 3001).tags = FlagValue(config::SkillTag::BasicAttack);
  t.AddSkill(hero, "SkillShootProcess", {}, 3002).tags = FlagValue(config::SkillTag::Passive);
  t.AddSkill(hero, "SkillShootProcess", {}, 3003).tags = FlagValue(config::SkillTag::Ultimate);
  BattleWorld& w = t.World();
  // Created directly and not through BulletProcFly, because the process needs the hero as caster
  // to find the skills to hand on.
  BulletHelper::CreateBulletF(w.heroBulletList, w, IDType::HeroBullet, true, BulletHelper::GetCachedConfig(w, 3001), hero.uid,
                              nullptr, 3002, {0, 0, 0}, {0, 1, 0}, 0, 0);
  ASSERT_EQ(w.petList.Count(), 1);
  const auto& skills = w.petList.Ref(0).actor.skilList;
  ASSERT_TRUE(skills);
  ASSERT_EQ(skills->Count(), 1);
  EXPECT_EQ(skills->Ref(0).id, 3001);
}

}  // namespace
}  // namespace battle
