// Messages per second from the socket to one handler: a loopback WebSocket
// server sends frames of a small push, and the client's connection decodes
// each frame and dispatches it through the bridge and the dispatcher to one
// handler; against the same bytes decoded and dispatched in a loop without the
// socket, and decoded alone (frame and body, no dispatcher).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "net/NetConnection.h"
#include "net/NetProtoBridge.h"
#include "net/PacketHelper.h"
#include "net/ProtoDispatcher.h"
#include "net/messages/Codec.h"
#include "net/messages/player.pb.h"
#include "platform/engine/LogStream.h"
#include "platform/net/NetService.h"
#include "platform/net/WebSocketServer.h"

namespace {

struct BenchTipCounter {
  void OnTip(const pbproto::SystemTipNotify& tip) {
    ++count;
    bytes += tip.content.size();
  }
  std::size_t count = 0;
  std::size_t bytes = 0;
};

net::ByteBuffer BenchTipFrame() {
  pbproto::SystemTipNotify tip;
  tip.type = pbproto::SystemTipType::SystemTipRollingNotice;
  tip.content = "The server restarts at 04:00 for maintenance.";
  auto stream = net::PacketHelper::AllocPacketStream();
  pbproto::Encode(tip, stream);
  return net::PacketHelper::Encode(pbproto::SystemTipNotify::kDescriptor.id, std::move(stream));
}

// `range(0)` frames per round trip of the batch: the server sends them back to
// back, the client polls until its handler has seen them all.
void BM_DispatchOverLoopback(benchmark::State& state) {
  platform::LogStream::Instance().SetConsoleOutput(false);
  const int batch = static_cast<int>(state.range(0));
  platform::NetService service;
  platform::WebSocketServer server(service);
  std::vector<platform::WebSocketSessionId> sessions;
  server.OnConnected([&](platform::WebSocketSessionId id) { sessions.push_back(id); });
  if (!server.Listen()) {
    state.SkipWithError("cannot listen");
    return;
  }

  auto dispatcher = std::make_shared<net::ProtoDispatcher>();
  BenchTipCounter counter;
  dispatcher->Add(&counter, &BenchTipCounter::OnTip);
  net::NetConnection conn("main", service);
  net::NetProtoBridge::SetProtoHandle(conn, dispatcher);
  auto attempt = conn.Connect("ws://127.0.0.1:" + std::to_string(server.Port()) + "/game");
  service.PollUntil([&] { return attempt->IsCompleted() && !sessions.empty(); }, std::chrono::seconds(5));
  if (!attempt->Result() || sessions.empty()) {
    state.SkipWithError("cannot connect");
    return;
  }

  const net::ByteBuffer frame = BenchTipFrame();
  for (auto _ : state) {
    const std::size_t target = counter.count + static_cast<std::size_t>(batch);
    for (int i = 0; i < batch; ++i) server.SendBinary(sessions[0], frame);
    while (counter.count < target) service.Poll();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * batch);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * batch * static_cast<std::int64_t>(frame.size()));
  conn.Close();
}
BENCHMARK(BM_DispatchOverLoopback)->Arg(1)->Arg(64)->Arg(1024)->UseRealTime();

// The same frames, decoded and dispatched to the same handler without a socket.
void BM_DispatchWithoutSocket(benchmark::State& state) {
  net::ProtoDispatcher dispatcher;
  BenchTipCounter counter;
  dispatcher.Add(&counter, &BenchTipCounter::OnTip);
  const net::ByteBuffer frame = BenchTipFrame();
  for (auto _ : state) {
    // Each received message arrives as a buffer of its own.
    const net::Packet packet = net::PacketHelper::Decode(std::make_shared<const net::ByteBuffer>(frame));
    net::NetProtoBridge::HandlePacket(dispatcher, packet);
  }
  benchmark::DoNotOptimize(counter.count);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(frame.size()));
}
BENCHMARK(BM_DispatchWithoutSocket);

// Frame and body decode alone: the floor under both.
void BM_DecodeOnly(benchmark::State& state) {
  const net::ByteBuffer frame = BenchTipFrame();
  for (auto _ : state) {
    const net::Packet packet = net::PacketHelper::Decode(std::make_shared<const net::ByteBuffer>(frame));
    pbproto::SystemTipNotify tip;
    benchmark::DoNotOptimize(pbproto::Decode(packet.Body(), tip));
    benchmark::DoNotOptimize(tip.content.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_DecodeOnly);

}  // namespace
