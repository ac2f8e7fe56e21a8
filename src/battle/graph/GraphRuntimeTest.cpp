// The state machine run by tiny documents: event entry, transitions after a
// task finishes, the pass cut, stacked transitions and the reading of
// documents (JSON and BSON alike, and the documents that are refused).
#include <gtest/gtest.h>

#include "battle/graph/GraphLoader.h"
#include "battle/graph/GraphOwner.h"
#include "battle/graph/GraphReader.h"
#include "battle/graph/TaskRegistry.h"
#include "battle/graph/testing/GraphDocs.h"
#include "core/testing/LogCapture.h"

namespace battle {
namespace {

using namespace battle::testkit;

const std::string kRuntimeSetInt = "Taskweave.Tasks.Actions.SetInt";
const std::string kRuntimeWait = "Taskweave.Tasks.Actions.Wait";
const std::string kRuntimeCheckInt = "Taskweave.Tasks.Conditions.CheckInt";

Json RuntimeAddTo(const std::string& var, int amount) {
  return Task(kRuntimeSetInt, {{"valueA", Var(var)}, {"Operation", 1}, {"valueB", amount}});
}

// A: n += 1, then (unconditioned, after A finished) B: m += 10. Event 201 enters A, 202 enters B.
Json RuntimeTwoStateDoc() {
  return GraphDoc({ActionState("A", {RuntimeAddTo("n", 1)}), ActionState("B", {RuntimeAddTo("m", 10)})}, {Transition("A", "B")},
                  {{"n", VarDecl("int", 0)}, {"m", VarDecl("int", 0)}}, {{201, "A"}, {202, "B"}});
}

TEST(GraphRuntimeTest, AnEventEntersItsStateAndAFinishedStatePassesOnWithinTheStart) {
  GraphRunner run(RuntimeTwoStateDoc());
  ASSERT_TRUE(run.Read()) << run.error;
  run.Start(201);
  EXPECT_EQ(run.Get<int>("n"), 1);
  EXPECT_EQ(run.Get<int>("m"), 10);
  // The graph stays running between starts and is re-entered at the next event's state.
  EXPECT_TRUE(run.fsm().isRunning);
  run.Start(202);
  EXPECT_EQ(run.Get<int>("n"), 1);
  EXPECT_EQ(run.Get<int>("m"), 20);
  run.Start(201);
  EXPECT_EQ(run.Get<int>("n"), 2);
  EXPECT_EQ(run.Get<int>("m"), 30);
}

TEST(GraphRuntimeTest, AnEventWithoutACellEntersNothing) {
  GraphRunner run(RuntimeTwoStateDoc());
  run.Start(999);
  EXPECT_EQ(run.Get<int>("n"), 0);
  EXPECT_EQ(run.Get<int>("m"), 0);
  EXPECT_EQ(run.fsm().GetEventNode(999), nullptr);
  // Event 0 starts at the prime state (the first state of the document).
  run.Start(0);
  EXPECT_EQ(run.Get<int>("n"), 1);
}

TEST(GraphRuntimeTest, AnUnconditionedTransitionWaitsUntilItsStateFinished) {
  // A waits 1 s; each start advances graph time by the update service's delta (none here: 0),
  // so A keeps running and B is never entered until the wait is over.
  Json doc = GraphDoc({ActionState("A", {Task(kRuntimeWait, {{"waitTime", 0.0}})}, 0), ActionState("B", {RuntimeAddTo("m", 1)})},
                      {Transition("A", "B")}, {{"m", VarDecl("int", 0)}}, {{1, "A"}});
  GraphRunner zero(doc);
  zero.Start(1);
  EXPECT_EQ(zero.Get<int>("m"), 1) << "a wait of 0 ends in the call that starts it";

  // Updated pass by pass (not instant): the transition is tried while A waits and fails,
  // A finishes on the update that reaches its wait time, and the next pass takes the transition.
  doc["_nodes"][0]["_actionList"]["actions"][0]["waitTime"] = 1.0;
  GraphRunner waiting(doc);
  waiting.StartPassByPass(1);
  waiting.fsm().UpdateGraph(0.5f);
  EXPECT_EQ(waiting.fsm().currentState->_name, "A");
  EXPECT_EQ(waiting.fsm().currentState->status(), graph::Status::Running);
  waiting.fsm().UpdateGraph(0.5f);
  EXPECT_EQ(waiting.fsm().currentState->_name, "A");
  EXPECT_EQ(waiting.fsm().currentState->status(), graph::Status::Success);
  EXPECT_EQ(waiting.Get<int>("m"), 0);
  waiting.fsm().UpdateGraph(0.0f);
  EXPECT_EQ(waiting.Get<int>("m"), 1);
  EXPECT_FALSE(waiting.fsm().isRunning) << "a graph that is not instant stops once it rests";
}

// The two parallel modes of a state's action list, updated pass by pass: "duration based on"
// ends with the success of its chosen action (index 1, the 1 s wait), not with an earlier success
// of another (the 0.5 s wait) nor waiting for the longest (3 s); "any forever" runs on after every
// action has succeeded, so its state never passes on.
TEST(GraphRuntimeTest, TheParallelListModesEndOnTheirChosenActionOrNever) {
  struct Case {
    int mode;
    bool passesOn;
  };
  for (const Case& c : {Case{2, true}, Case{3, false}}) {
    SCOPED_TRACE(c.mode);
    Json doc = GraphDoc({ActionState("A",
                                     {Task(kRuntimeWait, {{"waitTime", 0.5}}), Task(kRuntimeWait, {{"waitTime", 1.0}}),
                                      Task(kRuntimeWait, {{"waitTime", 3.0}})},
                                     0),
                         ActionState("B", {RuntimeAddTo("m", 1)})},
                        {Transition("A", "B")}, {{"m", VarDecl("int", 0)}}, {{1, "A"}});
    doc["_nodes"][0]["_actionList"]["executionMode"] = c.mode;
    doc["_nodes"][0]["_actionList"]["durationBaseOnIndex"] = 1;
    GraphRunner run(doc);
    ASSERT_TRUE(run.Read()) << run.error;
    run.StartPassByPass(1);
    run.fsm().UpdateGraph(0.5f);
    run.fsm().UpdateGraph(0.25f);
    EXPECT_EQ(run.fsm().currentState->status(), graph::Status::Running) << "after the first wait's end";
    run.fsm().UpdateGraph(0.25f);
    run.fsm().UpdateGraph(0.0f);
    EXPECT_EQ(run.Get<int>("m"), c.passesOn ? 1 : 0) << "after the chosen wait's end";
    for (int i = 0; i < 10; ++i) run.fsm().UpdateGraph(0.5f);
    EXPECT_EQ(run.Get<int>("m"), c.passesOn ? 1 : 0) << "long after every wait";
    if (!c.passesOn) {
      EXPECT_EQ(run.fsm().currentState->_name, "A");
      EXPECT_EQ(run.fsm().currentState->status(), graph::Status::Running);
    }
  }
}

TEST(GraphRuntimeTest, AConditionedTransitionFiresOnceItsConditionHolds) {
  Json cond = Task(kRuntimeCheckInt, {{"valueA", Var("n")}, {"checkType", 3}, {"valueB", 2}});
  Json doc = GraphDoc({ActionState("A", {RuntimeAddTo("n", 1)}), ActionState("B", {RuntimeAddTo("m", 1)})},
                      {Transition("A", "B", cond)}, {{"n", VarDecl("int", 0)}, {"m", VarDecl("int", 0)}}, {{1, "A"}});
  GraphRunner run(doc);
  run.Start(1);
  EXPECT_EQ(run.Get<int>("n"), 1);
  EXPECT_EQ(run.Get<int>("m"), 0) << "n >= 2 does not hold yet";
  run.Start(1);
  EXPECT_EQ(run.Get<int>("n"), 2);
  EXPECT_EQ(run.Get<int>("m"), 1);
}

TEST(GraphRuntimeTest, AGraphThatNeverRestsIsCutAfter8001Passes) {
  core::LogCapture log;
  // A and B send each other back and forth at once, for ever.
  Json doc = GraphDoc({ActionState("A", {RuntimeAddTo("n", 1)}), ActionState("B", {RuntimeAddTo("n", 1)})},
                      {Transition("A", "B"), Transition("B", "A")}, {{"n", VarDecl("int", 0)}}, {{1, "A"}});
  GraphRunner run(doc);
  run.Start(1);
  // The entry runs A once; each of the 8001 passes enters one state.
  EXPECT_EQ(run.Get<int>("n"), 1 + graph::Graph::kMaxPasses);
  EXPECT_FALSE(run.fsm().isRunning) << "the cut stops the graph";
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "8001"));
}

