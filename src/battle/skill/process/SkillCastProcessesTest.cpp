/*
 * Checks the cast skills on a small bed with one hero and hand-placed enemies. The channel tests
 * call DoShoot repeatedly and read which enemies the live beams hold, so they cover what carries
 * over between casts. The instant tests count the hooks recorded by the bullet's process, since
 * the bullet itself is gone when the call returns.
 */
#include "battle/skill/process/SkillCastProcesses.h"

#include <gtest/gtest.h>

#include "battle/buff/BuffHelper.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/skill/SkillHelper.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/testing/ProcessTestKit.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using testkit::BulletRowOf;
using testkit::ProcessTestBed;

ProcessTestBed CastBed() {
  // Bullet 6001 serves as the beam, and 6002 carries a recording process so that its hits can be
  // counted. The row for 6100 is only available here; a test switches the upgrade on by asking for
  // its config.
  return ProcessTestBed([](testkit::InMemoryBattleTables& t) {
    t.Add(BulletRowOf(6001));
    t.Add(BulletRowOf(6002, {"RecordingBulletA"}));
    config::Skill upgrade;
    upgrade.ID = 6100;
    t.Add(upgrade);
  });
}

// A channel skill on `hero` that aims at the nearest enemy within `range` with `parallel` beams.
SkillData& ChannelSkill(ProcessTestBed& t, Actor& hero, float range, std::int32_t parallel) {
  SkillData& s = t.AddSkill(hero, "SkillCastChannel", {6001});
  s.aim = aim_mode::Nearest;
  s.atkRange = range;
  s.parallel = parallel;
  return s;
}

// Beams marked dead may still be in the list, so they are filtered out. The uids come back in list
// order, which the comparisons rely on.
std::vector<std::int32_t> CastLiveBeamTargets(ProcessTestBed& t) {
  std::vector<std::int32_t> out;
  for (BulletEntity* b : t.HeroBullets()) {
    if (b->actor.status.Get(config::StatusTag::Dead) <= 0) out.push_back(b->target);
  }
  return out;
}

TEST(SkillCastChannelTest, BeamsAreRefreshedKeptOnTheirEnemyAndAddedUpToParallel) {
  ProcessTestBed t = CastBed();
  Actor& hero = t.AddHero(60);
  Actor& first = t.AddEnemy(100, {0, 5, 0});
  SkillData& s = ChannelSkill(t, hero, 10, 2);
  auto* channel = static_cast<SkillCastChannel*>(s.process);
  ASSERT_TRUE(channel->DoShoot(s, hero, 1));
  // Two beams are allowed, but the only enemy is marked once taken, so the second search finds
  // nobody and one beam is made.
  ASSERT_EQ(CastLiveBeamTargets(t), std::vector<std::int32_t>{first.uid.value});
  // A non-zero time makes the reset by the next cast visible.
  t.HeroBullets()[0]->time = 0.7f;
  Actor& second = t.AddEnemy(100, {2, 3, 0});
  ASSERT_TRUE(channel->DoShoot(s, hero, 1));
  // The second enemy is nearer, yet the first beam stays where it was and only the new one goes to
  // the newcomer.
  EXPECT_EQ(CastLiveBeamTargets(t), (std::vector<std::int32_t>{first.uid.value, second.uid.value}));
  EXPECT_EQ(t.HeroBullets()[0]->time, 0);
  EXPECT_EQ(first.status.Get(config::StatusTag::NoAimed), 0);
  EXPECT_EQ(second.status.Get(config::StatusTag::NoAimed), 0);
}

