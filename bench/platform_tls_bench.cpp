// The cost of TLS on the client's connections, in one run: the time from
// Connect to the open event over wss:// against ws:// (TCP connect, the TLS
// handshake with verification against a private authority, the WebSocket
// upgrade), and the throughput of game-sized binary frames from a loopback
// server to the client over wss:// against ws://. The certificates are made at
// start-up into a temporary folder and removed at exit.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/LogStream.h"
#include "platform/net/NetCertificates.h"
#include "platform/net/NetService.h"
#include "platform/net/WebSocketClient.h"
#include "platform/net/WebSocketServer.h"

namespace {

using std::chrono::milliseconds;

struct BenchTlsFiles {
  std::string dir;
  std::string caFile;
  platform::NetTlsServerFiles server;
  ~BenchTlsFiles() {
    std::error_code ignored;
    if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
  }
};

const BenchTlsFiles* BenchTls() {
  static const std::unique_ptr<BenchTlsFiles> files = [] {
    auto made = std::make_unique<BenchTlsFiles>();
    std::string pattern = (std::filesystem::temp_directory_path() / "tls_bench_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return std::unique_ptr<BenchTlsFiles>();
    made->dir = pattern;
    auto ca = platform::NetCertificateAuthority::Create("bench authority");
    if (!ca) return std::unique_ptr<BenchTlsFiles>();
    auto server = ca->IssueFiles(made->dir, "server", {"127.0.0.1"});
    made->caFile = made->dir + "/ca.pem";
    if (!server || !ca->WriteCertificate(made->caFile)) return std::unique_ptr<BenchTlsFiles>();
    made->server = *server;
    return made;
  }();
  return files.get();
}

// A loopback WebSocket server (wss:// when `secure`) and the service it runs on.
struct BenchPeer {
  explicit BenchPeer(bool secure) : server(service) {
    platform::LogStream::Instance().SetConsoleOutput(false);
    const BenchTlsFiles* tls = BenchTls();
    if (secure) {
      if (!tls || !server.UseTls(tls->server)) return;
      service.SetTls({tls->caFile, true});
    }
    server.OnConnected([this](platform::WebSocketSessionId id) { sessions.push_back(id); });
    if (!server.Listen()) return;
    address = std::string(secure ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(server.Port()) + "/game";
  }

  // Connects a client and waits until both ends see the session; false when it failed.
  bool Open(platform::WebSocketClient& client) {
    bool open = false;
    bool failed = false;
    client.OnOpen([&](platform::WebSocketClient&) { open = true; });
    client.OnError([&](platform::WebSocketClient&, const std::string&) { failed = true; });
    const std::size_t before = sessions.size();
    client.Connect();
    service.PollUntil([&] { return failed || (open && sessions.size() > before); }, milliseconds(5000));
    client.ClearHandlers();
    return open && sessions.size() > before;
  }

  platform::NetService service;
  platform::WebSocketServer server;
  std::vector<platform::WebSocketSessionId> sessions;
  std::string address;
};

// range(0): 1 for wss://, 0 for ws://.
void BM_ConnectToOpen(benchmark::State& state) {
  BenchPeer peer(state.range(0) != 0);
  if (peer.address.empty()) return state.SkipWithError("the server did not start");
  for (auto _ : state) {
    platform::WebSocketClient client(peer.service, peer.address);
    if (!peer.Open(client)) return state.SkipWithError("the connection failed");
    state.PauseTiming();
    client.Close();
    peer.service.PollUntil([&] { return peer.server.Sessions().empty(); }, milliseconds(5000));
    state.ResumeTiming();
  }
  state.SetLabel(state.range(0) ? "wss" : "ws");
}
BENCHMARK(BM_ConnectToOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// range(0): 1 for wss://, 0 for ws://; range(1): the frame's size. Each iteration
// the server sends 256 frames back to back and the client takes them all.
void BM_FramesToClient(benchmark::State& state) {
  BenchPeer peer(state.range(0) != 0);
  if (peer.address.empty()) return state.SkipWithError("the server did not start");
  platform::WebSocketClient client(peer.service, peer.address);
  if (!peer.Open(client)) return state.SkipWithError("the connection failed");
  const std::size_t size = static_cast<std::size_t>(state.range(1));
  const std::vector<std::uint8_t> frame(size, 0x42);
  std::size_t received = 0;
  client.OnMessage([&](platform::WebSocketClient&, platform::WebSocketMessage m) { received += m.data.empty() ? 0 : 1; });
  constexpr std::size_t kBatch = 256;
  const auto session = peer.sessions.back();
  for (auto _ : state) {
    const std::size_t target = received + kBatch;
    for (std::size_t i = 0; i < kBatch; ++i) peer.server.SendBinary(session, frame);
    if (!peer.service.PollUntil([&] { return received >= target; }, milliseconds(10000))) {
      return state.SkipWithError("frames were lost");
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kBatch));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBatch * size));
  state.SetLabel(state.range(0) ? "wss" : "ws");
}
BENCHMARK(BM_FramesToClient)->ArgsProduct({{0, 1}, {64, 1024, 16384}})->Unit(benchmark::kMicrosecond);

}  // namespace
