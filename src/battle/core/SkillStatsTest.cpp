/*
 * Checks the counters on their own, then the reuse of pooled lists, then the helper's lookups in a
 * small world, and last that resetting a skill drops its statistics. The pool is static and
 * outlives each test, so a list used by one test can turn up in a later one.
 */
#include "battle/core/SkillStats.h"

#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/core/BulletEntity.h"
#include "battle/core/SkillData.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

TEST(SkillStatsTest, CellsCountBySubIdAndSum) {
  SkillStats stats;
  stats.Add(SkillStats::Cast, 2001, 1);
  stats.Add(SkillStats::Cast, 2001, 1);
  stats.Add(SkillStats::Cast, 2002, 1);
  EXPECT_EQ(stats.GetNum(SkillStats::Cast, 2001), 2);
  EXPECT_EQ(stats.GetNum(SkillStats::Cast, 0), 3);
  EXPECT_EQ(stats.GetNum(SkillStats::Cast, 2003), 0);
  // 150.5 is exact in binary, so comparing doubles for equality is sound here.
  stats.Add(SkillStats::Damage, 0, 150.5);
  EXPECT_EQ(stats.GetNum(SkillStats::Damage, 0), 150.5);
  // Sub id 0 adds to the sum without making a map.
  EXPECT_FALSE((*stats.Cells())[SkillStats::Damage].HasDict());
  stats.Reset();
  EXPECT_EQ(stats.Cells(), nullptr);
  EXPECT_EQ(stats.GetNum(SkillStats::Cast, 0), 0);
}

TEST(SkillStatsTest, CellsAreMadeUpToTheTypeAndPooledListsReadZero) {
  {
    SkillStats stats;
    stats.Add(SkillStats::Bullets, 7, 1);
    ASSERT_NE(stats.Cells(), nullptr);
    // Five cells at least (types 0 to 4); a list from the pool keeps the zeroed cells it had.
    const std::size_t cells = stats.Cells()->size();
    EXPECT_GE(cells, 5u);
    // Damage is type 5, one past the five cells of a new list, so the range check in GetNum
    // answers 0.
    EXPECT_EQ(stats.GetNum(SkillStats::Damage, 0), 0);
    stats.Add(-1, 0, 1);  // outside the types: ignored
    EXPECT_EQ(stats.Cells()->size(), cells);
  }
  // A later object may take the list back from the pool: its cells read 0.
  SkillStats again;
  again.Add(SkillStats::Kill, 0, 1);
  EXPECT_EQ(again.GetNum(SkillStats::Bullets, 7), 0);
  EXPECT_EQ(again.GetNum(SkillStats::Kill, 0), 1);
}

// The hero has two skills, the pet belongs to the hero and the bullet to the pet, so a count for
// the bullet has to climb two owners.
TEST(SkillStatsTest, TheHelperFindsTheRootCastersFirstSkillAndSumsUnits) {
  testkit::BattleHarness h = testkit::BattleWorldBuilder().Build();
  BattleWorld& w = *h.world;
  const UID hero = testkit::AddHero(w, 0, 1);
  Actor& heroActor = w.GetActor(hero);
  testkit::AddSkills(heroActor, 2, 100);
  const UID pet = testkit::AddUnit(w, IDType::Pet, 5, hero);
  const UID bullet = testkit::AddUnit(w, IDType::HeroBullet, 6, pet);

  SkillStatsHelper::AddValue(w, bullet, SkillStats::Kill, 0, 1);  // bullet -> pet -> hero
  SkillStatsHelper::AddValue(w, hero.WithSub(1), SkillStats::Buffs, 9, 1);
  SkillStatsHelper::AddValue(w, hero.WithSub(1), SkillStats::Kill, 0, 2);
  EXPECT_EQ(heroActor.skilList->Ref(0).Stats().GetNum(SkillStats::Kill, 0), 1);
  EXPECT_EQ(SkillStatsHelper::GetNum(w, hero.WithSub(1), SkillStats::Buffs, 9), 1);
  // 1 from the bullet's kill on the first skill plus 2 on the second.
  EXPECT_EQ(SkillStatsHelper::GetTotalNum(w, hero, SkillStats::Kill, 0), 3);

  SkillStatsHelper::AddBulletValue(w, bullet, SkillStats::Damage, 0, 12.5);
  EXPECT_EQ(SkillStatsHelper::GetTotalNum(w, bullet, SkillStats::Damage, 0), 12.5);
  // Damage written to the bullet is not passed on to its owner's skills.
  EXPECT_EQ(SkillStatsHelper::GetTotalNum(w, hero, SkillStats::Damage, 0), 0);
  // Missing owners give 0 and change nothing.
  testkit::RemoveUnit(w, bullet);
  // The uid now names a removed unit, so the validity check turns the add away.
  SkillStatsHelper::AddBulletValue(w, bullet, SkillStats::Damage, 0, 1);
  EXPECT_EQ(SkillStatsHelper::GetTotalNum(w, bullet, SkillStats::Damage, 0), 0);
  EXPECT_EQ(SkillStatsHelper::GetNum(w, UID(IDType::Enemy, 0, 77, 3), SkillStats::Kill, 0), 0);
  // The failed lookups must leave the empty record without a statistics object, or missing skills
  // would share counters.
  EXPECT_EQ(w.emptySkillData.stats, nullptr);
}

TEST(SkillStatsTest, ASkillsResetGivesItsStatisticsBack) {
  SkillData skill;
  skill.id = 1;
  skill.Stats().Add(SkillStats::Cast, 1, 1);
  // Assigning a fresh record drops the only pointer to the statistics, whose destructor then
  // zeroes the cells and pools the list.
  SkillData::Reset(skill);
  EXPECT_EQ(skill.stats, nullptr);
  // Stats() makes a new object here; with no cells yet it reads 0.
  EXPECT_EQ(skill.Stats().GetNum(SkillStats::Cast, 1), 0);
}

}  // namespace
}  // namespace battle