TEST(SkillCastChannelTest, ABeamWhoseEnemyDiedMovesOnOrEnds) {
  ProcessTestBed t = CastBed();
  Actor& hero = t.AddHero(60);
  Actor& first = t.AddEnemy(100, {0, 5, 0});
  SkillData& s = ChannelSkill(t, hero, 10, 1);
  auto* channel = static_cast<SkillCastChannel*>(s.process);
  ASSERT_TRUE(channel->DoShoot(s, hero, 1));
  // The dead enemy stays in the list and can still be found by uid, so it is its Dead status that
  // makes the beam move on.
  first.status.Add(config::StatusTag::Dead, 1);
  Actor& next = t.AddEnemy(100, {1, 6, 0});
  ASSERT_TRUE(channel->DoShoot(s, hero, 1));
  EXPECT_EQ(CastLiveBeamTargets(t), std::vector<std::int32_t>{next.uid.value});
  EXPECT_EQ(t.HeroBullets().size(), 1u);
  next.status.Add(config::StatusTag::Dead, 1);
  // Casting with nobody left still returns true; the beam is marked dead instead of being kept
  // without a target.
  EXPECT_TRUE(channel->DoShoot(s, hero, 1));
  EXPECT_TRUE(CastLiveBeamTargets(t).empty());
  // Without a first row there is nothing to channel: the cycle retries.
  s.bulletList.clear();
  EXPECT_FALSE(channel->DoShoot(s, hero, 1));
}

// A beam holds its enemy from cast to cast by uid. The enemy moving up the list (an earlier one
// left the field) changes its uid's slot; the beam keeps it rather than turning to a nearer one.
TEST(SkillCastChannelTest, ABeamKeepsItsEnemyAfterTheEnemyMovesUpTheList) {
  ProcessTestBed t = CastBed();
  BattleWorld& w = t.World();
  Actor& hero = t.AddHero(60);
  const UID gone = t.AddEnemy(100, {-9, 9, 0}).uid;
  // This far enemy only fills a slot, so that removing the first one leaves a gap ahead of the
  // held enemy.
  t.AddEnemy(100, {9, 9, 0});
  const UID held = t.AddEnemy(100, {0, 5, 0}).uid;
  SkillData& s = ChannelSkill(t, hero, 20, 1);
  auto* channel = static_cast<SkillCastChannel*>(s.process);
  ASSERT_TRUE(channel->DoShoot(s, hero, 1));
  ASSERT_EQ(CastLiveBeamTargets(t), std::vector<std::int32_t>{held.value});
  testkit::RemoveUnit(w, gone);
  ASSERT_NE(w.GetActor(held).uid, held) << "the enemy had to move for the test to mean anything";
  t.AddEnemy(100, {0, 2, 0});
  ASSERT_TRUE(channel->DoShoot(s, hero, 1));
  ASSERT_EQ(t.HeroBullets().size(), 1u);
  // The uid changed with the slot, so comparing raw values would fail although it is the same
  // enemy; IsActorEqual sees through that.
  EXPECT_TRUE(ActorHelper::IsActorEqual(t.HeroBullets()[0]->target, held)) << "the beam turned to the nearer enemy";
}

TEST(SkillCastChannelTest, Channel6000ChoosesCountAndRangeByTheLowestEnemy) {
  struct Case {
    std::int32_t parallel;
    float enemyY;
    bool upgrade;
    std::size_t beams;
  };
  const Case cases[] = {
      {11, 5, false, 0},  // above the first entry: nothing
      {3, 15, false, 3},  // an enemy below 19: three beams of range 19
      {3, 25, false, 1},  // none below 19: one beam of range 31
      {3, 25, true, 1},   // the second pass finds no free place
      {3, 40, false, 0},  // out of every range
  };
  for (const Case& c : cases) {
    ProcessTestBed t = CastBed();
    Actor& hero = t.AddHero(60);
    // Four enemies are one more than the largest count expected, so the beam number is limited by
    // the chosen entry and not by a lack of targets.
    for (int i = 0; i < 4; ++i) t.AddEnemy(100, {static_cast<float>(i) - 1.5f, c.enemyY, 0});
    if (c.upgrade) SkillHelper::GetCachedConfig(t.World(), 6100);
    SkillData& s = t.AddSkill(hero, "SkillCastChannel6000", {6001});
    s.aim = aim_mode::Nearest;
    s.parallel = c.parallel;
    EXPECT_TRUE(static_cast<SkillShootBase*>(s.process)->DoShoot(s, hero, 1));
    EXPECT_EQ(CastLiveBeamTargets(t).size(), c.beams) << c.parallel << " " << c.enemyY;
  }
}

