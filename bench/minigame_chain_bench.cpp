// One frame of a chain of 143 segments 0.007 apart on the serpentine of a 1080 × 1920 panel: the
// growth check and the moves of every segment, each with its point on the path (MixedPath::
// GetPointAt through the build data). Frames run at a frame time of 0 so that the chain stays as
// it is from one iteration to the next. The goal is under 0.415 ms (5 % of an 8.3 ms frame).
#include <benchmark/benchmark.h>

#include <memory>

#include "minigame/chain/ChainGameState.h"
#include "minigame/chain/SnakeMovePanel.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/UIPackage.h"

namespace {

void BM_ChainFrame143(benchmark::State& state) {
  platform::TestPlayer player;
  minigame::RegisterChainItems();
  auto pkg = platform::UIPackage::AddPackage("MiniGame44");
  platform::ObjectDesc panelDesc;
  panelDesc.name = "SnakeMovePanel";
  panelDesc.width = 1080;
  panelDesc.height = 1920;
  pkg->AddComponentDesc("SnakeMovePanel", panelDesc);
  for (const char* item : {"SnakeHead", "SnakePart1", "SnakePart2"}) {
    platform::ObjectDesc d;
    d.name = item;
    pkg->AddComponentDesc(item, d);
  }
  minigame::MiniGame44Helper& h = minigame::MiniGame44Helper::Get();
  h.Close();
  h.BeginLevel(44, 0, 0);
  auto panel =
      std::dynamic_pointer_cast<minigame::Snake44MovePanel>(platform::UIPackage::CreateObject("MiniGame44", "SnakeMovePanel"));
  h.snakeMovePanel = panel;
  while (h.monsterList.size() < 143) {
    player.Step(0.02);
    panel->Frame();
  }
  platform::Time::SetTimeScale(0.0f);
  player.Step(0.02);
  for (auto _ : state) {
    panel->Frame();
    benchmark::DoNotOptimize(panel->Parts().back()->X());
  }
  state.counters["segments"] = static_cast<double>(panel->Parts().size());
  platform::Time::SetTimeScale(1.0f);
  h.Close();
}
BENCHMARK(BM_ChainFrame143)->Unit(benchmark::kMicrosecond);

}  // namespace
