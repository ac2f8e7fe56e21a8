// The cast cycle of graph-driven shooting skills: charges, wind-up, cast and
// uncast phases, the energy gate, and the enemy and aura target searches.
#include <gtest/gtest.h>

#include <deque>

#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/graph/BatFSMMapping.h"
#include "battle/graph/FSMBundleHelper.h"
#include "battle/graph/FSMHelper.h"
#include "battle/graph/FSMManager.h"
#include "battle/graph/FSMProcesses.h"
#include "battle/graph/testing/GraphDocs.h"
#include "battle/skill/SkillShootBase.h"
#include "battle/testing/SkillTestKit.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;

// A shooter whose target search is a script: each search takes the next
// answer (true: aimed at (3, 4)); an empty script finds nothing.
class ShootCycleScripted final : public FSMSkillShoot {
 public:
  using FSMSkillShoot::FSMSkillShoot;
  // An empty script returns before touching `aimed`, so the skill keeps whatever it held: a fresh
  // skill stays unaimed, while one already aimed would stay aimed. A scripted false clears `aimed`
  // explicitly but leaves `aimPos` alone.
  void SearchPhase(SkillData& skill, Actor&) override {
    ++searches;
    if (script.empty()) return;
    skill.aimed = script.front();
    script.pop_front();
    if (skill.aimed) skill.aimPos = platform::Vector3(3, 4, 0);
  }
  void OnRockStart(SkillData&, Actor&) override { ++rockStarts; }
  std::deque<bool> script;
  int searches = 0;
  int rockStarts = 0;
};

// Shoot adds 1 to "shots", PostShoot 1 to "posts".
Json ShootCycleDoc() {
  auto add = [](const char* var) {
    return Task("Taskweave.Tasks.Actions.SetInt", {{"valueA", Var(var)}, {"Operation", 1}, {"valueB", 1}});
  };
  // Events 101 and 102 enter the two states, so the counters show which event the shooter raised
  // and how often.
  return GraphDoc({ActionState("shoot", {add("shots")}), ActionState("post", {add("posts")})}, {},
                  {{"shots", VarDecl("int", 0)}, {"posts", VarDecl("int", 0)}, {"self", VarDecl("int", 0)}},
                  {{101, "shoot"}, {102, "post"}});
}

// The graph bundle, loaded before the world is made.
struct ShootCycleGraphs {
  // The expectation sits here so that a graph that fails to load is reported at its source, not
  // later as a wrong shot count.
  ShootCycleGraphs() {
    bundles.Add("Common", "ShootCycle", ShootCycleDoc(), false);
    EXPECT_TRUE(FSMBundleHelper::LoadBundle("Common", bundles.files(), bundles));
  }
  GraphBundles bundles;
};

// The graphs are a base class and not a member because bases are constructed before members: the
// bundle is loaded by the time `bed` builds the world. For the same reason `bundles` outlives the
// world on destruction.
struct ShootCycleBed : ShootCycleGraphs {
  explicit ShootCycleBed(float uncastingCd = 0.75f)
      : bed({},
            [uncastingCd](BattleWorldBuilder& b) {
              b.Hooks([](BattleHooks& hooks) { InstallGraphHooks(hooks); });
              b.Parameters([uncastingCd](BattleClientParameters& p) { p.BattleUncastingGlobalCD = uncastingCd; });
            }),
        shooter(bed.World()) {
    owner = &bed.AddHero(3);
    AddSkills(*owner, 2, 900);
    for (int i = 0; i < 2; ++i) {
      SkillData& s = owner->skilList->Ref(i);
      s.process = &shooter;
      // Each skill is set up with its own call, and `Count` reads the mapping of skill 0 only.
      s.graphOwner = FSMHelper::SetupAsTemplate("Common/ShootCycle", &bed.World(), &bed.World().fsmManager->GetSystem());
      EXPECT_TRUE(s.graphOwner);
      s.chargeMax = 1;
      s.cd = 5;
    }
    // Differs from the 5 s of skill 0, so a test can tell whose cooldown was restarted.
    Other().cd = 2;
  }
  SkillData& Skill() { return owner->skilList->Ref(0); }
  SkillData& Other() { return owner->skilList->Ref(1); }
  // Drives skill 0 alone. Skill 1 gets no frames, so what changes on it comes from skill 0's cycle
  // or from direct calls.
  void Frame(float dt) { shooter.OnUpdate(Skill(), *owner, dt); }
  // A skill without a mapping counts as 0, so a test can expect zero shots even when the graph was
  // not reached.
  int Count(const char* var) { return Skill().mapping ? Skill().mapping->GetValue<int>(var) : 0; }

