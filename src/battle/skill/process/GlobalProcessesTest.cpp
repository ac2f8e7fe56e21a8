/*
 * Exercises the numbered global processes against a fresh test world for each case. Apply fills or
 * trims the world's process list, the relays pass a hit or a damage calculation to the listed
 * processes, and the results are read back from the attribute copy or the enemy's buffs. The buff
 * tests instead call a process or EndUp directly on a buff whose counters are set by hand. Random
 * draws are scripted and expected values written out, so each case fixes one rule.
 */
#include "battle/skill/process/GlobalProcesses.h"

#include <gtest/gtest.h>

#include <limits>

#include "battle/buff/BuffHelper.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/ProcessManager.h"
#include "battle/skill/SkillHelper.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/testing/ProcessTestKit.h"

namespace battle {
namespace {

using testkit::BuffRowOf;
using testkit::ProcessTestBed;

TEST(GlobalProcessApplyTest, AProcessIsListedOnceAndOneRemovalTakesItOut) {
  ProcessTestBed t;
  BattleWorld& w = t.World();
  // The list starts empty so that only the names applied below are counted; removing a name that
  // isn't listed must change nothing.
  w.globalProcessList.clear();
  GlobalProcessHelper::Apply(w, "-Global3012");
  EXPECT_TRUE(w.globalProcessList.empty());
  // Of these five names two survive, in order: the repeat, the empty string and the unknown name
  // are each passed over without an error.
  const std::vector<std::string> names = {"Global3012", "Global3012", "", "NoSuchProcess", "Global16013"};
  GlobalProcessHelper::Apply(w, &names);
  ASSERT_EQ(w.globalProcessList.size(), 2u);
  EXPECT_EQ(w.globalProcessList[0], w.processManager->Get<ProcessBase>("Global3012"));
  EXPECT_EQ(w.globalProcessList[1], w.processManager->Get<ProcessBase>("Global16013"));
  GlobalProcessHelper::Apply(w, "-Global3012");
  ASSERT_EQ(w.globalProcessList.size(), 1u);
  EXPECT_EQ(w.globalProcessList[0], w.processManager->Get<ProcessBase>("Global16013"));
  GlobalProcessHelper::Apply(w, nullptr);
  std::vector<std::string> base = {"A"};
  // Merging names, unlike applying them, drops nothing: one entry plus all five gives six, the
  // repeat and the empty string included.
  GlobalProcessHelper::MergeList(base, &names);
  EXPECT_EQ(base.size(), 6u);
}

TEST(GlobalProcessRelayTest, BulletDamageBonusesReachTheHitsCopyInListOrder) {
  struct Case {
    double hpPct;
    bool upgrades;
    bool magic;
    bool controlled;
    double bonus;
  };
  const Case cases[] = {
      {0.8, true, false, false, 1.0},                                     // 0.5 + 0.25 + 0.25
      {0.4, true, false, false, 0.0},                                     // below half: nothing, not even the upgrades
      {0.96, false, false, false, 0.75}, {0.8, false, true, false, 0.0},  // magic bullets get no health bonus
      {0.4, false, false, true, 0.5},                                     // under control: Global14013 alone
  };
  for (const Case& c : cases) {
    ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
      tables.Add(testkit::BulletRowOf(3001));
      for (std::int32_t id : {16103, 16107}) {
        config::Skill row;
        row.ID = id;
        tables.Add(row);
      }
    });
    BattleWorld& w = t.World();
    // The upgrade rows exist in every case, but only asking for them puts them in the cache, and
    // only cached upgrades add to the bonus.
    if (c.upgrades) {
      SkillHelper::GetCachedConfig(w, 16103);
      SkillHelper::GetCachedConfig(w, 16107);
    }
    w.globalProcessList.clear();
    GlobalProcessHelper::Apply(w, "Global16013");
    GlobalProcessHelper::Apply(w, "Global14013");
    // The enemy's maximum HP (2000) counts its HPMaxPct on top of the base HPMax (1000): the share is
    // taken of the maximum, so a base-only division would read every case twice as healthy.
    Actor& enemy = t.AddEnemy(1000, {0, 5, 0});
    (*enemy.attribute)[AttributeType::HPMaxPct] = 1.0;
    // Recomputes the maximum from the changed attribute. It has to run before hp.val is set,
    // because each case's share is taken of the new maximum: 0.8 of 2000 is 1600.
    ActorHelper::ApplyAttributes(w, enemy);
    ASSERT_DOUBLE_EQ(enemy.hp.max, 2000.0);
    enemy.hp.val = enemy.hp.max * c.hpPct;
    if (c.controlled) {
      enemy.status.Add(config::StatusTag::ForbidSkill, 1);
      enemy.status.Add(config::StatusTag::ForbidMove, 1);
    }
    BulletEntity bullet;
    bullet.id = 3001;
    bullet.atkType = c.magic ? 32 : 0;
    Attribute copy;
    GlobalProcessHelper::ProcessOnBulletCalcDamage(w, bullet, enemy, copy);
    EXPECT_DOUBLE_EQ(copy[AttributeType::DamageFinal], c.bonus) << c.hpPct;
  }
}

