// The draw models' largest pushes, from the frame to the merged node: a TotemNotify of 500 totems
// into CollectionData and an ActivityTreasurePotNotify of 1000 history records into
// TreasureBowlData (a full push, and an update of every record of a held history), each decoded,
// dispatched through the node's registered handlers and merged, against the same frame decoded
// alone. The goal is within 2x of decoding alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "activity/draws/CollectionData.h"
#include "activity/draws/TreasureBowlData.h"
#include "core/Log.h"
#include "net/NetProtoBridge.h"
#include "net/PacketHelper.h"
#include "net/ProtoDispatcher.h"
#include "net/ProtoEvent.h"
#include "net/messages/Codec.h"
#include "net/messages/totem.pb.h"
#include "net/messages/treasurepot.pb.h"

namespace {

constexpr int kTotems = 500;
constexpr int kHistory = 1000;

template <class T>
net::ByteBuffer Frame(const T& message) {
  auto stream = net::PacketHelper::AllocPacketStream();
  pbproto::Encode(message, stream);
  return net::PacketHelper::Encode(T::kDescriptor.id, std::move(stream));
}

net::ByteBuffer TotemFrame() {
  pbproto::TotemNotify notify;
  notify.isInit = false;
  for (int i = 0; i < kTotems; ++i) {
    pbproto::TotemInfo info;
    info.ID = 1000 + i;
    info.Num = i % 17;
    notify.infoList.push_back(info);
  }
  return Frame(notify);
}

net::ByteBuffer PotFrame(bool isInit) {
  pbproto::ActivityTreasurePotNotify notify;
  notify.TplID = 71;
  notify.Multiplier = 3;
  notify.IsInit = isInit;
  for (int i = 0; i < kHistory; ++i) {
    pbproto::TreasurePotHistoryInfo record;
    record.HistoryTS = 1700000000 + i * 60;
    record.Multiplier = 1 + i % 9;
    pbproto::ItemShowInfo award;
    award.ItemID = 2001 + i % 4;
    award.Num = 10 + i;
    record.ExtraAward.push_back(award);
    notify.History.push_back(record);
  }
  for (int i = 1; i <= 12; ++i) {
    pbproto::TreasurePotInfo pot;
    pot.Index = i;
    pot.TreasurePotID = 10 + i;
    notify.InfoList.push_back(pot);
  }
  return Frame(notify);
}

// The node's handlers as the agent attaches them.
template <class Node>
void Attach(net::ProtoDispatcher& dispatcher, Node& node) {
  for (const net::ProtoEventRegistry::Handler& h : net::ProtoEventRegistry::HandlersOf(typeid(Node))) h.attach(dispatcher, &node);
}

template <class Message>
void DecodeOnly(benchmark::State& state, const net::ByteBuffer& frame) {
  for (auto _ : state) {
    const net::Packet packet = net::PacketHelper::Decode(std::make_shared<const net::ByteBuffer>(frame));
    Message message;
    benchmark::DoNotOptimize(pbproto::Decode(packet.Body(), message));
    benchmark::DoNotOptimize(&message);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(frame.size()));
}

template <class Node>
void DispatchAndMerge(benchmark::State& state, Node& node, const net::ByteBuffer& frame) {
  core::Log::SetLevel(core::LogLevel::Warn);
  net::ProtoDispatcher dispatcher;
  Attach(dispatcher, node);
  const net::Packet first = net::PacketHelper::Decode(std::make_shared<const net::ByteBuffer>(frame));
  net::NetProtoBridge::HandlePacket(dispatcher, first);  // the held state the push merges into
  for (auto _ : state) {
    const net::Packet packet = net::PacketHelper::Decode(std::make_shared<const net::ByteBuffer>(frame));
    net::NetProtoBridge::HandlePacket(dispatcher, packet);
    node.ClearDirty();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(frame.size()));
}

void BM_TotemDecodeOnly(benchmark::State& state) { DecodeOnly<pbproto::TotemNotify>(state, TotemFrame()); }
BENCHMARK(BM_TotemDecodeOnly);

void BM_TotemDispatchMerge(benchmark::State& state) {
  activity::CollectionData node;
  DispatchAndMerge(state, node, TotemFrame());
  benchmark::DoNotOptimize(node.itemDic.size());
}
BENCHMARK(BM_TotemDispatchMerge);

void BM_PotHistoryDecodeOnly(benchmark::State& state) {
  DecodeOnly<pbproto::ActivityTreasurePotNotify>(state, PotFrame(state.range(0) != 0));
}
BENCHMARK(BM_PotHistoryDecodeOnly)->Arg(1)->Arg(0);

// Arg 1: a full push replacing the history; arg 0: an update of every held record.
void BM_PotHistoryDispatchMerge(benchmark::State& state) {
  activity::TreasureBowlData node;
  DispatchAndMerge(state, node, PotFrame(state.range(0) != 0));
  benchmark::DoNotOptimize(node.HistoryList.size());
}
BENCHMARK(BM_PotHistoryDispatchMerge)->Arg(1)->Arg(0);

}  // namespace

BENCH_MAIN_WITH_RATIOS({"TotemNotify of 500, decode alone", "BM_TotemDispatchMerge", "BM_TotemDecodeOnly"},
                       {"pot history of 1000 (full), decode alone", "BM_PotHistoryDispatchMerge/1", "BM_PotHistoryDecodeOnly/1"},
                       {"pot history of 1000 (update), decode alone", "BM_PotHistoryDispatchMerge/0",
                        "BM_PotHistoryDecodeOnly/0"})