  // Must stay declared before `shooter`, which is constructed from this bed's world.
  SkillTestBed bed;
  ShootCycleScripted shooter;
  Actor* owner = nullptr;
};

// With an interval of 0.2 s the frames run: 0.1 fires shot 1, 0.1 leaves 0.1 s to wait, 0.1 fires
// shot 2, 0.2 fires shot 3. The third shot reaches `chargeMax`, so the charge returns to 0 and the
// 5 s cooldown replaces the interval.
TEST(FSMShootCycleTest, AChargedSeriesFiresItsShotsAnIntervalApartThenRestartsTheCooldown) {
  ShootCycleBed b;
  SkillData& s = b.Skill();
  s.chargeMax = 3;
  s.interval = 0.2f;
  s.tags = 1;  // Active: turns its owner
  // Starts turned away from the aim, so the facing check below fails if the shot does not turn the
  // owner.
  b.owner->body.facing = -1;
  b.shooter.script = {true};
  b.Frame(0.1f);
  EXPECT_EQ(b.Count("shots"), 1);
  EXPECT_EQ(s.charge, 1);
  EXPECT_FLOAT_EQ(s.cdRemain, 0.2f);
  EXPECT_EQ(b.owner->body.facing, s.flipX) << "the owner turned to the aim";
  EXPECT_GT(s.flipX, 0);
  EXPECT_NEAR(s.aimDir.x * s.aimDir.x + s.aimDir.y * s.aimDir.y, 1, 1e-5);
  b.Frame(0.1f);
  EXPECT_EQ(b.Count("shots"), 1) << "the interval runs";
  b.Frame(0.1f);
  EXPECT_EQ(b.Count("shots"), 2);
  b.Frame(0.2f);
  EXPECT_EQ(b.Count("shots"), 3);
  EXPECT_EQ(s.charge, 0);
  EXPECT_FLOAT_EQ(s.cdRemain, 5) << "series complete: the full cooldown";
  EXPECT_EQ(s.rockState, static_cast<std::int32_t>(RockState::None));
  EXPECT_EQ(s.castCount, 3);
  EXPECT_EQ(b.shooter.searches, 1) << "only the first shot of a series searches";
  EXPECT_EQ(b.Count("posts"), 0) << "no cast time: no PostShoot";
}

// Runs the whole channel twice, with and without an uncast phase: 0.5 s wind-up, 1 s cast in
// frames of 0.6 and 0.4, then the uncast. The last cast frame also counts against the restarted
// cooldown, hence 5 - 0.4 = 4.6.
TEST(FSMShootCycleTest, AnUltimateChannelDisablesTheOtherSkillsThroughCastAndUncast) {
  for (float uncast : {0.75f, 0.0f}) {
    SCOPED_TRACE(uncast);
    ShootCycleBed b(uncast);
    SkillData& s = b.Skill();
    s.tags = 4;  // Ultimate
    s.rock = 0.5f;
    s.castTime = 1;
    // Puts the other skill in mid-cast with a charge used, so that disabling it has a running
    // series to cut.
    b.Other().rockState = static_cast<std::int32_t>(RockState::Casting);
    b.Other().charge = 1;
    b.shooter.script = {true};
    b.Frame(0.1f);
    EXPECT_EQ(s.rockState, static_cast<std::int32_t>(RockState::Rocking));
    EXPECT_EQ(b.shooter.rockStarts, 1);
    EXPECT_TRUE(b.Other().disable);
    EXPECT_EQ(b.Other().rockState, 0) << "the other skill's cast was cut: its cooldown restarted";
    EXPECT_FLOAT_EQ(b.Other().cdRemain, 2);
    EXPECT_EQ(b.Count("shots"), 0);
    b.Frame(0.5f);
    EXPECT_EQ(b.Count("shots"), 1) << "wind-up over";
    EXPECT_EQ(s.rockState, static_cast<std::int32_t>(RockState::Casting));
    EXPECT_TRUE(s.cdStop) << "the series ended during the cast: the cooldown waits";
    b.Frame(0.6f);
    EXPECT_EQ(b.Count("posts"), 0);
    b.Frame(0.4f);
    EXPECT_EQ(b.Count("posts"), 1);
    EXPECT_FLOAT_EQ(s.cdRemain, 4.6f) << "restarted at the cast's end, then counted down in the same frame";
    // With an uncast time of 0 there is no extra frame: the frame that raises PostShoot must
    // already leave the skill at None and the others enabled.
    if (uncast > 0) {
      EXPECT_EQ(s.rockState, static_cast<std::int32_t>(RockState::Uncasting));
      b.Frame(0.5f);
      EXPECT_TRUE(b.Other().disable) << "0.5 s of the 0.75 s uncast";
      b.Frame(0.25f);
    }
    EXPECT_EQ(s.rockState, static_cast<std::int32_t>(RockState::None));
    EXPECT_FALSE(b.Other().disable);
    EXPECT_EQ(b.Count("shots"), 1);
  }
}

