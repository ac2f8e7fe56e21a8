// Graphs hosted by the battle: bundle names and loading, the pools across
// battles, one graph shared by several units through their value stores,
// the processes that raise graph events, and task clocks between starts.
#include <gtest/gtest.h>

#include "battle/buff/BuffServices.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleSystemRegistry.h"
#include "battle/core/TimeSystem.h"
#include "battle/graph/FSMBatHelper.h"
#include "battle/graph/FSMHelper.h"
#include "battle/graph/FSMManager.h"
#include "battle/graph/FSMProcesses.h"
#include "battle/graph/GraphLoader.h"
#include "battle/graph/OwnerFinder.h"
#include "battle/graph/testing/GraphDocs.h"
#include "core/testing/LogCapture.h"
#include "platform/tasks/CompletionSource.h"

namespace battle {
namespace {

using namespace battle::testkit;

// The same task type assigns or adds. Without an "Operation" field it stores valueB, as in seen =
// self, and with Operation 1, the Add of OperationMethod, it adds valueB to the variable.
const std::string kHostingSetInt = "Taskweave.Tasks.Actions.SetInt";

Json HostingAdd(const std::string& into, Json from) {
  return Task(kHostingSetInt, {{"valueA", Var(into)}, {"Operation", 1}, {"valueB", std::move(from)}});
}

// Begin (201): hits += 1 and seen = self. End (202): ends += 1.
Json HostingBuffDoc() {
  // The document has no transitions, so a state is entered only through its event number. No task
  // writes "self", "caster" or "midcaster": they are declared so that a start can fill them from
  // the unit's data.
  return GraphDoc(
      {ActionState("begin", {HostingAdd("hits", 1), Task(kHostingSetInt, {{"valueA", Var("seen")}, {"valueB", Var("self")}})}),
       ActionState("end", {HostingAdd("ends", 1)})},
      {},
      {{"hits", VarDecl("int", 0)},
       {"ends", VarDecl("int", 0)},
       {"seen", VarDecl("int", 0)},
       {"self", VarDecl("int", 0)},
       {"caster", VarDecl("int", 0)},
       {"midcaster", VarDecl("int", 0)}},
      {{201, "begin"}, {202, "end"}});
}

BattleHarness HostingWorld() {
  return BattleWorldBuilder().Hooks([](BattleHooks& h) { InstallGraphHooks(h); }).Build();
}

// The finder goes by the graph object and not by its name: the stranger carries the same name as
// the hosted graph and still has no owner.
TEST(GraphHostingTest, TheOwnerFinderFindsTheBattlesOwnerOfAGraph) {
  GraphBundles bundles;  // sets the graph environment up, the owner finder included
  bundles.Add("Common", "Buff", HostingBuffDoc(), false);
  BattleHarness h = HostingWorld();
  std::shared_ptr<GraphOwner> owner = h.world->fsmManager->GetFSM("Common/Buff");
  ASSERT_NE(owner->graph(), nullptr);
  EXPECT_EQ(OwnerFinder::FindOwner(*owner->graph()), owner);
  graph::FSM stranger;  // a graph no battle holds
  stranger.name = "Common/Buff";
  EXPECT_EQ(OwnerFinder::FindOwner(stranger), nullptr);
}

// Covers the two steps of preparing a battle: collecting bundle names from the init data and the
// tables, then loading those that exist. Skill 99 has no row and skill 3 names a graph without a
// directory, so neither adds a name.
TEST(GraphHostingTest, BundleNamesOfABattle) {
  InMemoryBattleTables tables;
  config::Skill s1;
  s1.ID = 1;
  s1.Blueprint = "SkillFire/Fireball";
  config::Skill s2 = s1;
  s2.ID = 2;
  s2.Blueprint = "SkillFire/FireWall";
  config::Skill s3 = s1;
  s3.ID = 3;
  s3.Blueprint = "NoDirectory";
  config::Buff b1;
  b1.ID = 10;
  b1.Blueprint = "BuffIce/Freeze";
  config::Buff b2 = b1;
  b2.ID = 11;
  b2.Blueprint = "Common/Stun";
  tables.Add(s1).Add(s2).Add(s3).Add(b1).Add(b2);
  BattleInitData init;
  init.heroList.resize(3);
  init.heroList[0].heroId = 7;
  init.heroList[1].heroId = 123;
  init.heroList[2].heroId = 7;
  init.skillList = {1, 2, 3, 99};
  init.buffList = {10};
  init.msgBuffList = {11};
  // Hero ids are padded to two digits, so 7 gives Hero07 and 123 stays Hero123. A repeated hero
  // stays repeated, while the directories of skills and buffs are added once: skills 1 and 2 share
  // SkillFire, and buff 11 adds nothing because Common is already there.
  EXPECT_EQ(FSMBundleHelper::CollectBundles(init, tables),
            (std::vector<std::string>{"Common", "Wall1", "Hero07", "Hero123", "Hero07", "SkillFire", "BuffIce"}));

  GraphBundles bundles;
  bundles.Add("Common", "Buff", HostingBuffDoc(), true);
  bundles.Add("SkillFire", "Fireball", HostingBuffDoc(), true);
  bundles.Add("Hero07", "Skill", HostingBuffDoc(), true);
  core::LogCapture log;
  platform::Task<std::vector<std::string>> load = FSMBundleHelper::LoadFSMs(init, tables, bundles.files(), bundles);
  ASSERT_TRUE(load.IsCompleted()) << "bundles in memory load at once";
  const std::vector<std::string> loaded = load.Result();
  // The result keeps the order of the collected names and drops those without a bundle, here
  // Wall1, Hero123 and BuffIce. Hero07 is still listed twice.
  EXPECT_EQ(loaded, (std::vector<std::string>{"Common", "Hero07", "Hero07", "SkillFire"}));
  EXPECT_EQ(bundles.loads["SkillFire"], 1) << "two skills in one directory load it once";
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "no graph bundle data_Wall1"));
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "no graph bundle data_BuffIce"));
  EXPECT_TRUE(bundles.files().Contains("SkillFire/Fireball"));
}

