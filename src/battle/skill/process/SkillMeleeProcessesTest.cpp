/*
 * Drives the melee, passive and summon processes by direct calls with fixed frame lengths on a
 * small test world, and reads the outcome from the actors. Melee tests watch the wall's hp.change,
 * where the losses of several strikes add up. Where the damage itself has to be fixed, a copy of
 * the installed BuffServices gets its own CalcDamage and is installed through ScopedBuffServices
 * for the rest of the test.
 */
#include "battle/skill/process/SkillMeleeProcesses.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffServices.h"
#include "battle/core/BattleWorld.h"
#include "battle/skill/DamageHelper.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/testing/ProcessTestKit.h"

namespace battle {
namespace {

using testkit::BuffRowOf;
using testkit::ProcessTestBed;

// An enemy standing on the wall with a ready melee skill. The member order matters: wall and enemy
// refer into t, and skill is created on enemy, so t has to be built first and enemy before skill.
struct MeleeBed {
  ProcessTestBed t;
  Actor& wall = t.Wall();
  Actor& enemy = t.AddEnemy(600, {0, 0, 0});
  SkillData& skill;

  explicit MeleeBed(const char* process, double wallHpMax = 20000) : skill(t.AddSkill(enemy, process, {})) {
    testkit::EnsureAttribute(wall)[AttributeType::HPMax] = wallHpMax;
    // The same position makes the y distance 0, so the wall is in reach until a test moves the
    // enemy.
    enemy.body.pos = wall.body.pos;
    enemy.body.radius = 0.5f;
    skill.aim = aim_mode::Player;
    skill.cd = 2;
    // For the percentage process this is 5% of HPMax: 1000 per strike with the default 20000.
    skill.extraParam = 0.05f;
  }
  // A loss is a negative change; the sign is turned so that the tests compare positive amounts.
  double WallLoss() const { return -wall.hp.change; }
};

TEST(SkillMeleeTest, StrikesOnceEveryCooldownWhileTouchingAndRestartsTheCooldownAway) {
  MeleeBed m("SkillPercentageDamageCollisionProcess");
  std::vector<int> strikeFrames;
  for (int f = 1; f <= 10; ++f) {
    const double before = m.WallLoss();
    // A cooldown of 2 s is four frames of 0.5 s, which puts the strikes four frames apart.
    m.skill.process->OnUpdate(m.skill, m.enemy, 0.5f);
    if (m.WallLoss() > before) strikeFrames.push_back(f);
  }
  // 0.5 s frames: the first frame strikes, then every 2 s.
  EXPECT_EQ(strikeFrames, (std::vector<int>{1, 5, 9}));
  EXPECT_NEAR(m.WallLoss(), 3 * 1000.0, 1e-3);
  // Away from the wall the cycle still runs: the cooldown restarts with no strike.
  m.enemy.body.pos.y += 10;
  // Makes the skill ready at once, so the missing strike can only come from the distance.
  m.skill.cdRemain = 0;
  const double before = m.WallLoss();
  m.skill.process->OnUpdate(m.skill, m.enemy, 0.5f);
  EXPECT_DOUBLE_EQ(m.WallLoss(), before);
  EXPECT_GT(m.skill.cdRemain, 0);
}

TEST(SkillMeleeTest, AttackersBeyondTheMapSidesHurtThemselvesUnlessBoss) {
  struct Case {
    float xBeyond;
    bool boss;
    double selfLoss;
  };
  // 5% of 600 is 30 for the wall in each case, and the 300 of self-damage is ten times that. The
  // case at -1 stands one unit inside the right edge and stays unhurt, as does the boss outside
  // it.
  for (const Case& c : {Case{1, false, 300}, Case{1, true, 0}, Case{-1, false, 0}}) {
    MeleeBed m("SkillPercentageDamageCollisionProcess", 600);
    // The same sum as in the process constructor; 2.5 has to equal the wall extension in the bed's
    // parameters.
    const float maxX = m.t.World().map.mapSize.x / 2 + 2.5f;
    m.enemy.body.pos.x = maxX + c.xBeyond;
    if (c.boss) m.enemy.tags |= FlagValue(config::UnitTag::Boss);
    m.skill.process->OnUpdate(m.skill, m.enemy, 0.1f);
    EXPECT_NEAR(m.WallLoss(), 30, 1e-4);
    EXPECT_NEAR(-m.enemy.hp.change, c.selfLoss, 1e-3) << c.xBeyond << " " << c.boss;
  }
}

TEST(SkillMeleeTest, AMissStillCostsTheMinimumAndTheStrikeWaitsForStatus) {
  MeleeBed m("SkillCollisionProcess");
  // Starting from the installed set keeps the other services working; only CalcDamage is replaced.
  BuffServices services = BuffServices::Installed();
  services.CalcDamage = [](BattleWorld&, Attribute& a, Actor&, std::int32_t, std::int32_t& kind, bool) {
    // The ratio has to be 1 here whatever the attacker's own attributes held.
    EXPECT_EQ(a[AttributeType::DamageRatio], 1);
    kind = 0;
    return 0.0;
  };
  ScopedBuffServices scoped(services);
  m.enemy.status.Add(config::StatusTag::ForbidSkill, 1);
  m.skill.process->OnUpdate(m.skill, m.enemy, 0.1f);
  EXPECT_DOUBLE_EQ(m.WallLoss(), 0);
  m.enemy.status.Remove(config::StatusTag::ForbidSkill, 1);
  m.enemy.push.speed = 1;
  m.skill.process->OnUpdate(m.skill, m.enemy, 0.1f);
  EXPECT_DOUBLE_EQ(m.WallLoss(), 0);
  m.enemy.push.speed = 0;
  // Strikes at once although two frames were held back: being held does not use up the ready
  // cooldown. The computed 0 becomes the minimum of 1.
  m.skill.process->OnUpdate(m.skill, m.enemy, 0.1f);
  EXPECT_DOUBLE_EQ(m.WallLoss(), 1.0);
}

// With the enemies' damage display set to Miss a strike counts in no skill's damage, even
// when it is a critical hit or lands on a shield; the wall still shows the loss.
TEST(SkillMeleeTest, AMissDisplayCountsNoDamageWhateverTheNumberShows) {
  // Both rounds deal the same critical 100; only the shield differs, and it takes precedence over
  // Critical in the number shown.
  for (const bool shielded : {false, true}) {
    ProcessTestBed t({}, [](testkit::BattleWorldBuilder& b) {
      b.Parameters([](BattleClientParameters& p) {
        p.DefaultEnemyDamageDisplay = 5;
        p.DamageCountMax = 4;
      });
    });
    Actor& wall = t.Wall();
    Actor& enemy = t.AddEnemy(600, {0, 0, 0});
    SkillData& skill = t.AddSkill(enemy, "SkillCollisionProcess", {});
    enemy.body.pos = wall.body.pos;
    enemy.body.radius = 0.5f;
    skill.aim = aim_mode::Player;
    wall.tags |= FlagValue(config::UnitTag::Player);
    // 1000 points of shield are more than the hit of 100, so the shield is not used up.
    if (shielded) wall.hp.shields.push_back(Shield{1, 1000, 1000, 0});
    BuffServices services = BuffServices::Installed();
    services.CalcDamage = [](BattleWorld&, Attribute&, Actor&, std::int32_t, std::int32_t& kind, bool) {
      kind = 2;
      return 100.0;
    };
    services.AddDamage = [](BattleWorld& world, std::int32_t skillId, double value, bool crit, Actor& target,
                            std::int32_t display) {
      // Goes through the real DamageHelper, since the split between counted and shown damage is
      // what is tested.
      DamageHelper::AddDamage(world, skillId, value, crit, target, static_cast<DamageDisplay>(display));
    };
    ScopedBuffServices scoped(services);
    skill.process->OnUpdate(skill, enemy, 0.1f);
    ASSERT_TRUE(t.World().damage);
    const DamageData& data = *t.World().damage;
    // The account stays empty while the list of shown numbers still gets its entry of -100.
    EXPECT_TRUE(data.skillDamages.empty()) << shielded;
    ASSERT_EQ(data.showDamageCount, 1) << shielded;
    EXPECT_EQ(data.showDamageList[0].value, -100);
    EXPECT_EQ(data.showDamageList[0].display, shielded ? DamageDisplay::Shield : DamageDisplay::Critical);
  }
}

TEST(SkillMeleeTest, WindUpDelaysTheStrikeByTheRock) {
  MeleeBed m("SkillCollisionHasRockProcess");
  m.skill.rock = 0.8f;
  int strikeFrame = 0;
  for (int f = 1; f <= 8 && strikeFrame == 0; ++f) {
    // Frame 1 only starts the timer at 0; frames 2 to 5 add 0.2 s each and reach 0.8 s.
    m.skill.process->OnUpdate(m.skill, m.enemy, 0.2f);
    if (m.WallLoss() > 0) strikeFrame = f;
  }
  // The wind-up starts on frame 1 and has run 0.8 s on frame 5.
  EXPECT_EQ(strikeFrame, 5);
  // Back at None after the strike, without which the next cycle would not wind up again.
  EXPECT_EQ(m.skill.rockState, static_cast<std::int32_t>(RockState::None));
}

TEST(SkillPassiveTest, BuffsComeWithTheSkillAndGoWithIt) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
    tables.Add(BuffRowOf(501, "RecordingBuff"));
    tables.Add(BuffRowOf(502, "RecordingBuff"));
  });
  Actor& hero = t.AddHero(30);
  SkillData& s = t.AddSkill(hero, "SkillPassiveProcess", {});
  // Filled in after AddSkill, so OnStart is called by hand to apply these two ids.
  s.buffList = {501, 502};
  s.process->OnStart(s, hero);
  EXPECT_TRUE(BuffHelper::HasBuff(hero, 501, false));
  EXPECT_TRUE(BuffHelper::HasBuff(hero, 502, false));
  s.process->OnDestroy(s, hero);
  EXPECT_FALSE(BuffHelper::HasBuff(hero, 501, false));
  EXPECT_FALSE(BuffHelper::HasBuff(hero, 502, false));
}

