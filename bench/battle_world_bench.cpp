// The battle world's per-frame overhead and the cost of resolving units by UID.
//   battle_world_bench --benchmark_filter=Lookup
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BattleBenchKit.h"
#include "battle/core/BattleSystems.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/TimeSystem.h"
#include "battle/testing/TestUnits.h"

namespace {

// A system in every phase that does nothing, standing in for each of the battle's systems.
class IdleBenchSystem final : public core::IUpdateSystem, public core::IFixedUpdateSystem, public core::ILateUpdateSystem {
 public:
  explicit IdleBenchSystem(battle::BattleWorld&) {}
  void OnUpdate(float) override {}
  void OnFixedUpdate(float) override {}
  void OnLateUpdate(float) override {}
};

// A fixed step, an update and a late update every iteration (not the harness's accumulator).
void RunFrames(benchmark::State& state, const battle::BattleSystemRegistry& registry) {
  battle::testkit::BattleHarness h = bench::BattleBenchWorld();
  battle::BattleSystems& systems = h.StartSystems(registry);
  for (auto _ : state) {
    systems.OnFixedUpdate(0.02f);
    systems.OnUpdate(1.0f / 60);
    systems.OnLateUpdate(1.0f / 60);
    benchmark::DoNotOptimize(h.world->frame);
  }
  state.counters["systems"] = static_cast<double>(systems.Count());
}

// An empty world's frame with the systems built so far.
void BM_EmptyWorldFrame(benchmark::State& state) { RunFrames(state, battle::BattleSystemRegistry::Installed()); }
BENCHMARK(BM_EmptyWorldFrame);

// The same with a do-nothing system under every name of the running order: the frame's own overhead.
void BM_EmptyWorldFrameAllSystems(benchmark::State& state) {
  battle::BattleSystemRegistry registry;
  battle::testkit::BattleHarness probe = bench::BattleBenchWorld();
  for (const std::string& name : battle::BattleSystems::RunningOrder(*probe.world)) registry.Register<IdleBenchSystem>(name);
  registry.Register<battle::TimeSystem>("TimeSystem");
  RunFrames(state, registry);
}
BENCHMARK(BM_EmptyWorldFrameAllSystems);

struct LookupFixture {
  battle::testkit::BattleHarness harness = bench::BattleBenchWorld();
  battle::BattleWorld* world = harness.world.get();
  std::vector<battle::UID> uids;
  std::vector<battle::Actor*> byIndex;
  std::vector<int> order;

  explicit LookupFixture(int units) {
    for (int i = 0; i < units; ++i) uids.push_back(battle::testkit::AddUnit(*world, battle::IDType::Enemy));
    for (int i = 0; i < units; ++i) byIndex.push_back(&world->enemyList.Ref(i).actor);
    // A fixed scattered visiting order, the same for both lookups.
    for (int i = 0; i < 4096; ++i) order.push_back((i * 7919) % units);
  }
};

void BM_LookupByUid(benchmark::State& state) {
  LookupFixture f(static_cast<int>(state.range(0)));
  std::size_t k = 0;
  for (auto _ : state) {
    battle::Actor& a = f.world->GetActor(f.uids[static_cast<std::size_t>(f.order[k++ & 4095])]);
    benchmark::DoNotOptimize(a.hp.val);
  }
}
BENCHMARK(BM_LookupByUid)->Arg(64)->Arg(512)->Arg(2000);

void BM_LookupByPlainIndex(benchmark::State& state) {
  LookupFixture f(static_cast<int>(state.range(0)));
  std::size_t k = 0;
  for (auto _ : state) {
    battle::Actor* a = f.byIndex[static_cast<std::size_t>(f.order[k++ & 4095])];
    benchmark::DoNotOptimize(a->hp.val);
  }
}
BENCHMARK(BM_LookupByPlainIndex)->Arg(64)->Arg(512)->Arg(2000);

// A stale id (its unit moved by a removal) costs the instance scan.
void BM_LookupStaleUid(benchmark::State& state) {
  LookupFixture f(static_cast<int>(state.range(0)));
  const battle::UID moved = f.uids.back();
  f.world->enemyList.RemoveAt(static_cast<int>(state.range(0)) / 2);  // the last unit moves to the middle
  for (auto _ : state) {
    battle::Actor& a = f.world->GetActor(moved);
    benchmark::DoNotOptimize(a.hp.val);
  }
}
BENCHMARK(BM_LookupStaleUid)->Arg(64)->Arg(512)->Arg(2000);

}  // namespace