TEST(GlobalProcessRelayTest, Global22014SpreadsItsBuffOnlyFromOtherNonMagicBullets) {
  struct Case {
    std::int32_t bulletId;
    bool magic;
    double draw;
    bool buffed;
  };
  // The chance is 0.25, so a draw of 0.2 adds the buff and 0.3 doesn't. The last two cases draw
  // 0.0, which would win any chance, so only the magic rule and the own-family rule can keep the
  // buff away.
  const Case cases[] = {
      {3001, false, 0.2, true}, {3001, false, 0.3, false}, {3001, true, 0.0, false}, {22500, false, 0.0, false}};
  for (const Case& c : cases) {
    ProcessTestBed t([](testkit::InMemoryBattleTables& tables) { tables.Add(BuffRowOf(22004, "RecordingBuff")); });
    BattleWorld& w = t.World();
    w.globalProcessList.clear();
    GlobalProcessHelper::Apply(w, "Global22014");
    Actor& enemy = t.AddEnemy(1000, {0, 5, 0});
    t.Script({c.draw});
    BulletEntity bullet;
    bullet.id = c.bulletId;
    bullet.atkType = c.magic ? 32 : 0;
    GlobalProcessHelper::ProcessOnBulletHit(w, bullet, enemy);
    EXPECT_EQ(BuffHelper::HasBuff(enemy, 22004, false), c.buffed) << c.bulletId << " " << c.draw;
  }
}

TEST(GlobalProcessBuffTest, Global3015TradesTheTopStackForBuff3015) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
    tables.Add(BuffRowOf(3005, "RecordingBuff", 0, 10, 0, 5));
    tables.Add(BuffRowOf(3015, "RecordingBuff", 0, 10));
  });
  BattleWorld& w = t.World();
  Actor& enemy = t.AddEnemy(1000, {0, 5, 0});
  ASSERT_TRUE(BuffHelper::AddBuff(w, 0, nullptr, enemy, 3005, -1));
  auto* global = w.processManager->Get<Global3015>("Global3015");
  BuffData& mark = BuffHelper::GetBuff(enemy, 3005);
  // One stack short of the limit of 5 nothing is traded. At 5 the process takes one stack off,
  // leaving 4, and adds buff 3015.
  mark.count = 4;
  global->OnBuffAddCount(mark, enemy, 1);
  EXPECT_FALSE(BuffHelper::HasBuff(enemy, 3015, false));
  // The buff is looked up again from here on, so the checks don't depend on `mark` still referring
  // to it.
  BuffHelper::GetBuff(enemy, 3005).count = 5;
  global->OnBuffAddCount(BuffHelper::GetBuff(enemy, 3005), enemy, 1);
  EXPECT_EQ(BuffHelper::GetBuff(enemy, 3005).count, 4);
  EXPECT_TRUE(BuffHelper::HasBuff(enemy, 3015, false));
}

TEST(GlobalProcessBuffTest, EndUpDealsTheRemainingTicksAtOnceThenEndsTheBuff) {
  struct Case {
    float duration;
    float time;
    float interval;
    int ticks;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // With 2 of 3 seconds left and a tick each 0.5, four ticks are due. An infinite or negative
  // duration has no countable remainder, so it gives no ticks, yet the buff is still marked to
  // end.
  const Case cases[] = {{3, 1, 0.5f, 4}, {3, 1, 0, 0}, {inf, 0, 1, 0}, {-1, 0, 1, 0}};
  for (const Case& c : cases) {
    ProcessTestBed t([](testkit::InMemoryBattleTables& tables) { tables.Add(BuffRowOf(3005, "RecordingBuff", 0, 10)); });
    BattleWorld& w = t.World();
    Actor& enemy = t.AddEnemy(1000, {0, 5, 0});
    ASSERT_TRUE(BuffHelper::AddBuff(w, 0, nullptr, enemy, 3005, -1));
    BuffData& b = BuffHelper::GetBuff(enemy, 3005);
    b.duration = c.duration;
    b.time = c.time;
    b.interval = c.interval;
    // Drops the calls recorded while the buff was added, so that only those made by EndUp are
    // counted.
    t.Recorder().calls.clear();
    GlobalProcessHelper::EndUp(enemy, 3005);
    int ticks = 0;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    for (const std::string& call : t.Recorder().calls) ticks += call.rfind("OnInterval", 0) == 0 ? 1 : 0;
    EXPECT_EQ(ticks, c.ticks) << c.duration << "/" << c.interval;
    const BuffData& after = BuffHelper::GetBuff(enemy, 3005);
    // A buff without an interval is left alone; the others are marked to end (no time left).
    EXPECT_EQ(after.duration, c.interval > 0 ? 0.0f : c.duration);
  }
}

}  // namespace
}  // namespace battle