// A package whose loads end when the test opens its gate, as the asset host's do some frames later.
class GatedBundles final : public IGraphBundleSource {
 public:
  // Holds the wrapped source by reference, so the GraphBundles must outlive this object and the
  // loads still waiting in it.
  explicit GatedBundles(GraphBundles& inner) : inner_(inner) {}
  bool HasAsset(std::string_view name) override { return inner_.HasAsset(name); }
  std::optional<std::vector<std::uint8_t>> LoadAsset(std::string_view name) override { return inner_.LoadAsset(name); }
  // The name is taken by value because the coroutine suspends before it uses it again, when a
  // caller's buffer could be gone. It is recorded before the wait, so `started` shows what was
  // asked for while the gate is still closed.
  platform::Task<std::optional<std::vector<std::uint8_t>>> LoadAssetAsync(std::string name) override {
    started.push_back(name);
    // All loads wait on the one gate, so a single TrySetResult lets every one of them go on.
    co_await gate.GetTask();
    co_return inner_.LoadAsset(name);
  }
  platform::CompletionSource<> gate;
  std::vector<std::string> started;

 private:
  GraphBundles& inner_;
};

// The battle's bundles load asynchronously, all started before the first is awaited; a graph that
// a row names and no loaded bundle holds is one Error line naming the row, the graph and its bundle.
TEST(GraphHostingTest, BundlesLoadTogetherAndAMissingGraphNamesItsRow) {
  InMemoryBattleTables tables;
  config::Skill shot;
  shot.ID = 1;
  shot.Blueprint = "Hero07/Shot";
  tables.Add(shot);
  BattleInitData init;
  init.heroList.resize(2);
  init.heroList[0].heroId = 7;  // the second seat is empty: no bundle "Hero00"
  init.skillList = {1};
  GraphBundles bundles;
  bundles.Add("Common", "Buff", HostingBuffDoc(), false);
  bundles.Add("Hero07", "Shot", HostingBuffDoc(), false);
  GatedBundles package(bundles);

  core::LogCapture log;
  platform::Task<std::vector<std::string>> load = FSMBundleHelper::LoadFSMs(init, tables, bundles.files(), package);
  EXPECT_FALSE(load.IsCompleted()) << "the loads wait for the package";
  // Wall1 is missing from the list and its warning is already logged at this point: a bundle is
  // looked up before a load is started for it.
  EXPECT_EQ(package.started, (std::vector<std::string>{"data_Common", "data_Hero07"}))
      << "every known bundle is asked for at once; Wall1 is not in the package";
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "no graph bundle data_Wall1"));
  package.gate.TrySetResult();
  // Nothing is pumped between opening the gate and this check, so the waiting loads have to finish
  // inside TrySetResult.
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_EQ(load.Result(), (std::vector<std::string>{"Common", "Hero07"}));
  EXPECT_TRUE(bundles.files().Contains("Hero07/Shot"));

  BattleHarness h = HostingWorld();
  // The second argument is only a label for the error line. A graph that is found logs nothing,
  // which the error count of 0 confirms.
  EXPECT_TRUE(h.world->fsmManager->GetFSM("Hero07/Shot", "Skill 1")->HasEvent(201));
  EXPECT_EQ(log.ErrorCount(), 0u);
  // The row labels are plain strings handed to GetFSM, so no table rows 2 or 3 are needed. The two
  // cases differ in whether the bundle itself was loaded: Hero07 was, but without this graph, and
  // Wall1 was not.
  const struct {
    const char* graph;
    const char* row;
    const char* line;
  } missing[] = {
      {"Hero07/Missing", "Skill 2",
       "[FSMManager] Skill 2 names graph Hero07/Missing, which no loaded graph bundle holds (bundle Hero07)"},
      {"Wall1/Gate", "Buff 3", "[FSMManager] Buff 3 names graph Wall1/Gate, which no loaded graph bundle holds (bundle Wall1)"},
  };
  for (const auto& m : missing) {
    SCOPED_TRACE(m.graph);
    auto owner = h.world->fsmManager->GetFSM(m.graph, m.row);
    EXPECT_FALSE(owner->HasEvent(201)) << "an empty graph";
    // The second request for the same graph must not log again, so the count below stays 1.
    h.world->fsmManager->GetFSM(m.graph, m.row);
    EXPECT_EQ(log.Count(core::LogLevel::Error, m.line), 1u) << "once per battle";
  }
  EXPECT_EQ(log.ErrorCount(), 2u);
}