TEST(GraphRuntimeTest, AStackedTransitionComesBackAndTheIteratorResumesWhereItStopped) {
  // A walks [5, 9, 4] one element per pass into "v"/"i"; every element sends it (stacked) to B,
  // which records v and finishes; with no way out B pops A again.
  Json iter =
      Task("Quor.Battle.FSM.Tasks.IterList_Int", {{"inDataList", Var("list")}, {"outValue", Var("v")}, {"outIndex", Var("i")}});
  Json toB = Task(kRuntimeCheckInt, {{"valueA", Var("i")}, {"checkType", 3}, {"valueB", 0}});
  Json addSeen = Task("Taskweave.Tasks.Actions.AddToIntList", {{"refList", Var("seen")}, {"inValueToAdd", Var("v")}});
  Json doc = GraphDoc({ActionState("A", {iter}, 0), ActionState("B", {addSeen})}, {Transition("A", "B", toB, 1)},
                      {{"list", VarDecl("List<int>", Json::array({5, 9, 4}))},
                       {"seen", VarDecl("List<int>", Json::array())},
                       {"v", VarDecl("int", 0)},
                       {"i", VarDecl("int", -1)}},
                      {{1, "A"}});
  GraphRunner run(doc);
  ASSERT_TRUE(run.Read()) << run.error;
  run.Start(1);
  auto seen = run.Get<graph::IntList>("seen");
  ASSERT_TRUE(seen);
  EXPECT_EQ(*seen, (std::vector<int>{5, 9, 4}));
  EXPECT_EQ(run.Get<int>("i"), -1) << "the walk ended with its end-of-list writes";

  // Through a normal transition the walk starts again from the first element.
  doc["_connections"][0]["_transitionCallMode"] = 0;
  GraphRunner normal(doc);
  normal.Start(1);
  EXPECT_EQ(*normal.Get<graph::IntList>("seen"), (std::vector<int>{5}));
  normal.Start(1);
  EXPECT_EQ(*normal.Get<graph::IntList>("seen"), (std::vector<int>{5, 5})) << "re-entered A restarts at index 0";
}

