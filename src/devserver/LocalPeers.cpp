#include "devserver/LocalPeers.h"

#include <charconv>
#include <chrono>

#include "devserver/AssetHost.h"
#include "devserver/FrontServer.h"
#include "devserver/GameServer.h"
#include "devserver/LogEndpoint.h"
#include "devserver/WorldMapFeed.h"
#include "platform/net/NetCertificates.h"
#include "platform/net/NetService.h"

namespace devserver {

namespace detail_LocalPeers {

bool IntArg(std::string_view value, int low, int high, int& out) {
  int v = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
  if (ec != std::errc() || end != value.data() + value.size() || v < low || v > high) return false;
  out = v;
  return true;
}

// A new authority and a server certificate for the loopback names in `dir`.
std::optional<platform::NetTlsServerFiles> MakeTls(const std::string& dir, std::string* error) {
  auto ca = platform::NetCertificateAuthority::Create("devserver local authority", error);
  std::optional<platform::NetTlsServerFiles> files;
  if (ca) files = ca->IssueFiles(dir, "server", {"127.0.0.1", "localhost"}, {}, error);
  if (files && !ca->WriteCertificate(dir + "/ca.pem", error)) files.reset();
  return files;
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace detail_LocalPeers

std::optional<LocalPeersOptions> LocalPeersOptions::Parse(const std::vector<std::string_view>& args,
                                                          std::string* error) {
  using detail_LocalPeers::IntArg;
  LocalPeersOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (i + 1 >= args.size()) {
      detail_LocalPeers::SetError(error, "no value after " + std::string(arg));
      return std::nullopt;
    }
    const std::string_view value = args[++i];
    bool ok = true;
    if (arg == "--port") {
      ok = IntArg(value, 0, 65535, o.port);
    } else if (arg == "--front-port") {
      ok = IntArg(value, 0, 65535, o.frontPort);
    } else if (arg == "--asset-port") {
      ok = IntArg(value, 0, 65535, o.assetPort);
    } else if (arg == "--log-port") {
      ok = IntArg(value, 0, 65535, o.logPort);
    } else if (arg == "--start-hour") {
      ok = IntArg(value, 0, 23, o.startHour);
    } else if (arg == "--front") {
      o.frontFile = value;
    } else if (arg == "--script") {
      o.scripts.emplace_back(value);
    } else if (arg == "--asset-root") {
      o.assetRoot = value;
    } else if (arg == "--tls") {
      o.tlsDir = value;
    } else if (arg == "--world-map") {
      o.worldMapFile = value;
    } else {
      detail_LocalPeers::SetError(error, "unknown argument " + std::string(arg));
      return std::nullopt;
    }
    if (!ok) {
      detail_LocalPeers::SetError(error, "bad value for " + std::string(arg) + ": " + std::string(value));
      return std::nullopt;
    }
  }
  return o;
}

struct LocalPeers::Impl {
  std::unique_ptr<GameServer> game;
  std::unique_ptr<FrontServer> front;
  std::unique_ptr<AssetHost> assets;
  std::unique_ptr<LogEndpoint> logs;
  std::string tlsAuthority;
  std::vector<std::string> lines;
};

LocalPeers::LocalPeers() : impl_(std::make_unique<Impl>()) {}

LocalPeers::~LocalPeers() = default;

std::unique_ptr<LocalPeers> LocalPeers::Start(platform::NetService& net, const LocalPeersOptions& options,
                                              std::string* error) {
  using detail_LocalPeers::SetError;
  GameScript script;
  for (const std::string& path : options.scripts) {
    auto loaded = GameScript::LoadFile(path, error);
    if (!loaded) return nullptr;
    script.Append(*loaded);
  }

  std::optional<platform::NetTlsServerFiles> tls;
  if (!options.tlsDir.empty()) {
    tls = detail_LocalPeers::MakeTls(options.tlsDir, error);
    if (!tls) return nullptr;
  }
  // Every peer serves TLS with the one certificate, or none does.
  const auto useTls = [&tls, error](auto& peer) { return !tls || peer.UseTls(*tls, error); };
  const auto cannotListen = [error](int port) {
    SetError(error, "cannot listen on port " + std::to_string(port));
    return nullptr;
  };

  std::unique_ptr<LocalPeers> peers(new LocalPeers());
  Impl& p = *peers->impl_;
  p.game = std::make_unique<GameServer>(net);
  p.game->SetScript(std::move(script));
  if (options.clock) p.game->SetClock(options.clock);
  if (options.startHour >= 0) {
    p.game->StartAtHour(options.startHour);
    // The day too, in the server zone: what a run meets hangs on it (the weekday's activities).
    const std::chrono::sys_days day =
        std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds{std::chrono::seconds{p.game->Now() / 1000000000 + 8 * 3600}});
    const std::chrono::year_month_day date{day};
    char line[128];
    std::snprintf(line, sizeof line, "devserver: the server clock runs from %04d-%02u-%02u %02d:00 of the server zone (UTC+8)",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  options.startHour);
    p.lines.emplace_back(line);
  }
  if (!options.worldMapFile.empty()) {
    auto feed = WorldMapFeed::LoadFile(options.worldMapFile, error);
    if (!feed) return nullptr;
    WorldMapFeed::Attach(*p.game, std::move(feed));
  }
  if (!useTls(*p.game)) return nullptr;
  if (!p.game->Listen(static_cast<std::uint16_t>(options.port))) return cannotListen(options.port);
  if (tls) {
    p.tlsAuthority = options.tlsDir + "/ca.pem";
    p.lines.push_back("devserver: TLS authority " + p.tlsAuthority);
  }
  p.lines.push_back("devserver: game server on " + p.game->Address());

  if (!options.frontFile.empty()) {
    auto fixture = FrontFixture::LoadFile(options.frontFile, error);
    if (!fixture) return nullptr;
    p.front = std::make_unique<FrontServer>(net);
    p.front->SetFixture(std::move(*fixture));
    GameServer* game = p.game.get();
    p.front->SetGameAddress([game](std::int32_t, std::string_view token) { return game->Address(token); });
    if (!useTls(*p.front)) return nullptr;
    if (!p.front->Listen(static_cast<std::uint16_t>(options.frontPort))) return cannotListen(options.frontPort);
    p.lines.push_back("devserver: front server on " + p.front->BaseUrl());
  }
  if (!options.assetRoot.empty()) {
    p.assets = std::make_unique<AssetHost>(net, options.assetRoot);
    if (!useTls(*p.assets)) return nullptr;
    if (!p.assets->Listen(static_cast<std::uint16_t>(options.assetPort))) return cannotListen(options.assetPort);
    p.lines.push_back("devserver: asset host on " + p.assets->Address() + " serving " + options.assetRoot);
  }
  if (options.logPort >= 0) {
    p.logs = std::make_unique<LogEndpoint>(net);
    if (!useTls(*p.logs)) return nullptr;
    if (!p.logs->Listen(static_cast<std::uint16_t>(options.logPort))) return cannotListen(options.logPort);
    p.lines.push_back("devserver: log endpoint on " + p.logs->Address());
  }
  return peers;
}

GameServer& LocalPeers::Game() { return *impl_->game; }
FrontServer* LocalPeers::Front() { return impl_->front.get(); }
AssetHost* LocalPeers::Assets() { return impl_->assets.get(); }
LogEndpoint* LocalPeers::Logs() { return impl_->logs.get(); }
const std::string& LocalPeers::TlsAuthority() const { return impl_->tlsAuthority; }
const std::vector<std::string>& LocalPeers::StartLines() const { return impl_->lines; }

}  // namespace devserver
