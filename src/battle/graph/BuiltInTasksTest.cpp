// The built-in and list tasks, each run in a one-state graph: conditions by
// the transition they open, actions by the variables they leave.
#include <gtest/gtest.h>

#include <optional>

#include "battle/graph/testing/GraphDocs.h"
#include "battle/testing/ScriptedRandom.h"
#include "core/testing/LogCapture.h"

namespace battle {
namespace {

using namespace battle::testkit;

// The prefix gives the type name a task is looked up by, not the role it plays here:
// IntListContains sits under Actions yet is used as a condition below, and GetLineExtendPos sits
// under Conditions yet runs as an action.
const std::string kTasksC = "Taskweave.Tasks.Conditions.";
const std::string kTasksA = "Taskweave.Tasks.Actions.";
const std::string kTasksL = "Quor.Battle.FSM.Tasks.";

// Whether `condition` passes: A (empty) → B (sets "passed") through it.
bool TasksConditionPasses(const Json& condition, std::map<std::string, Json> vars = {}) {
  // Set here even when the caller passes its own "passed", so a true at the end can only come from
  // B's action. It also gives the BBVariableChanged case a declared variable to watch.
  vars["passed"] = VarDecl("bool", false);
  // setTo is a number and not a bool: 1 leaves the variable true, while 2 in ValueActions turns a
  // true variable false.
  Json mark = Task(kTasksA + "SetBoolean", {{"boolVariable", Var("passed")}, {"setTo", 1}});
  GraphRunner run(
      GraphDoc({ActionState("A", {}), ActionState("B", {mark})}, {Transition("A", "B", condition)}, vars, {{1, "A"}}));
  // EXPECT and not ASSERT, because gtest's fatal checks return without a value and don't compile
  // in a function that returns one.
  EXPECT_TRUE(run.Read()) << run.error;
  // Event 1 enters A. The result is read straight after this call, so a condition counts as
  // passing only if it opens the transition within the start itself; that is why a timeout of 1
  // gives false.
  run.Start(1);
  return run.Get<bool>("passed");
}

// Runs the actions once in one state and hands back the runner.
std::unique_ptr<GraphRunner> TasksRun(std::vector<Json> actions, std::map<std::string, Json> vars) {
  // The graph has no transition, so what the variables hold afterwards is the work of A's actions
  // alone. The runner is handed back alive so a test can read them or start it again.
  auto run = std::make_unique<GraphRunner>(GraphDoc({ActionState("A", std::move(actions))}, {}, vars, {{1, "A"}}));
  EXPECT_TRUE(run->Read()) << run->error;
  run->Start(1);
  return run;
}

// Each row runs in its own graph, so no row sees variables another has changed. A want of false
// says only that B was not reached, whether the comparison failed or the task reported an error.
TEST(BuiltInTasksTest, ComparisonConditions) {
  struct Case {
    const char* what;
    Json condition;
    bool want;
  };
  // The range is half open. 5 passes in [5,6) because the minimum is included, fails in [0,5)
  // because the maximum is not, and [5,5) holds nothing.
  auto range = [](int v, int lo, int hi) {
    return Task(kTasksC + "CheckIntInRange", {{"inValue", v}, {"inMinInclude", lo}, {"inMaxUnclude", hi}});
  };
  auto enumRange = [](int v, int lo, int hi) {
    return Task(kTasksC + "CheckEnumInRange", {{"inValue", v}, {"inMinInclude", lo}, {"inMaxUnclude", hi}});
  };
  // Method 0 is equality and 5 is inequality, both with a tolerance: a difference of 0.04 still
  // counts as equal and 0.06 does not, so the two methods give opposite answers on the same pair.
  auto checkFloat = [](int method, double b) {
    return Task(kTasksC + "CheckFloat", {{"valueA", 1.0}, {"checkType", method}, {"valueB", b}});
  };
  // The points are sqrt(9 + 16) = 5 apart, so comparison 0 passes for 5 and fails for 5.01.
  auto dist = [](double d) {
    return Task(kTasksC + "CheckVectorDistance",
                {{"vectorA", Json::array({0, 0, 0})}, {"vectorB", Json::array({3, 4, 0})}, {"comparison", 0}, {"distance", d}});
  };
  // In the int2 rows 1 == 1 holds and 2 == 3 does not, so linkType 0 (and) fails and 1 (or)
  // passes. In the enum bit rows "or" needs one shared bit: 6 & 3 = 2 passes, 4 & 3 = 0 fails.
  // "And" needs every bit of valueB: 7 & 3 = 3 passes.
  const Case cases[] = {
      {"range 5 in [5,5)", range(5, 5, 5), false},
      {"range 5 in [5,6)", range(5, 5, 6), true},
      {"range 5 in [0,5)", range(5, 0, 5), false},
      {"enum range 5 in [5,6)", enumRange(5, 5, 6), true},
      {"enum range 5 in [0,5)", enumRange(5, 0, 5), false},
      {"float 1 == 1.04", checkFloat(0, 1.04), true},
      {"float 1 == 1.06", checkFloat(0, 1.06), false},
      {"float 1 != 1.04", checkFloat(5, 1.04), false},
      {"float 1 != 1.06", checkFloat(5, 1.06), true},
      {"distance exactly 5", dist(5), true},
      {"distance 5.01", dist(5.01), false},
      {"int2 and",
       Task(kTasksC + "CheckInt2", {{"inValue1", 1},
                                    {"checkType1", 0},
                                    {"inCompValue1", 1},
                                    {"linkType", 0},
                                    {"inValue2", 2},
                                    {"checkType2", 0},
                                    {"inCompValue2", 3}}),
       false},
      {"int2 or",
       Task(kTasksC + "CheckInt2", {{"inValue1", 1},
                                    {"checkType1", 0},
                                    {"inCompValue1", 1},
                                    {"linkType", 1},
                                    {"inValue2", 2},
                                    {"checkType2", 0},
                                    {"inCompValue2", 3}}),
       true},
      {"enum bit or", Task(kTasksC + "CheckEnumBit", {{"valueA", 6}, {"valueB", 3}, {"inLinkMethod", 1}}), true},
      {"enum bit or, no shared bit", Task(kTasksC + "CheckEnumBit", {{"valueA", 4}, {"valueB", 3}, {"inLinkMethod", 1}}), false},
      {"enum bit and", Task(kTasksC + "CheckEnumBit", {{"valueA", 7}, {"valueB", 3}, {"inLinkMethod", 0}}), true},
      {"string contains", Task(kTasksC + "StringContains", {{"targetString", "fireball"}, {"checkString", "ball"}}), true},
      {"string equal", Task(kTasksC + "CheckString", {{"valueA", "a"}, {"valueB", "b"}}), false},
      {"inverted", Task(kTasksC + "CheckString", {{"valueA", "a"}, {"valueB", "b"}, {"_invert", true}}), true},
      {"always", Task(kTasksC + "Always"), true},
      {"variable changed never passes", Task(kTasksC + "BBVariableChanged", {{"targetVariable", Var("passed")}}), false},
      {"variable changed without a variable", Task(kTasksC + "BBVariableChanged"), false},
      {"timeout 0", Task(kTasksC + "Timeout", {{"timeout", 0.0}}), true},
      {"timeout 1", Task(kTasksC + "Timeout", {{"timeout", 1.0}}), false},
      {"int list contains", Task(kTasksA + "IntListContains", {{"refList", Json::array({3, 7})}, {"inValue", 7}}), true},
      {"enum of a bool is an error", Task(kTasksC + "CheckEnum", {{"valueA", true}, {"checkType", 0}, {"valueB", 1}}), false},
  };
  for (const Case& c : cases) {
    // Puts the row's name on any failure in this scope, including a failed Read inside
    // TasksConditionPasses.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TasksConditionPasses(c.condition), c.want);
  }
}

// A one-state watch of "w", running: the watch listens to the variable until its state ends.
struct RunningWatch {
  // Nothing writes "w" during the start, so the transition stays closed and the graph waits in A
  // with the watch listening.
  RunningWatch()
      : run(GraphDoc({ActionState("A", {}), ActionState("B", {})},
                     {Transition("A", "B", Task(kTasksC + "BBVariableChanged", {{"targetVariable", Var("w")}}))},
                     {{"w", VarDecl("int", 1)}}, {{1, "A"}})) {
    EXPECT_TRUE(run.Read()) << run.error;
    run.Start(1);
    // The tests below depend on this: had the graph already ended, the watch would have stopped
    // listening and Stop would have nothing left to exercise.
    EXPECT_TRUE(run.fsm().isRunning);
  }
  GraphRunner run;
};

// Run under the address checker: the old watch read the freed variable's name on disable.
TEST(BuiltInTasksTest, AVariableWatchSurvivesItsVariableBeingReplacedOrRemoved) {
  {
    RunningWatch w;
    // A weak pointer, so the test itself does not keep the variable alive; a shared one would make
    // the expired() check fail and hide a read of freed memory.
    std::weak_ptr<graph::VariableBase> old = w.run.bb().variables().at("w");
    ASSERT_EQ(old.lock()->onValueChanged.size(), 1u);
    // Adding under a name already in use replaces the variable object instead of assigning to it,
    // so the watch is left registered on an object that is gone.
    graph::VariableBase* replacement = w.run.bb().AddVariable<int>("w", 2);
    EXPECT_TRUE(old.expired());
    // Stopping ends A and with it the watch, which must now give up its listener without touching
    // the freed variable.
    w.run.fsm().Stop();
    EXPECT_TRUE(replacement->onValueChanged.empty()) << "nothing is taken from or added to the replacement";
  }
  {
    // The same with nothing put in its place: a lookup of "w" during Stop finds no variable at
    // all.
    RunningWatch w;
    std::weak_ptr<graph::VariableBase> old = w.run.bb().variables().at("w");
    ASSERT_TRUE(w.run.bb().RemoveVariable("w"));
    EXPECT_TRUE(old.expired());
    w.run.fsm().Stop();
    // Ending the watch must not bring the variable back under its name.
    EXPECT_EQ(w.run.bb().GetVariable("w"), nullptr);
  }
}

// The opposite case to the freed variable: here the object outlives its place on the blackboard.
// Looking "w" up by name would find nothing and leave the listener behind, so the watch has to
// reach the object itself when it ends.
TEST(BuiltInTasksTest, AVariableWatchRemovesItsListenerFromAVariableRemovedButStillHeld) {
  RunningWatch w;
  std::shared_ptr<graph::VariableBase> held = w.run.bb().variables().at("w");
  ASSERT_EQ(held->onValueChanged.size(), 1u);
  ASSERT_TRUE(w.run.bb().RemoveVariable("w"));
  w.run.fsm().Stop();
  EXPECT_TRUE(held->onValueChanged.empty());
}

TEST(BuiltInTasksTest, ABooleanTriggerPassesOnceAndIsConsumed) {
  Json trigger = Task(kTasksC + "CheckBooleanTrigger", {{"trigger", Var("t")}});
  // Operation 1 adds, so "n" counts the entries into B; a plain flag could not show a second pass.
  Json count = Task(kTasksA + "SetInt", {{"valueA", Var("n")}, {"Operation", 1}, {"valueB", 1}});
  GraphRunner run(GraphDoc({ActionState("A", {}), ActionState("B", {count})}, {Transition("A", "B", trigger)},
                           {{"t", VarDecl("bool", true)}, {"n", VarDecl("int", 0)}}, {{1, "A"}}));
  run.Start(1);
  EXPECT_EQ(run.Get<int>("n"), 1);
  EXPECT_FALSE(run.Get<bool>("t"));
  // The same runner starts again with the variables as the first start left them. "t" is now
  // false, so the way to B stays closed and "n" stays at 1.
  run.Start(1);
  EXPECT_EQ(run.Get<int>("n"), 1);
}

// All actions run in one start and in list order, and some read what earlier ones wrote: SetFloat2
// reads the "f" that SetFloat changed, and GetEnumToInt reads the "e" that SetEnum filled.
// Reordering the list changes the expected values.
TEST(BuiltInTasksTest, ValueActions) {
  auto run = TasksRun(
      {Task(kTasksA + "TrySetInt", {{"valueA", Var("zero")}, {"Operation", 0}, {"valueB", 7}}),
       Task(kTasksA + "TrySetInt", {{"valueA", Var("three")}, {"Operation", 0}, {"valueB", 7}}),
       Task(kTasksA + "SetFloat", {{"valueA", Var("f")}, {"Operation", 3}, {"valueB", 2.5}}),
       Task(kTasksA + "SetFloat2", {{"valueA", Var("f")}, {"Operation", 1}, {"valueB", 1.0}, {"OutValue", Var("f2")}}),
       Task(kTasksA + "SetFloatAdd", {{"outValue", Var("sum")}, {"baseValue", 1.5}, {"addValue", 2.0}}),
       Task(kTasksA + "SetBoolean", {{"boolVariable", Var("b")}, {"setTo", 2}}),
       Task(kTasksA + "SetEnum", {{"valueA", Var("e")}, {"valueB", 4}}),
       Task(kTasksA + "SetVariable<string>", {{"valueA", Var("s")}, {"valueB", "hi"}}),
       Task(kTasksA + "GetToString", {{"variable", Var("absent")}, {"toString", Var("nullText")}}),
       Task(kTasksA + "GetToString", {{"variable", Var("three")}, {"toString", Var("intText")}}),
       Task(kTasksA + "GetEnumToInt", {{"valueA", Var("e")},
                                       {"checkType", 0},
                                       {"valueB", 4},
                                       {"ifTrueValue", 10},
                                       {"ifFalseValue", 20},
                                       {"outValue", Var("pick")}}),
       Task("Taskweave.Tasks.Conditions.GetLineExtendPos",
            {{"inStart", Json::array({1, 1, 0})}, {"inEnd", Json::array({1, 5, 0})}, {"inLength", 2.0}, {"outPos", Var("p")}}),
       Task(
           "Taskweave.Tasks.Conditions.GetLineExtendPos",
           {{"inStart", Json::array({1, 1, 0})}, {"inEnd", Json::array({1, 1, 0})}, {"inLength", 2.0}, {"outPos", Var("same")}})},
      {{"zero", VarDecl("int", 0)},
       {"three", VarDecl("int", 3)},
       {"f", VarDecl("float", 2.0)},
       {"f2", VarDecl("float", 0)},
       {"sum", VarDecl("float", 0)},
       {"b", VarDecl("bool", true)},
       {"e", VarDecl("int", 0)},
       {"s", VarDecl("string", "")},
       {"absent", VarDecl("object", nullptr)},
       {"nullText", VarDecl("string", "")},
       {"intText", VarDecl("string", "")},
       {"pick", VarDecl("int", 0)},
       {"p", VarDecl("Vector3", Json::array({0, 0, 0}))},
       {"same", VarDecl("Vector3", Json::array({9, 9, 9}))}});
  EXPECT_EQ(run->Get<int>("zero"), 7);
  // The same TrySetInt call that turned 0 into 7 leaves a variable already holding 3 alone.
  EXPECT_EQ(run->Get<int>("three"), 3);
  // Operation 3 multiplies: 2.0 * 2.5 = 5.
  EXPECT_FLOAT_EQ(run->Get<float>("f"), 5.0f);
  // SetFloat2 adds 1 to the 5 now in "f" and writes the result to OutValue only; "f" itself keeps
  // its 5.
  EXPECT_FLOAT_EQ(run->Get<float>("f2"), 6.0f);
  EXPECT_FLOAT_EQ(run->Get<float>("sum"), 3.5f);
  EXPECT_FALSE(run->Get<bool>("b"));
  EXPECT_EQ(run->Get<int>("e"), 4) << "an object parameter writes an int variable boxed";
  EXPECT_EQ(run->Get<std::string>("s"), "hi");
  EXPECT_EQ(run->Get<std::string>("nullText"), "NULL");
  EXPECT_EQ(run->Get<std::string>("intText"), "3");
  // "e" holds 4 by this point and equals valueB, so ifTrueValue is picked.
  EXPECT_EQ(run->Get<int>("pick"), 10);
  // The length is measured from inStart towards inEnd: (1,1,0) plus 2 along (0,1,0) gives (1,3,0).
  EXPECT_EQ(run->Get<platform::Vector3>("p"), platform::Vector3(1, 3, 0));
  // With start and end equal there is no direction to follow, and the start point comes out. The
  // variable began at (9,9,9), so this value was really written.
  EXPECT_EQ(run->Get<platform::Vector3>("same"), platform::Vector3(1, 1, 0));
}

TEST(BuiltInTasksTest, KeyedBlackboardValuesAndFixedLists) {
  // The three keys are joined into one variable name, here "hit_2_5". It is missing from the
  // declared variables, so the first write has to create it.
  std::vector<Json> actions = {
      Task(kTasksA + "SetIntToBlackboard",
           {{"inBlackType", 0}, {"inKey1", "hit"}, {"inKey2", 2}, {"inKey3", 5}, {"Operation", 1}, {"valueB", 1}}),
      Task(kTasksA + "GetIntToBlackboard",
           {{"inBlackType", 0}, {"inKey1", "hit"}, {"inKey2", 2}, {"inKey3", 5}, {"outValue", Var("got")}}),
      Task(kTasksA + "GetIntToFixedList", {{"refList", Var("fixed")}, {"inIndex", 4}, {"outValue", Var("elem")}}),
      Task(kTasksA + "SetIntToFixedList", {{"refList", Var("fixed")}, {"inIndex", 1}, {"Operation", 1}, {"valueB", 6}}),
      Task(kTasksA + "AddToIntList", {{"refList", Var("ints")}, {"inValueToAdd", 3}, {"filterExist", true}}),
      Task(kTasksA + "AddToIntList", {{"refList", Var("ints")}, {"inValueToAdd", 8}, {"filterExist", true}}),
      Task(kTasksA + "SortVector3ToFixedList", {{"refList", Var("points")}, {"checkType", 1}, {"sortAxis", 2}}),
      Task(kTasksL + "GetListValueIndex<int>", {{"refList", Json::array({3, 7, 7})}, {"inValue", 7}, {"outIndex", Var("i7")}}),
      Task(kTasksL + "GetListValueIndex<int>", {{"refList", Json::array({3, 7, 7})}, {"inValue", 8}, {"outIndex", Var("i8")}}),
      Task(kTasksL + "ListOp<int>", {{"reList", Var("src")}, {"refTarget", Var("dst")}, {"opMode", 1}}),
      Task(kTasksL + "GetListValue<string>", {{"refList", Json::array({"a", "b"})}, {"inIndex", -1}, {"outValue", Var("str")}}),
      Task(kTasksL + "GetListValue<string>", {{"refList", Json::array({"a", "b"})}, {"inIndex", 2}, {"outValue", Var("str")}}),
      Task(kTasksL + "GetListLastValue<float>", {{"refList", Json::array({1.5, 2.5})}, {"outValue", Var("last")}}),
  };
  // Several start values are chosen to differ from the expected result, so an action that wrote
  // nothing would show: "elem" starts at -1 and must become 0.
  std::map<std::string, Json> vars = {
      {"got", VarDecl("int", 0)},
      {"fixed", VarDecl("List<int>", Json::array())},
      {"elem", VarDecl("int", -1)},
      {"ints", VarDecl("List<int>", Json::array({3}))},
      {"points", VarDecl("List<Vector3>", Json::array({Json::array({0, 1, 0}), Json::array({0, 3, 0}), Json::array({0, 2, 0})}))},
      {"i7", VarDecl("int", 0)},
      {"i8", VarDecl("int", 0)},
      {"src", VarDecl("List<int>", Json::array({1, 2}))},
      {"dst", VarDecl("List<int>", Json::array({9}))},
      {"str", VarDecl("string", "keep")},
      {"last", VarDecl("float", 0)}};
  auto run = TasksRun(actions, vars);
  EXPECT_EQ(run->Get<int>("hit_2_5"), 1) << "the keyed variable is made at 0 and added to";
  EXPECT_EQ(run->Get<int>("got"), 1);
  // Runs the whole list a second time over the values the first run left, so the checks from here
  // on describe the sum of two runs.
  run->Start(1);
  EXPECT_EQ(run->Get<int>("hit_2_5"), 2);
  // "fixed" is declared empty, yet reading index 4 yields 0 and no error, and the list has five
  // elements afterwards.
  EXPECT_EQ(run->Get<int>("elem"), 0);
  EXPECT_EQ(*run->Get<graph::IntList>("fixed"), (std::vector<int>{0, 12, 0, 0, 0})) << "two runs added 6 twice";
  EXPECT_EQ(*run->Get<graph::IntList>("ints"), (std::vector<int>{3, 8})) << "a value already held is not added again";
  const auto points = run->Get<graph::Vector3List>("points");
  // checkType 1 sorts in descending order, and the points differ only in y: 1, 3, 2 becomes 3, 2,
  // 1.
  EXPECT_EQ(points->at(0).y, 3);
  EXPECT_EQ(points->at(2).y, 1);
  // With the value held twice in [3, 7, 7] the first index is given; a value not in the list gives
  // -1.
  EXPECT_EQ(run->Get<int>("i7"), 1);
  EXPECT_EQ(run->Get<int>("i8"), -1);
  EXPECT_TRUE(run->Get<graph::IntList>("src")->empty());
  // The first run replaced {9} with {1, 2} and emptied "src"; the second then copied that empty
  // list over it.
  EXPECT_EQ(*run->Get<graph::IntList>("dst"), (std::vector<int>{}));
  // Indexes -1 and 2 both lie outside a list of two, and the output is left untouched. The action
  // after them still ran, as "last" shows, so this is no error that ends the start.
  EXPECT_EQ(run->Get<std::string>("str"), "keep");
  EXPECT_FLOAT_EQ(run->Get<float>("last"), 2.5f);
}

TEST(BuiltInTasksTest, SortVector3ToFixedListOrderByCompareMethod) {
  // Less-than methods sort by ascending key, every other method (also the default when the
  // file leaves the field out: EqualTo) by descending key.
  const struct {
    const char* what;
    // No value means the field is absent from the task's JSON, which is a different input from an
    // explicit 0.
    std::optional<int> checkType;
    std::vector<float> ys;
  } cases[] = {
      {"checkType left out", std::nullopt, {3, 2, 1}},
      {"EqualTo", 0, {3, 2, 1}},
      {"GreaterThan", 1, {3, 2, 1}},
      {"LessThan", 2, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    Json fields = {{"refList", Var("points")}, {"sortAxis", 2}};
    // Tests whether a value is present and not whether it is non-zero, so the EqualTo row still
    // writes its 0.
    if (c.checkType) fields["checkType"] = *c.checkType;
    // Each case starts from y = 1, 3, 2, which is neither ascending nor descending, so a sort that
    // did nothing would fail every row.
    auto run = TasksRun(
        {Task(kTasksA + "SortVector3ToFixedList", fields)},
        {{"points",
          VarDecl("List<Vector3>", Json::array({Json::array({0, 1, 0}), Json::array({0, 3, 0}), Json::array({0, 2, 0})}))}});
    std::vector<float> ys;
    for (const platform::Vector3& p : *run->Get<graph::Vector3List>("points")) ys.push_back(p.y);
    EXPECT_EQ(ys, c.ys) << c.what;
  }
}

TEST(BuiltInTasksTest, ListCopyThenClearAndIteratorWritesInOrder) {
  auto copy = TasksRun({Task(kTasksL + "ListOp<int>", {{"reList", Var("src")}, {"refTarget", Var("dst")}, {"opMode", 1}})},
                       {{"src", VarDecl("List<int>", Json::array({1, 2}))}, {"dst", VarDecl("List<int>", Json::array({9}))}});
  // One run only, as a second would copy the emptied source. {1, 2} replaces the 9 instead of
  // following it, and it survives the clearing of "src", so the two variables do not share one
  // list.
  EXPECT_EQ(*copy->Get<graph::IntList>("dst"), (std::vector<int>{1, 2}));
  EXPECT_TRUE(copy->Get<graph::IntList>("src")->empty());

  // The iterator inside a parallel list walks [5, 9] to its end within one start.
  Json iter =
      Task(kTasksL + "IterList_Int", {{"inDataList", Json::array({5, 9})}, {"outValue", Var("v")}, {"outIndex", Var("i")}});
  auto run = TasksRun({Json{{"$type", "Taskweave.Framework.ActionList"}, {"executionMode", 1}, {"actions", {iter}}}},
                      {{"v", VarDecl("int", 0)}, {"i", VarDecl("int", 0)}});
  // Both variables began at 0, so the -1 was written by the iterator once it ran past the last
  // element; the last value 9 and its index 1 are not left standing.
  EXPECT_EQ(run->Get<int>("v"), -1);
  EXPECT_EQ(run->Get<int>("i"), -1);
  // Success shows that the state finished within Start and is not still waiting on the iterator.
  EXPECT_EQ(run->fsm().currentState->status(), graph::Status::Success);
}

TEST(BuiltInTasksTest, ErrorsOfTheGraphLeaveTheTaskUnfinishedWithALogLine) {
  // Created before the graph runs, because the error line is logged during Start inside TasksRun.
  core::LogCapture log;
  auto run =
      TasksRun({Task(kTasksA + "GetIntToFixedList", {{"refList", Var("fixed")}, {"inIndex", -1}, {"outValue", Var("x")}}),
                Task(kTasksA + "SetInt", {{"valueA", Var("after")}, {"valueB", 1}})},
               {{"fixed", VarDecl("List<int>", Json::array({4}))}, {"x", VarDecl("int", 0)}, {"after", VarDecl("int", 0)}});
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "out of range"));
  // SetInt stands after the failing action and would have written 1.
  EXPECT_EQ(run->Get<int>("after"), 0) << "the start ended at the error";
  EXPECT_EQ(run->Get<graph::IntList>("fixed")->size(), 1u) << "the list is left as it was";

