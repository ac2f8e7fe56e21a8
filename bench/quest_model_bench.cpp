// The quest model's two hot paths: an initial QuestNotify of 2,000 records decoded and merged into
// the quest node, beside the codec's decode of the same bytes alone (the goal is within 1.5x of
// the decode), and HasReward over the 1,000 quests of one type with nothing claimable (a full
// walk), beside a plain walk of the same ids with one record lookup each (the goal is within 2x).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchRatios.h"
#include "config/QuestTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameHomeContext.h"
#include "core/Log.h"
#include "data/ReadStream.h"
#include "net/messages/Codec.h"
#include "net/messages/quest.pb.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"
#include "quest/QuestModule.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"

namespace {

constexpr int kRecords = 2000;
constexpr int kDaily = 1000;

struct QuestWorld {
  std::unique_ptr<platform::Player> player;
  core::AgentModule module{"QuestBench"};
  core::GameAgent* agent = nullptr;

  QuestWorld() {
    // The push's Info line is not the merge's time.
    core::Log::SetLevel(core::LogLevel::Warn);
    platform::PlayerOptions options;
    options.clock = std::make_unique<platform::ManualDeviceClock>();
    options.store = platform::MakeMemoryKeyValueStore();
    player = std::make_unique<platform::Player>(std::move(options));
    quest::RegisterQuestModule(module);
    agent = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module);
    agent->SetDefault();
    // 1,000 daily quests (ids 1..1000), every tenth the prerequisite of the next, and 1,000 others.
    std::string csv = "ID,Type,PreQuest,Group,CheckTarget\nint32,QuestType,int32,int32,int64\nid,type,pre,group,target\n,,,,\n";
    for (int id = 1; id <= kRecords; ++id) {
      const int type = id <= kDaily ? 2 : 4;
      const int pre = id <= kDaily && id % 10 == 1 && id > 1 ? id - 1 : 0;
      csv += std::to_string(id) + "," + std::to_string(type) + "," + std::to_string(pre) + ",0,10\n";
    }
    config::QuestTable::Instance().LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  }
};

QuestWorld& World() {
  static QuestWorld world;
  return world;
}

pbproto::QuestNotify InitialPush() {
  pbproto::QuestNotify msg;
  msg.isInit = true;
  for (int id = kRecords; id >= 1; --id) {  // the server's order is not the id order
    pbproto::QuestInfo info;
    info.QuestID = id;
    info.State = pbproto::QuestStateType::QuestStateInProcess;
    info.Progress = id % 10;
    msg.infoList.push_back(info);
  }
  return msg;
}

const std::vector<std::uint8_t>& PushBytes() {
  static const std::vector<std::uint8_t> bytes = pbproto::Encode(InitialPush());
  return bytes;
}

void BM_QuestPushDecodeOnly(benchmark::State& state) {
  const auto& bytes = PushBytes();
  for (auto _ : state) {
    pbproto::QuestNotify msg;
    benchmark::DoNotOptimize(pbproto::Decode(bytes, msg));
  }
}
BENCHMARK(BM_QuestPushDecodeOnly)->Unit(benchmark::kMicrosecond);

void BM_QuestPushDecodeAndMerge(benchmark::State& state) {
  QuestWorld& world = World();
  const auto& bytes = PushBytes();
  auto& node = world.agent->Get<quest::QuestData>();
  for (auto _ : state) {
    pbproto::QuestNotify msg;
    pbproto::Decode(bytes, msg);
    node.OnQuestNotify(msg);
    benchmark::DoNotOptimize(node.InfoDict.size());
  }
}
BENCHMARK(BM_QuestPushDecodeAndMerge)->Unit(benchmark::kMicrosecond);

void BM_HasRewardOfAType(benchmark::State& state) {
  QuestWorld& world = World();
  world.agent->Get<quest::QuestData>().OnQuestNotify(InitialPush());
  for (auto _ : state) {
    benchmark::DoNotOptimize(quest::QuestHelper::HasReward(pbproto::QuestType::QuestDaily));
  }
}
BENCHMARK(BM_HasRewardOfAType)->Unit(benchmark::kMicrosecond);

// The floor: the same ids, one record lookup each.
void BM_WalkWithOneLookup(benchmark::State& state) {
  QuestWorld& world = World();
  auto& node = world.agent->Get<quest::QuestData>();
  node.OnQuestNotify(InitialPush());
  const auto& ids = config::QuestTable::Instance().GetListByType(pbproto::QuestType::QuestDaily);
  for (auto _ : state) {
    bool any = false;
    for (std::int32_t id : ids) {
      auto it = node.InfoDict.find(id);
      any = any || (it != node.InfoDict.end() && it->second.State == pbproto::QuestStateType::QuestStateComplete);
    }
    benchmark::DoNotOptimize(any);
  }
}
BENCHMARK(BM_WalkWithOneLookup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCH_MAIN_WITH_RATIOS({"initial push: decode alone against decode and merge", "BM_QuestPushDecodeAndMerge",
                        "BM_QuestPushDecodeOnly"},
                       {"HasReward against a walk with one lookup", "BM_HasRewardOfAType", "BM_WalkWithOneLookup"})
