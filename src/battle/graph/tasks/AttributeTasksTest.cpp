// The attribute tasks: reads that write 0.0 first, set or add with the refresh
// of HP and speed, temporary additions to the prepared attacker between a
// preparation and its damage, and the buff- and skill-gated forms.
#include <gtest/gtest.h>

#include "battle/buff/BuffHelper.h"
#include "battle/bullet/BulletProcessHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleRandom.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleWorld.h"
#include "battle/graph/Graph.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/BuffTestKit.h"
#include "battle/testing/ScriptedRandom.h"
#include "battle/testing/TestUnits.h"
#include "core/testing/LogCapture.h"

namespace battle {
namespace {

using namespace battle::testkit;

constexpr std::int32_t kSkill = 900;  // a skill with a row, held by the hero
constexpr std::int32_t kBuff = 40;

// Shared fixture: one world that has a row for kSkill and for kBuff, a hero who owns the skill and
// an enemy who does not. Tests use the enemy as the unit a skill gate must refuse, so giving it
// kSkill would break those cases.
struct AttrBed {
  AttrBed()
      : bed(
            [](InMemoryBattleTables& t) {
              config::Skill row;
              row.ID = kSkill;
              t.Add(row);
              t.Add(BuffRowOf(kBuff, "RecordingBuff"));
            },
            [](BattleWorldBuilder& b) { b.Parameters([](BattleClientParameters& p) { p.ActorMinSpeedPct = 0.2f; }); }),
        hero(bed.AddHero(1)),
        enemy(bed.AddEnemy(100)) {
    AddSkills(hero, 1, kSkill);
  }
  // Runs the task once; answers the graph's float or double "out".
  std::unique_ptr<WorldGraph> Run(const std::string& task, Json fields, std::map<std::string, Json> vars = {}) {
    // A new graph is built for each call while the world stays the same. Attribute changes
    // therefore carry over from one Run to the next, but graph variables and values held in the
    // task itself do not. The graph is returned so that the caller can read its variables.
    auto g = std::make_unique<WorldGraph>(bed.World(), GameTask(task, std::move(fields)), std::move(vars));
    EXPECT_TRUE(g->Read()) << task << ": " << g->error;
    g->Start(1);
    return g;
  }
  Attribute& attr(Actor& a) { return *a.attribute; }

