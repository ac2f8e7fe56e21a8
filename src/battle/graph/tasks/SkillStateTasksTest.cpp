// The skill state tasks: the set-or-add values in one table, the first skill
// of an id, cast time after bonuses, switching skills, manual release,
// cooldown at once and a shot out of turn.
#include <gtest/gtest.h>

#include <limits>

#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/graph/FSMProcesses.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/BuffTestKit.h"
#include "battle/testing/SkillTestKit.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Runs skill state tasks one by one, each as a graph of its own, on a hero with two skills, and
// checks the live skill records or the graph variable the task wrote. Changes to the skills add up
// over the runs on one bed, while graph variables start again from their declarations. Setters
// find a skill by the owner's uid and a skill id, and both skills begin with the same id to show
// which one is picked. The reading tasks for cast time, salvo and charges take the skill's own uid
// instead.
struct SkillBed {
  SkillBed()
      : bed([](auto& t) {
          // GetSkillQuality reads this row and not the live skill; 4 can be told from the -1 that
          // the test declares for its output.
          config::Skill row = SkillRowOf(300);
          row.Quality = 4;
          t.Add(row);
        }) {
    hero = &bed.AddHero(1);
    AddSkills(*hero, 2, 300);
    // AddSkills numbers upwards from 300, so slot 1 held 301 until this line.
    hero->skilList->Ref(1).id = 300;  // two skills of one id: the first one is the task's
    uid = hero->uid.value;
  }
  SkillData& First() { return hero->skilList->Ref(0); }
  SkillData& Second() { return hero->skilList->Ref(1); }
  // A failed ASSERT leaves only this function, not the calling test, and `last` and `lastInt` then
  // keep their earlier values. After a run, look only at the one whose variable, `f` or `i`, was
  // declared in `vars`.
  void Run(const std::string& task, Json fields, std::map<std::string, Json> vars = {}) {
    WorldGraph g(bed.World(), GameTask(task, std::move(fields)), std::move(vars));
    ASSERT_TRUE(g.Read()) << g.error;
    g.Start(1);
    last = g.Get<float>("f");
    lastInt = g.Get<int>("i");
  }
  BuffTestBed bed;
  Actor* hero = nullptr;
  std::int32_t uid = 0;
  // Copies of the graph variables, kept because the graph is destroyed when Run returns.
  float last = 0;
  std::int32_t lastInt = 0;
};

