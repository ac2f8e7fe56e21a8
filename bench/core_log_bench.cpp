// A log call below the threshold must cost one comparison and never build its
// text. Trace is below the default threshold (Info).
#include <benchmark/benchmark.h>

#include <string>

#include "core/Log.h"

namespace {

void BM_LogFilteredLiteral(benchmark::State& state) {
  for (auto _ : state) core::Log::Trace("[Bench] never written");
}
BENCHMARK(BM_LogFilteredLiteral);

void BM_LogFilteredCallable(benchmark::State& state) {
  int frame = 0;
  for (auto _ : state) {
    core::Log::Trace([&] { return "[Bench] frame " + std::to_string(frame); });
    benchmark::DoNotOptimize(++frame);
  }
}
BENCHMARK(BM_LogFilteredCallable);

void BM_LogIsEnabled(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(core::Log::IsEnabled(core::LogLevel::Trace));
}
BENCHMARK(BM_LogIsEnabled);

// For scale: what building the text alone would cost had it not been deferred.
void BM_LogTextBuilt(benchmark::State& state) {
  int frame = 0;
  for (auto _ : state) {
    std::string text = "[Bench] frame " + std::to_string(frame++);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_LogTextBuilt);

}  // namespace