  // Must stay ahead of the two references: members are initialised in declaration order, and hero
  // and enemy are obtained from bed.
  BuffTestBed bed;
  Actor& hero;
  Actor& enemy;
};

// Each case runs a read task against the same enemy and compares the number left in the variable
// "o".
TEST(AttributeTasksTest, ReadsWriteZeroFirstAndCapAtTheLimit) {
  AttrBed b;
  b.attr(b.enemy)[AttributeType::Crit] = 0.3;
  b.attr(b.enemy)[AttributeType::HPMax] = 150;
  // The start value of -7 matches no expected result, so a task that returned early without
  // writing its output would fail the cases that want 0.
  const std::map<std::string, Json> out = {{"o", VarDecl("double", -7.0)}};
  struct Case {
    const char* what;
    const char* task;
    std::int32_t uid;
    std::int32_t type;  // -1: the field left out (the task's default)
    double limit;
    double want;
  };
  const std::int32_t e = b.enemy.uid;
  // GetAttrLimit answers the smaller of the attribute and the limit: HPMax 150 against 100 gives
  // 100, Crit 0.3 against 1 gives 0.3. A type without a field counts as 0 before the comparison,
  // so a limit of -5 gives -5.
  const Case cases[] = {
      {"read", "GetAttr", e, 14, 0, 0.3},
      {"missing unit reads 0", "GetAttr", -1, 14, 0, 0.0},
      {"type without field", "GetAttr", e, 306, 0, 0.0},
      {"negative type", "GetAttr", e, -3, 0, 0.0},
      {"above the limit", "GetAttrLimit", e, -1, 100, 100.0},
      {"at the limit", "GetAttrLimit", e, -1, 150, 150.0},
      {"below the limit", "GetAttrLimit", e, 14, 1, 0.3},
      {"missing unit", "GetAttrLimit", -1, -1, 100, 0.0},
      {"no field: the smaller of 0 and the limit", "GetAttrLimit", e, 306, -5, -5.0},
  };
  for (const Case& c : cases) {
    // The two tasks name their unit differently: GetAttr takes inTarget, GetAttrLimit takes inUID.
    Json f = {{std::string(c.task) == "GetAttr" ? "inTarget" : "inUID", c.uid}, {"outValue", Var("o")}};
    // Only -1 means "leave the field out"; -3 is passed on, so that an explicit negative type is
    // tested apart from the default. With the field left out, GetAttrLimit reads HPMax.
    if (c.type >= -3 && c.type != -1) f["inAttrType"] = c.type;
    if (std::string(c.task) == "GetAttrLimit") f["inLimit"] = c.limit;
    EXPECT_DOUBLE_EQ(b.Run(c.task, f, out)->Get<double>("o"), c.want) << c.what;
  }
  // Unlike the missing unit above, this one exists but has nothing to read from; the output must
  // still be written as 0.
  Actor& bare = AddEnemyAt(b.bed.World(), {}, 10);  // no attribute record
  EXPECT_EQ(b.Run("GetAttr", {{"inTarget", bare.uid.value}, {"inAttrType", 1}, {"outValue", Var("o")}}, out)->Get<double>("o"),
            0.0);
}

TEST(AttributeTasksTest, SetAttrAppliesHpAndSpeedOnlyWhenAsked) {
  AttrBed b;
  Actor& e = b.enemy;
  // HP starts at half of its maximum, so the later checks can tell whether a refresh keeps that
  // share.
  e.hp.val = 50, e.hp.max = 100;
  b.Run("SetAttr", {{"inTarget", e.uid.value}, {"inAttrType", 1}, {"inValue", 200.0f}, {"inAbs", true}});
  EXPECT_EQ(b.attr(e)[AttributeType::HPMax], 200);
  EXPECT_EQ(e.hp.val, 50) << "without inApply the HP stays";
  EXPECT_EQ(e.hp.max, 100);
  // Adds 0, so HPMax stays 200 and only the refresh acts: the maximum goes from 100 to 200 and HP
  // from 50 to 100, still half.
  b.Run("SetAttr", {{"inTarget", e.uid.value}, {"inAttrType", 1}, {"inValue", 0.0f}, {"inApply", true}});
  EXPECT_DOUBLE_EQ(e.hp.val, 100);
  EXPECT_DOUBLE_EQ(e.hp.max, 200);

  b.attr(e)[AttributeType::Speed] = 10;
  b.Run("SetAttr", {{"inTarget", e.uid.value}, {"inAttrType", 10}, {"inValue", -0.9f}, {"inAbs", true}, {"inApply", true}});
  // The result is the ActorMinSpeedPct floor set in AttrBed: 0.2 of Speed 10, which is 2.
  EXPECT_FLOAT_EQ(e.move.speed, 0.2f * 10);
  b.Run("SetAttr", {{"inTarget", e.uid.value}, {"inAttrType", 5}, {"inValue", 10.0f}, {"inApply", true}});
  // The earlier -0.9 is still in the record, so the floor decides again, now from Speed 10 + 10 =
  // 20, which gives 4.
  EXPECT_FLOAT_EQ(e.move.speed, 0.2f * 20) << "added to Speed, the floor kept";

  // A full copy, not a reference, so that a write to any field of the record would show in the
  // comparison.
  const Attribute before = b.attr(e);
  b.Run("SetAttr", {{"inTarget", e.uid.value}, {"inAttrType", 306}, {"inValue", 5.0f}});
  EXPECT_EQ(b.attr(e).values, before.values) << "Max has no field";

  b.Run("FreshAttribute", {{"inUID", e.uid.value}, {"inAttrType", 1}});  // nothing new to apply
  EXPECT_DOUBLE_EQ(e.hp.max, 200);
  // Written straight into the record, so HP does not follow until FreshAttribute runs. The maximum
  // then becomes 200 * (1 + 0.5) = 300 and HP moves from 100 to 150.
  b.attr(e)[AttributeType::HPMaxPct] = 0.5;
  b.Run("FreshAttribute", {{"inUID", e.uid.value}, {"inAttrType", 7}});
  EXPECT_DOUBLE_EQ(e.hp.max, 300);
  EXPECT_DOUBLE_EQ(e.hp.val, 150);
}

// DoPrepareDamage fills the shared attacker record from the hero, the actions in between change
// that record, and DoDamage works from it. The hero's own attributes are not touched by the
// addition.
TEST(AttributeTasksTest, ATemporaryAdditionBetweenPrepareAndDamageChangesTheDamage) {
  AttrBed b;
  Attribute& a = b.attr(b.hero);
  a[AttributeType::Attack] = 100;
  a[AttributeType::Hit] = 10;
  b.bed.World().random = std::make_shared<ScriptedRandom>(std::vector<double>{}, std::make_shared<PlatformRandom>(7));
  // Runs preparation, the given actions and the damage in that order within one action state, and
  // answers the target's HP change, which is negative for a loss.
  auto damage = [&](std::vector<Json> between) {
    // A new target for each call keeps earlier hits out of the measured change.
    Actor& target = b.bed.AddEnemy(100000);
    std::vector<Json> actions = {GameTask("DoPrepareDamage", {{"inAttrUID", b.hero.uid.value}, {"inDamageRatio", 1.0f}})};
    for (Json& j : between) actions.push_back(std::move(j));
    actions.push_back(GameTask("DoDamage", {{"inTarget", target.uid.value}, {"inAttackType", 64}}));
    WorldGraph run(b.bed.World(), GraphDoc({ActionState("A", std::move(actions))}, {}, {}, {{1, "A"}}));
    EXPECT_TRUE(run.Read()) << run.error;
    run.Start(1);
    return target.hp.change;
  };
  const double plain = damage({});
  // Without a real loss here the doubling check below would prove nothing, since twice 0 is 0.
  ASSERT_LT(plain, 0);
  const double raised = damage({GameTask("TAttrAdd", {{"inAttrType", 6}, {"inValue", 1.0f}})});
  EXPECT_DOUBLE_EQ(raised, 2 * plain) << "AttackPct +1 doubles the attack";
  EXPECT_DOUBLE_EQ(damage({}), plain) << "the next preparation refills AttackPct";

  // Outside the refilled fields an addition stays in the shared record.
  const double radius = BulletProcessHelper::CacheAttribute()[AttributeType::Radius];
  // Radius is not among the fields a preparation refills, so the 3 is still there after the full
  // prepare-and-damage run that follows. The check is made against the value read beforehand
  // because the record is shared and may not start at 0.
  b.Run("TAttrAdd", {{"inAttrType", 2}, {"inValue", 3.0f}});
  damage({});
  EXPECT_DOUBLE_EQ(BulletProcessHelper::CacheAttribute()[AttributeType::Radius], radius + 3);
}

// Each gated task adds to the shared attacker record only when its whole condition holds; the test
// watches the Damage field of that record.
TEST(AttributeTasksTest, GatedTemporaryAdditionsNeedAnActiveBuffOrAnOwnedSkill) {
  AttrBed b;
  Attribute& cache = BulletProcessHelper::CacheAttribute();
  BuffHelper::AddBuff(b.bed.World(), 0, nullptr, b.enemy, kBuff, -1);
  BuffData second = BuffHelper::GetBuff(b.enemy, kBuff);
  // The copy gives up the process pointer so that the two records do not share the one created by
  // AddBuff.
  second.process = nullptr;
  b.enemy.buffList->Add(second);  // two active records of the id
  const std::int32_t h = b.hero.uid, e = b.enemy.uid;
  struct Case {
    const char* what;
    const char* task;
    Json fields;
    // How many times inValue is expected to be added: with 0.5, a 1 means a rise of 0.5 and a 0
    // means no change.
    double add;
  };
  // The skill-and-buff form takes its units as inSkillOwerUID and inBuffOwerUID, the skill form as
  // inSkillOwnerUID; keep each spelling.
  const Case cases[] = {
      {"buff: once for two records", "TAttrAddIfBuff", {{"inUID", e}, {"inBuffID", kBuff}}, 1},
      {"buff the unit lacks", "TAttrAddIfBuff", {{"inUID", h}, {"inBuffID", kBuff}}, 0},
      {"skill owned", "TAttrAddIfSkill", {{"inSkillOwnerUID", h}, {"inSkillID", kSkill}}, 1},
      {"skill not owned", "TAttrAddIfSkill", {{"inSkillOwnerUID", e}, {"inSkillID", kSkill}}, 0},
      {"skill without row", "TAttrAddIfSkill", {{"inSkillOwnerUID", h}, {"inSkillID", 901}}, 0},
      {"skill and buff",
       "TAttrAddIfSkillBuff",
       {{"inSkillOwerUID", h}, {"inSkillID", kSkill}, {"inBuffOwerUID", e}, {"inBuffID", kBuff}},
       1},
      {"skill, buff owner missing",
       "TAttrAddIfSkillBuff",
       {{"inSkillOwerUID", h}, {"inSkillID", kSkill}, {"inBuffOwerUID", -1}, {"inBuffID", kBuff}},
       0},
      {"skill owner missing",
       "TAttrAddIfSkillBuff",
       {{"inSkillOwerUID", -1}, {"inSkillID", kSkill}, {"inBuffOwerUID", e}, {"inBuffID", kBuff}},
       0},
  };
  for (const Case& c : cases) {
    Json f = c.fields;
    f["inAttrType"] = 17;
    f["inValue"] = 0.5f;
    // Additions pile up in the record from case to case, so each case is measured as a difference
    // from the value just before it.
    const double before = cache[AttributeType::Damage];
    b.Run(c.task, f);
    EXPECT_DOUBLE_EQ(cache[AttributeType::Damage] - before, c.add * 0.5) << c.what;
  }
  // A record still in its start delay is not active.
  BuffHelper::GetBuff(b.enemy, kBuff).delay = 1;
  // The second record is delayed as well; otherwise one active record of the id would be left.
  b.enemy.buffList->Ref(1).delay = 1;
  const double before = cache[AttributeType::Damage];
  b.Run("TAttrAddIfBuff", {{"inUID", e}, {"inBuffID", kBuff}, {"inAttrType", 17}, {"inValue", 0.5f}});
  EXPECT_DOUBLE_EQ(cache[AttributeType::Damage], before);
}

// All runs act on the same enemy, so Control shows the sum of what went before: 2 + 1 = 3, then
// replaced by 5 when inAbs is set.
TEST(AttributeTasksTest, SetAttrIfSkillNeedsTheSkillAndTheTarget) {
  AttrBed b;
  const std::int32_t h = b.hero.uid, e = b.enemy.uid;
  b.Run("SetAttrIfSkill", {{"inUID", h}, {"inSkillID", kSkill}, {"inTarget", e}, {"inAttrType", 27}, {"inValue", 2.0f}});
  b.Run("SetAttrIfSkill", {{"inUID", h}, {"inSkillID", kSkill}, {"inTarget", e}, {"inAttrType", 27}, {"inValue", 1.0f}});
  EXPECT_EQ(b.attr(b.enemy)[AttributeType::Control], 3);
  b.Run("SetAttrIfSkill",
        {{"inUID", h}, {"inSkillID", kSkill}, {"inTarget", e}, {"inAttrType", 27}, {"inValue", 5.0f}, {"inAbs", true}});
  EXPECT_EQ(b.attr(b.enemy)[AttributeType::Control], 5);
  // Neither this run, whose skill owner lacks the skill, nor the next, whose target is missing,
  // may add its 5; Control would otherwise read 10.
  b.Run("SetAttrIfSkill", {{"inUID", e}, {"inSkillID", kSkill}, {"inTarget", e}, {"inAttrType", 27}, {"inValue", 5.0f}});
  b.Run("SetAttrIfSkill", {{"inUID", h}, {"inSkillID", kSkill}, {"inTarget", -1}, {"inAttrType", 27}, {"inValue", 5.0f}});
  EXPECT_EQ(b.attr(b.enemy)[AttributeType::Control], 5);
  // Created just before the run it watches, so the error found below comes from the skill id
  // without a row.
  core::LogCapture log;
  b.Run("SetAttrIfSkill", {{"inUID", h}, {"inSkillID", 901}, {"inTarget", e}, {"inAttrType", 27}, {"inValue", 5.0f}});
  EXPECT_EQ(b.attr(b.enemy)[AttributeType::Control], 5);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "HasSkillX config not found , skillID : 901"));
}

