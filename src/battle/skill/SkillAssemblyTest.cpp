/*
 * Checks how a hero's skill records are built from table rows and how their cooldowns then run.
 * Typically a test fills in-memory tables through a SkillTestBed, adds heroes, calls
 * AddOrUpgradeSkillOf, and reads the record, the world's config caches or the log of process
 * calls. Modifiers change those caches for the whole battle, so the order of additions inside a
 * test matters and table-driven cases build a new bed each time. The cooldown tests need no rows
 * and drive ProcessCD and ProcessPostFire on bare SkillData values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/buff/BuffServices.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/skill/SkillHelper.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/testing/SkillTestKit.h"

namespace battle {
namespace {

// Tag values are bits, so a row can carry several: an extra passive is 16 | 2 = 18.
constexpr std::int32_t kAssemblyActive = 1;
constexpr std::int32_t kAssemblyPassive = 2;
constexpr std::int32_t kAssemblyExtra = 16;

config::Skill AssemblyBase() {
  config::Skill r = testkit::SkillRowOf(2001, kAssemblyActive, "RecordingSkill");
  r.CD = 5;
  r.InitCD = 1.5f;
  r.ChargeMax = 1;
  r.Aim = static_cast<config::AimMode>(2);
  r.Bullets = {3001};
  r.ShootPoint = {0.5f, 1.5f, 9};
  return r;
}

// In a passive row with a BaseID, CD and ChargeMax are amounts added to the base: CD 1 on a base
// of 5 gives 6. The row has no process name, which the passive-process test relies on.
config::Skill AssemblyMod(std::int32_t id, std::int32_t baseId) {
  config::Skill r = testkit::SkillRowOf(id, kAssemblyPassive);
  r.TagList.push_back(config::SkillTag::Ultimate);  // a kind tag, never merged
  r.TagList.push_back(config::SkillTag::DryShoot);  // merged
  r.BaseID = baseId;
  r.CD = 1;
  r.ChargeMax = 1;
  r.AimCharge = static_cast<config::AimMode>(4);
  return r;
}

// Row 2002 modifies 2001, and 2001 fires 3001. No row here refers to 3002; it is present for tests
// whose modifiers add it to a bullet list.
void AssemblyRows(testkit::InMemoryBattleTables& t) {
  t.Add(AssemblyBase());
  t.Add(AssemblyMod(2002, 2001));
  t.Add(testkit::BulletRowOf(3001));
  t.Add(testkit::BulletRowOf(3002));
}

// Gives a reference, so a test can also write to the record. An id without a record yields one
// whose id is 0, so check id before reading other fields.
SkillData& AssemblyFind(Actor& owner, std::int32_t id) { return SkillHelper::GetSkill(owner.skilList.get(), id); }

TEST(SkillAssemblyTest, AddingFillsTheRecordStartsItAndRepeatsOnlyCount) {
  testkit::SkillTestBed bed(AssemblyRows);
  Actor& hero = bed.AddHero(7);
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), hero, 2001, 1, false);
  // The same request again: level is already 1, so there is no second record or start, but
  // skillLevelUp still goes from 1 to 2.
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), hero, 2001, 1, false);

  ASSERT_EQ(hero.skilList->Count(), 1);
  const SkillData& s = hero.skilList->Ref(0);
  EXPECT_EQ(s.uid, hero.uid.WithSub(0));
  EXPECT_EQ(s.level, 1);
  EXPECT_FLOAT_EQ(s.cd, 5);
  EXPECT_FLOAT_EQ(s.cdRemain, 1.5f) << "a new record waits its InitCD";
  EXPECT_FLOAT_EQ(s.shootPoint.x, 0.5f);
  EXPECT_FLOAT_EQ(s.shootPoint.y, 1.5f);
  ASSERT_EQ(s.bulletList.size(), 1u);
  EXPECT_EQ(s.bulletList[0]->ID, 3001);
  EXPECT_EQ(s.bulletList[0].get(), bed.World().bulletConfigCache.at(3001).get()) << "the working copy, shared";
  EXPECT_EQ(hero.skillLevelUp, 2) << "a repeated addition only counts";
  EXPECT_EQ(bed.SkillLog(), (std::vector<std::string>{"RecordingSkill.GenConfigBlackboard 2001", "RecordingSkill.OnStart 2001",
                                                      "RecordingSkill.OnCardChange 2001"}));

  // With init the caller starts the processes: only the blackboard is made here.
  Actor& other = bed.AddHero(8);
  bed.SkillLog().clear();
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), other, 2001, 1, true);
  EXPECT_EQ(bed.SkillLog(), std::vector<std::string>{"RecordingSkill.GenConfigBlackboard 2001"});
}

// At the end of the world's set-up each hero's start skills run OnStart and then that hero's
// card-change notice goes out, before the next hero's skills start.
TEST(SkillAssemblyTest, HeroSkillsStartAndNotifyHeroByHero) {
  testkit::SkillTestBed bed(AssemblyRows);
  Actor& first = bed.AddHero(7);
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), first, 2001, 1, true);
  Actor& second = bed.AddHero(8);
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), second, 2001, 1, true);
  bed.SkillLog().clear();
  // Log entries carry no hero id, so only their order shows the grouping: starting both heroes
  // before notifying would log OnStart, OnStart, OnCardChange, OnCardChange.
  SkillHelper::StartHeroSkills(bed.World());
  EXPECT_EQ(bed.SkillLog(), (std::vector<std::string>{"RecordingSkill.OnStart 2001", "RecordingSkill.OnCardChange 2001",
                                                      "RecordingSkill.OnStart 2001", "RecordingSkill.OnCardChange 2001"}));
}

TEST(SkillAssemblyTest, ModifiersChangeTheirBaseRecordPerLevelAndWidenOnlyHighTags) {
  testkit::SkillTestBed bed(AssemblyRows);
  Actor& hero = bed.AddHero(7);
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), hero, 2001, 1, true);
  // The base record already exists, so the change shows in it at once: cd is 5 + 2 x 1 = 7 and
  // chargeMax 1 + 2 x 1 = 3. AimCharge is not summed and stays 4 after two passes.
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), hero, 2002, 2, true);

  SkillData& base = AssemblyFind(hero, 2001);
  EXPECT_FLOAT_EQ(base.cd, 7) << "level 2 applies the modifier twice";
  EXPECT_EQ(base.chargeMax, 3);
  EXPECT_EQ(base.aimCharge, 4);
  EXPECT_EQ(base.tags, kAssemblyActive | 32768) << "Ultimate and Passive do not pass";
  EXPECT_EQ(AssemblyFind(hero, 2002).level, 1) << "a new modifier record starts at level 1";

  // Upgrading 2 -> 2 changes nothing; then to 4 applies it twice more.
  AssemblyFind(hero, 2002).level = 2;
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), hero, 2002, 2, true);
  EXPECT_FLOAT_EQ(AssemblyFind(hero, 2001).cd, 7);
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), hero, 2002, 4, true);
  EXPECT_FLOAT_EQ(AssemblyFind(hero, 2001).cd, 9);
  EXPECT_EQ(AssemblyFind(hero, 2002).level, 4);
  EXPECT_EQ(bed.World().Tables().GetSkill(2001)->CD, 5) << "the table row is never changed";
}

// No record of 2001 exists when the modifier arrives, so the change goes into the battle's cached
// row. The later record is filled from that copy with cd 5 + 1 = 6; applying the modifier a second
// time at that point would give 7.
TEST(SkillAssemblyTest, AModifierBeforeItsBaseChangesTheWorkingCopyTheBaseStartsFrom) {
  testkit::SkillTestBed bed([](testkit::InMemoryBattleTables& t) {
    AssemblyRows(t);
    config::Skill mod = AssemblyMod(2003, 2001);
    // Signed ids edit the list: a negative entry removes that id, a positive one adds it, and 0 is
    // dropped.
    mod.Bullets = {-3001, 3002};
    mod.BuffList = {0, 55};
    t.Add(mod);
  });
  Actor& hero = bed.AddHero(7);
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), hero, 2003, 1, true);
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), hero, 2001, 1, true);
  const SkillData& base = AssemblyFind(hero, 2001);
  EXPECT_FLOAT_EQ(base.cd, 6);
  ASSERT_EQ(base.bulletList.size(), 1u);
  EXPECT_EQ(base.bulletList[0]->ID, 3002) << "the row copy's bullets were merged: -3001 removed, 3002 added";
  EXPECT_EQ(base.buffList, std::vector<std::int32_t>{55});

  // Another hero in the same battle gets the changed copy too.
  Actor& other = bed.AddHero(8);
  // Hero 8 is not given 2003 itself; the 6 comes from the cached row that both heroes share.
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), other, 2001, 1, true);
  EXPECT_FLOAT_EQ(AssemblyFind(other, 2001).cd, 6);
}

TEST(SkillAssemblyTest, AModifierOfAnExistingRecordMergesItsBulletsAndBuffsIntoTheirRoots) {
  testkit::SkillTestBed bed([](testkit::InMemoryBattleTables& t) {
    AssemblyRows(t);
    config::Bullet child = testkit::BulletRowOf(3005);
    // A BaseID makes this bullet a modifier too: its 0.5 is added to the DamageRatio of the cached
    // 3001, and 3005 itself does not enter the skill's list. Buff 56 below works the same way on
    // buff 55, 4 + 1 = 5.
    child.BaseID = 3001;
    child.DamageRatio = 0.5f;
    t.Add(child);
    t.Add(testkit::BuffRowOf(55, "RecordingBuff", 0, 4));
    config::Buff buffMod = testkit::BuffRowOf(56, "", 0, 1);
    buffMod.BaseID = 55;
    t.Add(buffMod);
    config::Skill mod = AssemblyMod(2004, 2001);
    // Starting from {3001}, 3005 changes 3001 in the cache, 3002 is appended and -3001 takes 3001
    // out, which leaves {3002}. The removal touches the record's list only; the cache entry stays,
    // with its raised ratio.
    mod.Bullets = {3005, 3002, -3001};
    mod.BuffList = {56, -9, 0};
    t.Add(mod);
  });
  BattleWorld& w = bed.World();
  Actor& hero = bed.AddHero(7);
  SkillHelper::AddOrUpgradeSkillOf(w, hero, 2001, 1, true);
  SkillHelper::AddOrUpgradeSkillOf(w, hero, 2004, 1, true);
  const SkillData& base = AssemblyFind(hero, 2001);
  ASSERT_EQ(base.bulletList.size(), 1u);
  EXPECT_EQ(base.bulletList[0]->ID, 3002) << "3005 went into its base 3001, which was then removed";
  EXPECT_FLOAT_EQ(w.bulletConfigCache.at(3001)->DamageRatio, 1.5f);
  EXPECT_FLOAT_EQ(w.buffConfigCache.at(55)->Duration, 5) << "the buff modifier reached its root";
  EXPECT_EQ(base.buffList.size(), 0u) << "buff modifiers are not added to the record";
}

TEST(SkillAssemblyTest, CoSkillsAndStarSkills) {
  testkit::SkillTestBed bed([](testkit::InMemoryBattleTables& t) {
    AssemblyRows(t);
    config::Bullet child = testkit::BulletRowOf(3006);
    child.BaseID = 3001;
    child.Speed = 5;
    t.Add(child);
    config::Skill co = AssemblyMod(2040, 2001);
    co.Bullets = {3006, 3002};  // bullets reach their own bases; the base skill's bullet list is not merged
    t.Add(co);
    config::Skill active = testkit::SkillRowOf(2041, kAssemblyActive);
    active.CD = 100;
    t.Add(active);
    config::Skill owner = testkit::SkillRowOf(2042, kAssemblyActive, "RecordingSkill");
    // A passive id, an active id and an id without a row: only 2040 has an effect, and the other
    // two must pass without harm.
    owner.CoSkillID = {2040, 2041, 777};
    t.Add(owner);
    config::Skill star = AssemblyMod(2043, 2001);
    star.UnlockStar = 2;
    t.Add(star);
  });
  BattleWorld& w = bed.World();
  Actor& hero = bed.AddHero(7);
  SkillHelper::AddOrUpgradeSkillOf(w, hero, 2042, 1, true);
  EXPECT_FLOAT_EQ(w.skillConfigCache.at(2001)->CD, 6) << "the passive co-skill changed its base row";
  EXPECT_EQ(w.skillConfigCache.at(2001)->Bullets, std::vector<std::int32_t>{3001});
  EXPECT_FLOAT_EQ(w.bulletConfigCache.at(3001)->Speed, 15);
  // The cache may or may not hold 2041, and count() is asked first because at() throws on a
  // missing key.
  EXPECT_EQ(w.skillConfigCache.count(2041) ? w.skillConfigCache.at(2041)->CD : 100, 100) << "active co-skills are ignored";

  // A star-unlocked modifier is never a record of its own: it changes its base.
  SkillHelper::AddOrUpgradeSkillOf(w, hero, 2001, 1, true);
  bed.SkillLog().clear();
  // Record 2001 started from the cached CD of 6, so this brings it to 7. The modifier gets no
  // start of its own; the log holds just the notices to the hero's existing skills, in the order
  // they were added.
  SkillHelper::AddOrUpgradeSkillOf(w, hero, 2043, 1, false);
  EXPECT_EQ(AssemblyFind(hero, 2043).id, 0);
  EXPECT_FLOAT_EQ(AssemblyFind(hero, 2001).cd, 7);
  EXPECT_EQ(bed.SkillLog(), (std::vector<std::string>{"RecordingSkill.OnCardChange 2042", "RecordingSkill.OnCardChange 2001"}));
}

TEST(SkillAssemblyTest, SignedBuffListsAndRowsThatAreNeverAdded) {
  struct Case {
    std::vector<std::int32_t> buffs;
    std::vector<std::int32_t> want;
  };
  // Entries apply from left to right, so a removal reaches only what came before it: {5, -5, 7}
  // gives {7}, but {-5, 5} keeps the 5. Duplicates stay.
  for (const Case& c : {Case{{5, -5, 7}, {7}}, Case{{-5, 5}, {5}}, Case{{0, 4, 4}, {4, 4}}}) {
    testkit::SkillTestBed bed([&](testkit::InMemoryBattleTables& t) {
      config::Skill r = testkit::SkillRowOf(2010, kAssemblyActive);
      r.BuffList = c.buffs;
      t.Add(r);
    });
    Actor& hero = bed.AddHero(7);
    SkillHelper::AddOrUpgradeSkillOf(bed.World(), hero, 2010, 1, true);
    EXPECT_EQ(AssemblyFind(hero, 2010).buffList, c.want);
  }

  testkit::SkillTestBed bed([](testkit::InMemoryBattleTables& t) {
    t.Add(testkit::SkillRowOf(2020, kAssemblyExtra | kAssemblyPassive));  // no base, graph or process
    config::Skill star = testkit::SkillRowOf(2021, kAssemblyActive, "RecordingSkill");
    star.UnlockStar = 3;
    t.Add(star);
    t.Add(testkit::SkillRowOf(2022, kAssemblyActive, "NoSuchProcess"));
  });
  Actor& hero = bed.AddHero(7);
  // 2020 and 2021 have rows but may not become records; 0, -4 and 99999 have no row at all.
  for (std::int32_t id : {2020, 2021, 0, -4, 99999}) SkillHelper::AddOrUpgradeSkillOf(bed.World(), hero, id, 1, false);
  EXPECT_EQ(hero.skilList->Count(), 0);
  EXPECT_TRUE(bed.SkillLog().empty()) << "no record, no notice";
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), hero, 2022, 1, false);
  ASSERT_EQ(hero.skilList->Count(), 1) << "an unknown process name keeps the record";
  // Code that walks the records must therefore allow for a null process.
  EXPECT_EQ(hero.skilList->Ref(0).process, nullptr);
}

TEST(SkillAssemblyTest, AModifierWithoutProcessNameRunsThePassiveProcess) {
  testkit::SkillTestBed bed(AssemblyRows);
  Actor& hero = bed.AddHero(7);
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), hero, 2002, 1, false);
  EXPECT_EQ(bed.SkillLog(),
            (std::vector<std::string>{"SkillPassiveProcess.GenConfigBlackboard 2002", "SkillPassiveProcess.OnStart 2002"}))
      << "a passive record gets no card notice";
}

TEST(SkillAssemblyTest, TheSecondSkillOutsideSetUpShowsTheLevelUpEffect) {
  testkit::SkillTestBed bed(
      [](testkit::InMemoryBattleTables& t) {
        AssemblyRows(t);
        t.Add(testkit::SkillRowOf(2030, kAssemblyActive));
        t.Add(testkit::SkillRowOf(2031, 8));  // an aura does not count
      },
      [](testkit::BattleWorldBuilder& b) { b.Parameters([](BattleClientParameters& p) { p.HeroLevelUpVFX = "fx_levelup"; }); });
  // Declared before scoped, so it is still alive whenever the installed lambda, which captures it
  // by reference, can run.
  std::vector<std::string> attached;
  BuffServices services = BuffServices::Installed();
  services.SetAttachModel = [&](BattleWorld&, Actor&, const std::string& res, bool) {
    attached.push_back(res);
    return std::shared_ptr<IModelObject>();
  };
  ScopedBuffServices scoped(services);
  Actor& hero = bed.AddHero(7);
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), hero, 2001, 1, false);
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), hero, 2031, 1, false);
  EXPECT_TRUE(attached.empty());
  // 2001 was the first counted skill and showed nothing, and the aura was passed over, so this is
  // the second. That gives one effect, and skillLevelUp is 2 after three additions.
  SkillHelper::AddOrUpgradeSkillOf(bed.World(), hero, 2030, 1, false);
  EXPECT_EQ(attached, std::vector<std::string>{"fx_levelup"});
  EXPECT_EQ(hero.skillLevelUp, 2);
}

TEST(SkillAssemblyTest, BaseChainsEndAtTheirRootAndALoopBelongsToNothing) {
  testkit::SkillTestBed bed([](testkit::InMemoryBattleTables& t) {
    config::Skill a = testkit::SkillRowOf(1);
    config::Skill b = testkit::SkillRowOf(2);
    b.BaseID = 1;
    config::Skill c = testkit::SkillRowOf(3);
    c.BaseID = 2;
    config::Skill x = testkit::SkillRowOf(10);
    x.BaseID = 11;
    config::Skill y = testkit::SkillRowOf(11);
    y.BaseID = 10;
    for (const config::Skill& r : {a, b, c, x, y}) t.Add(r);
  });
  BattleWorld& w = bed.World();
  EXPECT_TRUE(SkillHelper::BelongBaseID(w, 3, 1));
  EXPECT_TRUE(SkillHelper::BelongBaseID(w, 3, 3));
  EXPECT_FALSE(SkillHelper::BelongBaseID(w, 1, 3));
  EXPECT_FALSE(SkillHelper::BelongBaseID(w, 77, 1)) << "a missing row";
  EXPECT_FALSE(SkillHelper::BelongBaseID(w, 10, 12)) << "a loop ends instead of hanging";
  // An id inside the loop is still found, because each step is compared before the walk gives up.
  // The start id counts as well, which is why 3 belongs to 3 above.
  EXPECT_TRUE(SkillHelper::BelongBaseID(w, 10, 11));
}

// ---- the cooldown step -------------------------------------------------------------

TEST(SkillCooldownTest, ReadinessTable) {
  // Here ready is the return value and after is cdRemain once the call is done. A wait that ends
  // within the step keeps its overshoot, 0.05 - 0.1 = -0.05, for ProcessPostFire to build on. A
  // value already below 0 on entry is set to 0, so a skill left idle does not save up time.
  struct Case {
    float cdRemain;
    bool cdStop;
    bool disable;
    float dt;
    bool ready;
    float after;
  };
  const Case cases[] = {
      {0, false, false, 0.1f, true, 0},      // exactly 0: ready, nothing subtracted
      {-0.2f, false, false, 0.1f, true, 0},  // below 0 is clamped
      {0, true, false, 0.1f, false, 0},      // paused: never ready
      {0.05f, false, false, 0.1f, true, -0.05f}, {0.5f, false, false, 0.1f, false, 0.4f},
      {0, false, true, 0.1f, false, 0},  // disabled
  };
  testkit::SkillTestBed bed;
  Actor& owner = bed.AddHero(1);
  for (const Case& c : cases) {
    SkillData s;
    s.cdRemain = c.cdRemain;
    s.cdStop = c.cdStop;
    s.disable = c.disable;
    EXPECT_EQ(SkillHelper::ProcessCD(s, owner, c.dt), c.ready) << c.cdRemain;
    EXPECT_NEAR(s.cdRemain, c.after, 1e-6) << c.cdRemain;
  }
}

TEST(SkillCooldownTest, SeriesAndCooldownTable) {
  struct Case {
    std::int32_t chargeMax;
    float chargePct;
    // Both cooldown shares are added to 1 and scale cd: an owner share of 0.5 gives 5 x 1.5 = 7.5.
    // With -0.95 the sum is 0.05, which is raised to 0.1 and gives 0.5.
    float cdPct;
    double ownerCdPct;
    float startRemain;  // the countdown's overshoot when the shot fires
    int shots;
    std::int32_t charge;
    float cdRemain;
  };
  const Case cases[] = {
      {3, 0, 0, 0, 0, 2, 2, 0.4f},        // series goes on: interval per shot
      {3, 0, 0, 0, 0, 3, 0, 5.4f},        // third shot completes: 0.2 + 0.2 + 5
      {2, 0.5f, 0, 0, 0, 3, 0, 5.4f},     // limit (1 + 0.5) x 2 = 3
      {0, 0, 0, 0, 0, 1, 0, 5},           // chargeMax 0: one shot per cooldown
      {1, 0, -0.95f, 0, 0, 1, 0, 0.5f},   // share floored at 0.1
      {1, 0, 0, 0.5, 0, 1, 0, 7.5f},      // owner CDPct adds to the share
      {1, 0, 0, 0, -0.03f, 1, 0, 4.97f},  // the overshoot shortens the next wait
  };
  testkit::SkillTestBed bed;
  Actor& owner = bed.AddHero(1);
  for (const Case& c : cases) {
    (*owner.attribute)[AttributeType::CDPct] = c.ownerCdPct;
    SkillData s;
    s.cd = 5;
    s.interval = 0.2f;
    s.chargeMax = c.chargeMax;
    s.chargePct = c.chargePct;
    s.cdPct = c.cdPct;
    s.cdRemain = c.startRemain;
    // Starts non-zero so that the reset at the end of a series can be seen; it is checked only
    // where charge came back to 0.
    s.rockState = 4;
    // No countdown runs between the shots, so the waits add up in cdRemain: with chargeMax 3, two
    // shots leave 0.2 + 0.2 = 0.4 and charge 2, and the third adds the full 5 and returns charge
    // to 0.
    for (int i = 0; i < c.shots; ++i) SkillHelper::ProcessPostFire(s, owner, 1);
    EXPECT_EQ(s.charge, c.charge) << c.chargeMax << " " << c.shots;
    EXPECT_NEAR(s.cdRemain, c.cdRemain, 1e-5) << c.chargeMax << " " << c.shots;
    EXPECT_EQ(s.castCount, c.shots);
    if (c.charge == 0) {
      EXPECT_EQ(s.rockState, 0);
    }
  }
  (*owner.attribute)[AttributeType::CDPct] = 0;

  // A charge share without a value (infinite, NaN) counts as one shot per cooldown instead of
  // converting a non-number to an integer.
  for (float pct : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 3e9f}) {
    SkillData odd;
    odd.cd = 5;
    odd.chargeMax = 2;
    // 3e9 is finite, but (1 + 3e9) x 2 is far above the int32 maximum of 2147483647, so it falls
    // under the same rule.
    odd.chargePct = pct;
    SkillHelper::ProcessPostFire(odd, owner, 1);
    EXPECT_EQ(odd.charge, 0) << pct;
    EXPECT_FLOAT_EQ(odd.cdRemain, 5) << pct;
  }

  // A dead or silenced owner fires nothing into the series.
  SkillData s;
  s.cd = 5;
  s.chargeMax = 2;
  // The status lands on the owner shared by the cases above, so this block has to come after them.
  owner.status.Add(config::StatusTag::ForbidSkill, 1);
  SkillHelper::ProcessPostFire(s, owner, 1);
  EXPECT_EQ(s.charge, 0);
  EXPECT_EQ(s.castCount, 0);
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

// Calls the merge directly, with no skill added to a hero. A repeated id is merged once per entry:
// {2040, 2040} takes CD from 5 to 7 and adds 2 x 5 to the bullet's Speed.
TEST(SkillAssemblyTest, ApplyCoSkillsMergesOnlyPassiveCoSkills) {
  struct Case {
    std::vector<std::int32_t> ids;
    float wantCD;
    float wantSpeedGain;
  };
  for (const Case& c : {Case{{2040}, 6, 5}, Case{{2041}, 5, 0}, Case{{0, -3, 777}, 5, 0}, Case{{2044}, 5, 5}, Case{{2045}, 5, 5},
                        Case{{2040, 2040}, 7, 10}, Case{{}, 5, 0}}) {
    SCOPED_TRACE(::testing::PrintToString(c.ids));
    testkit::SkillTestBed bed([](testkit::InMemoryBattleTables& t) {
      AssemblyRows(t);
      config::Bullet child = testkit::BulletRowOf(3006);
      child.BaseID = 3001;
      child.Speed = 5;
      t.Add(child);
      config::Skill co = AssemblyMod(2040, 2001);
      co.Bullets = {3006};
      t.Add(co);
      config::Skill active = testkit::SkillRowOf(2041, kAssemblyActive);  // not passive: passed over entirely
      active.BaseID = 2001;
      active.CD = 1;
      active.Bullets = {3006};
      t.Add(active);
      config::Skill noBase = AssemblyMod(2044, 0);  // its bullets still reach their bases
      noBase.Bullets = {3006};
      t.Add(noBase);
      // A base id without a row behaves like base 0: CD stays 5, while 3006 still adds 5 to the
      // Speed of 3001.
      config::Skill missingBase = AssemblyMod(2045, 999);
      missingBase.Bullets = {3006};
      t.Add(missingBase);
    });
    BattleWorld& w = bed.World();
    // Copied as a number before the merge, because the lookup of 3001 afterwards gives the changed
    // speed.
    const float speed = BulletHelper::GetCachedConfig(w, 3001)->Speed;
    SkillHelper::ApplyCoSkills(w, c.ids);
    EXPECT_FLOAT_EQ(SkillHelper::GetCachedConfig(w, 2001)->CD, c.wantCD);
    EXPECT_FLOAT_EQ(BulletHelper::GetCachedConfig(w, 3001)->Speed, speed + c.wantSpeedGain);
    EXPECT_EQ(SkillHelper::GetCachedConfig(w, 2001)->Bullets, std::vector<std::int32_t>{3001})
        << "a co-skill's bullets are not merged into its base";
  }
}

}  // namespace
}  // namespace battle
