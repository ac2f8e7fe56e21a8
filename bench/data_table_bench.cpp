// Loading a 100,000-row plain table (records per second) through the table
// core (data::TableCore, as every table loads, with the record's compiled
// reader as the generated records have theirs) against a raw varint loop that
// decodes the same bytes into plain structs; the ratio closes the output.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "core/BinaryRWUtils.h"
#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "data/BinarySerialization.h"
#include "data/CompiledRows.h"
#include "data/RetiredRows.h"
#include "data/Table.h"

namespace {

// Writes 100,000 rows to bytes once and times reading them back in two ways: through the table's
// LoadBinary, and with a hand-written loop into plain structs. The table's row type carries a
// field list and a compiled reader in its ClassDesc, while the plain struct has the same five
// members without the Record base. Both sides read the same bytes, so the hand-written loop has to
// follow the layout that WriteRecord produces, field by field.
class BenchRow : public data::Record {
 public:
  std::int32_t ID = 0;
  std::string Name;
  std::int32_t Type = 0;
  float Weight = 0;
  std::vector<std::int32_t> Tags;
  static const data::ClassDesc& StaticClass() {
    // The members given to CompiledRows are those of the field list above them, in the same order.
    // Adding, moving or removing a field means changing both lists, and the raw loop below too.
    static const data::ClassDesc d = data::ClassDesc::Of<BenchRow>(
        "BenchRow",
        {data::Field<&BenchRow::ID>("ID"), data::Field<&BenchRow::Name>("Name"), data::Field<&BenchRow::Type>("Type"),
         data::Field<&BenchRow::Weight>("Weight"), data::Field<&BenchRow::Tags>("Tags")},
        nullptr,
        &data::CompiledRows<BenchRow, &BenchRow::ID, &BenchRow::Name, &BenchRow::Type, &BenchRow::Weight,
                            &BenchRow::Tags>::kReader);
    return d;
  }
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};
class BenchTable : public data::Table<BenchRow> {};

constexpr int kBenchRows = 100000;

const std::vector<std::uint8_t>& BenchTableFile() {
  static const std::vector<std::uint8_t> file = [] {
    core::BinaryWriter w;
    // The row count goes first, as a varint; the raw loop reads it back as n before the first row.
    core::BinaryRWUtils::WriteIntV(w, kBenchRows);
    for (int i = 0; i < kBenchRows; ++i) {
      BenchRow r;
      r.ID = 100000 + i;
      r.Name = "Item_" + std::to_string(i % 500);
      r.Type = i % 30;
      r.Weight = static_cast<float>(i) * 0.5f;
      // 300 is above 127 and so needs two varint bytes, while the other two tags fit in one. Row
      // 8, for example, has ID 100008, Type 8, Weight 4.0 and the tags 1, 8 and 300.
      r.Tags = {i % 7, i % 11, 300};
      data::BinarySerialization::WriteRecord(w, r);
    }
    return w.Release();
  }();
  return file;
}

void BM_PlainTableLoad(benchmark::State& state) {
  const auto stream = data::ReadStream::FromBytes(BenchTableFile());
  BenchTable table;
  for (auto _ : state) {
    table.LoadBinary(stream);
    benchmark::DoNotOptimize(table.Count());
    // The reload kept the rows it replaced; nothing holds them here.
    state.PauseTiming();
    data::RetiredRows::FreeAll();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kBenchRows);
}
BENCHMARK(BM_PlainTableLoad)->Unit(benchmark::kMillisecond);

struct RawRow {
  std::int32_t ID = 0;
  std::string Name;
  std::int32_t Type = 0;
  float Weight = 0;
  std::vector<std::int32_t> Tags;
};

void BM_RawVarintLoop(benchmark::State& state) {
  const std::vector<std::uint8_t>& file = BenchTableFile();
  std::vector<RawRow> rows;
  for (auto _ : state) {
    // clear() keeps the vector's capacity, so the reserve below allocates only in the first
    // iteration. The names and tag vectors inside the rows are destroyed here and built anew each
    // time.
    rows.clear();
    core::BinaryReader r(file);
    const std::int32_t n = core::BinaryRWUtils::ReadIntV(r);
    rows.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
      RawRow& row = rows.emplace_back();
      row.ID = core::BinaryRWUtils::ReadIntV(r);
      // A name is stored as an unsigned varint byte length followed by its bytes, so the assign
      // below takes an explicit size and looks for no terminator.
      const auto name = r.ReadBytes(core::BinaryRWUtils::ReadUIntV(r));
      row.Name.assign(reinterpret_cast<const char*>(name.data()), name.size());
      row.Type = core::BinaryRWUtils::ReadIntV(r);
      row.Weight = r.ReadSingle();
      const std::int32_t tags = core::BinaryRWUtils::ReadIntV(r);
      row.Tags.reserve(static_cast<std::size_t>(tags));
      for (std::int32_t t = 0; t < tags; ++t) row.Tags.push_back(core::BinaryRWUtils::ReadIntV(r));
    }
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetItemsProcessed(state.iterations() * kBenchRows);
}
BENCHMARK(BM_RawVarintLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_RATIOS({"table load, 100,000 rows", "BM_PlainTableLoad", "BM_RawVarintLoop"})