// Follows one graph object through its whole cycle: read for the first battle, run, given back
// when the world ends, and handed out clean to a second battle.
TEST(GraphHostingTest, GraphsAreReadOncePooledAndReusedAfterTheWorldEnds) {
  GraphBundles bundles;
  // The flag is static and outlives the test, so it is set before the bundle is loaded and put
  // back to false at the end. Left on, it would change how later tests read their graphs.
  graph::RTGraphJsonSystem::FSMUseBson = true;
  bundles.Add("Common", "Buff", HostingBuffDoc(), true);
  ASSERT_TRUE(FSMBundleHelper::LoadBundle("Common", bundles.files(), bundles));

  // A bare pointer kept beyond the first battle. It owns nothing and serves only to compare
  // identities once the second battle has its graph.
  graph::FSM* first = nullptr;
  {
    BattleHarness h = HostingWorld();
    ASSERT_TRUE(h.world->fsmManager);
    auto owner = h.world->fsmManager->GetFSM("Common/Buff");
    EXPECT_EQ(h.world->fsmManager->GetFSM("Common/Buff"), owner) << "one owner per graph name per battle";
    first = owner->graph();
    ASSERT_TRUE(first);
    EXPECT_FALSE(FSMHelper::EnablePoolInBackground()) << "the pool missed: no more background preloading";
    BuffData buff;
    buff.uid = 77;
    FSMBatHelper::Start(owner.get(), 201, buff);
    EXPECT_EQ(FSMBatHelper::PropMapping(buff)->GetValue<int>("hits"), 1);
    // Ending the world moves the graph from its owner to the pool. The owner object itself lives
    // on through the local shared pointer, which is why its graph can still be checked for null.
    h.world->fsmManager->OnWorldEnd();
    EXPECT_EQ(owner->graph(), nullptr);
    EXPECT_EQ(FSMHelper::PoolCount("Common/Buff"), 1u);
  }
  BattleHarness second = HostingWorld();
  auto owner = second.world->fsmManager->GetFSM("Common/Buff");
  EXPECT_EQ(owner->graph(), first) << "the second battle reuses the pooled graph";
  EXPECT_EQ(FSMHelper::PoolCount("Common/Buff"), 0u);
  EXPECT_FALSE(owner->graph()->isRunning);
  // The board asset holds the variables as the document declares them. Comparing each one shows
  // that nothing of the first battle is left: "hits", raised to 1 there, must read as declared
  // again, and no variable may still be bound to the first buff's store.
  const auto asset = FSMHelper::GetBoardAsset("Common/Buff");
  ASSERT_TRUE(asset);
  for (const auto& [name, v] : asset->variables()) {
    SCOPED_TRACE(name);
    auto* mine = owner->blackboard()->GetVariable(name, v->varType());
    ASSERT_TRUE(mine);
    EXPECT_FALSE(mine->isDataBound());
    EXPECT_EQ(mine->ValueText(), v->ValueText());
  }
  // The returned graph runs again in the new battle.
  BuffData buff;
  buff.uid = 5;
  FSMBatHelper::Start(owner.get(), 201, buff);
  // The value 5 is this buff's uid. The start puts it into "self" and the begin state copies it to
  // "seen", so a leftover binding would show up here.
  EXPECT_EQ(FSMBatHelper::PropMapping(buff)->GetValue<int>("seen"), 5);
  graph::RTGraphJsonSystem::FSMUseBson = false;
}

// The graph has one current state and one set of variables, but every start binds those variables
// to the store of the unit passed in. Counts therefore stay apart even though the starts of a and
// b alternate.
TEST(GraphHostingTest, OneGraphServesSeveralUnitsThroughTheirValueStores) {
  GraphBundles bundles;
  bundles.Add("Common", "Buff", HostingBuffDoc(), false);
  ASSERT_TRUE(FSMBundleHelper::LoadBundle("Common", bundles.files(), bundles));
  BattleHarness h = HostingWorld();
  auto owner = h.world->fsmManager->GetFSM("Common/Buff");

  BuffData a, b;
  a.uid = 101;
  a.casterUID = 11;
  a.midCaster = 12;
  b.uid = 202;
  // Traced through the four starts: a gets two begins and one end, so its hits are 2 and its ends
  // 1, and b gets one begin, so its hits are 1 and its ends 0.
  FSMBatHelper::Start(owner.get(), 201, a);
  FSMBatHelper::Start(owner.get(), 201, a);
  FSMBatHelper::Start(owner.get(), 201, b);
  // The later binding replaced the mapping: the graph is re-entered at each event's state.
  FSMBatHelper::Start(owner.get(), 202, a);
  const auto& ma = FSMBatHelper::PropMapping(a);
  const auto& mb = FSMBatHelper::PropMapping(b);
  EXPECT_EQ(ma->GetValue<int>("hits"), 2);
  EXPECT_EQ(ma->GetValue<int>("ends"), 1);
  EXPECT_EQ(ma->GetValue<int>("seen"), 101);
  // No task in the document writes these two, so the values 11 and 12 can only have come from the
  // buff's casterUID and midCaster at the start.
  EXPECT_EQ(ma->GetValue<int>("caster"), 11);
  EXPECT_EQ(ma->GetValue<int>("midcaster"), 12);
  EXPECT_EQ(mb->GetValue<int>("hits"), 1);
  EXPECT_EQ(mb->GetValue<int>("ends"), 0);
  EXPECT_EQ(mb->GetValue<int>("seen"), 202);
  EXPECT_TRUE(owner->graph()->isRunning);
  // The current state belongs to the shared graph and not to a unit: it is "end" because the last
  // start was a's event 202, although b only ever received 201.
  EXPECT_EQ(owner->currentRootStateName(), "end");

  // An event without a state changes nothing and binds nothing.
  BuffData c;
  FSMBatHelper::Start(owner.get(), 203, c);
  EXPECT_FALSE(c.mapping);
  EXPECT_FALSE(owner->HasEvent(203));
  // An owner without a graph answers false, so the question can be asked before a graph is set.
  EXPECT_FALSE(GraphOwner().HasEvent(201));
}

