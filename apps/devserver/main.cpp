// The local peers as a program, for the demo and for trying the client by hand.
//
//   devserver [--port N] [--script FILE]... [--world-map FILE] [--front-port M] [--front FILE]
//            [--asset-root DIR] [--asset-port N] [--log-port N] [--tls DIR] [--start-hour H]
//
// Serves the game server on ws://127.0.0.1:N/game (N 0: a free port, printed on
// start) with the answers of the given script files, and, with a front fixture,
// the front server on http://127.0.0.1:M (default 9101), until interrupted. With
// --asset-root it also serves that folder as the asset host (port 9200 unless
// given), and with --log-port the log endpoint. With --world-map the game server
// answers the world-map enter, area reports and tile details from that map fixture
// (WorldMapFeed.h). With --tls every peer serves TLS instead (wss://, https://)
// with a certificate for 127.0.0.1 and localhost made at start into DIR, signed
// by an authority made with it, whose certificate "DIR/ca.pem" a client names as
// its extra CA. With --start-hour the game server's clock runs from hour H (0 to 23) of the
// current day in the server zone (UTC+8) on, so that a run meets the same hour whenever it starts.
#include <charconv>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/AssetHost.h"
#include "devserver/FrontServer.h"
#include "devserver/WorldMapFeed.h"
#include "devserver/GameServer.h"
#include "devserver/LogEndpoint.h"
#include "platform/net/NetCertificates.h"
#include "platform/net/NetService.h"

