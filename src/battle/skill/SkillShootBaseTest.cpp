/*
 * Drives the shooting skills' wind-up, cooldown, burst and death shots through scripted target
 * searches. Each test builds a RockBed, takes its single skill from Skill(), and calls the skill's
 * process once per simulated frame. The search callbacks answer from lists in call order, while
 * the shooters count DoShoot calls, so a test can tell from the counters and the skill record
 * which step each frame reached.
 */
#include "battle/skill/SkillShootBase.h"

#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/skill/SkillServices.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

class RockTestShooter final : public SkillShootBase {
 public:
  using SkillShootBase::SkillShootBase;
  // The result decides whether Update goes on to AfterShot, so the cooldown and burst bookkeeping
  // run only for a skill with a non-zero id. The count goes up either way.
  bool DoShoot(SkillData& skill, Actor&, std::int32_t) override {
    ++shots;
    return skill.id != 0;
  }
  int shots = 0;
};

class RockTestShooterOf final : public SkillShootBaseOf<EmptyProcessConfig> {
 public:
  using SkillShootBaseOf::SkillShootBaseOf;
  bool DoShoot(SkillData& skill, Actor&, std::int32_t) override {
    ++shots;
    return skill.id != 0;
  }
  int shots = 0;
};

// Member order matters: the shooters and the owner need bed first, and scoped comes last so that
// it is destroyed before the lists its callbacks use. Those callbacks hold this, so a bed must
// stay where it was built.
struct RockBed {
  testkit::BulletTestBed bed;
  RockTestShooter shooter{bed.World()};
  Actor& owner = bed.AddHero(3);
  RockTestShooterOf generic{bed.World()};
  std::vector<bool> script;         // HasEnemyInRange answers, one per call
  std::vector<std::int32_t> found;  // FindEnemy answers, one per call
  // Shared by both search callbacks, as the call count and as the index of the next answer. Past
  // the end of its list a search finds nothing (false or -1), so an empty list means no target at
  // all.
  int searches = 0;
  std::vector<std::string> anims;
  ScopedSkillServices scoped{Services()};

  SkillServices Services() {
    SkillServices s;
    s.HasEnemyInRange = [this](BattleWorld&, std::int32_t, float range, bool, Actor&) {
      // 6 is the atkRange set in Skill(): the search must use the skill's own range.
      EXPECT_FLOAT_EQ(range, 6);
      const bool answer = searches < static_cast<int>(script.size()) && script[searches];
      ++searches;
      return answer;
    };
    s.FindEnemy = [this](BattleWorld&, std::int32_t, float range, bool, Actor&) {
      EXPECT_FLOAT_EQ(range, 6);
      const std::int32_t answer = searches < static_cast<int>(found.size()) ? found[searches] : -1;
      ++searches;
      return answer;
    };
    s.PlayAnim = [this](BattleWorld&, Actor&, const std::string& anim, bool, SkillAnimMode mode) {
      anims.push_back(anim + (mode == SkillAnimMode::Force ? " force" : " atomic"));
    };
    return s;
  }
  SkillData& Skill() {
    // Set up on the first call only. Later calls return the same record with whatever the test and
    // the frames have changed in it.
    if (!owner.skilList) {
      testkit::AddSkills(owner, 1, 500);
      SkillData& s = owner.skilList->Ref(0);
      s.process = &shooter;
      s.rock = 0.5f;
      s.atkRange = 6;
      s.cd = 2;
      s.action = "cast";
      s.tags = static_cast<std::int32_t>(config::SkillTag::Active);
    }
    return owner.skilList->Ref(0);
  }
};

TEST(SkillRockTest, WindUpWaitsForATargetThenFiresAfterTheRock) {
  RockBed t;
  t.bed.AddEnemy(100, {-3, 4, 0});
  SkillData& s = t.Skill();
  t.script = {false, true};
  struct Frame {
    float dt;
    RockState state;
    int shots;
  };
  // Frame 1: no target, nothing changes. Frame 2: the wind-up begins. Then 0.25 s steps.
  const Frame frames[] = {
      {0.1f, RockState::None, 0}, {0.1f, RockState::Rocking, 0}, {0.25f, RockState::Rocking, 0}, {0.25f, RockState::None, 1}};
  // The two 0.25 s frames add up to the 0.5 s rock. The shot and the return to None happen in the
  // same frame, so Finish is not seen here.
  for (const Frame& f : frames) {
    s.process->OnUpdate(s, t.owner, f.dt);
    EXPECT_EQ(s.rockState, static_cast<std::int32_t>(f.state)) << f.dt;
    EXPECT_EQ(t.shooter.shots, f.shots);
  }
  // One search failed and one succeeded; no further search is made while the wind-up runs.
  EXPECT_EQ(t.searches, 2);
  // The wind-up only asks whether an enemy is in reach: it neither turns the owner nor aims.
  EXPECT_FLOAT_EQ(t.owner.body.facing, 0);
  EXPECT_FLOAT_EQ(s.flipX, 0);
  EXPECT_FLOAT_EQ(s.aimDir.x, 0);
  EXPECT_FLOAT_EQ(s.aimDir.y, 0);
  EXPECT_EQ(t.anims, (std::vector<std::string>{"cast force"}));
  // The burst (of one) is over: the full cooldown runs.
  EXPECT_FLOAT_EQ(s.cdRemain, 2);
  EXPECT_EQ(s.castCount, 1);
  EXPECT_FLOAT_EQ(s.cdRunTime, 0);
}

