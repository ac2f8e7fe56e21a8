// StringConvert's cell parsing against std::from_chars on the same texts: the
// price of its grammar (white space, sign, overflow to the default, group
// separators for floats) and of its replaceable parser slot.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/StringConvert.h"

namespace {

// The fixed seed gives both integer benchmarks the same 4,096 texts, so their times can be
// compared.
std::vector<std::string> ConvertBenchIntegers() {
  std::mt19937 rng(11);
  std::vector<std::string> texts(4096);
  // The cast makes about half the values negative, and the shift by 0 to 30 bits varies their
  // length: 2000000000 shifted by 20 becomes 1907, while a shift by 30 leaves only -2 to 1.
  for (auto& t : texts) t = std::to_string(static_cast<std::int32_t>(rng()) >> (rng() % 31));
  return texts;
}

std::vector<std::string> ConvertBenchFloats() {
  std::mt19937 rng(13);
  std::uniform_real_distribution<double> dist(-1e6, 1e6);
  std::vector<std::string> texts(4096);
  for (auto& t : texts) {
    char buffer[32];
    // Fixed notation with three decimals needs at most 12 characters here, as in -1000000.000, so
    // the buffer cannot overflow. to_chars writes no terminating zero, hence the assign up to end.
    const auto end = std::to_chars(buffer, buffer + sizeof(buffer), dist(rng), std::chars_format::fixed, 3).ptr;
    t.assign(buffer, end);
  }
  return texts;
}

void BM_StringConvertInt32(benchmark::State& state) {
  const auto texts = ConvertBenchIntegers();
  for (auto _ : state) {
    // 64 bits wide, because 4,096 values of up to 31 bits can add up to about 2^43.
    std::int64_t sum = 0;
    for (const auto& t : texts) sum += core::StringConvert::To<std::int32_t>(t);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_StringConvertInt32);

void BM_FromCharsInt32(benchmark::State& state) {
  const auto texts = ConvertBenchIntegers();
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const auto& t : texts) {
      std::int32_t v = 0;
      // The error code can be ignored: every text came from an int32, and v would stay 0 on a
      // failure.
      std::from_chars(t.data(), t.data() + t.size(), v);
      sum += v;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_FromCharsInt32);

void BM_StringConvertDouble(benchmark::State& state) {
  const auto texts = ConvertBenchFloats();
  for (auto _ : state) {
    double sum = 0;
    for (const auto& t : texts) sum += core::StringConvert::To<double>(t);
    benchmark::DoNotOptimize(sum);
  }
  // Counts single texts, so the reported rate is parses per second and not passes over the list.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_StringConvertDouble);

void BM_FromCharsDouble(benchmark::State& state) {
  const auto texts = ConvertBenchFloats();
  for (auto _ : state) {
    double sum = 0;
    for (const auto& t : texts) {
      double v = 0;
      std::from_chars(t.data(), t.data() + t.size(), v);
      sum += v;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_FromCharsDouble);

// A whole table cell: an integer list split at the separators.
void BM_StringConvertIntList(benchmark::State& state) {
  // Eight numbers under three different separators. The list is built anew in each iteration, so
  // its allocation is part of the measured time.
  const std::string cell = "101,202;303|404,505,606,707,808";
  for (auto _ : state) {
    auto list = core::StringConvert::To<std::vector<int>>(cell);
    benchmark::DoNotOptimize(list.data());
  }
}
BENCHMARK(BM_StringConvertIntList);

}  // namespace