// Every case applies its start state, runs one setter and inspects the first skill, then proves
// that the second skill kept its values.
TEST(SkillStateTasksTest, TheSixSettersSetOrAddWithoutClampOrOverflow) {
  static constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  static constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    const char* task;
    // Applied to three records: both of the hero's skills and a blank one that gives the expected
    // values for the second skill.
    std::function<void(SkillData&)> before;
    Json value;
    // True replaces the value, false adds to it.
    bool abs;
    std::function<void(const SkillData&)> check;
  };
  // Adding is plain arithmetic with no floor at 0: a cooldown of 5 with -7 gives -2, and an energy
  // cost of 10 with -15 gives -5. Integers wrap, so the largest value plus 1 becomes the smallest.
  const std::vector<Case> cases = {
      {"SetSkillCD",
       [](SkillData& s) {
         s.cd = 5;
         s.cdRemain = 3;
       },
       -7.0f, false,
       [](const SkillData& s) {
         EXPECT_FLOAT_EQ(s.cd, -2);
         EXPECT_FLOAT_EQ(s.cdRemain, 3) << "a running cycle keeps its time";
       }},
      {"SetSkillCD", [](SkillData& s) { s.cd = 5; }, 1.5f, true, [](const SkillData& s) { EXPECT_FLOAT_EQ(s.cd, 1.5f); }},
      {"SetSkillCasting", [](SkillData& s) { s.castTime = 1; }, 0.25f, false,
       [](const SkillData& s) { EXPECT_FLOAT_EQ(s.castTime, 1.25f); }},
      {"SetSkillChargeMax", [](SkillData& s) { s.chargeMax = 2; }, 1, false,
       [](const SkillData& s) { EXPECT_EQ(s.chargeMax, 3); }},
      {"SetSkillChargeMax", [](SkillData& s) { s.chargeMax = 2; }, 0, true,
       [](const SkillData& s) { EXPECT_EQ(s.chargeMax, 0); }},
      {"SetSkillChargeMax", [](SkillData& s) { s.chargeMax = kMax; }, 1, false,
       [](const SkillData& s) { EXPECT_EQ(s.chargeMax, kMin) << "wraps at 32 bits"; }},
      {"SetSkillParallel", [](SkillData& s) { s.parallel = kMin; }, -1, false,
       [](const SkillData& s) { EXPECT_EQ(s.parallel, kMax) << "wraps at 32 bits"; }},
      {"SetSkillCostEnergy", [](SkillData& s) { s.costEnergy = 10; }, -15.0f, false,
       [](const SkillData& s) { EXPECT_FLOAT_EQ(s.costEnergy, -5); }},
      {"SetSkillInterval", [](SkillData& s) { s.interval = 0.5f; }, 2.0f, true,
       [](const SkillData& s) { EXPECT_FLOAT_EQ(s.interval, 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.task);
    // A new bed per case, so that no setter sees what an earlier case left behind.
    SkillBed s;
    c.before(s.First());
    c.before(s.Second());
    s.Run(c.task, {{"inUID", s.uid}, {"inSkillID", 300}, {"inValue", c.value}, {"inAbs", c.abs}});
    c.check(s.First());
    // A default record put through the same preparation. Fields that the case does not prepare are
    // compared too, so AddSkills must leave cd, chargeMax and parallel at their defaults.
    SkillData untouched;
    c.before(untouched);
    EXPECT_EQ(s.Second().cd, untouched.cd) << "only the first skill of the id changes";
    EXPECT_EQ(s.Second().chargeMax, untouched.chargeMax);
    EXPECT_EQ(s.Second().parallel, untouched.parallel);
  }

  SkillBed zero;
  // The first skill really carries id 0 here, yet the task must not find it; otherwise cd would
  // become 1.
  zero.First().id = 0;
  zero.First().cd = 5;
  zero.Run("SetSkillCD", {{"inUID", zero.uid}, {"inSkillID", 0}, {"inValue", 1.0f}, {"inAbs", true}});
  EXPECT_FLOAT_EQ(zero.First().cd, 5) << "skill id 0 names no skill";
}

TEST(SkillStateTasksTest, ReadsBySkillUid) {
  SkillBed s;
  Attribute& a = EnsureAttribute(*s.hero);
  a[AttributeType::Casting] = 0.5;
  a[AttributeType::CastingPct] = 0.25;
  s.First().castTime = 2;
  s.First().parallel = 3;
  s.First().charge = 2;
  // This uid names the skill in slot 0 itself, so these tasks need no skill id.
  const std::int32_t skill = s.First().uid.value;
  // The variable starts at -1, which makes an output that was never written visible.
  s.Run("GetSkillCasting", {{"inUID", skill}, {"outValue", Var("f")}}, {{"f", VarDecl("float", -1.0f)}});
  // The flat bonus comes before the percentage: (2 + 0.5) * 1.25 = 3.125. The other order would
  // give 3.
  EXPECT_FLOAT_EQ(s.last, 3.125f);
  // With this tag the bonuses no longer count, and the base of 2 comes back unchanged.
  s.First().tags |= static_cast<std::int32_t>(config::SkillTag::ConstCasting);
  s.Run("GetSkillCasting", {{"inUID", skill}, {"outValue", Var("f")}}, {{"f", VarDecl("float", -1.0f)}});
  EXPECT_FLOAT_EQ(s.last, 2);
  // A negative cast time is reported as 0.
  s.First().castTime = -1;
  s.Run("GetSkillCasting", {{"inUID", skill}, {"outValue", Var("f")}}, {{"f", VarDecl("float", -1.0f)}});
  EXPECT_FLOAT_EQ(s.last, 0);
  s.Run("GetSkillParallel", {{"inUID", skill}, {"outCount", Var("i")}}, {{"i", VarDecl("int", -1)}});
  EXPECT_EQ(s.lastInt, 3);
  // The hero has only two skills, but the owner still exists, so the task does write its output.
  s.Run("GetSkillParallel", {{"inUID", UID(skill).WithSub(9).value}, {"outCount", Var("i")}}, {{"i", VarDecl("int", -1)}});
  EXPECT_EQ(s.lastInt, 0) << "a sub index past the list: the empty record";
  s.Run("GetSkillChargeUsed", {{"inUID", skill}, {"outChargeUsed", Var("i")}}, {{"i", VarDecl("int", -1)}});
  EXPECT_EQ(s.lastInt, 2);
  s.Run("GetSkillChargeUsed", {{"inUID", -1}, {"outChargeUsed", Var("i")}}, {{"i", VarDecl("int", -1)}});
  EXPECT_EQ(s.lastInt, 0) << "written for a missing unit too";
  s.Run("GetSkillQuality", {{"inSkillID", 300}, {"outQuality", Var("i")}}, {{"i", VarDecl("int", -1)}});
  EXPECT_EQ(s.lastInt, 4);
  s.Run("GetSkillQuality", {{"inSkillID", 301}, {"outQuality", Var("i")}}, {{"i", VarDecl("int", -1)}});
  EXPECT_EQ(s.lastInt, -1) << "no row: unchanged";
}

TEST(SkillStateTasksTest, SwitchingManualReleaseAndCooldownAtOnce) {
  SkillBed s;
  // Both skills have id 300 at this point, and only the first is switched off.
  s.Run("SetSkillEnable", {{"inUID", s.uid}, {"inSkillID", 300}, {"inEnable", false}});
  EXPECT_TRUE(s.First().disable);
  EXPECT_FALSE(s.Second().disable);

  // Disabling nests; enabling below 0 is kept as graphs expect.
  s.Run("SetActorSkillsEnable", {{"inUID", s.uid}, {"inEnable", false}});
  s.Run("SetActorSkillsEnable", {{"inUID", s.uid}, {"inEnable", false}});
  s.Run("SetActorSkillsEnable", {{"inUID", s.uid}, {"inEnable", true}});
  // The count went 1, 2, 1: one enable undoes one disable, so the unit's skills are still
  // forbidden.
  EXPECT_EQ(s.hero->status.Get(config::StatusTag::ForbidSkill), 1);
  s.Run("SetActorSkillsEnable", {{"inUID", s.uid}, {"inEnable", true}});
  s.Run("SetActorSkillsEnable", {{"inUID", s.uid}, {"inEnable", true}});
  // From 1 the two further enables lead to 0 and then to -1.
  EXPECT_EQ(s.hero->status.Get(config::StatusTag::ForbidSkill), -1);

  // The other skills of an ultimate skill off and on; a skill that is no ultimate changes nothing.
  s.Second().id = 301;
  // Still disabled from the first step; it is cleared so that the next run could show a change.
  s.First().disable = false;
  s.Run("SetOtherSkillEnable", {{"inUID", s.Second().uid.value}, {"inEnable", false}});
  EXPECT_FALSE(s.First().disable);
  // The tag is the only difference from the run before, and now the other skill goes off while the
  // ultimate itself stays on.
  s.Second().tags |= static_cast<std::int32_t>(config::SkillTag::Ultimate);
  s.Run("SetOtherSkillEnable", {{"inUID", s.Second().uid.value}, {"inEnable", false}});
  EXPECT_TRUE(s.First().disable);
  EXPECT_FALSE(s.Second().disable);
  s.Run("SetOtherSkillEnable", {{"inUID", s.Second().uid.value}, {"inEnable", true}});
  EXPECT_FALSE(s.First().disable);

  // Starts from Run (2) to show that switching manual off clears a released skill as well, not
  // just a waiting one.
  s.First().manualFlag = 2;
  s.Run("SetSkillManual", {{"inUID", s.uid}, {"inSkillID", 300}, {"inManual", false}});
  EXPECT_EQ(s.First().manualFlag, 0);

  // In casting: the cast ends at the next update; otherwise the cooldown restarts now.
  s.First().rockState = 2;
  s.First().cdRemain = 1;
  s.Run("SetSkillToCD", {{"inUID", s.uid}, {"inSkillID", 300}});
  EXPECT_EQ(s.First().rockState, 2);
  EXPECT_FLOAT_EQ(s.First().cdRemain, 1);
  // The request to end the cast shows only in cdRunTime; the state and the remaining cooldown stay
  // as they were.
  EXPECT_FLOAT_EQ(s.First().cdRunTime, 9999);
  // State 1 is not casting, so the task takes the reset branch: state and charges drop to 0 and
  // the remaining cooldown goes from 1 to 4.
  s.First().rockState = 1;
  s.First().charge = 1;
  s.First().cd = 4;
  s.Run("SetSkillToCD", {{"inUID", s.uid}, {"inSkillID", 300}});
  EXPECT_EQ(s.First().rockState, 0);
  EXPECT_EQ(s.First().charge, 0);
  EXPECT_FLOAT_EQ(s.First().cdRemain, 4);
}

TEST(SkillStateTasksTest, PostUseSkillOnGraphShootersOnly) {
  SkillBed s;
  // PostUseSkill acts only when the skill's process is an FSMSkillShoot, so assigning this object
  // is what makes the skill a graph shooter.
  FSMSkillShoot shooter(s.bed.World());
  // Not graph-driven: nothing.
  s.First().manualFlag = 0;
  s.Run("PostUseSkill", {{"inUID", s.uid}, {"inSkillID", 300}});
  EXPECT_EQ(s.First().manualFlag, 0);

  // Without oneShot an automatic skill is released (Run); its next cooldown reset makes it manual.
  s.First().process = &shooter;
  s.Run("PostUseSkill", {{"inUID", s.uid}, {"inSkillID", 300}});
  EXPECT_EQ(s.First().manualFlag, 2);
  // Called directly in place of a cooldown running its course; it turns Run (2) back into Wait
  // (1), so one release does not last beyond the reset.
  FSMSkillShoot::ResetCD(s.First(), *s.hero);
  EXPECT_EQ(s.First().manualFlag, 1);

  // With oneShot it fires now, its cooldown still running.
  s.First().cdRemain = 3;
  s.Run("PostUseSkill", {{"inUID", s.uid}, {"inSkillID", 300}, {"oneShot", true}});
  // The count is 1 although 3 was left on the cooldown, and the earlier release added no shot of
  // its own.
  EXPECT_EQ(s.First().castCount, 1);
}

}  // namespace
}  // namespace battle
