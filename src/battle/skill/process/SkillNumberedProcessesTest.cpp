/*
 * Runs the dash and link skills in a small in-memory battle and checks the outcome through the
 * skill's bbValue fields, the units and the bullets made. The dash tests share one bed: a hero
 * holding skill 1201, a pet unit whose dash skill names 1201 in extraParam, and a log that stands
 * in for the damage service. They call DoShoot to start a dash and OnUpdate to let time pass. The
 * link tests build beds of their own with several heroes; 24008 finds the linked hero in bbValue1
 * of skill 24004, so that value has to be filled first.
 */
#include "battle/skill/process/SkillNumberedProcesses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/buff/BuffHelper.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/testing/ProcessTestKit.h"
#include "battle/testing/RecordingDisplay.h"

namespace battle {
namespace {

using testkit::ProcessTestBed;

// Hits the dash skills deal, with the attack they were dealt with.
struct DashDamageLog {
  // Declared before scoped, whose service writes into it: members are destroyed in reverse order,
  // so the list outlives that service.
  std::vector<std::pair<std::int32_t, double>> hits;
  ScopedProcessServices scoped{Services()};
  ProcessServices Services() {
    ProcessServices s = testkit::PlainAimServices();
    // Reads Attack at the moment of the hit, so an increase that the skill takes back afterwards
    // still shows in the log. The lambda holds this, so the log must stay where it was built.
    s.DoDamage = [this](BattleWorld&, Actor&, Attribute& a, Actor& target, std::int32_t, std::int32_t) {
      hits.emplace_back(target.uid.value, a[AttributeType::Attack]);
    };
    return s;
  }
};

// Common ground of the dash tests. Member order matters: hero and unit come from the bed, and the
// constructor adds the skill to unit, so unit has to exist by then.
struct DashBed {
  ProcessTestBed t{[](testkit::InMemoryBattleTables& tables) {
    tables.Add(testkit::BuffRowOf(3005, "RecordingBuff", 0, 10));
    // Skills 1201 and 5105 get a row and 4444 gets none, which one case of the Skill5001 tests
    // relies on.
    for (std::int32_t id : {1201, 5105}) {
      config::Skill row;
      row.ID = id;
      row.HeroID = 12;
      tables.Add(row);
    }
  }};
  DashDamageLog damage;
  Actor& hero = t.AddHero(12);
  Actor& unit = t.AddPet(7001);
  SkillData& skill;

