// The task contract seen from probe tasks: when OnExecute, OnUpdate and OnStop
// run and with which stop flag, condition lists, the any-state, and the
// pools' preloading.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/graph/BBParameter.h"
#include "battle/graph/BattleGraphEvents.h"
#include "battle/graph/Blackboard.h"
#include "battle/graph/FSMHelper.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/TaskRegistry.h"
#include "battle/graph/testing/GraphDocs.h"

namespace battle {
namespace {

using namespace battle::testkit;

// The probes are made inside the registry, out of a test's reach, so they report through this one
// log. It outlives each test, which is why ContractRegister empties it.
std::vector<std::string>& ContractCalls() {
  static std::vector<std::string> calls;
  return calls;
}

// Ends in OnExecute when `endAtOnce`, else keeps running; records its hooks.
class ContractProbe final : public graph::ActionTask {
 public:
  bool endAtOnce = false;
  std::string tag = "p";
  void Fields(graph::TaskFields& f) override { f("endAtOnce", endAtOnce), f("tag", tag); }

 protected:
  void OnExecute() override {
    // Logged before EndAction, which can run OnStop at once: the log then reads "done.execute",
    // "done.stop1".
    ContractCalls().push_back(tag + ".execute");
    if (endAtOnce) EndAction(true);
  }
  void OnUpdate() override { ContractCalls().push_back(tag + ".update"); }
  void OnStop(bool interrupted, graph::RESET flag) override {
    // An entry is the tag, ".stop", a "!" when interrupted, then the flag's number: "done.stop1"
    // ended by itself, "p.stop!-1" was cut off by RESET::STOP.
    ContractCalls().push_back(tag + ".stop" + (interrupted ? "!" : "") + std::to_string(static_cast<int>(flag)));
  }
};

class ContractFlag final : public graph::ConditionTask {
 public:
  graph::BBParameter<bool> value;
  void Fields(graph::TaskFields& f) override { f("value", value); }

 protected:
  bool OnCheck() override { return value.GetValue(); }
};

void ContractRegister() {
  // The registry lasts as long as the process, so the static's initializer registers the two
  // classes on the first call only; the log is cleared on each call.
  static const bool once = [] {
    graph::TaskRegistry::Installed().RegisterAction<ContractProbe>("Test.ContractProbe");
    graph::TaskRegistry::Installed().RegisterCondition<ContractFlag>("Test.ContractFlag");
    return true;
  }();
  (void)once;
  ContractCalls().clear();
}

Json Probe(const std::string& tag, bool endAtOnce) {
  return Task("Test.ContractProbe", {{"tag", tag}, {"endAtOnce", endAtOnce}});
}
Json Flag(Json value) { return Task("Test.ContractFlag", {{"value", std::move(value)}}); }

TEST(TaskContractTest, AnActionEndedInOnExecuteGetsNoUpdateARunningOneGetsItAtOnce) {
  ContractRegister();
  Json doc = GraphDoc({ActionState("A", {Probe("done", true), Probe("run", false)}, 2)}, {}, {}, {{1, "A"}});
  GraphRunner run(doc);
  run.StartPassByPass(1);
  // "run" starts in the same pass in which "done" ends, and has its first update right after its
  // execute.
  EXPECT_EQ(ContractCalls(), (std::vector<std::string>{"done.execute", "done.stop1", "run.execute", "run.update"}));
  // Emptied so that the next comparison sees just the one UpdateGraph below.
  ContractCalls().clear();
  run.fsm().UpdateGraph(0.1f);
  EXPECT_EQ(ContractCalls(), (std::vector<std::string>{"run.update"})) << "a finished action is not run again";
}

TEST(TaskContractTest, LeavingAStateTellsItsRunningActionsWhy) {
  ContractRegister();
  // A runs a probe for ever; "go" opens A→B, stacked or not by the connection.
  for (const auto& [mode, flag] : {std::pair{1, graph::RESET::STACK_JUMP}, std::pair{0, graph::RESET::CHANGE_NODE}}) {
    SCOPED_TRACE(mode);
    ContractCalls().clear();
    Json doc = GraphDoc({ActionState("A", {Probe("a", false)}, 0), ActionState("B", {})},
                        {Transition("A", "B", Flag(Var("go")), mode)}, {{"go", VarDecl("bool", false)}}, {{1, "A"}});
    GraphRunner run(doc);
    run.StartPassByPass(1);
    // Set only after the start, so that A's probe is already running when the transition opens.
    run.Set<bool>("go", true);
    run.fsm().UpdateGraph(0.1f);
    const auto& calls = ContractCalls();
    // rfind with position 0 tests for a prefix. Only the first stop counts, since that one carries
    // the reason for leaving A; the flag after the prefix is compared below.
    auto firstStop = std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("a.stop", 0) == 0; });
    ASSERT_NE(firstStop, calls.end());
    EXPECT_EQ(*firstStop, "a.stop!" + std::to_string(static_cast<int>(flag)));
  }
}

