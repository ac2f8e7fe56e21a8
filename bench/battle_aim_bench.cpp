// Aiming at shot time with 500 enemies on the standard 20 x 40 field: the
// densest grid point (the summed-window grid and, for comparison, the plain
// scan of every point against every enemy) and the linear searches a shot
// makes (nearest, random, lowest, strongest), with heap allocations per call.
//   battle_aim_bench --benchmark_filter=Aim
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "BattleBenchKit.h"
#include "BenchAllocations.h"
#include "battle/core/BattleWorld.h"
#include "battle/skill/AimHelper.h"
#include "battle/testing/TestUnits.h"

namespace {

battle::testkit::BattleHarness MakeAimWorld(int enemies) {
  battle::testkit::BattleHarness h = bench::BattleBenchWorld();
  std::mt19937 gen(5);
  std::uniform_real_distribution<float> ux(-10, 10), uy(-20, 20);
  for (int i = 0; i < enemies; ++i) battle::testkit::AddEnemyAt(*h.world, {ux(gen), uy(gen), 0}, 100 + i);
  return h;
}

// The scan as the rule is written: every grid point against every enemy.
platform::Vector3 AimPlainDensity(battle::BattleWorld& w, float r) {
  int best = 0;
  platform::Vector3 out;
  for (float y = -20; y <= 20; y += 1) {
    for (float x = -10; x <= 10; x += 1) {
      int n = 0;
      for (int i = 0; i < w.enemyList.Count(); ++i) {
        battle::Actor& a = w.enemyList.Ref(i).actor;
        if (battle::AimHelper::IsAimable(a, false) && std::fabs(a.body.pos.x - x) <= r && std::fabs(a.body.pos.y - y) <= r) {
          ++n;
        }
      }
      if (n > best) {
        best = n;
        out = {x, y, 0};
      }
    }
  }
  return out;
}

void BM_AimMaxDensity(benchmark::State& state) {
  battle::testkit::BattleHarness h = MakeAimWorld(static_cast<int>(state.range(0)));
  battle::BattleWorld* world = h.world.get();
  benchmark::DoNotOptimize(battle::AimHelper::GetMaxDensityPos(*world, world->enemyList, false, 2, 1e9f));
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) {
    benchmark::DoNotOptimize(battle::AimHelper::GetMaxDensityPos(*world, world->enemyList, false, 2, 1e9f));
  }
  state.counters["allocs/call"] = bench::AllocationsPer(before, state.iterations());
}
BENCHMARK(BM_AimMaxDensity)->Arg(500);

void BM_AimMaxDensityPlainScan(benchmark::State& state) {
  battle::testkit::BattleHarness h = MakeAimWorld(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(AimPlainDensity(*h.world, 2));
}
BENCHMARK(BM_AimMaxDensityPlainScan)->Arg(500);

// One shot's searches: nearest, random, lowest and strongest from the wall line.
void BM_AimLinearSearchesPerShot(benchmark::State& state) {
  battle::testkit::BattleHarness h = MakeAimWorld(static_cast<int>(state.range(0)));
  battle::BattleWorld* world = h.world.get();
  const platform::Vector3 muzzle{0, -15, 0};
  battle::IRandomSource& random = *world->random;
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) {
    using battle::AimMode;
    for (AimMode m : {AimMode::Nearest, AimMode::Random, AimMode::MinY, AimMode::HPMax}) {
      benchmark::DoNotOptimize(battle::AimHelper::FindEnemy(static_cast<int>(m), world->enemyList, muzzle, 30, false, random,
                                                            battle::AimHelper::kNoMinY));
    }
  }
  state.counters["allocs/shot"] = bench::AllocationsPer(before, state.iterations());
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_AimLinearSearchesPerShot)->Arg(500);

}  // namespace