// The number held by a node's own unbound parameter.
float NodeFloat(WorldGraph& run, std::size_t field) {
  auto* state = dynamic_cast<graph::ActionState*>(run.fsm().nodes.at(0).get());
  std::vector<graph::BBParameterBase*> params;
  graph::TaskFields f(nullptr, &params);
  state->_actionList.actions.at(0)->Fields(f);
  // The cast is not checked, so `field` must point at a float parameter; index 2 is inValue for
  // both AddValue tasks, after the unit and the id.
  return static_cast<graph::BBParameter<float>*>(params.at(field))->value();
}

TEST(AttributeTasksTest, AddValueKeepsItsSumInAnUnboundValueFromRunToRun) {
  AttrBed b;
  BuffHelper::AddBuff(b.bed.World(), 0, nullptr, b.enemy, kBuff, -1);
  struct Case {
    const char* task;
    Json gate;
  };
  for (const Case& c : {Case{"AddValueIfSkill", {{"inUID", b.hero.uid.value}, {"inSkillID", kSkill}}},
                        Case{"AddValueIfBuff", {{"inUID", b.enemy.uid.value}, {"inBuffID", kBuff}}}}) {
    Json f = c.gate;
    f["inValue"] = 1.0f;
    f["inAdd"] = 1.0f;
    // This graph is kept and started twice instead of going through AttrBed::Run, because the sum
    // lives in the graph's own parameter: 1 + 1 = 2, then 2 + 1 = 3.
    WorldGraph run(b.bed.World(), GameTask(c.task, f), {});
    ASSERT_TRUE(run.Read()) << run.error;
    run.Start(1);
    EXPECT_EQ(NodeFloat(run, 2), 2.0f) << c.task;
    run.Start(1);
    EXPECT_EQ(NodeFloat(run, 2), 3.0f) << c.task;
  }
  // Bound: the sum goes to the variable; an unowned skill adds nothing.
  auto g = b.Run("AddValueIfSkill", {{"inUID", b.hero.uid.value}, {"inSkillID", kSkill}, {"inValue", Var("v")}, {"inAdd", 0.5f}},
                 {{"v", VarDecl("float", 1.0f)}});
  EXPECT_EQ(g->Get<float>("v"), 1.5f);
  // A new graph with its own "v" of 1, so the 1.5 from the run above plays no part.
  g = b.Run("AddValueIfSkill", {{"inUID", b.enemy.uid.value}, {"inSkillID", kSkill}, {"inValue", Var("v")}, {"inAdd", 0.5f}},
            {{"v", VarDecl("float", 1.0f)}});
  EXPECT_EQ(g->Get<float>("v"), 1.0f);
}

}  // namespace
}  // namespace battle