// A graph that cannot be found still gives a usable owner with an empty graph, whether its bundle
// is loaded (Common) or not (Nowhere). A buff row that names no graph is different: the buff gets
// no owner at all.
TEST(GraphHostingTest, AMissingGraphRunsAsAnEmptyOneAndItsBuffIsLogged) {
  GraphBundles bundles;
  bundles.Add("Common", "Buff", HostingBuffDoc(), false);
  ASSERT_TRUE(FSMBundleHelper::LoadBundle("Common", bundles.files(), bundles));
  BattleHarness h = HostingWorld();
  core::LogCapture log;
  auto owner = h.world->fsmManager->GetFSM("Common/Nothing");
  ASSERT_TRUE(owner && owner->graph());
  EXPECT_TRUE(owner->graph()->nodes.empty());
  EXPECT_FALSE(owner->HasEvent(201));
  EXPECT_TRUE(
      log.Contains(platform::LogType::Error, "[FSMManager] graph Common/Nothing: no loaded graph bundle holds (bundle Common)"));
  auto inMissingBundle = h.world->fsmManager->GetFSM("Nowhere/Buff");
  EXPECT_TRUE(inMissingBundle->graph()->nodes.empty());

  FSMBuff process(*h.world);
  config::Buff row;
  row.ID = 31;
  BuffData buff;
  // The row has an ID and no Blueprint. The buff is left without a graph owner, and the row's ID
  // goes into the error line.
  process.GenConfigBlackboard(buff, row);
  EXPECT_FALSE(buff.graphOwner);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[FSMBuff] 31 not found"));
  Actor actor;
  process.OnStart(buff, actor);  // skipped quietly
}