  core::LogCapture remap;
  // The value looked up, 2, occurs just once, but the repeated 1 rejects the whole list, so "idx"
  // keeps its -5 instead of becoming 1.
  auto dup = TasksRun(
      {Task(kTasksA + "RemapEnum", {{"inEnum", 2}, {"inRemapList", Json::array({1, 2, 1})}, {"outRemapIndex", Var("idx")}})},
      {{"idx", VarDecl("int", -5)}});
  EXPECT_EQ(dup->Get<int>("idx"), -5);
  // The expected text means "duplicate type".
  EXPECT_TRUE(remap.Contains(platform::LogType::Error, "类型重复"));
  auto ok = TasksRun(
      {Task(
          kTasksA + "RemapEnum",
          {{"inEnum", 2}, {"inRemapList", Json::array({1, 2, 3})}, {"outRemapIndex", Var("idx")}, {"outRemapList", Var("out")}})},
      {{"idx", VarDecl("int", -5)}, {"out", VarDecl("List<object>", Json::array())}});
  // With no repeats, 2 is found at index 1 of {1, 2, 3}, and the three entries are also written to
  // outRemapList.
  EXPECT_EQ(ok->Get<int>("idx"), 1);
  EXPECT_EQ(ok->Get<graph::ObjectList>("out")->size(), 3u);
}

// Checks ranges and not exact draws. Equal bounds give that bound, 3; otherwise the minimum is
// included and the maximum is not. "r" starts at -1 and "f" at 0, both outside their ranges, so a
// missing write fails too.
TEST(BuiltInTasksTest, RandomTasksDrawFromTheWorldsGenerator) {
  auto run = TasksRun({Task(kTasksA + "SetIntRandom", {{"minValue", 3}, {"maxValue", 3}, {"intVariable", Var("same")}}),
                       Task(kTasksA + "SetIntRandom", {{"minValue", 0}, {"maxValue", 10}, {"intVariable", Var("r")}}),
                       Task(kTasksA + "SetFloatRandom", {{"minValue", 2.0}, {"maxValue", 4.0}, {"floatVariable", Var("f")}})},
                      {{"same", VarDecl("int", 0)}, {"r", VarDecl("int", -1)}, {"f", VarDecl("float", 0)}});
  EXPECT_EQ(run->Get<int>("same"), 3);
  EXPECT_GE(run->Get<int>("r"), 0);
  EXPECT_LT(run->Get<int>("r"), 10);
  EXPECT_GE(run->Get<float>("f"), 2.0f);
  EXPECT_LT(run->Get<float>("f"), 4.0f);
}

}  // namespace
}  // namespace battle