  explicit DashBed(const char* process) : skill(t.AddSkill(unit, process, {}, 5000)) {
    t.AddSkill(hero, "SkillShootProcess", {}, 1201).atkRange = 30;
    skill.extraParam = 1201;
    skill.aim = aim_mode::Nearest;
    skill.atkRange = 20;
    // Together these give a dash of 0.5 - 10/100 = 0.4 seconds over a length of 6, hence a speed
    // of 15. Tests that need another course overwrite the fields.
    skill.interval = 0.5f;
    skill.parallel = 10;
    skill.parallelRate = 6;
    skill.parallelMax = 1;
    skill.chargeRate = 1;
    (*unit.attribute)[AttributeType::Attack] = 300;
  }
  SkillShootBase& Process() { return *static_cast<SkillShootBase*>(skill.process); }
  // Stops at the frame limit as well, so a caller has to check Dead itself.
  void RunUntilDead(int frames) {
    for (int f = 0; f < frames && unit.status.Get(config::StatusTag::Dead) == 0; ++f) skill.process->OnUpdate(skill, unit, 0.1f);
  }
};

TEST(SkillDashTest, ADashLastsIntervalLessParallelHundredthsAndCoversParallelRate) {
  DashBed d("Skill5000");
  d.t.AddEnemy(100, {0, 10, 0});
  ASSERT_TRUE(d.Process().DoShoot(d.skill, d.unit, 1));
  EXPECT_NEAR(d.skill.bbValue2, 0.4f, 1e-6);
  EXPECT_NEAR(d.unit.move.speed, 6 / 0.4f, 1e-3);
  EXPECT_NEAR(d.unit.move.dir.Magnitude(), 1, 1e-5);
}

TEST(SkillDashTest, ContactHitsReachEachEnemyOnceADash) {
  DashBed d("Skill5000");
  // The enemies stand at y 2, 3.5 and 5; with a radius of 0.5 there is a gap of 0.5 between
  // neighbours.
  for (int i = 0; i < 3; ++i) d.t.AddEnemy(100, {0, 2.0f + 1.5f * i, 0}).body.radius = 0.5f;
  d.unit.body.radius = 0.5f;
  d.skill.parallelRate = 8;
  d.skill.cd = 5;
  ASSERT_TRUE(d.Process().DoShoot(d.skill, d.unit, 1));
  // Straight through the line, whatever side of the first enemy was drawn; no new dash meanwhile.
  d.skill.cdRemain = 0.4f;
  d.unit.move.dir = {0, 1, 0};
  // Four frames of 0.1 at speed 20 make 8, the same length as the parallelRate set above.
  d.unit.move.speed = 20;
  for (int f = 0; f < 4; ++f) d.skill.process->OnUpdate(d.skill, d.unit, 0.1f);
  std::vector<std::int32_t> targets;
  for (const auto& h : d.damage.hits) targets.push_back(h.first);
  // Sorted because std::unique compares neighbours only; a second hit on one enemy would otherwise
  // go unnoticed.
  std::sort(targets.begin(), targets.end());
  EXPECT_EQ(targets.size(), 3u);
  EXPECT_EQ(std::unique(targets.begin(), targets.end()), targets.end());
}

TEST(SkillDashTest, WithNothingLeftTheUnitFadesThenDies) {
  struct Case {
    std::string fade;
    float fadeTime;
  };
  for (const Case& c : {Case{"fade", 0.6f}, Case{"", 0.2f}}) {
    DashBed d("Skill5000");
    d.skill.action2 = c.fade;
    // No enemy was added, so the shot fails, and the same call already puts the unit into
    // State::Hide, which bbValue1 holds as 1.
    EXPECT_FALSE(d.Process().DoShoot(d.skill, d.unit, 1));
    EXPECT_EQ(d.skill.bbValue1, 1);
    EXPECT_NEAR(d.skill.bbValue2, c.fadeTime, 1e-6);
    int frames = 0;
    // The limit of 20 ends the loop if the unit does not die. A fade of 0.6 takes three frames of
    // 0.25 and one of 0.2 takes a single frame, so death is due after 4 and 2 frames.
    while (d.unit.status.Get(config::StatusTag::Dead) == 0 && frames < 20) {
      d.skill.process->OnUpdate(d.skill, d.unit, 0.25f);
      ++frames;
    }
    // The fade runs out, and one frame later the unit is dead.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(c.fadeTime / 0.25f)) + 1) << c.fade;
  }
}

TEST(SkillDashTest, Skill5001WithoutAUsableExtraParamHidesInsteadOfFailing) {
  struct Case {
    float extraParam;
    bool heroHoldsIt;
    float fade;
  };
  // 0: no skill named; 4444: a hero holds a skill that has no row.
  for (const Case& c : {Case{0, false, 0}, Case{4444, true, 0.2f}}) {
    DashBed d("Skill5001");
    d.t.AddEnemy(100, {0, 10, 0});
    if (c.heroHoldsIt) d.t.AddSkill(d.hero, "SkillShootProcess", {}, 4444);
    d.skill.extraParam = c.extraParam;
    const platform::Vector3 start = d.unit.body.pos;
    d.skill.process->OnStart(d.skill, d.unit);
    // OnStart would place the unit beside an enemy, and one is present; without a usable skill the
    // unit must stay where it was.
    EXPECT_EQ(d.unit.body.pos, start);
    EXPECT_FALSE(d.Process().DoShoot(d.skill, d.unit, 1));
    EXPECT_EQ(d.skill.bbValue1, 1);
    EXPECT_NEAR(d.skill.bbValue2, c.fade, 1e-6);
    // Ten frames of 0.1 make one second, well beyond the longer fade of 0.2.
    d.RunUntilDead(10);
    EXPECT_EQ(d.unit.status.Get(config::StatusTag::Dead), 1);
    EXPECT_TRUE(d.damage.hits.empty());
  }
}

TEST(SkillDashTest, Skill5001AimsAtTheStrongestNearTheHeroAndAddsTheMarkBonus) {
  DashBed d("Skill5001");
  d.skill.parallelMax = 0;  // hit the chosen enemy at once
  d.t.AddEnemy(5000, {0, 8, 0});
  Actor& strongest = d.t.AddEnemy(10000, {2, 8, 0});
  d.t.AddEnemy(20000, {0, 45, 0});  // beyond the hero's range
  ASSERT_TRUE(BuffHelper::AddBuff(d.t.World(), 0, nullptr, strongest, 3005, -1));
  SkillHelper::GetCachedConfig(d.t.World(), 5105);
  ASSERT_TRUE(d.Process().DoShoot(d.skill, d.unit, 1));
  ASSERT_EQ(d.damage.hits.size(), 1u);
  EXPECT_EQ(d.damage.hits[0].first, strongest.uid.value);
  // Attack 300 + min(0.02 x 10,000, 300); restored afterwards.
  EXPECT_NEAR(d.damage.hits[0].second, 500, 1e-6);
  EXPECT_NEAR((*d.unit.attribute)[AttributeType::Attack], 300, 1e-9);
}

TEST(SkillDashTest, Skill5001MeasuresEnemiesByTheirMaximumHP) {
  // The first enemy's base HPMax is the smaller, but its HPMaxPct makes its maximum HP the larger:
  // it is the one chosen, and its maximum HP gives the mark bonus.
  DashBed d("Skill5001");
  d.skill.parallelMax = 0;
  Actor& raised = d.t.AddEnemy(5000, {0, 8, 0});
  (*raised.attribute)[AttributeType::HPMaxPct] = 1.0;
  // The attribute was written directly, so hp.max has to be worked out again: 5000 x (1 + 1.0) =
  // 10000, now above the 8000 of the other enemy.
  ActorHelper::ApplyAttributes(d.t.World(), raised);
  ASSERT_DOUBLE_EQ(raised.hp.max, 10000);
  d.t.AddEnemy(8000, {2, 8, 0});
  ASSERT_TRUE(BuffHelper::AddBuff(d.t.World(), 0, nullptr, raised, 3005, -1));
  SkillHelper::GetCachedConfig(d.t.World(), 5105);
  ASSERT_TRUE(d.Process().DoShoot(d.skill, d.unit, 1));
  ASSERT_EQ(d.damage.hits.size(), 1u);
  // Target and bonus are checked apart: with the base HP of 5000 the bonus would be 100 and the
  // attack 400 instead of 500.
  EXPECT_EQ(d.damage.hits[0].first, raised.uid.value);
  EXPECT_NEAR(d.damage.hits[0].second, 300 + 0.02 * 10000, 1e-6);
}

TEST(SkillLinkTest, Skill24004LinksTheStrongestHeroAndAnswersItsHits) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) { tables.Add(testkit::BulletRowOf(24001)); });
  Actor& owner = t.AddHero(30);
  Actor& weak = t.AddHero(22);
  Actor& strong = t.AddHero(24);
  (*weak.attribute)[AttributeType::Attack] = 100;
  (*strong.attribute)[AttributeType::Attack] = 900;
  (*owner.attribute)[AttributeType::Attack] = 5000;  // itself is never linked
  SkillData& s = t.AddSkill(owner, "Skill24004", {24001}, 24004);
  // A cooldown above zero is needed for the last step, where a second hit must go unanswered.
  s.cd = 3;
  s.process->OnUpdate(s, owner, 0.1f);
  EXPECT_EQ(s.bbValue1, 24);
  auto* hook = dynamic_cast<ISkillHandleBulletHit*>(s.process);
  ASSERT_NE(hook, nullptr);
  Actor& enemy = t.AddEnemy(100, {1, 9, 0});
  BulletEntity other;
  // The bullet's skill decides: 22012 is not a skill of the linked hero 24 and gets no answer,
  // while 24012 below does.
  other.skillId = 22012;
  hook->OnHit(s, owner, other, enemy);
  EXPECT_TRUE(t.HeroBullets().empty());
  BulletEntity linked;
  linked.skillId = 24012;
  hook->OnHit(s, owner, linked, enemy);
  ASSERT_EQ(t.HeroBullets().size(), 1u);
  EXPECT_EQ(t.HeroBullets()[0]->target, enemy.uid.value);
  EXPECT_GT(s.cdRemain, 0);
  // The same hit again, now during the cooldown started by the first answer: the count stays at
  // one.
  hook->OnHit(s, owner, linked, enemy);
  EXPECT_EQ(t.HeroBullets().size(), 1u);
}