// Runs each kind of process against one graph whose states record the event that entered them, so
// "last" tells which event was raised and "n" how many were.
TEST(GraphHostingTest, ProcessesRaiseTheirEvents) {
  GraphBundles bundles;
  // Every event number marks itself in "last" and counts in "n".
  std::vector<Json> nodes;
  std::vector<std::pair<std::int32_t, std::string>> events;
  // Each number needs a state of its own, since an event without a state is skipped. 206 is left
  // out on purpose to test that skip with OnPostRevive.
  for (int e : {201, 202, 203, 200, 205, 300, 301, 302, 303, 304, 400, 401, 402, 106, 105}) {
    const std::string uid = "s" + std::to_string(e);
    nodes.push_back(ActionState(uid, {Task(kHostingSetInt, {{"valueA", Var("last")}, {"valueB", e}}), HostingAdd("n", 1)}));
    events.emplace_back(e, uid);
  }
  bundles.Add("Common", "All",
              GraphDoc(nodes, {}, {{"last", VarDecl("int", 0)}, {"n", VarDecl("int", 0)}, {"target", VarDecl("int", 0)}}, events),
              false);
  ASSERT_TRUE(FSMBundleHelper::LoadBundle("Common", bundles.files(), bundles));
  BattleHarness h = HostingWorld();

  FSMBuff buffProcess(*h.world);
  config::Buff buffRow;
  buffRow.Blueprint = "Common/All";
  BuffData buff;
  Actor owner;
  buffProcess.GenConfigBlackboard(buff, buffRow);
  buffProcess.OnStart(buff, owner);
  buffProcess.OnAddCount(buff, owner, 1);
  buffProcess.OnInterval(buff, owner);
  buffProcess.OnHurt(buff, owner, 0, 5.0);
  buffProcess.OnDestroy(buff, owner);
  buffProcess.OnPostRevive(buff, owner);  // no state for 206: skipped
  // Five calls each raised one event: start, added count, interval, hurt and destroy. OnPostRevive
  // adds nothing, so "last" is still the 202 of OnDestroy.
  EXPECT_EQ(buff.mapping->GetValue<int>("n"), 5);
  EXPECT_EQ(buff.mapping->GetValue<int>("last"), 202);

  FSMBullet bulletProcess(*h.world);
  config::Bullet bulletRow;
  bulletRow.Blueprint = "Common/All";
  bulletRow.CanvasParam = R"({"OnUpdate": true, "Frame": 3})";
  BulletEntity bullet;
  bullet.createFrame = 10;
  bulletProcess.GenConfigBlackboard(bullet, bulletRow);
  bulletProcess.OnStart(bullet);
  std::vector<int> updateFrames;
  for (int f = 10; f <= 17; ++f) {
    h.world->frame = f;
    // The graph counts every event it receives, so comparing "n" around the call shows whether
    // this frame raised one.
    const int before = bullet.mapping->GetValue<int>("n");
    bulletProcess.OnUpdate(bullet, 0.02f);
    if (bullet.mapping->GetValue<int>("n") > before) updateFrames.push_back(f);
  }
  // The bullet was created on frame 10 and its period is 3, so events fall on offsets 0, 3 and 6.
  // Frame 17, at offset 7, is run as well and must raise nothing.
  EXPECT_EQ(updateFrames, (std::vector<int>{10, 13, 16}));
  EXPECT_FLOAT_EQ(h.world->fsmDeltaTime, 0.02f);
  Actor target;
  target.uid = 4242;
  bulletProcess.OnHit(bullet, target);
  // The hit puts the target's uid in two places, the bullet and its value store. The graph reads
  // the second one, through its declared "target" variable.
  EXPECT_EQ(bullet.target, 4242);
  EXPECT_EQ(bullet.mapping->GetValue<int>("target"), 4242);
  EXPECT_EQ(bullet.mapping->GetValue<int>("last"), 300);

  // The period in frames since creation: 0 only the creation frame, -1 every frame, any other
  // value (of either sign) its multiples.
  const struct {
    int frame;
    std::vector<int> raisedOn;
  } periods[] = {
      {0, {10}},
      {-1, {10, 11, 12, 13, 14}},
      {-2, {10, 12, 14}},
      {2, {10, 12, 14}},
  };
  for (const auto& c : periods) {
    config::Bullet row = bulletRow;
    row.CanvasParam = R"({"OnUpdate": true, "Frame": )" + std::to_string(c.frame) + "}";
    // The row is a copy of bulletRow and takes over whatever ConfigIns that row held by now. It is
    // cleared so that the new CanvasParam text decides the period.
    row.ConfigIns.reset();
    BulletEntity b;
    b.createFrame = 10;
    bulletProcess.GenConfigBlackboard(b, row);
    std::vector<int> raisedOn;
    for (int f = 10; f <= 14; ++f) {
      h.world->frame = f;
      // OnStart is not called for this bullet, so it has no store until the first event is raised.
      // A missing store counts as 0, which lets the event on frame 10 register as an increase.
      const int before = b.mapping ? b.mapping->GetValue<int>("n") : 0;
      bulletProcess.OnUpdate(b, 0.02f);
      if ((b.mapping ? b.mapping->GetValue<int>("n") : 0) > before) raisedOn.push_back(f);
    }
    // Frames 10 to 14 are offsets 0 to 4. A period of -2 picks offsets 0, 2 and 4, just as 2 does,
    // while 0 picks only offset 0.
    EXPECT_EQ(raisedOn, c.raisedOn) << "Frame " << c.frame;
  }

  FSMNpc npcProcess(*h.world);
  config::Npc npcRow;
  npcRow.Blueprint = "Common/All";
  NpcEntity npc;
  npcProcess.GenConfigBlackboard(npc, npcRow);
  npcProcess.OnStart(npc);
  npcProcess.OnUpdate(npc, 0.05f);
  npcProcess.OnDead(npc);
  // One event each for start, update and death, the last of them 402.
  EXPECT_EQ(npc.mapping->GetValue<int>("n"), 3);
  EXPECT_EQ(npc.mapping->GetValue<int>("last"), 402);

  // A card change before the skill's graph ever started waits for the first frame after its start.
  FSMSkillShoot shoot(*h.world);
  config::Skill skillRow;
  skillRow.Blueprint = "Common/All";
  FSMBundleHelper::LoadBundle("Common", bundles.files(), bundles);
  auto fresh = std::make_shared<GraphOwner>();
  SkillData skill;
  // The row leads to the battle's shared owner of Common/All, which is already running. The
  // deferral tested here depends on a graph that was never started, so the owner is replaced
  // before the first event.
  shoot.GenConfigBlackboard(skill, skillRow);
  // The owner of the shared graph has been started by the processes above; give the skill one of its own.
  skill.graphOwner = FSMHelper::SetupAsTemplate("Common/All", h.world.get(), &h.world->fsmManager->GetSystem());
  shoot.OnCardChange(skill, owner);
  EXPECT_FALSE(skill.mapping) << "deferred";
  shoot.OnStart(skill, owner);
  // The start raises only its own event, 106. The card change stays pending and comes as 105 with
  // the next update, which brings "n" to 2.
  EXPECT_EQ(skill.mapping->GetValue<int>("last"), 106);
  shoot.OnUpdate(skill, owner, 0.02f);
  EXPECT_EQ(skill.mapping->GetValue<int>("last"), 105);
  EXPECT_EQ(skill.mapping->GetValue<int>("n"), 2);
}