TEST(TaskContractTest, EndingAnActionThatDoesNotRunChangesNothingUnlessTheGraphStops) {
  ContractRegister();
  ContractProbe probe;
  // The probe stands outside any graph and was never executed, so a plain end must leave it
  // Resting and call no hook.
  probe.EndAction(true);
  EXPECT_EQ(probe.status(), graph::Status::Resting);
  EXPECT_TRUE(ContractCalls().empty());
  // Stopping with the graph reaches OnStop even on a probe that never ran. "p" is the default tag,
  // and the missing result goes with the interrupted mark.
  probe.EndAction(std::nullopt, graph::RESET::STOP);
  EXPECT_EQ(ContractCalls(), (std::vector<std::string>{"p.stop!-1"}));
  EXPECT_NO_THROW(probe.ExitNode());
}

TEST(TaskContractTest, ConditionListsAndTheAnyState) {
  ContractRegister();
  // As the cases below show, checkMode 0 asks for all conditions and 1 for any of them.
  auto list = [](int mode, std::vector<Json> conditions) {
    return Json{{"$type", "Taskweave.Framework.ConditionList"}, {"checkMode", mode}, {"conditions", conditions}};
  };
  struct Case {
    const char* what;
    Json condition;
    bool want;
  };
  const Case cases[] = {
      {"all of true, false", list(0, {Flag(true), Flag(false)}), false},
      {"all of true, true", list(0, {Flag(true), Flag(true)}), true},
      {"any of false, true", list(1, {Flag(false), Flag(true)}), true},
      {"any of false", list(1, {Flag(false)}), false},
      {"any of nothing", list(1, {}), true},
      {"any of a disabled one", list(1, {Task("Test.ContractFlag", {{"value", false}, {"_isUserDisabled", true}})}), true},
  };
  // Each condition guards A→B, and B's only action sets `passed`, which starts false. So `passed`
  // after the start tells whether the list held. An "any" list with nothing to check holds, and a
  // disabled condition counts as nothing: its false value does not block the transition.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json mark = Task("Taskweave.Tasks.Actions.SetBoolean", {{"boolVariable", Var("passed")}});
    GraphRunner run(GraphDoc({ActionState("A", {}), ActionState("B", {mark})}, {Transition("A", "B", c.condition)},
                             {{"passed", VarDecl("bool", false)}}, {{1, "A"}}));
    // A document that fails to read would leave nothing to start, so the case stops here and
    // prints the reader's error.
    ASSERT_TRUE(run.Read()) << run.error;
    run.Start(1);
    EXPECT_EQ(run.Get<bool>("passed"), c.want);
  }

  // The any-state enters its target from whatever state runs once its condition holds.
  Json any{{"$type", "Taskweave.StateMachines.AnyState"}, {"_UID", "any"}};
  // C's two actions: the first makes `n` count the entries into C, the second writes `alarm` back
  // so that the condition need not go on holding.
  Json count = Task("Taskweave.Tasks.Actions.SetInt", {{"valueA", Var("n")}, {"Operation", 1}, {"valueB", 1}});
  Json reset = Task("Taskweave.Tasks.Actions.SetBoolean", {{"boolVariable", Var("alarm")}, {"setTo", 0}});
  // No transition leaves A itself; C can be reached only through the any-state, which the
  // transition names by its _UID.
  GraphRunner run(GraphDoc({ActionState("A", {}), any, ActionState("C", {count, reset})},
                           {Transition("any", "C", Flag(Var("alarm")))},
                           {{"alarm", VarDecl("bool", false)}, {"n", VarDecl("int", 0)}}, {{1, "A"}}));
  ASSERT_TRUE(run.Read()) << run.error;
  run.Start(1);
  // With `alarm` still false the first start must leave C alone, so the later 1 comes from the
  // second start.
  EXPECT_EQ(run.Get<int>("n"), 0);
  run.Set<bool>("alarm", true);
  run.Start(1);
  EXPECT_EQ(run.Get<int>("n"), 1);
  EXPECT_EQ(run.fsm().currentState->_name, "C");
}

