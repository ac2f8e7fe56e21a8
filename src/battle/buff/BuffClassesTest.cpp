/*
 * Tests buff classes by name through a small battle set up for each case. A test builds config
 * rows, installs fake services that record calls or return fixed answers, adds buffs through
 * BuffHelper and steps time with ProcessBuffUpdate. It then reads the units, the recorded calls
 * and the captured log. The fakes hold references to locals of the test, so those locals are
 * declared before the scoped services and outlive them. Scripted random draws make the chance
 * rolls repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <tuple>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffServices.h"
#include "battle/buff/BuffShieldAndMoveProcesses.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ShieldHelper.h"
#include "battle/core/SkillData.h"
#include "battle/testing/BuffTestKit.h"
#include "battle/testing/TestUnits.h"
#include "core/testing/LogCapture.h"

namespace battle {
namespace {

using testkit::BuffRowOf;
using testkit::BuffTestBed;

// Short form for the integer tag mask that BuffRowOf takes.
std::int32_t ClassTag(config::BuffTag t) { return FlagValue(t); }

// What the damage rules were asked, and fixed answers.
struct ClassesDamageLog {
  // One AddDamage call as the fake received it, kept in call order.
  struct Hit {
    std::int32_t skillId;
    double value;
    bool crit;
    std::int32_t display;
  };
  std::vector<Hit> hits;
  std::vector<double> finals;  // DamageFinal seen by each calculation
  // The amount and kind that the fake CalcDamage answers with. Both are read at call time, so a
  // test can change them between two updates.
  double amount = 100;
  std::int32_t kind = 1;
  bool hitAlways = false;
};

// The lambdas keep a reference to the log, not a copy, so the log has to outlive the services
// built here.
BuffServices ClassesServices(ClassesDamageLog& log) {
  BuffServices s;
  s.CalcDamage = [&log](BattleWorld&, Attribute& a, Actor&, std::int32_t, std::int32_t& kind, bool hitAlways) {
    // Stored as a value during the call, so a change to DamageFinal that lasts for just this
    // calculation is still seen afterwards.
    log.finals.push_back(a[AttributeType::DamageFinal]);
    log.hitAlways = hitAlways;
    // The kind goes back through the reference parameter, while the amount is the return value.
    kind = log.kind;
    return log.amount;
  };
  s.AddDamage = [&log](BattleWorld&, std::int32_t skillId, double value, bool crit, Actor&, std::int32_t display) {
    log.hits.push_back({skillId, value, crit, display});
  };
  return s;
}

// Builds the caster snapshot handed to AddBuff. A srcSkill of 0 means no source skill, in which
// case the damage is expected under the buff's own id.
std::shared_ptr<Attribute> ClassesSnapshot(double attack, std::int32_t srcSkill = 0) {
  auto a = AttributeHelper::Alloc();
  (*a)[AttributeType::Attack] = attack;
  a->SrcSkillID = srcSkill;
  return a;
}

// Builds a damage row with a caster snapshot tag, no set end (-1), an interval of 1 and, unless
// told otherwise, room for five layers. DamageDisplay is 2 so that a test can recognise it in the
// recorded hit.
config::Buff DamageRow(std::int32_t id, const char* canvas, float ratio, std::vector<std::int32_t> atk = {},
                       std::int32_t maxCount = 5) {
  config::Buff row = BuffRowOf(id, canvas, ClassTag(config::BuffTag::CasterAttr), -1, 1, maxCount);
  row.DamageRatio = ratio;
  row.AtkTypeList = testkit::EnumsOf<config::AttackType>(atk);
  row.DamageDisplay = 2;
  return row;
}

TEST(BuffClassesTest, DamageOverTimeMultipliesEachFlooredTickByTheLayers) {
  ClassesDamageLog log;
  log.amount = 1;  // the minimum of one layer
  ScopedBuffServices scoped(ClassesServices(log));
  BuffTestBed bed([](auto& t) { t.Add(DamageRow(1, "BuffDamageOnInterval", 0.5f, {128})); });
  Actor& enemy = bed.AddEnemy(1000);
  // The three adds stack as layers of one buff, so the update below must report a single hit of 1
  // * 3 = 3 and not three hits of 1.
  for (int i = 0; i < 3; ++i) BuffHelper::AddBuff(bed.World(), 0, ClassesSnapshot(10, 777), enemy, 1, -1);
  BuffHelper::ProcessBuffUpdate(bed.World(), enemy, 1.0f, false, false);
  ASSERT_EQ(log.hits.size(), 1u);
  EXPECT_TRUE(log.hitAlways);
  EXPECT_EQ(log.hits[0].value, 3);
  EXPECT_EQ(log.hits[0].skillId, 777);  // the snapshot's source skill
  EXPECT_EQ(log.hits[0].display, 2);
  EXPECT_EQ(enemy.hp.val, 997);  // true damage lands at once
  // The next tick reads the changed kind, and kind 2 has to reach AddDamage as a crit.
  log.kind = 2;
  BuffHelper::ProcessBuffUpdate(bed.World(), enemy, 1.0f, false, false);
  EXPECT_TRUE(log.hits[1].crit);
}

TEST(BuffClassesTest, DamageWithoutTheTrueBitIsPendingAndAMissingSnapshotDealsNothing) {
  ClassesDamageLog log;
  ScopedBuffServices scoped(ClassesServices(log));
  config::Buff plain = DamageRow(1, "BuffDamageOnInterval", 1);
  // This row has no CasterAttr tag and is added with a null snapshot below, so its tick has
  // nothing to calculate from.
  config::Buff noSnap = BuffRowOf(2, "BuffDamageOnInterval", 0, -1, 1);
  BuffTestBed bed([&](auto& t) {
    t.Add(plain);
    t.Add(noSnap);
  });
  Actor& enemy = bed.AddEnemy(1000);
  BuffHelper::AddBuff(bed.World(), 0, ClassesSnapshot(10), enemy, 1, -1);
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 2, -1);
  // Capturing starts after both adds, so the single expected warning comes from the update itself.
  core::LogCapture capture;
  BuffHelper::ProcessBuffUpdate(bed.World(), enemy, 1.0f, false, false);
  EXPECT_EQ(enemy.hp.val, 1000);
  // Without attack type 128 the loss waits in hp.change and hp.val stays at 1000. Just -100 is
  // pending, which shows that buff 2 contributed nothing.
  EXPECT_EQ(enemy.hp.change, -100);
  EXPECT_EQ(log.hits.size(), 1u);
  EXPECT_EQ(log.hits[0].skillId, 1);  // no source skill: the buff id
  EXPECT_EQ(capture.OfType(platform::LogType::Warning).size(), 1u);
}

TEST(BuffClassesTest, BurningAddsFuelForOneTickOnly) {
  ClassesDamageLog log;
  ScopedBuffServices scoped(ClassesServices(log));
  BuffTestBed bed([](auto& t) {
    t.Add(DamageRow(1, "BuffBurning", 1));
    t.Add(BuffRowOf(3013, "", 0, -1, 0, 9));
  });
  Actor& enemy = bed.AddEnemy();
  auto snap = ClassesSnapshot(10);
  (*snap)[AttributeType::DamageFinal] = 0.1;
  BuffHelper::AddBuff(bed.World(), 0, snap, enemy, 1, -1);
  // Four adds give four layers of 3013, the fuel that the burning tick reads from the same unit.
  for (int i = 0; i < 4; ++i) BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 3013, -1);
  BuffHelper::ProcessBuffUpdate(bed.World(), enemy, 1.0f, false, false);
  ASSERT_EQ(log.finals.size(), 1u);
  // The four layers raise DamageFinal from 0.1 to 1.1 for the calculation. The next check wants
  // 0.1 back in the snapshot, since a raise left in place would grow with each tick.
  EXPECT_DOUBLE_EQ(log.finals[0], 1.1);
  EXPECT_DOUBLE_EQ((*BuffHelper::GetBuff(enemy, 1).attribute)[AttributeType::DamageFinal], 0.1);
}

TEST(BuffClassesTest, MaxHPShareDamageIgnoresTheFormula) {
  ClassesDamageLog log;
  ScopedBuffServices scoped(ClassesServices(log));
  BuffTestBed bed([](auto& t) { t.Add(DamageRow(1, "BuffDamageHPMaxPctOnInterval", 0.25f, {128})); });
  Actor& enemy = bed.AddEnemy(1000);
  BuffHelper::AddBuff(bed.World(), 0, ClassesSnapshot(1), enemy, 1, -1);
  BuffHelper::AddBuff(bed.World(), 0, ClassesSnapshot(1), enemy, 1, -1);
  BuffHelper::ProcessBuffUpdate(bed.World(), enemy, 1.0f, false, false);
  // The formula must not be asked at all: its fixed answer of 100 has no part in the result.
  EXPECT_TRUE(log.finals.empty());
  ASSERT_EQ(log.hits.size(), 1u);
  // A quarter of the 1000 max HP is 250, and two layers make it 500.
  EXPECT_EQ(log.hits[0].value, 500);
  EXPECT_FALSE(log.hits[0].crit);
  EXPECT_EQ(enemy.hp.val, 500);
}

TEST(BuffClassesTest, ShieldGrantsScaleByTheCasterAndFillToTheCap) {
  config::Buff shield = BuffRowOf(1, "BuffAddShield", 0, 0.25f, 0.125f, 3);
  shield.ExtendId = {2};
  shield.StatusList = {config::StatusTag::NoPush};
  BuffTestBed bed([&](auto& t) {
    t.Add(shield);
    t.Add(BuffRowOf(2, "RecordingBuff", 0, -1));
  });
  BattleWorld& w = bed.World();
  Actor& caster = bed.AddHero(1);
  (*caster.attribute)[AttributeType::ShieldEffect] = 0.5;
  Actor& owner = bed.AddEnemy(2000);
  // The grant is 0.125 of 2000 = 250, raised by half through the caster's ShieldEffect of 0.5 to
  // 375. The cap is 0.25 of 2000 = 500 and is not scaled.
  BuffHelper::AddBuff(w, caster.uid, nullptr, owner, 1, -1);
  ASSERT_EQ(owner.hp.shields.size(), 1u);
  EXPECT_EQ(owner.hp.shields[0].value, 375);
  EXPECT_EQ(owner.hp.shields[0].max, 500);
  EXPECT_TRUE(BuffHelper::HasBuff(owner, 2, false));
  // A second grant would bring the shield to 750, so it stops at the cap of 500. The status is
  // counted once per add, which is why NoPush then reads 2.
  BuffHelper::AddBuff(w, caster.uid, nullptr, owner, 1, -1);
  EXPECT_EQ(owner.hp.shields[0].value, 500);
  EXPECT_EQ(owner.status.Get(config::StatusTag::NoPush), 2);
  // The end removes the shield and takes back the statuses.
  BuffHelper::RemoveBuff(w, owner, 1);
  // Removing the buff marks the shield instead of erasing it at once, so entry 0 can still be read
  // here.
  EXPECT_TRUE(owner.hp.shields[0].Has(ShieldFlag::Remove));
  EXPECT_EQ(owner.status.Get(config::StatusTag::NoPush), 0);
}

TEST(BuffClassesTest, ShieldGrantsStopUnderForbidShieldAndGiveNoExtraForZero) {
  // A grant share of 0 gives no shield value, and the extend buff 2 must then stay away as well.
  config::Buff zero = BuffRowOf(1, "BuffAddShield", 0, 0.25f, 0, 3);
  zero.ExtendId = {2};
  BuffTestBed bed([&](auto& t) {
    t.Add(zero);
    t.Add(BuffRowOf(2, "RecordingBuff", 0, -1));
  });
  Actor& owner = bed.AddEnemy(2000);
  BuffHelper::AddBuff(bed.World(), 0, nullptr, owner, 1, -1);
  EXPECT_FALSE(BuffHelper::HasBuff(owner, 2, false));
  Actor& blocked = bed.AddEnemy(2000);
  // Set before the add, because the shield is granted while the buff is being added.
  blocked.status.Add(config::StatusTag::ForbidShield, 1);
  BuffHelper::AddBuff(bed.World(), 0, nullptr, blocked, 1, -1);
  EXPECT_TRUE(blocked.hp.shields.empty());
}

TEST(BuffClassesTest, ShieldMonitorEndsWhenNoShieldIsLeft) {
  BuffTestBed bed([](auto& t) { t.Add(BuffRowOf(1, "BuffShieldMonitor", 0, -1)); });
  Actor& owner = bed.AddEnemy();
  // The shield is put on first, so the monitor finds one at its first update. Key 9 lets the test
  // take away exactly this shield later.
  ShieldHelper::AddShiled(owner.hp, 9, 50, 50, FlagValue(ShieldFlag::HideUIShow));
  BuffHelper::AddBuff(bed.World(), 0, nullptr, owner, 1, -1);
  BuffHelper::ProcessBuffUpdate(bed.World(), owner, 0.1f, false, false);
  EXPECT_TRUE(BuffHelper::HasBuff(owner, 1, false));  // a hidden shield counts
  ShieldHelper::RemoveShield(owner.hp, 9);
  // Two updates run before the check, which leaves one for the monitor to end its buff and one for
  // the ended record to be dropped.
  BuffHelper::ProcessBuffUpdate(bed.World(), owner, 0.1f, false, false);
  BuffHelper::ProcessBuffUpdate(bed.World(), owner, 0.1f, false, false);
  EXPECT_FALSE(BuffHelper::HasBuff(owner, 1, false));
}

TEST(BuffClassesTest, BorrowedAttackIsReturnedExactly) {
  config::Buff row = BuffRowOf(1, "Buff24008", ClassTag(config::BuffTag::CasterAttr), -1, 0, 3);
  row.DamageRatio = 0.5f;
  BuffTestBed bed([&](auto& t) { t.Add(row); });
  Actor& owner = bed.AddEnemy();
  (*owner.attribute)[AttributeType::Attack] = 100;
  // Half of the caster's attack of 40 is lent, so 100 becomes 120.
  BuffHelper::AddBuff(bed.World(), 0, ClassesSnapshot(40), owner, 1, -1);
  EXPECT_EQ((*owner.attribute)[AttributeType::Attack], 120);
  BuffHelper::AddBuff(bed.World(), 0, ClassesSnapshot(80), owner, 1, -1);  // a stronger caster's layer
  // The new layer lends 0.5 * 80 = 40 on top of the first 20, which gives 160.
  EXPECT_EQ((*owner.attribute)[AttributeType::Attack], 160);
  BuffHelper::RemoveBuff(bed.World(), owner, 1);
  // The sum really lent, 60, has to come off. Reckoning two layers at one caster's rate would take
  // 40 or 80 and miss 100.
  EXPECT_EQ((*owner.attribute)[AttributeType::Attack], 100);
}

TEST(BuffClassesTest, SlowDeepensPerLayerAndIsCappedAtTicks) {
  // The fake HasSkillX reads this set at call time, so filling it halfway through the test gives
  // the caster the skill from then on.
  std::set<std::int32_t> casterSkills;
  std::vector<std::string> casts;
  BuffServices s;
  s.HasSkillX = [&](BattleWorld&, UID, std::int32_t id, std::int32_t level) {
    // Checked inside the fake, so each lookup the buff makes is held to level -1.
    EXPECT_EQ(level, -1);
    return casterSkills.count(id) > 0;
  };
  ScopedBuffServices scoped(s);
  BuffTestBed bed([](auto& t) {
    t.Add(BuffRowOf(1, "Buff91000", 0, -1, 1, 9));
    t.Add(BuffRowOf(91111, "RecordingBuff", ClassTag(config::BuffTag::ForceAdd), 3));
  });
  BattleWorld& w = bed.World();
  Actor& hero = bed.AddHero(1);
  Actor& enemy = bed.AddEnemy();
  (*enemy.attribute)[AttributeType::Speed] = 5;
  const auto speed = [&] { return static_cast<float>((*enemy.attribute)[AttributeType::Speed]); };
  // One layer slows by 0.1: 5 * 0.9 = 4.5. The check after it expects bakSpeed to follow the
  // slowed value too.
  BuffHelper::AddBuff(w, hero.uid, nullptr, enemy, 1, -1);
  EXPECT_FLOAT_EQ(speed(), 4.5f);
  EXPECT_FLOAT_EQ(enemy.move.bakSpeed, 4.5f);
  BuffHelper::AddBuff(w, hero.uid, nullptr, enemy, 1, -1);
  EXPECT_FLOAT_EQ(speed(), 4.0f);
  BuffHelper::AddBuff(w, hero.uid, nullptr, enemy, 1, -1);
  BuffHelper::AddBuff(w, hero.uid, nullptr, enemy, 1, -1);
  // Four layers slow by 0.4, and 5 * 0.6 = 3.
  EXPECT_FLOAT_EQ(speed(), 3.0f);
  BuffHelper::ProcessBuffUpdate(w, enemy, 1.0f, false, false);
  EXPECT_FLOAT_EQ(speed(), 3.0f);  // 0.4 is not above the cap
  BuffHelper::AddBuff(w, hero.uid, nullptr, enemy, 1, -1);
  // Adding a fifth layer may pass the cap for the moment: a slow of 0.5 leaves 2.5 until the next
  // tick.
  EXPECT_FLOAT_EQ(speed(), 2.5f);
  casterSkills = {91002};
  // A draw of 0.0 makes the chance roll for buff 91111 succeed.
  bed.Script({0.0});
  BuffHelper::ProcessBuffUpdate(w, enemy, 1.0f, false, false);
  // The tick brings the slow from 0.5 back to 0.4, so the speed rises from 2.5 to 3.
  EXPECT_FLOAT_EQ(speed(), 3.0f);
  EXPECT_TRUE(BuffHelper::HasBuff(enemy, 91111, false));
  // The added buff lasts 1.5, although its row says 3.
  EXPECT_FLOAT_EQ(BuffHelper::GetBuff(enemy, 91111).duration, 1.5f);
  BuffHelper::RemoveBuff(w, enemy, 1);
  // The end restores the starting speed of 5 although the slow was cut back on the way.
  EXPECT_FLOAT_EQ(speed(), 5.0f);
}

TEST(BuffClassesTest, SlowStartsDeeperWithTheCastersSkill) {
  BuffServices s;
  // The fake ignores the caster uid, so caster 1 needs no unit in the battle.
  s.HasSkillX = [](BattleWorld&, UID, std::int32_t id, std::int32_t) { return id == 91108; };
  ScopedBuffServices scoped(s);
  BuffTestBed bed([](auto& t) { t.Add(BuffRowOf(1, "Buff91000", 0, -1, 1, 9)); });
  Actor& enemy = bed.AddEnemy();
  (*enemy.attribute)[AttributeType::Speed] = 10;
  BuffHelper::AddBuff(bed.World(), 1, nullptr, enemy, 1, -1);
  // With skill 91108 the first layer slows by 0.15 instead of 0.1: 10 * 0.85 = 8.5.
  EXPECT_FLOAT_EQ(static_cast<float>((*enemy.attribute)[AttributeType::Speed]), 8.5f);
  for (int i = 0; i < 3; ++i) BuffHelper::AddBuff(bed.World(), 1, nullptr, enemy, 1, -1);  // factor 0.45
  BuffHelper::AddBuff(bed.World(), 1, nullptr, enemy, 1, -1);                              // 0.55
  BuffHelper::ProcessBuffUpdate(bed.World(), enemy, 1.0f, false, false);
  // The cap moves with the deeper start, to 0.45 instead of 0.4. The tick cuts the 0.55 back to
  // it, and 10 * 0.55 = 5.5.
  EXPECT_FLOAT_EQ(static_cast<float>((*enemy.attribute)[AttributeType::Speed]), 5.5f);
}

TEST(BuffClassesTest, TauntFollowsTheFirstMatchingHeroBullet) {
  config::Buff row = BuffRowOf(1, "BuffTauntByBullet", 0, -1);
  row.ExtendId = {300};
  BuffTestBed bed([&](auto& t) { t.Add(row); });
  BattleWorld& w = bed.World();
  Actor& enemy = bed.AddEnemy(100, {0, 0, 0});
  const UID first = testkit::AddUnit(w, IDType::HeroBullet, 300);
  const UID second = testkit::AddUnit(w, IDType::HeroBullet, 300);
  w.GetBullet(first).actor.body.pos = {3, 4, 0};
  // The second bullet is nearer, 3 away against 5, so heading for the first shows that order
  // decides and not distance.
  w.GetBullet(second).actor.body.pos = {-3, 0, 0};
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 1, -1);
  BuffHelper::ProcessBuffUpdate(w, enemy, 0.1f, false, false);
  // The offset (3, 4) has length 5, which gives the unit direction (0.6, 0.8).
  EXPECT_FLOAT_EQ(enemy.move.dir.x, 0.6f);
  EXPECT_FLOAT_EQ(enemy.move.dir.y, 0.8f);
  EXPECT_EQ(enemy.move.distLimit, std::numeric_limits<float>::max());
  // Standing exactly on the bullet leaves an offset of length zero. The direction must then be
  // zero and not the result of a division by zero.
  enemy.body.pos = {3, 4, 0};
  BuffHelper::ProcessBuffUpdate(w, enemy, 0.1f, false, false);
  EXPECT_EQ(enemy.move.dir.x, 0);
  EXPECT_EQ(enemy.move.dir.y, 0);
}

TEST(BuffClassesTest, ChangeOnMaxCountTurnsIntoItsExtendBuffsAtFullLayers) {
  // One row of the table. The number of adds includes the one that fills the layers, and the draws
  // are queued for the chance roll.
  struct Case {
    const char* name;
    std::int32_t maxCount;
    float ratio;
    std::vector<double> draws;
    int addsBeforeChange;
    bool changes;
  };
  const std::vector<Case> cases = {
      {"MaxCount 1 changes at its start", 1, 0, {}, 1, true},
      {"MaxCount 3 at the third layer", 3, 0, {}, 3, true},
      {"chance 0.3 passes at 0.3", 1, 0.3f, {0.3}, 1, true},
      {"chance 0.3 fails at 0.31", 1, 0.3f, {0.31}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config::Buff row = BuffRowOf(1, "BuffChangeOnMaxCount", ClassTag(config::BuffTag::CasterAttr), -1, 0, c.maxCount);
    row.DamageRatio = c.ratio;
    row.ExtendId = {2};
    BuffTestBed bed([&](auto& t) {
      t.Add(row);
      t.Add(BuffRowOf(2, "RecordingBuff", 0, -1));
    });
    // Installs an empty script first; the cast in the next line relies on world.random being a
    // ScriptedRandom and would throw otherwise. Cases with ratio 0 queue no draw because their
    // roll passes without taking one.
    bed.Script({});
    for (double d : c.draws) dynamic_cast<testkit::ScriptedRandom&>(*bed.World().random).Push({d});
    Actor& enemy = bed.AddEnemy();
    for (int i = 0; i < c.addsBeforeChange; ++i) {
      // Checked before each add, so a change that came a layer too early would show.
      EXPECT_FALSE(BuffHelper::HasBuff(enemy, 2, false));
      BuffHelper::AddBuff(bed.World(), 0, ClassesSnapshot(1), enemy, 1, -1);
    }
    EXPECT_EQ(BuffHelper::HasBuff(enemy, 2, false), c.changes);
    // A failed roll keeps buff 2 away but still ends buff 1, whose record goes at the following
    // update.
    EXPECT_EQ(BuffHelper::GetBuff(enemy, 1).duration, 0);  // ended either way
    BuffHelper::ProcessBuffUpdate(bed.World(), enemy, 0.1f, false, false);
    EXPECT_FALSE(BuffHelper::HasBuff(enemy, 1, false));
  }
}

TEST(BuffClassesTest, ChangeOnDeadAddsItsExtendBuffsWheneverItEnds) {
  config::Buff row = BuffRowOf(1, "BuffChangeOnDead", 0, 0.5f);
  row.ExtendId = {2, 3};
  BuffTestBed bed([&](auto& t) {
    t.Add(row);
    t.Add(BuffRowOf(2, "RecordingBuff", 0, -1));
    t.Add(BuffRowOf(3, "RecordingBuff", 0, -1));
  });
  Actor& enemy = bed.AddEnemy();
  BuffHelper::AddBuff(bed.World(), 7, nullptr, enemy, 1, -1);
  // One step of 1.0 runs past the duration of 0.5, so the buff ends by time. It has no snapshot,
  // so the chance roll passes.
  BuffHelper::ProcessBuffUpdate(bed.World(), enemy, 1.0f, false, false);
  EXPECT_FALSE(BuffHelper::HasBuff(enemy, 1, false));
  EXPECT_TRUE(BuffHelper::HasBuff(enemy, 2, false));
  // The extend buffs take over the caster uid of the buff that ended.
  EXPECT_EQ(BuffHelper::GetBuff(enemy, 3).casterUID, 7);
}

TEST(BuffClassesTest, Buff2108LengthensBuff101ByHalfASecondPerStack) {
  BuffTestBed bed([](auto& t) {
    // Buff2108 acts in its start. ForceAdd gives each add a record of its own, so the three adds
    // below each run that start again.
    t.Add(BuffRowOf(2108, "Buff2108", ClassTag(config::BuffTag::ForceAdd), -1));
    t.Add(BuffRowOf(3005, "", 0, -1, 0, 9));
    t.Add(BuffRowOf(101, "", 0, 3));
  });
  BattleWorld& w = bed.World();
  Actor& enemy = bed.AddEnemy();
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 2108, -1);  // neither there: nothing
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 101, -1);
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 2108, -1);  // no 3005 yet
  EXPECT_EQ(BuffHelper::GetBuff(enemy, 101).duration, 3);
  for (int i = 0; i < 4; ++i) BuffHelper::AddBuff(w, 0, nullptr, enemy, 3005, -1);
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 2108, -1);
  // Four layers at 0.5 each add 2 to the row's duration of 3.
  EXPECT_EQ(BuffHelper::GetBuff(enemy, 101).duration, 5);
}

TEST(BuffClassesTest, HPThresholdsFireOncePerBuff) {
  BuffTestBed bed([](auto& t) {
    t.Add(BuffRowOf(1, "Buff16102", 0, -1));
    t.Add(BuffRowOf(2, "Buff16135", 0, -1));
    // ForceAdd keeps the added buffs as separate records, so count16009 can tell one add from two.
    t.Add(BuffRowOf(16009, "RecordingBuff", ClassTag(config::BuffTag::ForceAdd), -1));
  });
  BattleWorld& w = bed.World();
  Actor& a = bed.AddEnemy(100);
  Actor& b = bed.AddEnemy(100);
  BuffHelper::AddBuff(w, 0, nullptr, a, 1, -1);
  BuffHelper::AddBuff(w, 0, nullptr, b, 2, -1);
  // A share of 0.6 lies above the first threshold of both buffs, 0.5 and 0.3.
  a.hp.val = b.hp.val = 60;
  BuffHelper::ProcessBuffUpdate(w, a, 0.1f, false, false);
  BuffHelper::ProcessBuffUpdate(w, b, 0.1f, false, false);
  EXPECT_FALSE(BuffHelper::HasBuff(a, 16009, false));
  a.hp.val = b.hp.val = 20;  // both of 16102's thresholds in one frame, only the first of 16135's
  BuffHelper::ProcessBuffUpdate(w, a, 0.1f, false, false);
  BuffHelper::ProcessBuffUpdate(w, b, 0.1f, false, false);
  const auto count16009 = [](Actor& u) {
    int n = 0;
    for (int i = 0; i < u.buffList->Count(); ++i) n += u.buffList->Ref(i).id == 16009 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(count16009(a), 2);
  EXPECT_EQ(count16009(b), 1);
  // Healing to full and dropping again must not rearm unit a. Unit b reaches its second threshold
  // of 0.1 for the first time at 5 of 100.
  a.hp.val = 100;
  BuffHelper::ProcessBuffUpdate(w, a, 0.1f, false, false);
  a.hp.val = 5;
  b.hp.val = 5;
  BuffHelper::ProcessBuffUpdate(w, a, 0.1f, false, false);
  BuffHelper::ProcessBuffUpdate(w, b, 0.1f, false, false);
  EXPECT_EQ(count16009(a), 2);
  EXPECT_EQ(count16009(b), 2);
}

TEST(BuffClassesTest, CooldownRushRunsForASecondAfterEachHurt) {
  std::vector<float> steps;
  BuffServices s;
  s.ProcessCD = [&](SkillData& skill, Actor&, float dt) {
    EXPECT_EQ(skill.id, 16009);
    steps.push_back(dt);
    // The return value plays no part here, since Buff16110 ignores it.
    return false;
  };
  ScopedBuffServices scoped(s);
  BuffTestBed bed([](auto& t) { t.Add(BuffRowOf(1, "Buff16110", ClassTag(config::BuffTag::PostHurt), 100)); });
  BattleWorld& w = bed.World();
  // The hero id 16 and the skill id 16009 are the pair Buff16110 looks up, so both have to match
  // for the fake to be called.
  Actor& hero = bed.AddHero(16);
  testkit::AddSkills(hero, 1, 16009);
  BuffHelper::AddBuff(w, 0, nullptr, hero, 1, -1);
  BuffHelper::ProcessBuffUpdate(w, hero, 0.5f, false, false);
  // Without a hit the stored end time is still 0, so time 0 is not below it and no cooldown runs.
  EXPECT_TRUE(steps.empty());
  BuffHelper::ProcessBuffHurt(hero, 0, 10);  // at time 0.5: until 1.5
  for (int i = 0; i < 3; ++i) BuffHelper::ProcessBuffUpdate(w, hero, 0.5f, false, false);
  // The updates at 0.5 and 1.0 each pass twice the 0.5 step; the third, at 1.5, has reached the
  // end of the window.
  EXPECT_EQ(steps, (std::vector<float>{1.0f, 1.0f}));
  // Without the hero's skill nothing runs.
  w.heroList.Ref(0).heroId = 17;
  // A new hit opens the window again, so the missing hero is what keeps ProcessCD from being
  // called.
  BuffHelper::ProcessBuffHurt(hero, 0, 10);
  BuffHelper::ProcessBuffUpdate(w, hero, 0.5f, false, false);
  EXPECT_EQ(steps.size(), 2u);
}

TEST(BuffClassesTest, SunflowerPassesItsBuffFromAListedPetToTheSkillsHero) {
  config::Buff row = BuffRowOf(700, "BuffXSunflower", ClassTag(config::BuffTag::CasterAttr), -1);
  row.ExtendId = {55};
  // BuffXSunflower reads this field as the id of the buff it gives, here row 2.
  row.DamageDisplay = 2;
  BuffTestBed bed([&](auto& t) {
    t.Add(row);
    t.Add(BuffRowOf(2, "RecordingBuff", 0, -1));
  });
  BattleWorld& w = bed.World();
  Actor& other = bed.AddHero(1);
  Actor& owner = bed.AddHero(2);
  testkit::AddSkills(other, 1, 100);
  // Skill 700 equals the buff's id, which makes this hero the receiver. The hero before it holds
  // another skill and must be passed over.
  testkit::AddSkills(owner, 1, 700);
  Actor& listed = bed.AddPet(55);
  Actor& unlisted = bed.AddPet(56);
  Actor& enemy = bed.AddEnemy();
  core::LogCapture log;
  // Neither an enemy nor a pet missing from the list may trigger the gift, so both are tried
  // before the listed pet.
  BuffHelper::AddBuff(w, 9, nullptr, enemy, 700, -1);
  BuffHelper::AddBuff(w, 9, nullptr, unlisted, 700, -1);
  EXPECT_FALSE(BuffHelper::HasBuff(owner, 2, false));
  BuffHelper::AddBuff(w, 9, nullptr, listed, 700, -1);
  EXPECT_TRUE(BuffHelper::HasBuff(owner, 2, false));
  EXPECT_FALSE(BuffHelper::HasBuff(other, 2, false));
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "BuffXSunflower AddBuff 2"));
}

TEST(BuffClassesTest, BulletsDropOntoTheOwnerAtFullLayers) {
  std::vector<BuffBulletLaunch> launched;
  BuffServices s;
  // Has no row for 3001, so the list {0, 3001, 3002} covers an id below 1, an id without config
  // and one good bullet.
  s.GetBulletConfig = [](BattleWorld&, std::int32_t id, BuffBulletRowInfo& info) {
    if (id == 3001) return false;
    info.Duration = 2;
    info.Speed = 5;
    return true;
  };
  s.CreateBulletF = [&](BattleWorld&, const BuffBulletLaunch& l) {
    launched.push_back(l);
    return static_cast<std::int32_t>(launched.size());
  };
  ScopedBuffServices scoped(s);
  config::Buff cast = BuffRowOf(1, "BuffCastBulletOnMaxCount", ClassTag(config::BuffTag::CasterAttr), -1, 0, 2);
  cast.ExtendId = {0, 3001, 3002};
  BuffTestBed bed([&](auto& t) { t.Add(cast); });
  Actor& enemy = bed.AddEnemy(100, {1, 3, 0});
  BuffHelper::AddBuff(bed.World(), 44, ClassesSnapshot(1), enemy, 1, -1);
  // One layer of two is not full yet, so nothing may be launched.
  EXPECT_TRUE(launched.empty());
  BuffHelper::AddBuff(bed.World(), 44, ClassesSnapshot(1), enemy, 1, -1);
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0].bulletId, 3002);
  EXPECT_EQ(launched[0].pos.x, 1);
  // The fall of 2 * 5 = 10 is added to the enemy's y of 3.
  EXPECT_EQ(launched[0].pos.y, 13);
  EXPECT_EQ(launched[0].dir.y, -1);
  EXPECT_EQ(launched[0].casterUID, 44);
  // This buff launches without a target, unlike Buff22004, which names its owner.
  EXPECT_EQ(launched[0].targetUid, 0);
  EXPECT_EQ(BuffHelper::GetBuff(enemy, 1).duration, 0);
}

TEST(BuffClassesTest, Buff22004FiresASecondVolleyByChance) {
  // One roll: the row's chance, the scripted draw and the number of volleys expected.
  struct Case {
    float ratio;
    double draw;
    int volleys;
  };
  // The draws sit at the edges: 0.0 is not below 0, 0.999 is below 1, and 0.5 is not below 0.5, so
  // just the middle case fires twice.
  for (const Case& c : {Case{0, 0.0, 1}, Case{1, 0.999, 2}, Case{0.5f, 0.5, 1}}) {
    SCOPED_TRACE(c.ratio);
    std::vector<BuffBulletLaunch> launched;
    BuffServices s;
    s.GetBulletConfig = [](BattleWorld&, std::int32_t, BuffBulletRowInfo& info) {
      info.Duration = 1;
      info.Speed = 1;
      return true;
    };
    s.CreateBulletF = [&](BattleWorld&, const BuffBulletLaunch& l) {
      launched.push_back(l);
      return 1;
    };
    ScopedBuffServices scoped(s);
    config::Buff row = BuffRowOf(1, "Buff22004", ClassTag(config::BuffTag::CasterAttr), -1, 0, 1);
    row.ExtendId = {5};
    row.DamageRatio = c.ratio;
    BuffTestBed bed([&](auto& t) { t.Add(row); });
    bed.Script({c.draw});
    Actor& enemy = bed.AddEnemy();
    BuffHelper::AddBuff(bed.World(), 0, ClassesSnapshot(1), enemy, 1, -1);
    // Asserted before indexing, because the checks below read launched[0] and, for two volleys,
    // launched[1].
    ASSERT_EQ(static_cast<int>(launched.size()), c.volleys);
    EXPECT_EQ(launched[0].targetUid, enemy.uid);
    EXPECT_EQ(launched[0].delay, 0);
    if (c.volleys == 2) {
      // The second volley carries its delay of 0.25 in the launch data; both volleys are created
      // within the same add.
      EXPECT_EQ(launched[1].delay, 0.25f);
    }
  }
}

TEST(BuffClassesTest, ShootAgainFiresOnlyTheListedSkills) {
  std::vector<std::int32_t> shot;
  BuffServices s;
  s.ShootOnce = [&](BattleWorld&, SkillData& skill, Actor&) { shot.push_back(skill.id); };
  ScopedBuffServices scoped(s);
  config::Buff row = BuffRowOf(1, "BuffXShootAgain", 0, -1);
  row.ExtendId = {12, 10};
  BuffTestBed bed([&](auto& t) { t.Add(row); });
  Actor& hero = bed.AddHero(1);
  testkit::AddSkills(hero, 3, 10);
  BuffHelper::AddBuff(bed.World(), 0, nullptr, hero, 1, -1);
  // Skill 11 is left out, and the order is that of the hero's skills although the list names 12
  // first.
  EXPECT_EQ(shot, (std::vector<std::int32_t>{10, 12}));
}

TEST(BuffClassesTest, DamageTakenIsSummedByTheBattlesSkillRows) {
  // The damage comes last with a default of 100, so just the two precision cases need to spell it
  // out.
  struct Case {
    std::vector<std::int32_t> skills;
    std::int32_t atkType;
    double expected;
    double damage = 100;
  };
  // 16777217 has no single-precision form: the full amount keeps it, the half share is taken in single precision.
  const std::vector<Case> cases = {
      {{14109}, 0, 100},
      {{14109}, 32, 0},
      {{14105}, 0, 50},
      {{14105}, 32, 0},
      {{}, 0, 0},
      {{14109, 14105}, 0, 100},
      {{14109}, 0, 16777217, 16777217},
      {{14105}, 0, 8388608, 16777217},
  };
  for (const Case& c : cases) {
    BuffTestBed bed([](auto& t) { t.Add(BuffRowOf(1, "Buff13002", ClassTag(config::BuffTag::PostHurt), -1)); });
    // An empty skill entry will do, since the presence of the row in the battle is what counts.
    for (std::int32_t id : c.skills) bed.World().skillConfigCache[id] = std::make_shared<config::Skill>();
    Actor& enemy = bed.AddEnemy();
    BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, -1);
    BuffHelper::ProcessBuffHurt(enemy, c.atkType, c.damage);
    // Compared exactly, because the last two cases differ from a wrong rounding by no more than 1.
    EXPECT_EQ(BuffHelper::GetBuff(enemy, 1).bbValue2, c.expected);
  }
}

TEST(BuffClassesTest, TheBubbleBurstsWhenHurtAndSendsItsBulletOnUpAndInward) {
  std::vector<BuffBulletLaunch> launched;
  std::vector<std::tuple<std::int32_t, std::int32_t, float>> resumed;
  BuffServices s;
  // Leaves the row info unfilled: the bubble needs to know that a row for 80 exists but uses none
  // of its values.
  s.GetBulletConfig = [](BattleWorld&, std::int32_t id, BuffBulletRowInfo&) { return id == 80; };
  s.CreateBulletF = [&](BattleWorld&, const BuffBulletLaunch& l) {
    launched.push_back(l);
    return 42;
  };
  s.ResumeBullet = [&](BattleWorld&, UID uid, std::int32_t hits, float time) { resumed.emplace_back(uid, hits, time); };
  ScopedBuffServices scoped(s);
  config::Buff row = BuffRowOf(1, "BuffXBubble", 0, 5);
  row.ExtendId = {80};
  BuffTestBed bed([&](auto& t) { t.Add(row); });
  BattleWorld& w = bed.World();
  Actor& left = bed.AddEnemy(100, {-2, 0, 0});
  BuffHelper::AddBuff(w, 0, nullptr, left, 1, -1);
  BuffData& bubble = BuffHelper::GetBuff(left, 1);
  // The hits and the time that the bullet is to carry on with are set by hand. A hit count below 1
  // would keep the bubble from launching anything.
  bubble.bbValue0 = 3;
  bubble.bbValue1 = 0.75f;
  left.hp.change = -10;  // hurt while its time is still 0: no burst
  BuffHelper::ProcessBuffUpdate(w, left, 0.1f, false, false);
  EXPECT_TRUE(BuffHelper::HasBuff(left, 1, false));
  BuffHelper::ProcessBuffUpdate(w, left, 0.1f, false, false);  // bursts now
  // The burst marks the buff dead, and this further update drops the record and sends the bullet
  // on.
  BuffHelper::ProcessBuffUpdate(w, left, 0.1f, false, false);
  EXPECT_FALSE(BuffHelper::HasBuff(left, 1, false));
  ASSERT_EQ(launched.size(), 1u);
  // At x = -2 the bullet heads up and to the right at 45 degrees, where cosine and sine are both
  // about 0.7071.
  EXPECT_NEAR(launched[0].dir.x, 0.70710677f, 1e-6);
  EXPECT_NEAR(launched[0].dir.y, 0.70710677f, 1e-6);
  EXPECT_EQ(launched[0].pos.x, -2);
  // 42 is the uid the fake returned for the new bullet, and 3 and 0.75 are the values stored in
  // the bubble.
  EXPECT_EQ(resumed, (std::vector<std::tuple<std::int32_t, std::int32_t, float>>{{42, 3, 0.75f}}));

  // At x = 2 it heads at 135 degrees; with skill row 12100 the bubble does not burst.
  w.skillConfigCache[12100] = std::make_shared<config::Skill>();
  Actor& right = bed.AddEnemy(100, {2, 0, 0});
  BuffHelper::AddBuff(w, 0, nullptr, right, 1, -1);
  // One hit is stored so that the removal below has a bullet to send on.
  BuffHelper::GetBuff(right, 1).bbValue0 = 1;
  right.hp.change = -10;
  for (int i = 0; i < 3; ++i) BuffHelper::ProcessBuffUpdate(w, right, 0.1f, false, false);
  EXPECT_TRUE(BuffHelper::HasBuff(right, 1, false));
  // Taking the buff off by hand runs its end as well, so the bullet flies on although the bubble
  // never burst.
  BuffHelper::RemoveBuff(w, right, 1);
  ASSERT_EQ(launched.size(), 2u);
  // The cosine of 135 degrees is negative, so from x = 2 the bullet turns back toward the middle.
  EXPECT_NEAR(launched[1].dir.x, -0.70710677f, 1e-6);
}

}  // namespace
}  // namespace battle
