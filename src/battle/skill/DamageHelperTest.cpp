/*
 * Pins down the damage and heal formulas, the side effects of a dealt hit and the per-frame work
 * of the damage queue, using scripted random draws so that each expected number can be worked out
 * by hand. The formula tests call CalcDamage through a small fixture with a bare caster attribute
 * and one enemy. The hit tests call DoDamage and then read the target's pending HP change, the
 * world's damage record, the recorded buff hooks, the skill statistics or the verifier's report.
 * Draws are consumed in order, the hit roll before the critical roll, so a script must match the
 * rolls the code really makes.
 */
#include "battle/skill/DamageHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/buff/BuffHelper.h"
#include "battle/bullet/LastDamage.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/SkillStats.h"
#include "battle/result/BattleVerifier.h"
#include "battle/skill/DamageSystem.h"
#include "battle/testing/SkillTestKit.h"
#include "battle/testing/TestUnits.h"
#include "net/messages/battle.pb.h"

namespace battle {
namespace {

using AT = AttributeType;

// Attack 100 with ratio 1 makes a plain hit 100, and a maximum of 1000 HP makes the percentage
// caps easy to read: a share of 0.05 is 50. The caster is an attribute set without a unit; tests
// that need one add a hero and put its uid in SrcCasterUID.
struct DamageBed {
  // This puts buff row 40 in the tables and on no unit. A test that wants the hurt hook recorded
  // must add the buff to the target itself. The bed must stay declared before the enemy, whose
  // initializer calls it.
  testkit::SkillTestBed bed{[](testkit::InMemoryBattleTables& t) {
    t.Add(testkit::BuffRowOf(40, "RecordingBuff", static_cast<std::int32_t>(config::BuffTag::PostHurt)));
  }};
  Attribute caster;
  Actor& enemy = bed.AddEnemy(1000);

