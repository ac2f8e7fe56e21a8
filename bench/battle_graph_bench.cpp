// Battle graph starts for 200 units sharing one graph: bind the unit's value
// store, write its ids, run to rest; the per-frame Update event of 200 enemies;
// and the cheap refusal of an event the graph has no state for.
//   battle_graph_bench --benchmark_filter=Start
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattleBenchKit.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/NpcEntity.h"
#include "battle/graph/BatFSMMapping.h"
#include "battle/graph/FSMBatHelper.h"
#include "battle/graph/FSMManager.h"
#include "battle/graph/FSMProcesses.h"
#include "battle/graph/testing/GraphDocs.h"
#include "core/Log.h"

namespace {

// Begin (400): hp = 100, count += 1, then on to "armed" while count >= 1 (marks armed = self).
// Update (401): ticks += 1, time += 0.016.
battle::testkit::Json BenchDoc() {
  using namespace battle::testkit;
  using bench::SetIntTask;
  // With checkType 3 this is the count >= 1 test. The begin state adds 1 to a count declared as 0,
  // so a fresh store gives 1 >= 1 and the graph moves on to armed.
  Json atLeastOne = Task("Taskweave.Tasks.Conditions.CheckInt", {{"valueA", Var("count")}, {"checkType", 3}, {"valueB", 1}});
  std::map<std::string, Json> vars;
  for (const char* n : {"hp", "count", "ticks", "armed", "self", "caster", "target"}) vars[n] = VarDecl("int", 0);
  vars["time"] = VarDecl("float", 0.0);
  return GraphDoc({ActionState("begin", {SetIntTask("hp", 0, 100), SetIntTask("count", 1, 1)}),
                   ActionState("armed", {SetIntTask("armed", 0, Var("self"))}),
                   ActionState("update", {SetIntTask("ticks", 1, 1), bench::AddFloatTask("time", 0.016)})},
                  {Transition("begin", "armed", atLeastOne)}, std::move(vars), {{400, "begin"}, {401, "update"}});
}

// Members are destroyed in reverse order, so the units, which may hold the shared owner, go before
// the owner, manager, world and graph bundles. Keep that order when adding fields.
struct BenchGraphs {
  battle::testkit::GraphBundles graphs;
  std::unique_ptr<battle::BattleWorld> world = std::make_unique<battle::BattleWorld>();
  std::shared_ptr<battle::FSMManager> manager;
  std::shared_ptr<battle::GraphOwner> owner;
  std::vector<battle::NpcEntity> units = std::vector<battle::NpcEntity>(200);

  // The graph documents must be loaded before GetFSM asks for Common/Enemy, and the manager is
  // built on the world it is then stored in. Units get uids 1000 to 1199 but no graphOwner.
  BenchGraphs() {
    core::Log::SetLevel(core::LogLevel::Error);
    bench::LoadCommonGraphs(graphs, {{"Enemy", BenchDoc()}});
    manager = std::make_shared<battle::FSMManager>(*world);
    world->fsmManager = manager;
    owner = manager->GetFSM("Common/Enemy");
    for (int i = 0; i < 200; ++i) units[static_cast<std::size_t>(i)].uid = 1000 + i;
  }
};

// Setup stays outside the timed loop, so an iteration is 200 starts of event 400 through one
// owner, each entering at begin.
void BM_GraphStart200Units(benchmark::State& state) {
  BenchGraphs g;
  for (auto _ : state) {
    for (auto& npc : g.units) battle::FSMBatHelper::Start(g.owner.get(), 400, npc);
  }
  // Counting 200 items per iteration makes the reported rate per unit, not per frame.
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_GraphStart200Units);

void BM_GraphUpdateEvent200Units(benchmark::State& state) {
  BenchGraphs g;
  battle::FSMNpc process(*g.world);
  // The constructor leaves graphOwner empty, and this path passes OnUpdate only the unit, so the
  // shared graph is attached here before timing.
  for (auto& npc : g.units) npc.graphOwner = g.owner;
  for (auto _ : state) {
    for (auto& npc : g.units) process.OnUpdate(npc, 0.016f);
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_GraphUpdateEvent200Units);

// The document maps only events 400 and 401, so 402 finds no state to enter.
void BM_GraphEventWithoutState200Units(benchmark::State& state) {
  BenchGraphs g;
  for (auto _ : state) {
    for (auto& npc : g.units) battle::FSMBatHelper::Start(g.owner.get(), 402, npc);
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_GraphEventWithoutState200Units);

}  // namespace
