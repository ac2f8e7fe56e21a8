// What a frame of each screen costs the processor, from the Release client's frame-cost sweep
// (`tools/run-demo.sh build/bench framecost`, which `make bench` runs first): the sweep opens
// every registered screen on simulated time and measures 30 frames of each after its opening
// frames, and of home before the first screen; its report (build/bench/frame-report.txt, one line
// a screen: "<name> mean <ms> ms, worst <ms> ms over <n> frames") is read here into counters that
// bench/goals.tsv holds to the frame budgets: home's mean, the dearest screen's mean, the worst
// single frame of any screen.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

struct FrameReport {
  bool read = false;
  double homeMean = 0.0;
  double worstMean = 0.0;
  double worstFrame = 0.0;
  std::string worstMeanScreen;
  std::string worstFrameScreen;
  int screens = 0;
};

FrameReport ReadFrameReport(const std::string& path) {
  FrameReport r;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    char name[200] = {0};
    double mean = 0.0;
    double worst = 0.0;
    int frames = 0;
    if (std::sscanf(line.c_str(), "%199s mean %lf ms, worst %lf ms over %d frames", name, &mean, &worst, &frames) != 4) {
      continue;
    }
    r.read = true;
    if (std::string(name) == "(home)") {
      r.homeMean = mean;
      continue;
    }
    ++r.screens;
    if (mean > r.worstMean) {
      r.worstMean = mean;
      r.worstMeanScreen = name;
    }
    if (worst > r.worstFrame) {
      r.worstFrame = worst;
      r.worstFrameScreen = name;
    }
  }
  return r;
}

void BM_ScreenFrames(benchmark::State& state) {
  const char* env = std::getenv("CLIENT_FRAME_REPORT");
  const std::string path = env ? env : "build/bench/frame-report.txt";
  FrameReport report;
  for (auto _ : state) {
    report = ReadFrameReport(path);
    benchmark::DoNotOptimize(report.screens);
  }
  if (!report.read) {
    state.SkipWithError(("no frame report at " + path + " (tools/run-demo.sh build/bench framecost)").c_str());
    return;
  }
  state.counters["home_mean_ms"] = report.homeMean;
  state.counters["worst_mean_ms"] = report.worstMean;
  state.counters["worst_frame_ms"] = report.worstFrame;
  state.counters["screens"] = report.screens;
  state.SetLabel("dearest mean: " + report.worstMeanScreen + ", worst frame: " + report.worstFrameScreen);
}
BENCHMARK(BM_ScreenFrames)->Iterations(1);

}  // namespace
