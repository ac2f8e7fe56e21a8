// Battle graph starts for 200 units sharing one graph: bind the unit's value
// store, write its ids, run to rest; the per-frame Update event of 200 enemies;
// and the cheap refusal of an event the graph has no state for.
//   battle_graph_bench --benchmark_filter=Start
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/core/BattleWorld.h"
#include "battle/core/NpcEntity.h"
#include "battle/graph/BatFSMMapping.h"
#include "battle/graph/FSMBatHelper.h"
#include "battle/graph/FSMHelper.h"
#include "battle/graph/FSMManager.h"
#include "battle/graph/FSMProcesses.h"
#include "battle/graph/GraphLoader.h"
#include "core/Log.h"
#include "data/BinaryBundle.h"
#include "data/BundleBuilder.h"
#include "data/BundleFilesManager.h"

namespace {

using Json = nlohmann::json;

Json BenchSet(const std::string& var, int op, Json b) {
  return Json{{"$type", "Taskweave.Tasks.Actions.SetInt"}, {"valueA", {{"_name", var}}}, {"Operation", op}, {"valueB", b}};
}

// Begin (400): hp = 100, count += 1, then on to "armed" while count >= 1 (marks armed = self).
// Update (401): ticks += 1, time += 0.016.
Json BenchDoc() {
  auto state = [](const std::string& uid, std::vector<Json> actions) {
    return Json{{"$type", "Taskweave.StateMachines.ActionState"}, {"_UID", uid}, {"_name", uid},
                {"_transitionEvaluation", 1}, {"_actionList", {{"executionMode", 0}, {"actions", actions}}}};
  };
  Json cond{{"$type", "Taskweave.Tasks.Conditions.CheckInt"}, {"valueA", {{"_name", "count"}}}, {"checkType", 3}, {"valueB", 1}};
  Json addTime{{"$type", "Taskweave.Tasks.Actions.SetFloat"}, {"valueA", {{"_name", "time"}}}, {"Operation", 1}, {"valueB", 0.016}};
  Json vars = Json::object();
  for (const char* n : {"hp", "count", "ticks", "armed", "self", "caster", "target"}) vars[n] = {{"$type", "int"}, {"_value", 0}};
  vars["time"] = {{"$type", "float"}, {"_value", 0.0}};
  return Json{{"_type", "Taskweave.StateMachines.FSM"},
              {"_nodes", {state("begin", {BenchSet("hp", 0, 100), BenchSet("count", 1, 1)}),
                          state("armed", {BenchSet("armed", 0, {{"_name", "self"}})}),
                          state("update", {BenchSet("ticks", 1, 1), addTime})}},
              {"_connections", {{{"_sourceNode", "begin"}, {"_targetNode", "armed"}, {"_condition", cond}}}},
              {"_localBlackboard", {{"_variables", vars}}},
              {"_startEvents", {{{"graphEvent", {{"mValue", 400}}}, {"nodeUID", "begin"}},
                                {{"graphEvent", {{"mValue", 401}}}, {"nodeUID", "update"}}}}};
}

struct BenchGraphs {
  data::BinaryBundle defaultBundle{"Default", true};
  data::BundleFilesManager files{defaultBundle};
  std::unique_ptr<battle::BattleWorld> world = std::make_unique<battle::BattleWorld>();
  std::shared_ptr<battle::FSMManager> manager;
  std::shared_ptr<battle::GraphOwner> owner;
  std::vector<battle::NpcEntity> units = std::vector<battle::NpcEntity>(200);

  BenchGraphs() {
    core::Log::SetLevel(core::LogLevel::Error);
    files.Init("", true);
    battle::FSMHelper::ResetProcessState();
    battle::FSMHelper::InitEnv(files);
    battle::graph::RTGraphJsonSystem::FSMUseBson = true;
    data::BundleBuilder b;
    b.Add("Enemy", Json::to_bson(BenchDoc()));
    files.GetBundles("Common", false)->LoadBin("data_Common", b.Build(), true);
    manager = std::make_shared<battle::FSMManager>(*world);
    world->fsmManager = manager;
    owner = manager->GetFSM("Common/Enemy");
    for (int i = 0; i < 200; ++i) units[static_cast<std::size_t>(i)].uid = 1000 + i;
  }
};

void BM_GraphStart200Units(benchmark::State& state) {
  BenchGraphs g;
  for (auto _ : state) {
    for (auto& npc : g.units) battle::FSMBatHelper::Start(g.owner.get(), 400, npc);
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_GraphStart200Units);

void BM_GraphUpdateEvent200Units(benchmark::State& state) {
  BenchGraphs g;
  battle::FSMNpc process(*g.world);
  for (auto& npc : g.units) npc.graphOwner = g.owner;
  for (auto _ : state) {
    for (auto& npc : g.units) process.OnUpdate(npc, 0.016f);
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_GraphUpdateEvent200Units);

void BM_GraphEventWithoutState200Units(benchmark::State& state) {
  BenchGraphs g;
  for (auto _ : state) {
    for (auto& npc : g.units) battle::FSMBatHelper::Start(g.owner.get(), 402, npc);
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_GraphEventWithoutState200Units);

}  // namespace