TEST(GraphHostingTest, TaskClocksAndPerFrameGraphsRunInTheLoopSystemBetweenStarts) {
  GraphBundles bundles;
  const std::string instant = "Taskweave.Tasks.Actions.SetGraphInstant";
  Json timeout = Task("Taskweave.Tasks.Conditions.Timeout", {{"timeout", 0.5}});
  // Event 2 enters "go", which turns instant mode off, and the graph moves on to "wait" at once.
  // It leaves that state after the 0.5 second time-out for "done", which counts and turns instant
  // mode on again.
  Json doc = GraphDoc(
      {ActionState("idle", {}), ActionState("go", {Task(instant, {{"inIntantNext", false}})}), ActionState("wait", {}),
       ActionState("done", {HostingAdd("n", 1), Task(instant, {{"inIntantNext", true}})})},
      {Transition("go", "wait"), Transition("wait", "done", timeout)}, {{"n", VarDecl("int", 0)}}, {{1, "idle"}, {2, "go"}});
  bundles.Add("Common", "Loop", doc, false);
  ASSERT_TRUE(FSMBundleHelper::LoadBundle("Common", bundles.files(), bundles));
  BattleHarness h = HostingWorld();
  // Only this test steps frames, so it needs the systems that advance the time and run the graph
  // loop. The other tests call the processes and starts directly.
  BattleSystemRegistry systems;
  systems.Register<TimeSystem>("TimeSystem");
  systems.Register<FSMSystem>("FSMSystem");
  h.StartSystems(systems);

  auto owner = h.world->fsmManager->GetFSM("Common/Loop");
  BuffData unit;
  FSMBatHelper::Start(owner.get(), 1, unit);
  FSMBatHelper::Start(owner.get(), 2, unit);
  const auto& store = FSMBatHelper::PropMapping(unit);
  EXPECT_EQ(store->GetValue<int>("n"), 0);
  // The second start has already passed through "go" when it returns. The graph now stands in
  // "wait", where only the time-out can move it.
  EXPECT_EQ(owner->currentRootStateName(), "wait");
  LoopSystem& loop = h.world->fsmManager->GetSystem();
  EXPECT_EQ(loop.CallCount(), 2u) << "the graph's tick and the time-out's clock";
  // Three frames of 0.1 make 0.3 seconds, short of the 0.5 time-out. The five that follow bring
  // the total to 0.8, well past it, so the check does not hang on rounding near the limit.
  h.StepFrames(3, 0.1f);
  EXPECT_EQ(store->GetValue<int>("n"), 0);
  h.StepFrames(5, 0.1f);
  EXPECT_EQ(store->GetValue<int>("n"), 1);
  EXPECT_EQ(owner->currentRootStateName(), "done");
  EXPECT_TRUE(owner->graph()->InstantNext);
  // Taken after "done" was entered: one callback is left, the graph's own tick. Five more frames
  // must change neither this number nor "n".
  const std::size_t calls = loop.CallCount();
  h.StepFrames(5, 0.1f);
  EXPECT_EQ(store->GetValue<int>("n"), 1) << "back to instant: the graph waits for its next start";
  EXPECT_EQ(loop.CallCount(), calls);
  EXPECT_EQ(calls, 1u) << "the time-out's clock left with its state";
}

// A passive skill has no graph here. Its CanvasParam adds to the owner's attributes and to named
// values in the store of the skill that BaseID points to.
TEST(GraphHostingTest, APassiveSkillRaisesAttributesAndFeedsItsBaseSkillsStore) {
  BattleWorldBuilder builder;
  config::Skill passive;
  passive.ID = 2;
  passive.BaseID = 1;
  // Attribute names match without regard to case ("attackpct" is AttackPct) or by number.
  // "Nonsense" and "64" stand before "5" so that the test shows the entries after them still
  // taking effect.
  passive.CanvasParam =
      R"({"attrs": [{"name": "attackpct", "value": 0.5}, {"name": "Nonsense", "value": 9}, {"name": "64", "value": 9},
                    {"name": "5", "value": 2}],
          "vars": [{"name": "bonus", "value": 1.5}]})";
  builder.Tables().Add(passive);
  BattleHarness h = builder.Build();
  Actor owner;
  owner.attribute = std::make_shared<Attribute>();
  owner.skilList = std::make_shared<core::RefStructList<SkillData>>();
  SkillData& base = owner.skilList->AddRef();
  base.id = 1;
  SkillData skill;
  skill.id = 2;
  FSMSkillPassive process(*h.world);
  process.GenConfigBlackboard(skill, *h.world->Tables().GetSkill(2));
  process.OnStart(skill, owner);
  process.OnStart(skill, owner);
  // OnStart ran twice and the values add up: 0.5 + 0.5 gives 1.0, 2 + 2 gives 4.0 for Speed, and
  // 1.5 + 1.5 gives 3.0 for "bonus".
  EXPECT_DOUBLE_EQ((*owner.attribute)[AttributeType::AttackPct], 1.0);
  EXPECT_DOUBLE_EQ((*owner.attribute)[AttributeType::Speed], 4.0) << "a number names the type by value";
  // The base skill was added with an id and no store, so the store seen here was created by the
  // passive skill's start.
  ASSERT_TRUE(owner.skilList->Ref(0).mapping);
  EXPECT_FLOAT_EQ(owner.skilList->Ref(0).mapping->GetValue<float>("bonus"), 3.0f);
}