namespace {

volatile std::sig_atomic_t devserverStop = 0;

void DevserverOnSignal(int) { devserverStop = 1; }

int DevserverUsage() {
  std::fprintf(stderr,
               "usage: devserver [--port N] [--script FILE]... [--world-map FILE] [--front-port M] [--front FILE]"
               " [--asset-root DIR] [--asset-port N] [--log-port N] [--tls DIR] [--start-hour H]\n");
  return 2;
}

bool DevserverPortArg(std::string_view value, int& port) {
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
  return ec == std::errc() && end == value.data() + value.size() && port >= 0 && port <= 65535;
}

// A new authority and a server certificate for the loopback names in `dir`.
std::optional<platform::NetTlsServerFiles> DevserverMakeTls(const std::string& dir) {
  std::string error;
  auto ca = platform::NetCertificateAuthority::Create("devserver local authority", &error);
  std::optional<platform::NetTlsServerFiles> files;
  if (ca) files = ca->IssueFiles(dir, "server", {"127.0.0.1", "localhost"}, {}, &error);
  if (files && !ca->WriteCertificate(dir + "/ca.pem", &error)) files.reset();
  if (!files) std::fprintf(stderr, "devserver: %s\n", error.c_str());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 9100;
  int frontPort = 9101;
  std::string frontFile;
  std::vector<std::string> scripts;
  std::string worldMapFile;
  // The asset host and the log endpoint, started only when asked for.
  std::string assetRoot;
  int assetPort = 9200;
  int logPort = -1;
  int startHour = -1;
  std::string tlsDir;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--asset-root" && i + 1 < argc) {
      assetRoot = argv[++i];
    } else if (arg == "--asset-port" && i + 1 < argc) {
      if (!DevserverPortArg(argv[++i], assetPort)) return DevserverUsage();
    } else if (arg == "--log-port" && i + 1 < argc) {
      if (!DevserverPortArg(argv[++i], logPort)) return DevserverUsage();
    } else if (arg == "--port" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
      if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) return DevserverUsage();
    } else if (arg == "--front-port" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frontPort);
      if (ec != std::errc() || end != value.data() + value.size() || frontPort < 0 || frontPort > 65535) {
        return DevserverUsage();
      }
    } else if (arg == "--front" && i + 1 < argc) {
      frontFile = argv[++i];
    } else if (arg == "--script" && i + 1 < argc) {
      scripts.emplace_back(argv[++i]);
    } else if (arg == "--start-hour" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), startHour);
      if (ec != std::errc() || end != value.data() + value.size() || startHour < 0 || startHour > 23) return DevserverUsage();
    } else if (arg == "--tls" && i + 1 < argc) {
      tlsDir = argv[++i];
    } else if (arg == "--world-map" && i + 1 < argc) {
      worldMapFile = argv[++i];
    } else {
      return DevserverUsage();
    }
  }

  devserver::GameScript script;
  for (const std::string& path : scripts) {
    std::string error;
    auto loaded = devserver::GameScript::LoadFile(path, &error);
    if (!loaded) {
      std::fprintf(stderr, "devserver: %s\n", error.c_str());
      return 1;
    }
    script.Append(*loaded);
  }

  std::optional<platform::NetTlsServerFiles> tls;
  if (!tlsDir.empty()) {
    tls = DevserverMakeTls(tlsDir);
    if (!tls) return 1;
  }
  // Every peer serves TLS with the one certificate, or none does.
  const auto useTls = [&tls](auto& peer) {
    std::string error;
    if (!tls || peer.UseTls(*tls, &error)) return true;
    std::fprintf(stderr, "devserver: %s\n", error.c_str());
    return false;
  };

  std::signal(SIGINT, DevserverOnSignal);
  std::signal(SIGTERM, DevserverOnSignal);
  platform::NetService& net = platform::NetService::Default();
  devserver::GameServer game(net);
  game.SetScript(std::move(script));
  if (startHour >= 0) {
    game.StartAtHour(startHour);
    std::printf("devserver: the server clock runs from %02d:00 of the server zone (UTC+8)\n", startHour);
  }
  if (!worldMapFile.empty()) {
    std::string error;
    auto feed = devserver::WorldMapFeed::LoadFile(worldMapFile, &error);
    if (!feed) {
      std::fprintf(stderr, "devserver: %s\n", error.c_str());
      return 1;
    }
    devserver::WorldMapFeed::Attach(game, std::move(feed));
  }
  if (!useTls(game)) return 1;
  if (!game.Listen(static_cast<std::uint16_t>(port))) {
    std::fprintf(stderr, "devserver: cannot listen on port %d\n", port);
    return 1;
  }
  if (tls) std::printf("devserver: TLS authority %s/ca.pem\n", tlsDir.c_str());
  std::printf("devserver: game server on %s\n", game.Address().c_str());
  devserver::FrontServer front(net);
  if (!frontFile.empty()) {
    std::string error;
    auto fixture = devserver::FrontFixture::LoadFile(frontFile, &error);
    if (!fixture) {
      std::fprintf(stderr, "devserver: %s\n", error.c_str());
      return 1;
    }
    front.SetFixture(std::move(*fixture));
    front.SetGameAddress([&game](std::int32_t, std::string_view token) { return game.Address(token); });
    if (!useTls(front)) return 1;
    if (!front.Listen(static_cast<std::uint16_t>(frontPort))) {
      std::fprintf(stderr, "devserver: cannot listen on port %d\n", frontPort);
      return 1;
    }
    std::printf("devserver: front server on %s\n", front.BaseUrl().c_str());
  }
  std::fflush(stdout);

  // The asset host and the log endpoint.
  std::unique_ptr<devserver::AssetHost> assets;
  if (!assetRoot.empty()) {
    assets = std::make_unique<devserver::AssetHost>(net, assetRoot);
    if (!useTls(*assets)) return 1;
    if (!assets->Listen(static_cast<std::uint16_t>(assetPort))) {
      std::fprintf(stderr, "devserver: cannot listen on port %d\n", assetPort);
      return 1;
    }
    std::printf("devserver: asset host on %s serving %s\n", assets->Address().c_str(), assetRoot.c_str());
  }
  std::unique_ptr<devserver::LogEndpoint> logs;
  if (logPort >= 0) {
    logs = std::make_unique<devserver::LogEndpoint>(net);
    if (!useTls(*logs)) return 1;
    if (!logs->Listen(static_cast<std::uint16_t>(logPort))) {
      std::fprintf(stderr, "devserver: cannot listen on port %d\n", logPort);
      return 1;
    }
    std::printf("devserver: log endpoint on %s\n", logs->Address().c_str());
  }
  std::fflush(stdout);

  while (!devserverStop) net.Wait(std::chrono::milliseconds(100));
  std::printf("devserver: stopped\n");
  return 0;
}
