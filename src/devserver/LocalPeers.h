// The four local peers started together from the devserver's command-line arguments: the game
// server with its scripts (and world map), the front server, the asset host and the log endpoint,
// all on one network service. The devserver program serves them until interrupted; the headless
// client starts them in its own process on its own network service, so that a frame's poll runs
// the client's and the server's handlers alike and the server answers by the client's clock.
//
//   auto options = devserver::LocalPeersOptions::Parse({"--port", "0", "--script", "a.json"}, &error);
//   auto peers = devserver::LocalPeers::Start(platform::NetService::Default(), *options, &error);
//   for (const std::string& line : peers->StartLines()) std::puts(line.c_str());
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class CommandLine;
}
namespace platform {
class NetService;
}

namespace devserver {

class AssetHost;
class FrontServer;
class GameServer;
class LogEndpoint;

struct LocalPeersOptions {
  int port = 9100;        // the game server's port (0: a free one)
  int frontPort = 9101;   // served only with a front fixture
  std::string frontFile;  // the front server's fixture
  std::vector<std::string> scripts;
  std::string worldMapFile;
  std::string assetRoot;  // the asset host's folder; no asset host without one
  int assetPort = 9200;
  int logPort = -1;    // the log endpoint's port; -1: no log endpoint
  int startHour = -1;  // the server clock's start hour in the server zone; -1: the clock as it is
  std::string tlsDir;  // where the certificates are made; empty: no TLS
  // The server clock's base (Unix nanoseconds); empty: the system clock. The start hour's offset
  // is added to it.
  std::function<std::int64_t()> clock;

  // Declares the devserver's flags into `flags`, each read into `into` (the program's help lists
  // them with their defaults):
  //   [--port N] [--script FILE]... [--world-map FILE] [--front-port M] [--front FILE]
  //   [--asset-root DIR] [--asset-port N] [--log-port N] [--tls DIR] [--start-hour H]
  static void Describe(core::CommandLine& flags, LocalPeersOptions& into);
  // Reads the devserver's arguments. Nothing (and `error` set, "--port: out of range (0 to 65535):
  // 65536") on an unknown argument, a missing value, a value out of range or a help request.
  static std::optional<LocalPeersOptions> Parse(const std::vector<std::string_view>& args, std::string* error);
};

class LocalPeers {
 public:
  // Loads the scripts and fixtures and listens; null (and `error` set) when a file cannot be read
  // or a port cannot be listened on.
  static std::unique_ptr<LocalPeers> Start(platform::NetService& net, const LocalPeersOptions& options, std::string* error);
  ~LocalPeers();
  LocalPeers(const LocalPeers&) = delete;
  LocalPeers& operator=(const LocalPeers&) = delete;

  GameServer& Game();
  // Null when not asked for.
  FrontServer* Front();
  AssetHost* Assets();
  LogEndpoint* Logs();
  // "<dir>/ca.pem" under TLS, the authority a client names as its extra CA; empty otherwise.
  const std::string& TlsAuthority() const;
  // What the peers report at start, one line each ("devserver: front server on http://..."), in
  // the devserver program's words: the scripts that run the client read them.
  const std::vector<std::string>& StartLines() const;

 private:
  LocalPeers();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
