// Buffs cast, cancelled, settled early and edited by graph tasks, on a world
// with buff rows and the game's buff classes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffServices.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/BuffTestKit.h"

namespace battle {
namespace {

using namespace battle::testkit;

// rfind with position 0 can match only at the start of the string, so this counts the recorded
// calls that begin with the prefix.
int BuffTasksCount(const std::vector<std::string>& calls, const std::string& prefix) {
  int n = 0;
  for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

// Runs one buff task whose unit fields name the variables "c" (caster) and "t" (target).
struct BuffTaskRun {
  // The graph is built once and can be run again with other units, since the unit fields read
  // variables and not fixed ids.
  BuffTaskRun(BuffTestBed& bed, const std::string& name, Json fields, std::map<std::string, Json> vars = {})
      : graph(bed.World(), GameTask(name, WithUnits(std::move(fields))), WithUnitVars(std::move(vars))) {}
  static Json WithUnits(Json fields) {
    // A caster given by the test is kept, while the target below is always replaced by the
    // variable. Tasks that declare no inCaster field get the entry too.
    if (!fields.contains("inCaster")) fields["inCaster"] = Var("c");
    fields["inTarget"] = Var("t");
    return fields;
  }
  static std::map<std::string, Json> WithUnitVars(std::map<std::string, Json> vars) {
    // Both units start as -1, which stands for a missing unit until Run sets them.
    vars["c"] = VarDecl("int", -1);
    vars["t"] = VarDecl("int", -1);
    return vars;
  }
  // A null unit becomes -1. Both variables must be set before Start, because the task resolves its
  // units while it executes.
  void Run(const Actor* caster, const Actor* target) {
    graph.Set<int>("c", caster ? static_cast<int>(caster->uid) : -1);
    graph.Set<int>("t", target ? static_cast<int>(target->uid) : -1);
    graph.Start(1);
  }
  WorldGraph graph;
};

TEST(BuffTasksTest, CastBuffAddsTheRowsBuffOnlyWithRowCasterAndTarget) {
  BuffTestBed bed([](auto& t) { t.Add(BuffRowOf(10, "RecordingBuff", 0, 5)); });
  Actor& caster = bed.AddEnemy();
  Actor& target = bed.AddEnemy();
  {
    // Caster and target are both present here, so the missing row alone stops the cast.
    BuffTaskRun run(bed, "CastBuff", {{"inBuffID", 11}, {"inCustomDura", 0.0f}});
    ASSERT_TRUE(run.graph.Read()) << run.graph.error;
    run.Run(&caster, &target);
    EXPECT_FALSE(BuffHelper::HasBuff(target, 11, false)) << "no row";
  }
  // One graph serves three runs: no caster, no target, then both. The 77 need not name a unit, as
  // CastBuff passes it on without looking it up.
  BuffTaskRun run(bed, "CastBuff", {{"inBuffID", 10}, {"inCustomDura", 0.0f}, {"inMidCaster", 77}});
  run.Run(nullptr, &target);
  EXPECT_FALSE(BuffHelper::HasBuff(target, 10, false)) << "missing caster";
  run.Run(&caster, nullptr);
  run.Run(&caster, &target);
  ASSERT_TRUE(BuffHelper::HasBuff(target, 10, false));
  const BuffData& buff = BuffHelper::GetBuff(target, 10);
  EXPECT_FLOAT_EQ(buff.duration, 5) << "0 means the row's duration";
  EXPECT_EQ(buff.casterUID, static_cast<std::int32_t>(caster.uid));
  EXPECT_EQ(buff.midCaster, 77);

  BuffTaskRun custom(bed, "CastBuff", {{"inBuffID", 10}, {"inCustomDura", 2.5f}});
  // A fresh unit, so the record read below comes from this cast and not from the earlier one.
  Actor& other = bed.AddEnemy();
  custom.Run(&caster, &other);
  EXPECT_FLOAT_EQ(BuffHelper::GetBuff(other, 10).duration, 2.5f);
}

TEST(BuffTasksTest, CancelBuffEndsTheFirstRecordOrOneLayer) {
  struct Case {
    const char* name;
    bool layerOnly;
    int count;
    bool casterPresent;
    int countAfter;
    // Ended means that duration and delay are both 0. The record itself stays in the list, which
    // is why it can still be read after the run.
    bool ended;
  };
  const Case cases[] = {
      {"one layer of three", true, 3, true, 2, false},
      {"the last layer", true, 1, true, 0, true},
      {"the whole buff", false, 3, true, 3, true},
      {"a missing caster removes nothing", false, 3, false, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuffTestBed bed([](auto& t) { t.Add(BuffRowOf(10, "RecordingBuff", 0, -1, 0, 5)); });
    Actor& caster = bed.AddEnemy();
    Actor& target = bed.AddEnemy();
    BuffHelper::AddBuff(bed.World(), 0, nullptr, target, 10, -1);
    // Adding the same id again keeps one record, so the second one has to be put into the list by
    // hand.
    BuffHelper::AddBuff(bed.World(), 0, nullptr, target, 10, -1);
    ASSERT_EQ(target.buffList->Count(), 1);
    // A second record of the same id behind the first: the tasks never reach it.
    BuffData second = target.buffList->Ref(0);
    second.process = nullptr;
    // Four layers match no case's count, so a task that touched this record would show.
    second.count = 4;
    target.buffList->Add(second);
    // Set through the list after the Add, so no reference is held while the list grows.
    target.buffList->Ref(0).count = c.count;

    BuffTaskRun run(bed, "CancelBuff", {{"inBuffID", 10}, {"inLayerOnly", c.layerOnly}});
    run.Run(c.casterPresent ? &caster : nullptr, &target);
    const BuffData& first = target.buffList->Ref(0);
    EXPECT_EQ(first.count, c.countAfter);
    EXPECT_EQ(first.duration == 0 && first.delay == 0, c.ended);
    EXPECT_EQ(target.buffList->Ref(1).count, 4);
    // The row's duration is -1, so a value still below zero shows that the second record was not
    // ended.
    EXPECT_LT(target.buffList->Ref(1).duration, 0);
  }
}

TEST(BuffTasksTest, EndUpTickCountTruncatesAndGuardsItsConversion) {
  const float inf = std::numeric_limits<float>::infinity();
  const std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
  struct Case {
    float duration, time, interval;
    std::int32_t ticks;
  };
  // 6.5 is cut to 6. Infinity, NaN and a quotient below the int32 range give the smallest int32,
  // because converting them directly is undefined. 1e9 over 1e-3 is about 1e12 and stops at the
  // cap. Results of 0 or less make the settling loop run no tick.
  const Case cases[] = {
      {10, 3.5f, 1, 6},
      {10, 10, 1, 0},
      {10, 12, 1, -2},
      {-1, 0, 1, -1},
      {inf, 0, 1, smallest},
      {std::nanf(""), 0, 1, smallest},
      {1e9f, 0, 1e-3f, tasks::kEndUpMaxTicks},
      {-1e30f, 0, 1, smallest},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tasks::EndUpTickCount(c.duration, c.time, c.interval), c.ticks) << c.duration << " " << c.time << " " << c.interval;
  }
}

TEST(BuffTasksTest, EndUpBuffRunsTheProcessTicksThenEndsTheBuff) {
  struct Case {
    const char* name;
    float interval, time;
    int ticks;
    bool ended;
  };
  // With time 3.5 of 10 and interval 1, 6.5 is cut to six ticks. Time 10 leaves none, yet the buff
  // still ends. Interval 0 returns before the division, so the buff keeps running.
  const Case cases[] = {
      {"six ticks left", 1, 3.5f, 6, true},
      {"no time left", 1, 10, 0, true},
      {"no interval: left running", 0, 3.5f, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuffTestBed bed([](auto& t) { t.Add(BuffRowOf(10, "RecordingBuff", 0, 10, 1)); });
    Actor& target = bed.AddEnemy();
    BuffHelper::AddBuff(bed.World(), 0, nullptr, target, 10, -1);
    BuffData& buff = BuffHelper::GetBuff(target, 10);
    buff.interval = c.interval;
    buff.time = c.time;
    // Drops whatever adding the buff recorded, so only the task's own calls are counted.
    bed.Recorder().calls.clear();
    // "d" starts at 5, so reading 0 proves the task wrote it.
    BuffTaskRun run(bed, "EndUpBuffWithID", {{"inBuffID", 10}, {"outDamage", Var("d")}}, {{"d", VarDecl("double", 5.0)}});
    run.Run(nullptr, &target);
    EXPECT_EQ(BuffTasksCount(bed.Recorder().calls, "OnInterval"), c.ticks);
    EXPECT_EQ(buff.duration == 0, c.ended);
    EXPECT_EQ(run.graph.Get<double>("d"), 0.0) << "a buff without damage ticks settles nothing";
  }
  BuffTestBed bed;
  BuffTaskRun run(bed, "EndUpBuffWithID", {{"inBuffID", 10}, {"outDamage", Var("d")}}, {{"d", VarDecl("double", 5.0)}});
  run.Run(nullptr, nullptr);
  EXPECT_EQ(run.graph.Get<double>("d"), 0.0) << "0 is written before the unit is resolved";
}

TEST(BuffTasksTest, EndUpBuffSettlesDamageTicksOnlyIntoABoundOutput) {
  BuffServices services = BuffServices::Installed();
  int calcs = 0;
  // Replaces only the damage formula in a copy of the installed services. The lambda holds calcs
  // by reference, so calcs is declared before the scoped services and outlives them.
  services.CalcDamage = [&](BattleWorld&, Attribute&, Actor&, std::int32_t, std::int32_t& kind, bool) {
    ++calcs;
    kind = 1;
    return 10.0;
  };
  ScopedBuffServices scoped(services);
  const std::int32_t casterAttr = FlagValue(config::BuffTag::CasterAttr);
  for (bool bound : {true, false}) {
    SCOPED_TRACE(bound ? "bound" : "literal");
    calcs = 0;
    BuffTestBed bed([&](auto& t) { t.Add(BuffRowOf(20, "BuffDamageOnInterval", casterAttr, 10, 1, 5)); });
    Actor& caster = bed.AddEnemy();
    Actor& target = bed.AddEnemy(1000);
    // The caster's attribute record must exist before AddBuff is given it; without one on the buff
    // a damage tick deals 0.
    EnsureAttribute(caster)[AttributeType::Attack] = 1;
    BuffHelper::AddBuff(bed.World(), caster.uid, caster.attribute, target, 20, -1);
    BuffData& buff = BuffHelper::GetBuff(target, 20);
    ASSERT_EQ(buff.id, 20);
    ASSERT_TRUE(buff.attribute);
    buff.count = 2;
    // (10 - 7) / 1 gives three ticks, each 10 times 2 layers, so 60 in all.
    buff.time = 7;  // three ticks left
    // Health and its pending change are added up, so the loss is seen whether or not it has been
    // applied yet.
    const double hpBefore = target.hp.val + target.hp.change;
    Json fields = {{"inBuffID", 20}};
    // A literal output is not bound to a variable, so the task runs the process's own interval
    // step instead. The damage is the same, but "d" keeps its 5.
    fields["outDamage"] = bound ? Var("d") : Json(0.0);
    BuffTaskRun run(bed, "EndUpBuffWithID", fields, {{"d", VarDecl("double", 5.0)}});
    run.Run(nullptr, &target);
    EXPECT_EQ(calcs, 3);
    EXPECT_DOUBLE_EQ(target.hp.val + target.hp.change, hpBefore - 60) << "three ticks of 10 over two layers";
    EXPECT_EQ(run.graph.Get<double>("d"), bound ? 60.0 : 5.0);
    EXPECT_EQ(buff.duration, 0);
  }
}

TEST(BuffTasksTest, BuffAttributeAndIntervalTasksEditTheRecordInPlace) {
  BuffTestBed bed([](auto& t) { t.Add(BuffRowOf(10, "RecordingBuff", 0, -1, 1)); });
  Actor& target = bed.AddEnemy();
  BuffHelper::AddBuff(bed.World(), 0, nullptr, target, 10, -1);
  BuffData& buff = BuffHelper::GetBuff(target, 10);
  // Each read builds a new graph with "v" at 9, so a result of 0 must have been written by the
  // task.
  const auto read = [&](std::int32_t type) {
    BuffTaskRun run(bed, "GetBuffAttrWithID", {{"inBuffID", 10}, {"inAttrType", type}, {"outValue", Var("v")}},
                    {{"v", VarDecl("double", 9.0)}});
    run.Run(nullptr, &target);
    return run.graph.Get<double>("v");
  };
  const auto write = [&](std::int32_t type, float value, bool abs) {
    BuffTaskRun run(bed, "SetBuffAttrWithID", {{"inBuffID", 10}, {"inAttrType", type}, {"inValue", value}, {"inAbs", abs}});
    run.Run(nullptr, &target);
  };
  const std::int32_t attack = static_cast<std::int32_t>(AttributeType::Attack);
  // The buff was added without caster attributes, so it has no record to write to.
  write(attack, 3, true);
  EXPECT_EQ(read(attack), 0.0) << "no attribute record: nothing changes, 0 is read";
  buff.attribute = AttributeHelper::Alloc();
  (*buff.attribute)[AttributeType::Attack] = 1;
  // Without inAbs the value is added: 1 + 0.5 gives 1.5. The later absolute write of 4 replaces
  // that and does not make 5.5.
  write(attack, 0.5f, false);
  EXPECT_DOUBLE_EQ((*buff.attribute)[AttributeType::Attack], 1.5);
  EXPECT_DOUBLE_EQ(read(attack), 1.5);
  write(attack, 4, true);
  EXPECT_DOUBLE_EQ(read(attack), 4);
  const std::int32_t beyond = 70;  // AttackFinalPct names no slot of the record
  write(beyond, 4, true);
  EXPECT_EQ(read(beyond), 0.0);
  // Slot 63 does exist in the record, unlike 70 above, so the value can be read back.
  write(63, 2, true);
  EXPECT_DOUBLE_EQ(read(63), 2);

  // A shorter interval keeps the gathered time: 0.9 + 0.05 over 0.25 gives three ticks.
  BuffHelper::ProcessBuffUpdate(bed.World(), target, 0.01f, false, false);  // started
  // Set after the starting frame, so the time gathered there does not count.
  buff.timeInterval = 0.9f;
  bed.Recorder().calls.clear();
  BuffTaskRun shorten(bed, "SetBuffIntervalWithID", {{"inBuffID", 10}, {"inValue", 0.25f}});
  shorten.Run(nullptr, &target);
  EXPECT_FLOAT_EQ(buff.interval, 0.25f);
  // 0.95 over 0.25 is 3.8, hence three whole ticks; the old interval of 1 would have given none.
  BuffHelper::ProcessBuffUpdate(bed.World(), target, 0.05f, false, false);
  EXPECT_EQ(BuffTasksCount(bed.Recorder().calls, "OnInterval"), 3);
}

}  // namespace
}  // namespace battle