TEST(GraphRuntimeTest, ParametersNamedWithAnUnderscoreCreateTheirVariableOthersIgnoreTheWrite) {
  Json doc = GraphDoc({ActionState("A", {Task(kRuntimeSetInt, {{"valueA", Var("_tmp")}, {"valueB", 7}}),
                                         Task(kRuntimeSetInt, {{"valueA", Var("tmp")}, {"valueB", 7}}),
                                         Task(kRuntimeSetInt, {{"valueA", Var("")}, {"valueB", 7}})})},
                      {}, {}, {{1, "A"}});
  GraphRunner run(doc);
  run.Start(1);
  EXPECT_EQ(run.Get<int>("_tmp"), 7);
  EXPECT_EQ(run.bb().GetVariable("tmp"), nullptr);
  EXPECT_EQ(run.bb().variables().size(), 1u);
}

// ---- reading ------------------------------------------------------------------

TEST(GraphRuntimeTest, TheSameDocumentFromJsonAndFromBsonRunsTheSame) {
  GraphBundles bundles;
  Json doc = RuntimeTwoStateDoc();
  bundles.Add("Common", "Text", doc, false);
  bundles.Add("Common", "Binary", doc, true);
  ASSERT_TRUE(FSMBundleHelper::LoadBundle("Common", bundles.files(), bundles));

  auto runBoth = [&](const std::string& file, std::int32_t flag) {
    graph::FSM fsm;
    EXPECT_TRUE(graph::JSONSerializer::Deserialize(fsm, "Common/" + file, true, flag));
    auto harness = BattleWorldBuilder().Build();
    fsm.Initialize(harness.world.get(), fsm.blackboard(), true);
    fsm.InstantNext = true;
    std::vector<int> out;
    for (int e : {201, 202, 201}) {
      fsm.StartGraph(harness.world.get(), fsm.blackboard(), graph::UpdateMode::Manual, e, nullptr);
      out.push_back(fsm.blackboard()->GetVariable<int>("n")->GetValue());
      out.push_back(fsm.blackboard()->GetVariable<int>("m")->GetValue());
    }
    return out;
  };
  graph::RTGraphJsonSystem::FSMUseBson = false;
  const auto fromJson = runBoth("Text", 2);
  graph::RTGraphJsonSystem::FSMUseBson = true;
  const auto fromBson = runBoth("Binary", 18);
  EXPECT_EQ(fromJson, (std::vector<int>{1, 10, 1, 20, 2, 30}));
  EXPECT_EQ(fromBson, fromJson);
}

