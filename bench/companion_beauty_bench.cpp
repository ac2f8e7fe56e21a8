// The companion screens' display order over 300 companions: GetSortedBeautyTableInfos with
// every sort type, the records found by the companion node's id index (the first record of
// an id wins). 200 companions are obtained, with repeated values so that every tie rule is
// reached. The goal is under a tenth of the 8.3 ms frame of 120 fps (0.83 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/SeasonData.h"
#include "companion/CompanionModule.h"
#include "companion/beauty/BeautyData.h"
#include "companion/beauty/BeautyHelper.h"
#include "config/BeautyAptitudeQualityTable.h"
#include "config/BeautyTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameHomeContext.h"
#include "data/ReadStream.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"
#include "player/PlayerData.h"

namespace {

constexpr int kCompanions = 300;

template <class Table>
void LoadCsv(Table& table, const std::string& csv) {
  table.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
}

struct CompanionWorld {
  std::unique_ptr<platform::Player> player;
  core::AgentModule module{"CompanionBench"};
  core::GameAgent* agent = nullptr;

  CompanionWorld() {
    platform::PlayerOptions options;
    options.clock = std::make_unique<platform::ManualDeviceClock>();
    options.store = platform::MakeMemoryKeyValueStore();
    player = std::make_unique<platform::Player>(std::move(options));
    module.AddNode<player::PlayerData>();
    companion::RegisterCompanionModule(module);
    agent = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module);
    agent->SetDefault();

    LoadCsv(config::BeautyAptitudeQualityTable::Instance(),
            "Aptitude,Quality\nint32,int32\na,b\n,\n0,2\n100,3\n200,4\n300,5\n400,6\n");
    std::string rows = "ID,SeasonLimit,Aptitude\nint32,int32,int32\na,b,c\n,,\n";
    pbproto::BeautyNotify push;
    push.isInit = true;
    for (int i = 0; i < kCompanions; ++i) {
      const int id = 1000 + i;
      rows += std::to_string(id) + ",1," + std::to_string((i * 37) % 450) + "\n";
      if (i % 3 == 2) continue;  // every third companion has no record
      pbproto::BeautyInfo info;
      info.ID = id;
      info.Unlock = i % 4 != 0;
      info.Intimacy = (i * 7) % 20;
      info.Knowledge = (i * 11) % 20;
      info.GoodLevel = i % 5;
      info.EncounterValue = i % 9;
      info.ExAptitude = i % 50;
      push.infoList.push_back(info);
    }
    LoadCsv(config::BeautyTable::Instance(), rows);
    agent->Get<companion::BeautyData>().OnBeautyNotify(push);
  }
};

CompanionWorld& World() {
  static CompanionWorld world;
  return world;
}

void BM_SortedBeautyTableInfos(benchmark::State& state) {
  core::GameAgent& agent = *World().agent;
  const auto sortType = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    auto rows = companion::BeautyHelper::GetSortedBeautyTableInfos(agent, sortType);
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetLabel("budget 8.3 ms per frame, goal under 0.83 ms");
}

}  // namespace

BENCHMARK(BM_SortedBeautyTableInfos)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
