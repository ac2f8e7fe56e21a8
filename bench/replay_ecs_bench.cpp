// The entity-component core: walking a type group of 10,000 entities, reading
// one component and writing another, against a plain array of the same
// structs (the goal: at most 5 times its time), and making and destroying
// 10,000 entities from warm pools (the goal: no allocation).
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchAllocations.h"
#include "replay/core/Context.h"

namespace {

constexpr int kEntities = 10000;

class Position : public replay::Component {
 public:
  float x = 0, y = 0;
  void Clear() override { x = y = 0; }
};

class Velocity : public replay::Component {
 public:
  float dx = 1, dy = 2;
  void Clear() override { dx = 1, dy = 2; }
};

class Mover : public replay::Entity {
 public:
  Position position;
  Velocity velocity;

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&position, &velocity}; }
};

struct PlainMover {
  Position position;
  Velocity velocity;
};

void BM_GroupWalk(benchmark::State& state) {
  replay::Context context;
  auto& movers = context.GetGroup<Mover>();
  for (int i = 0; i < kEntities; ++i) context.CreateEntity<Mover>()->SetDirty();
  for (auto _ : state) {
    for (Mover* m : movers.GetEntities()) {
      m->position.x += m->velocity.dx;
      m->position.y += m->velocity.dy;
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_GroupWalk);

void BM_PlainArrayWalk(benchmark::State& state) {
  std::vector<PlainMover> movers(kEntities);
  for (auto _ : state) {
    for (PlainMover& m : movers) {
      m.position.x += m.velocity.dx;
      m.position.y += m.velocity.dy;
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_PlainArrayWalk);

void BM_MakeAndDestroyFromWarmPools(benchmark::State& state) {
  replay::Context context;
  auto& movers = context.GetGroup<Mover>();
  std::vector<Mover*> made;
  made.reserve(kEntities);
  auto round = [&] {
    for (int i = 0; i < kEntities; ++i) {
      Mover* m = context.CreateEntity<Mover>();
      m->position.x = static_cast<float>(i);
      m->SetDirty();
      made.push_back(m);
    }
    for (Mover* m : made) m->Destroy();
    made.clear();
    context.ClearDirty();
  };
  round();  // warms the pools and the sets
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) round();
  const double allocations = bench::AllocationsPer(before, state.iterations());
  benchmark::DoNotOptimize(movers.Count());
  state.counters["allocs/round"] = allocations;
  state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_MakeAndDestroyFromWarmPools);

}  // namespace
