// The season frame's two hot paths: a season push of 100 records (50 known, 50 new) decoded and
// merged onto 100 held seasons, beside the codec's decode of the same bytes alone (the goal is
// within 2x of the decode); and one red-dot pass (quests, pass, gifts, main cost) over 10 seasons
// of 30 pass rows, 5 gifts and 20 quests each (50 gifts, 200 quests) with 500 pay records (the
// goal is under an eighth of an 8.3 ms frame, about 1 ms).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchQuiet.h"
#include "BenchRatios.h"
#include "activity/ActivityModule.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "commerce/PayInfoData.h"
#include "config/ActivityBattlePassTable.h"
#include "config/ActivityGiftTable.h"
#include "config/ActivityQuestTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameHomeContext.h"
#include "core/Log.h"
#include "data/ReadStream.h"
#include "net/ServerTime.h"
#include "net/messages/Codec.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"
#include "quest/model/QuestData.h"

namespace {

constexpr int kSeasons = 10;
constexpr int kHeld = 100;

template <class Table>
void Csv(Table& table, const std::string& csv) {
  table.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
}

pbproto::ActivityLoopInfo Season(int id) {
  pbproto::ActivityLoopInfo info;
  info.ID = id;
  info.ActivityID = 1000 + id;
  info.Turn = 1;
  info.StartTime = 1;
  info.EndTime = 4000000000u;
  info.ClosedTime = 4100000000u;
  info.DrawList = {1, 2};
  return info;
}

struct SeasonWorld {
  std::unique_ptr<platform::Player> player;
  core::AgentModule module{"ActivityBench"};
  core::GameAgent* agent = nullptr;
  std::map<std::int32_t, pbproto::BattlePassInfo> passes;

  SeasonWorld() {
    platform::PlayerOptions options;
    options.clock = std::make_unique<platform::ManualDeviceClock>();
    options.store = platform::MakeMemoryKeyValueStore();
    player = std::make_unique<platform::Player>(std::move(options));
    activity::RegisterActivityModule(module);
    module.AddNode<quest::QuestData>().AddNode<commerce::PayInfoData>();
    agent = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module);
    agent->SetDefault();
    agent->Get<net::ServerTime>().SetServerTime(1000LL * 1000000000LL);
    // The push's Info line goes to the console here; the merge is measured, not the terminal.
    core::Log::SetLevel(core::LogLevel::Warn);