TEST(SkillLinkTest, Skill24008BeforeTheLinkOnlyCountsACast) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) { tables.Add(testkit::BuffRowOf(24081, "RecordingBuff", 0, 5)); });
  Actor& owner = t.AddHero(30);
  Actor& other = t.AddHero(24);
  SkillData& link = t.AddSkill(owner, "Skill24004", {}, 24004);
  SkillData& s = t.AddSkill(owner, "Skill24008", {}, 24008);
  s.buffList = {24081};
  s.parallel = 1;
  s.interval = 2;
  // Nobody is linked yet, so the update counts the cast but gives no buff.
  s.process->OnUpdate(s, owner, 0.1f);
  EXPECT_EQ(s.castCount, 1);
  EXPECT_FALSE(BuffHelper::HasBuff(other, 24081, false));
  // Sets the link by hand, so that 24008 is tested without an update of 24004.
  link.bbValue1 = 24;
  ASSERT_TRUE(static_cast<SkillShootBase*>(s.process)->DoShoot(s, owner, 1));
  EXPECT_TRUE(BuffHelper::HasBuff(other, 24081, false));
}

TEST(SkillLinkTest, LinkEffectsTurnTowardTheLinkedHeroAndOnly24008sEndAfterTheInterval) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) { tables.Add(testkit::BuffRowOf(24081, "RecordingBuff", 0, 5)); });
  Actor& owner = t.AddHero(30);
  Actor& other = t.AddHero(24);
  owner.body.pos = {0, 0, 0};
  other.body.pos = {-3, 3, 0};
  (*other.attribute)[AttributeType::Attack] = 900;
  SkillData& link = t.AddSkill(owner, "Skill24004", {}, 24004);
  link.vfx = "fx_link_a";
  SkillData& s = t.AddSkill(owner, "Skill24008", {}, 24008);
  s.vfx = "fx_link_b";
  s.buffList = {24081};
  s.parallel = 1;
  s.interval = 2;
  // Must run before the shot of 24008, which needs the link it writes to bbValue1.
  link.process->OnUpdate(link, owner, 0.1f);
  ASSERT_EQ(link.bbValue1, 24);
  ASSERT_TRUE(static_cast<SkillShootBase*>(s.process)->DoShoot(s, owner, 1));

  testkit::RecordingDisplay& display = *t.harness.display;
  for (const char* res : {"fx_link_a", "fx_link_b"}) {
    const auto made = display.Made(res);
    ASSERT_EQ(made.size(), 1u) << res;
    // From (0, 0) to (-3, 3) the direction lies halfway between up (90 degrees) and left (180),
    // hence 135.
    EXPECT_NEAR(made[0]->rotationZ, 135, 1e-3) << res << ": turned toward the hero up and to the left";
  }
  // The link of 24004 stays for the battle; that of 24008 goes after the skill's interval.
  ASSERT_EQ(display.oneShots.size(), 1u);
  EXPECT_EQ(display.oneShots[0].first, display.Made("fx_link_b")[0]->ID());
  EXPECT_FLOAT_EQ(display.oneShots[0].second, 2);
}

}  // namespace
}  // namespace battle
