// The connection puzzle's per-stroke and per-flow work: one stroke of 400 points through the
// line renderer (preview updates with snapping, the lift with its connection look-up and the
// rules' acceptance) with the crossing switches as configured (on, so no segment test runs),
// the crossing tests a stroke of 400 points would run with the switches off (itself, and three
// drawn lines of 400 points), and the flow set-up for four lines of 400 points. The goal for
// each is under 0.83 ms (a tenth of a 120 Hz frame).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "minigame/connect/MiniGame67FlowAnimationManager.h"
#include "minigame/connect/MiniGame67Helper.h"
#include "minigame/connect/MiniGame67LineRenderer.h"
#include "minigame/connect/MiniGame67Logic.h"
#include "platform/engine/testing/TestPlayer.h"

namespace {

using minigame::Curve67;
using platform::Vector2;

const std::map<int, Vector2> kBoard{{0, {100, 1000}}, {1, {400, 1200}}, {2, {420, 1200}}, {3, {440, 1200}},
                                    {4, {460, 1200}}, {5, {200, 1700}}, {6, {450, 1700}}, {7, {700, 1700}}};

// 400 points from `from` to `to`, waving sideways so that the path is no straight line.
Curve67 Wavy(Vector2 from, Vector2 to, int points = 400) {
  Curve67 path;
  for (int i = 0; i < points; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(points - 1);
    const Vector2 p = Vector2::Lerp(from, to, t);
    path.push_back({p.x + 15.0f * std::sin(t * 25.0f) * (t > 0.05f && t < 0.95f ? 1.0f : 0.0f), p.y});
  }
  return path;
}

void BM_StrokePipeline400(benchmark::State& state) {
  platform::TestPlayer player;
  auto canvas = std::make_shared<platform::GComponent>();
  canvas->SetSize(886, 1920);
  const Curve67 stroke = Wavy(kBoard.at(0), kBoard.at(1));
  for (auto _ : state) {
    minigame::MiniGame67Logic logic;
    logic.InitLevel();
    logic.SetConnectionPoints(kBoard);
    minigame::MiniGame67LineRenderer renderer(canvas.get());
    logic.SetLineRenderer([&renderer] { return renderer.GetAllDrawnPaths(); });
    renderer.StartPreviewLine(stroke.front());
    for (std::size_t i = 1; i + 1 < stroke.size(); ++i) renderer.UpdatePreviewLineWithMagneticSnap(stroke[i], kBoard, -1);
    const bool accepted = renderer.FinishLineWithConnectionDetection(
        stroke.back(), [&logic](Vector2 a, Vector2 b, int from, int to) { return logic.ValidateLineConnection(a, b, from, to); },
        kBoard);
    benchmark::DoNotOptimize(accepted);
  }
}
BENCHMARK(BM_StrokePipeline400)->Unit(benchmark::kMicrosecond);

void BM_CrossingTestsSwitchesOff400(benchmark::State& state) {
  const Curve67 stroke = Wavy(kBoard.at(0), kBoard.at(1));
  const std::vector<Curve67> drawn{Wavy(kBoard.at(2), kBoard.at(5)), Wavy(kBoard.at(3), kBoard.at(6)),
                                   Wavy(kBoard.at(4), kBoard.at(7))};
  for (auto _ : state) {
    benchmark::DoNotOptimize(minigame::MiniGame67Helper::CheckCurveIntersectionWithExisting(stroke, drawn, false, false));
  }
}
BENCHMARK(BM_CrossingTestsSwitchesOff400)->Unit(benchmark::kMicrosecond);

void BM_FlowSetUp4x400(benchmark::State& state) {
  platform::TestPlayer player;
  auto canvas = std::make_shared<platform::GComponent>();
  canvas->SetSize(886, 1920);
  minigame::MiniGame67Logic logic;
  logic.InitLevel();
  logic.SetConnectionPoints(kBoard);
  minigame::MiniGame67LineRenderer renderer(canvas.get());
  for (auto [from, to] : std::vector<std::pair<int, int>>{{0, 1}, {2, 5}, {3, 6}, {4, 7}}) {
    logic.CreateLineWithConnectionPoints(from, to);
    renderer.CreateValidPath(Wavy(kBoard.at(from), kBoard.at(to)));
  }
  for (auto _ : state) {
    minigame::MiniGame67FlowAnimationManager flow(canvas.get(), &renderer, &logic);
    flow.isAnimating = true;
    benchmark::DoNotOptimize(flow.PlayFlowAnimationFromSources());
    flow.ClearFlowEffects();
    state.PauseTiming();
    player.Step(5.0);  // lets the cancelled delays of the segments run out
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FlowSetUp4x400)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