TEST(FSMShootCycleTest, UncastingEndsTheCastOnTheNextFrame) {
  ShootCycleBed b;
  SkillData& s = b.Skill();
  // Far longer than the frames below, so only the call to `Uncasting` can explain the cast ending
  // after 0.01 s.
  s.castTime = 10;
  b.shooter.script = {true};
  b.Frame(0.1f);
  ASSERT_EQ(s.rockState, static_cast<std::int32_t>(RockState::Casting));
  FSMSkillShoot::Uncasting(s, *b.owner);
  b.Frame(0.01f);
  EXPECT_EQ(b.Count("posts"), 1);
  EXPECT_EQ(s.rockState, static_cast<std::int32_t>(RockState::Uncasting));
  // The skill is now in its uncast phase, where a second call must leave `cdRunTime` as it was.
  FSMSkillShoot::Uncasting(s, *b.owner);
  EXPECT_LT(s.cdRunTime, 1) << "only a skill in its cast phase is cut";
}

TEST(FSMShootCycleTest, GatesBeforeTheShot) {
  struct Case {
    const char* name;
    std::deque<bool> script;
    float costEnergy;
    float energy;
    std::int32_t manualFlag;
    int wantShots;
    float wantEnergy;
  };
  // Each row gets a fresh bed. Energy is paid only when the shot goes off: 25 - 10 leaves 15,
  // while 5 against a cost of 10 stays 5. Manual flag 1 holds back even an aimed skill, and 2 lets
  // it fire.
  for (const Case& c :
       {Case{"aimed, no cost", {true}, 0, 0, 0, 1, 0}, Case{"nothing found", {}, 0, 0, 0, 0, 0},
        Case{"search answered no", {false}, 0, 0, 0, 0, 0}, Case{"energy short", {true}, 10, 5, 0, 0, 5},
        Case{"energy spent", {true}, 10, 25, 0, 1, 15}, Case{"waiting for a manual trigger", {true}, 0, 0, 1, 0, 0},
        Case{"manually triggered", {true}, 0, 0, 2, 1, 0}}) {
    SCOPED_TRACE(c.name);
    ShootCycleBed b;
    b.shooter.script = c.script;
    b.Skill().costEnergy = c.costEnergy;
    b.Skill().manualFlag = c.manualFlag;
    b.owner->energy.max = 100;
    b.owner->energy.val = c.energy;
    b.Frame(0.1f);
    EXPECT_EQ(b.Count("shots"), c.wantShots);
    EXPECT_FLOAT_EQ(b.owner->energy.val, c.wantEnergy);
    // A blocked skill must not have entered the wind-up or cast either.
    if (c.wantShots == 0) {
      EXPECT_EQ(b.Skill().rockState, 0);
    }
  }
  // A manual skill goes back to waiting once its series is done.
  ShootCycleBed b;
  b.shooter.script = {true};
  b.Skill().manualFlag = static_cast<std::int32_t>(ManualFlag::Run);
  b.Frame(0.1f);
  EXPECT_EQ(b.Skill().manualFlag, static_cast<std::int32_t>(ManualFlag::Wait));
}

