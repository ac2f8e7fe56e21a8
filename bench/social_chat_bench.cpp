// A frame's worth of chat: 1,000 decoded ChatNotify of mixed channels merged into the chat
// node and the ticker's three rows refreshed, against a plain append of the same records
// into two vectors for scale (goal: at most 6 times its time).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchRatios.h"
#include "net/messages/chat.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatShowWarp.h"

namespace {

// The clock is manual and the key-value store lives in memory, so the engine depends on neither
// the device's time nor saved data. The caller must hold the returned player for as long as it
// uses the engine.
std::unique_ptr<platform::Player> MakeBenchPlayer() {
  platform::PlayerOptions options;
  options.clock = std::make_unique<platform::ManualDeviceClock>();
  options.store = platform::MakeMemoryKeyValueStore();
  return std::make_unique<platform::Player>(std::move(options));
}

std::vector<pbproto::ChatNotify> MixedLines() {
  using C = pbproto::ChatChannelType;
  const C channels[] = {C::ChatChannelLobby, C::ChatChannelClan,    C::ChatChannelSystem,
                        C::ChatChannelZone,  C::ChatChannelPrivate, C::ChatChannelSlgWorld};
  std::vector<pbproto::ChatNotify> lines(1000);
  for (int i = 0; i < 1000; ++i) {
    pbproto::ChatNotify& n = lines[i];
    auto& info = n.info.mutable_value();
    info.channel = channels[i % 6];
    info.data = "a line of chat number " + std::to_string(i);
    // Times rise by one per line, so the lines arrive already in time order.
    info.time = 1700000000 + i;
    auto& sender = n.sender.mutable_value();
    sender.playerUid = std::to_string(2000 + i % 40);
    sender.playerName = "Player" + std::to_string(i % 40);
    sender.Decoration = "11;12;3001";
    if (info.channel == C::ChatChannelPrivate) n.Settarget(sender.playerUid);
  }
  return lines;
}

void BM_ChatMergeAndTicker(benchmark::State& state) {
  auto player = MakeBenchPlayer();
  auto* chat = platform::GameObject::Create("ChatData")->AddComponent<social::ChatData>();
  const std::vector<pbproto::ChatNotify> lines = MixedLines();
  social::ChatShowWarp ticker;
  for (auto _ : state) {
    // The reset is inside the timed loop, as the clear() calls are in BM_PlainAppend; each pass
    // must start over instead of piling onto the last one.
    chat->OnReset();
    for (const pbproto::ChatNotify& n : lines) chat->HandleEvent(n);
    // The ticker borrows the addresses of the node's own lists, so the node must stay alive while
    // it reads them. They are set before RefreshList, which works from them.
    ticker._chatPlayers = &chat->PlayInfoList();
    ticker._chatDataItems = &chat->ChatList();
    ticker._types = &chat->TypeList();
    ticker.RefreshList();
    for (int row = 0; row < 3; ++row) benchmark::DoNotOptimize(ticker.RowText(row));
  }
}
BENCHMARK(BM_ChatMergeAndTicker);

void BM_PlainAppend(benchmark::State& state) {
  const std::vector<pbproto::ChatNotify> lines = MixedLines();
  std::vector<social::ChatDataItem> items;
  std::vector<pbproto::ChatPlayer> senders;
  // The vectors outlive the passes and clear() keeps their capacity, so after the first pass the
  // cost is copying records, not growing the vectors.
  for (auto _ : state) {
    items.clear();
    senders.clear();
    for (const pbproto::ChatNotify& n : lines) {
      items.push_back({n.info->data, n.target(), n.info->extraMessage(), n.info->time, 0, n.info->SpecType()});
      // Dereferencing info and sender needs both to be present; MixedLines fills them on every
      // line.
      senders.push_back(*n.sender);
    }
    benchmark::DoNotOptimize(items.data());
    benchmark::DoNotOptimize(senders.data());
  }
}
BENCHMARK(BM_PlainAppend);

}  // namespace

BENCH_MAIN_WITH_RATIOS({"1,000 chat lines merged, ticker refreshed", "BM_ChatMergeAndTicker", "BM_PlainAppend"})
