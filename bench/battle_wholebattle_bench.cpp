// The whole-battle harness headless: a 180-second stage battle on the real
// battle rules (two heroes with shooting, aura and card skills, the wall's
// skill, a pet, graph-driven buffs, two waves of enemies that shoot back, loot
// and pick-ups, the verifier's reports) from its start data to its end
// request, with no display factory and no audio. Each iteration is one whole
// battle. Reported: battle-seconds per wall-second, frames per wall-second,
// the peak of live heap bytes during a battle and the process's peak resident
// set.
//   battle_wholebattle_bench --benchmark_filter=WholeBattle
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "battle/result/testing/WholeBattleHarness.h"
#include "core/Log.h"

namespace {
// Live heap bytes and their peak, counted by the global allocation functions.
std::atomic<long long> g_liveBytes{0};
std::atomic<long long> g_peakBytes{0};

void* CountedAlloc(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  const long long now = g_liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed) +
                        static_cast<long long>(malloc_usable_size(p));
  long long peak = g_peakBytes.load(std::memory_order_relaxed);
  while (now > peak && !g_peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
  return p;
}

void CountedFree(void* p) noexcept {
  if (!p) return;
  g_liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}
}  // namespace

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedFree(p); }

namespace {

double PeakRssMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// range(0): 1 keeps the per-frame digests the determinism test takes, 0 runs without them.
void BM_WholeBattle(benchmark::State& state) {
  core::Log::SetLevel(core::LogLevel::Error);
  battle::testkit::WholeBattleScript script;
  script.seed = 7;
  script.headless = true;
  script.digests = state.range(0) != 0;
  double battleSeconds = 0;
  long long frames = 0;
  long long heapPeak = 0;
  long long casts = 0;
  for (auto _ : state) {
    const long long before = g_liveBytes.load();
    g_peakBytes.store(before);
    const battle::testkit::WholeBattleRun run = battle::testkit::RunWholeBattle(script);
    benchmark::DoNotOptimize(run.endRequests.data());
    if (run.result != 1 || run.endRequests.size() != 1 || run.cardsTaken == 0 || run.wallHP >= run.wallHPMax) {
      state.SkipWithError("the battle did not run its course (no win, no end request, no cards or no fight)");
      break;
    }
    casts += run.heroCasts + run.wallSkillCasts + run.petCasts;
    battleSeconds += run.time;
    frames += run.frames;
    heapPeak = std::max(heapPeak, g_peakBytes.load() - before);
  }
  state.counters["battle_s_per_wall_s"] = benchmark::Counter(battleSeconds, benchmark::Counter::kIsRate);
  state.counters["frames_per_wall_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["casts_per_battle"] = benchmark::Counter(static_cast<double>(casts), benchmark::Counter::kAvgIterations);
  state.counters["heap_peak_MB"] = static_cast<double>(heapPeak) / (1024.0 * 1024.0);
  state.counters["rss_peak_MB"] = PeakRssMB();
}
BENCHMARK(BM_WholeBattle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