TEST(GraphRuntimeTest, RefusedDocumentsLoadAsEmptyGraphsWithALoggedError) {
  GraphBundles bundles;
  graph::RTGraphJsonSystem::FSMUseBson = true;
  Json unknown = RuntimeTwoStateDoc();
  unknown["_nodes"][0]["_actionList"]["actions"][0]["$type"] = "Taskweave.Tasks.Actions.NoSuchTask";
  Json wrongType = RuntimeTwoStateDoc();
  wrongType["_type"] = "Taskweave.BehaviourTrees.BehaviourTree";
  Json badShape = RuntimeTwoStateDoc();
  badShape["_nodes"][0]["_actionList"]["actions"][0]["valueB"] = "seven";
  std::vector<std::uint8_t> truncated = Json::to_bson(RuntimeTwoStateDoc());
  truncated.resize(truncated.size() / 2);
  bundles.Add("Common", "Unknown", unknown, true);
  bundles.Add("Common", "WrongType", wrongType, true);
  bundles.Add("Common", "BadShape", badShape, true);
  bundles.AddRaw("Common", "Truncated", truncated);
  ASSERT_TRUE(FSMBundleHelper::LoadBundle("Common", bundles.files(), bundles));

  struct Case {
    const char* file;
    const char* logged;
  };
  for (const Case& c : {Case{"Unknown", "unknown action class Taskweave.Tasks.Actions.NoSuchTask"},
                        Case{"WrongType", "is not a document of Taskweave.StateMachines.FSM"}, Case{"BadShape", "refused"},
                        Case{"Truncated", "could not be read"}}) {
    SCOPED_TRACE(c.file);
    core::LogCapture log;
    std::unique_ptr<graph::FSM> fsm = graph::RTGraphJsonSystem().LoadJson(nullptr, std::string("Common/") + c.file, 1);
    ASSERT_TRUE(fsm);
    EXPECT_TRUE(fsm->nodes.empty());
    EXPECT_TRUE(fsm->graphEvents.empty());
    EXPECT_TRUE(fsm->_haltSerialization);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, c.logged));
  }
  graph::RTGraphJsonSystem::FSMUseBson = false;
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

