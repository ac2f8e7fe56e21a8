// Graph tasks that find player bullets and read or change one bullet's values,
// with the bullet resolution that tests the id's slot without a search.
#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/core/BulletEntity.h"
#include "battle/graph/BatFSMMapping.h"
#include "battle/graph/FSMBatHelper.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/ScriptedRandom.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Runs one bullet action with its bullet field naming the variable "b".
void BulletTaskRun(GraphRunner& run, std::int32_t bullet) {
  // The id has to be in the variable before Start, since the task reads it during the run.
  run.Set<int>("b", bullet);
  run.Start(1);
}

// Fields and variables are taken by value, so the caller's tables stay unchanged when the bullet
// binding is added. Other variables, such as one for an output, come in through vars; a "b" among
// them would be replaced.
std::unique_ptr<GraphRunner> BulletTask(const std::string& name, Json fields, std::map<std::string, Json> vars = {}) {
  fields["inBulletUID"] = Var("b");
  vars["b"] = VarDecl("int", -1);
  return ActionGraph(GameTask(name, std::move(fields)), std::move(vars));
}

TEST(BulletValueTasksTest, ResolutionTakesTheSlotWithoutSearchAndOnlyBulletKinds) {
  // The output starts at -5, an id no bullet here has, so an unwritten result can be told from a
  // written one.
  auto run = BulletTask("GetBulletID", {{"outID", Var("id")}}, {{"id", VarDecl("int", -5)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  const UID first = AddUnit(w, IDType::HeroBullet, 71);
  const UID enemyBullet = AddUnit(w, IDType::EnemyBullet, 72);
  const UID enemy = AddUnit(w, IDType::Enemy, 1);
  // None of these ids is of a bullet kind. The task has to leave the output alone, and the direct
  // lookup has to return null.
  for (std::int32_t id : {0, -1, static_cast<std::int32_t>(enemy)}) {
    BulletTaskRun(*run, id);
    EXPECT_EQ(run->Get<int>("id"), -5) << id;
    EXPECT_EQ(tasks::TaskBullet(w, id), nullptr) << id;
  }
  BulletTaskRun(*run, first);
  EXPECT_EQ(run->Get<int>("id"), 71);
  // Enemy bullets resolve as well, although they are kept apart from the player's.
  BulletTaskRun(*run, enemyBullet);
  EXPECT_EQ(run->Get<int>("id"), 72);

  // The first bullet goes and a newer one takes its slot; the older id names nothing,
  // and a bullet whose slot is past the list's end is found by its instance.
  const UID second = AddUnit(w, IDType::HeroBullet, 73);
  RemoveUnit(w, first);
  // The variable still holds 72 from the run above, so the marker is put back.
  run->Set<int>("id", -5);
  BulletTaskRun(*run, first);
  EXPECT_EQ(run->Get<int>("id"), -5);
  // With one bullet left, slot 1 of the second id lies beyond the list, which sets up the search
  // by instance.
  ASSERT_EQ(w.heroBulletList.Count(), 1);
  BulletTaskRun(*run, second);
  EXPECT_EQ(run->Get<int>("id"), 73) << "slot 1 is past the end: found by instance";
}

TEST(BulletValueTasksTest, PickAndCountPlayerBulletsOfAnId) {
  // Both actions run in the same graph on each Start, so the pick and the count see the same
  // bullets.
  auto run = ActionsGraph({GameTask("GetOnePBullet", {{"outPickedUID", Var("p")}, {"inID", 7}, {"inRandom", Var("r")}}),
                           GameTask("GetPBulletCountOfID", {{"inID", 7}, {"outCount", Var("n")}})},
                          {{"p", VarDecl("int", 5)}, {"n", VarDecl("int", -1)}, {"r", VarDecl("bool", false)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  // Has the wanted config id but is on the enemy side, so neither task may take it into account.
  AddUnit(w, IDType::EnemyBullet, 7);
  run->Start(1);
  // The variable started at 5, so -1 proves that a failed search is written out and not just
  // skipped.
  EXPECT_EQ(run->Get<int>("p"), -1);
  EXPECT_EQ(run->Get<int>("n"), 0) << "enemy bullets never count";
  const UID a = AddUnit(w, IDType::HeroBullet, 7);
  // A different config id between the matches shows that the pick runs over matches, not over list
  // slots.
  AddUnit(w, IDType::HeroBullet, 8);
  const UID b = AddUnit(w, IDType::HeroBullet, 7);
  const UID c = AddUnit(w, IDType::HeroBullet, 7);
  run->Start(1);
  EXPECT_EQ(run->Get<int>("p"), static_cast<std::int32_t>(a));
  EXPECT_EQ(run->Get<int>("n"), 3);
  // Set only after the plain pick has been checked. A draw of 0.9 over three matches comes to 2.7,
  // so index 2, the last match.
  w.random = std::make_shared<ScriptedRandom>(std::vector<double>{0.9});
  run->Set<bool>("r", true);
  run->Start(1);
  EXPECT_EQ(run->Get<int>("p"), static_cast<std::int32_t>(c));
  (void)b;
}

TEST(BulletValueTasksTest, SetAndAddFormsOfTheBulletValues) {
  struct Case {
    const char* name;
    Json fields;
    std::function<void(BulletEntity&)> before;
    std::function<void(const BulletEntity&)> check;
  };
  // The relative case computes 2 - 10 = -8 and must end at the floor. The second case starts with
  // two Dead reasons so that removing one differs from clearing them, and the last proves the
  // count doesn't drop below 0.
  const std::vector<Case> cases = {
      {"duration relative floors at 0.01 and restarts time",
       {{"inValue", -10.0f}, {"inAbs", false}},
       [](BulletEntity& b) {
         b.duration = 2;
         b.time = 1.5f;
       },
       [](const BulletEntity& b) {
         EXPECT_FLOAT_EQ(b.duration, 0.01f);
         EXPECT_EQ(b.time, 0);
       }},
      {"duration set, one Dead reason removed",
       {{"inValue", 4.0f}, {"inAbs", true}, {"inRemoveDeathTag", true}},
       [](BulletEntity& b) { b.actor.status.Add(config::StatusTag::Dead, 2); },
       [](const BulletEntity& b) {
         EXPECT_FLOAT_EQ(b.duration, 4);
         EXPECT_EQ(b.actor.status.Get(config::StatusTag::Dead), 1);
       }},
      {"duration with no Dead reason",
       {{"inValue", 4.0f}, {"inAbs", true}, {"inRemoveDeathTag", true}},
       [](BulletEntity&) {},
       [](const BulletEntity& b) { EXPECT_EQ(b.actor.status.Get(config::StatusTag::Dead), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh graph and world, so nothing carries over from the case before.
    auto run = BulletTask("SetBulletDuration", c.fields);
    ASSERT_TRUE(run->Read()) << run->error;
    const UID b = AddUnit(run->world(), IDType::HeroBullet, 1);
    // Taken after the bullet is added; it is the only one in this world, so it is in slot 0.
    BulletEntity& bullet = run->world().heroBulletList.Ref(0);
    // The preset comes after creation and before the run, so the task works on exactly these
    // starting values.
    c.before(bullet);
    BulletTaskRun(*run, b);
    c.check(bullet);
  }

  // Same pattern as above, with the task name in the table because each row may run another task.
  struct ValueCase {
    const char* task;
    Json fields;
    std::function<void(BulletEntity&)> before;
    std::function<void(const BulletEntity&)> check;
  };
  const std::vector<ValueCase> values = {
      {"SetBulletEffectRange",
       {{"inValue", -1.5f}, {"inAbs", false}},
       [](BulletEntity& b) { b.effectRange = 1; },
       [](const BulletEntity& b) { EXPECT_FLOAT_EQ(b.effectRange, -0.5f); }},
      {"SetBulletHitMax",
       {{"inValue", 3}, {"inAbs", true}},
       [](BulletEntity& b) { b.hitMax = 9; },
       [](const BulletEntity& b) { EXPECT_EQ(b.hitMax, 3); }},
      {"SetBulletHitVFX",
       {{"inHitVFX", "fx_hit"}},
       [](BulletEntity&) {},
       [](const BulletEntity& b) { EXPECT_EQ(b.hitVfx, "fx_hit"); }},
      {"SetBulletInterval",
       {{"inInterval", 0.5f}, {"inAbs", false}},
       [](BulletEntity& b) {
         b.interval = 1;
         // A wait that is still running, so the check for 0 proves it is dropped when the interval
         // changes.
         b.timeIntv = 0.7f;
       },
       [](const BulletEntity& b) {
         EXPECT_FLOAT_EQ(b.interval, 1.5f);
         EXPECT_EQ(b.timeIntv, 0);
       }},
      {"SetBulletSkipInterval",
       {{"inSkipTime", 0.0f}},
       [](BulletEntity& b) {
         b.interval = 0;
         b.timeIntv = 0;
       },
       [](const BulletEntity& b) {
         // Asking for no skip at all still leaves a small wait, and the zero interval is raised to
         // the same 0.01.
         EXPECT_FLOAT_EQ(b.timeIntv, 0.01f);
         EXPECT_FLOAT_EQ(b.interval, 0.01f);
       }},
      {"SetBulletSpeed",
       {{"inValue", 2.0f}, {"inAbs", false}},
       [](BulletEntity& b) { b.actor.move.speed = 3; },
       [](const BulletEntity& b) { EXPECT_FLOAT_EQ(b.actor.move.speed, 5); }},
      {"SetBulletTag",
       {{"inTag", 6}, {"inAddOrRm", false}},
       [](BulletEntity& b) { b.tags = 7; },
       [](const BulletEntity& b) { EXPECT_EQ(b.tags, 1); }},
      {"SetBulletTag",
       {{"inTag", 8}, {"inAddOrRm", true}},
       [](BulletEntity& b) { b.tags = 1; },
       [](const BulletEntity& b) { EXPECT_EQ(b.tags, 9); }},
      {"SetBulletTarget",
       {{"inTarget", -1}},
       [](BulletEntity& b) { b.target = 5; },
       [](const BulletEntity& b) { EXPECT_EQ(b.target, -1); }},
  };
  // SetBulletTag has two rows, so both show the same trace name. One clears bits 2 and 4 from 7
  // and leaves 1, the other adds bit 8 to 1 and gives 9.
  for (const ValueCase& c : values) {
    SCOPED_TRACE(c.task);
    auto run = BulletTask(c.task, c.fields);
    ASSERT_TRUE(run->Read()) << run->error;
    const UID b = AddUnit(run->world(), IDType::HeroBullet, 1);
    BulletEntity& bullet = run->world().heroBulletList.Ref(0);
    c.before(bullet);
    BulletTaskRun(*run, b);
    c.check(bullet);
  }
}

TEST(BulletValueTasksTest, NamedIntegersAndDamageType) {
  // The name "hits" isn't set beforehand, so the first run also tests adding to an absent value.
  auto add = BulletTask("SetBulletValInt", {{"inName", "hits"}, {"inValue", 2}, {"inAbs", false}});
  ASSERT_TRUE(add->Read()) << add->error;
  const UID b = AddUnit(add->world(), IDType::HeroBullet, 1);
  BulletEntity& bullet = add->world().heroBulletList.Ref(0);
  BulletTaskRun(*add, b);
  // The second run shows that the value stays on the bullet between runs: 0 + 2 + 2 = 4.
  BulletTaskRun(*add, b);
  EXPECT_EQ(FSMBatHelper::PropMapping(bullet)->GetValue<std::int32_t>("hits"), 4);
  auto set = BulletTask("SetBulletValInt", {{"inName", "hits"}, {"inValue", 9}});
  // Each runner has its own world, so the bullet must be added to the one this graph works on.
  const UID b2 = AddUnit(set->world(), IDType::HeroBullet, 1);
  BulletTaskRun(*set, b2);
  EXPECT_EQ(FSMBatHelper::PropMapping(set->world().heroBulletList.Ref(0))->GetValue<std::int32_t>("hits"), 9)
      << "inAbs defaults to true";

  struct Case {
    std::int32_t atkType, asked;
    bool expected;
  };
  // The rows cover an empty mask, a part and the whole of the bullet's bits, a mask with a bit the
  // bullet lacks, and one higher bit: 0x90 & 0x80 is 0x80, so that one passes.
  for (const Case& c : {Case{0, 0, true}, {3, 1, true}, {3, 3, true}, {1, 3, false}, {0x90, 0x80, true}}) {
    auto run = ConditionGraph(GameTask("CheckBulletDamageType", {{"inUID", Var("b")}, {"inAttackType", c.asked}}),
                              {{"b", VarDecl("int", -1)}});
    ASSERT_TRUE(run->Read()) << run->error;
    const UID id = AddUnit(run->world(), IDType::HeroBullet, 1);
    // Written straight to the record, so the outcome depends only on the two numbers of the row.
    run->world().heroBulletList.Ref(0).atkType = c.atkType;
    run->Set<int>("b", id);
    EXPECT_EQ(ConditionPasses(*run), c.expected) << c.atkType << " " << c.asked;
    // The same graph is asked again with an id that names nothing. It has to fail for every row,
    // including the mask of 0 that passes on a real bullet.
    run->Set<int>("b", -1);
    EXPECT_FALSE(ConditionPasses(*run));
  }
}

}  // namespace
}  // namespace battle