TEST(GraphHostingTest, BuffsKeepTheirNamedFloatsInTheirGraphStore) {
  const BuffServices& services = BuffServices::Installed();
  ASSERT_TRUE(services.GetMappingFloat && services.SetMappingFloat);
  BuffData buff;
  // The buff has no store yet, and the first write creates it. The value is then readable both
  // directly from the store and through the service.
  services.SetMappingFloat(buff, "factor", 1.25f);
  ASSERT_TRUE(buff.mapping);
  EXPECT_FLOAT_EQ(buff.mapping->GetValue<float>("factor"), 1.25f);
  EXPECT_FLOAT_EQ(services.GetMappingFloat(buff, "factor"), 1.25f);
}

TEST(GraphHostingTest, ValueStores) {
  auto m = BatFSMMapping::Alloc();
  // Reading an absent name gives 0 and also creates the entry as an int, which is why the size is
  // 1 afterwards. The float read and the float write that follow meet this int and leave it alone.
  EXPECT_EQ(m->GetValue<int>("x"), 0);
  EXPECT_EQ(m->size(), 1u);
  EXPECT_EQ(m->GetValue<float>("x"), 0.0f);
  m->SetValue<float>("x", 2.5f);
  EXPECT_EQ(m->GetValue<float>("x"), 0.0f) << "a name holds one kind of value";
  // Adding to an absent name starts from 0, so the two calls give 3 and then 6. The kind of the
  // entry comes from the argument: 3 makes an int, 1.5f a float.
  m->AddValue("n", 3);
  m->AddValue("n", 3);
  EXPECT_EQ(m->GetValue<int>("n"), 6);
  m->AddValue("f", 1.5f);
  EXPECT_FLOAT_EQ(m->GetValue<float>("f"), 1.5f);
  EXPECT_FALSE(m->IsPreset("n"));
  EXPECT_TRUE(m->IsSetuped());
  // Release takes the caller's pointer and clears it, so the store cannot be used through it after
  // going back to the pool.
  BatFSMMapping::Release(m);
  EXPECT_FALSE(m);
  auto again = BatFSMMapping::Alloc();
  EXPECT_EQ(again->size(), 0u) << "a store comes back from the pool empty";
}

// A blackboard bound to store after store reads and writes each store's own
// values, however the two change between bindings: names the store creates
// after the blackboard bound it, another blackboard bound in between, the store
// emptied, a variable of the blackboard replaced by one of another kind or added.
TEST(GraphHostingTest, ABlackboardFollowsEachStoreItIsBoundTo) {
  auto a = BatFSMMapping::Alloc();
  auto b = BatFSMMapping::Alloc();
  graph::Blackboard board;
  board.AddVariable<int>("n", 0);
  board.AddVariable<float>("t", 0);
  graph::Blackboard another;
  another.AddVariable<int>("n", 0);
  // Looks the variable up on every call, because the blackboard may replace the object behind a
  // name and a kept pointer would then be stale.
  auto n = [&board] { return board.GetVariable<int>("n"); };

  board.InitializePropertiesBindingX(a, false);
  n()->SetValue(3);
  board.InitializePropertiesBindingX(b, false);
  EXPECT_EQ(n()->GetValue(), 0) << "b holds no n yet";
  n()->SetValue(5);
  b->SetValue<float>("t", 2.5f);
  board.InitializePropertiesBindingX(a, false);
  EXPECT_EQ(n()->GetValue(), 3);
  EXPECT_FLOAT_EQ(board.GetVariable<float>("t")->GetValue(), 0.0f);
  board.InitializePropertiesBindingX(b, false);
  EXPECT_EQ(n()->GetValue(), 5);
  EXPECT_FLOAT_EQ(board.GetVariable<float>("t")->GetValue(), 2.5f) << "t was created in b after the first binding";

  another.InitializePropertiesBindingX(b, false);
  another.GetVariable<int>("n")->SetValue(6);
  // Binding to a in between makes the next line a real change of store, so the board has to pick
  // up the 6 that the other blackboard wrote into b.
  board.InitializePropertiesBindingX(a, false);
  board.InitializePropertiesBindingX(b, false);
  EXPECT_EQ(n()->GetValue(), 6) << "both blackboards' n is b's";

  // The store is emptied while the board is bound to it and then bound again. Anything the board
  // remembered about b's old entries must not be used.
  b->Reset();
  board.InitializePropertiesBindingX(b, false);
  EXPECT_EQ(n()->GetValue(), 0) << "the emptied store's n is gone";
  n()->SetValue(8);
  EXPECT_EQ(b->GetValue<int>("n"), 8);

  // Adding a name that exists with another kind replaces the variable. a's entry stays an int, so
  // the float variable reads 0 from it and its write of 1.5 leaves the 3 untouched.
  board.AddVariable<float>("n", 0);
  board.InitializePropertiesBindingX(a, false);
  EXPECT_FLOAT_EQ(board.GetVariable<float>("n")->GetValue(), 0.0f) << "a's n is an int";
  board.GetVariable<float>("n")->SetValue(1.5f);
  EXPECT_EQ(a->GetValue<int>("n"), 3);
  board.AddVariable<int>("m", 0);
  a->SetValue<int>("m", 4);
  board.InitializePropertiesBindingX(b, false);
  board.InitializePropertiesBindingX(a, false);
  EXPECT_EQ(board.GetVariable<int>("m")->GetValue(), 4);

  // The board is still bound to a, so it lets go before both stores return to the pool, from where
  // they can be handed to another user.
  board.UnBind();
  BatFSMMapping::Release(a);
  BatFSMMapping::Release(b);
}

