// Inflating and indexing a 30 MB data bundle against plain zlib inflation of the
// same gzip bytes, the peer; the ratio closes the output.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "data/BinaryBundle.h"
#include "packing/BundleBuilder.h"
#include "packing/Gzip.h"

namespace {

// Makes one gzip-compressed bundle of generated files and times two ways of inflating it: a bare
// zlib call, and BinaryBundle::LoadBin, which indexes the files as well. The fixture is built once
// and shared; it also carries the uncompressed size and the file count, which the benchmarks use
// for the output buffer, the throughput and the check that the index is complete.
struct BundleBenchData {
  std::vector<std::uint8_t> gzip;
  std::size_t bodySize = 0;
  std::size_t files = 0;
};

// About 30 MB of table-like files: small varints, repeated texts, some noise.
const BundleBenchData& BundleBenchFixture() {
  static const BundleBenchData data = [] {
    BundleBenchData d;
    std::mt19937 rng(7);
    packing::BundleBuilder builder;
    std::size_t total = 0;
    for (int i = 0; total < (30u << 20); ++i) {
      std::vector<std::uint8_t> file(8 * 1024 + (rng() % 8192));
      for (std::size_t j = 0; j < file.size(); ++j) {
        // Ten bytes in 16 come from the 15-character text and six are noise from 0 to 63. The two
        // periods differ, so the text shifts by one each round: j = 0 gives 'I', j = 16 gives 't'.
        // j % 15 stops at 14, short of the terminating zero.
        file[j] = (j % 16 < 10) ? static_cast<std::uint8_t>("ItemName_Sword_"[j % 15]) : static_cast<std::uint8_t>(rng() % 64);
      }
      total += file.size();
      builder.Add("Table" + std::to_string(i) + ".csv", file);
      ++d.files;
    }
    const std::vector<std::uint8_t> body = builder.Build();
    d.bodySize = body.size();
    d.gzip = packing::Gzip(body);
    return d;
  }();
  return data;
}

void BM_ZlibInflate(benchmark::State& state) {
  const BundleBenchData& d = BundleBenchFixture();
  std::vector<std::uint8_t> out(d.bodySize);
  for (auto _ : state) {
    z_stream zs{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // wrapper.
    inflateInit2(&zs, 16 + MAX_WBITS);
    zs.next_in = const_cast<Bytef*>(d.gzip.data());
    zs.avail_in = static_cast<uInt>(d.gzip.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    // The output buffer has room for the whole body, so a single Z_FINISH call can reach
    // Z_STREAM_END; another result means the stream was not fully inflated.
    const int rc = inflate(&zs, Z_FINISH);
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) state.SkipWithError("inflate failed");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.bodySize));
}
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond);

void BM_BundleInflateAndIndex(benchmark::State& state) {
  const BundleBenchData& d = BundleBenchFixture();
  for (auto _ : state) {
    state.PauseTiming();
    data::BinaryBundle bundle("Default", true);
    // LoadBin is given its input by move, so each iteration needs a fresh copy, made while the
    // timer is paused.
    std::vector<std::uint8_t> raw = d.gzip;
    state.ResumeTiming();
    bundle.LoadBin("data_data", std::move(raw), true);
    if (bundle.Files().size() != d.files) state.SkipWithError("index incomplete");
    benchmark::DoNotOptimize(bundle.BinData().data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.bodySize));
}
BENCHMARK(BM_BundleInflateAndIndex)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_RATIOS({"bundle inflate and index, 30 MB", "BM_BundleInflateAndIndex", "BM_ZlibInflate"})