using namespace battle::testkit;

// A state running a sub-machine of its own: S1 (k += 1), then S2 waits 1 s.
Json NestedDoc(const char* nestedType) {
  Json sub =
      GraphDoc({ActionState("S1", {RuntimeAddTo("k", 1)}), ActionState("S2", {Task(kRuntimeWait, {{"waitTime", 1.0}})}, 0)},
               {Transition("S1", "S2")}, {{"k", VarDecl("int", 0)}}, {});
  Json nested{{"$type", nestedType}, {"_UID", "N"}, {"_name", "N"}, {"_transitionEvaluation", 1}, {"subGraph", sub}};
  return GraphDoc({ActionState("A", {RuntimeAddTo("n", 1)}), nested, ActionState("B", {RuntimeAddTo("m", 10)})},
                  {Transition("A", "N"), Transition("N", "B")}, {{"n", VarDecl("int", 0)}, {"m", VarDecl("int", 0)}}, {{1, "A"}});
}

TEST(GraphRuntimeTest, ANestedStateRunsItsSubMachineAndFinishesWhenThatStops) {
  for (const char* type : {graph::kNestedFSMStateType, graph::kConcurrentSubFSMType}) {
    SCOPED_TRACE(type);
    std::string error;
    auto fsm = std::make_unique<graph::FSM>();
    ASSERT_TRUE(graph::ReadGraphDocument(*fsm, NestedDoc(type), graph::TaskRegistry::Installed(), error)) << error;
    GraphRunner agent(GraphDoc({}, {}, {}, {}));
    auto* nested = dynamic_cast<graph::NestedFSMState*>(fsm->GetStateWithName("N"));
    ASSERT_NE(nested, nullptr);
    EXPECT_STREQ(nested->typeName(), type);
    ASSERT_NE(nested->subGraph, nullptr);
    graph::FSM& sub = *nested->subGraph;
    GraphOwner owner;
    owner.SetupGraph(std::move(fsm), 1, &agent.world(), nullptr);
    EXPECT_TRUE(sub.hasInitialized) << "the owner's set-up initialises sub-machines too";
    EXPECT_EQ(sub.agent, &agent.world());
    owner.updateMode = graph::UpdateMode::Manual;
    owner.StartBehaviour(graph::GraphEvent(1), false);
    graph::FSM& root = *owner.graph();

    // Pass by pass: the names of the root's and the innermost machine's current and previous
    // states, and whether the sub-machine runs.
    struct Step {
      float dt;
      const char* root;
      const char* deep;
      const char* previousDeep;
      bool subRunning;
    };
    const Step steps[] = {
        {0.0f, "N", "S1", "", true},    // A finished: N entered, its sub-machine started at S1
        {0.0f, "N", "S2", "S1", true},  // the sub-machine moves on and waits
        {1.0f, "N", "N", "A", false},   // the wait is over: the sub-machine stops, N finishes
        {0.0f, "", "", "", false},      // B ran and the machine came to rest: stopped
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
      const Step& s = steps[i];
      root.UpdateGraph(s.dt);
      EXPECT_EQ(owner.currentRootStateName(), s.root) << i;
      EXPECT_EQ(owner.currentDeepStateName(), s.deep) << i;
      EXPECT_EQ(owner.previousDeepStateName(), s.previousDeep) << i;
      EXPECT_EQ(sub.isRunning, s.subRunning) << i;
    }
    EXPECT_FALSE(root.isRunning);
    EXPECT_EQ(sub.blackboard()->GetVariable<int>("k")->GetValue(), 1);
    EXPECT_EQ(root.blackboard()->GetVariable<int>("m")->GetValue(), 10);
  }
}

