// The pass red dots against the 8.3 ms frame of the 120 fps target (the goal is under an eighth
// of it): BattlePassHelper.HadFreeItem for every pass kind over 10 passes of 50 levels, with
// every level claimed or out of reach, so that each call walks every shown pass's levels on
// both lines.
#include <benchmark/benchmark.h>

#include <string>

#include "HeroBenchWorld.h"
#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "config/BattlePassTable.h"
#include "net/messages/battlepass.pb.h"

namespace {

constexpr int kPasses = 10;
constexpr int kLevels = 50;
// Two passes of each of five kinds: the chapter, liveness, tower, building and season passes.
constexpr int kKinds[] = {1, 2, 3, 5, 9};

struct PassWorld : bench::HeroBenchWorld {
  PassWorld() : HeroBenchWorld("PassBench") {
    std::string rows = "ID,Type,Index,Value\nint32,BattlePassType,int32,int32\nid,type,index,value\n,,,\n";
    pbproto::BattlePassNotify push;
    push.isInit = true;
    for (int pass = 0; pass < kPasses; ++pass) {
      const int id = 100 + pass;
      const int kind = kKinds[pass / 2];
      pbproto::BattlePassInfo info;
      info.Id = id;
      info.Index = kLevels;
      for (int level = 1; level <= kLevels; ++level) {
        // Threshold kinds: every level beyond the player's progress of 0 but the first, which is claimed.
        rows += std::to_string(id) + "," + std::to_string(kind) + "," + std::to_string(level) + "," +
                std::to_string((level - 1) * 10) + "\n";
        info.DrawLevel.push_back(level);
        info.DrawLevel2.push_back(level);
      }
      info.Level2Unlock = true;
      push.info.push_back(std::move(info));
    }
    bench::LoadCsv(config::BattlePassTable::Instance(), rows);
    agent->Get<commerce::BattlePassData>().OnBattlePassNotifyEvent(push);
  }
};

void BM_PassHadFreeItemEveryKind(benchmark::State& state) {
  static PassWorld world;
  for (auto _ : state) {
    int dots = 0;
    for (int kind = 1; kind <= 11; ++kind) {
      dots += commerce::BattlePassHelper::HadFreeItem(*world.agent, static_cast<pbproto::BattlePassType>(kind)) ? 1 : 0;
    }
    benchmark::DoNotOptimize(dots);
  }
  state.counters["passes"] = kPasses;
}
BENCHMARK(BM_PassHadFreeItemEveryKind)->Unit(benchmark::kMicrosecond);

}  // namespace