  DamageBed() {
    caster[AT::Attack] = 100;
    caster[AT::DamageRatio] = 1;
    enemy.tags |= FlagValue(config::UnitTag::Enemy);
    enemy.hp.max = 1000;
  }
  BattleWorld& W() { return bed.World(); }
  Attribute& Target() { return *enemy.attribute; }
  // With hitAlways the hit roll takes no draw, so the script starts with the critical draw.
  // Without it the hit draw comes first.
  double Calc(std::initializer_list<double> draws, std::int32_t& result, bool hitAlways = true, std::int32_t atkType = 0) {
    bed.Script(draws);
    return DamageHelper::CalcDamage(W(), caster, enemy, atkType, result, hitAlways);
  }
};

TEST(DamageFormulaTest, HitRollTable) {
  // The rows fit a chance of max(1 + hit - dodge, 0.7) + hitFinal - dogeFinal, and a draw up to
  // and including the chance hits. With dodge 0.5 and dogeFinal 0.2 that is 0.7 - 0.2 = 0.5, so
  // 0.51 misses: the final values can push the chance below the floor.
  struct Case {
    double hit, dodge, hitFinal, dogeFinal, draw;
    bool hits;
  };
  const Case cases[] = {
      {0, 0.5, 0, 0, 0.7, true},                                    // max(0.5, 0.7) = 0.7: a draw of exactly 0.7 hits
      {0, 0.5, 0, 0, 0.71, false},   {0, 0.5, 0.1, 0, 0.79, true},  // finals add after the floor
      {0, 0.5, 0, 0.2, 0.51, false}, {0.5, 0, 0, 0, 0.999, true},   // 1.5: always
  };
  // Each row gets a fresh bed, so attributes set for one case can't leak into the next.
  for (const Case& c : cases) {
    DamageBed d;
    d.caster[AT::Hit] = c.hit;
    d.caster[AT::HitFinal] = c.hitFinal;
    d.Target()[AT::Dodge] = c.dodge;
    d.Target()[AT::DogeFinal] = c.dogeFinal;
    std::int32_t result = -1;
    // The second draw, 0.99, serves the critical roll of the rows that hit; a row that misses
    // leaves it unused.
    const double dmg = d.Calc({c.draw, 0.99}, result, false);
    EXPECT_EQ(result != 0, c.hits) << c.draw;
    EXPECT_EQ(dmg > 0, c.hits) << c.draw;
  }
}

TEST(DamageFormulaTest, AmountCriticalAndCapsTable) {
  // The attribute pairs overwrite the bed's defaults instead of adding to them: Attack 0.4
  // replaces the 100.
  struct Case {
    const char* name;
    std::vector<std::pair<AT, double>> casterAttrs;
    std::vector<std::pair<AT, double>> targetAttrs;
    double critDraw;
    std::int32_t atkType;
    double want;
    std::int32_t result;
  };
  // Worked rows: magic gives 100 * (1 + 0.5 - 0.2) = 130 and ignores the physical column. Crit 0.9
  // is cut to 0.6 before CritFinal 0.2 is added, so 0.8 is the last draw that crits. A critical
  // hit multiplies by 1.5; CritEffect -1 would make that 0.5, which is raised to 0.8. The cap is
  // applied before rounding down, so 250 becomes 99.9 and then 99.
  const Case cases[] = {
      {"plain", {}, {}, 0.99, 0, 100, 1},
      {"bonus clamped to 0.3", {}, {{AT::Defense, 1.2}}, 0.99, 0, 30, 1},
      {"final clamped to 0.3", {}, {{AT::DefenseFinal, 5}}, 0.99, 0, 30, 1},
      {"magic columns", {{AT::DamageMagic, 0.5}, {AT::DamagePhysic, 9}}, {{AT::DefenseMagic, 0.2}}, 0.99, 32, 130, 1},
      {"element water", {{AT::DamageWater, 0.5}, {AT::DamageFire, 9}}, {}, 0.99, 1, 150, 1},
      {"rank bonus: little monster", {{AT::DamageLitMonster, 0.25}}, {}, 0.99, 0, 125, 1},
      {"attack pct and ratio", {{AT::AttackPct, 0.5}, {AT::DamageRatio, 2}}, {}, 0.99, 0, 300, 1},
      {"crit chance 0.6 + 0.2 hits at 0.8", {{AT::Crit, 0.9}, {AT::CritFinal, 0.2}}, {}, 0.8, 0, 150, 2},
      {"crit chance 0.8 misses at 0.81", {{AT::Crit, 0.9}, {AT::CritFinal, 0.2}}, {}, 0.81, 0, 100, 1},
      {"crit factor floored at 0.8", {{AT::Crit, 1}, {AT::CritEffect, -1}}, {}, 0, 0, 80, 2},
      {"minimum 1", {{AT::Attack, 0.4}}, {}, 0.99, 0, 1, 1},
      {"floor", {{AT::Attack, 7.9}}, {}, 0.99, 0, 7, 1},
      {"limit value 0 caps nothing", {{AT::Attack, 250}, {AT::DamageLimitValue, 0}}, {}, 0.99, 0, 250, 1},
      {"limit value 100", {{AT::Attack, 250}, {AT::DamageLimitValue, 100}}, {}, 0.99, 0, 100, 1},
      {"target HP share", {{AT::DamageLimitTargetHPPct, 0.05}}, {}, 0.99, 0, 50, 1},
      {"target's own hurt limit", {}, {{AT::HurtLimitSelfHPPct, 0.02}}, 0.99, 0, 20, 1},
      {"limit then floor", {{AT::Attack, 250}, {AT::DamageLimitValue, 99.9}}, {}, 0.99, 0, 99, 1},
  };
  for (const Case& c : cases) {
    DamageBed d;
    for (auto [t, v] : c.casterAttrs) d.caster[t] = v;
    for (auto [t, v] : c.targetAttrs) d.Target()[t] = v;
    // Starts at a value outside the result codes, so a result that is left unset fails the check
    // below.
    std::int32_t result = -1;
    EXPECT_DOUBLE_EQ(d.Calc({c.critDraw}, result, true, c.atkType), c.want) << c.name;
    EXPECT_EQ(result, c.result) << c.name;
  }
}

TEST(DamageFormulaTest, TheCasterCapReadsTheCasterUnitAndARatioOfZeroRollsNothing) {
  DamageBed d;
  Actor& hero = d.bed.AddHero(5);
  hero.hp.max = 400;
  // The cap is a share of the caster unit's maximum HP, found through SrcCasterUID: 400 * 0.1 =
  // 40, well below the uncapped 100.
  d.caster[AT::DamageLimitCasterHPPct] = 0.1;
  d.caster.SrcCasterUID = hero.uid.value;
  std::int32_t result = 0;
  EXPECT_DOUBLE_EQ(d.Calc({0.99}, result), 40);
  d.caster.SrcCasterUID = UID(IDType::Enemy, 0, 999, 7).value;  // names no unit: no cap
  EXPECT_DOUBLE_EQ(d.Calc({0.99}, result), 100);

  d.caster[AT::DamageRatio] = 0;
  // One draw is enough because a ratio of zero ends the calculation after the hit roll, before any
  // critical roll.
  auto& script = d.bed.Script({0.1});
  EXPECT_DOUBLE_EQ(DamageHelper::CalcDamage(d.W(), d.caster, d.enemy, 0, result, false), 0);
  EXPECT_EQ(script.Remaining(), 0u) << "only the hit roll";
}

TEST(DamageHitTest, AccountsNumbersAndHooks) {
  DamageBed d;
  BuffHelper::AddBuff(d.W(), 0, nullptr, d.enemy, 40, -1);
  d.caster.SrcSkillID = 701;
  // Drops whatever adding the buff recorded, so that the list compared below holds the hit's own
  // hooks.
  d.bed.Recorder().calls.clear();

  // An enemy hit with the HUD off: counted, not shown.
  d.W().showDamageHud = false;
  d.bed.Script({0.1, 0.99});
  DamageHelper::DoDamage(d.W(), d.caster, d.enemy, 0, 9, DamageFlag::None, DamageDisplay::Damage1);
  DamageData& data = DamageHelper::Data(d.W());
  // A hit reaches the target as a negative amount in hp.change.
  EXPECT_DOUBLE_EQ(d.enemy.hp.change, -100);
  EXPECT_DOUBLE_EQ(data.totalDamage, 100);
  // Checked with count before the subscript on the next line, since operator[] on a map would
  // insert a zero entry and hide a missing account.
  ASSERT_EQ(data.skillDamages.count(701), 1u) << "SrcSkillID wins over the skill id passed";
  EXPECT_DOUBLE_EQ(data.skillDamages[701].damage, 100);
  EXPECT_EQ(data.showDamageCount, 0);
  EXPECT_EQ(d.bed.Recorder().calls, std::vector<std::string>{"OnHurt 40 x1"});
  EXPECT_DOUBLE_EQ(LastDamage::Last().damage, 100);

  // With the HUD on a critical hit on a shielded target shows "Shield".
  d.W().showDamageHud = true;
  // Crit 1 is cut to a chance of 0.6, so the draw of 0.0 crits and the hit is worth 150.
  d.caster[AT::Crit] = 1;
  d.enemy.hp.shields.push_back(Shield{1, 500, 0, 0});
  d.bed.Script({0.1, 0.0});
  DamageHelper::DoDamage(d.W(), d.caster, d.enemy, 0, 9, DamageFlag::None, DamageDisplay::Damage1);
  // The count is 1 and not 2 because the first hit, dealt with the HUD off, took no entry.
  ASSERT_EQ(data.showDamageCount, 1);
  EXPECT_EQ(data.showDamageList[0].display, DamageDisplay::Shield);
  EXPECT_EQ(data.showDamageList[0].value, 150);
  EXPECT_TRUE(LastDamage::Last().crit);

  // A miss shows "Miss" and changes nothing else.
  d.bed.Recorder().calls.clear();
  // The chance would be 1 - 5 = -4 but is raised to the 0.7 floor, so the miss still needs a draw
  // above 0.7. One draw is scripted because a miss rolls no critical.
  d.caster[AT::Hit] = -5;
  d.bed.Script({0.99});
  const double before = d.enemy.hp.change;
  DamageHelper::DoDamage(d.W(), d.caster, d.enemy, 0, 9, DamageFlag::None, DamageDisplay::Damage1);
  EXPECT_DOUBLE_EQ(d.enemy.hp.change, before);
  ASSERT_EQ(data.showDamageCount, 2);
  EXPECT_EQ(data.showDamageList[1].display, DamageDisplay::Miss);
  EXPECT_TRUE(d.bed.Recorder().calls.empty());
}

// What the verifier samples of each hit: the account's skill key, the whole
// damage, the critical flag, the target without its slot bits and its tags.
TEST(DamageHitTest, EveryCountedHitIsOfferedToTheVerifier) {
  // Builds its own bed because the report parameters have to be set while the world is being
  // built.
  testkit::SkillTestBed bed({}, [](testkit::BattleWorldBuilder& b) {
    b.Parameters([](BattleClientParameters& p) {
      p.BattleDamageReport = 1;  // every hit after a skill's first is sampled too
      p.BattleDamageSkillCapacity = 100;
    });
  });
  BattleWorld& w = bed.World();
  // Takes slot 0, so that the enemy under test gets a uid whose slot bits are not zero. Without it
  // the uid comparison further down would prove nothing.
  bed.AddEnemy(1000);
  Actor& enemy = bed.AddEnemy(1000);  // slot 1: its uid carries slot bits
  enemy.tags |= FlagValue(config::UnitTag::Enemy);
  enemy.hp.max = 1000;
  Attribute caster;
  caster[AT::Attack] = 100;
  caster[AT::DamageRatio] = 1;
  caster.SrcSkillID = 701;
  w.verifier = std::make_shared<BattleVerifier>(w);
  bed.Script({0.1, 0.99, 0.0, 0.1, 0.0});
  DamageHelper::DoDamage(w, caster, enemy, 0, 9, DamageFlag::None, DamageDisplay::Damage1);  // 100, plain
  caster[AT::Crit] = 1;
  DamageHelper::DoDamage(w, caster, enemy, 0, 9, DamageFlag::None, DamageDisplay::Damage1);  // 150, critical
  // A number for show only and a miss are not damage the server counts.
  DamageHelper::AddDamage(w, 702, 40, false, enemy, DamageDisplay::Miss);
  caster[AT::Hit] = -5;
  bed.Script({0.99});
  DamageHelper::DoDamage(w, caster, enemy, 0, 9, DamageFlag::None, DamageDisplay::Damage1);
  // A direct amount is truncated to a whole number.
  DamageHelper::AddDamage(w, 703, 12.75, false, enemy, DamageDisplay::Damage0);

  pbproto::BattleReportRequest report;
  ASSERT_TRUE(w.verifier->BuildDamageReport(report));
  // The three entries are the plain hit, the critical hit and the direct amount of skill 703. The
  // number shown as a miss (702) and the real miss are left out.
  ASSERT_EQ(report.reportDamageList.size(), 3u);
  const pbproto::ReportDamage& plain = report.reportDamageList[0];
  EXPECT_EQ(plain.skillID, 701) << "the account's key, not the skill id passed";
  EXPECT_EQ(plain.damage, 100);
  EXPECT_FALSE(plain.crit);
  EXPECT_EQ(plain.targetUid, enemy.uid.RealUid());
  EXPECT_NE(plain.targetUid, enemy.uid.value) << "the slot bits are cleared";
  EXPECT_EQ(plain.targetType, enemy.tags);
  EXPECT_EQ(report.reportDamageList[1].damage, 150);
  EXPECT_TRUE(report.reportDamageList[1].crit);
  EXPECT_EQ(report.reportDamageList[2].skillID, 703);
  EXPECT_EQ(report.reportDamageList[2].damage, 12);
}

TEST(DamageHitTest, ZeroRatioWallHitsAndBrokenAttributes) {
  DamageBed d;
  BuffHelper::AddBuff(d.W(), 0, nullptr, d.enemy, 40, -1);
  d.bed.Recorder().calls.clear();
  d.W().showDamageHud = false;
  d.caster[AT::DamageRatio] = 0;
  d.bed.Script({0.1});
  DamageHelper::DoDamage(d.W(), d.caster, d.enemy, 0, 9, DamageFlag::None, DamageDisplay::Damage0);
  DamageData& data = DamageHelper::Data(d.W());
  EXPECT_EQ(d.bed.Recorder().calls, std::vector<std::string>{"OnHurt 40 x1"}) << "hurt hooks run with 0";
  // A hit worth 0 opens no account. This has to be checked before any subscript, which would
  // create one.
  EXPECT_TRUE(data.skillDamages.empty());
  EXPECT_EQ(data.showDamageCount, 0);

  // The wall's numbers are negative and shown with the HUD off.
  Actor& wall = d.bed.Wall();
  // The Player tag puts the wall on the player's side, which is why its damage is kept out of the
  // total.
  wall.tags |= FlagValue(config::UnitTag::Player);
  d.caster[AT::DamageRatio] = 1;
  d.bed.Script({0.1, 0.99});
  DamageHelper::DoDamage(d.W(), d.caster, wall, 0, 9, DamageFlag::None, DamageDisplay::Damage0);
  ASSERT_EQ(data.showDamageCount, 1);
  EXPECT_EQ(data.showDamageList[0].value, -100);
  EXPECT_DOUBLE_EQ(data.totalDamage, 0) << "only enemies count in the total";

  // A NaN attack deals 0 instead of poisoning HP and totals.
  d.caster[AT::Attack] = std::numeric_limits<double>::quiet_NaN();
  // The enemy's pending change is compared with its value just before the hit, so the check
  // doesn't depend on what earlier hits in this test left there.
  const double before = d.enemy.hp.change;
  d.bed.Script({0.1, 0.99});
  DamageHelper::DoDamage(d.W(), d.caster, d.enemy, 0, 9, DamageFlag::None, DamageDisplay::Damage0);
  EXPECT_DOUBLE_EQ(d.enemy.hp.change, before);
  EXPECT_TRUE(std::isfinite(data.totalDamage));
}

TEST(DamageHitTest, AnUnbeatableTargetKeepsItsHPButCountsTheHit) {
  DamageBed d;
  BuffHelper::AddBuff(d.W(), 0, nullptr, d.enemy, 40, -1);
  d.bed.Recorder().calls.clear();
  d.W().showDamageHud = true;
  d.enemy.status.Add(config::StatusTag::Unbeat, 1);
  d.bed.Script({0.1, 0.99});
  DamageHelper::DoDamage(d.W(), d.caster, d.enemy, 0, 9, DamageFlag::None, DamageDisplay::Damage0);
  EXPECT_DOUBLE_EQ(d.enemy.hp.change, 0);
  DamageData& data = DamageHelper::Data(d.W());
  // The caster has no SrcSkillID here, so the account falls back to the skill id passed, 9.
  EXPECT_DOUBLE_EQ(data.skillDamages[9].damage, 100);
  EXPECT_EQ(data.showDamageCount, 1);
  EXPECT_EQ(d.bed.Recorder().calls, std::vector<std::string>{"OnHurt 40 x1"});
}

TEST(DamageHitTest, KillsAndDamageReachTheSkillAndTheBulletStatistics) {
  DamageBed d;
  Actor& hero = d.bed.AddHero(5);
  testkit::AddSkills(hero, 1, 600);
  const UID bullet = testkit::AddUnit(d.W(), IDType::HeroBullet, 3001, hero.uid.value);
  d.caster.SrcCasterUID = hero.uid.value;
  d.caster.MidCasterUID = bullet.value;
  // The hit of 100 exceeds the 50 HP left, so it counts as a kill.
  d.enemy.hp.val = 50;
  d.bed.Script({0.1, 0.99});
  DamageHelper::DoDamage(d.W(), d.caster, d.enemy, 0, 9, DamageFlag::StatMidCaster, DamageDisplay::Damage0);
  EXPECT_DOUBLE_EQ(SkillStatsHelper::GetTotalNum(d.W(), hero.uid, SkillStats::Kill, 0), 1);
  EXPECT_DOUBLE_EQ(SkillStatsHelper::GetTotalNum(d.W(), bullet, SkillStats::Kill, 0), 1);
  // The bullet is credited with the whole 100, not just the 50 HP the target had left. The
  // StatMidCaster flag is what brings the bullet into the accounts.
  EXPECT_DOUBLE_EQ(SkillStatsHelper::GetTotalNum(d.W(), bullet, SkillStats::Damage, 0), 100);
}

TEST(DamageHitTest, HealFormula) {
  DamageBed d;
  Attribute a;
  a[AT::HealEffect] = 0.5;
  d.Target()[AT::BeHealedEffect] = 1;
  // The two bonuses multiply: 10 * (1 + 0.5) * (1 + 1) = 30. Adding them first would give 25.
  EXPECT_DOUBLE_EQ(DamageHelper::CalcHeal(d.W(), &a, d.enemy, 10), 30);
}

TEST(DamageHitTest, CollectionWindowForgetsOldCells) {
  DamageCollection c;
  c.time = 3;
  // Each cell's damage equals its time. At time 10 with a window of 3 the cells from 8 and 9
  // remain and sum to 17, while those from 1 and 2 are erased from the list.
  for (float t : {1.0f, 2.0f, 8.0f, 9.0f}) c.Push(t, t);
  EXPECT_DOUBLE_EQ(c.Eval(10), 17);
  EXPECT_EQ(c.datas.size(), 2u);
  EXPECT_DOUBLE_EQ(DamageCollection().Eval(5), 0);
}

TEST(DamageSystemTest, QueuedHitsNumbersPerFrameAndFullLists) {
  DamageBed d;
  d.W().showDamageHud = true;
  Actor& hero = d.bed.AddHero(5);
  (*hero.attribute)[AT::Attack] = 50;
  DamageSystem system(d.W());
  system.OnStart();
  DamageData& data = DamageHelper::Data(d.W());
  const std::size_t max = data.showDamageList.size();
  ASSERT_GT(max, 0u);

  // The hit is worth the hero's Attack 50 times the ratio 2, which is 100; the queued attack of 0
  // leaves the hero's own value in use.
  data.submitDamages.push_back({hero.uid.value, 0, 2.0f, d.enemy.uid.value, 0, 801, DamageDisplay::Damage0});
  data.submitDamages.push_back({hero.uid.value, 0, 1.0f, UID(IDType::Enemy, 0, 999, 7).value, 0, 801, DamageDisplay::Damage0});
  // Two draws cover the first entry. The second rolls nothing, because its target can't be found.
  d.bed.Script({0.1, 0.99});
  system.OnUpdate(0.1f);
  EXPECT_TRUE(data.submitDamages.empty());
  EXPECT_DOUBLE_EQ(data.skillDamages[801].damage, 100) << "the second entry's target is gone: dropped";

  // The queued hit has already taken one entry, so this loop runs past the end of the fixed list
  // by four.
  for (std::size_t i = 0; i < max + 3; ++i) DamageHelper::AddDamage(d.W(), 5, 1, false, d.enemy, DamageDisplay::Damage0);
  EXPECT_EQ(data.showDamageCount, static_cast<std::int32_t>(max)) << "a full list drops further numbers";
  system.OnLateUpdate(0.1f);
  EXPECT_EQ(data.showDamageCount, 0);
  // Skill 801 was accounted first, yet 5 comes out in front because the accounts are ordered by id
  // and not by arrival.
  EXPECT_EQ(DamageHelper::SkillDamages(d.W()).front().skillId, 5) << "ascending skill id";
}

}  // namespace
}  // namespace battle