TEST(GraphRuntimeTest, StoppingTheGraphStopsARunningSubMachine) {
  GraphRunner run(NestedDoc(graph::kNestedFSMStateType));
  ASSERT_TRUE(run.Read()) << run.error;
  run.StartPassByPass(1);
  run.fsm().UpdateGraph(0.0f);
  auto* nested = dynamic_cast<graph::NestedFSMState*>(run.fsm().GetStateWithName("N"));
  ASSERT_NE(nested, nullptr);
  ASSERT_TRUE(nested->subGraph->isRunning);
  run.fsm().Stop(true);
  EXPECT_FALSE(nested->subGraph->isRunning);
  EXPECT_FALSE(run.fsm().isRunning);
}

TEST(GraphRuntimeTest, ANestedStateWithoutASubMachineFinishesAtOnce) {
  Json empty{{"$type", graph::kNestedFSMStateType}, {"_UID", "N"}, {"_name", "N"}, {"_transitionEvaluation", 1}};
  GraphRunner run(GraphDoc({empty, ActionState("B", {RuntimeAddTo("m", 1)})}, {Transition("N", "B")}, {{"m", VarDecl("int", 0)}},
                           {{1, "N"}}));
  ASSERT_TRUE(run.Read()) << run.error;
  run.Start(1);
  EXPECT_EQ(run.Get<int>("m"), 1);
}

TEST(GraphRuntimeTest, SubMachinesNestedWithoutEndAreRefused) {
  Json doc = GraphDoc({ActionState("S", {})}, {}, {}, {});
  for (int i = 0; i < 20; ++i) {
    Json nested{{"$type", graph::kNestedFSMStateType}, {"_UID", "N"}, {"_name", "N"}, {"subGraph", doc}};
    doc = GraphDoc({nested}, {}, {}, {});
  }
  GraphRunner run(doc);
  EXPECT_FALSE(run.Read());
  EXPECT_NE(run.error.find("nested deeper"), std::string::npos) << run.error;
}

TEST(GraphRuntimeTest, StateListenersAreAddedAndRemovedEvenWhileTheyAreCalled) {
  GraphRunner run(RuntimeTwoStateDoc());
  graph::FSM& fsm = run.fsm();
  std::vector<std::string> seen;
  const int first = fsm.onStateEnter.Add([&](graph::FSMState& s) { seen.push_back("1" + s._name); });
  int second = 0;
  second = fsm.onStateEnter.Add([&](graph::FSMState& s) {
    seen.push_back("2" + s._name);
    fsm.onStateEnter.Remove(second);  // once only
  });
  const int exits = fsm.onStateExit.Add([&](graph::FSMState& s) { seen.push_back("x" + s._name); });
  run.Start(201);
  EXPECT_EQ(seen, (std::vector<std::string>{"1A", "2A", "xA", "1B"}));
  fsm.onStateEnter.Remove(first);
  fsm.onStateExit.Remove(exits);
  seen.clear();
  run.Start(202);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(run.Get<int>("m"), 20);
}

TEST(GraphRuntimeTest, APausedGraphStillUpdatesWhenAsked) {
  Json doc = GraphDoc({ActionState("A", {Task(kRuntimeWait, {{"waitTime", 1.0}})}, 0), ActionState("B", {RuntimeAddTo("m", 1)})},
                      {Transition("A", "B")}, {{"m", VarDecl("int", 0)}}, {{1, "A"}});
  GraphRunner run(doc);
  run.StartPassByPass(1);
  run.fsm().Pause();
  ASSERT_TRUE(run.fsm().isPaused);
  const float before = run.fsm().elapsedTime;
  run.fsm().UpdateGraph(0.25f);
  EXPECT_FLOAT_EQ(run.fsm().elapsedTime, before + 0.25f);
  run.fsm().Stop(true);
  run.fsm().UpdateGraph(0.25f);
  EXPECT_FLOAT_EQ(run.fsm().elapsedTime, 0.0f) << "a stopped graph does not update";
}

}  // namespace
}  // namespace battle