// A generic shooter's wind-up begins at the enemy its search finds: the owner turns toward it
// and the skill aims at it.
TEST(SkillRockTest, AGenericShooterWindsUpAtTheSearchedEnemy) {
  RockBed t;
  t.bed.AddEnemy(100, {-3, 4, 0});
  SkillData& s = t.Skill();
  s.process = &t.generic;
  // The first search finds nobody, the second finds the enemy at index 0.
  t.found = {-1, 0};
  s.process->OnUpdate(s, t.owner, 0.1f);
  EXPECT_EQ(s.rockState, static_cast<std::int32_t>(RockState::None));
  s.process->OnUpdate(s, t.owner, 0.1f);
  EXPECT_EQ(s.rockState, static_cast<std::int32_t>(RockState::Rocking));
  EXPECT_EQ(t.searches, 2);
  EXPECT_FLOAT_EQ(t.owner.body.facing, -3);  // turned toward the target, then flipX cleared
  EXPECT_FLOAT_EQ(s.flipX, 0);
  // The target lies at (-3, 4) from the owner, a distance of 5, so the unit direction is (-0.6,
  // 0.8).
  EXPECT_NEAR(s.aimDir.x, -0.6f, 1e-6f);
  EXPECT_NEAR(s.aimDir.y, 0.8f, 1e-6f);
}

TEST(SkillRockTest, PlayerAimSkipsTheSearchAndForbiddenSkillsWaitAtFinish) {
  RockBed t;
  SkillData& s = t.Skill();
  // With this aim the wind-up starts without asking for a target, although the empty script would
  // have answered no, and the direction set by hand is kept.
  s.aim = 17;
  s.aimDir = {0, 1, 0};
  s.process->OnUpdate(s, t.owner, 0.1f);
  EXPECT_EQ(s.rockState, static_cast<std::int32_t>(RockState::Rocking));
  EXPECT_EQ(t.searches, 0);
  EXPECT_FLOAT_EQ(s.aimDir.y, 1);

  t.owner.status.Add(config::StatusTag::ForbidActSkill, 1);
  // 0.6 s outlasts the 0.5 s rock, but the forbidden skill may not fire, so it holds at Finish
  // instead of shooting.
  s.process->OnUpdate(s, t.owner, 0.6f);
  EXPECT_EQ(s.rockState, static_cast<std::int32_t>(RockState::Finish));
  EXPECT_EQ(t.shooter.shots, 0);
  // The basic attack tag lifts the block, and the waiting skill fires on the next frame without a
  // second wind-up.
  s.tags |= static_cast<std::int32_t>(config::SkillTag::BasicAttack);
  s.process->OnUpdate(s, t.owner, 0.1f);
  EXPECT_EQ(t.shooter.shots, 1);
}

TEST(SkillRockTest, ABurstFollowsAtItsIntervalAndDeathFiresTheRest) {
  RockBed t;
  SkillData& s = t.Skill();
  s.rock = 0;
  s.chargeMax = 3;
  s.interval = 0.2f;
  // Without a rock the first frame fires at once. One shot of three is done, so the short interval
  // of 0.2 runs instead of the full cooldown of 2.
  s.process->OnUpdate(s, t.owner, 0.1f);
  EXPECT_EQ(s.charge, 1);
  EXPECT_FLOAT_EQ(s.cdRemain, 0.2f);
  s.process->OnUpdate(s, t.owner, 0.1f);  // interval not over yet
  EXPECT_EQ(t.shooter.shots, 1);

  struct DeathCase {
    std::int32_t tags;
    std::int32_t charge;
    int shots;
  };
  const std::int32_t onDead = static_cast<std::int32_t>(config::SkillTag::TriggerOnDead);
  // With chargeMax 3, a charge of 1 leaves 2 shots. A charge of 3 leaves none but still gives the
  // minimum of 1, and without the tag nothing fires.
  for (const DeathCase& c : {DeathCase{onDead, 1, 2}, DeathCase{onDead, 3, 1}, DeathCase{0, 0, 0}}) {
    t.shooter.shots = 0;
    s.tags = c.tags;
    s.charge = c.charge;
    s.process->OnDead(s, t.owner);
    EXPECT_EQ(t.shooter.shots, c.shots) << c.charge;
  }
}

TEST(SkillProcessBaseTest, CastEffectsAndFacing) {
  RockBed t;
  SkillData& s = t.Skill();
  s.action2 = "cast2";
  struct Case {
    float rock;
    std::int32_t charge;
    std::int32_t flag;
    std::vector<std::string> anims;
  };
  // At charge 0 a skill with a rock plays nothing here, since its action is played when the
  // wind-up begins. Later burst shots play action2, and flag 3 suppresses the animation.
  for (const Case& c :
       {Case{0, 0, 0, {"cast force"}}, Case{0.5f, 0, 0, {}}, Case{0.5f, 1, 0, {"cast2 atomic"}}, Case{0, 0, 3, {}}}) {
    t.anims.clear();
    s.rock = c.rock;
    s.charge = c.charge;
    s.process->PlayCastFX(s, t.owner, c.flag);
    EXPECT_EQ(t.anims, c.anims) << c.rock << " " << c.charge;
  }
  s.flipX = 2;
  // The refused call must also leave flipX as it is, because the second call still turns the owner
  // by it.
  s.charge = 1;
  s.process->SetFacing(s, t.owner);
  EXPECT_FLOAT_EQ(t.owner.body.facing, 0);  // not during a burst
  s.charge = 0;
  s.process->SetFacing(s, t.owner);
  EXPECT_FLOAT_EQ(t.owner.body.facing, 2);
}

}  // namespace
}  // namespace battle