    Csv(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n501,1\n");
    std::string seasons = "ID,ActivityID,Turn,Cost\nint32,int32,int32,List<int32>\na,b,c,d\n,,,\n";
    for (int s = 1; s <= kSeasons; ++s) seasons += std::to_string(s) + "," + std::to_string(2000 + s) + ",1,\"501,10\"\n";
    Csv(config::ActivitySeasonTable::Instance(), seasons);
    std::string stores = "GoodsID,Price,AdCount,LimitTimes\nstring,int32,int32,int32\na,b,c,d\n,,,\n";
    pbproto::PayNotify pays;
    pays.isInit = true;
    for (int s = 1; s <= kSeasons; ++s) {
      auto* season = const_cast<config::ActivitySeason*>(config::ActivitySeasonTable::Instance().Get(s));
      // 30 pass levels, none claimable (the record is below them).
      std::string pass = "ID,Type,Index\nint32,BattlePassType,int32\na,b,c\n,,\n";
      for (int level = 1; level <= 30; ++level) pass += std::to_string(s) + ",6," + std::to_string(level) + "\n";
      Csv(*season->ActivityBattlePassTable(), pass);
      passes[s].Id = s;
      // 5 cash gifts (skipped by the free-gift walk after their store lookup).
      std::string gifts = "ID,SubId\nint32,List<int32>\na,b\n,\n";
      for (int g = 0; g < 5; ++g) {
        const int id = s * 100 + g;
        gifts += std::to_string(id) + ",1\n";
        stores += std::to_string(id) + ",6,0,1\n";
      }
      Csv(*season->ActivityGiftTable(), gifts);
      // 20 quests in progress (a full walk).
      std::string quests = "ID,ShowType\nint32,int32\na,b\n,\n";
      for (int q = 0; q < 20; ++q) quests += std::to_string(s * 1000 + q) + ",1\n";
      Csv(*season->ActivityQuestTable(), quests);
    }
    Csv(config::PayStoreTable::Instance(), stores);
    for (int p = 0; p < 500; ++p) {
      pbproto::PayInfo info;
      info.GoodsID = "goods_" + std::to_string(p);
      info.Count = 1;
      pays.infoList.push_back(info);
    }
    agent->Get<commerce::PayInfoData>().OnNotifyPayEvent(pays);
    activity::ActivityServices::Get().pass.getInfo = [this](std::int32_t id) -> const pbproto::BattlePassInfo* {
      auto it = passes.find(id);
      return it == passes.end() ? nullptr : &it->second;
    };
  }
};

SeasonWorld& World() {
  static SeasonWorld world;
  return world;
}

pbproto::ActivityLoopNotify Held() {
  pbproto::ActivityLoopNotify msg;
  msg.isInit = true;
  for (int id = 1; id <= kHeld; ++id) msg.infoList.push_back(Season(id));
  return msg;
}

const std::vector<std::uint8_t>& PushBytes() {
  static const std::vector<std::uint8_t> bytes = [] {
    pbproto::ActivityLoopNotify msg;
    msg.isInit = false;
    for (int id = 51; id <= 150; ++id) msg.infoList.push_back(Season(id));
    return pbproto::Encode(msg);
  }();
  return bytes;
}

void BM_SeasonPushDecodeOnly(benchmark::State& state) {
  const auto& bytes = PushBytes();
  for (auto _ : state) {
    pbproto::ActivityLoopNotify msg;
    benchmark::DoNotOptimize(pbproto::Decode(bytes, msg));
  }
}
BENCHMARK(BM_SeasonPushDecodeOnly)->Unit(benchmark::kMicrosecond);

void BM_SeasonPushDecodeAndMerge(benchmark::State& state) {
  SeasonWorld& world = World();
  auto& node = world.agent->Get<activity::ActivityTemplateData>();
  node.ActivityLoopInfos = Held().infoList;
  const auto& bytes = PushBytes();
  bench::QuietLog quiet;
  for (auto _ : state) {
    // Back to the 100 held seasons: the push rewrote 51 to 100 with their own values and
    // appended 101 to 150, so dropping the appended ones restores the held list (cheaper and
    // steadier than pausing the timer).
    node.ActivityLoopInfos.resize(kHeld);
    pbproto::ActivityLoopNotify msg;
    pbproto::Decode(bytes, msg);
    node.ActivityLoopNotify(msg);
    benchmark::DoNotOptimize(node.ActivityLoopInfos.size());
  }
}
BENCHMARK(BM_SeasonPushDecodeAndMerge)->Unit(benchmark::kMicrosecond);

void BM_RedDotPass(benchmark::State& state) {
  SeasonWorld& world = World();
  world.agent->Get<activity::ActivityTemplateData>().ActivityLoopInfos = Held().infoList;
  using H = activity::ActivityTemplateHelper;
  bench::QuietLog quiet;
  for (auto _ : state) {
    bool any = false;
    for (int s = 1; s <= kSeasons; ++s) {
      any |= H::HasQuestReward(s, 0);
      any |= H::HadBattlePassFreeItem(s);
      any |= H::HadShopFreeItem(s, 0);
      any |= H::IsEnoughCost(s);
    }
    benchmark::DoNotOptimize(any);
  }
}
BENCHMARK(BM_RedDotPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCH_MAIN_WITH_RATIOS({"season push: decode alone against decode and merge", "BM_SeasonPushDecodeAndMerge",
                        "BM_SeasonPushDecodeOnly"})