// A blackboard holds the store it bound its variables to: a variable it lets go
// while bound (removed, replaced by another kind, or the blackboard gone) keeps
// that store alive and goes on reading and writing it, also after the
// blackboard moved on to another store.
TEST(GraphHostingTest, AVariableLeavingItsBlackboardKeepsItsStore) {
  std::shared_ptr<graph::VariableBase> removed, replaced, survivor;
  auto other = BatFSMMapping::Alloc();
  {
    auto store = BatFSMMapping::Alloc();
    graph::Blackboard board;
    board.AddVariable<int>("a", 0);
    board.AddVariable<int>("b", 0);
    board.AddVariable<int>("c", 0);
    board.InitializePropertiesBindingX(store, false);
    board.GetVariable<int>("a")->SetValue(1);
    board.GetVariable<int>("b")->SetValue(2);
    board.GetVariable<int>("c")->SetValue(3);
    // These copies keep the variable objects alive after the blackboard drops them. The three then
    // part ways: "a" is removed, "b" replaced and "c" still on the board when it moves to the
    // other store.
    removed = board.variables().at("a");
    replaced = board.variables().at("b");
    survivor = board.variables().at("c");
    board.RemoveVariable("a");
    board.AddVariable<float>("b", 0);
    board.InitializePropertiesBindingX(other, false);
    // Drops only the test's own pointer. Release is not used because it would give the store back
    // to the pool, while here the removed and replaced variables must be what keeps it alive.
    store.reset();
  }
  // The cast is right for all three, "b" included: the board now has a float of that name, but the
  // kept object is the int it replaced.
  auto value = [](const std::shared_ptr<graph::VariableBase>& v) { return static_cast<graph::Variable<int>&>(*v).GetValue(); };
  EXPECT_EQ(value(removed), 1);
  EXPECT_EQ(value(replaced), 2);
  EXPECT_EQ(value(survivor), 0) << "bound to the other store when the blackboard went";
  static_cast<graph::Variable<int>&>(*removed).SetValue(7);
  // The write of 7 reaches the old store only: "b" in that store keeps its 2, and the other store
  // still reads 0 for "a".
  EXPECT_EQ(value(removed), 7);
  EXPECT_EQ(value(replaced), 2);
  EXPECT_EQ(other->GetValue<int>("a"), 0);
  // The variables go first because `survivor` is still bound to the other store, which is about to
  // return to the pool.
  removed.reset();
  replaced.reset();
  survivor.reset();
  BatFSMMapping::Release(other);
}

// A bound variable reads and writes the store it is bound to now: after a
// rebinding, after its store is emptied (as the pool does before handing it to
// another unit), and through a name that holds another kind there.
TEST(GraphHostingTest, ABoundVariableFollowsItsStore) {
  auto a = BatFSMMapping::Alloc();
  auto b = BatFSMMapping::Alloc();
  auto other = BatFSMMapping::Alloc();
  // The 7 is the variable's own value. While bound to a store without "n" it reads 0 and not 7.
  graph::Variable<int> v("n", 7);
  v.InitializePropertyBindingX(a, false);
  v.SetValue(3);
  EXPECT_EQ(a->GetValue<int>("n"), 3);
  v.InitializePropertyBindingX(b, false);
  EXPECT_EQ(v.GetValue(), 0) << "b holds no n yet";
  v.SetValue(5);
  EXPECT_EQ(b->GetValue<int>("n"), 5);
  v.InitializePropertyBindingX(a, false);
  EXPECT_EQ(v.GetValue(), 3);
  a->Reset();
  EXPECT_EQ(v.GetValue(), 0) << "the emptied store's n is gone";
  v.SetValue(9);
  EXPECT_EQ(a->GetValue<int>("n"), 9);
  other->SetValue<float>("n", 1.5f);
  v.InitializePropertyBindingX(other, false);
  EXPECT_EQ(v.GetValue(), 0) << "other's n is a float";
  // The store holds a float under this name, so the write does not reach it and its 1.5 stays. The
  // variable keeps the 4 itself, and that is what it returns once unbound.
  v.SetValue(4);
  EXPECT_FLOAT_EQ(other->GetValue<float>("n"), 1.5f);
  v.UnBind();
  EXPECT_EQ(v.GetValue(), 4) << "unbound, the variable's own value";
  BatFSMMapping::Release(a);
  BatFSMMapping::Release(b);
  BatFSMMapping::Release(other);
}

}  // namespace
}  // namespace battle