TEST(TaskContractTest, PreloadingFillsAPoolOnceAndStopsAfterAPoolMiss) {
  GraphBundles bundles;
  bundles.Add("Common", "G", GraphDoc({ActionState("A", {})}, {}, {{"x", VarDecl("int", 4)}}, {{1, "A"}}), false);
  ASSERT_TRUE(FSMBundleHelper::LoadBundle("Common", bundles.files(), bundles));
  FSMHelper::PreloadGraphToPool("Common/G", true);
  // The repeat finds an idle graph and, with createEmptyOnly true, makes no second one; both
  // counts below stay at 1.
  FSMHelper::PreloadGraphToPool("Common/G", true);
  EXPECT_EQ(FSMHelper::PoolCount("Common/G"), 1u) << "createEmptyOnly keeps one";
  EXPECT_EQ(FSMHelper::PreLoadCount(), 1);
  ASSERT_TRUE(FSMHelper::GetBoardAsset("Common/G"));
  EXPECT_EQ(FSMHelper::GetBoardAsset("Common/G")->GetVariable<int>("x")->Own(), 4);
  // Takes the one idle graph, a hit. The pool is now empty, so the next request misses, and that
  // miss turns background preloading off.
  auto a = FSMHelper::GetNewGraphFromPool("Common/G");
  EXPECT_TRUE(FSMHelper::EnablePoolInBackground()) << "a hit leaves preloading on";
  auto b = FSMHelper::GetNewGraphFromPool("Common/G");
  EXPECT_FALSE(FSMHelper::EnablePoolInBackground());
  // Asks for a graph even without createEmptyOnly, yet the pool stays empty because preloading is
  // now off.
  FSMHelper::PreloadGraphToPool("Common/G", false);
  EXPECT_EQ(FSMHelper::PoolCount("Common/G"), 0u);
  // Both graphs are handed over by move, but only one of them is kept idle.
  FSMHelper::ReturnToPool("Common/G", std::move(a), true);
  FSMHelper::ReturnToPool("Common/G", std::move(b), true);
  EXPECT_EQ(FSMHelper::PoolCount("Common/G"), 1u) << "at most one idle graph per name";
}

// A parameter naming a variable its blackboard lacks reads its own literal (a task's constant),
// drops a write under a plain name, and reads the variable once the blackboard has it.
TEST(TaskContractTest, AParameterNamingAMissingVariableReadsItsOwnLiteral) {
  graph::Blackboard bb;
  graph::BBParameter<int> count = 5;
  count.SetName("count");
  count.SetBlackboard(&bb);
  EXPECT_EQ(count.GetValue(), 5);
  // The dropped write must change neither the literal, which stays 5, nor the blackboard, which
  // gains no variable.
  count.SetValue(9);
  EXPECT_EQ(count.GetValue(), 5);
  EXPECT_EQ(bb.GetVariable("count"), nullptr);
  // The variable appears after the name and blackboard were set and after reads that missed it, so
  // an earlier miss must not be remembered for good.
  bb.AddVariable<int>("count", 7);
  EXPECT_EQ(count.GetValue(), 7);
}

TEST(TaskContractTest, EventNames) {
  EXPECT_EQ(GraphEventName(GraphEventOf(GameBuffEvent::Begin)), "GameBuffEvent.Begin");
  EXPECT_EQ(GraphEventName(401), "GameNpcEvent.Update");
  // A number without a known event name comes back as its own digits.
  EXPECT_EQ(GraphEventName(777), "777");
  // Hero numbers are padded to two digits, and longer ones stay whole: 7 gives "Hero07", 123 gives
  // "Hero123".
  EXPECT_EQ(FSMBundleHelper::HeroBundleName(7), "Hero07");
  EXPECT_EQ(FSMBundleHelper::HeroBundleName(123), "Hero123");
  // Equality looks at the first number only: 3 and 0 in second place make no difference.
  EXPECT_EQ(graph::GraphEvent(201, 3), graph::GraphEvent(201, 0));
}

}  // namespace
}  // namespace battle
