// Throughput of the 7-bit variable-length integer: encoding into a byte vector and
// decoding from a span, over values of every length (1 to 5 bytes).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/BinaryRWUtils.h"

namespace {

// Builds 4,096 pseudo-random integers, then times writing them as varints and reading them back.
// The generator has a fixed seed, so both benchmarks get the same values for the same argument,
// which caps the byte length drawn for a value. The decode side encodes its input once, before the
// timed loop, and reads back exactly as many values as were written.
std::vector<std::uint32_t> VarintBenchValues(int maxBytes) {
  std::mt19937 rng(7);
  std::vector<std::uint32_t> values(4096);
  for (auto& v : values) {
    const int bytes = static_cast<int>(rng() % static_cast<unsigned>(maxBytes)) + 1;
    const int bits = bytes == 5 ? 32 : bytes * 7;
    // Five-byte values keep all 32 bits and skip the mask, because shifting 1u by 32 is undefined.
    // With bytes == 2 the mask is 0x3FFF, so v is at most 16383.
    v = bits == 32 ? static_cast<std::uint32_t>(rng()) : static_cast<std::uint32_t>(rng()) & ((1u << bits) - 1);
  }
  return values;
}

void BM_VarintEncode(benchmark::State& state) {
  const auto values = VarintBenchValues(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    core::BinaryWriter writer;
    for (const auto v : values) core::BinaryRWUtils::WriteUIntV(writer, v);
    benchmark::DoNotOptimize(writer.Data().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_VarintEncode)->Arg(1)->Arg(2)->Arg(5);

void BM_VarintDecode(benchmark::State& state) {
  const auto values = VarintBenchValues(static_cast<int>(state.range(0)));
  core::BinaryWriter writer;
  for (const auto v : values) core::BinaryRWUtils::WriteUIntV(writer, v);
  const auto bytes = writer.Release();
  for (auto _ : state) {
    core::BinaryReader reader(bytes);
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) sum += core::BinaryRWUtils::ReadUIntV(reader);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_VarintDecode)->Arg(1)->Arg(2)->Arg(5);

}  // namespace