TEST(SkillCastChannelTest, Channel6000UpgradeDoublesUpOnEnemiesAlreadyHeld) {
  ProcessTestBed t = CastBed();
  Actor& hero = t.AddHero(60);
  t.AddEnemy(100, {0, 15, 0});
  SkillHelper::GetCachedConfig(t.World(), 6100);
  SkillData& s = t.AddSkill(hero, "SkillCastChannel6000", {6001});
  s.aim = aim_mode::Nearest;
  // Both passes get a count of 3, because the enemy at 15 is already below the first range tried.
  s.parallel = 3;
  EXPECT_TRUE(static_cast<SkillShootBase*>(s.process)->DoShoot(s, hero, 1));
  // One enemy: the first pass makes one beam, the second fills the two free places on it.
  EXPECT_EQ(CastLiveBeamTargets(t).size(), 3u);
}

TEST(SkillCastInstantTest, AllHitsEveryEnemyBelowTheLineAndNeverFlies) {
  ProcessTestBed t = CastBed();
  Actor& hero = t.AddHero(60);
  t.AddEnemy(100, {0, 5, 0});
  t.AddEnemy(100, {3, 9, 0});
  t.AddEnemy(100, {0, 30, 0});
  SkillData& s = t.AddSkill(hero, "SkillCastInstant", {6002});
  s.aim = aim_mode::All;
  s.atkRange = 10;
  // Goes through OnUpdate because DoShoot itself doesn't touch castCount. The line lies 10 above
  // the hero, so the enemies at 5 and 9 are hit and the one at 30 is not.
  s.process->OnUpdate(s, hero, 0.1f);
  EXPECT_EQ(t.BulletHooks("A.OnHit"), 2);
  EXPECT_EQ(t.BulletHooks("A.OnDead"), 1);
  EXPECT_TRUE(t.HeroBullets().empty());
  EXPECT_EQ(s.castCount, 1);
  // Another aim fires nothing but still counts a cast.
  s.aim = aim_mode::Nearest;
  // Clears the cooldown so that the next update can cast again.
  s.cdRemain = 0;
  s.process->OnUpdate(s, hero, 0.1f);
  EXPECT_EQ(t.BulletHooks("A.OnHit"), 2);
  EXPECT_EQ(s.castCount, 2);
}

TEST(SkillCastInstantTest, OnBuffDestroyHitsParallelTimesTheSeriesForItsBuffOnly) {
  ProcessTestBed t = CastBed();
  Actor& hero = t.AddHero(60);
  Actor& enemy = t.AddEnemy(100, {0, 5, 0});
  SkillData& s = t.AddSkill(hero, "SkillCastInstantOnBuffDestroy", {6002});
  s.extraParam = 1234.0f;
  s.parallel = 2;
  // The series is parallel times chargeMax, 2 * 3 = 6 hits, all made by one bullet that ends once.
  s.chargeMax = 3;
  auto* handler = dynamic_cast<ISkillHandleBuffChange*>(s.process);
  ASSERT_NE(handler, nullptr);
  BuffData other;
  // One below the wanted id, to show that rounding extraParam doesn't let a neighbouring buff
  // through.
  other.id = 1233;
  handler->OnBuffDestroy(s, hero, enemy, other);
  EXPECT_EQ(t.BulletHooks("A.OnHit"), 0);
  BuffData mark;
  mark.id = 1234;
  mark.bbValue2 = 10;
  handler->OnBuffDestroy(s, hero, enemy, mark);
  EXPECT_EQ(t.BulletHooks("A.OnHit"), 6);
  EXPECT_EQ(t.BulletHooks("A.OnDead"), 1);
  EXPECT_TRUE(t.HeroBullets().empty());
  // A target already dead when its buff ends takes no hits, so the count stays at 6.
  enemy.status.Add(config::StatusTag::Dead, 1);
  handler->OnBuffDestroy(s, hero, enemy, mark);
  EXPECT_EQ(t.BulletHooks("A.OnHit"), 6);
}

}  // namespace
}  // namespace battle
