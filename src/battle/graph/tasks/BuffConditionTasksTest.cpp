// Graph conditions on a unit's buffs by id, id list and tags, with the delay
// switch, and the action reading a buff's layer count.
#include <gtest/gtest.h>

#include "battle/buff/BuffHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/BuffTestKit.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Builds two states, A then B, with the condition under test as the only transition between them.
// Entering B sets "passed", so the returned flag is the condition's own verdict. It is read right
// after Start, so the move to B has to happen within that call.
bool BuffCondPasses(BattleWorld& world, const std::string& name, Json fields) {
  Json mark = Task("Taskweave.Tasks.Actions.SetBoolean", {{"boolVariable", Var("passed")}, {"setTo", 1}});
  WorldGraph run(
      world, GraphDoc({ActionState("A", {}), ActionState("B", {mark})}, {Transition("A", "B", GameTask(name, std::move(fields)))},
                      {{"passed", VarDecl("bool", false)}}, {{1, "A"}}));
  EXPECT_TRUE(run.Read()) << name << ": " << run.error;
  run.Start(1);
  return run.Get<bool>("passed");
}

// "n" starts at -7, a count no buff here has, so a task that wrote nothing can be told from one
// that wrote 0.
std::int32_t BuffCondCount(BattleWorld& world, std::int32_t uid, std::int32_t buffId, bool delayAsNull) {
  WorldGraph run(
      world,
      GameTask("GetBuffCount", {{"inUID", uid}, {"inBuffID", buffId}, {"outValue", Var("n")}, {"inInDelayAsNull", delayAsNull}}),
      {{"n", VarDecl("int", -7)}});
  EXPECT_TRUE(run.Read()) << run.error;
  run.Start(1);
  return run.Get<int>("n");
}

TEST(BuffConditionTasksTest, ADelayedBuffCountsOnlyWithTheSwitchOffUntilItStarts) {
  config::Buff row = BuffRowOf(10, "RecordingBuff", 0, -1, 0, 5);
  row.Delay = 0.5f;
  BuffTestBed bed([&](auto& t) { t.Add(row); });
  Actor& enemy = bed.AddEnemy();
  const std::int32_t u = enemy.uid;
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 10, -1);
  // Three layers set by hand, so the counts read below can't be confused with 0 or with the 1 of
  // the second record.
  BuffHelper::GetBuff(enemy, 10).count = 3;
  // Both conditions must agree on four cases: waiting buff with the switch off, the same with it
  // on, an id the unit lacks, and a missing unit.
  for (const char* name : {"CheckHasBuff", "CheckBuffLayers"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(BuffCondPasses(bed.World(), name, {{"inUID", u}, {"inBuffID", 10}}));
    EXPECT_FALSE(BuffCondPasses(bed.World(), name, {{"inUID", u}, {"inBuffID", 10}, {"inInDelayAsNull", true}}));
    EXPECT_FALSE(BuffCondPasses(bed.World(), name, {{"inUID", u}, {"inBuffID", 11}}));
    EXPECT_FALSE(BuffCondPasses(bed.World(), name, {{"inUID", -1}, {"inBuffID", 10}}));
  }
  EXPECT_EQ(BuffCondCount(bed.World(), u, 10, false), 3);
  // With the switch on, the waiting buff gives a written 0, not the untouched -7.
  EXPECT_EQ(BuffCondCount(bed.World(), u, 10, true), 0);
  EXPECT_EQ(BuffCondCount(bed.World(), -1, 10, false), -7) << "a missing unit writes nothing";

  // A started second record of the same id: the count is still the first (waiting) record's.
  BuffData started = BuffHelper::GetBuff(enemy, 10);
  // The copy would otherwise point at the same process object as the first record.
  started.process = nullptr;
  // A delay below zero makes this copy a started buff, while the first record still waits.
  started.delay = -0.5f;
  started.count = 1;
  enemy.buffList->Add(started);
  EXPECT_EQ(BuffCondCount(bed.World(), u, 10, true), 3);

  // Three frames of 0.2 make 0.6 seconds, past the 0.5 delay; two would stop at 0.4.
  for (int frame = 0; frame < 3; ++frame) BuffHelper::ProcessBuffUpdate(bed.World(), enemy, 0.2f, false, false);
  EXPECT_TRUE(BuffCondPasses(bed.World(), "CheckHasBuff", {{"inUID", u}, {"inBuffID", 10}, {"inInDelayAsNull", true}}));
}

TEST(BuffConditionTasksTest, IdListsAndTagsOfTheUnitsBuffs) {
  const std::int32_t negative = FlagValue(config::BuffTag::Negative), control = FlagValue(config::BuffTag::Control);
  BuffTestBed bed([&](auto& t) {
    t.Add(BuffRowOf(3005, "RecordingBuff", negative));
    t.Add(BuffRowOf(3006, "RecordingBuff", control));
    // This row joins both bits in one buff. It is in the table from the start but goes on the unit
    // only near the end.
    t.Add(BuffRowOf(3007, "RecordingBuff", negative | control));
  });
  Actor& enemy = bed.AddEnemy();
  const std::int32_t u = enemy.uid;
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 3005, -1);
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 3006, -1);
  // One id of the list on the unit is enough: 101 is absent, 3005 is there.
  EXPECT_TRUE(BuffCondPasses(bed.World(), "CheckHasBuffs", {{"inUID", u}, {"inBuffIDs", {101, 3005}}}));
  EXPECT_FALSE(BuffCondPasses(bed.World(), "CheckHasBuffs", {{"inUID", u}, {"inBuffIDs", {101, 3007}}}));
  EXPECT_FALSE(BuffCondPasses(bed.World(), "CheckHasBuffs", {{"inUID", u}, {"inBuffIDs", Json::array()}}));
  EXPECT_FALSE(BuffCondPasses(bed.World(), "CheckHasBuffs", {{"inUID", -1}, {"inBuffIDs", {3005}}}));

  EXPECT_FALSE(BuffCondPasses(bed.World(), "HasTagBuff", {{"inUID", u}, {"inTag", negative | control}}))
      << "each tag on a different buff";
  EXPECT_TRUE(BuffCondPasses(bed.World(), "HasTagBuff", {{"inUID", u}, {"inTag", control}}));
  // Tag 0 asks for no bits, so a buff of whatever tag matches.
  EXPECT_TRUE(BuffCondPasses(bed.World(), "HasTagBuff", {{"inUID", u}, {"inTag", 0}}));
  EXPECT_FALSE(BuffCondPasses(bed.World(), "HasTagBuff", {{"inUID", -1}, {"inTag", 0}}));
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 3007, -1);
  EXPECT_TRUE(BuffCondPasses(bed.World(), "HasTagBuff", {{"inUID", u}, {"inTag", negative | control}}));
  // A present unit without buffs fails even for tag 0, because there is no buff to match.
  Actor& bare = bed.AddEnemy();
  EXPECT_FALSE(BuffCondPasses(bed.World(), "HasTagBuff", {{"inUID", static_cast<std::int32_t>(bare.uid)}, {"inTag", 0}}));
}

}  // namespace
}  // namespace battle
