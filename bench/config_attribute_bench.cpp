// Whole-vector attribute sums and copies (one pass over 64 contiguous doubles), pooled
// vectors, and the cached per-object lookup of the Attrib rows.
//   config_attribute_bench --benchmark_filter=AddFrom
#include <benchmark/benchmark.h>

#include <memory>

#include "config/AttribTable.h"
#include "config/Attribute.h"
#include "config/AttributeHelper.h"
#include "data/ReadStream.h"

namespace {

void BM_AddFrom(benchmark::State& state) {
  config::Attribute a, b;
  // Slot i of b holds i, so b is nonzero everywhere but slot 0. a is never reset, so its sums keep
  // growing from one iteration to the next.
  for (std::int32_t i = 0; i < config::Attribute::FieldCount; ++i) b.SetValue(static_cast<config::AttributeType>(i), i);
  for (auto _ : state) {
    config::AttributeHelper::AddFrom(&a, &b);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_AddFrom);

void BM_CopyFrom(benchmark::State& state) {
  config::Attribute a, b;
  // One set field is enough, since the copy passes over the whole vector whatever it holds.
  b.SetValue(config::AttributeType::Attack, 5);
  for (auto _ : state) {
    config::AttributeHelper::CopyFrom(&a, &b);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_CopyFrom);

void BM_AllocRelease(benchmark::State& state) {
  for (auto _ : state) {
    auto a = config::AttributeHelper::Alloc();
    a->SetValue(config::AttributeType::Crit, 1);
    // Handing the vector back within the iteration keeps one at most in use, so the pool can serve
    // the next Alloc.
    config::AttributeHelper::Release(a);
  }
}
BENCHMARK(BM_AllocRelease);

void BM_GetAttribCached(benchmark::State& state) {
  // Three blank lines stand between the column names and the data. Both data rows share the key
  // Hero 7, so one lookup covers Attack 100 and HPMax 900.
  const std::string csv = "RefType,RefID,Type1,Value1\n\n\n\nHero,7,Attack,100\nHero,7,HPMax,900\n";
  config::AttribTable table;
  table.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  for (auto _ : state) {
    benchmark::DoNotOptimize(&table.GetAttrib(config::BattleRefType::Hero, 7));
  }
}
BENCHMARK(BM_GetAttribCached);

}  // namespace