// Calls the static services directly, without a frame, so neither the search nor the cooldown
// takes part. The shot still pays its energy, 10 - 4 = 6, and counts as a cast.
TEST(FSMShootCycleTest, PostUseSkillFiresFromTheGraphAndEnablingReadiesTheOthers) {
  ShootCycleBed b;
  SkillData& s = b.Skill();
  s.chargeMax = 2;
  s.interval = 0.3f;
  s.costEnergy = 4;
  b.owner->energy.max = 100;
  b.owner->energy.val = 10;
  FSMSkillShoot::PostUseSkill(b.bed.World(), s, *b.owner, 0);
  EXPECT_EQ(b.Count("shots"), 1);
  EXPECT_FLOAT_EQ(b.owner->energy.val, 6);
  EXPECT_FLOAT_EQ(s.cdRemain, 0.3f) << "charge 0 < 2: the next after the interval";
  EXPECT_EQ(s.castCount, 1);

  // Only an ultimate changes the other skills.
  FSMSkillShoot::EnableOtherSkills(s, *b.owner, false);
  EXPECT_FALSE(b.Other().disable);
  s.tags = 4;
  FSMSkillShoot::EnableOtherSkills(s, *b.owner, false);
  EXPECT_TRUE(b.Other().disable);
  EXPECT_FALSE(s.disable);
  // Stands for a series left half done; enabling must reset it to 0.
  b.Other().charge = 2;
  FSMSkillShoot::EnableOtherSkills(s, *b.owner, true);
  EXPECT_FALSE(b.Other().disable);
  EXPECT_EQ(b.Other().charge, 0) << "a ready skill starts a new series";
}

// Searches run on bare `SkillData` with no graph behind them, since only the aim fields and the
// owner's movement are checked.
TEST(FSMShootCycleTest, EnemyAndAuraSearches) {
  ShootCycleBed b;
  Actor& wall = b.bed.Wall();
  wall.body.pos = platform::Vector3(0, 1, 2);
  FSMEnemySkill enemySkill(b.bed.World());
  FSMSkillAura aura(b.bed.World());
  struct Case {
    float y;
    bool wantAimed;
  };
  // The wall is at y 1 and the range is 2 * (1 + 0.5) = 3, so y 4 is just in range and 4.01 just
  // out; -2 lies past the wall and still aims. The enemy's x of 5 does not count towards the
  // distance: the aim point takes x from the enemy and y and z from the wall.
  for (const Case& c : {Case{4, true}, Case{4.01f, false}, Case{-2, true}}) {
    SCOPED_TRACE(c.y);
    Actor& enemy = b.bed.AddEnemy(100, platform::Vector3(5, c.y, 0));
    EnsureAttribute(enemy)[AttributeType::AtkRangePct] = 0.5;
    SkillData skill;
    skill.atkRange = 2;  // 3 with the owner's bonus
    enemySkill.SearchPhase(skill, enemy);
    EXPECT_EQ(skill.aimed, c.wantAimed);
    if (c.wantAimed) {
      EXPECT_EQ(skill.aimTarget, wall.uid.value);
      EXPECT_FLOAT_EQ(skill.aimPos.x, 5);
      EXPECT_FLOAT_EQ(skill.aimPos.y, 1);
      EXPECT_FLOAT_EQ(skill.aimPos.z, 2);
    }
  }

  // The wind-up stops an enemy; a search out of range sets it walking again.
  Actor& walker = b.bed.AddEnemy(100, platform::Vector3(0, 30, 0));
  EnsureAttribute(walker)[AttributeType::Speed] = 2;
  SkillData skill;
  walker.move.speed = 2;
  walker.move.acceleration = 1;
  enemySkill.OnRockStart(skill, walker);
  EXPECT_FLOAT_EQ(walker.move.speed, 0);
  EXPECT_FLOAT_EQ(walker.move.acceleration, 0);
  enemySkill.SearchPhase(skill, walker);
  EXPECT_GT(walker.move.speed, 0);

  // The walker is far from the wall, at y 30, so an aim at y 30 can only be the owner's own
  // position.
  SkillData auraSkill;
  aura.SearchPhase(auraSkill, walker);
  EXPECT_TRUE(auraSkill.aimed);
  EXPECT_EQ(auraSkill.aimTarget, walker.uid.value);
  EXPECT_FLOAT_EQ(auraSkill.aimPos.y, 30);
}

}  // namespace
}  // namespace battle
