// A benchmark program that measures itself against a peer (another library, a
// plain loop) names its pairs with BENCH_MAIN_WITH_RATIOS; after the usual
// console table it prints one line per pair with the speed of ours against the
// peer's in the same run: peer time / our time, so above 1.0x ours is faster.
// CPU time per iteration is compared (on a shared machine it moves less than
// wall time), the medians of the repetitions (five, in a random order, unless
// the command line says otherwise). The heap
// is set up first as the client sets it up at start (platform::Heap), so that
// ours and the peer allocate from the heap the client has.
//
//   BENCH_MAIN_WITH_RATIOS({"decode, snapshot", "BM_DecodeOurs/1", "BM_DecodeTheirs/1"})
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Heap.h"

namespace bench {

struct PeerPair {
  std::string label;
  std::string ours;  // benchmark names as the console prints them, without aggregate suffix
  std::string peer;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<PeerPair> pairs) : pairs_(std::move(pairs)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") medians_[name] = seconds;
      } else {
        singles_[name] = seconds;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    bool header = false;
    for (const PeerPair& pair : pairs_) {
      double ours = 0, peer = 0;
      if (!Find(pair.ours, ours) || !Find(pair.peer, peer) || ours <= 0) continue;
      if (!header) {
        std::printf("%-44s %14s %14s %8s\n", "against the peer (cpu time)", "ours", "peer", "ratio");
        header = true;
      }
      std::printf("%-44s %14s %14s %7.2fx\n", pair.label.c_str(), Format(ours).c_str(), Format(peer).c_str(), peer / ours);
    }
    std::fflush(stdout);
  }

 private:
  bool Find(const std::string& name, double& seconds) const {
    if (auto it = medians_.find(name); it != medians_.end()) {
      seconds = it->second;
      return true;
    }
    if (auto it = singles_.find(name); it != singles_.end()) {
      seconds = it->second;
      return true;
    }
    return false;
  }

  static std::string Format(double seconds) {
    char text[32];
    if (seconds >= 1e-3) {
      std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
    } else if (seconds >= 1e-6) {
      std::snprintf(text, sizeof text, "%.3f us", seconds * 1e6);
    } else {
      std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
    }
    return text;
  }

  std::vector<PeerPair> pairs_;
  std::map<std::string, double> medians_;
  std::map<std::string, double> singles_;
};

// Run on its own, a program measures each pair in repetitions taken in a random
// order (ours and the peer's interleaved) and compares their medians: on a
// shared machine whose speed moves from one second to the next, a benchmark
// run whole before its peer measured the machine as much as the code. A
// command line that sets repetitions or the interleaving keeps its own.
inline std::vector<char*> WithRatioDefaults(int argc, char** argv) {
  static char repetitions[] = "--benchmark_repetitions=5";
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  static char aggregates[] = "--benchmark_report_aggregates_only=true";
  bool chosen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--benchmark_repetitions", 0) == 0 || arg.rfind("--benchmark_enable_random_interleaving", 0) == 0) {
      chosen = true;
    }
  }
  std::vector<char*> args(argv, argv + argc);
  if (!chosen) args.insert(args.begin() + 1, {repetitions, interleave, aggregates});
  args.push_back(nullptr);
  return args;
}

inline int RunWithRatios(int argc, char** argv, std::vector<PeerPair> pairs) {
  // The Release build's check of the heap settings: tools/bench-table reads this line of every
  // program and shows a program whose allocator refused them as a missed goal.
  const bool heapTaken = platform::Heap::ConfigureForClient();
  std::vector<char*> args = WithRatioDefaults(argc, argv);
  argc = static_cast<int>(args.size()) - 1;
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(pairs));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("heap settings: %s\n", heapTaken ? "taken" : "refused");
  std::fflush(stdout);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench

#define BENCH_MAIN_WITH_RATIOS(...) \
  int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv, {__VA_ARGS__}); }
