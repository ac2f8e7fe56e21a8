// Block-table lookups: the first lookup of a key (one seek and one record read)
// and a cached lookup (one map probe).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "data/RetiredRows.h"
#include "data/TableDict.h"

namespace {

// Saves a 20,000-row keyed table to bytes once and times three uses of it: loading, the first Get
// of a key, and Gets of keys already fetched. The row describes its fields to the table code
// through StaticClass, and the table class supplies the byte form of the key. The saved bytes live
// as long as the process, and each benchmark loads them into a table of its own before asking for
// keys 1000 to 20999.
class BlockBenchRow : public data::Record, public data::IKey<std::int32_t> {
 public:
  std::int32_t ID = 0;
  std::string Name;
  std::vector<std::int32_t> Costs;
  std::int32_t GetKey() const { return ID; }
  static const data::ClassDesc& StaticClass() {
    static const data::ClassDesc d = data::ClassDesc::Of<BlockBenchRow>(
        "BlockBenchRow", {data::Field<&BlockBenchRow::ID>("ID"), data::Field<&BlockBenchRow::Name>("Name"),
                          data::Field<&BlockBenchRow::Costs>("Costs")});
    return d;
  }
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};

class BlockBenchTable : public data::TableDict<BlockBenchRow, std::int32_t>, public data::IBlockTable<std::int32_t> {
 public:
  // Has to mirror ReadKeyBytes: a key written in another form would not be read back as the same
  // number.
  void WriteKeyBytes(core::BinaryWriter& w, const std::int32_t& key) const override { w.WriteInt32(key); }
  std::int32_t ReadKeyBytes(core::BinaryReader& r) const override { return r.ReadInt32(); }
  void Fill(int rows) {
    for (int i = 0; i < rows; ++i) {
      BlockBenchRow& r = _data.emplace_back();
      r.ID = 1000 + i;
      r.Name = "Skill_" + std::to_string(i);
      r.Costs = {1, 2, i};
    }
  }
};

constexpr int kBlockRows = 20000;

const data::ReadStream& BlockBenchFile() {
  static const data::ReadStream file = [] {
    BlockBenchTable t;
    t.Fill(kBlockRows);
    core::BinaryWriter w;
    t.SaveBinary(w);
    return data::ReadStream::FromBytes(w.Release());
  }();
  return file;
}

void BM_BlockLoadIndex(benchmark::State& state) {
  BlockBenchTable t;
  for (auto _ : state) {
    t.LoadBinary(BlockBenchFile());
    benchmark::DoNotOptimize(t.BlockKeyCount());
  }
  state.SetItemsProcessed(state.iterations() * kBlockRows);
}
BENCHMARK(BM_BlockLoadIndex)->Unit(benchmark::kMicrosecond);

void BM_BlockFirstLookup(benchmark::State& state) {
  BlockBenchTable t;
  std::int64_t lookups = 0;
  for (auto _ : state) {
    state.PauseTiming();
    t.LoadBinary(BlockBenchFile());
    data::RetiredRows::FreeAll();  // the rows the reload kept; nothing holds them here
    state.ResumeTiming();
    for (int i = 0; i < kBlockRows; i += 7) benchmark::DoNotOptimize(t.Get(1000 + i));
    // The loop above takes i = 0, 7, ... 19999, which is 20000 / 7 = 2857 steps plus the one for i
    // = 0. The + 1 holds only while kBlockRows is not a multiple of 7.
    lookups += kBlockRows / 7 + 1;
  }
  state.SetItemsProcessed(lookups);
}
BENCHMARK(BM_BlockFirstLookup)->Unit(benchmark::kMicrosecond);

void BM_BlockCachedLookup(benchmark::State& state) {
  BlockBenchTable t;
  t.LoadBinary(BlockBenchFile());
  // Fetches each key once, so that the timed Gets find them all cached.
  for (int i = 0; i < kBlockRows; ++i) (void)t.Get(1000 + i);
  std::int32_t key = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t.Get(1000 + key));
    // 7 and 20000 share no factor, so the walk visits all 20,000 keys before it repeats one: 19999
    // is followed by 20006 % 20000 = 6.
    key = (key + 7) % kBlockRows;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BlockCachedLookup);

}  // namespace
