// The sample battle with its graphs, headless: the demo account's section battle on map 101
// from the packed sample tables and the packed graph bundles (build/bench/testdata), the start
// data the local server's scripts give, every unit on its built-in or graph-driven process,
// from the first frame to the result check's win. Each iteration is one whole battle (the
// tables and bundles are read once). Reported beside battle_wholebattle_bench (the in-memory
// whole battle): battle-seconds per wall-second and frames per wall-second.
//   battle_samplebattle_bench --benchmark_filter=SampleBattle
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchQuiet.h"
#include "battle/testing/SampleBattle.h"
#include "core/Log.h"

namespace {

void BM_SampleBattle(benchmark::State& state) {
  core::Log::SetLevel(core::LogLevel::Error);
  // The build tree and the source tree this program was built from, unless the caller names them.
  setenv("CLIENT_BINARY_DIR", CLIENT_BENCH_BINARY_DIR, 0);
  static battle::testkit::SampleData data;
  if (!data.error().empty()) {
    state.SkipWithError(data.error().c_str());
    return;
  }
  const battle::BattleInitData init = battle::testkit::SampleSectionStartData(CLIENT_BENCH_SOURCE_DIR, 101);
  battle::testkit::SampleBattleOptions options;
  options.seed = 11;
  options.headless = true;
  options.count = false;
  double battleSeconds = 0;
  long long frames = 0;
  bench::QuietLog quiet;
  for (auto _ : state) {
    const battle::testkit::SampleBattleRun run = battle::testkit::RunSampleBattle(data, init, options);
    if (run.result != 1 || run.damageDealt <= 0) {
      state.SkipWithError("the sample battle did not run its course (no win or no fight)");
      break;
    }
    battleSeconds += run.time;
    frames += run.frames;
  }
  state.counters["battle_s_per_wall_s"] = benchmark::Counter(battleSeconds, benchmark::Counter::kIsRate);
  state.counters["frames_per_wall_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SampleBattle)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
