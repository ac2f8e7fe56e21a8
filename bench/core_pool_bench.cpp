// Pools after warm-up: a get and a release of a plain object, and one trim
// pass of the pool manager over 1,000 registered pools.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/ObjectPool.h"
#include "core/ObjectPoolMgr.h"

namespace {

struct BenchBullet : core::IClear {
  float x = 0, y = 0, speed = 0;
  void Clear() override { x = y = speed = 0; }
};
using BulletPtr = std::unique_ptr<BenchBullet>;

void BM_PoolGetRelease(benchmark::State& state) {
  core::ObjectPool<BulletPtr> pool("Bullets", [] { return std::make_unique<BenchBullet>(); });
  pool.Release(pool.Get());
  for (auto _ : state) {
    BulletPtr b = pool.Get();
    b->speed = 3;
    benchmark::DoNotOptimize(b.get());
    pool.Release(std::move(b));
  }
}
BENCHMARK(BM_PoolGetRelease);

// A gameplay-like mix: 64 objects out at once, then all back.
void BM_PoolGetReleaseBurst(benchmark::State& state) {
  core::ObjectPool<BulletPtr> pool("Bullets", [] { return std::make_unique<BenchBullet>(); });
  std::vector<BulletPtr> out;
  out.reserve(64);
  for (auto _ : state) {
    for (int i = 0; i < 64; ++i) out.push_back(pool.Get());
    for (auto& b : out) pool.Release(std::move(b));
    out.clear();
  }
  state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_PoolGetReleaseBurst);

void BM_TrimPass(benchmark::State& state) {
  const int poolCount = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<core::ObjectPool<BulletPtr>>> pools;
  for (int i = 0; i < poolCount; ++i) {
    pools.push_back(std::make_unique<core::ObjectPool<BulletPtr>>("Pool", [] { return std::make_unique<BenchBullet>(); }));
  }
  auto refill = [&pools] {
    for (auto& p : pools) {
      while (p->Count() < 20) p->Release(std::make_unique<BenchBullet>());
      p->Release(p->Get());  // keeps a small part in use, so that each pass trims a little
    }
  };
  refill();
  float now = 0;
  core::ObjectPoolMgr::Tick(now);
  for (auto _ : state) {
    state.PauseTiming();
    refill();
    state.ResumeTiming();
    now += 10.0f;
    core::ObjectPoolMgr::Tick(now);
  }
  state.SetItemsProcessed(state.iterations() * poolCount);
}
BENCHMARK(BM_TrimPass)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
