// The game agent's hot paths: Get<T> through the process-wide slot, against a
// plain pointer read for scale; and one frame whose end-of-frame pass runs over
// 160 player-state nodes of which 10 are dirty.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/GameAgent.h"
#include "core/GameDataNode.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"

namespace {

class BenchHeroData : public core::GameDataNode {};
class BenchData : public core::GameDataNode {
 public:
  int cleared = 0;

 protected:
  void OnClearDirty() override { ++cleared; }
};

std::unique_ptr<platform::Player> MakeBenchPlayer() {
  platform::PlayerOptions options;
  options.clock = std::make_unique<platform::ManualDeviceClock>();
  options.store = platform::MakeMemoryKeyValueStore();
  return std::make_unique<platform::Player>(std::move(options));
}

void BM_AgentGetFastSlot(benchmark::State& state) {
  auto player = MakeBenchPlayer();
  core::AgentModule module("Bench");
  core::GameAgent& agent = core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module);
  agent.Get<BenchHeroData>();
  for (auto _ : state) {
    BenchHeroData& node = agent.Get<BenchHeroData>();
    benchmark::DoNotOptimize(&node);
  }
}
BENCHMARK(BM_AgentGetFastSlot);

void BM_PlainPointerRead(benchmark::State& state) {
  auto player = MakeBenchPlayer();
  auto* node = platform::GameObject::Create("BenchHeroData")->AddComponent<BenchHeroData>();
  BenchHeroData* const* slot = &node;
  benchmark::DoNotOptimize(slot);
  for (auto _ : state) {
    BenchHeroData* read = *slot;
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_PlainPointerRead);

struct BenchNodes {
  std::unique_ptr<platform::Player> player;
  std::vector<BenchData*> nodes;
};

BenchNodes MakeBenchNodes() {
  BenchNodes b{MakeBenchPlayer(), {}};
  auto* agent = platform::GameObject::Create("GameAgent");
  for (int i = 0; i < 160; ++i) {
    b.nodes.push_back(platform::GameObject::Create("BenchData", agent)->AddComponent<BenchData>());
  }
  b.player->Step(1.0 / 60);  // every node has started
  return b;
}

// A whole frame (every phase over the 160 nodes), 10 of them made dirty before it.
void BM_FrameWith160DataNodes10Dirty(benchmark::State& state) {
  BenchNodes b = MakeBenchNodes();
  for (auto _ : state) {
    for (int i = 0; i < 160; i += 16) b.nodes[i]->SetDirty();
    b.player->Step(1.0 / 60);
  }
  if (b.nodes[0]->cleared == 0) state.SkipWithError("the end-of-frame pass did not clear the nodes");
}
BENCHMARK(BM_FrameWith160DataNodes10Dirty);

// The end-of-frame step alone, called over the 160 nodes.
void BM_ClearDirtyPassOver160Nodes10Dirty(benchmark::State& state) {
  BenchNodes b = MakeBenchNodes();
  for (auto _ : state) {
    for (int i = 0; i < 160; i += 16) b.nodes[i]->SetDirty();
    for (BenchData* node : b.nodes) node->ClearDirty();
  }
}
BENCHMARK(BM_ClearDirtyPassOver160Nodes10Dirty);

}  // namespace