TEST(SkillSummonTest, EachCellSummonsItsCountAtSeparatelyDrawnEnemies) {
  ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
    for (std::int32_t id : {9001, 9002}) {
      config::Npc npc;
      npc.ID = id;
      // The tag is what the test relies on to find the new units in petList.
      npc.TagList = {config::UnitTag::Pet};
      tables.Add(npc);
    }
  });
  Actor& hero = t.AddHero(30);
  std::vector<platform::Vector3> spots = {{-2, 6, 0}, {1, 7, 0}, {3, 8, 0}};
  for (const auto& p : spots) t.AddEnemy(100, p);
  SkillData& s = t.AddSkill(hero, "SkillSummonNpcProcess", {});
  s.aim = aim_mode::Random;
  s.atkRange = 20;
  config::Skill row;
  row.ID = s.id;
  row.CanvasParam = R"({"array":[{"id":9001,"count":2},{"id":9002,"count":1}]})";
  // Parses CanvasParam into the cells that DoShoot reads.
  s.process->GenConfigBlackboard(s, row);
  auto* summon = static_cast<SkillSummonNpcProcess*>(s.process);
  ASSERT_TRUE(summon->DoShoot(s, hero, 1));
  BattleWorld& w = t.World();
  ASSERT_EQ(w.petList.Count(), 3);
  const std::int32_t ids[] = {9001, 9001, 9002};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w.petList.Ref(i).npcId, ids[i]);
    const platform::Vector3 at = w.petList.Ref(i).actor.body.pos;
    // The draw is random and may pick one enemy twice, so each unit only has to stand on some
    // enemy's spot.
    EXPECT_TRUE(std::any_of(spots.begin(), spots.end(), [&](const platform::Vector3& p) { return p == at; }));
  }
  // No enemy: the summon fails (DryShoot aside) and the cycle retries.
  for (int i = 0; i < w.enemyList.Count(); ++i) w.enemyList.Ref(i).actor.status.Add(config::StatusTag::Dead, 1);
  EXPECT_FALSE(summon->DoShoot(s, hero, 1));
  s.tags = FlagValue(config::SkillTag::DryShoot);
  EXPECT_TRUE(summon->DoShoot(s, hero, 1));
  // A configuration without cells summons nothing and still answers true.
  config::Skill empty;
  // Without the array key the cells are empty, so no point is looked up and the enemies' state
  // does not matter.
  empty.CanvasParam = "{}";
  s.process->GenConfigBlackboard(s, empty);
  EXPECT_TRUE(summon->DoShoot(s, hero, 1));
  // Still the three from the first call: neither the failed, the dry nor the empty cast added a
  // unit.
  EXPECT_EQ(w.petList.Count(), 3);
}

}  // namespace
}  // namespace battle
